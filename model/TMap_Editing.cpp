// SPDX-License-Identifier: MIT
// Placing and erasing resources, by hand and automatically.
#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"

#include <algorithm>

TRegion* TMap::RegionByXY(int16_t x, int16_t y) {
  if (const TCell* cell = GetCell(x, y))
    return cell->Region();
  // Resources off the grid gather in the void region, the last by colour.
  if (!f_Regions.empty() && f_Regions.back()->Color() == kVoidColor)
    return f_Regions.back();
  if (RegionCount() >= kMaxCount16)
    return nullptr;
  return AdoptRegion(std::make_unique<TRegion>(this, RegionCount(), int16_t(-1), kVoidColor), RegionCount());
}

TRes* TMap::AddResVisibleByXY(int16_t x, int16_t y, QStringView n_Eng, const QString& n_Rus) {
  // A name joins the catalogue only when the cell has a region to list it.
  if (!RegionByXY(x, y))
    return nullptr;
  return AddResVisibleByXY(x, y, Engine->FindOrAddResName(n_Eng, n_Rus));
}

TRes* TMap::FindPlaced(const TResList* list, int16_t x, int16_t y) const {
  // A resource on the grid is always in its cell, which holds few; only the
  // void region's lists must be searched, from the last resource back.
  if (const TCell* cell = GetCell(x, y)) {
    for (int16_t i = cell->ResHigh(); i >= 0; --i)
      if (cell->GetRes(i)->ResList() == list)
        return cell->GetRes(i);
    return nullptr;
  }
  for (auto it = list->f_Ress.rbegin(); it != list->f_Ress.rend(); ++it)
    if ((*it)->x() == x && (*it)->y() == y)
      return *it;
  return nullptr;
}

TRes* TMap::AddResVisibleByXY(int16_t x, int16_t y, TResName* n_ResName) {
  TRegion* region = RegionByXY(x, y);
  if (!region)
    return nullptr;
  TResList* list = region->FindOrAddResList(n_ResName);
  if (!list)
    return nullptr;
  if (TRes* placed = FindPlaced(list, x, y))
    return placed;
  f_RessVisible.push_back(std::make_unique<TRes>(list, x, y));
  TRes* res = f_RessVisible.back().get();
  list->f_Ress.push_back(res);
  if (TCell* cell = GetCell(x, y)) {
    cell->AddRes(res);
    Repaint(x, y);
  }
  return res;
}

QPoint TMap::CellByXXYY(int32_t xx, int32_t yy) const {
  const int32_t s = f_Scale;
  // 16-bit cell coordinates; far-off points must not wrap onto the grid.
  const auto to16 = [](int64_t v) { return int(std::clamp<int64_t>(v, -32768, 32767)); };
  return QPoint(to16(xx / s), to16(int64_t(f_Height) - yy / s - 1));
}

TRes* TMap::AddResVisibleByXXYY(int32_t xx, int32_t yy, TResName* ResName) {
  const QPoint cell = CellByXXYY(xx, yy);
  return AddResVisibleByXY(int16_t(cell.x()), int16_t(cell.y()), ResName);
}

TRes* TMap::AddResVisibleByXXYY(int32_t xx, int32_t yy, int16_t ResNameId) {
  if (ResNameId < 0 || ResNameId > Engine->ResNameHigh())
    return nullptr;
  return AddResVisibleByXXYY(xx, yy, Engine->GetResName(ResNameId));
}

void TMap::EraseByXXYY(int32_t xx, int32_t yy) {
  const QPoint cell = CellByXXYY(xx, yy);
  if (TCell* pixel = GetCell(cell.x(), cell.y()))
    pixel->DeleteRess();
}

bool TMap::DeleteResVisible(TRes* ResVisible) {
  // Taken out as undo takes it (nothing keeps pointing at it); the resource
  // and a list emptied of placed resources die with the record.
  return TakeOutResVisible(ResVisible).Res != nullptr;
}

std::vector<TCell*> TMap::CandidateCells(const TRegion* region) const {
  std::vector<TCell*> cells;
  for (TCell* cell : region->f_Pixels)
    if (cell->CanAddRes())
      cells.push_back(cell);
  return cells;
}

int16_t TMap::CreateOutsideRessVisible(TRegion* n_Region) {
  // The sea and colours no description names get none: the check warns of
  // resources there, and the game gives them nothing.
  if (!n_Region || n_Region->Map() != this || !n_Region->IsDescribedLand())
    return 0;
  std::vector<TCell*> cells = CandidateCells(n_Region);
  int16_t count = 0;
  for (size_t i = 0; i < n_Region->f_ResLists.size() && !cells.empty(); ++i) {
    const TResList* list = n_Region->f_ResLists[i].get();
    if (!list->Visible() || list->ResCount() > 0 || !Engine->GameKnowsType(*list->ResName()))
      continue;
    const auto j = size_t(Random(int32_t(cells.size())));
    TCell* cell = cells[j];
    AddResVisibleByXY(cell->x(), cell->y(), list->ResName());
    Repaint(cell->x(), cell->y());
    cells.erase(cells.begin() + std::ptrdiff_t(j));
    ++count;
  }
  return count;
}

int16_t TMap::AddRandomRess(TRegion* n_Region, int16_t n_Count, bool b_IsUnique, bool b_ExceptSilk) {
  // The sea and colours no description names get none: the check warns of
  // resources there, and the game gives them nothing.
  if (!n_Region || n_Region->Map() != this || !n_Region->IsDescribedLand())
    return 0;
  std::vector<TCell*> cells = CandidateCells(n_Region);
  // Listed names only; trade goods that are not placed at random stay out.
  std::vector<TResName*> names;
  for (int16_t i = 0; i < Engine->ResNameOpenCount(); ++i) {
    TResName* name = Engine->GetResName(i);
    const QString eng = AsciiLower(name->Eng());
    if (eng == u"slaves" || eng == u"dogs" || eng == u"pigs" || eng == u"camels" || eng == u"elephants")
      continue;
    // A mod's hidden types stand among the listed names too; placed at random
    // they would be neither seen nor written.
    if (!name->Visible() || !Engine->GameKnowsType(*name))
      continue;
    if ((b_IsUnique && n_Region->HasRes(name)) || (b_ExceptSilk && eng == u"silk"))
      continue;
    names.push_back(name);
  }
  int16_t count = 0;
  while (count < n_Count && !cells.empty() && !names.empty()) {
    const auto ci = size_t(Random(int32_t(cells.size())));
    const auto ni = size_t(Random(int32_t(names.size())));
    TCell* cell = cells[ci];
    AddResVisibleByXY(cell->x(), cell->y(), names[ni]);
    Repaint(cell->x(), cell->y());
    cells.erase(cells.begin() + std::ptrdiff_t(ci));
    if (b_IsUnique)
      names.erase(names.begin() + std::ptrdiff_t(ni));
    ++count;
  }
  return count;
}

int16_t TMap::CreateOutsideRessVisible(const std::vector<TRegion*>& regions) {
  int16_t sum = 0;
  for (TRegion* region : regions)
    sum = int16_t(sum + CreateOutsideRessVisible(region));
  return sum;
}

int16_t TMap::RegionsNotFilled(const std::vector<TRegion*>& regions) {
  return int16_t(
      std::count_if(regions.begin(), regions.end(), [](const TRegion* region) { return !region->IsDescribedLand(); }));
}

QStringList TMap::UnlistedMissingTypes(const std::vector<TRegion*>& regions) {
  QStringList names;
  for (const TRegion* region : regions)
    for (const auto& list : region->f_ResLists)
      if (list->Visible() && list->ResCount() == 0 && !Engine->GameKnowsType(*list->ResName()) &&
          !names.contains(list->ResName()->Eng()))
        names.append(list->ResName()->Eng());
  return names;
}

int16_t TMap::AddRandomRess(const std::vector<TRegion*>& regions, int16_t n_Count, bool b_IsUnique, bool b_ExceptSilk) {
  int16_t sum = 0;
  for (TRegion* region : regions)
    sum = int16_t(sum + AddRandomRess(region, n_Count, b_IsUnique, b_ExceptSilk));
  return sum;
}
