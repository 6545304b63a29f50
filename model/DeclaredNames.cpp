// SPDX-License-Identifier: MIT
#include "model/DeclaredNames.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"

#include <QFileInfo>

namespace {

// Keep the keyword all lower case: AfterKeyword lowers only the line's ASCII capitals, so any
// capital letter here could never match.
constexpr char kKeyword[] = "hidden_resources";
// sizeof counts the closing zero byte, so one is taken off: 16 for "hidden_resources".
constexpr qsizetype kKeywordLength = sizeof(kKeyword) - 1;

// Only space and tab part words on a byte line; the callers cut lines at CR and LF first, so those
// bytes never reach here.
bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

// Whether the line's first word is the keyword, in any letter case; gives
// where the words after it start, or -1.
qsizetype AfterKeyword(QByteArrayView line) {
  // Leading blanks are skipped. What is left must be at least as long as the keyword, or the line
  // cannot start with it.
  qsizetype i = 0;
  while (i < line.size() && IsBlankByte(line[i]))
    ++i;
  if (line.size() - i < kKeywordLength)
    return -1;
  for (qsizetype k = 0; k < kKeywordLength; ++k) {
    const char c = line[i + k];
    // Only 'A' to 'Z' are lowered. Any other byte, such as a byte of a UTF-8 or code-page letter,
    // passes unchanged and so cannot match a keyword letter.
    if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kKeyword[k])
      return -1;
  }
  i += kKeywordLength;
  // The keyword must be a whole word, followed by a blank, a comment or the line's end. For "
  // hidden_resources wine" this gives 18 (2 blanks + 16); "hidden_resourcesx" gives -1.
  return i == line.size() || IsBlankByte(line[i]) || line[i] == ';' ? i : -1;
}

// The names after the keyword, up to a comment: blanks, tabs and commas
// part them.
QStringList HiddenNames(QStringView rest) {
  // Everything from the first ';' on is a comment and gives no names.
  const qsizetype comment = rest.indexOf(u';');
  if (comment >= 0)
    rest = rest.first(comment);
  QStringList names;
  qsizetype from = -1;
  // The loop goes one past the end so that a name ending the text is closed. For "wine, iron" the
  // comma closes "wine", the blank after it opens nothing, and the end closes "iron". Runs of
  // separators give no empty names.
  for (qsizetype i = 0; i <= rest.size(); ++i) {
    const bool apart = i == rest.size() || IsBlank(rest[i]) || rest[i] == u',';
    if (apart && from >= 0) {
      names.append(rest.sliced(from, i - from).toString());
      from = -1;
    } else if (!apart && from < 0) {
      from = i;
    }
  }
  return names;
}

} // namespace

std::optional<TDeclaredNames::THiddenLine> TDeclaredNames::FindHiddenLine(const QByteArray& bytes) {
  // A UTF-16 file is read as text; the others are searched on their bytes,
  // where the keyword is ASCII in either encoding, and only the line found
  // is decoded: the file is some hundreds of kilobytes of buildings.
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // A UTF-16 file is decoded whole, because its bytes interleave zeros and a byte search for the
    // keyword would not find it.
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QByteArray line = lines[i].toLatin1(); // the keyword is ASCII; other letters only need to differ
      // Lines count from 1. The view after the keyword still holds any ';', which HiddenNames cuts
      // off.
      if (const qsizetype after = AfterKeyword(line); after >= 0)
        return THiddenLine{HiddenNames(lines[i].sliced(after)), int32_t(i + 1)};
    }
    return std::nullopt;
  }
  const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  qsizetype start = utf8 ? 3 : 0;
  int32_t lineNo = 1;
  // `<=` lets the empty text after a final line end, or an empty file, be tested as a line. The
  // break further down ends the loop after the last line.
  while (start <= size) {
    qsizetype end = start;
    while (end < size && data[end] != '\n' && data[end] != '\r')
      ++end;
    const QByteArrayView line(data + start, end - start);
    if (const qsizetype after = AfterKeyword(line); after >= 0) {
      const QByteArrayView rest = line.sliced(after);
      // Only the words after the keyword are decoded: as UTF-8 when the mark says so, otherwise
      // through DecodeText.
      const QString text = utf8 ? QString::fromUtf8(rest) : DecodeText(rest.toByteArray());
      return THiddenLine{HiddenNames(text), lineNo};
    }
    if (end >= size)
      break;
    start = end + (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1);
    ++lineNo;
  }
  return std::nullopt;
}

TDeclaredNames TDeclaredNames::Read(const QString& buildings) {
  TDeclaredNames names;
  // Passed to AddType as fromList, so that the names of resources.txt standing in for a type list
  // are declared but not counted among the campaign's own hidden names.
  const bool ownList = Engine->HasModResNames();
  // Entries that are null or that the game does not know are skipped. The rest are declared in the
  // catalogue's index order, which sets Names() order.
  for (int16_t i = 0; i < Engine->ResNameOpenCount(); ++i) {
    const TResName* entry = Engine->GetResName(i);
    if (entry && Engine->GameKnowsType(*entry))
      names.AddType(entry->Eng(), !entry->Visible(), ownList);
  }
  // With an empty path or no such file, no hidden line is set and HiddenLineFile() stays empty.
  // Errors of ReadBytes pass through to the caller.
  if (!buildings.isEmpty() && QFileInfo(buildings).isFile())
    if (const auto line = FindHiddenLine(ReadBytes(buildings)))
      names.SetHiddenLine(line->Names, buildings, line->Line);
  return names;
}

void TDeclaredNames::Declare(const QString& name, TKind kind) {
  // The first declaration wins: a name already declared in any letter case keeps its kind and its
  // first spelling, and it is not appended again.
  const QString folded = FoldCase(name);
  if (f_Visible.contains(folded) || f_Hidden.contains(folded))
    return;
  (kind == TKind::Visible ? f_Visible : f_Hidden).insert(folded);
  f_Names.append(name);
}

void TDeclaredNames::AddType(const QString& name, bool hidden, bool fromList) {
  Declare(name, hidden ? TKind::Hidden : TKind::Visible);
  // A hidden type joins OwnHidden only when it comes from the campaign's own list, is not there
  // yet, and no earlier declaration made it visible.
  if (hidden && fromList && !f_OwnHiddenFolded.contains(FoldCase(name)) && !f_Visible.contains(FoldCase(name))) {
    f_OwnHiddenFolded.insert(FoldCase(name));
    f_OwnHidden.append(name);
  }
}

void TDeclaredNames::SetHiddenLine(QStringList names, const QString& file, int32_t line) {
  for (const QString& name : names) {
    Declare(name, TKind::Hidden);
    const QString folded = FoldCase(name);
    // A line name joins OwnHidden unless a type declared it visible or it is listed already. A
    // name written twice therefore appears once there, but twice in f_HiddenLine.
    if (!f_Visible.contains(folded) && !f_OwnHiddenFolded.contains(folded)) {
      f_OwnHiddenFolded.insert(folded);
      f_OwnHidden.append(name);
    }
  }
  f_HiddenLine = std::move(names);
  f_HiddenLineFile = file;
  f_HiddenLineNo = line;
}

TDeclaredNames::TKind TDeclaredNames::KindOf(QStringView name) const {
  // "none" is tested first, so it is never reported as a declared name, even when a list holds it.
  if (name.compare(u"none", Qt::CaseInsensitive) == 0)
    return TKind::None;
  const QString folded = FoldCase(name);
  // Declare puts each folded name in only one of the two sets, so testing visible first decides
  // nothing by itself.
  if (f_Visible.contains(folded))
    return TKind::Visible;
  return f_Hidden.contains(folded) ? TKind::Hidden : TKind::Undeclared;
}

QString TDeclaredNames::Spelling(QStringView name) const {
  // A linear scan in declaration order, which returns the first spelling; an empty string when no
  // name matches.
  for (const QString& declared : f_Names)
    if (EqualFolded(declared, name))
      return declared;
  return QString();
}
