// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// The user's data folder (QStandardPaths::AppDataLocation), or
// $CARAVAN_DATA_HOME when it is set: where kept versions and edit journals go.
QString UserDataFolder();

// The earlier versions of one campaign file, kept in the user's data folder
// (QStandardPaths::AppDataLocation or $CARAVAN_DATA_HOME, "backups"): a folder per file, named from
// the file's path, that holds the last 20 versions a write replaced, and the
// original: the first version kept of the file, as the program first found
// it, which the 20 never push out. The .bak beside the file keeps one
// version; this keeps the ones before it, which a modder who writes twice
// would lose.
//
// A version's name is the time it was replaced ("20240501-093000-125-000.txt");
// the original's ends in "-original" before the extension, so that a look
// into the folder tells it too.
class TBackupStore {
public:
  static constexpr int kKept = 20;

  struct TVersion {
    QString Path;   // the kept copy
    QDateTime Time; // when the write replaced it
    qint64 Size = 0;
    bool Original = false; // the file as the program first found it
  };

  // The store of `file` under `root`; an empty root is the user's data
  // folder's "backups".
  explicit TBackupStore(const QString& file, const QString& root = QString());

  const QString& File() const { return f_File; }
  // The folder of this file's versions; it exists once one was kept.
  const QString& Folder() const { return f_Folder; }
  // The kept versions, the newest first; the original among them by its time.
  std::vector<TVersion> Versions() const;
  // Keeps `bytes` as the newest version, unless the newest already holds
  // them, and lets the oldest go beyond 20, never the original. The first
  // version kept of a file (none kept before) is its original. Throws
  // TFileError naming the folder or file that cannot be written.
  void Keep(const QByteArray& bytes) const;
  // Writes the version into the file, atomically, after keeping the file as
  // it is now. Throws TFileError.
  void Restore(const TVersion& version) const;

  // The store's folder name for a file: its path with every character that a
  // file name cannot hold made "_", shortened from the front, and a hash of
  // the whole path so that two paths never share a folder.
  static QString FolderName(const QString& file);

private:
  QString f_File;
  QString f_Folder;
};
