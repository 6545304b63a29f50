// SPDX-License-Identifier: MIT
#pragma once

#include "model/StratBlocks.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Which resources each quantity block of a remastered script places, and
// with which quantity. The map shows one block; this holds them all, so that
// switching the shown block, and undoing a step made under another one,
// find every resource again. A resource is known by its name's catalogue
// entry and its cell, as the writer knows it.
class TResBlocks {
public:
  // Where one resource stands: a bit per block (BlockBit), and its quantity
  // in each (-1 where it stands not, or its line gave none). A block whose
  // lines place it more than once keeps the quantities of the further copies
  // too, in line order; the first copy's is Quantity.
  struct TState {
    uint8_t In = 0;
    std::array<int32_t, kResBlockCount> Quantity{-1, -1, -1};
    std::array<std::vector<int32_t>, kResBlockCount> More{};
    bool operator==(const TState&) const = default;
    bool Has(TResBlock block) const { return In & BlockBit(block); }
    int32_t QuantityIn(TResBlock block) const { return Quantity[size_t(block)]; }
    const std::vector<int32_t>& MoreIn(TResBlock block) const { return More[size_t(block)]; }
    // Takes the resource out of the block, with all its copies there.
    void Drop(TResBlock block) {
      In &= uint8_t(~BlockBit(block));
      Quantity[size_t(block)] = -1;
      More[size_t(block)].clear();
    }
    // Puts a single copy of it into the block, where it stood not.
    void Add(TResBlock block, int32_t quantity) {
      In |= BlockBit(block);
      Quantity[size_t(block)] = quantity;
      More[size_t(block)].clear();
    }
  };
  struct TEntry {
    int16_t NameId;
    int16_t x;
    int16_t y;
    TState State;
    uint64_t Order; // when it first stood in a block: earlier ones first
    bool FromFile;  // placed by a line of the script as read
  };

  // The blocks the script has (BlockBit of Enabled and Disabled); 0 for a
  // script without blocks, which the map edits as before.
  uint8_t Present() const { return f_Present; }
  void SetPresent(uint8_t present) { f_Present = present; }
  bool Empty() const { return f_Present == 0; }

  TState StateOf(int16_t nameId, int16_t x, int16_t y) const;
  const TEntry* Find(int16_t nameId, int16_t x, int16_t y) const;
  // Gives the resource that state; a state in no block takes it out.
  void Set(int16_t nameId, int16_t x, int16_t y, const TState& state, bool fromFile = false);
  // The resources standing in any block on the cell, in order.
  std::vector<const TEntry*> AtCell(int16_t x, int16_t y) const;
  // Every resource, in order.
  std::vector<const TEntry*> InOrder() const;
  // The cells of every resource.
  std::vector<std::pair<int16_t, int16_t>> Cells() const;
  // Whether the enabled and the disabled block place the same resources (by
  // name and cell), whatever their quantities.
  bool BlocksEqual() const;
  // The block shown when the script is read: both when the two blocks place
  // the same resources, the one present when the script has only one, else
  // the enabled one.
  TShownBlock DefaultShown() const;
  void Clear();

private:
  static uint64_t Key(int16_t nameId, int16_t x, int16_t y);
  static uint32_t CellKey(int16_t x, int16_t y) { return (uint32_t(uint16_t(x)) << 16) | uint16_t(y); }
  std::unordered_map<uint64_t, TEntry> f_Entries;
  std::unordered_map<uint32_t, std::vector<uint64_t>> f_ByCell;
  uint64_t f_Order = 0;
  uint8_t f_Present = 0;
};
