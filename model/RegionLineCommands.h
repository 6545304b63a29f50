// SPDX-License-Identifier: MIT
// The edits of the resource lines of descr_regions.txt as steps of an undo
// stack, in the history of the placements. A step gives each region its
// line's names and the described lists the reader would make of them; its
// undo and redo swap the names and the lists back, so the line and the map
// come back exactly.
#pragma once

#include "model/EditCommand.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TMap;
class TRegion;
class TRegionResources;

struct TRegionLineChange {
  TRegion* Region;
  QStringList Before;
  QStringList After;
};

// Makes the changes at once and gives the step; nullptr when there are none.
// `name` makes the step's name in the interface language of the moment.
std::unique_ptr<TEditCommand> RegionLinesCommand(TMap& map, TRegionResources& lines,
                                                 std::vector<TRegionLineChange> changes, std::function<QString()> name);
