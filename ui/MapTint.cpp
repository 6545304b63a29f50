// SPDX-License-Identifier: MIT
#include "ui/MapTint.h"

#include "model/EconomyTableModel.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/Trade.h"
#include "ui/MakeWidget.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QStatusBar>
#include <functional>

namespace {

// Builds a legend strip 10 pixels high and calls colorAt once per pixel, so each column is one
// colour. The colour comes as BGR and is turned to RGB with the top byte set, since Format_RGB32
// expects pixels written as 0xFFRRGGBB.
QPixmap Strip(int width, const std::function<TColor(int x)>& colorAt) {
  QImage strip(width, 10, QImage::Format_RGB32);
  for (int x = 0; x < strip.width(); ++x)
    for (int y = 0; y < strip.height(); ++y)
      strip.setPixel(x, y, 0xFF000000u | BgrToRgb(colorAt(x)));
  return QPixmap::fromImage(strip);
}

} // namespace

TMapTint::TMapTint(QStatusBar* bar, const TEconomyTableModel& economy, QObject* parent)
    : QObject(parent), f_Economy(economy) {
  act_TradeTint = Named(new QAction(this), u"act_TradeTint");
  act_TradeTint->setCheckable(true);
  lbl_TradeLegend = Label(bar, u"lbl_TradeLegend");
  lbl_TradeScale = Label(bar, u"lbl_TradeScale");
  lbl_HavingLegend = Label(bar, u"lbl_HavingLegend");
  lbl_HavingSwatch = Label(bar, u"lbl_HavingSwatch");
  // A strip of the trade scale between its two ends; holders in the strong
  // colour beside the other regions pale.
  lbl_TradeScale->setPixmap(Strip(60, [](int x) { return TradeTint(x, 59); }));
  // Of the 24 columns, x from 0 to 11 take the holding colour and 12 to 23 the lacking one, so the
  // swatch shows the two halves side by side.
  lbl_HavingSwatch->setPixmap(Strip(24, [](int x) { return x < 12 ? THavingTint::kHolding : THavingTint::kLacking; }));
  // All legend labels start hidden; Update shows only those that the tint now drawn needs.
  for (QLabel* label : {lbl_TradeLegend, lbl_TradeScale, lbl_HavingLegend, lbl_HavingSwatch}) {
    label->hide();
    bar->addPermanentWidget(label);
  }
  // The map has one tint at a time, so turning the trade tint on clears the name and the
  // requirement first, and ShowHaving tells listeners through HavingChanged. Turning it off still
  // calls Update, which takes the tint away.
  connect(act_TradeTint, &QAction::toggled, this, [this](bool on) {
    if (on) {
      ShowHaving(QString());
      ShowRequirement(nullptr);
    }
    Update();
  });
  // The estimate changes after every edit, undo and redo.
  connect(&economy, &QAbstractItemModel::dataChanged, this, &TMapTint::Update);
  connect(&economy, &QAbstractItemModel::modelReset, this, &TMapTint::Update);
}

void TMapTint::SetDocument(TMapDocument* document) {
  // Drops every connection from the old document to this object, so a closed document can no
  // longer call Update.
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (document) {
    connect(document, &TMapDocument::RegionResourcesChanged, this, &TMapTint::Update);
    connect(document, &TMapDocument::MapReplaced, this, &TMapTint::Update);
    // "resource NAME" is met by a resource placed in the region too.
    connect(document, &TMapDocument::CellsChanged, this, [this] {
      if (f_Requirement)
        Update();
    });
  }
  f_Requirement = nullptr; // the old document's
  // HavingChanged is sent only when a name was actually set, so listeners hear of real changes
  // only.
  if (!f_Having.isEmpty()) {
    f_Having.clear();
    emit HavingChanged(f_Having);
  }
  Update();
}

void TMapTint::ShowRequirement(const TRequirement* requirement) {
  // Setting the same requirement again does no redraw.
  if (requirement == f_Requirement)
    return;
  f_Requirement = requirement;
  if (requirement) {
    // Unchecking fires the action's toggled slot, which runs Update with f_Requirement already
    // set, so that draw already shows the requirement; if the action was unchecked already,
    // nothing fires.
    act_TradeTint->setChecked(false);
    ShowHaving(QString());
  }
  Update();
}

void TMapTint::ShowHaving(const QString& name) {
  // Names are compared after trimming, so " Iron" and "Iron" are the same tint and send no signal.
  const QString trimmed = name.trimmed();
  if (trimmed == f_Having)
    return;
  f_Having = trimmed;
  // An empty name only turns this tint off and leaves the other tints as they are.
  if (!f_Having.isEmpty()) {
    f_Requirement = nullptr;
    act_TradeTint->setChecked(false); // its toggle draws the tint again
  }
  Update();
  emit HavingChanged(f_Having);
}

void TMapTint::Update() {
  // Every tint needs a map; the trade tint also needs an estimate from the Economy page.
  TMap* map = f_Document ? &f_Document->Map() : nullptr;
  const TTradeEstimate* trade = f_Economy.Trade();
  const bool tradeOn = act_TradeTint->isChecked() && map && trade;
  const bool havingOn = !f_Having.isEmpty() && map;
  const bool requirementOn = f_Requirement && map;
  lbl_TradeLegend->setVisible(tradeOn);
  lbl_TradeScale->setVisible(tradeOn);
  lbl_HavingLegend->setVisible(havingOn || requirementOn);
  lbl_HavingSwatch->setVisible(havingOn || requirementOn);
  // When more than one tint is set, the requirement comes first, then the name, then trade. With a
  // map and no tint on, the map's tint is emptied.
  if (requirementOn) {
    const TRegionFacts facts(f_Document->RegionResources(), *map);
    THavingTint tint = HavingTint(facts.Regions(), facts.Meeting(*f_Requirement));
    map->SetRegionTint(std::move(tint.ByRegion));
    // The three-string arg fills %1 to %3; the count then fills %4, the lowest placeholder left.
    lbl_HavingLegend->setText(tr("Regions able to meet %1 (%2, %3): %4")
                                  .arg(f_Requirement->Gates, f_Requirement->Building, f_Requirement->Level)
                                  .arg(tint.Count));
  } else if (havingOn) {
    THavingTint tint = HavingTint(f_Document->RegionResources(), f_Having);
    map->SetRegionTint(std::move(tint.ByRegion));
    lbl_HavingLegend->setText(tr("Regions having %1: %2").arg(f_Having).arg(tint.Count));
  } else if (tradeOn) {
    TTradeTints tints = TradeTints(*trade);
    map->SetRegionTint(std::move(tints.ByRegion));
    // The legend gives the scale's top with two decimals, e.g. 3.14159 as "3.14".
    ShowTradeLegend(tints.Most);
  } else if (map) {
    map->SetRegionTint({});
  }
}

void TMapTint::ShowTradeLegend(double most) {
  lbl_TradeLegend->setText(tr("Land trade from 0 to %1:").arg(QString::number(most, 'f', 2)));
}

// Update rebuilds the legend texts in the new language.
void TMapTint::Retranslate() {
  act_TradeTint->setText(tr("Land trade tint"));
  act_TradeTint->setToolTip(
      tr("Each described land region tinted by the land trade it earns, pale for little, dark red for the most"));
  Update();
}
