// SPDX-License-Identifier: MIT
#include "model/ErasedLines.h"

#include <unordered_set>

// Packs four 16-bit parts into one key: block from bit 48 up, name id in bits 32–47, x in 16–31
// and y in 0–15. Going through uint16_t keeps a negative value inside its own 16 bits. Example:
// name 3, x 1, y 2 give low bits 0x000300010002.
uint64_t TErasedLines::Key(int16_t nameId, int16_t x, int16_t y, TResBlock block) {
  return (uint64_t(block) << 48) | (uint64_t(uint16_t(nameId)) << 32) | (uint64_t(uint16_t(x)) << 16) | uint16_t(y);
}

void TErasedLines::Note(const TStratScript& script, const std::vector<TResAt>& erased) {
  // The erased resources are keyed with the fixed block Outside, so the check below matches a line
  // by name and cell whatever block it stands in.
  std::unordered_set<uint64_t> keys;
  for (const TResAt& key : erased)
    keys.insert(Key(key.NameId, key.x, key.y, TResBlock::Outside));
  // A resource erased again from a block replaces what was noted of it there
  // before; its lines stay known by number, for the lines noted after them.
  std::unordered_set<uint64_t> renewed;
  // Goes through the placed lines in script order, so each resource's list of lines stays in file
  // order.
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    if (!keys.count(Key(placed.NameId, placed.x, placed.y, TResBlock::Outside)))
      continue;
    const uint64_t key = Key(placed.NameId, placed.x, placed.y, placed.Block);
    std::vector<uint32_t>& lines = f_Of[key];
    // The first time this call meets a key, that key's earlier list is emptied; later lines of the
    // same call add to it.
    if (renewed.insert(key).second)
      lines.clear();
    const int32_t i = placed.Line;
    const uint32_t id = script.LineId(i);
    lines.push_back(id);
    // Preceding is the number of the line before this one, or kFileStart for the file's first
    // line. f_Order keeps growing across calls, so later erasures sort after earlier ones.
    f_Lines[id] = TLine{id,
                        i > 0 ? script.LineId(i - 1) : kFileStart,
                        f_Order++,
                        placed.NameId,
                        placed.x,
                        placed.y,
                        placed.Block,
                        placed.Quantity,
                        script.Encoding(),
                        script.Line(i).EndLength,
                        script.LineBytesWithEnd(i).toByteArray()};
  }
}

std::vector<const TErasedLines::TLine*> TErasedLines::LinesOf(int16_t nameId, int16_t x, int16_t y,
                                                              TResBlock block) const {
  std::vector<const TLine*> lines;
  const auto it = f_Of.find(Key(nameId, x, y, block));
  if (it != f_Of.end())
    for (const uint32_t id : it->second)
      lines.push_back(&f_Lines.at(id));
  return lines;
}

const TErasedLines::TLine* TErasedLines::ById(uint32_t id) const {
  const auto it = f_Lines.find(id);
  return it == f_Lines.end() ? nullptr : &it->second;
}
