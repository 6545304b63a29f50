// SPDX-License-Identifier: MIT
// The texts the map produces: region captions and blocks, the regions summary,
// the hover line and the region memo. Line breaks are CR LF.
#include "catalogue/Colors.h"
#include "catalogue/ResName.h"
#include "model/Map.h"

#include <QCoreApplication>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLfTab = QStringLiteral("\r\n\t");
} // namespace

// A hidden list gives just its name. Otherwise the count comes first, then each resource as
// "(x;y)", as in "coal 2 (3;4) (5;6)".
QString TResList::EngAndList(bool b_ResListCount, bool b_ResListPixels) const {
  QString text = Eng();
  if (!f_Visible)
    return text;
  if (b_ResListCount)
    text += u' ' + QString::number(f_Ress.size());
  if (b_ResListPixels)
    for (const TRes* res : f_Ress)
      text += QStringLiteral(" (") + QString::number(res->x()) + u';' + QString::number(res->y()) + u')';
  return text;
}

// The caption reads "index: colour name|capital".
QString TRegion::Caption() const {
  return QString::number(f_IndNamed) + QStringLiteral(": ") + RegionColorText(f_Color) + u' ' + f_Name + u'|' +
         f_CapitalName;
}

// The fields go in a fixed order, each after CR LF and a tab: name, capital, faction, rebel,
// colour, the lists joined by ", ", triumph, then farming level. Detail adds the translated pixel,
// city and port counts.
QString TRegion::PrintString(bool b_DetailInfo, bool b_ResListCount, bool b_ResListPixels) const {
  QStringList lists;
  for (const auto& list : f_ResLists)
    lists.append(list->EngAndList(b_ResListCount, b_ResListPixels));
  QString text = f_Name + kCrLfTab + f_CapitalName + kCrLfTab + f_FactionName + kCrLfTab + f_RebelName + kCrLfTab +
                 ColorToText(f_Color) + kCrLfTab + lists.join(QStringLiteral(", ")) + kCrLfTab +
                 QString::number(f_Triumph) + kCrLfTab + QString::number(f_FarmingLevel);
  // The memo's labels follow the interface language; the Russian one keeps
  // them as they always were.
  if (b_DetailInfo)
    text += kCrLfTab + QCoreApplication::translate("TMap", ";Pixels %1, Cities %2, Ports %3")
                           .arg(PixelCount())
                           .arg(CityCount())
                           .arg(PortCount());
  return text;
}

// The first region is always written, even without a name. Each later region is written only when
// it has a name.
QString TMap::DescrRegions() const {
  if (f_RegionStore.empty())
    return QString();
  QString text = f_RegionStore.front()->PrintString(false, false, false);
  for (size_t i = 1; i < f_RegionStore.size(); ++i)
    if (const TRegion& region = *f_RegionStore[i]; !region.Name().isEmpty())
      text += kCrLf + region.PrintString(false, false, false);
  return text;
}

// Window pixels become a cell as in SetCurByXXYY, with y flipped. Resource names are shown in
// place of features when a cell has both. The region picture's RGB always follows, then the
// region's name and capital if the cell belongs to one.
QString TMap::MouseMoveString(int32_t xx, int32_t yy) const {
  const int s = f_Scale;
  const int x = xx / s, y = f_Height - 1 - yy / s;
  QString text = QString::number(x) + u',' + QString::number(y);
  const TCell* cell = GetCell(x, y);
  if (!cell)
    return text; // only the window's own picture is hovered; nothing lies outside it
  if (cell->HasRes()) {
    QStringList names;
    for (int16_t i = 0; i < cell->ResCount(); ++i)
      names.append(cell->GetRes(i)->ResName()->Shown());
    text += u' ' + names.join(QStringLiteral(", "));
  } else if (cell->IsFeatures()) {
    text += u' ' + cell->StringFeatures();
  }
  text += QStringLiteral("  RGB=") + QString::number(cell->RMapRegions()) + u' ' +
          QString::number(cell->GMapRegions()) + u' ' + QString::number(cell->BMapRegions());
  if (const TRegion* region = cell->Region())
    text += u' ' + region->Name() + u'|' + region->CapitalName();
  return text;
}

// With all set, the header with the named and sea counts is followed by every stored region.
QString TMap::DescribeRegions(bool all, const std::vector<const TRegion*>& selected) const {
  const auto print = [](const TRegion* r) { return r->PrintString(true, true, true); };
  if (all) {
    QString text =
        QCoreApplication::translate("TMap", ";RegionNamedCount=%1 SeaCount%2").arg(RegionNamedCount()).arg(SeaCount());
    for (const auto& region : f_RegionStore)
      text += kCrLf + print(region.get());
    return text;
  }
  // A single selected region is printed without a header.
  if (selected.size() == 1)
    return print(selected.front());
  // An empty store gives empty text. Otherwise the header carries the selected count, even when it
  // is 0.
  if (f_RegionStore.empty())
    return QString();
  QString text = QCoreApplication::translate("TMap", ";RegionSelectedCount=%1").arg(selected.size());
  for (const TRegion* region : selected)
    text += kCrLf + print(region);
  return text;
}
