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

// What stands between the names of a resource line as read, in order;
// empty when the names are not parted by commas alone (as the reader parts
// them), and the line is then rejoined whole.
QStringList Separators(QStringView names, qsizetype count) {
  QStringList found;
  for (qsizetype i = 0; i < names.size();) {
    if (!IsApart(names[i])) {
      ++i;
      continue;
    }
    const qsizetype from = i;
    while (i < names.size() && IsApart(names[i]))
      ++i;
    const QStringView separator = names.sliced(from, i - from);
    if (!separator.contains(u','))
      return {};
    found.append(separator.toString());
  }
  return found.size() == count - 1 ? found : QStringList();
}

// The separator a line uses most, the first of equals; `common` for a line
// of one name.
QString UsualSeparator(const QStringList& separators, const QString& common) {
  QString best = common;
  int bestCount = 0;
  for (const QString& separator : separators)
    if (const int count = int(separators.count(separator)); count > bestCount) {
      best = separator;
      bestCount = count;
    }
  return best;
}

// The new names joined so that two names that stood side by side keep what
// stood between them, byte for byte; the other pairs take `usual`.
QString JoinKeeping(const QStringList& read, const QStringList& separators, const QStringList& names,
                    const QString& usual) {
  QString text;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i > 0) {
      const qsizetype before = read.indexOf(names[i - 1]);
      const bool neighbours = before >= 0 && before < separators.size() && read[before + 1] == names[i];
      text += neighbours ? separators[before] : usual;
    }
    text += names[i];
  }
  return text;
}

} // namespace

QString ResourceLineWith(QStringView line, const QString& joined) {
  const TSpan span = NamesSpan(line);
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
    const TSpan span = NamesSpan(old);
    const QStringList separators =
        Separators(QStringView(old).sliced(span.From, span.To - span.From), line.Read.size());
    const QString usual = UsualSeparator(separators, common);
    const QString joined = line.Names.isEmpty() ? QStringLiteral("none")
                           : separators.isEmpty() && line.Read.size() >= 2
                               ? line.Names.join(usual)
                               : JoinKeeping(line.Read, separators, line.Names, usual);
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
    rewrite.Changes.push_back({line.Line, ResourceLineWith(old, joined)});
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
