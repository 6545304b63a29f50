// SPDX-License-Identifier: MIT
#include "model/UnsavedEdits.h"

#include "model/Map.h"
#include "model/StratScript.h"

#include <unordered_map>
#include <unordered_set>

uint64_t ResKey(const TResAt& at) {
  // The name id is shifted up by 32, x by 16, and y fills the low 16 bits, each taken as unsigned
  // 16 bits; e.g. id 2, x 5, y 7 give 0x200050007. Negative coordinates wrap into the 16 bits.
  return (uint64_t(uint16_t(at.NameId)) << 32) | (uint64_t(uint16_t(at.x)) << 16) | uint16_t(at.y);
}

TFileStates FileStates(const TStratScript& script) {
  TFileStates states;
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    // The entry is created only for the first line of a name and cell; later lines reuse it.
    TBlockChange& state = states
                              .try_emplace(ResKey({placed.NameId, placed.x, placed.y}),
                                           TBlockChange{placed.NameId, placed.x, placed.y, {}, {}})
                              .first->second;
    // A block's first line goes in through Add; further lines for the same block are appended to
    // More for that block.
    if (!state.Before.Has(placed.Block))
      state.Before.Add(placed.Block, placed.Quantity);
    else
      state.Before.More[size_t(placed.Block)].push_back(placed.Quantity);
  }
  return states;
}

namespace {

TResAt At(const TRes& res) { return {res.ResName()->Id(), res.x(), res.y()}; }

void BlockEdits(const TStratScript& script, const TMap& map, TUnsavedEdits& edits) {
  TFileStates states = FileStates(script);
  // Resources present only in the map's blocks get an empty Before, so additions show up as
  // changes.
  for (const TResBlocks::TEntry* entry : map.Blocks().InOrder())
    states.try_emplace(ResKey({entry->NameId, entry->x, entry->y}),
                       TBlockChange{entry->NameId, entry->x, entry->y, {}, {}});
  for (auto& [key, state] : states) {
    state.After = map.Blocks().StateOf(state.NameId, state.x, state.y);
    // Only resources whose state differs are kept, in key order since the states are a std::map.
    if (!(state.Before == state.After))
      edits.States.push_back(state);
  }
}

} // namespace

TUnsavedEdits UnsavedEdits(const TStratScript& script, const TMap& map) {
  TUnsavedEdits edits;
  // With blocks, the line-by-line comparison below is not used.
  if (map.HasBlocks()) {
    BlockEdits(script, map, edits);
    return edits;
  }
  // The quantity of a resource's first line.
  std::unordered_map<uint64_t, int32_t> inFile;
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines())
    inFile.try_emplace(ResKey({placed.NameId, placed.x, placed.y}), placed.Quantity);
  std::unordered_set<uint64_t> onMap;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes& res = *map.GetResVisible(i);
    const TResAt at = At(res);
    onMap.insert(ResKey(at));
    const auto line = inFile.find(ResKey(at));
    if (line == inFile.end())
      edits.Place.push_back({at, res.Amount()});
    else if (map.WritesAmounts() && res.Amount() != line->second)
      edits.Quantity.push_back({at, res.Amount()});
  }
  std::unordered_set<uint64_t> seen;
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    const TResAt at{placed.NameId, placed.x, placed.y};
    // seen yields one Erase per resource even when several lines place it.
    if (!onMap.count(ResKey(at)) && seen.insert(ResKey(at)).second)
      edits.Erase.push_back(at);
  }
  return edits;
}
