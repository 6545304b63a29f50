// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QLockFile;

// The journal of one window's unsaved edits to one campaign: a text file in
// the user's data folder that gets each edit the moment it is made, so that
// a crash, a killed process or a power cut loses none of them. Its first
// lines name the format's version, when it began, the campaign and the size
// and hash of each of the campaign's files as they were then; one record a
// line follows (JournalFile.h reads them back).
//
// Each record goes to the file with one write(2), before the edit is shown;
// the file is flushed to the disk at most once a second while edits go on,
// and at once by Sync(). A journal whose edits were saved, or whose window
// closed cleanly, is done: Done() removes it. While a window holds its
// journal, a lock file beside it says so, so that another window on the same
// campaign neither offers to restore it nor touches it.
//
// A journal that cannot be written (a full disk, a file size limit) says so
// once with WriteFailed and takes no more records; editing goes on.
class TEditJournal : public QObject {
  Q_OBJECT
public:
  static constexpr int kVersion = 1;
  // The first line of every journal; the version follows it.
  static constexpr char kMagic[] = "caravan-journal";

  // A new journal for the campaign in `folder` (as TJournalFolder keys
  // it), with the campaign's files given; written at once. `path` given: the
  // journal is written there instead (tests, and a journal on a device of
  // its own). Throws TFileError when the file cannot be made.
  TEditJournal(const QString& campaign, const QStringList& files, const QString& path = QString());
  ~TEditJournal() override;

  const QString& Path() const { return f_Path; }
  // Appends one record (its fields, JournalFile.h's form); false once the
  // journal failed.
  bool Append(const QStringList& fields);
  // Flushes what was written to the disk now.
  void Sync();
  // The edits were saved or the window closes cleanly: the journal goes.
  void Done();
  bool Failed() const { return f_Failed; }
  // Records written so far, header lines not counted.
  int Records() const { return f_Records; }

signals:
  // Said once, with the reason, when a record could not be written.
  void WriteFailed(const QString& reason);

private:
  bool WriteLine(const QByteArray& line);
  void Fail(const QString& reason);

  QString f_Path;
  QFile f_File;
  std::unique_ptr<QLockFile> f_Lock;
  QTimer f_SyncTimer; // one flush a second at most
  int f_Records = 0;
  bool f_Failed = false;
  bool f_Dirty = false;
};
