// SPDX-License-Identifier: MIT
#include "model/CampaignFolder.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/CaseFreePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kRegions = QStringLiteral("descr_regions.txt");
const QString kStrat = QStringLiteral("descr_strat.txt");
const QString kModResources = QStringLiteral("descr_sm_resources.txt");
const QString kBuildings = QStringLiteral("export_descr_buildings.txt");

// A folder of the same name does not count: only something QFileInfo sees as a file.
bool Exists(const QString& path) { return QFileInfo(path).isFile(); }

// The data/ folder of a mod given as data/ itself or as the folder above it.
QString DataFolder(const QString& dir) {
  // Tries `dir` as data/ itself first, then its data/ child: for mods/x holding
  // mods/x/data/world/maps/base/descr_regions.txt, the first test fails and the second returns
  // mods/x/data, spelled as on disk.
  if (Exists(FindIgnoringCase(dir, QStringLiteral("world/maps/base/") + kRegions)))
    return dir;
  const QString data = FindIgnoringCase(dir, QStringLiteral("data"));
  if (Exists(FindIgnoringCase(data, QStringLiteral("world/maps/base/") + kRegions)))
    return data;
  return QString();
}

// imperial_campaign comes first; otherwise the first subfolder in QDir::Name order that holds the
// strategy file wins, and the result is empty when the campaign folder is missing or no subfolder
// holds one.
QString ModStrat(const QString& data) {
  const QString campaigns = FindIgnoringCase(data, QStringLiteral("world/maps/campaign"));
  const QString preferred = FindIgnoringCase(campaigns, QStringLiteral("imperial_campaign/") + kStrat);
  if (Exists(preferred))
    return preferred;
  for (const QString& name : QDir(campaigns).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (const QString strat = FindIgnoringCase(JoinPath(campaigns, name), kStrat); Exists(strat))
      return strat;
  return QString();
}

// The list is in priority order: the first path that exists as a file is returned, else an empty
// string.
QString FirstExisting(std::initializer_list<QString> paths) {
  for (const QString& path : paths)
    if (Exists(path))
      return path;
  return QString();
}

// The nearest folder above `dir` that holds the game's type list.
QString GameFolderAbove(const QString& dir) {
  // Starts at the parent, so `dir` itself is never tested; cdUp fails at the root and ends the
  // climb.
  QDir up(QFileInfo(dir).absoluteFilePath());
  while (up.cdUp())
    if (!GameTypeList(up.path()).isEmpty())
      return up.path();
  return QString();
}

// The nearest folder above `dir` whose data/ holds the buildings file.
QString GameBuildingsAbove(const QString& dir) {
  // The same climb as above, but it returns the buildings file itself rather than the folder.
  QDir up(QFileInfo(dir).absoluteFilePath());
  while (up.cdUp())
    if (const QString found = FindIgnoringCase(up.path(), QStringLiteral("data/") + kBuildings); Exists(found))
      return found;
  return QString();
}

} // namespace

// Returns an empty string rather than the joined path when the file is absent, so callers test
// isEmpty.
QString GameTypeList(const QString& folder) {
  return FirstExisting({JoinPath(folder, QStringLiteral("data/") + kModResources)});
}

TCampaignLocation FindCampaign(const QString& dir, const QString& stratOverride, const QString& gameFolder) {
  TCampaignLocation location;
  location.Folder = dir;
  if (!QFileInfo(dir).isDir())
    throw TFileError(QCoreApplication::translate("Files", "Campaign folder \"%1\" does not exist.")
                         .arg(QDir::toNativeSeparators(dir)));
  // A folder that holds the regions file directly is read as the four files side by side; the type
  // list and buildings are then looked for only beside them.
  if (Exists(FindIgnoringCase(dir, kRegions))) {
    location.Files = TCampaignFiles::InFolder(dir);
    location.ModResources = FirstExisting({FindIgnoringCase(dir, kModResources)});
    location.Buildings = FirstExisting({FindIgnoringCase(dir, kBuildings)});
  } else if (const QString data = DataFolder(dir); !data.isEmpty()) {
    const QString base = FindIgnoringCase(data, QStringLiteral("world/maps/base"));
    location.Files = TCampaignFiles::InFolder(base);
    // Replaces the strategy file that InFolder found in base/ with the campaign's own; the mod
    // case fails here when no campaign holds one.
    location.Files.DescrStrat = ModStrat(data);
    if (location.Files.DescrStrat.isEmpty())
      throw TFileError(
          QCoreApplication::translate("Files", "No %1 under \"%2\".")
              .arg(kStrat, QDir::toNativeSeparators(JoinPath(data, QStringLiteral("world/maps/campaign")))));
    // The type list is looked for in data/ before base/, while the buildings file below is looked
    // for in base/ before data/.
    location.ModResources =
        FirstExisting({FindIgnoringCase(data, kModResources), FindIgnoringCase(base, kModResources)});
    location.Buildings = FirstExisting({FindIgnoringCase(base, kBuildings), FindIgnoringCase(data, kBuildings)});
  } else {
    throw TFileError(QCoreApplication::translate(
                         "Files", "\"%1\" holds no campaign: neither %2 nor a mod's data/world/maps/base/%2.")
                         .arg(QDir::toNativeSeparators(dir), kRegions));
  }
  if (!stratOverride.isEmpty())
    location.Files.DescrStrat = stratOverride;
  // The game's buildings declare hidden resources for a mod without its
  // own, whether or not a type list was found.
  if (location.Buildings.isEmpty())
    location.Buildings = GameBuildingsAbove(dir);
  // A game folder given by the caller is the last resort, tried only after every folder above
  // `dir`.
  if (location.Buildings.isEmpty() && !gameFolder.isEmpty())
    location.Buildings = FirstExisting({FindIgnoringCase(gameFolder, QStringLiteral("data/") + kBuildings)});
  if (location.ModResources.isEmpty()) {
    location.GameFolder = GameFolderAbove(dir);
    // The nearest game folder above wins; `gameFolder` is taken only when its data/ holds the type
    // list, so GameFolder stays empty when no list is found.
    if (location.GameFolder.isEmpty() && !gameFolder.isEmpty() && !GameTypeList(gameFolder).isEmpty())
      location.GameFolder = gameFolder;
    if (!location.GameFolder.isEmpty())
      location.ModResources = GameTypeList(location.GameFolder);
  }
  return location;
}
