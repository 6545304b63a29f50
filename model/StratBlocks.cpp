// SPDX-License-Identifier: MIT
#include "model/StratBlocks.h"

#include "catalogue/Text.h"

namespace {

// The first word of a line: up to a blank, a comma or a comment.
QStringView FirstWord(QStringView text) {
  qsizetype start = 0;
  // Leading blanks and stray CRs are skipped; a line of only those yields an empty word, which
  // matches no keyword.
  while (start < text.size() && (IsBlank(text[start]) || text[start] == u'\r'))
    ++start;
  qsizetype end = start;
  // A ';' ends the word too, so "end;comment" still reads as "end".
  while (end < text.size() && !IsBlank(text[end]) && text[end] != u',' && text[end] != u';' && text[end] != u'\r')
    ++end;
  return text.sliced(start, end - start);
}

} // namespace

// Letter case is ignored; on false *block is left as it was.
bool TBlockTracker::IsKeyword(QStringView text, TResBlock* block) {
  const QStringView word = FirstWord(text);
  if (EqualsAsciiAnyCase(word, u"resource_quantity_enabled")) {
    *block = TResBlock::Enabled;
    return true;
  }
  if (EqualsAsciiAnyCase(word, u"resource_quantity_disabled")) {
    *block = TResBlock::Disabled;
    return true;
  }
  return false;
}

void TBlockTracker::Close(int32_t until) {
  f_Spans[size_t(f_Open)].Until = until;
  f_Open = -1;
}

TBlockTracker::TRole TBlockTracker::Feed(int32_t line, QStringView text) {
  TResBlock block;
  if (IsKeyword(text, &block)) {
    if (Open())
      Close(line); // without its "end": it ends where the next begins
    f_Spans.push_back({block, line});
    f_Open = int(f_Spans.size()) - 1;
    return TRole::Keyword;
  }
  const QStringView word = FirstWord(text);
  // Outside a block, "end" and "faction" mean nothing here, which is why the text may be empty for
  // such lines.
  if (!Open())
    return TRole::Other;
  if (EqualsAsciiAnyCase(word, u"end")) {
    f_Spans[size_t(f_Open)].End = line;
    Close(line + 1);
    return TRole::End;
  }
  if (EqualsAsciiAnyCase(word, u"faction")) {
    // A faction line closes the block before it, leaving End at -1.
    Close(line);
    return TRole::Other;
  }
  // Each later resource line overwrites the earlier, so the last one stays.
  if (EqualsAsciiAnyCase(word, u"resource"))
    f_Spans[size_t(f_Open)].LastResource = line;
  return TRole::Other;
}

std::vector<TBlockSpan> TBlockTracker::Finish(int32_t lineCount) {
  // A block still open ends at lineCount; the spans are moved out, so call this once.
  if (Open())
    Close(lineCount);
  return std::move(f_Spans);
}
