// SPDX-License-Identifier: MIT
#include "model/CellBlock.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// A block of a million cells is first written cell after cell; in huge pages,
// where the system gives them on request, that takes a few page faults
// instead of thousands.
void AdviseHugePages(const void* data, size_t bytes) {
#ifdef __linux__
  constexpr uintptr_t kHuge = uintptr_t(2) << 20;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHuge - 1);
  if (to > from)
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

} // namespace

TCellBlock::TCellBlock(size_t capacity)
    : f_Storage(static_cast<TPixel*>(::operator new(capacity * sizeof(TPixel)))), f_Capacity(capacity) {
  AdviseHugePages(begin(), capacity * sizeof(TPixel));
}

TCellBlock::TCellBlock(TCellBlock&& other) noexcept
    : f_Storage(std::move(other.f_Storage)), f_Size(other.f_Size), f_Capacity(other.f_Capacity) {
  other.f_Size = 0;
  other.f_Capacity = 0;
}

TCellBlock::~TCellBlock() { std::destroy(begin(), end()); }

void TCellBlock::TFree::operator()(TPixel* cells) const { ::operator delete(cells); }
