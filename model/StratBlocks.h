// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// The remastered edition writes a campaign's resources twice: inside
// "resource_quantity_enabled" ... "end", read when the game's resource
// quantities are on, and inside "resource_quantity_disabled" ... "end", read
// when they are off. A resource line stands in one of these blocks or, in an
// older script, in neither.
enum class TResBlock : uint8_t { Enabled = 0, Disabled = 1, Outside = 2 };
constexpr int kResBlockCount = 3;
constexpr uint8_t BlockBit(TResBlock block) { return uint8_t(1u << uint8_t(block)); }
constexpr uint8_t kBothBlocks = BlockBit(TResBlock::Enabled) | BlockBit(TResBlock::Disabled);

// Which block the map shows and edits. Under Both the map shows the enabled
// block, and edits go into both.
enum class TShownBlock : uint8_t { Enabled, Disabled, Both };

// One block of a script, by line index (from 0).
struct TBlockSpan {
  TResBlock Block;
  int32_t Keyword;           // the keyword's line
  int32_t LastResource = -1; // the block's last line whose first word is "resource"; -1 for none
  int32_t End = -1;          // the "end" line; -1 when the block has none
  // The line the block ends before: after its "end", or, without one, the
  // next block keyword, the first faction line or the end of the file.
  int32_t Until = -1;
};

// Finds the blocks of a script as its lines are read in order. Only lines
// that may be resource lines and, while a block is open, every line need
// their text: most lines of a script are never decoded for it.
class TBlockTracker {
public:
  enum class TRole : uint8_t { Keyword, End, Other };

  bool Open() const { return f_Open >= 0; }
  // The block the next line stands in while it is open; Outside otherwise.
  TResBlock Current() const { return Open() ? f_Spans[size_t(f_Open)].Block : TResBlock::Outside; }
  // Feeds line `line` (from 0); its text is needed when it may be a resource
  // line or when a block is open, and may be empty otherwise.
  TRole Feed(int32_t line, QStringView text);
  // The blocks found, after the last of `lineCount` lines was fed.
  std::vector<TBlockSpan> Finish(int32_t lineCount);

  // Whether the line's first word is a block keyword, and which.
  static bool IsKeyword(QStringView text, TResBlock* block);

private:
  void Close(int32_t until);
  std::vector<TBlockSpan> f_Spans;
  int f_Open = -1;
};
