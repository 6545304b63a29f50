// SPDX-License-Identifier: MIT
// Taking placed resources out of the map and putting them back where they
// stood: what undoing an erasure needs; deleting a resource takes it out too.
#include "model/Map.h"

#include <algorithm>

namespace {
// The position of `item` in `list` (searched from the end, where what was
// placed last stands), or -1.
template <typename List, typename Item> int32_t PositionFromEnd(const List& list, const Item* item) {
  // Walking i down from size() with the post-decrement visits size()-1 through 0 and stops without
  // wrapping, so an empty list returns -1 at once. Elements are compared by address through &*, so
  // owning pointers and raw pointers are matched alike.
  for (size_t i = list.size(); i-- > 0;)
    if (&*list[i] == item)
      return int32_t(i);
  return -1;
}

template <typename List, typename Item> void InsertAt(List& list, int32_t at, Item&& item) {
  // A stored position is clamped into 0..size(), so one past the current end inserts at the end
  // and -1 inserts at the front; e.g. at 5 in a three-element list appends.
  list.insert(list.begin() + std::clamp<std::ptrdiff_t>(at, 0, std::ptrdiff_t(list.size())), std::forward<Item>(item));
}
} // namespace

// When the resource is not among the map's placed resources, the result has a null Res and nothing
// else in the map is touched.
TTakenRes TMap::TakeOutResVisible(TRes* ResVisible) {
  TTakenRes taken;
  taken.InMap = PositionFromEnd(f_RessVisible, ResVisible);
  if (taken.InMap < 0)
    return taken;
  // Ownership moves into the result before the erase, so ResVisible stays valid for the steps
  // below.
  taken.Res = std::move(f_RessVisible[size_t(taken.InMap)]);
  f_RessVisible.erase(f_RessVisible.begin() + taken.InMap);

  // The resource still points at its list after leaving the map, so the list can be found from it.
  if (TResList* list = ResVisible->ResList()) {
    taken.InList = PositionFromEnd(list->f_Ress, ResVisible);
    if (taken.InList >= 0)
      list->f_Ress.erase(list->f_Ress.begin() + taken.InList);
    TRegion* region = list->Region();
    // The list itself leaves its region only when this was its last resource, it is not listed in
    // the descriptions, and it has a region; the result then owns it.
    if (list->f_Ress.empty() && !list->IsInDescrRegions() && region) {
      const int32_t at = PositionFromEnd(region->f_ResLists, list);
      if (at >= 0) {
        taken.ListInRegion = int16_t(at);
        taken.List = std::move(region->f_ResLists[size_t(at)]);
        region->f_ResLists.erase(region->f_ResLists.begin() + at);
      }
    }
  }
  const int16_t x = ResVisible->x(), y = ResVisible->y();
  if (TCell* cell = GetCell(x, y)) {
    taken.InCell = cell->IndexOfRes(ResVisible);
    if (taken.InCell >= 0)
      cell->RemoveRes(ResVisible);
    // Repaints even when the cell did not hold the resource.
    Repaint(x, y);
  }
  // In retired cells, matching slots are set to null rather than removed, so the recorded slot
  // indices stay valid. The vector is allocated only when the first match is found.
  const auto [first, last] = f_RetiredWithRess.equal_range(CellKey(x, y));
  for (auto it = first; it != last; ++it) {
    TCell* retired = it->second;
    for (int16_t i = 0; i < retired->ResCount(); ++i) {
      if (retired->GetRes(i) != ResVisible)
        continue;
      retired->SetResAt(i, nullptr);
      if (!taken.Retired)
        taken.Retired = std::make_unique<std::vector<std::pair<TCell*, int16_t>>>();
      taken.Retired->emplace_back(retired, i);
    }
  }
  return taken;
}

TRes* TMap::PutBackResVisible(TTakenRes taken) {
  TRes* res = taken.Res.get();
  if (!res)
    return nullptr;
  // The list goes back into its region first. The steps then run in the reverse order of taking
  // out, each to its recorded position.
  if (taken.List) {
    TRegion* region = taken.List->Region();
    InsertAt(region->f_ResLists, taken.ListInRegion, std::move(taken.List));
  }
  // An InList of -1 means the list lacked the resource when it was taken out, so it is not
  // inserted.
  if (TResList* list = res->ResList(); list && taken.InList >= 0)
    InsertAt(list->f_Ress, taken.InList, res);
  InsertAt(f_RessVisible, taken.InMap, std::move(taken.Res));
  if (TCell* cell = GetCell(res->x(), res->y())) {
    if (taken.InCell >= 0)
      cell->InsertRes(taken.InCell, res);
    Repaint(res->x(), res->y());
  }
  if (taken.Retired)
    for (const auto& [retired, slot] : *taken.Retired)
      retired->SetResAt(slot, res);
  return res;
}

std::vector<TTakenRes> TMap::TakeOutCell(int16_t x, int16_t y) {
  std::vector<TTakenRes> taken;
  TCell* cell = GetCell(x, y);
  if (!cell)
    return taken;
  // Each pass takes out the cell's current resource, which TakeOutResVisible also removes from the
  // cell. Resources that are only dropped from the cell are not recorded, so PutBackCell cannot
  // restore them.
  while (TRes* res = cell->Res()) {
    TTakenRes one = TakeOutResVisible(res);
    if (one.Res)
      taken.push_back(std::move(one));
    else
      cell->RemoveRes(res); // a resource the map does not hold must not stop the loop
  }
  return taken;
}

void TMap::PutBackCell(std::vector<TTakenRes> taken) {
  // The entries are replayed in reverse so that each recorded position matches the state it was
  // taken from. For example, a cell holding A,B gives A at 0 and then B at 0; putting B back and
  // then A at 0 restores A,B.
  for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    PutBackResVisible(std::move(*it));
}
