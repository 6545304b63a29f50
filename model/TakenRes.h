// SPDX-License-Identifier: MIT
#pragma once

#include "model/Res.h"
#include "model/ResList.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TCell;

// A placed resource taken out of its map (TMap::TakeOutResVisible), with every
// place it stood, so that putting it back restores the map exactly: the same
// order in the map's placed resources, in its list, among its region's lists
// and in its cell. The resource itself stays alive here, with its quantity.
struct TTakenRes {
  std::unique_ptr<TRes> Res;
  // The list, when it left its region together with its last resource.
  std::unique_ptr<TResList> List;
  int32_t InMap = -1;        // position among the map's placed resources
  int32_t InList = -1;       // position in its list; -1 when the list lacked it
  int16_t ListInRegion = -1; // the list's position among its region's lists, when it left
  int16_t InCell = -1;       // position in its cell; -1 off the grid or when the cell lacked it
  // Cells that a second region picture or a resize took off the grid, and that
  // regions still list, keep the resources they held then; the slots of this
  // resource there are emptied, not removed, and filled again on putting back.
  // Almost always none.
  std::unique_ptr<std::vector<std::pair<TCell*, int16_t>>> Retired;
};
