// SPDX-License-Identifier: MIT
// caravan-cli and the resource lines of descr_regions.txt: --print
// region-resources, the --region-resource steps written by --write and shown
// by --diff, and the arguments refused.
#include "catalogue/Text.h"
#include "tests/cli/CliHarness.h"

using namespace clitest;
using namespace Qt::StringLiterals;

namespace {

// Each test gets the small campaign in its own folder and a buildings file declaring capital and
// amber as hidden resources.
class CliRegionResources : public testing::Test {
protected:
  CliRegionResources() {
    WriteSmallCampaign(Folder, Folder);
    // With this file amber, already on Region_A's line, and any added capital are listed as hidden
    // rather than undeclared.
    WriteFile(Folder + u"/export_descr_buildings.txt"_s, "; buildings\r\nhidden_resources capital amber\r\n");
  }
  // Prepended in reverse, so the line reads --lang en --campaign Folder followed by the test's own
  // arguments.
  TRun Run(QStringList arguments) const {
    arguments.prepend(Folder);
    arguments.prepend(u"--campaign"_s);
    arguments.prepend(u"en"_s);
    arguments.prepend(u"--lang"_s);
    return Program.Run(arguments);
  }
  QByteArray RegionsFile() const { return ReadBytes(Folder + u"/descr_regions.txt"_s); }

  TProgram Program;
  QTemporaryDir Dir;
  QString Folder = Dir.path();
};

TEST_F(CliRegionResources, PrintsEveryNameWithItsKind) {
  // The step is applied before the print: "+Capital" appears as capital on Region_B, after the
  // names its line already had.
  const TRun run = Run({u"--region-resource"_s, u"Region_B,+Capital"_s, u"--print"_s, u"region-resources"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText(), u"region,resource,kind\r\n"
                           "Region_A,wine,visible\r\nRegion_A,iron,visible\r\nRegion_A,amber,hidden\r\n"
                           "Region_B,silk,visible\r\nRegion_B,capital,hidden\r\n"_s)
      << run.Show();
}

// Region_A's line holds amber; a step adds capital to Region_B's before
// the requirements are judged.
TEST_F(CliRegionResources, PrintsTheRequirementsThatNameResources) {
  // Replaces the fixture's buildings file with one whose level and whose recruit line each name a
  // resource; the law_bonus line names none and gets no row.
  WriteFile(Folder + u"/export_descr_buildings.txt"_s,
            "hidden_resources capital amber\r\n"
            "building keep\r\n{\r\n\tlevels hall\r\n\t{\r\n"
            "\t\thall requires factions { all, } and hidden_resource amber ; a comment\r\n"
            "\t\t{\r\n\t\t\trecruit \"city guard\" 0 requires not hidden_resource capital\r\n"
            "\t\t\tlaw_bonus bonus 1 requires factions { all, }\r\n\t\t}\r\n\t}\r\n}\r\n");
  const TRun run = Run({u"--region-resource"_s, u"Region_B,+capital"_s, u"--print"_s, u"requirements"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  // Both rows count 1 region: only Region_A holds amber, and once capital is added to Region_B
  // only Region_A lacks it. The inner quotes are doubled, as CSV needs.
  EXPECT_EQ(run.OutText(), u"building,level,gates,clause,regions\r\n"
                           "keep,hall,level,\"factions { all, } and hidden_resource amber\",1\r\n"
                           "keep,hall,\"recruit \"\"city guard\"\"\",not hidden_resource capital,1\r\n"_s)
      << run.Show();
}

TEST_F(CliRegionResources, StepsAreWrittenAndDiffedLikePlacements) {
  const QByteArray before = RegionsFile();
  // The region is matched in any letter case; --diff shows both changed lines and writes nothing.
  const TRun diff =
      Run({u"--region-resource"_s, u"region_a,-iron"_s, u"--region-resource"_s, u"Region_B,+gold"_s, u"--diff"_s});
  EXPECT_EQ(diff.Code, 0) << diff.Show();
  EXPECT_TRUE(diff.OutText().contains(u"-\twine, iron, amber\n+\twine, amber\n"_s)) << diff.Show();
  EXPECT_TRUE(diff.OutText().contains(u"-\tsilk\n+\tsilk, gold\n"_s)) << diff.Show();
  EXPECT_EQ(RegionsFile(), before);

  const TRun write = Run({u"--region-resource"_s, u"region_a,-iron"_s, u"--region-resource"_s, u"Region_B,+gold"_s,
                          u"--write"_s, u"--check"_s});
  // Exit 3 comes from --check, after the write: the file is changed all the same, as the message
  // and the comparison below show.
  EXPECT_EQ(write.Code, 3) << write.Show(); // gold is declared nowhere
  EXPECT_TRUE(write.OutText().contains(u" Region_B: resource \"gold\" on the region's resource line"_s))
      << write.Show();
  EXPECT_TRUE(write.ErrText().contains(u"descr_regions.txt written: 2 resource lines changed."_s)) << write.Show();
  QByteArray expected = before;
  // Only the two resource lines differ; everything else, line ends included, stays byte for byte.
  expected.replace("\twine, iron, amber\r\n", "\twine, amber\r\n").replace("\tsilk\r\n", "\tsilk, gold\r\n");
  EXPECT_EQ(RegionsFile(), expected);
  // The backup holds the file as it was before this write.
  EXPECT_EQ(ReadBytes(Folder + u"/descr_regions.txt.bak"_s), before);

  // One line is one line.
  const TRun one = Run({u"--region-resource"_s, u"region_a,+iron"_s, u"--write"_s});
  // The message uses the singular for one changed line.
  EXPECT_EQ(one.Code, 0) << one.Show();
  EXPECT_TRUE(one.ErrText().contains(u"descr_regions.txt written: 1 resource line changed."_s)) << one.Show();
}

TEST_F(CliRegionResources, AnEditThatChangesNothingIsNoChange) {
  const QByteArray before = RegionsFile();
  // WINE is already on Region_A's line in other letters and gold is not on Region_B's, so neither
  // step changes a line: no diff, no write message, no backup.
  const TRun run = Run({u"--region-resource"_s, u"Region_A,+WINE"_s, u"--region-resource"_s, u"Region_B,-gold"_s,
                        u"--diff"_s, u"--write"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  EXPECT_FALSE(run.ErrText().contains(u"descr_regions.txt written"_s)) << run.Show();
  EXPECT_EQ(RegionsFile(), before);
  EXPECT_FALSE(QFile::exists(Folder + u"/descr_regions.txt.bak"_s));
}

// Each value is refused with exit 2 and quoted in the message: an unknown region, a name without +
// or -, a sign without a name, no region, and +none.
TEST_F(CliRegionResources, BadValuesAndUnknownRegionsExitWithTwoAndAreNamed) {
  const struct {
    const char16_t* Value;
    const char16_t* Named;
  } cases[] = {
      {u"Region_C,+gold", u"\"Region_C\""},       {u"Region_A,gold", u"\"Region_A,gold\""},
      {u"Region_A,+", u"\"Region_A,+\""},         {u"+gold", u"\"+gold\""},
      {u"Region_A,+none", u"\"Region_A,+none\""},
  };
  const QByteArray before = RegionsFile();
  for (const auto& c : cases) {
    const TRun run = Run({u"--region-resource"_s, QString::fromUtf16(c.Value), u"--write"_s});
    EXPECT_EQ(run.Code, 2) << run.Show();
    EXPECT_TRUE(run.ErrText().contains(QString::fromUtf16(c.Named))) << run.Show();
  }
  // No refused run touched the file.
  EXPECT_EQ(RegionsFile(), before);
}

// export_descr_buildings.txt of the game folder declares for a campaign
// without one, beside a type list of the campaign's own.
TEST(CliRegionResourcesGame, TheGameFoldersBuildingsDeclareToo) {
  // The campaign has its own type list, but amber is declared only by the game folder's buildings
  // file: with --game it is hidden, without it undeclared.
  const TProgram program;
  QTemporaryDir dir;
  const QString campaign = dir.path() + u"/campaign"_s, game = dir.path() + u"/game"_s;
  QDir().mkpath(campaign);
  QDir().mkpath(game + u"/data"_s);
  WriteSmallCampaign(campaign, campaign);
  WriteFile(campaign + u"/descr_sm_resources.txt"_s, "type wine\ntype iron\ntype silk\n");
  WriteFile(game + u"/data/descr_sm_resources.txt"_s, "type wine\n");
  WriteFile(game + u"/data/export_descr_buildings.txt"_s, ";;hidden_resources iron\nhidden_resources amber\n");
  const TRun run = program.Run({u"--campaign"_s, campaign, u"--game"_s, game, u"--print"_s, u"region-resources"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.OutText().contains(u"Region_A,amber,hidden\r\n"_s)) << run.Show();
  const TRun alone = program.Run({u"--campaign"_s, campaign, u"--print"_s, u"region-resources"_s});
  EXPECT_TRUE(alone.OutText().contains(u"Region_A,amber,undeclared\r\n"_s)) << alone.Show();
}

} // namespace
