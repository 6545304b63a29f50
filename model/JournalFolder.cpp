// SPDX-License-Identifier: MIT
#include "model/JournalFolder.h"

#include "model/BackupStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <atomic>

namespace {

const QString kSuffix = QStringLiteral(".journal");

} // namespace

TJournalFolder::TJournalFolder(const QString& campaign, const QString& root) {
  const QString base = root.isEmpty() ? UserDataFolder() + QStringLiteral("/journals") : root;
  f_Folder = QDir(base).filePath(TBackupStore::FolderName(campaign));
}

// A window that saves twice in a millisecond begins two journals in it: a
// count tells them apart.
QString TJournalFolder::NewJournalPath() const {
  static std::atomic<int> made = 0;
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  return QDir(f_Folder).filePath(
      QStringLiteral("%1-%2-%3").arg(stamp).arg(QCoreApplication::applicationPid()).arg(made++, 4, 10, QChar(u'0')) +
      kSuffix);
}

QString TJournalFolder::LockPathOf(const QString& journal) { return journal + QStringLiteral(".lock"); }

// A lock left by a process that is gone is stale at once; a live window's
// lock never grows stale however long it edits (no stale time).
QStringList TJournalFolder::Abandoned() const {
  QStringList found;
  const QStringList names =
      QDir(f_Folder).entryList({u'*' + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed); // newest first
  for (const QString& name : names) {
    const QString path = QDir(f_Folder).filePath(name);
    QLockFile lock(LockPathOf(path));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
      found.append(path); // unlocked again as `lock` goes
  }
  return found;
}

void TJournalFolder::Remove(const QString& journal) {
  QFile::remove(journal);
  QFile::remove(LockPathOf(journal));
}
