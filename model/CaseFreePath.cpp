// SPDX-License-Identifier: MIT
#include "model/CaseFreePath.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// The entry of `folder` whose name is `name` in any letter case, or an empty
// string when there is none.
QString EntryIgnoringCase(const QString& folder, const QString& name) {
  // The exact name is the usual case; still the folder is listed, so that a
  // second spelling beside it is noticed.
  QString found;
  QDirIterator entries(folder.isEmpty() ? QStringLiteral(".") : folder,
                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  while (entries.hasNext()) {
    entries.next();
    const QString entry = entries.fileName();
    if (entry.compare(name, Qt::CaseInsensitive) != 0)
      continue;
    if (!found.isEmpty())
      throw TFileError(QCoreApplication::translate("Files",
                                                   "\"%1\" and \"%2\" differ only in letter case, and the game "
                                                   "would take either: keep one of them.")
                           .arg(QDir::toNativeSeparators(JoinPath(folder, std::min(found, entry))),
                                QDir::toNativeSeparators(JoinPath(folder, std::max(found, entry)))));
    found = entry;
  }
  return found;
}

} // namespace

QString FindIgnoringCase(const QString& folder, const QString& relative) {
  const QStringList names = relative.split(u'/', Qt::SkipEmptyParts);
  QString path = folder;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString entry = QFileInfo(path).isDir() ? EntryIgnoringCase(path, names[i]) : QString();
    if (entry.isEmpty())
      return JoinPath(path, names.sliced(i).join(u'/'));
    path = JoinPath(path, entry);
  }
  return path;
}
