// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Where the edit journals of one campaign live: a folder of the user's data
// folder's "journals", named from the campaign's folder as the kept versions
// name theirs (TBackupStore::FolderName), with one journal per window that
// edited the campaign. A journal's name is the time it began and the
// process that wrote it, so that two windows never share one.
class TJournalFolder {
public:
  // The journals of the campaign in `campaign`; an empty root is the user's
  // data folder's "journals".
  explicit TJournalFolder(const QString& campaign, const QString& root = QString());

  const QString& Folder() const { return f_Folder; }
  // A name for a new journal in the folder (the folder is made when needed).
  QString NewJournalPath() const;
  // The journals whose window is gone (no live process holds their lock),
  // the newest first. A journal a running window writes is never among them.
  QStringList Abandoned() const;
  // The lock file a window holds beside its journal.
  static QString LockPathOf(const QString& journal);
  // Removes a journal and its lock.
  static void Remove(const QString& journal);

private:
  QString f_Folder;
};
