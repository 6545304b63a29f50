// SPDX-License-Identifier: MIT
// The edits of a map's resources as steps of an undo stack. Each function
// makes its edit at once, through the map's own operation (so it behaves
// exactly as that operation does), and gives the step that undoes and redoes
// it, ready for QUndoStack::push(); nullptr when the edit changed nothing (the
// resource was already on the cell, the cell was empty, nothing was placed).
// The map must outlive the steps, and only the stack may change the map's
// resources while they are on it: a step undoes and redoes by the places the
// resources had, so the history must be cleared when anything else changes
// them or the cells (another region picture, a resize).
//
// A placement off the grid may have made the void region; undoing it leaves
// the region (regions are never removed), as a name it added to the
// catalogue stays there.
#pragma once

#include "model/EditCommand.h"
#include "model/ResAt.h"
#include "model/ResBlocks.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMap;
class TRegion;
class TResName;

// A resource of the name at cell (x, y), as a click with a resource places it.
// A quantity from 0 on is given to the new resource (a script whose lines
// carry quantities).
std::unique_ptr<TEditCommand> PlaceResCommand(TMap& map, int16_t x, int16_t y, TResName* name, int32_t quantity = -1);
// By its English name, as the strategy file names it: a name the catalogue
// lacks joins it, and stays in it when the step is undone (catalogue entries
// are never removed).
std::unique_ptr<TEditCommand> PlaceResCommand(TMap& map, int16_t x, int16_t y, QStringView eng);
// Every resource of cell (x, y) erased, as a right click erases them.
std::unique_ptr<TEditCommand> EraseCellCommand(TMap& map, int16_t x, int16_t y);
// "Добавить": random resources in the regions selected in the region list.
std::unique_ptr<TEditCommand> AddRandomRessCommand(TMap& map, const std::vector<TRegion*>& regions, int16_t n_Count,
                                                   bool b_IsUnique, bool b_ExceptSilk);
// "Создать отсутствующие на карте ресурсы" in the selected regions.
std::unique_ptr<TEditCommand> CreateOutsideRessCommand(TMap& map, const std::vector<TRegion*>& regions);

// The quantity of the placed resource of that name on cell (x, y), in a
// script without quantity blocks; nullptr when it has that quantity already
// or the cell holds no such resource.
std::unique_ptr<TEditCommand> QuantityCommand(TMap& map, int16_t x, int16_t y, int16_t nameId, int32_t quantity);

// In a script with quantity blocks: resources given other states in the
// blocks. The step keeps the states before and after, by name and cell, so
// that its undo and redo give the blocks it changed exactly those states
// whatever block the map shows then. The changes are made here, in order;
// nullptr when none changes anything or a resource to be shown cannot be
// placed (nothing is changed then).
struct TBlockChange {
  int16_t NameId;
  int16_t x;
  int16_t y;
  TResBlocks::TState Before;
  TResBlocks::TState After;
};
// `name` makes the step's name in the interface language of the moment.
std::unique_ptr<TEditCommand> BlockCommand(TMap& map, std::vector<TBlockChange> changes, std::function<QString()> name);
// The same for changes made already (the resources the map placed at random
// and their states in the blocks).
std::unique_ptr<TEditCommand> BlockCommandMade(TMap& map, std::vector<TBlockChange> changes,
                                               std::function<QString()> name);

// The resources placed since the map held `before` of them, as one step named
// by `text` (translated in the context "EditCommands"); nullptr for none.
std::unique_ptr<TEditCommand> PlacedSinceCommand(TMap& map, int32_t before, const char* text);

// The edits not yet written, made again on a strategy file read anew: the
// resources of `erase` taken out, then those of `place` placed, each found by
// name and cell, with the quantity of `amounts` at the same place (when
// given; -1 leaves a resource's own). What finds nothing to do (a resource to erase that the file
// no longer places, one to place that it already places or that cannot
// stand there) is left out and given in *notErased and *notPlaced. nullptr
// when nothing changed.
std::unique_ptr<TEditCommand> EraseAndPlaceCommand(TMap& map, const std::vector<TResAt>& erase,
                                                   const std::vector<TResAt>& place, std::vector<TResAt>* notErased,
                                                   std::vector<TResAt>* notPlaced,
                                                   const std::vector<int32_t>& amounts = {});
