// SPDX-License-Identifier: MIT
// What the command line writes never costs the modder a file: --render never
// saves a picture over a file that the campaign or the program reads, however
// the path names it (the arguments are refused, exit 2, the file stays as it
// was), and --write keeps every version it replaces.
#include "model/BackupStore.h"
#include "tests/cli/CliHarness.h"

using namespace clitest;

TEST(CliRender, AFileTheCampaignOrTheProgramReadsIsRefusedWithTheArguments) {
  TProgram program;
  WriteFile(program.Folder() + QStringLiteral("images/select.png"), "icon");
  WriteFile(program.Folder() + QStringLiteral("Options.ini"), "[Map]\r\n");
  QTemporaryDir dir;
  const QString root = dir.path() + u'/';
  const QString base = root + QStringLiteral("mymod/data/world/maps/base");
  WriteSmallCampaign(base, root + QStringLiteral("mymod/data/world/maps/campaign/imperial_campaign"));
  WriteFile(root + QStringLiteral("mymod/data/descr_sm_resources.txt"), "type\twine\n");
  ASSERT_TRUE(QFile::link(base, root + QStringLiteral("base_link")));

  struct Row {
    const char* what;
    QString target;
    bool refused;
  };
  const Row rows[] = {
      {"the region description", base + QStringLiteral("/descr_regions.txt"), true},
      {"the region picture", base + QStringLiteral("/map_regions.tga"), true},
      {"the feature picture", base + QStringLiteral("/map_features.tga"), true},
#ifndef Q_OS_WIN // where QFile::link makes a shortcut, not a link
      {"the region picture through a link", root + QStringLiteral("base_link/map_regions.tga"), true},
#endif
      {"the region picture in other letters", base + QStringLiteral("/MAP_REGIONS.TGA"), true},
      {"a new file in the mod's data folder", root + QStringLiteral("mymod/data/overview.png"), true},
      {"the strategy file", root + QStringLiteral("mymod/data/world/maps/campaign/imperial_campaign/descr_strat.txt"),
       true},
      {"the mod's resource types", root + QStringLiteral("mymod/data/descr_sm_resources.txt"), true},
      {"a palette icon", program.Folder() + QStringLiteral("images/select.png"), true},
      {"the settings", program.Folder() + QStringLiteral("Options.ini"), true},
      {"the resource names", program.Folder() + QStringLiteral("resources.txt"), true},
      {"beside the mod's data folder", root + QStringLiteral("mymod/imperial_campaign_map.png"), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QByteArray before = QFile::exists(row.target) ? ReadFile(row.target) : QByteArray();
    // The picture comes before the campaign among the arguments: refused all the same.
    const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--render"),
                                  row.target, QStringLiteral("--campaign"), root + QStringLiteral("mymod")});
    if (row.refused) {
      EXPECT_EQ(run.Code, 2) << run.Show();
      EXPECT_TRUE(run.ErrText().contains(QStringLiteral("which the campaign or the program reads"))) << run.Show();
      EXPECT_TRUE(run.ErrText().contains(row.target)) << run.Show();
      EXPECT_EQ(QFile::exists(row.target) ? ReadFile(row.target) : QByteArray(), before);
    } else {
      EXPECT_EQ(run.Code, 0) << run.Show();
      EXPECT_EQ(ReadFile(row.target).left(4), QByteArray("\x89PNG"));
    }
  }
  // The campaign is whole.
  EXPECT_EQ(ReadFile(base + QStringLiteral("/map_regions.tga")), MakeTga(4, 3, kRegionsPicture));
}

// The four files in one folder, as a modder keeps a campaign to edit: a
// picture named as one of them in other letters is refused (on Linux it
// would be a second region picture, and the campaign would no longer open),
// and so is any name that another file of the folder has in other letters.
TEST(CliRender, ANameTheFolderHasInAnotherLetterCaseIsRefused) {
  TProgram program;
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/north/");
  WriteSmallCampaign(folder, folder);
  WriteFile(folder + QStringLiteral("overview.png"), "older picture");
  const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);

  struct Row {
    const char* name;   // in the campaign's folder
    const char* reason; // in the message; empty when the picture is saved
  };
  const Row rows[] = {
      {"Map_Regions.TGA", "which the campaign or the program reads"},
      {"MAP_FEATURES.tga", "which the campaign or the program reads"},
      {"Descr_Strat.txt", "which the campaign or the program reads"},
#ifndef Q_OS_WIN // where the file system takes both names for one file
      {"Overview.PNG", "differs only in letter case"},
      {"OVERVIEW.png", "differs only in letter case"},
#endif
      {"overview.png", ""}, // its own name: replaced
      {"north_map.png", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString target = folder + QString::fromLatin1(row.name);
    const QByteArray regions = ReadFile(folder + QStringLiteral("map_regions.tga"));
    const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"), folder,
                                  QStringLiteral("--render"), target});
    if (*row.reason) {
      EXPECT_EQ(run.Code, 2) << run.Show();
      EXPECT_TRUE(run.ErrText().contains(QString::fromLatin1(row.reason))) << run.Show();
      EXPECT_TRUE(run.ErrText().contains(target)) << run.Show();
      // Nothing written: no second spelling beside the first.
      EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);
      EXPECT_EQ(ReadFile(folder + QStringLiteral("map_regions.tga")), regions);
    } else {
      EXPECT_EQ(run.Code, 0) << run.Show();
      EXPECT_EQ(ReadFile(target).left(4), QByteArray("\x89PNG"));
    }
  }
  // The campaign still opens.
  const TRun check = program.Run({QStringLiteral("--campaign"), folder, QStringLiteral("--check")});
  EXPECT_NE(check.Code, 1) << check.Show();
}

// Each --write replaces the .bak of the run before; the versions it replaced
// stay in the user's data folder, which both programs share.
TEST(CliWrite, EveryReplacedVersionIsKeptInTheUsersDataFolder) {
  TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  const QString strat = dir.path() + QStringLiteral("/descr_strat.txt");
  const QByteArray asMade = ReadFile(strat);
  const auto write = [&](const QStringList& edit) {
    const TRun run = program.Run(QStringList{QStringLiteral("--campaign"), dir.path()} + edit +
                                 QStringList{QStringLiteral("--write")});
    EXPECT_EQ(run.Code, 0) << run.Show();
  };
  write({QStringLiteral("--erase"), QStringLiteral("0,0")});
  const QByteArray first = ReadFile(strat);
  write({QStringLiteral("--erase"), QStringLiteral("2,0")});
  EXPECT_EQ(ReadFile(strat + QStringLiteral(".bak")), first); // the modder's own file is gone from here
  const TBackupStore store(strat, qEnvironmentVariable("CARAVAN_DATA_HOME") + QStringLiteral("/backups"));
  QList<QByteArray> kept;
  for (const TBackupStore::TVersion& version : store.Versions())
    kept.append(ReadFile(version.Path));
  EXPECT_EQ(kept, (QList<QByteArray>{first, asMade}));
}
