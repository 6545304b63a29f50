// SPDX-License-Identifier: MIT
#include "catalogue/IniFile.h"

#include "catalogue/Cp1251.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QFile>
#include <QSaveFile>

namespace {

// "[name]" gives name; any other line gives a null string.
QString SectionName(const QString& line) {
  // Both the brackets and the name are trimmed, so "  [ Options ]" gives "Options".
  const QString t = line.trimmed();
  if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']'))
    return t.mid(1, t.size() - 2).trimmed();
  return {};
}

// The split is at the first "=", so "Path=a=b" gives key "Path" and value "a=b". A line such as
// "=5", with no key before the "=", is not a key line.
bool SplitKey(const QString& line, QString* key, QString* value) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
    return false;
  const qsizetype eq = t.indexOf(u'=');
  if (eq <= 0)
    return false;
  *key = t.left(eq).trimmed();
  *value = t.mid(eq + 1).trimmed();
  return true;
}

// Only ASCII letters fold, so "Language" matches "LANGUAGE".
bool SameName(const QString& a, const QString& b) { return AsciiLower(a) == AsciiLower(b); }

} // namespace

TIniFile::TIniFile(const QString& path) : f_Path(path) {
  QFile file(path);
  // A missing or unreadable file leaves no lines, with CRLF endings and no mark, so Save later
  // creates a fresh Windows-1251 file.
  if (!file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  // Any of these three byte-order marks makes Save write UTF-8 with a mark.
  f_Utf8 = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
  // Bare "\n" is kept only when the file has no CRLF at all; an empty file gets CRLF.
  if (!bytes.contains("\r\n") && bytes.contains('\n'))
    f_LineEnd = QStringLiteral("\n");
  f_Lines = DecodeTextLines(bytes);
}

// Only the first section of that name counts: scanning stops at the next header after it. Within
// that section, only the key's first line counts. lastLine skips trailing blank lines, so a key
// inserted later comes before the blank lines that separate sections.
TIniFile::Found TIniFile::Find(const QString& section, const QString& key) const {
  Found found;
  bool inSection = false;
  for (qsizetype i = 0; i < f_Lines.size(); ++i) {
    const QString& line = f_Lines[i];
    const QString name = SectionName(line);
    if (!name.isNull()) {
      if (inSection)
        break; // a section ends where the next one starts
      if (SameName(name, section)) {
        inSection = true;
        found.sectionLine = found.lastLine = i;
      }
      continue;
    }
    if (!inSection)
      continue;
    if (!line.trimmed().isEmpty())
      found.lastLine = i;
    QString k, v;
    if (found.keyLine < 0 && SplitKey(line, &k, &v) && SameName(k, key))
      found.keyLine = i;
  }
  return found;
}

bool TIniFile::HasKey(const QString& section, const QString& key) const { return Find(section, key).keyLine >= 0; }

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  const Found found = Find(section, key);
  if (found.keyLine < 0)
    return fallback;
  QString k, v;
  SplitKey(f_Lines[found.keyLine], &k, &v);
  return v;
}

int32_t TIniFile::ReadInteger(const QString& section, const QString& key, int32_t fallback) const {
  // For example, "-$10" gives -16. "0xFFFFFFFF" passes the unsigned limit and wraps through
  // uint32_t to -1, and "-4294967295" falls below INT32_MIN and gives the fallback.
  QString text = ReadString(section, key, QString()).trimmed();
  if (text.isEmpty())
    return fallback;
  bool negative = false;
  if (text.startsWith(u'-') || text.startsWith(u'+')) {
    negative = text.startsWith(u'-');
    text = text.mid(1);
  }
  bool ok = false;
  qlonglong value = 0;
  if (text.startsWith(u'$'))
    value = text.mid(1).toLongLong(&ok, 16);
  else if (text.size() > 2 && (text.startsWith(QStringLiteral("0x")) || text.startsWith(QStringLiteral("0X"))))
    value = text.mid(2).toLongLong(&ok, 16);
  else if (!text.isEmpty() && text[0].isDigit())
    value = text.toLongLong(&ok, 10);
  if (!ok || value > 0xFFFFFFFFLL)
    return fallback;
  if (negative)
    value = -value;
  if (value < INT32_MIN)
    return fallback;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  // Any nonzero number is true; words such as "true" are not numbers and give the fallback.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

// The key keeps the letter case the caller gives, even when it replaces a line written in another
// case.
void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QString line = key + u'=' + value;
  const Found found = Find(section, key);
  if (found.keyLine >= 0) {
    f_Lines[found.keyLine] = line;
  } else if (found.sectionLine >= 0) {
    f_Lines.insert(found.lastLine + 1, line);
  } else {
    // A blank line separates the new section from a previous one that does not already end in a
    // blank.
    if (!f_Lines.isEmpty() && !f_Lines.last().trimmed().isEmpty())
      f_Lines.append(QString());
    f_Lines.append(u'[' + section + u']');
    f_Lines.append(line);
  }
}

void TIniFile::Save() const {
  // The join plus the final line end gives every line, the last included, its terminator.
  const QString text = f_Lines.join(f_LineEnd) + f_LineEnd;
  // A file read with a byte-order mark starts as not whole, which sends it straight to the UTF-8
  // branch.
  bool whole = !f_Utf8;
  QByteArray bytes = f_Utf8 ? QByteArray() : EncodeWindows1251(text, &whole);
  // A text the code page cannot hold whole is kept whole as UTF-8.
  if (!whole)
    bytes = "\xEF\xBB\xBF" + text.toUtf8();
  WriteBytes(f_Path, bytes);
}
