// SPDX-License-Identifier: MIT
// A saved picture never replaces a file that the campaign or the program
// reads, however the path reaches it.
#include "model/ProtectedFiles.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A game folder with a mod, and a program folder beside it.
class ProtectedFiles : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString root = dir.path() + u'/';
  QString mod = root + QStringLiteral("game/mods/mymod/");
  QString base = mod + QStringLiteral("data/world/maps/base/");
  QString program = root + QStringLiteral("caravan/");
  TCampaignFiles campaign;

  void SetUp() override {
    for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga"})
      WriteFile(base + QString::fromLatin1(name), "x");
    WriteFile(mod + QStringLiteral("data/world/maps/campaign/imperial_campaign/descr_strat.txt"), "x");
    WriteFile(mod + QStringLiteral("data/descr_sm_resources.txt"), "x");
    WriteFile(mod + QStringLiteral("data/ui/banner.tga"), "x");
    for (const char* name : {"Options.ini", "resources.txt", "descr_beliefs.txt", "images/select.png"})
      WriteFile(program + QString::fromLatin1(name), "x");
    campaign = TCampaignFiles::InFolder(base);
    campaign.DescrStrat = mod + QStringLiteral("data/world/maps/campaign/imperial_campaign/descr_strat.txt");
    ASSERT_TRUE(QFile::link(base, root + QStringLiteral("base_link")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("map_regions.tga"), root + QStringLiteral("regions_link.tga")));
    std::filesystem::create_hard_link((base + QStringLiteral("map_features.tga")).toStdString(),
                                      (root + QStringLiteral("features_hard.tga")).toStdString());
  }
};

} // namespace

TEST_F(ProtectedFiles, EveryFileTheCampaignOrTheProgramReadsIsRefused) {
  struct Row {
    const char* path; // under the temporary folder
    Qt::CaseSensitivity cs;
    bool refused;
  };
  const Row rows[] = {
      {"game/mods/mymod/data/world/maps/base/descr_regions.txt", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/world/maps/base/map_regions.tga", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/world/maps/base/map_features.tga", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/world/maps/campaign/imperial_campaign/descr_strat.txt", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/descr_sm_resources.txt", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/ui/banner.tga", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/new_picture.png", Qt::CaseSensitive, true},
      {"game/mods/mymod/data", Qt::CaseSensitive, true},
      {"game/data/descr_sm_resources.txt", Qt::CaseSensitive, true},
      {"caravan/Options.ini", Qt::CaseSensitive, true},
      {"caravan/resources.txt", Qt::CaseSensitive, true},
      {"caravan/descr_beliefs.txt", Qt::CaseSensitive, true},
      {"caravan/images/select.png", Qt::CaseSensitive, true},
      {"caravan/images/resources/wine.tga", Qt::CaseSensitive, true},
#ifndef Q_OS_WIN
      // Through links (Windows makes shortcuts instead, files that a path
      // does not go through), and around about.
      {"base_link/map_regions.tga", Qt::CaseSensitive, true},
      {"base_link/new_picture.png", Qt::CaseSensitive, true},
      {"regions_link.tga", Qt::CaseSensitive, true},
#endif
      {"features_hard.tga", Qt::CaseSensitive, true},
      {"game/mods/mymod/data/../data/world/maps/base/map_regions.tga", Qt::CaseSensitive, true},
      // In another letter case, as Windows compares.
      {"game/mods/mymod/data/world/maps/base/MAP_REGIONS.TGA", Qt::CaseInsensitive, true},
      {"GAME/mods/MyMod/Data/new_picture.png", Qt::CaseInsensitive, true},
      {"caravan/OPTIONS.INI", Qt::CaseInsensitive, true},
#ifndef Q_OS_WIN
      // Where letter case counts, another name is another file.
      {"caravan/OPTIONS.INI", Qt::CaseSensitive, false},
#endif
      // Free: beside the mod's data/, in the program's folder, elsewhere.
      {"game/mods/mymod/imperial_campaign_map.png", Qt::CaseSensitive, false},
      {"game/mods/mymod/database/map.png", Qt::CaseSensitive, false},
      {"caravan/map.png", Qt::CaseSensitive, false},
      {"caravan/images.png", Qt::CaseSensitive, false},
      {"map_regions.tga", Qt::CaseSensitive, false},
  };
  for (const Row& row : rows) {
    const QString path = root + QString::fromLatin1(row.path);
    SCOPED_TRACE(row.path);
    const TProtectedFiles files(campaign, program, row.cs);
    const QString protecting = files.Protecting(path);
    EXPECT_EQ(!protecting.isEmpty(), row.refused) << qPrintable(protecting);
  }
  // The answer names what would be lost, as the campaign names it.
  EXPECT_EQ(TProtectedFiles(campaign, program).Protecting(root + QStringLiteral("features_hard.tga")),
            QDir::toNativeSeparators(campaign.MapFeatures));
}

TEST_F(ProtectedFiles, ThePictureGoesBesideTheModOrTheCampaignUnderItsOwnName) {
  EXPECT_EQ(QDir::cleanPath(PictureSaveFolder(campaign)), QDir::cleanPath(mod));
  EXPECT_EQ(PictureSaveName(campaign), QStringLiteral("imperial_campaign_map.png"));
  EXPECT_EQ(QDir::cleanPath(ModDataFolder(campaign)), QDir::cleanPath(mod + QStringLiteral("data")));
  const TCampaignFiles plain = TCampaignFiles::InFolder(root + QStringLiteral("north"));
  EXPECT_EQ(QDir::cleanPath(PictureSaveFolder(plain)), QDir::cleanPath(root + QStringLiteral("north")));
  EXPECT_EQ(PictureSaveName(plain), QStringLiteral("north_map.png"));
  EXPECT_TRUE(ModDataFolder(plain).isEmpty());
  // Without a mod, only the four files themselves are refused.
  const TProtectedFiles files(plain, QString());
  EXPECT_FALSE(files.Protecting(root + QStringLiteral("north/map_regions.tga")).isEmpty());
  EXPECT_TRUE(files.Protecting(root + QStringLiteral("north/north_map.png")).isEmpty());
}
