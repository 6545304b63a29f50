// SPDX-License-Identifier: MIT
// caravan-cli --check: one finding a line, errors first, exit 3 on an error;
// --place refusing what the catalogue does not know and cells off the map;
// and a campaign's own type list deciding whether dogs are written.
#include "tests/cli/CliHarness.h"

#include <QRegularExpression>

using namespace clitest;

namespace {

// A 5 x 3 campaign without fault, rows from the top:
//   A A B B ~
//   A k B p ~      k (1,1): Town_A; p (3,1): Region_B's port
//   A A B k ~      k (3,0): Town_B
const std::vector<int32_t> kCleanPicture = {kA, kA, kB, kB, kSea, kA, kCity, kB, kPort, kSea, kA, kA, kB, kCity, kSea};
const QString kCleanStrat = QStringLiteral("resource\twine,\t0,\t0\nresource\tiron,\t0,\t2\nresource\tsilk,\t2,\t2\n");

void WriteCleanCampaign(const QString& folder, const QString& strat = kCleanStrat) {
  // amber is in no list: a region naming it would be a fault.
  WriteFile(folder + QStringLiteral("/descr_regions.txt"),
            Utf8Bom(QString(kDescrRegions).replace(QStringLiteral("wine, iron, amber"), QStringLiteral("wine, iron"))));
  WriteFile(folder + QStringLiteral("/map_regions.tga"), MakeTga(5, 3, kCleanPicture));
  WriteFile(folder + QStringLiteral("/map_features.tga"), MakeTga(5, 3, std::vector<int32_t>(15, 0)));
  WriteFile(folder + QStringLiteral("/descr_strat.txt"), strat.toUtf8());
}

TEST(CliCheck, ACleanCampaignPrintsNothingAndExitsWithZero) {
  const TProgram program;
  QTemporaryDir dir;
  WriteCleanCampaign(dir.path());
  const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"),
                                dir.path(), QStringLiteral("--check")});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
}

// Warnings and notes alone leave the exit status 0.
TEST(CliCheck, WarningsAloneExitWithZero) {
  const TProgram program;
  QTemporaryDir dir;
  WriteCleanCampaign(dir.path(), kCleanStrat + QStringLiteral("resource\twine,\t4,\t0\nresources\tiron,\t1,\t1\n"));
  const TRun run =
      program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"), dir.path(),
                   QStringLiteral("--erase"), QStringLiteral("2,2"), QStringLiteral("--check")});
  EXPECT_EQ(run.Code, 0) << run.Show();
  const QStringList lines = run.OutText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << run.Show();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("warning - -: descr_strat.txt line 5: "))) << run.Show();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("warning 4,0 -: resource \"wine\" lies on a cell of no land region")))
      << run.Show();
  // The erased silk is what the step left missing.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("note 3,0 Region_B: described resources not placed in the region: "
                                                 "silk")))
      << run.Show();
}

// The small campaign of the other tests: Region_B has no settlement (the
// city's neighbours are Region_A's), and gold is no listed type.
TEST(CliCheck, ErrorsComeFirstAndExitWithThree) {
  const TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  const TRun run =
      program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"), dir.path(),
                   QStringLiteral("--check"), QStringLiteral("--print"), QStringLiteral("strat")});
  EXPECT_EQ(run.Code, 3) << run.Show();
  EXPECT_TRUE(run.OutText().endsWith(kStratLines)) << run.Show(); // the other outputs still come
  const QStringList lines =
      run.OutText().left(run.OutText().size() - kStratLines.size()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  static const QRegularExpression form(QStringLiteral("^(error|warning|note) (-|\\d+,\\d+) (-|\\S+): \\S"));
  int rank = 0;
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = form.match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    const int lineRank = match.captured(1) == u"error" ? 0 : match.captured(1) == u"warning" ? 1 : 2;
    EXPECT_GE(lineRank, rank) << run.Show();
    rank = lineRank;
  }
  EXPECT_TRUE(lines.contains(QStringLiteral("error 2,0 Region_B: region has no settlement cell: each region needs "
                                            "exactly one settlement pixel (black)")))
      << run.Show();
  EXPECT_TRUE(lines.contains(QStringLiteral("error 3,2 Region_B: resource type \"gold\" is in no resource list "
                                            "(resources.txt): a placed resource must be of a known type")))
      << run.Show();
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^warning - -: descr_strat.txt line [78]: "))).size(), 2)
      << run.Show();
}

TEST(CliCheck, PlaceRefusesUnknownNamesAndCellsOffTheMap) {
  const TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  struct Case {
    const char* place;
    const char* named;
  };
  const Case cases[] = {
      {"1,2,copper", "\"copper\""},
      // Names a reader added from the campaign's files are no more known.
      {"1,2,gold", "\"gold\""},
      {"4,0,wine", "4,0"},
      {"0,3,wine", "0,3"},
      {"-1,0,wine", "-1,0"},
  };
  for (const Case& c : cases) {
    const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"),
                                  dir.path(), QStringLiteral("--place"), QString::fromUtf8(c.place),
                                  QStringLiteral("--print"), QStringLiteral("strat")});
    EXPECT_EQ(run.Code, 2) << c.place << "\n" << run.Show();
    EXPECT_TRUE(run.ErrText().contains(QString::fromUtf8(c.named))) << c.place << "\n" << run.Show();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  }
}

// The campaign's descr_sm_resources.txt decides: dogs listed as an ordinary
// type are written like any other, listed as hidden (or not listed) they are not.
struct TDogsCase {
  const char* what;
  const char* types; // nullptr: the campaign has no descr_sm_resources.txt
  bool written;
};

class CliDogs : public testing::TestWithParam<TDogsCase> {};

TEST_P(CliDogs, TheCampaignsTypeListDecides) {
  const TDogsCase& c = GetParam();
  const TProgram program(kResources + QStringLiteral("dogs\tСобаки\n"));
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path(), kDescrStrat + QStringLiteral("resource\tdogs,\t0,\t1\n"));
  if (c.types)
    WriteFile(dir.path() + QStringLiteral("/descr_sm_resources.txt"), QByteArray(c.types));
  const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"),
                                dir.path(), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  QString expected = kStratLines;
  if (c.written)
    expected.replace(QStringLiteral("resource\tiron,\t1,\t2\r\n"),
                     QStringLiteral("resource\tiron,\t1,\t2\r\nresource\tdogs,\t0,\t1\r\n"));
  EXPECT_EQ(run.OutText().toStdString(), expected.toStdString()) << c.what;
}

const TDogsCase kDogsCases[] = {
    {"no type list", nullptr, false},
    {"classic, ordinary", "type\twine\ntrade_value\t10\n\ntype\t\tdogs\t; hunting dogs\ntrade_value\t3\n", true},
    {"JSON-like, ordinary", ";; types\n{\n  \"resources\": [\n    \"dogs\": { \"subtype\": \"farmable\", },\n  ],\n}\n",
     true},
    {"JSON-like, hidden", "{\"resources\": [\n  \"wine\": {},\n  \"dogs\": { \"subtype\": \"hidden\" },\n],}\n", false},
    {"classic, dogs not listed", "type\twine\n", false},
};

void PrintTo(const TDogsCase& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Lists, CliDogs, testing::ValuesIn(kDogsCases));

} // namespace
