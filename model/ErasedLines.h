// SPDX-License-Identifier: MIT
#pragma once

#include "model/ResAt.h"
#include "model/StratScript.h"

#include <QByteArray>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The resource lines of descr_strat.txt that erasing a cell took out, with
// the place each stood: the line before it. When a write finds one of those
// resources on the map again (the erasure was undone, or the same resource
// placed again on its cell), it puts the old line back, byte for byte, after
// that line; so saving, undoing and saving again gives the earlier file back.
class TErasedLines {
public:
  // The place of a file's first line: before every line.
  static constexpr uint32_t kFileStart = 0;

  struct TLine {
    uint32_t Id;        // the line's number in the script (TStratScript::LineId)
    uint32_t Preceding; // the number of the line before it, or kFileStart
    uint64_t Order;     // when it was erased: earlier erasures stand first
    int16_t NameId;     // the resource it placed, as the writer matches it
    int16_t x;
    int16_t y;
    TResBlock Block;  // the quantity block it stood in
    int32_t Quantity; // as the line gave it; -1 for a line without one
    TStratScript::TEncoding Encoding;
    uint8_t EndLength; // bytes of its line end, 0 for a last line without one
    QByteArray Bytes;  // the line with its line end
  };

  // Notes the lines of the script that place the resources (by name and
  // cell) that are about to be erased. A resource the script has no line for
  // (placed since the last write) leaves nothing to note.
  void Note(const TStratScript& script, const std::vector<TResAt>& erased);

  // The lines last noted for the resource in that block, in file order;
  // none when it was never erased from there.
  std::vector<const TLine*> LinesOf(int16_t nameId, int16_t x, int16_t y, TResBlock block) const;
  // The line of that number, when one was noted.
  const TLine* ById(uint32_t id) const;
  bool Empty() const { return f_Lines.empty(); }

private:
  static uint64_t Key(int16_t nameId, int16_t x, int16_t y, TResBlock block);
  std::unordered_map<uint32_t, TLine> f_Lines;              // by line number
  std::unordered_map<uint64_t, std::vector<uint32_t>> f_Of; // the lines of a resource in a block
  uint64_t f_Order = 0;
};
