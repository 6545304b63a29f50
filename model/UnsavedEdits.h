// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditCommands.h"
#include "model/ResAt.h"

#include <cstdint>
#include <map>
#include <vector>

class TMap;
class TStratScript;

// The edits of placed resources not yet written: how the map differs from
// descr_strat.txt as last read or written, matched by name and cell as the
// writer matches them. Reading the file again makes them on the new file;
// the edit journal begins with them.
struct TUnsavedEdits {
  // A script without quantity blocks: resources its lines place that the
  // map lacks, those the map has without a line (with their quantities),
  // and those whose quantity changed.
  std::vector<TResAt> Erase;
  struct TAmount {
    TResAt At;
    int32_t Amount;
  };
  std::vector<TAmount> Place;
  std::vector<TAmount> Quantity;
  // A script with quantity blocks: each resource whose state in the blocks
  // changed, from the file's to the map's.
  std::vector<TBlockChange> States;

  bool Empty() const { return Erase.empty() && Place.empty() && Quantity.empty() && States.empty(); }
};

TUnsavedEdits UnsavedEdits(const TStratScript& script, const TMap& map);

// A resource by name and cell as one number, for sets and maps.
uint64_t ResKey(const TResAt& at);

// What a script says of each resource, in the form the blocks keep it, in
// order of the key (so that steps made from it repeat): the state as Before.
using TFileStates = std::map<uint64_t, TBlockChange>;
TFileStates FileStates(const TStratScript& script);
