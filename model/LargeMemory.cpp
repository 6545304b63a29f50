// SPDX-License-Identifier: MIT
#include "model/LargeMemory.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

} // namespace

void* AllocateLarge(size_t bytes) {
  void* data = nullptr;
#ifdef __linux__
  // Half a huge page and more: rounded up to whole huge pages, which cost
  // less than the 4 KiB pages they replace.
  if (bytes >= kHugePage / 2) {
    const size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    data = std::aligned_alloc(kHugePage, rounded);
    if (data)
      madvise(data, rounded, MADV_HUGEPAGE);
  }
#endif
  if (!data)
    data = std::malloc(bytes == 0 ? 1 : bytes);
  if (!data)
    throw std::bad_alloc();
  return data;
}

void FreeLarge(void* data) noexcept { std::free(data); }
