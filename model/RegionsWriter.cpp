// SPDX-License-Identifier: MIT
#include "model/RegionsWriter.h"

#include "catalogue/Text.h"
#include "model/RegionResources.h"
#include "model/StratWriter.h"

#include <algorithm>
#include <map>

namespace {

const QString kDefaultSeparator = QStringLiteral(", ");

// Where a resource line's names stand: from the first name to the end of
// the last, inside the line's content (before a comment), commas and blanks
// around them left out. An empty span where the content starts for a line
// without names.
struct TSpan {
  qsizetype From;
  qsizetype To;
};

bool IsApart(QChar c) { return IsBlank(c) || c == u','; }

TSpan NamesSpan(QStringView line) {
  qsizetype start = 0;
  while (start < line.size() && IsBlank(line[start]))
    ++start;
  const qsizetype comment = line.indexOf(u';', start);
  const qsizetype end = comment < 0 ? line.size() : comment;
  qsizetype from = start, to = end;
  while (from < end && IsApart(line[from]))
    ++from;
  while (to > from && IsApart(line[to - 1]))
    --to;
  return from < to ? TSpan{from, to} : TSpan{start, start};
}

// The bytes the first `chars` characters of a line take in the file.
qsizetype ByteOffset(const TStratScript& script, QStringView line, qsizetype chars) {
  switch (script.Encoding()) {
  case TStratScript::TEncoding::Utf16LE:
  case TStratScript::TEncoding::Utf16BE:
    return 2 * chars;
  case TStratScript::TEncoding::Utf8:
    return line.first(chars).toUtf8().size();
  case TStratScript::TEncoding::Windows1251:
    break;
  }
  return chars; // a byte a letter
}

// The separator most lines of two names or more use; ", " when none has two.
QString CommonSeparator(const TRegionResources& lines) {
  const TStratScript* script = lines.Script().Text();
  std::map<QString, int> counts;
  QString best = kDefaultSeparator;
  int bestCount = 0;
  for (const TRegionResources::TLine& line : lines.Lines()) {
    if (!line.Editable || line.Read.size() < 2 || !script)
      continue;
    const QString separator = LineSeparator(script->LineText(line.Line));
    if (separator.isEmpty())
      continue;
    if (const int count = ++counts[separator]; count > bestCount) {
      best = separator;
      bestCount = count;
    }
  }
  return best;
}

} // namespace

QString ResourceLineWith(QStringView line, const QStringList& names, QStringView separator) {
  const TSpan span = NamesSpan(line);
  const QString joined = names.isEmpty() ? QStringLiteral("none") : names.join(separator);
  QString text = line.first(span.From).toString();
  text += joined;
  text += line.sliced(span.To);
  return text;
}

QString LineSeparator(QStringView line) {
  const TSpan span = NamesSpan(line);
  const QStringView names = line.sliced(span.From, span.To - span.From);
  const qsizetype comma = names.indexOf(u',');
  if (comma < 0)
    return QString();
  qsizetype from = comma, to = comma + 1;
  while (from > 0 && IsBlank(names[from - 1]))
    --from;
  while (to < names.size() && IsApart(names[to]))
    ++to;
  return names.sliced(from, to - from).toString();
}

TRegionsRewrite RewriteRegionLines(const TRegionResources& lines) {
  TRegionsRewrite rewrite;
  const TStratScript* script = lines.Script().Text();
  if (!script)
    return rewrite;
  const QString common = CommonSeparator(lines);
  std::map<int32_t, QByteArray> changed; // by line: the new bytes, without the line end
  for (const TRegionResources::TLine& line : lines.Lines()) {
    if (!line.Editable || line.Names == line.Read)
      continue;
    const QString old = script->LineText(line.Line);
    if (const QByteArray* known = lines.KnownLine(line.Line, line.Names)) {
      changed[line.Line] = *known;
      rewrite.Changes.push_back({line.Line, script->Decode(*known)});
      continue;
    }
    QString separator = line.Read.size() >= 2 ? LineSeparator(old) : QString();
    if (separator.isEmpty())
      separator = common;
    const TSpan span = NamesSpan(old);
    const QString joined = line.Names.isEmpty() ? QStringLiteral("none") : line.Names.join(separator);
    bool ok = true;
    const QByteArray middle = script->Encode(joined, &ok);
    for (qsizetype i = 0; !ok && rewrite.Unencodable.isEmpty() && i < line.Names.size(); ++i) {
      bool one = true;
      script->Encode(line.Names[i], &one);
      if (!one)
        rewrite.Unencodable = line.Names[i];
    }
    const QByteArrayView bytes = script->LineBytes(line.Line);
    QByteArray result = bytes.first(ByteOffset(*script, old, span.From)).toByteArray();
    result += middle;
    result += bytes.sliced(ByteOffset(*script, old, span.To));
    changed[line.Line] = result;
    rewrite.Changes.push_back({line.Line, ResourceLineWith(old, line.Names, separator)});
  }
  if (changed.empty())
    return rewrite;
  QByteArray bytes = script->Bytes().first(script->BomSize());
  bytes.reserve(script->Bytes().size() + 64 * qsizetype(changed.size()));
  for (int32_t i = 0; i < script->LineCount(); ++i) {
    const auto it = changed.find(i);
    if (it == changed.end()) {
      bytes += script->LineBytesWithEnd(i);
      continue;
    }
    const TStratScript::TLine& kept = script->Line(i);
    bytes += it->second;
    bytes += QByteArrayView(script->Bytes().constData() + kept.Offset + kept.Length, kept.EndLength);
  }
  bytes += script->Tail();
  rewrite.Script = std::make_unique<TStratScript>(bytes, script->FileName());
  rewrite.Bytes = std::move(bytes);
  std::sort(rewrite.Changes.begin(), rewrite.Changes.end(),
            [](const TRegionsRewrite::TChange& a, const TRegionsRewrite::TChange& b) { return a.Line < b.Line; });
  return rewrite;
}

QString RegionsDiff(const TStratScript& script, const TRegionsRewrite& rewrite, const QString& label) {
  // The strategy file's diff, told that the changed lines changed in place.
  TStratRewrite steps;
  size_t next = 0;
  for (int32_t i = 0; i < script.LineCount(); ++i) {
    if (next < rewrite.Changes.size() && rewrite.Changes[next].Line == i) {
      steps.Steps.push_back({TStratRewrite::TStep::TKind::Requantify, i, rewrite.Changes[next].Text});
      ++steps.Requantified;
      ++next;
    } else {
      steps.Steps.push_back({TStratRewrite::TStep::TKind::Keep, i});
    }
  }
  return UnifiedDiff(script, steps, label);
}
