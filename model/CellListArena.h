// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

// Where the regions' lists of cells live: the first read of a region picture
// fills a million pointers into a thousand lists at once, and in a fresh
// process the page faults of that memory were most of the time it took. The
// arena hands out pieces of large blocks (huge pages where the system gives
// them) and frees them all with the map; a list that grows afterwards leaves
// its old piece behind, which the few cities and ports that join later can
// afford.
class TCellListArena : public std::pmr::memory_resource {
public:
  TCellListArena() = default;
  ~TCellListArena() override;
  TCellListArena(const TCellListArena&) = delete;
  TCellListArena& operator=(const TCellListArena&) = delete;

private:
  void* do_allocate(size_t bytes, size_t alignment) override;
  void do_deallocate(void*, size_t, size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::vector<void*> f_Blocks;
  char* f_Next = nullptr;
  size_t f_Left = 0;
  size_t f_NextBlock = size_t(2) << 20;
};
