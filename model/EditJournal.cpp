// SPDX-License-Identifier: MIT
#include "model/EditJournal.h"

#include "catalogue/FileError.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "model/JournalRecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <csignal>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The size and hash of a campaign file as it is now.
QStringList FileFields(const QString& path) {
  return QStringList{QStringLiteral("file"), path} + FileStamp(path) +
         QStringList{QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch())};
}

} // namespace

TEditJournal::TEditJournal(const QString& campaign, const QStringList& files, const QString& path)
    : f_Path(path.isEmpty() ? TJournalFolder(campaign).NewJournalPath() : path) {
#ifdef SIGXFSZ
  // A file size limit makes a write fail with EFBIG instead of ending the
  // program: the journal says so and editing goes on.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QDir().mkpath(QFileInfo(f_Path).absolutePath());
  f_Lock = std::make_unique<QLockFile>(TJournalFolder::LockPathOf(f_Path));
  f_Lock->setStaleLockTime(0);
  f_Lock->tryLock(0);
  f_File.setFileName(f_Path);
  if (!f_File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw TFileError(QCoreApplication::translate("Files", "Cannot write the edit journal \"%1\": %2")
                         .arg(QDir::toNativeSeparators(f_Path), f_File.errorString()));
  f_SyncTimer.setSingleShot(true);
  f_SyncTimer.setInterval(1000);
  connect(&f_SyncTimer, &QTimer::timeout, this, &TEditJournal::Sync);

  QByteArray header = TJournalFile::Line({QString::fromLatin1(kMagic), QString::number(kVersion)});
  header +=
      TJournalFile::Line({QStringLiteral("started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)});
  header += TJournalFile::Line({QStringLiteral("campaign"), campaign});
  for (const QString& file : files)
    header += TJournalFile::Line(FileFields(file));
  WriteLine(header);
  Sync();
}

TEditJournal::~TEditJournal() {
  if (f_File.isOpen())
    Sync();
}

bool TEditJournal::WriteLine(const QByteArray& line) {
  if (f_Failed)
    return false;
  // One write: a record is on the disk whole or cut, never interleaved.
  const qint64 written = f_File.write(line);
  if (written != line.size()) {
    Fail(f_File.errorString());
    return false;
  }
  f_Dirty = true;
  if (!f_SyncTimer.isActive())
    f_SyncTimer.start();
  return true;
}

bool TEditJournal::Append(const QStringList& fields) {
  if (!WriteLine(TJournalFile::Line(fields)))
    return false;
  ++f_Records;
  return true;
}

void TEditJournal::Sync() {
  f_SyncTimer.stop();
  if (!f_Dirty || !f_File.isOpen())
    return;
  f_Dirty = false;
#ifdef Q_OS_WIN
  _commit(f_File.handle());
#else
  fsync(f_File.handle());
#endif
}

void TEditJournal::Done() {
  Sync();
  f_File.close();
  QFile::remove(f_Path); // the lock last: a journal never stands without it
  f_Lock.reset();
}

void TEditJournal::Fail(const QString& reason) {
  f_Failed = true;
  emit WriteFailed(reason);
}
