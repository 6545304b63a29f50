// SPDX-License-Identifier: MIT
#include "model/StratWriter.h"

#include "catalogue/Engine.h"
#include "catalogue/ResName.h"
#include "catalogue/Text.h"
#include "model/Map.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

using TStep = TStratRewrite::TStep;
using TKind = TStep::TKind;
using TErased = TErasedLines::TLine;
using TPlacedLine = TStratScript::TPlacedLine;

// A resource in one quantity block (Outside for a line outside the blocks,
// and for every line of a file without them): what ties it to its lines.
uint64_t Key(int16_t nameId, int16_t x, int16_t y, TResBlock block) {
  return (uint64_t(block) << 48) | (uint64_t(uint16_t(nameId)) << 32) | (uint64_t(uint16_t(x)) << 16) | uint16_t(y);
}

uint64_t Key(const TPlacedLine& placed) { return Key(placed.NameId, placed.x, placed.y, placed.Block); }

// Whether the line's first word is `word`, in any letter case.
bool FirstWordIs(QStringView line, QStringView word) {
  const QStringView content = TrimmedOfBlanks(line);
  if (content.size() < word.size() || !EqualsAsciiAnyCase(content.first(word.size()), word))
    return false;
  return content.size() == word.size() || IsBlank(content[word.size()]);
}

// Where new lines go: after the last line that placed a resource; in a file
// without one, before its first faction statement, else at the end. The
// result is the index of the line they go before.
int32_t InsertionPoint(const TStratScript& script) {
  if (!script.PlacedLines().empty())
    return script.PlacedLines().back().Line + 1;
  for (int32_t i = 0; i < script.LineCount(); ++i)
    if (script.MayBeResourceLine(i) ? false : FirstWordIs(script.LineText(i), u"faction"))
      return i;
  return script.LineCount();
}

// The quantity of each copy the map holds of each resource in each block,
// the first copy first. The file's lines of a resource in a block stand for
// its copies there, in line order: line k for copy k.
using TWanted = std::unordered_map<uint64_t, std::vector<int32_t>>;

TWanted WantedOnMap(const TMap& map) {
  TWanted wanted;
  wanted.reserve(size_t(map.ResVisibleCount()));
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes& res = *map.GetResVisible(i);
    std::vector<int32_t>& copies = wanted[Key(res.ResName()->Id(), res.x(), res.y(), TResBlock::Outside)];
    copies.push_back(res.Amount());
    copies.insert(copies.end(), res.MoreCopies().begin(), res.MoreCopies().end());
  }
  return wanted;
}

TWanted WantedInBlocks(const TResBlocks& blocks) {
  TWanted wanted;
  for (const TResBlocks::TEntry* entry : blocks.InOrder())
    for (int b = 0; b < kResBlockCount; ++b) {
      const auto block = TResBlock(b);
      if (!entry->State.Has(block))
        continue;
      std::vector<int32_t>& copies = wanted[Key(entry->NameId, entry->x, entry->y, block)];
      copies.push_back(entry->State.QuantityIn(block));
      copies.insert(copies.end(), entry->State.MoreIn(block).begin(), entry->State.MoreIn(block).end());
    }
  return wanted;
}

// The line with `quantity` in place of the digits of its quantity, the
// piece between its first and second comma; every other byte stays. On the
// bytes, as commas and digits are the same bytes in Windows-1251 and UTF-8.
QByteArray WithQuantity(QByteArrayView line, int32_t quantity) {
  qsizetype limit = line.indexOf(';');
  if (limit < 0)
    limit = line.size();
  const qsizetype first = line.indexOf(',');
  const qsizetype second = first < 0 ? -1 : line.indexOf(',', first + 1);
  if (first < 0 || second < 0 || second > limit)
    return line.toByteArray();
  qsizetype from = first + 1, to = second;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (from < to && blank(line[from]))
    ++from;
  while (to > from && blank(line[to - 1]))
    --to;
  return line.first(from).toByteArray() + QByteArray::number(quantity) + line.sliced(to).toByteArray();
}

// A line of the script's encoding, without its line end, with another quantity.
QByteArray Requantified(const TStratScript& script, QByteArrayView bytes, int32_t quantity) {
  const auto encoding = script.Encoding();
  if (encoding != TStratScript::TEncoding::Utf16LE && encoding != TStratScript::TEncoding::Utf16BE)
    return WithQuantity(bytes, quantity);
  // UTF-16: the same on the text, which comes back as the same units.
  const QByteArray latin = WithQuantity(script.Decode(bytes).toUtf8(), quantity);
  bool ok = true;
  return script.Encode(QString::fromUtf8(latin), &ok);
}

// Whether a line that gave `had` is to be written with the copy's quantity
// instead: only a line that gives one, for a copy that has one.
bool QuantityDiffers(int32_t had, int32_t copy) { return had >= 0 && copy >= 0 && had != copy; }

// The erased lines that come back: those of the copies on the map that the
// file has no line for, each under the line it is to follow.
struct TPutBack {
  // By the number of the line they follow (kFileStart: the file's start).
  std::unordered_map<uint32_t, std::vector<TStep>> After;
  // Those whose place is gone: at their block's insertion point.
  std::array<std::vector<TStep>, kResBlockCount> AtInsertion;
  std::unordered_map<uint64_t, int32_t> Count; // the copies of each resource that get their old lines
};

// Where a line put back goes: after the line that stood before it when it
// was erased; when that line is gone too, after the line that stood before
// that one, and so on; when none is left, nowhere (the insertion point).
std::optional<uint32_t> PlaceOf(const TErased& line, const TErasedLines& erased,
                                const std::unordered_set<uint32_t>& present) {
  uint32_t after = line.Preceding;
  std::unordered_set<uint32_t> seen;
  while (after != TErasedLines::kFileStart && !present.count(after)) {
    const TErased* gone = erased.ById(after);
    if (!gone || !seen.insert(after).second)
      return std::nullopt;
    after = gone->Preceding;
  }
  return after;
}

// The step that writes an erased line again for a copy of that quantity.
TStep PutBackStep(const TStratScript& script, const TErased& line, int32_t quantity) {
  TStep step{TKind::PutBack, -1};
  step.Erased = &line;
  const QByteArrayView bytes = QByteArrayView(line.Bytes).chopped(line.EndLength);
  step.Placed = {-1, line.NameId, line.x, line.y, line.Block, line.Quantity};
  if (QuantityDiffers(line.Quantity, quantity)) {
    step.Bytes = Requantified(script, bytes, quantity);
    step.Placed.Quantity = quantity;
  }
  step.Text = script.Decode(step.Bytes.isEmpty() ? bytes : QByteArrayView(step.Bytes));
  return step;
}

TPutBack PlanPutBack(const TStratScript& script, const TWanted& wanted, const TErasedLines& erased,
                     const std::unordered_map<uint64_t, int32_t>& inFile) {
  TPutBack put;
  std::vector<std::pair<const TErased*, int32_t>> lines; // with the quantity of their copy
  std::unordered_set<uint32_t> present;                  // the lines of the file and those put back
  for (const auto& [key, copies] : wanted) {
    if (inFile.count(key))
      continue;
    const auto block = TResBlock(key >> 48);
    const auto nameId = int16_t(uint16_t(key >> 32)), x = int16_t(uint16_t(key >> 16)), y = int16_t(uint16_t(key));
    int32_t copy = 0;
    for (const TErased* line : erased.LinesOf(nameId, x, y, block))
      if (line->Encoding == script.Encoding() && size_t(copy) < copies.size()) {
        lines.emplace_back(line, copies[size_t(copy++)]);
        present.insert(line->Id);
      }
    if (copy > 0)
      put.Count[key] = copy;
  }
  if (lines.empty())
    return put;
  for (int32_t i = 0; i < script.LineCount(); ++i)
    present.insert(script.LineId(i));
  // Lines that followed the same line: the one erased first stood first.
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first->Order < b.first->Order; });
  for (const auto& [line, quantity] : lines) {
    if (const std::optional<uint32_t> after = PlaceOf(*line, erased, present))
      put.After[*after].push_back(PutBackStep(script, *line, quantity));
    else
      put.AtInsertion[size_t(line->Block)].push_back(PutBackStep(script, *line, quantity));
  }
  return put;
}

// The lines put back, each followed by the lines that stood after it, depth
// first (a run of erased lines comes back as one run).
void PutBackLines(const std::vector<TStep>& first, const TPutBack& put, std::vector<TStep>& steps) {
  std::vector<const TStep*> stack;
  for (auto it = first.rbegin(); it != first.rend(); ++it)
    stack.push_back(&*it);
  while (!stack.empty()) {
    const TStep* step = stack.back();
    stack.pop_back();
    steps.push_back(*step);
    if (const auto it = put.After.find(step->Erased->Id); it != put.After.end())
      for (auto following = it->second.rbegin(); following != it->second.rend(); ++following)
        stack.push_back(&*following);
  }
}

void PutBackAfter(uint32_t id, const TPutBack& put, std::vector<TStep>& steps) {
  if (const auto it = put.After.find(id); it != put.After.end())
    PutBackLines(it->second, put, steps);
}

// The leading blanks of a line, which lines added next to it take.
QString Indent(const TStratScript& script, int32_t line) {
  const QString text = script.LineText(line);
  qsizetype n = 0;
  while (n < text.size() && IsBlank(text[n]))
    ++n;
  return text.first(n);
}

TStep AddStep(const QString& indent, int16_t nameId, int16_t x, int16_t y, TResBlock block, int32_t quantity) {
  TStep step{TKind::Add, -1};
  step.Text = indent + TMap::StratLineOf(Engine->GetResName(nameId)->Eng(), quantity, x, y);
  step.Placed = {-1, nameId, x, y, block, quantity};
  return step;
}

// The step list of the rewrite: every old line kept, removed or given its
// copy's quantity, the added lines and the lines put back at their places.
// Line k of a resource in a block stands for its copy k there: a line stays
// while its copy is on the map, and its digits change only when the copy's
// quantity did. Copies without a line get their erased line back, else a
// new line: in a file without blocks after the file's last resource line, in
// the map's order; in a quantity block after the block's last resource line.
std::vector<TStep> PlanSteps(const TStratScript& script, const TMap& map, const TErasedLines* erased,
                             TStratRewrite& rewrite) {
  const bool blocks = !script.Blocks().empty() && map.HasBlocks();
  const TWanted wanted = blocks ? WantedInBlocks(map.Blocks()) : WantedOnMap(map);
  std::unordered_map<uint64_t, int32_t> inFile; // lines of each resource in the file
  std::vector<TStep> lineSteps;
  lineSteps.reserve(size_t(script.LineCount()));
  for (int32_t i = 0; i < script.LineCount(); ++i)
    lineSteps.push_back({TKind::Keep, i});
  for (const TPlacedLine& placed : script.PlacedLines()) {
    const uint64_t key = Key(placed);
    const int32_t copy = inFile[key]++;
    TStep& step = lineSteps[size_t(placed.Line)];
    const auto on = wanted.find(key);
    if (on == wanted.end() || size_t(copy) >= on->second.size()) {
      step.Kind = TKind::Remove, ++rewrite.Removed;
      continue;
    }
    ++rewrite.Kept;
    if (const int32_t quantity = on->second[size_t(copy)]; QuantityDiffers(placed.Quantity, quantity)) {
      step.Kind = TKind::Requantify, ++rewrite.Requantified;
      step.Placed = placed;
      step.Placed.Quantity = quantity;
      step.Bytes = Requantified(script, script.LineBytes(placed.Line), quantity);
      step.Text = script.Decode(step.Bytes);
    }
  }
  const TPutBack put = erased && !erased->Empty() ? PlanPutBack(script, wanted, *erased, inFile) : TPutBack();
  // The copies of a resource that need a new line: those after the ones put back.
  const auto firstNew = [&](uint64_t key) {
    if (inFile.count(key))
      return INT32_MAX;
    const auto it = put.Count.find(key);
    return it == put.Count.end() ? 0 : it->second;
  };

  std::vector<TStep> steps;
  steps.reserve(size_t(script.LineCount()));
  const int32_t insertAt = InsertionPoint(script);
  // After which line each block's new lines go.
  std::array<int32_t, 2> after{-1, -1};
  for (const TBlockSpan& span : script.Blocks())
    if (blocks && after[size_t(span.Block)] < 0)
      after[size_t(span.Block)] = span.LastResource >= 0 ? span.LastResource : span.Keyword;
  std::vector<const TResBlocks::TEntry*> entries;
  if (blocks)
    entries = map.Blocks().InOrder();

  PutBackAfter(TErasedLines::kFileStart, put, steps);
  for (int32_t i = 0; i <= script.LineCount(); ++i) {
    if (i == insertAt) {
      PutBackLines(put.AtInsertion[size_t(TResBlock::Outside)], put, steps);
      if (!blocks)
        map.ForEachWrittenRes([&](const TRegion*, const TRes& res) {
          const uint64_t key = Key(res.ResName()->Id(), res.x(), res.y(), TResBlock::Outside);
          for (int32_t copy = firstNew(key); copy < res.CopyCount(); ++copy) {
            const int32_t amount = res.CopyAmount(copy), goods = amount < 0 ? 1 : amount;
            steps.push_back(AddStep(QString(), res.ResName()->Id(), res.x(), res.y(), TResBlock::Outside,
                                    map.WritesAmounts() ? goods : -1));
          }
        });
    }
    if (i == script.LineCount())
      break;
    steps.push_back(std::move(lineSteps[size_t(i)]));
    PutBackAfter(script.LineId(i), put, steps);
    for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled}) {
      if (after[size_t(block)] != i)
        continue;
      PutBackLines(put.AtInsertion[size_t(block)], put, steps);
      const QString indent = Indent(script, i);
      for (const TResBlocks::TEntry* entry : entries) {
        if (!entry->State.Has(block) || !Engine->GetResName(entry->NameId)->Visible())
          continue;
        const uint64_t key = Key(entry->NameId, entry->x, entry->y, block);
        const auto& copies = wanted.at(key);
        for (int32_t copy = firstNew(key); copy < int32_t(copies.size()); ++copy)
          steps.push_back(
              AddStep(indent, entry->NameId, entry->x, entry->y, block, std::max(copies[size_t(copy)], int32_t(1))));
      }
    }
  }
  return steps;
}

} // namespace

TStratRewrite RewriteStrat(const TStratScript& script, const TMap& map, const TErasedLines* erased) {
  TStratRewrite rewrite;
  const bool blocks = !script.Blocks().empty() && map.HasBlocks();
  rewrite.Steps = PlanSteps(script, map, erased, rewrite);
  // The resource lines of the file by line index.
  std::vector<const TStratScript::TPlacedLine*> placedAt(size_t(script.LineCount()), nullptr);
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines())
    placedAt[size_t(placed.Line)] = &placed;

  const QByteArray lineEnd = script.LineEnd();
  QByteArray& out = rewrite.Bytes;
  out.reserve(script.Bytes().size() + 48 * qsizetype(rewrite.Steps.size() - size_t(script.LineCount())));
  out.append(script.Bytes().constData(), script.BomSize());
  std::vector<TStratScript::TPlacedLine> placed;
  std::vector<uint32_t> ids; // the numbers of the lines written
  ids.reserve(rewrite.Steps.size());
  int32_t line = 0;
  bool open = false; // the last line written has no line end
  for (const TStep& step : rewrite.Steps) {
    if (step.Kind == TKind::Remove)
      continue;
    if (open)
      out += lineEnd;
    if (step.Kind == TKind::Keep) {
      out += script.LineBytesWithEnd(step.OldLine);
      open = script.Line(step.OldLine).EndLength == 0;
      if (const TStratScript::TPlacedLine* p = placedAt[size_t(step.OldLine)]) {
        placed.push_back(*p);
        placed.back().Line = line;
      }
      ids.push_back(script.LineId(step.OldLine));
    } else if (step.Kind == TKind::Requantify) {
      const TStratScript::TLine& old = script.Line(step.OldLine);
      out += step.Bytes;
      out += QByteArrayView(script.Bytes()).sliced(old.Offset + old.Length, old.EndLength);
      open = old.EndLength == 0;
      placed.push_back(*placedAt[size_t(step.OldLine)]);
      placed.back().Line = line;
      placed.back().Quantity = step.Placed.Quantity;
      ids.push_back(script.LineId(step.OldLine));
    } else if (step.Kind == TKind::PutBack) {
      const TErasedLines::TLine& old = *step.Erased;
      if (step.Bytes.isEmpty()) {
        out += old.Bytes;
      } else {
        out += step.Bytes;
        out += QByteArrayView(old.Bytes).last(old.EndLength);
      }
      open = old.EndLength == 0;
      placed.push_back(step.Placed), placed.back().Line = line;
      ids.push_back(old.Id);
      ++rewrite.Added;
    } else {
      bool ok = true;
      out += script.Encode(step.Text, &ok);
      out += lineEnd;
      open = false;
      if (!ok && rewrite.Unencodable.isEmpty())
        rewrite.Unencodable = Engine->GetResName(step.Placed.NameId)->Eng();
      // With the quantity it was written with, so that a later change of it is written
      placed.push_back(step.Placed), placed.back().Line = line;
      ids.push_back(TStratScript::NewLineId());
      ++rewrite.Added;
    }
    ++line;
  }
  out += script.Tail();
  rewrite.Script = std::make_unique<TStratScript>(out, script.FileName());
  for (const TStratScript::TPlacedLine& p : placed)
    rewrite.Script->AddPlacedLine(p);
  rewrite.Script->SetLineIds(std::move(ids));
  if (blocks)
    rewrite.Script->FindBlocks();
  return rewrite;
}

namespace {

// One line of the diff: the old and the new line number it stands at (from
// 0), and its mark.
struct TDiffLine {
  int32_t Old;
  int32_t New;
  char Mark; // ' ', '-' or '+'
  QString Text;
};

QString HunkRange(int32_t start, int32_t count) {
  // A range of no lines names the line before it.
  const int32_t first = count == 0 ? start : start + 1;
  return count == 1 ? QString::number(first) : QStringLiteral("%1,%2").arg(first).arg(count);
}

} // namespace

QString UnifiedDiff(const TStratScript& script, const TStratRewrite& rewrite, const QString& label) {
  if (!rewrite.Changed())
    return QString();
  constexpr int32_t kContext = 3;
  std::vector<TDiffLine> lines;
  int32_t oldNo = 0, newNo = 0;
  for (const TStep& step : rewrite.Steps) {
    if (step.Kind == TKind::Keep)
      lines.push_back({oldNo++, newNo++, ' ', QString()});
    else if (step.Kind == TKind::Remove)
      lines.push_back({oldNo++, newNo, '-', QString()});
    else if (step.Kind == TKind::Requantify) {
      lines.push_back({oldNo++, newNo, '-', QString()});
      lines.push_back({oldNo, newNo++, '+', step.Text});
    } else
      lines.push_back({oldNo, newNo++, '+', step.Text});
  }
  QString diff = QStringLiteral("--- %1\n+++ %1\n").arg(label);
  const auto textOf = [&](size_t k) { return lines[k].Mark == '+' ? lines[k].Text : script.LineText(lines[k].Old); };
  size_t k = 0;
  while (k < lines.size()) {
    if (lines[k].Mark == ' ') {
      ++k;
      continue;
    }
    // A hunk: the changes here and those within twice the context after
    // them, with the context around.
    const size_t first = k >= size_t(kContext) ? k - size_t(kContext) : 0;
    size_t last = k; // the last changed line of the hunk
    for (size_t j = k + 1; j < lines.size() && j <= last + 2 * size_t(kContext); ++j)
      if (lines[j].Mark != ' ')
        last = j;
    const size_t end = std::min(lines.size(), last + 1 + size_t(kContext));
    int32_t oldCount = 0, newCount = 0;
    for (size_t j = first; j < end; ++j) {
      oldCount += lines[j].Mark != '+';
      newCount += lines[j].Mark != '-';
    }
    diff += QStringLiteral("@@ -%1 +%2 @@\n")
                .arg(HunkRange(lines[first].Old, oldCount), HunkRange(lines[first].New, newCount));
    for (size_t j = first; j < end; ++j)
      diff += QChar::fromLatin1(lines[j].Mark) + textOf(j) + u'\n';
    k = end;
  }
  return diff;
}
