// SPDX-License-Identifier: MIT
#include "model/BackupStore.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>

namespace {

// Versions are named by the time they were replaced, in UTC, and a number
// for versions of one millisecond, so that names sort as times do.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
constexpr qsizetype kTimeLength = 19;
// The mark of the original, after the number: "20240501-093000-125-000-original.txt".
const QString kOriginalMark = QStringLiteral("-original");

// The parts of a version's name: its time, its number and the original's mark.
QRegularExpressionMatch NameParts(const QString& name) {
  static const QRegularExpression parts(QStringLiteral("^(\\d{8}-\\d{6}-\\d{3})-(\\d+)(-original)?(\\.|$)"));
  return parts.match(name);
}

constexpr int kMaxNameLength = 100;

QString AbsolutePath(const QString& file) {
  const QFileInfo info(file);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

// CARAVAN_DATA_HOME: a copy on a USB stick can keep its versions beside it,
// and the tests keep theirs in a temporary folder, on every system alike
// (XDG_DATA_HOME moves the folder on Linux only).
QString UserDataFolder() {
  const QString chosen = qEnvironmentVariable("CARAVAN_DATA_HOME");
  return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

TBackupStore::TBackupStore(const QString& file, const QString& root) : f_File(file) {
  const QString base = root.isEmpty() ? UserDataFolder() + QStringLiteral("/backups") : root;
  f_Folder = QDir(base).filePath(FolderName(file));
}

QString TBackupStore::FolderName(const QString& file) {
  QString path = AbsolutePath(file);
#ifdef Q_OS_WIN
  path = path.toLower(); // one file, whatever letter case it was named in
#endif
  const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
  QString name;
  for (const QChar c : path)
    name += c.isLetterOrNumber() || c == u'.' || c == u'-' ? c : QChar(u'_');
  while (name.startsWith(u'_'))
    name.remove(0, 1);
  if (name.size() > kMaxNameLength)
    name = name.right(kMaxNameLength);
  return name + u'-' + QString::fromLatin1(hash);
}

std::vector<TBackupStore::TVersion> TBackupStore::Versions() const {
  std::vector<TVersion> versions;
  const QDir dir(f_Folder);
  const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::Reversed);
  for (const QFileInfo& info : files) {
    QDateTime time = QDateTime::fromString(info.fileName().left(kTimeLength), kTimeFormat);
    if (!time.isValid())
      continue; // not one of ours
    time.setTimeZone(QTimeZone::utc());
    const bool original = NameParts(info.fileName()).hasCaptured(3);
    versions.push_back({info.absoluteFilePath(), time.toLocalTime(), info.size(), original});
  }
  return versions;
}

void TBackupStore::Keep(const QByteArray& bytes) const {
  const std::vector<TVersion> versions = Versions();
  if (!versions.empty() && versions.front().Size == bytes.size() && ReadBytes(versions.front().Path) == bytes)
    return;
  // The first version kept of the file is the file as the program found it.
  const QString mark = versions.empty() ? kOriginalMark : QString();
  if (!QDir().mkpath(f_Folder))
    throw TFileError(QCoreApplication::translate("Files", "Cannot make the backup folder \"%1\".")
                         .arg(QDir::toNativeSeparators(f_Folder)));
  const QString stamp = QDateTime::currentDateTimeUtc().toString(kTimeFormat);
  const QString suffix = QFileInfo(f_File).suffix();
  // Numbered after the versions of the same millisecond: the rotation may
  // have taken the lowest numbers, and one used again would sort the new
  // version among the oldest.
  int n = 0;
  for (const TVersion& version : versions)
    if (const QRegularExpressionMatch parts = NameParts(QFileInfo(version.Path).fileName());
        parts.hasMatch() && parts.captured(1) == stamp)
      n = std::max(n, parts.captured(2).toInt() + 1);
  QString path;
  for (; path.isEmpty() || QFileInfo::exists(path); ++n)
    path = QDir(f_Folder).filePath(QStringLiteral("%1-%2%3%4")
                                       .arg(stamp)
                                       .arg(n, 3, 10, QChar(u'0'))
                                       .arg(mark, suffix.isEmpty() ? QString() : u'.' + suffix));
  WriteBytes(path, bytes);
  // The oldest go, the original apart; the one just kept is among the newest.
  int kept = 0;
  for (const TVersion& version : Versions())
    if (!version.Original && ++kept > kKept)
      QFile::remove(version.Path);
}

void TBackupStore::Restore(const TVersion& version) const {
  const QByteArray bytes = ReadBytes(version.Path);
  if (QFileInfo(f_File).isFile())
    Keep(ReadBytes(f_File));
  WriteBytes(f_File, bytes);
}
