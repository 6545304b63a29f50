// SPDX-License-Identifier: MIT
#include "catalogue/SettingsLocation.h"

#include "catalogue/Text.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString kOptions = QStringLiteral("Options.ini");

// Whether Options.ini can be replaced in the folder: the folder's permissions
// allow it, and a file can be made there (Windows reports a folder under
// C:\Program Files as writable by its attributes, yet refuses the file). The
// settings are written through a temporary file beside them, so that is
// exactly what is tried.
bool CanWriteIn(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !info.isWritable())
    return false;
  QTemporaryFile probe(JoinPath(folder, QStringLiteral("Options.ini.XXXXXX")));
  return probe.open();
}

} // namespace

TSettingsLocation TSettingsLocation::For(const QString& programFolder) {
  const QString beside = JoinPath(programFolder, kOptions);
  if (CanWriteIn(programFolder))
    return {beside, beside, false};
  const QString user = JoinPath(UserFolder(), kOptions);
  return {QFileInfo::exists(user) ? user : beside, user, true};
}

QString TSettingsLocation::UserFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }
