// SPDX-License-Identifier: MIT
// What the placed resources are worth: the rows per described region, the
// totals per type, CSV, the places of one type, and the table that follows
// the document's edits and their undo.
#include "model/Economy.h"
#include "SmallMap.h"
#include "catalogue/EngineInForce.h"
#include "catalogue/Text.h"
#include "model/EconomyTableModel.h"
#include "model/FindByType.h"
#include "model/MapDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kC = Rgb(70, 80, 90); // a colour no description names

struct TCsvCase {
  const char* text;
  const char* field;
};

TEST(Economy, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  const TCsvCase cases[] = {
      {"Region_A", "Region_A"},
      {"Gaul, North", "\"Gaul, North\""},
      {"the \"old\" road", "\"the \"\"old\"\" road\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"Регион; ;", "Регион; ;"},
      {"", ""},
  };
  for (const TCsvCase& c : cases)
    EXPECT_EQ(CsvField(QString::fromUtf8(c.text)).toStdString(), c.field) << c.text;
}

// A 6 x 4 campaign on disk: A holds columns 0 to 2, B columns 3 and 4 (with
// a city each), column 5 is a colour no description names. Its type list
// gives wine and silk a value, iron none; dogs are hidden.
class EconomyDocument : public ::testing::Test {
protected:
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  TMemoryPicture picture;
  TMemoryWarnings warnings;
  std::unique_ptr<TEngine> catalogue;
  std::unique_ptr<TMapDocument> doc;

  void SetUp() override {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    WriteFile(folder + QStringLiteral("descr_regions.txt"), descr.join(u'\n').toUtf8());
    const auto a = int32_t(kA), b = int32_t(kB), c = int32_t(kC), k = int32_t(kBlack);
    WriteFile(folder + QStringLiteral("map_regions.tga"),
              MakeTga(6, 4, {a, a, a, b, b, c, a, k, a, b, k, c, a, a, a, b, b, c, a, a, a, b, b, c}));
    WriteFile(folder + QStringLiteral("map_features.tga"), MakeTga(6, 4, std::vector<int32_t>(24, 0)));
    WriteFile(folder + QStringLiteral("descr_strat.txt"), "resource\twine,\t3,\t0,\t0\n"
                                                          "resource\tsilk,\t3,\t3\n"
                                                          "resource\tiron,\t5,\t4,\t3\n"
                                                          "resource\twine,\t5,\t0\n");
    WriteFile(folder + QStringLiteral("descr_sm_resources.txt"),
              "type wine\ntrade_value 4\ntype iron\ntype silk\ntrade_value 10\n");
    catalogue = std::make_unique<TEngine>(engine.Folder(), folder + QStringLiteral("descr_sm_resources.txt"), false);
    engineInForce = std::make_unique<TEngineInForce>(catalogue.get());
    doc = std::make_unique<TMapDocument>(std::make_unique<TMap>(QString(), &picture, uint8_t(6), true, true, 0,
                                                                0xFFFFFF, 0xFF, 0xFFFF, 0x8000,
                                                                TCampaignFiles::InFolder(folder), &warnings));
  }
  void TearDown() override {
    doc.reset();
    engineInForce.reset();
  }
  TResName* Name(const char* eng) const { return Engine->ResNameByEng(QString::fromUtf8(eng)); }

  std::unique_ptr<TEngineInForce> engineInForce;
};

TEST_F(EconomyDocument, RowsTotalsAndCsvOfTheCampaignAsRead) {
  const std::vector<TEconomyRow> rows = EconomyRows(doc->Map());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Region->Name(), u"Region_A");
  EXPECT_EQ(rows[0].Count(), 1);
  EXPECT_EQ(rows[0].Quantity(), 3);
  EXPECT_EQ(rows[0].Value(), 12);
  EXPECT_EQ(rows[1].Count(), 2);
  EXPECT_EQ(rows[1].Quantity(), 6);
  EXPECT_EQ(rows[1].Value(), 10); // iron has no value: silk's alone
  // The wine at 5,0 lies in the undescribed colour: in no row, in no total.
  const std::vector<TEconomyEntry> totals = EconomyTotals(rows);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[0].Type, Name("wine"));
  EXPECT_EQ(totals[0].Count, 1);
  EXPECT_EQ(totals[1].Type, Name("iron"));
  EXPECT_EQ(totals[1].Quantity, 5);
  EXPECT_EQ(totals[1].Value, std::nullopt);
  EXPECT_EQ(totals[2].Value, 10);
  EXPECT_EQ(EconomyCsv(rows).toStdString(), "region,type,count,quantity,value\r\n"
                                            "Region_A,wine,1,3,12\r\n"
                                            "Region_B,iron,1,5,\r\n"
                                            "Region_B,silk,1,1,10\r\n");
}

// The table follows the document as the page does, through CellsChanged
// and MapReplaced; after every edit, undo and redo its rows are those made
// afresh, and its counts those of the map's placed resources.
TEST_F(EconomyDocument, TheTableFollowsRandomEditsAndTheirUndo) {
  TEconomyTableModel table;
  table.Reset(doc->Map());
  QObject::connect(doc.get(), &TMapDocument::CellsChanged, &table,
                   [&](const std::vector<QPoint>& cells) { table.CellsChanged(doc->Map(), cells); });
  QObject::connect(doc.get(), &TMapDocument::MapReplaced, &table, [&] { table.Reset(doc->Map()); });
  const auto check = [&](int step) {
    const TMap& map = doc->Map();
    int32_t count = 0;
    int64_t quantity = 0;
    for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
      const TRes* res = map.GetResVisible(i);
      if (res->Region()->IndNamed() >= 0 && res->ResList()->Visible()) {
        ++count;
        quantity += res->Amount() < 0 ? 1 : res->Amount();
      }
    }
    int32_t tableCount = 0;
    int64_t tableQuantity = 0;
    for (const TEconomyEntry& total : EconomyTotals(table.Rows())) {
      tableCount += total.Count;
      tableQuantity += total.Quantity;
    }
    ASSERT_EQ(tableCount, count) << "step " << step;
    ASSERT_EQ(tableQuantity, quantity) << "step " << step;
    ASSERT_EQ(EconomyCsv(table.Rows()), EconomyCsv(EconomyRows(map))) << "step " << step;
  };
  SeedRandom(24);
  const char* names[] = {"wine", "iron", "silk", "dogs"};
  for (int step = 0; step < 300; ++step) {
    const int what = Random(10);
    if (what < 4)
      doc->PlaceRes(int16_t(Random(6)), int16_t(Random(4)), Name(names[Random(4)]));
    else if (what < 6)
      doc->EraseCell(int16_t(Random(6)), int16_t(Random(4)));
    else if (what == 6) {
      doc->SelectRegionRows({1 + Random(doc->RegionList().rowCount() - 1)});
      doc->AddRandomRess(int16_t(1 + Random(3)), false, false);
    } else if (what < 9)
      doc->UndoStack().undo();
    else
      doc->UndoStack().redo();
    check(step);
  }
  while (doc->UndoStack().canUndo()) {
    doc->UndoStack().undo();
    check(-1);
  }
  EXPECT_EQ(EconomyCsv(table.Rows()).toStdString(), "region,type,count,quantity,value\r\n"
                                                    "Region_A,wine,1,3,12\r\n"
                                                    "Region_B,iron,1,5,\r\n"
                                                    "Region_B,silk,1,1,10\r\n");
}

// The places of one type come in the order of the strategy lines, hidden
// types' places too, each with its quantity.
TEST_F(EconomyDocument, PlacesOfOneTypeInTheOrderOfTheStrategyLines) {
  doc->PlaceRes(4, 0, Name("wine"));
  doc->PlaceRes(1, 3, Name("wine"));
  doc->PlaceRes(2, 2, Name("dogs"));
  QStringList lines;
  for (const TRes* res : PlacedOfType(doc->Map(), *Name("wine")))
    lines.append(FoundLine(*res));
  QStringList written;
  for (const QString& line : doc->Map().DescrStrat().split(QStringLiteral("\r\n")))
    if (line.startsWith(QStringLiteral("resource\twine")))
      written.append(line.section(u',', -2).remove(u'\t').remove(u' '));
  EXPECT_EQ(lines.join(u'|').toStdString(), "0,0 Region_A 3|1,3 Region_A 1|4,0 Region_B 1|5,0 - 1");
  QStringList cells;
  for (const QString& line : lines)
    cells.append(line.section(u' ', 0, 0));
  EXPECT_EQ(cells, written);
  const std::vector<const TRes*> dogs = PlacedOfType(doc->Map(), *Name("dogs"));
  ASSERT_EQ(dogs.size(), 1u);
  EXPECT_EQ(FoundLine(*dogs[0]), u"2,2 Region_A 1");
  EXPECT_TRUE(PlacedOfType(doc->Map(), *Name("silk")).size() == 1);
}

} // namespace
