// SPDX-License-Identifier: MIT
#pragma once

#include "model/Res.h"
#include "model/ResList.h"

#include <memory>
#include <vector>

// How a region's resource lists stand: their order and which of them its
// resource line names. TMap::Rearrange swaps one arrangement for another, so
// an edit of the line and its undo give the lists back exactly, the same
// objects in the same order (placed resources and undo steps point at them).
// The lists out of the region, with the hidden resources the description
// gave them, wait here.
struct TDescribedLists {
  std::vector<TResList*> Order;
  std::vector<bool> Described;
  std::vector<std::unique_ptr<TResList>> Parked;
  std::vector<std::unique_ptr<TRes>> ParkedRes;
};
