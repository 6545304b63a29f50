// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// An edit journal as read back from its file (EditJournal.h writes it).
//
// The file is UTF-8 text, one line each: the version line
// ("caravan-journal<TAB>1"), "started", "campaign", a "file" line for each
// campaign file (path, size, SHA-1, time last modified in ms since 1970),
// then the records. A line's fields are
// separated by tabs; a backslash, tab, line feed or carriage return inside
// a field is written \\, \t, \n or \r.
//
// Reading stops at the first line it cannot take: a newer version, a line
// that is not a record of this version, or a last line without its line end
// (the record being written when the program ended). What was read before
// it stands; Stop says where and why.
struct TJournalFile {
  struct TFile {
    QString Path;
    qint64 Size = -1;
    QByteArray Hash; // hex
    qint64 Time = 0; // last modified, ms since 1970; 0 when not given
  };
  struct TRecord {
    int Line = 0; // from 1
    QStringList Fields;
  };
  struct TStop {
    int Line = 0;
    QString Reason;
    bool Cut = false; // the last record, cut short
  };

  QString Path;
  int Version = 0;
  QDateTime Started;
  QString Campaign;
  std::vector<TFile> Files;
  std::vector<TRecord> Records;
  std::optional<TStop> Stop;

  // Reads the journal; a file that cannot be opened stops at line 0.
  static TJournalFile Read(const QString& path);
  static TJournalFile Parse(const QByteArray& bytes, const QString& path = QString());
  // One line of the file, with its line end.
  static QByteArray Line(const QStringList& fields);

  // The edits in effect at the journal's end: the steps recorded, less
  // those undone. A journal whose edits were all undone has none.
  int EditsInEffect() const;
};
