// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>

// Cells made together, in one allocation that never moves: regions and the
// grid point at them. Its room is fixed when the block is made, and cells are
// appended until it is full; they live as long as the block.
class TCellBlock {
public:
  explicit TCellBlock(size_t capacity);
  ~TCellBlock();
  TCellBlock(TCellBlock&& other) noexcept;
  TCellBlock(const TCellBlock&) = delete;
  TCellBlock& operator=(const TCellBlock&) = delete;
  TCellBlock& operator=(TCellBlock&&) = delete;

  size_t size() const { return f_Size; }
  TCell* begin() const { return f_Storage.get(); }
  TCell* end() const { return begin() + f_Size; }
  TCell& operator[](size_t i) const { return begin()[i]; }

  TCell& Append(TCell&& cell) {
    assert(f_Size < f_Capacity);
    TCell* const made = new (end()) TCell(std::move(cell));
    ++f_Size;
    return *made;
  }
  // Appends `count` cells at once: make(where, k) constructs the k-th of them
  // at `where` and must not throw. The loop keeps the cells' address in a
  // register, where one append after another would reload the block's size
  // from memory for every cell.
  template <typename Make> void Append(size_t count, Make make) {
    assert(count <= f_Capacity - f_Size);
    TCell* const first = end();
    for (size_t k = 0; k < count; ++k)
      make(static_cast<void*>(first + k), k);
    f_Size += count;
  }

private:
  struct TFree {
    void operator()(TCell* cells) const;
  };
  std::unique_ptr<TCell, TFree> f_Storage;
  size_t f_Size = 0;
  size_t f_Capacity;
};
