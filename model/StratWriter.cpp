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

// A resource by its name and cell: what ties it to its line.
uint64_t Key(int16_t nameId, int16_t x, int16_t y) {
  return (uint64_t(uint16_t(nameId)) << 32) | (uint64_t(uint16_t(x)) << 16) | uint16_t(y);
}

uint64_t Key(const TRes& res) { return Key(res.ResName()->Id(), res.x(), res.y()); }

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

using TErased = TErasedLines::TLine;

// The erased lines that come back: those of the resources on the map that
// the file has no line for, each under the line it is to follow.
struct TPutBack {
  // By the number of the line they follow (kFileStart: the file's start).
  std::unordered_map<uint32_t, std::vector<const TErased*>> After;
  // Those whose place is gone: at the insertion point, before the new lines.
  std::vector<const TErased*> AtInsertion;
  std::unordered_set<uint64_t> Keys; // the resources that get their old lines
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

TPutBack PlanPutBack(const TStratScript& script, const TMap& map, const TErasedLines& erased,
                     const std::unordered_set<uint64_t>& inFile) {
  TPutBack put;
  std::vector<const TErased*> lines;
  std::unordered_set<uint32_t> present; // the lines of the file and those put back
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    // Hidden names too: their lines were in the file, and stay in it.
    const TRes& res = *map.GetResVisible(i);
    if (inFile.count(Key(res)))
      continue;
    for (const TErased* line : erased.LinesOf(res.ResName()->Id(), res.x(), res.y()))
      if (line->Encoding == script.Encoding()) {
        lines.push_back(line);
        present.insert(line->Id);
        put.Keys.insert(Key(res));
      }
  }
  if (lines.empty())
    return put;
  for (int32_t i = 0; i < script.LineCount(); ++i)
    present.insert(script.LineId(i));
  for (const TErased* line : lines) {
    if (const std::optional<uint32_t> after = PlaceOf(*line, erased, present))
      put.After[*after].push_back(line);
    else
      put.AtInsertion.push_back(line);
  }
  // Lines that followed the same line: the one erased first stood first.
  const auto byOrder = [](const TErased* a, const TErased* b) { return a->Order < b->Order; };
  for (auto& [after, following] : put.After)
    std::sort(following.begin(), following.end(), byOrder);
  std::sort(put.AtInsertion.begin(), put.AtInsertion.end(), byOrder);
  return put;
}

// The lines put back, each followed by the lines that stood after it, depth
// first (a run of erased lines comes back as one run).
void PutBackLines(const std::vector<const TErased*>& first, const TPutBack& put, const TStratScript& script,
                  std::vector<TStep>& steps) {
  std::vector<const TErased*> stack(first.rbegin(), first.rend());
  while (!stack.empty()) {
    const TErased* line = stack.back();
    stack.pop_back();
    steps.push_back(
        {TKind::PutBack, -1, nullptr, script.Decode(QByteArrayView(line->Bytes).chopped(line->EndLength)), line});
    if (const auto it = put.After.find(line->Id); it != put.After.end())
      stack.insert(stack.end(), it->second.rbegin(), it->second.rend());
  }
}

void PutBackAfter(uint32_t id, const TPutBack& put, const TStratScript& script, std::vector<TStep>& steps) {
  if (const auto it = put.After.find(id); it != put.After.end())
    PutBackLines(it->second, put, script, steps);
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

QByteArray RequantifiedLine(const TStratScript& script, int32_t line, int32_t quantity) {
  const auto encoding = script.Encoding();
  if (encoding != TStratScript::TEncoding::Utf16LE && encoding != TStratScript::TEncoding::Utf16BE)
    return WithQuantity(script.LineBytes(line), quantity);
  // UTF-16: the same on the text, which comes back as the same units.
  const QByteArray latin = WithQuantity(script.LineText(line).toUtf8(), quantity);
  bool ok = true;
  return script.Encode(QString::fromUtf8(latin), &ok);
}

// The step list of the rewrite: every old line kept or removed, the added
// lines and the lines put back at their places.
std::vector<TStep> PlanSteps(const TStratScript& script, const TMap& map, const TErasedLines* erased,
                             TStratRewrite& rewrite) {
  std::unordered_map<uint64_t, int32_t> onMap; // the quantity of each
  onMap.reserve(size_t(map.ResVisibleCount()));
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i)
    onMap.emplace(Key(*map.GetResVisible(i)), map.GetResVisible(i)->Amount());
  // The quantity the resource was read with: its first line's, which the
  // reader gave it. Only a quantity changed since changes its lines.
  std::unordered_map<uint64_t, int32_t> read;
  std::vector<bool> goes(size_t(script.LineCount()), false);
  std::vector<int32_t> requantify(size_t(script.LineCount()), -1);
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    const uint64_t key = Key(placed.NameId, placed.x, placed.y);
    const auto [first, fresh] = read.emplace(key, placed.Quantity);
    if (first->second < 0)
      first->second = placed.Quantity;
    const int32_t readQuantity = first->second;
    const auto on = onMap.find(key);
    if (on == onMap.end()) {
      goes[size_t(placed.Line)] = true, ++rewrite.Removed;
      continue;
    }
    ++rewrite.Kept;
    if (placed.Quantity >= 0 && on->second >= 0 && on->second != readQuantity)
      requantify[size_t(placed.Line)] = on->second, ++rewrite.Requantified;
  }
  std::unordered_set<uint64_t> inFile;
  for (const auto& [key, quantity] : read)
    inFile.insert(key);
  const TPutBack put = erased && !erased->Empty() ? PlanPutBack(script, map, *erased, inFile) : TPutBack();

  std::vector<TStep> steps;
  steps.reserve(size_t(script.LineCount()));
  const int32_t insertAt = InsertionPoint(script);
  PutBackAfter(TErasedLines::kFileStart, put, script, steps);
  for (int32_t i = 0; i <= script.LineCount(); ++i) {
    if (i == insertAt) {
      PutBackLines(put.AtInsertion, put, script, steps);
      map.ForEachWrittenRes([&](const TRegion*, const TRes& res) {
        if (!inFile.count(Key(res)) && !put.Keys.count(Key(res)))
          steps.push_back({TKind::Add, -1, &res, map.StratLine(res)});
      });
    }
    if (i < script.LineCount() && requantify[size_t(i)] >= 0) {
      TStep step{TKind::Requantify, i};
      step.Placed.Quantity = requantify[size_t(i)];
      step.Bytes = RequantifiedLine(script, i, requantify[size_t(i)]);
      step.Text = script.Decode(step.Bytes);
      steps.push_back(std::move(step));
      PutBackAfter(script.LineId(i), put, script, steps);
    } else if (i < script.LineCount()) {
      steps.push_back({goes[size_t(i)] ? TKind::Remove : TKind::Keep, i, nullptr, QString()});
      PutBackAfter(script.LineId(i), put, script, steps);
    }
  }
  return steps;
}

// The leading blanks of a line, which lines added next to it take.
QString Indent(const TStratScript& script, int32_t line) {
  const QString text = script.LineText(line);
  qsizetype n = 0;
  while (n < text.size() && IsBlank(text[n]))
    ++n;
  return text.first(n);
}

// The step list of a script with quantity blocks: each resource line kept,
// removed or given another quantity as its resource stands in its block;
// the resources new to a block after the block's last resource line.
std::vector<TStep> PlanBlockSteps(const TStratScript& script, const TMap& map, TStratRewrite& rewrite) {
  const TResBlocks& blocks = map.Blocks();
  std::vector<const TStratScript::TPlacedLine*> placedAt(size_t(script.LineCount()), nullptr);
  std::array<std::unordered_set<uint64_t>, kResBlockCount> inBlock;
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    placedAt[size_t(placed.Line)] = &placed;
    inBlock[size_t(placed.Block)].insert(Key(placed.NameId, placed.x, placed.y));
  }
  // After which line each block's new lines go.
  std::array<int32_t, 2> after{-1, -1};
  for (const TBlockSpan& span : script.Blocks())
    if (after[size_t(span.Block)] < 0)
      after[size_t(span.Block)] = span.LastResource >= 0 ? span.LastResource : span.Keyword;
  const std::vector<const TResBlocks::TEntry*> entries = blocks.InOrder();

  std::vector<TStep> steps;
  steps.reserve(size_t(script.LineCount()));
  for (int32_t i = 0; i < script.LineCount(); ++i) {
    const TStratScript::TPlacedLine* placed = placedAt[size_t(i)];
    if (!placed) {
      steps.push_back({TKind::Keep, i});
    } else if (const TResBlocks::TState state = blocks.StateOf(placed->NameId, placed->x, placed->y);
               !state.Has(placed->Block)) {
      steps.push_back({TKind::Remove, i});
      ++rewrite.Removed;
    } else if (const int32_t quantity = state.QuantityIn(placed->Block);
               placed->Quantity >= 0 && quantity >= 0 && quantity != placed->Quantity) {
      TStep step{TKind::Requantify, i};
      step.Placed = *placed;
      step.Placed.Quantity = quantity;
      step.Bytes = RequantifiedLine(script, i, quantity);
      step.Text = script.Decode(step.Bytes);
      steps.push_back(std::move(step));
      ++rewrite.Kept;
      ++rewrite.Requantified;
    } else {
      steps.push_back({TKind::Keep, i});
      ++rewrite.Kept;
    }
    for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled}) {
      if (after[size_t(block)] != i)
        continue;
      const QString indent = Indent(script, i);
      for (const TResBlocks::TEntry* entry : entries) {
        const TResName* name = Engine->GetResName(entry->NameId);
        if (!entry->State.Has(block) || inBlock[size_t(block)].count(Key(entry->NameId, entry->x, entry->y)) ||
            !name->Visible())
          continue;
        const int32_t quantity = std::max(entry->State.QuantityIn(block), int32_t(1));
        TStep step{TKind::Add, -1};
        step.Text = indent + TMap::StratLineOf(name->Eng(), quantity, entry->x, entry->y);
        step.Placed = {-1, entry->NameId, entry->x, entry->y, block, quantity};
        steps.push_back(std::move(step));
      }
    }
  }
  return steps;
}

} // namespace

TStratRewrite RewriteStrat(const TStratScript& script, const TMap& map, const TErasedLines* erased) {
  TStratRewrite rewrite;
  const bool blocks = !script.Blocks().empty() && map.HasBlocks();
  rewrite.Steps = blocks ? PlanBlockSteps(script, map, rewrite) : PlanSteps(script, map, erased, rewrite);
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
      out += step.Erased->Bytes;
      open = step.Erased->EndLength == 0;
      placed.push_back({line, step.Erased->NameId, step.Erased->x, step.Erased->y});
      ids.push_back(step.Erased->Id);
      ++rewrite.Added;
    } else {
      bool ok = true;
      out += script.Encode(step.Text, &ok);
      out += lineEnd;
      open = false;
      if (!ok && rewrite.Unencodable.isEmpty())
        rewrite.Unencodable = step.Res ? step.Res->Eng() : Engine->GetResName(step.Placed.NameId)->Eng();
      if (step.Res) // with the quantity map.StratLine gave it, so that a later change of it is written
        placed.push_back({line, step.Res->ResName()->Id(), step.Res->x(), step.Res->y(), TResBlock::Outside,
                          map.WritesAmounts() ? step.Res->Quantity() : -1});
      else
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
