// SPDX-License-Identifier: MIT
// A saved picture never replaces a file that the campaign or the program
// reads, however the path reaches it.
#include "model/ProtectedFiles.h"
#include "tests/TestSupport.h"
#include "tests/catalogue/QtPrinters.h"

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
    bool refused;
  };
  const Row rows[] = {
      {"game/mods/mymod/data/world/maps/base/descr_regions.txt", true},
      {"game/mods/mymod/data/world/maps/base/map_regions.tga", true},
      {"game/mods/mymod/data/world/maps/base/map_features.tga", true},
      {"game/mods/mymod/data/world/maps/campaign/imperial_campaign/descr_strat.txt", true},
      {"game/mods/mymod/data/descr_sm_resources.txt", true},
      {"game/mods/mymod/data/ui/banner.tga", true},
      {"game/mods/mymod/data/new_picture.png", true},
      {"game/mods/mymod/data", true},
      {"game/data/descr_sm_resources.txt", true},
      {"caravan/Options.ini", true},
      {"caravan/resources.txt", true},
      {"caravan/descr_beliefs.txt", true},
      {"caravan/images/select.png", true},
      {"caravan/images/resources/wine.tga", true},
#ifndef Q_OS_WIN
      // Through links (Windows makes shortcuts instead, files that a path
      // does not go through), and around about.
      {"base_link/map_regions.tga", true},
      {"base_link/new_picture.png", true},
      {"regions_link.tga", true},
      {"base_link/Map_Regions.TGA", true},
#endif
      {"features_hard.tga", true},
      {"game/mods/mymod/data/../data/world/maps/base/map_regions.tga", true},
      // In another letter case, on every system: the campaign's files are
      // found in any case, so a second spelling beside them is a second
      // region picture, strategy file or settings file.
      {"game/mods/mymod/data/world/maps/base/MAP_REGIONS.TGA", true},
      {"GAME/mods/MyMod/Data/new_picture.png", true},
      {"caravan/OPTIONS.INI", true},
      {"caravan/Images/new_icon.png", true},
      // Free: beside the mod's data/, in the program's folder, elsewhere.
      {"game/mods/mymod/imperial_campaign_map.png", false},
      {"game/mods/mymod/database/map.png", false},
      {"caravan/map.png", false},
      {"caravan/images.png", false},
      {"caravan/Options.ini.png", false},
      {"map_regions.tga", false},
  };
  const TProtectedFiles files(campaign, program);
  for (const Row& row : rows) {
    const QString path = root + QString::fromLatin1(row.path);
    SCOPED_TRACE(row.path);
    const QString protecting = files.Protecting(path);
    EXPECT_EQ(!protecting.isEmpty(), row.refused) << qPrintable(protecting);
  }
  // The answer names what would be lost, as the campaign names it.
  EXPECT_EQ(files.Protecting(root + QStringLiteral("features_hard.tga")),
            QDir::toNativeSeparators(campaign.MapFeatures));
  EXPECT_EQ(files.Protecting(root + QStringLiteral("game/mods/mymod/data/world/maps/base/Map_Regions.Tga")),
            QDir::toNativeSeparators(campaign.MapRegions));
}

// The four files in one folder, as a campaign copied beside the program or
// unpacked for editing: each refused in any letter case, which is what let a
// second region picture through before.
TEST_F(ProtectedFiles, TheFilesOfACampaignInOneFolderAreRefusedInAnyLetterCase) {
  const QString north = root + QStringLiteral("north/");
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
    WriteFile(north + QString::fromLatin1(name), "x");
  const TCampaignFiles plain = TCampaignFiles::InFolder(north);
  const TProtectedFiles files(plain, program);
  struct Row {
    const char* name; // in the campaign's folder
    const char* protecting;
  };
  const Row rows[] = {
      {"map_regions.tga", "map_regions.tga"},
      {"Map_Regions.TGA", "map_regions.tga"},
      {"MAP_FEATURES.tga", "map_features.tga"},
      {"Descr_Regions.txt", "descr_regions.txt"},
      {"DESCR_STRAT.TXT", "descr_strat.txt"},
      {"Descr_Sm_Resources.txt", "Descr_Sm_Resources.txt"},
      {"map_regions.tga.png", ""},
      {"north_map.png", ""},
      {"Map_Regions.png", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString expected =
        *row.protecting ? QDir::toNativeSeparators(north + QString::fromLatin1(row.protecting)) : QString();
    EXPECT_EQ(QDir::fromNativeSeparators(files.Protecting(north + QString::fromLatin1(row.name))),
              QDir::fromNativeSeparators(expected));
  }
}

// A name that another entry of the folder has in another letter case: where
// letter case counts, writing it makes a second file that Windows and the
// game take for the first; where it does not, writing replaces that entry.
TEST_F(ProtectedFiles, ANameTakenInAnotherLetterCaseIsFound) {
  const QString folder = root + QStringLiteral("pictures/");
  WriteFile(folder + QStringLiteral("foo.png"), "x");
  WriteFile(folder + QStringLiteral("Notes/readme.txt"), "x");
  WriteFile(folder + QStringLiteral("bar.PNG"), "x");
  struct Row {
    const char* name;  // in that folder
    const char* taken; // the entry found where letter case counts
  };
  const Row rows[] = {
      {"Foo.png", "foo.png"}, {"FOO.PNG", "foo.png"}, {"foo.PNG", "foo.png"}, {"notes", "Notes"},
      {"bar.png", "bar.PNG"}, {"foo.png", ""},        {"bar.PNG", ""},        {"foo.png.png", ""},
      {"fo.png", ""},         {"baz.png", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
#ifdef Q_OS_WIN
    const QString expected; // one file in any letter case: writing replaces it
#else
    const QString expected = *row.taken ? QDir::toNativeSeparators(folder + QString::fromLatin1(row.taken)) : QString();
#endif
    EXPECT_EQ(NameTakenInOtherCase(folder + QString::fromLatin1(row.name)), expected);
  }
  // A folder that does not exist has no entries.
  EXPECT_TRUE(NameTakenInOtherCase(root + QStringLiteral("nowhere/Foo.png")).isEmpty());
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
