// SPDX-License-Identifier: MIT
// The described resources of a region following an edit of its resource line.
#include "model/Map.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool HoldsPlaced(const TResList& list) {
  return std::any_of(list.Ress().begin(), list.Ress().end(), [](const TRes* res) { return res->Visible(); });
}

} // namespace

TDescribedLists TMap::Redescribe(TRegion& region, const std::vector<TResName*>& names) {
  TDescribedLists next;
  std::vector<TResName*> wanted = names;
  for (const auto& list : region.f_ResLists) {
    const auto named = std::find(wanted.begin(), wanted.end(), list->ResName());
    bool described = false;
    if (named != wanted.end()) {
      wanted.erase(named);
      described = true;
    } else if (list->IsInDescrRegions() && !HoldsPlaced(*list)) {
      continue; // leaves the region: nothing but the description had it
    }
    next.Order.push_back(list.get());
    next.Described.push_back(described);
  }
  // The names no list had yet, as the reader makes them: a hidden one with
  // the listed resource that stands for it.
  for (TResName* name : wanted) {
    auto list = std::make_unique<TResList>(&region, name, true);
    if (!list->Visible()) {
      next.ParkedRes.push_back(std::make_unique<TRes>(list.get()));
      list->f_Ress.push_back(next.ParkedRes.back().get());
    }
    next.Order.push_back(list.get());
    next.Described.push_back(true);
    next.Parked.push_back(std::move(list));
  }
  return Rearrange(region, std::move(next));
}

TDescribedLists TMap::Rearrange(TRegion& region, TDescribedLists lists) {
  TDescribedLists before;
  std::unordered_map<const TResList*, std::unique_ptr<TResList>> owned;
  for (auto& list : region.f_ResLists) {
    before.Order.push_back(list.get());
    before.Described.push_back(list->f_IsInDescrRegions);
    owned.emplace(list.get(), std::move(list));
  }
  region.f_ResLists.clear();
  for (auto& list : lists.Parked)
    owned.emplace(list.get(), std::move(list));
  std::unordered_map<const TResList*, std::vector<std::unique_ptr<TRes>>> waiting;
  for (auto& res : lists.ParkedRes)
    waiting[res->ResList()].push_back(std::move(res));

  for (size_t i = 0; i < lists.Order.size(); ++i) {
    const auto it = owned.find(lists.Order[i]);
    if (it == owned.end())
      continue;
    it->second->f_IsInDescrRegions = lists.Described[i];
    if (const auto res = waiting.find(it->first); res != waiting.end())
      for (auto& one : res->second)
        f_RessInvisible.push_back(std::move(one));
    region.f_ResLists.push_back(std::move(it->second));
    owned.erase(it);
  }
  // The lists that leave take their listed resources with them.
  for (auto& [key, list] : owned) {
    for (const TRes* res : list->Ress()) {
      if (res->Visible())
        continue;
      const auto at = std::find_if(f_RessInvisible.rbegin(), f_RessInvisible.rend(),
                                   [res](const std::unique_ptr<TRes>& held) { return held.get() == res; });
      if (at == f_RessInvisible.rend())
        continue;
      before.ParkedRes.push_back(std::move(*at));
      f_RessInvisible.erase(std::next(at).base());
    }
    before.Parked.push_back(std::move(list));
  }
  return before;
}
