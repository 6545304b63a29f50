// SPDX-License-Identifier: MIT
#include "model/ResBlocks.h"

#include <algorithm>

// Packs the name id into bits 32–47, x into 16–31 and y into 0–15. Each goes through uint16_t, so
// a negative value keeps its 16 bits without spreading its sign into the others. For example, name
// 5 at (10, 20) gives 5<<32 | 10<<16 | 20.
uint64_t TResBlocks::Key(int16_t nameId, int16_t x, int16_t y) {
  return (uint64_t(uint16_t(nameId)) << 32) | (uint64_t(uint16_t(x)) << 16) | uint16_t(y);
}

const TResBlocks::TEntry* TResBlocks::Find(int16_t nameId, int16_t x, int16_t y) const {
  const auto it = f_Entries.find(Key(nameId, x, y));
  return it == f_Entries.end() ? nullptr : &it->second;
}

// A resource not found gets a default TState: In 0, every quantity -1 and no copies.
TResBlocks::TState TResBlocks::StateOf(int16_t nameId, int16_t x, int16_t y) const {
  const TEntry* entry = Find(nameId, x, y);
  return entry ? entry->State : TState();
}

// A state with In 0 erases the entry and its key from the cell's list, and drops that list once it
// is empty, so Cells() lists only occupied cells. Erasing an unknown resource does nothing.
void TResBlocks::Set(int16_t nameId, int16_t x, int16_t y, const TState& state, bool fromFile) {
  const uint64_t key = Key(nameId, x, y);
  const auto it = f_Entries.find(key);
  if (state.In == 0) {
    if (it == f_Entries.end())
      return;
    f_Entries.erase(it);
    std::vector<uint64_t>& cell = f_ByCell[CellKey(x, y)];
    cell.erase(std::remove(cell.begin(), cell.end(), key), cell.end());
    if (cell.empty())
      f_ByCell.erase(CellKey(x, y));
    return;
  }
  // An existing entry keeps its Order and FromFile, and only its state is replaced, so a resource
  // keeps its place while it moves between blocks.
  if (it != f_Entries.end()) {
    it->second.State = state;
    return;
  }
  // f_Order grows with each new entry. A resource that is taken out of every block and later put
  // back gets a new, later Order.
  f_Entries.emplace(key, TEntry{nameId, x, y, state, f_Order++, fromFile});
  f_ByCell[CellKey(x, y)].push_back(key);
}

std::vector<const TResBlocks::TEntry*> TResBlocks::AtCell(int16_t x, int16_t y) const {
  std::vector<const TEntry*> entries;
  if (const auto it = f_ByCell.find(CellKey(x, y)); it != f_ByCell.end())
    for (const uint64_t key : it->second)
      entries.push_back(&f_Entries.at(key));
  // Sorting by Order puts the resource that first stood in a block first.
  std::sort(entries.begin(), entries.end(), [](const TEntry* a, const TEntry* b) { return a->Order < b->Order; });
  return entries;
}

// The unordered_map gives no set order, so the sort by Order is what makes the result follow first
// placement.
std::vector<const TResBlocks::TEntry*> TResBlocks::InOrder() const {
  std::vector<const TEntry*> entries;
  entries.reserve(f_Entries.size());
  for (const auto& [key, entry] : f_Entries)
    entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const TEntry* a, const TEntry* b) { return a->Order < b->Order; });
  return entries;
}

// Splits each cell key back into x (the high 16 bits) and y (the low 16 bits). The int16_t casts
// bring negative coordinates back as they were stored. The cells come in no set order.
std::vector<std::pair<int16_t, int16_t>> TResBlocks::Cells() const {
  std::vector<std::pair<int16_t, int16_t>> cells;
  cells.reserve(f_ByCell.size());
  for (const auto& [cell, keys] : f_ByCell)
    cells.emplace_back(int16_t(cell >> 16), int16_t(cell & 0xFFFF));
  return cells;
}

// Compares only the In bits of the two blocks and ignores quantities. With no entries it gives
// true.
bool TResBlocks::BlocksEqual() const {
  for (const auto& [key, entry] : f_Entries)
    if (entry.State.Has(TResBlock::Enabled) != entry.State.Has(TResBlock::Disabled))
      return false;
  return true;
}

// With only the disabled block present it shows that block, and with only the enabled block it
// shows that one. With both present, or neither, it shows Both when BlocksEqual holds, else
// Enabled.
TShownBlock TResBlocks::DefaultShown() const {
  if (f_Present == BlockBit(TResBlock::Disabled))
    return TShownBlock::Disabled;
  if (f_Present == BlockBit(TResBlock::Enabled))
    return TShownBlock::Enabled;
  return BlocksEqual() ? TShownBlock::Both : TShownBlock::Enabled;
}

// Resetting f_Order and f_Present as well leaves the object as new, standing for a script without
// blocks.
void TResBlocks::Clear() {
  f_Entries.clear();
  f_ByCell.clear();
  f_Order = 0;
  f_Present = 0;
}
