// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// A small INI file that changes only the lines it must: reading a key leaves the
// file as it was, writing a key replaces that key's value in place, appends a
// missing key at the end of its section, or a missing section at the end of the
// file. Section and key names match without regard to ASCII letter case.
// Qt's QSettings would rewrite the whole file, losing comments and order.
class TIniFile {
public:
  // Reads the file when it exists; a missing or unreadable file reads as empty.
  explicit TIniFile(const QString& path);

  const QString& Path() const { return f_Path; }
  // Save() writes here from now on (the lines read stay).
  void SetPath(const QString& path) { f_Path = path; }
  bool HasKey(const QString& section, const QString& key) const;
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  // Decimal with optional sign, or hexadecimal after "$" or "0x"; fallback otherwise.
  int32_t ReadInteger(const QString& section, const QString& key, int32_t fallback) const;
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;

  void WriteString(const QString& section, const QString& key, const QString& value);

  // Writes the lines to a temporary file beside the old one and renames it over
  // it, so a crash or a full disk never leaves half a file. Throws TFileError.
  void Save() const;

  const QStringList& Lines() const { return f_Lines; }

private:
  struct Found {
    qsizetype sectionLine = -1; // the "[section]" line, -1 when missing
    qsizetype keyLine = -1;     // the key's line, -1 when missing
    qsizetype lastLine = -1;    // the section's last non-blank line
  };
  Found Find(const QString& section, const QString& key) const;

  QString f_Path;
  QStringList f_Lines;
  bool f_Utf8 = false; // the file had a UTF-8 byte-order mark
  QString f_LineEnd = QStringLiteral("\r\n");
};
