// SPDX-License-Identifier: MIT
#include "model/CellListArena.h"

#include "model/LargeMemory.h"

#include <algorithm>
#include <cstdint>

TCellListArena::~TCellListArena() {
  for (void* block : f_Blocks)
    FreeLarge(block);
}

void* TCellListArena::do_allocate(size_t bytes, size_t alignment) {
  const auto misaligned = [&] { return (alignment - reinterpret_cast<uintptr_t>(f_Next) % alignment) % alignment; };
  if (!f_Next || f_Left < bytes + misaligned()) {
    // Blocks double, so that a map of any size takes a few of them.
    const size_t size = std::max(f_NextBlock, bytes + alignment);
    f_Blocks.push_back(AllocateLarge(size));
    f_Next = static_cast<char*>(f_Blocks.back());
    f_Left = size;
    f_NextBlock = size * 2;
  }
  const size_t skip = misaligned();
  void* piece = f_Next + skip;
  f_Next += skip + bytes;
  f_Left -= skip + bytes;
  return piece;
}
