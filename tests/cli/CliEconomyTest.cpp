// SPDX-License-Identifier: MIT
// caravan-cli --print economy (each described region's resources as CSV,
// valued by the campaign's type list) and --find NAME (every placed resource
// of one type).
#include "tests/cli/CliHarness.h"

using namespace clitest;

namespace {

// The small campaign's picture, with Region_A named so that CSV must quote
// it and Region_B in Cyrillic letters.
const QString kEconomyRegions = QStringLiteral(
    "Gaul, \"North\"\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n\twine, iron\r\n\t3\r\n\t4\r\n"
    "Регион_Б\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk\r\n\t5\r\n\t6\r\n");

// Quantities on some lines only; dogs are hidden, gold is in no list, and
// 9,9 lies off the map, in no described region.
const QString kEconomyStrat = QStringLiteral("resource\twine,\t3,\t0,\t0\n"
                                             "resource\tsilk,\t2,\t0\n"
                                             "resource\twine,\t0,\t2\n"
                                             "resource\tiron,\t2,\t1,\t2\n"
                                             "resource\tsilk,\t4,\t2,\t2\n"
                                             "resource\tdogs,\t0,\t1\n"
                                             "resource\tgold,\t3,\t2\n"
                                             "resource\twine,\t9,\t9\n");

// A missing, a non-numeric and a negative trade value, and a valued type
// that is not placed.
const char kTypeList[] = "type\twine\ntrade_value\t5\n"
                         "type\tiron\ntrade_value\tcheap\n"
                         "type\tsilk\ntrade_value\t7\n"
                         "type\tamber\ntrade_value\t9\n"
                         "type\ttea\ntrade_value\t-2\n";

class CliEconomy : public testing::Test {
protected:
  CliEconomy() : f_Program(kResources + QStringLiteral("dogs\tСобаки\n")) {
    const QString folder = f_Dir.path();
    WriteFile(folder + QStringLiteral("/descr_regions.txt"), Utf8Bom(kEconomyRegions));
    WriteFile(folder + QStringLiteral("/map_regions.tga"), MakeTga(4, 3, kRegionsPicture));
    WriteFile(folder + QStringLiteral("/map_features.tga"), MakeTga(4, 3, std::vector<int32_t>(12, 0)));
    WriteFile(folder + QStringLiteral("/descr_strat.txt"), kEconomyStrat.toUtf8());
  }
  void WriteTypeList() { WriteFile(f_Dir.path() + QStringLiteral("/descr_sm_resources.txt"), QByteArray(kTypeList)); }
  TRun Run(QStringList arguments) const {
    arguments.prepend(f_Dir.path());
    arguments.prepend(QStringLiteral("--campaign"));
    return f_Program.Run(arguments);
  }

  QTemporaryDir f_Dir;
  TProgram f_Program;
};

TEST_F(CliEconomy, RowsPerRegionAndTypeValuedByTheTypeList) {
  WriteTypeList();
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), QStringLiteral("region,type,count,quantity,value\r\n"
                                                        "\"Gaul, \"\"North\"\"\",wine,2,4,20\r\n"
                                                        "\"Gaul, \"\"North\"\"\",iron,1,2,\r\n"
                                                        "Регион_Б,silk,2,5,35\r\n")
                                             .toStdString());
}

// Without a type list nothing has a value: the counts and quantities stay.
TEST_F(CliEconomy, WithoutATypeListCountsOnly) {
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), QStringLiteral("region,type,count,quantity,value\r\n"
                                                        "\"Gaul, \"\"North\"\"\",wine,2,4,\r\n"
                                                        "\"Gaul, \"\"North\"\"\",iron,1,2,\r\n"
                                                        "Регион_Б,silk,2,5,\r\n")
                                             .toStdString());
}

// The game's list stands in for a campaign without one of its own.
TEST_F(CliEconomy, TheGamesTypeListGivesTheValuesOfACampaignWithoutOne) {
  QTemporaryDir game;
  WriteFile(game.path() + QStringLiteral("/data/descr_sm_resources.txt"),
            QByteArray("{ \"resources\": [ \"silk\": { \"trade value\": 10, }, ], }\n"));
  const TRun run = Run({QStringLiteral("--game"), game.path(), QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.OutText().endsWith(QStringLiteral("Регион_Б,silk,2,5,50\r\n"))) << run.Show();
  EXPECT_TRUE(run.OutText().contains(QStringLiteral(",wine,2,4,\r\n"))) << run.Show();
}

// The rows follow the steps: an erased cell's resource leaves its row, a
// placed one joins it.
TEST_F(CliEconomy, RowsFollowTheSteps) {
  WriteTypeList();
  const TRun run = Run({QStringLiteral("--erase"), QStringLiteral("1,2"), QStringLiteral("--place"),
                        QStringLiteral("3,2,wine"), QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), QStringLiteral("region,type,count,quantity,value\r\n"
                                                        "\"Gaul, \"\"North\"\"\",wine,2,4,20\r\n"
                                                        "Регион_Б,wine,1,1,5\r\n"
                                                        "Регион_Б,silk,2,5,35\r\n")
                                             .toStdString());
}

// With the remastered edition's two quantity blocks, the quantities are
// those of the block shown.
TEST_F(CliEconomy, QuantitiesAreThoseOfTheBlockShown) {
  WriteTypeList();
  WriteFile(f_Dir.path() + QStringLiteral("/descr_strat.txt"), "resource_quantity_enabled\n"
                                                               "resource\twine,\t2,\t0,\t0\n"
                                                               "resource\tsilk,\t3,\t2,\t0\n"
                                                               "end\n"
                                                               "resource_quantity_disabled\n"
                                                               "resource\twine,\t1,\t0,\t0\n"
                                                               "resource\tsilk,\t1,\t2,\t0\n"
                                                               "end\n");
  const QString header = QStringLiteral("region,type,count,quantity,value\r\n");
  const TRun enabled = Run({QStringLiteral("--block"), QStringLiteral("enabled"), QStringLiteral("--find"),
                            QStringLiteral("silk"), QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(enabled.Code, 0) << enabled.Show();
  EXPECT_EQ(enabled.OutText().toStdString(),
            (QStringLiteral("2,0 Регион_Б 3\r\n") + header +
             QStringLiteral("\"Gaul, \"\"North\"\"\",wine,1,2,10\r\nРегион_Б,silk,1,3,21\r\n"))
                .toStdString());
  const TRun disabled = Run(
      {QStringLiteral("--block"), QStringLiteral("disabled"), QStringLiteral("--print"), QStringLiteral("economy")});
  ASSERT_EQ(disabled.Code, 0) << disabled.Show();
  EXPECT_EQ(disabled.OutText().toStdString(),
            (header + QStringLiteral("\"Gaul, \"\"North\"\"\",wine,1,1,5\r\nРегион_Б,silk,1,1,7\r\n")).toStdString());
}

struct TFindCase {
  const char* what;
  const char* name;
  int code;
  const char* out; // UTF-8, when found
};

void PrintTo(const TFindCase& c, std::ostream* os) { *os << c.what; }

class CliFind : public CliEconomy, public testing::WithParamInterface<TFindCase> {};

TEST_P(CliFind, PrintsThePlacesOfOneType) {
  WriteTypeList();
  const TFindCase& c = GetParam();
  const TRun run = Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--find"),
                        QString::fromUtf8(c.name), QStringLiteral("--print"), QStringLiteral("economy")});
  EXPECT_EQ(run.Code, c.code) << run.Show();
  // Found, the lines come before the next output; refused, before any output.
  if (c.code == 0) {
    const std::string out = std::string(c.out) + "region,type,count";
    EXPECT_EQ(run.Out.left(qsizetype(out.size())).toStdString(), out) << run.Show();
  } else {
    EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  }
  if (c.code == 2) {
    EXPECT_TRUE(run.ErrText().contains(QString::fromUtf8(c.name))) << run.Show();
  }
}

const TFindCase kFindCases[] = {
    {"a type placed in two regions, in the order of the strategy lines", "WINE", 0,
     "0,0 Gaul, \"North\" 3\r\n0,2 Gaul, \"North\" 1\r\n9,9 - 1\r\n"},
    {"a type with quantities", "silk", 0, "2,0 Регион_Б 1\r\n2,2 Регион_Б 4\r\n"},
    // dogs are left out of the strategy lines, not out of the map.
    {"a hidden type", "dogs", 0, "0,1 Gaul, \"North\" 1\r\n"},
    {"a listed type with no placements", "amber", 0, ""},
    {"a name no list knows", "copper", 2, nullptr},
    {"a name only the strategy file gives", "gold", 2, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Types, CliFind, testing::ValuesIn(kFindCases));

// The found places are those of the strategy lines, line for line.
TEST_F(CliEconomy, FoundPlacesAreThoseOfTheStrategyLines) {
  WriteTypeList();
  const TRun run = Run({QStringLiteral("--place"), QStringLiteral("1,0,silk"), QStringLiteral("--find"),
                        QStringLiteral("silk"), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QStringList lines = run.OutText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QStringList found, written;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("resource\tsilk,"))) {
      const QStringList fields = line.split(u',');
      written.append(fields[fields.size() - 2].trimmed() + u',' + fields.last().trimmed());
    } else if (!line.startsWith(u';') && !line.startsWith(QStringLiteral("resource"))) {
      found.append(line.section(u' ', 0, 0));
    }
  }
  EXPECT_EQ(found.join(u'|').toStdString(), "1,0|2,0|2,2") << run.Show();
  EXPECT_EQ(found, written) << run.Show();
}

} // namespace

// --print trade: the land trade of each ordered pair of bordering regions,
// names as the file writes them, two decimals; the roads and trade rights
// assumed; bad values refused with the flag and its range.
TEST_F(CliEconomy, LandTradePerBorderingPair) {
  WriteTypeList();
  // A lacks silk (1 + 4, value 7), B lacks wine (3 + 1, value 5); iron and
  // gold have no value, the hidden dogs pay nothing; no settlements.
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("trade")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), QStringLiteral("region,neighbour,resources,population,income\r\n"
                                                        "\"Gaul, \"\"North\"\"\",Регион_Б,70.00,0.00,70.00\r\n"
                                                        "Регион_Б,\"Gaul, \"\"North\"\"\",40.00,0.00,40.00\r\n")
                                             .toStdString());
  const TRun assumed = Run({QStringLiteral("--roads"), QStringLiteral("1"), QStringLiteral("--without-trade-rights"),
                            QStringLiteral("--print"), QStringLiteral("trade")});
  ASSERT_EQ(assumed.Code, 0) << assumed.Show();
  EXPECT_TRUE(assumed.OutText().contains(QStringLiteral(",70.00,0.00,46.20\r\n"))) << assumed.Show();
  EXPECT_TRUE(assumed.OutText().contains(QStringLiteral(",40.00,0.00,26.40\r\n"))) << assumed.Show();
  for (const char* bad : {"7", "x", "-1"}) {
    const TRun refused = Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--roads"),
                              QString::fromLatin1(bad), QStringLiteral("--print"), QStringLiteral("trade")});
    EXPECT_EQ(refused.Code, 2) << refused.Show();
    EXPECT_TRUE(refused.ErrText().contains(QStringLiteral("--roads wants a whole number from 0 to 3")))
        << refused.Show();
  }
}

// In a file with quantity blocks the block shown counts: here silk stands
// only in the block with quantities.
TEST_F(CliEconomy, LandTradeFollowsTheBlockShown) {
  WriteTypeList();
  WriteFile(f_Dir.path() + QStringLiteral("/descr_strat.txt"), "resource_quantity_enabled\n"
                                                               "resource\twine,\t3,\t0,\t0\n"
                                                               "resource\tsilk,\t2,\t2,\t0\n"
                                                               "end\n"
                                                               "resource_quantity_disabled\n"
                                                               "resource\twine,\t1,\t0,\t0\n"
                                                               "end\n");
  const auto rows = [&](const char* block) {
    const TRun run = Run(
        {QStringLiteral("--block"), QString::fromLatin1(block), QStringLiteral("--print"), QStringLiteral("trade")});
    EXPECT_EQ(run.Code, 0) << run.Show();
    return run.OutText().split(QStringLiteral("\r\n")).mid(1, 2);
  };
  EXPECT_EQ(rows("enabled"), (QStringList{QStringLiteral("\"Gaul, \"\"North\"\"\",Регион_Б,28.00,0.00,28.00"),
                                          QStringLiteral("Регион_Б,\"Gaul, \"\"North\"\"\",30.00,0.00,30.00")}));
  EXPECT_EQ(rows("disabled"), (QStringList{QStringLiteral("\"Gaul, \"\"North\"\"\",Регион_Б,0.00,0.00,0.00"),
                                           QStringLiteral("Регион_Б,\"Gaul, \"\"North\"\"\",10.00,0.00,10.00")}));
}
