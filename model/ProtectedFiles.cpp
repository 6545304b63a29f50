// SPDX-License-Identifier: MIT
#include "model/ProtectedFiles.h"

#include "catalogue/Text.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

// Matched against the file name alone, in any letter case, so every file of this name is refused
// wherever it stands, not only the campaign's.
const QString kModResources = QStringLiteral("descr_sm_resources.txt");

QString Parent(const QString& path) { return QFileInfo(path).absolutePath(); }

// The same file under two names: a hard link, or another letter case on a
// file system that ignores it. Only files that exist can be the same.
bool SameFile(const QString& a, const QString& b) {
  // The error_code overload reports a failure instead of throwing, and any failure is taken as
  // "not the same file".
  std::error_code error;
  const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                std::filesystem::path(b.toStdU16String()), error);
  return !error && same;
}

} // namespace

// With links resolved: an existing file gives its canonical path. A file not yet written gives its
// folder's canonical path plus its own name. When the folder is missing too, it gives the cleaned
// absolute path, so "x/../a.png" becomes ".../a.png" rather than an empty string.
QString TProtectedFiles::ResolvedPath(const QString& path) {
  const QFileInfo info(path);
  if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
    return canonical;
  // A file not yet written: its folder may be reached through a link.
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

// The added '/' keeps a neighbour with a longer name out: "/m/data2/a.png" is not under "/m/data",
// but "/m/data/a.png" and "/m/data" itself are.
bool TProtectedFiles::IsUnder(const QString& path, const QString& folder, Qt::CaseSensitivity cs) {
  if (path.compare(folder, cs) == 0)
    return true;
  const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
  return path.startsWith(prefix, cs);
}

// Each entry keeps the native-separator path for messages and the resolved path for comparison,
// both fixed here. Empty paths add nothing, so a campaign without one of its files protects only
// the rest.
TProtectedFiles::TProtectedFiles(const TCampaignFiles& campaign, const QString& programFolder) {
  const auto file = [this](const QString& path) {
    if (!path.isEmpty())
      f_Files.push_back({QDir::toNativeSeparators(path), ResolvedPath(path)});
  };
  for (const QString* path :
       {&campaign.DescrRegions, &campaign.MapRegions, &campaign.MapFeatures, &campaign.DescrStrat})
    file(*path);
  if (const QString data = ModDataFolder(campaign); !data.isEmpty())
    f_Folders.push_back({QDir::toNativeSeparators(data), ResolvedPath(data)});
  if (!programFolder.isEmpty()) {
    for (const char16_t* name : {u"Options.ini", u"resources.txt", u"descr_beliefs.txt"})
      file(JoinPath(programFolder, QString::fromUtf16(name)));
    const QString images = JoinPath(programFolder, QStringLiteral("images"));
    f_Folders.push_back({QDir::toNativeSeparators(images), ResolvedPath(images)});
  }
}

// Files are checked first: by resolved text in any case, then by SameFile for hard links. Folders
// come next, then the descr_sm_resources.txt name. The first match decides which name the user is
// shown.
QString TProtectedFiles::Protecting(const QString& path) const {
  const QString resolved = ResolvedPath(path);
  const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
  for (const TEntry& entry : f_Files)
    if (resolved.compare(entry.Resolved, cs) == 0 || SameFile(resolved, entry.Resolved))
      return entry.Shown;
  for (const TEntry& entry : f_Folders)
    if (IsUnder(resolved, entry.Resolved, cs))
      return entry.Shown;
  // The type list of any mod or game: the game reads it by this name.
  if (QFileInfo(resolved).fileName().compare(kModResources, Qt::CaseInsensitive) == 0)
    return QDir::toNativeSeparators(resolved);
  return QString();
}

// Lists every entry of the folder, hidden and system ones included. The exact name is skipped. A
// case variant counts only when SameFile denies it is the same file, so on a case-blind file
// system the file's own entry never counts. A missing folder yields no entries and so an empty
// result.
QString NameTakenInOtherCase(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (name.isEmpty())
    return QString();
  QDirIterator entries(info.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  while (entries.hasNext()) {
    entries.next();
    const QString entry = entries.fileName();
    if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0 && !SameFile(entries.filePath(), path))
      return QDir::toNativeSeparators(entries.filePath());
  }
  return QString();
}

// For ".../mods/m/data/world/maps/base/descr_regions.txt", the parent ".../data/world/maps/base"
// ends with the tail in any case. Chopping its 16 characters leaves ".../mods/m/data".
QString ModDataFolder(const TCampaignFiles& campaign) {
  if (campaign.DescrRegions.isEmpty())
    return QString();
  const QString base = QDir::cleanPath(Parent(campaign.DescrRegions));
  const QString tail = QStringLiteral("/world/maps/base");
  if (!base.endsWith(tail, Qt::CaseInsensitive))
    return QString();
  return base.chopped(tail.size());
}

// In a mod this is the data/ folder's parent, the mod's own folder. Otherwise it is
// descr_strat.txt's folder, or map_regions' folder when the campaign has no descr_strat.txt.
QString PictureSaveFolder(const TCampaignFiles& campaign) {
  if (const QString data = ModDataFolder(campaign); !data.isEmpty())
    return Parent(data);
  return Parent(campaign.DescrStrat.isEmpty() ? campaign.MapRegions : campaign.DescrStrat);
}

// ".../imperial_campaign/descr_strat.txt" gives "imperial_campaign_map.png". A folder with no
// name, such as a root, falls back to "campaign_map.png".
QString PictureSaveName(const TCampaignFiles& campaign) {
  const QString folder = Parent(campaign.DescrStrat.isEmpty() ? campaign.MapRegions : campaign.DescrStrat);
  QString name = QFileInfo(folder).fileName();
  if (name.isEmpty())
    name = QStringLiteral("campaign");
  return name + QStringLiteral("_map.png");
}
