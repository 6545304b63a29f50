// SPDX-License-Identifier: MIT
// Memory for the buffers of millions of cells that a campaign's loading fills
// once: the decoded pictures and the cells. Where the system gives huge pages
// on request, such a buffer is filled in a few page faults instead of one per
// 4 KiB page, and on a fresh process those faults are most of the time it
// takes to fill it.
#pragma once

#include <cstddef>
#include <new>

// Allocates `bytes`, in huge pages when they are many; free with FreeLarge.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* data) noexcept;

// An allocator over AllocateLarge whose vectors leave new elements
// uninitialised, as a decoder that writes every one of them wants.
template <typename T> struct TLargeAllocator {
  using value_type = T;
  TLargeAllocator() = default;
  template <typename U> TLargeAllocator(const TLargeAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* data, size_t) noexcept { FreeLarge(data); }
  template <typename U> void construct(U* where) noexcept { ::new (static_cast<void*>(where)) U; }
  template <typename U, typename... Args> void construct(U* where, Args&&... args) {
    ::new (static_cast<void*>(where)) U(static_cast<Args&&>(args)...);
  }
  friend bool operator==(const TLargeAllocator&, const TLargeAllocator&) { return true; }
};
