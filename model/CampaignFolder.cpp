// SPDX-License-Identifier: MIT
#include "model/CampaignFolder.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kRegions = QStringLiteral("descr_regions.txt");
const QString kStrat = QStringLiteral("descr_strat.txt");
const QString kModResources = QStringLiteral("descr_sm_resources.txt");

bool Exists(const QString& path) { return QFileInfo(path).isFile(); }

// The data/ folder of a mod given as data/ itself or as the folder above it.
QString DataFolder(const QString& dir) {
  if (QFileInfo(JoinPath(dir, QStringLiteral("world/maps/base/") + kRegions)).isFile())
    return dir;
  const QString data = JoinPath(dir, QStringLiteral("data"));
  if (QFileInfo(JoinPath(data, QStringLiteral("world/maps/base/") + kRegions)).isFile())
    return data;
  return QString();
}

QString ModStrat(const QString& data) {
  const QDir campaigns(JoinPath(data, QStringLiteral("world/maps/campaign")));
  const QString preferred = campaigns.filePath(QStringLiteral("imperial_campaign/") + kStrat);
  if (Exists(preferred))
    return preferred;
  for (const QString& name : campaigns.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (Exists(campaigns.filePath(name + u'/' + kStrat)))
      return campaigns.filePath(name + u'/' + kStrat);
  return QString();
}

QString FirstExisting(std::initializer_list<QString> paths) {
  for (const QString& path : paths)
    if (Exists(path))
      return path;
  return QString();
}

// The nearest folder above `dir` that holds the game's type list.
QString GameFolderAbove(const QString& dir) {
  QDir up(QFileInfo(dir).absoluteFilePath());
  while (up.cdUp())
    if (!GameTypeList(up.path()).isEmpty())
      return up.path();
  return QString();
}

} // namespace

QString GameTypeList(const QString& folder) {
  return FirstExisting({JoinPath(folder, QStringLiteral("data/") + kModResources)});
}

TCampaignLocation FindCampaign(const QString& dir, const QString& stratOverride, const QString& gameFolder) {
  TCampaignLocation location;
  location.Folder = dir;
  if (!QFileInfo(dir).isDir())
    throw TFileError(QStringLiteral("Campaign folder \"%1\" does not exist.").arg(dir));
  if (Exists(JoinPath(dir, kRegions))) {
    location.Files = TCampaignFiles::InFolder(dir);
    location.ModResources = FirstExisting({JoinPath(dir, kModResources)});
  } else if (const QString data = DataFolder(dir); !data.isEmpty()) {
    const QString base = JoinPath(data, QStringLiteral("world/maps/base"));
    location.Files = TCampaignFiles::InFolder(base);
    location.Files.DescrStrat = ModStrat(data);
    if (location.Files.DescrStrat.isEmpty())
      throw TFileError(
          QStringLiteral("No %1 under \"%2\".").arg(kStrat, JoinPath(data, QStringLiteral("world/maps/campaign"))));
    location.ModResources = FirstExisting({JoinPath(data, kModResources), JoinPath(base, kModResources)});
  } else {
    throw TFileError(
        QStringLiteral("\"%1\" holds no campaign: neither %2 nor a mod's data/world/maps/base/%2.").arg(dir, kRegions));
  }
  if (!stratOverride.isEmpty())
    location.Files.DescrStrat = stratOverride;
  if (location.ModResources.isEmpty()) {
    location.GameFolder = GameFolderAbove(dir);
    if (location.GameFolder.isEmpty() && !gameFolder.isEmpty() && !GameTypeList(gameFolder).isEmpty())
      location.GameFolder = gameFolder;
    if (!location.GameFolder.isEmpty())
      location.ModResources = GameTypeList(location.GameFolder);
  }
  return location;
}
