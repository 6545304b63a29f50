// SPDX-License-Identifier: MIT
// The folder forms --campaign accepts, and a mod's own resource types.
#include "tests/cli/CliHarness.h"

using namespace clitest;

namespace {

// The small campaign with one line more, on the sea cell (3, 1): tea, a type
// only a mod's descr_sm_resources.txt declares, and rome, a hidden one.
const QString kModStrat = kDescrStrat + QStringLiteral("resource tea, 3, 1\nresource\trome,\t3,\t1\n");
const QString kModLines = kStratLines + QStringLiteral(";-1: 41 140 233 |\r\nresource\ttea,\t3,\t1\r\n");
const QString kModTypes =
    QStringLiteral(";; the mod's resource types\n{\n  \"resources\": [\n    \"tea\": { \"subtype\": \"farmable\", },\n"
                   "    \"rome\": { \"subtype\": \"hidden\" },\n  ],\n}\n");

struct FolderCase {
  const char* what;
  const char* base;        // where descr_regions.txt and the pictures stand
  const char* strat;       // where descr_strat.txt stands
  const char* modTypes;    // where descr_sm_resources.txt stands, or nullptr
  const char* campaign;    // the folder given to --campaign
  const char* stratOption; // the file given to --strat, or nullptr
  bool mod;                // the campaign's lines name the mod's types
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }

class CliFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(CliFolders, FindTheCampaignFiles) {
  const FolderCase& c = GetParam();
  TProgram program;
  QTemporaryDir dir;
  const auto path = [&](const char* relative) { return dir.path() + u'/' + QString::fromUtf8(relative); };
  WriteSmallCampaign(path(c.base), path(c.strat), c.mod ? kModStrat : kDescrStrat);
  if (c.modTypes)
    WriteFile(path(c.modTypes) + QStringLiteral("/descr_sm_resources.txt"), kModTypes.toUtf8());
  QStringList arguments = {QStringLiteral("--campaign"), path(c.campaign)};
  if (c.stratOption) {
    // Another strategy file, with the lines as the editor writes them.
    WriteFile(path(c.stratOption), kStratLines.toUtf8());
    arguments << QStringLiteral("--strat") << path(c.stratOption);
  }
  const TRun run = program.Run(arguments << QStringLiteral("--print") << QStringLiteral("strat"));
  ASSERT_EQ(run.Code, 0) << c.what << "\n" << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), (c.mod ? kModLines : kStratLines).toStdString()) << c.what;
  if (c.stratOption) {
    EXPECT_TRUE(run.Err.isEmpty()) << run.Show(); // the produced lines read back without a warning
  }
}

const FolderCase kFolderCases[] = {
    {"the four files in one folder", "c", "c", nullptr, "c", nullptr, false},
    {"a mod's data folder", "mod/data/world/maps/base", "mod/data/world/maps/campaign/imperial_campaign", "mod/data",
     "mod/data", nullptr, true},
    {"the folder above data", "mod/data/world/maps/base", "mod/data/world/maps/campaign/imperial_campaign", "mod/data",
     "mod", nullptr, true},
    {"a campaign folder of another name, the types beside the base files", "mod/data/world/maps/base",
     "mod/data/world/maps/campaign/grand_campaign", "mod/data/world/maps/base", "mod", nullptr, true},
    {"--strat picks another strategy file", "c", "c", nullptr, "c", "elsewhere/lines.txt", false},
    {"--strat in a mod", "mod/data/world/maps/base", "mod/data/world/maps/campaign/imperial_campaign", nullptr,
     "mod/data", "lines.txt", false},
};

INSTANTIATE_TEST_SUITE_P(Forms, CliFolders, testing::ValuesIn(kFolderCases));

// Without the mod's file, its types are names the catalogue lacks: placed but
// hidden, so they vanish from the produced lines.
TEST(CliModTypes, WithoutTheirFileTheyAreHidden) {
  TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path(), kModStrat);
  const TRun run =
      program.Run({QStringLiteral("--campaign"), dir.path(), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText(), kStratLines);
}

// A hidden type of the mod is a listed name, but random placement must not
// pick it: it would be placed where nobody sees it and never written.
TEST(CliModTypes, RandomPlacementLeavesHiddenTypesOut) {
  TProgram program(QStringLiteral("wine\tВино\n"));
  QTemporaryDir dir;
  const QString data = dir.path() + QStringLiteral("/data");
  WriteSmallCampaign(data + QStringLiteral("/world/maps/base"),
                     data + QStringLiteral("/world/maps/campaign/imperial_campaign"), QStringLiteral("\n"));
  WriteFile(data + QStringLiteral("/descr_sm_resources.txt"), kModTypes.toUtf8());
  for (const char* seed : {"1", "2", "3", "4"}) {
    const TRun run = program.Run({QStringLiteral("--campaign"), data, QStringLiteral("--seed"), QString::fromUtf8(seed),
                                  QStringLiteral("--select"), QStringLiteral("all"), QStringLiteral("--add-random"),
                                  QStringLiteral("3"), QStringLiteral("--print"), QStringLiteral("memo")});
    ASSERT_EQ(run.Code, 0) << run.Show();
    EXPECT_FALSE(run.OutText().contains(QStringLiteral("rome"))) << "seed " << seed << "\n" << run.Show();
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("tea"))) << "seed " << seed << "\n" << run.Show();
  }
}

// A campaign copied from Windows keeps the letter case it was made with: it
// is read, and a write goes into its own file (and its backup beside it),
// never into a second file of the expected spelling.
TEST(CliLetterCase, AWindowsCaseCampaignIsReadAndWrittenUnderItsOwnNames) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows itself opens a file in any letter case, and cannot hold two spellings";
#endif
  TProgram program;
  QTemporaryDir dir;
  const QString c = dir.path() + QStringLiteral("/c");
  WriteSmallCampaign(c, c);
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"}) {
    QString windows = QString::fromUtf8(name);
    windows[0] = windows[0].toUpper();
    windows[windows.indexOf(u'_') + 1] = windows[windows.indexOf(u'_') + 1].toUpper();
    ASSERT_TRUE(QDir(c).rename(QString::fromUtf8(name), windows)) << name;
  }
  const TRun run = program.Run({QStringLiteral("--campaign"), c, QStringLiteral("--place"), QStringLiteral("3,0,silk"),
                                QStringLiteral("--write")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(QDir(c).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("Descr_Regions.txt"), QStringLiteral("Descr_Strat.txt"),
                         QStringLiteral("Descr_Strat.txt.bak"), QStringLiteral("Map_Features.tga"),
                         QStringLiteral("Map_Regions.tga")}));
  EXPECT_EQ(ReadFile(c + QStringLiteral("/Descr_Strat.txt.bak")), kDescrStrat.toUtf8());
  EXPECT_TRUE(ReadFile(c + QStringLiteral("/Descr_Strat.txt")).contains("silk,\t3,\t0"));

  // A second strategy file, differing only in case: the run stops and names both.
  WriteFile(c + QStringLiteral("/descr_strat.txt"), kDescrStrat.toUtf8());
  const TRun twice = program.Run({QStringLiteral("--campaign"), c, QStringLiteral("--print"), QStringLiteral("strat")});
  EXPECT_EQ(twice.Code, 1) << twice.Show();
  EXPECT_TRUE(twice.ErrText().contains(c + QStringLiteral("/Descr_Strat.txt"))) << twice.Show();
  EXPECT_TRUE(twice.ErrText().contains(c + QStringLiteral("/descr_strat.txt"))) << twice.Show();
}

// A campaign without a type list of its own uses the game's: found above a
// mod under the game's mods/ folder, given with --game, or kept in
// Options.ini. "Create missing" then places only listed types and names the
// ones it left out.
TEST(CliGameFolder, TheGamesListDecidesWhatAFillPlaces) {
  TProgram program;
  QTemporaryDir dir;
  const QString game = dir.path() + QStringLiteral("/game");
  WriteFile(game + QStringLiteral("/data/descr_sm_resources.txt"), "type wine\r\ntype silk\r\n");
  const QString away = dir.path() + QStringLiteral("/away");
  WriteSmallCampaign(away, away, QStringLiteral("\n"));
  const QString mod = game + QStringLiteral("/mods/mymod/data");
  WriteSmallCampaign(mod + QStringLiteral("/world/maps/base"),
                     mod + QStringLiteral("/world/maps/campaign/imperial_campaign"), QStringLiteral("\n"));
  const QStringList fill = {QStringLiteral("--select"), QStringLiteral("all"), QStringLiteral("--create-missing"),
                            QStringLiteral("--print"), QStringLiteral("strat")};
  const auto placed = [](const TRun& run) {
    QStringList types;
    for (const QString& line : run.OutText().split(QStringLiteral("\r\n")))
      if (line.startsWith(QStringLiteral("resource\t")))
        types << line.section(u'\t', 1, 1).chopped(1);
    types.sort();
    return types;
  };

  struct TCase {
    const char* What;
    QStringList Arguments;
    QString OptionsIni;
  };
  const TCase listed[] = {
      {"a mod under the game's mods/", {QStringLiteral("--campaign"), mod}, {}},
      {"--game", {QStringLiteral("--campaign"), away, QStringLiteral("--game"), game}, {}},
      {"GameFolder of Options.ini",
       {QStringLiteral("--campaign"), away},
       QStringLiteral("[Interface]\nGameFolder=") + game},
  };
  for (const TCase& c : listed) {
    WriteFile(program.Folder() + QStringLiteral("Options.ini"), c.OptionsIni.toUtf8());
    const TRun run = program.Run(c.Arguments + fill);
    ASSERT_EQ(run.Code, 0) << c.What << "\n" << run.Show();
    EXPECT_EQ(placed(run), (QStringList{QStringLiteral("silk"), QStringLiteral("wine")})) << c.What;
    // amber, in no catalogue, was never created: only iron was left out for the list.
    EXPECT_TRUE(run.ErrText().endsWith(QStringLiteral(": iron\r\n"))) << c.What << "\n" << run.Show();
  }

  // Without a list, the catalogue's types as before, and nothing to say.
  WriteFile(program.Folder() + QStringLiteral("Options.ini"), "");
  const TRun plain = program.Run(QStringList{QStringLiteral("--campaign"), away} + fill);
  ASSERT_EQ(plain.Code, 0) << plain.Show();
  EXPECT_EQ(placed(plain), (QStringList{QStringLiteral("iron"), QStringLiteral("silk"), QStringLiteral("wine")}));
  EXPECT_FALSE(plain.ErrText().contains(QStringLiteral("iron"))) << plain.Show();
}

TEST(CliGameFolder, AGameFolderWithoutTheListIsRefused) {
  TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  for (const QString& game : {dir.path() + QStringLiteral("/no such game"), dir.path()}) {
    const TRun run = program.Run({QStringLiteral("--campaign"), dir.path(), QStringLiteral("--game"), game,
                                  QStringLiteral("--print"), QStringLiteral("strat")});
    EXPECT_EQ(run.Code, 2) << run.Show();
    EXPECT_TRUE(run.ErrText().contains(game)) << run.Show();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  }
}

} // namespace
