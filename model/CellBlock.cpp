// SPDX-License-Identifier: MIT
#include "model/CellBlock.h"

#include "model/LargeMemory.h"

// Only raw room is allocated here; cells come into being one by one through Append.
TCellBlock::TCellBlock(size_t capacity)
    : f_Storage(static_cast<TCell*>(AllocateLarge(capacity * sizeof(TCell)))), f_Capacity(capacity) {}

TCellBlock::TCellBlock(TCellBlock&& other) noexcept
    : f_Storage(std::move(other.f_Storage)), f_Size(other.f_Size), f_Capacity(other.f_Capacity) {
  other.f_Size = 0;
  other.f_Capacity = 0;
}

// Destroys only the f_Size cells that were built; the storage itself is freed afterwards by TFree.
TCellBlock::~TCellBlock() { std::destroy(begin(), end()); }

void TCellBlock::TFree::operator()(TCell* cells) const { FreeLarge(cells); }
