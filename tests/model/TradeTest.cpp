// SPDX-License-Identifier: MIT
// The land trade estimate: who borders whom, what each neighbour's goods
// and the two populations pay, and what the roads and trade rights change.
#include "model/Trade.h"
#include "SmallMap.h"
#include "catalogue/EngineInForce.h"
#include "model/MapDocument.h"
#include "model/check/MapCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kC = Rgb(70, 80, 90);
const TColor kD = Rgb(100, 110, 120);
const TColor kSea = Rgb(41, 140, 233);

// Resources of C: wine twice on one cell (3 and 2) and iron, which has no
// trade value; B holds silk, D wine. Settlements give B 400 and C 500; D has
// none, and A's block gives no number.
const QByteArray kStrat = "resource\twine,\t3,\t2,\t1\n"
                          "resource\twine,\t2,\t2,\t1\n"
                          "resource\tiron,\t1,\t3,\t1\n"
                          "resource\tsilk,\t1,\t1,\t1\n"
                          "resource\twine,\t1,\t3,\t0\n"
                          "resource\tdogs,\t4,\t2,\t0\n"
                          "faction\tromans\n"
                          "settlement\n"
                          "{\n"
                          "\tlevel town\n"
                          "\tregion Region_B\n"
                          "\tpopulation 400\n"
                          "\tbuilding\n"
                          "\t{\n"
                          "\t\ttype core_building wooden_pallisade\n"
                          "\t}\n"
                          "}\n"
                          "SETTLEMENT castle ; a castle\n"
                          "{\n"
                          "  REGION Region_C\n"
                          "  Population\t500 ; as given\n"
                          "}\n"
                          "settlement\n"
                          "{\n"
                          "\tregion Region_A\n"
                          "\tpopulation many\n"
                          "}\n";

// A 6 x 2 campaign, rows from the top:
//   ~ B C C ~ ~
//   A ~ C D ~ p
// A touches B only at a corner; the port p has no land beside it and goes to
// the void region.
class Trade : public ::testing::Test {
protected:
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  TMemoryPicture picture;
  TMemoryWarnings warnings;
  std::unique_ptr<TEngine> catalogue;
  std::unique_ptr<TEngineInForce> inForce;
  std::unique_ptr<TMapDocument> doc;

  void SetUp() override {
    QStringList descr;
    for (const auto& [name, color] : {std::pair{"Region_A", kA}, {"Region_B", kB}, {"Region_C", kC}, {"Region_D", kD}})
      descr += RegionBlock(QString::fromLatin1(name), QStringLiteral("Town"), color, QStringLiteral("none"));
    WriteFile(folder + QStringLiteral("descr_regions.txt"), descr.join(u'\n').toUtf8());
    const auto a = int32_t(kA), b = int32_t(kB), c = int32_t(kC), d = int32_t(kD), s = int32_t(kSea),
               p = int32_t(kWhite);
    WriteFile(folder + QStringLiteral("map_regions.tga"), MakeTga(6, 2, {s, b, c, c, s, s, a, s, c, d, s, p}));
    WriteFile(folder + QStringLiteral("map_features.tga"), MakeTga(6, 2, std::vector<int32_t>(12, 0)));
    WriteFile(folder + QStringLiteral("descr_strat.txt"), kStrat);
    WriteFile(folder + QStringLiteral("descr_sm_resources.txt"),
              "type wine\ntrade_value 4\ntype iron\ntype silk\ntrade_value 10\n");
    catalogue = std::make_unique<TEngine>(engine.Folder(), folder + QStringLiteral("descr_sm_resources.txt"), false);
    inForce = std::make_unique<TEngineInForce>(catalogue.get());
    doc = std::make_unique<TMapDocument>(std::make_unique<TMap>(QString(), &picture, uint8_t(6), true, true, 0,
                                                                0xFFFFFF, 0xFF, 0xFFFF, 0x8000,
                                                                TCampaignFiles::InFolder(folder), &warnings));
  }
  void TearDown() override {
    doc.reset();
    inForce.reset();
  }
  TTradeEstimate Estimate(TTradeAssumptions assumptions = {}) const {
    return TTradeEstimate(doc->Map(), TPopulations::Read(*doc->StratScript()), assumptions);
  }
  static int32_t Index(const TTradeEstimate& trade, const char* name) {
    for (size_t i = 0; i < trade.Regions().size(); ++i)
      if (trade.Regions()[i]->Name() == QString::fromLatin1(name))
        return int32_t(i);
    return -1;
  }
};

} // namespace

TEST_F(Trade, BordersGoodsAndPopulationsAsTheGamePays) {
  const TTradeEstimate trade = Estimate();
  // The sea and the void port are no trading regions.
  ASSERT_EQ(trade.Regions().size(), 4u);
  EXPECT_EQ(trade.Populations().Faults().size(), 1u); // Region_A's block
  EXPECT_EQ(trade.Populations().Faults()[0].Region, u"Region_A");
  const int32_t b = Index(trade, "Region_B"), c = Index(trade, "Region_C"), d = Index(trade, "Region_D");
  EXPECT_TRUE(trade.Neighbours(Index(trade, "Region_A")).empty()); // a corner is no border
  EXPECT_EQ(trade.Neighbours(c), (std::vector<int32_t>{b, d}));
  // B lacks wine: 2 × (3 + 2) × 4; iron has no value; 0.13 × √(400 + 500).
  const TTradeIncome bc = trade.Income(b, c);
  EXPECT_DOUBLE_EQ(bc.Resources, 40.0);
  EXPECT_DOUBLE_EQ(bc.Population, 3.9);
  EXPECT_DOUBLE_EQ(bc.Income, 43.9);
  EXPECT_DOUBLE_EQ(trade.Income(c, b).Resources, 20.0); // silk
  // C and D both hold wine: it pays neither; D's settlement has no population;
  // the hidden dogs in C pay nothing.
  EXPECT_DOUBLE_EQ(trade.Income(c, d).Resources, 0.0);
  EXPECT_DOUBLE_EQ(trade.Income(d, c).Resources, 0.0);
  EXPECT_NEAR(trade.Income(d, c).Income, 0.13 * std::sqrt(500.0), 1e-12);
  EXPECT_NEAR(trade.LandTrade(c), 23.9 + 0.13 * std::sqrt(500.0), 1e-12);
  EXPECT_EQ(TradeCsv(trade).toStdString(), "region,neighbour,resources,population,income\r\n"
                                           "Region_B,Region_C,40.00,3.90,43.90\r\n"
                                           "Region_C,Region_B,20.00,3.90,23.90\r\n"
                                           "Region_C,Region_D,0.00,2.91,2.91\r\n"
                                           "Region_D,Region_C,0.00,2.91,2.91\r\n");
}

// A settlement block without a population the game can read costs its
// region the population and is one warning of the check, never a failed open.
TEST_F(Trade, ASettlementWithoutPopulationIsOneWarning) {
  std::vector<TFinding> found;
  for (const TFinding& finding : doc->Check().Findings())
    if (finding.Rule == TFinding::TRule::SettlementPopulation)
      found.push_back(finding);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Severity, TFinding::TSeverity::Warning);
  EXPECT_TRUE(found[0].Text().contains(u"Region_A"_s) && found[0].Text().contains(u"строка 23"_s))
      << found[0].Text().toStdString();
  EXPECT_EQ(Estimate().Population(Index(Estimate(), "Region_A")), 0);
}

TEST_F(Trade, RoadsAndTradeRightsScaleTheIncome) {
  struct Row {
    int roads;
    bool rights;
    double factor;
  };
  for (const Row& row : {Row{0, true, 1.0}, Row{3, true, 4.0}, Row{0, false, 0.33}, Row{2, false, 0.99}}) {
    TTradeEstimate trade = Estimate({row.roads, row.rights});
    const int32_t b = Index(trade, "Region_B"), c = Index(trade, "Region_C");
    EXPECT_NEAR(trade.Income(b, c).Income, 43.9 * row.factor, 1e-9) << row.roads << row.rights;
    trade.SetAssumptions({});
    EXPECT_NEAR(trade.LandTrade(b), 43.9, 1e-9);
  }
}

// After an edit only the touched region and its neighbours are counted
// again; the figures equal a new estimate of the edited map.
TEST_F(Trade, AnUpdateGivesWhatANewEstimateGives) {
  TTradeEstimate trade = Estimate();
  ASSERT_TRUE(doc->PlaceRes(1, 1, Engine->ResNameByEng(u"wine"))); // B now holds wine
  ASSERT_TRUE(doc->PlaceRes(3, 0, Engine->ResNameByEng(u"silk"))); // D now holds silk
  trade.Update({doc->Map().GetCell(1, 1)->Region(), doc->Map().GetCell(3, 0)->Region()});
  const TTradeEstimate fresh = Estimate();
  for (int32_t i = 0; i < int32_t(fresh.Regions().size()); ++i)
    EXPECT_DOUBLE_EQ(trade.LandTrade(i), fresh.LandTrade(i)) << i;
  EXPECT_DOUBLE_EQ(trade.Income(Index(trade, "Region_B"), Index(trade, "Region_C")).Resources, 0.0);
  doc->UndoStack().undo();
  doc->UndoStack().undo();
  trade.Update({doc->Map().GetCell(1, 1)->Region(), doc->Map().GetCell(3, 0)->Region()});
  EXPECT_DOUBLE_EQ(trade.Income(Index(trade, "Region_B"), Index(trade, "Region_C")).Resources, 40.0);
}

// The figures said before a placement are the changes the placement makes.
TEST_F(Trade, WhatIfEqualsTheEstimateAfterThePlacement) {
  struct Row {
    int16_t x, y;
    const char16_t* type;
  };
  // silk into C (B holds it: C loses what silk paid it), wine into B (C and
  // D hold it), gold into D (no value: no change), iron into B.
  for (const Row& row : {Row{2, 0, u"silk"}, Row{1, 1, u"wine"}, Row{3, 0, u"iron"}, Row{3, 0, u"dogs"}}) {
    SCOPED_TRACE(QString::fromUtf16(row.type).toStdString());
    const TTradeEstimate before = Estimate();
    const TResName* type = Engine->ResNameByEng(QString::fromUtf16(row.type));
    const int32_t region = before.IndexOf(doc->Map().GetCell(row.x, row.y)->Region());
    const std::vector<TTradeEstimate::TChange> said = before.WhatIf(region, type->Id());
    ASSERT_TRUE(doc->PlaceRes(row.x, row.y, Engine->ResNameByEng(QString::fromUtf16(row.type))));
    const TTradeEstimate after = Estimate();
    std::vector<double> made(before.Regions().size(), 0.0);
    for (const TTradeEstimate::TChange& change : said)
      made[size_t(change.Region)] = change.Amount;
    for (int32_t i = 0; i < int32_t(made.size()); ++i)
      EXPECT_NEAR(after.LandTrade(i) - before.LandTrade(i), made[size_t(i)], 1e-9) << i;
    doc->UndoStack().undo();
  }
  // One more silk pays C 20 from B or from D (a tie, in region order); in C
  // it would pay D 20 and cost C the 20 B's silk pays it; A borders no one.
  const TTradeEstimate trade = Estimate();
  const auto ranked = trade.WherePaysMost(Engine->ResNameByEng(u"silk")->Id());
  QStringList names;
  for (const TTradeEstimate::TChange& change : ranked)
    names << trade.Regions()[size_t(change.Region)]->Name() + u' ' + QString::number(change.Amount, 'f', 2);
  EXPECT_EQ(names.join(u", ").toStdString(), "Region_B 20.00, Region_D 20.00, Region_A 0.00, Region_C 0.00");
}
