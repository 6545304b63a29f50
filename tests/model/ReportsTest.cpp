// SPDX-License-Identifier: MIT
// The texts the map produces, character for character: resource lists,
// captions, region texts, the regions summary, the hover line and the memo.
#include "SmallMap.h"

#include <gtest/gtest.h>

namespace {

// Because this colour is in the table, N prints it as clRed in its region text but as numbers in
// its caption.
const TColor kRed = Rgb(255, 0, 0); // a colour of the colour-name table
const TColor kA = Rgb(10, 20, 30);
const TColor kSea = Rgb(41, 140, 233);
// The river feature at (2,1), named in the hover line.
const TColor kRiver = 0xFF0000;
const TColor kGreen = 0x00FF00; // not a feature colour

// A 4 x 3 map, rows from the top:
//   N A A ~
//   A k A ~      k: a city of A; the river at (2, 1)
//   A A A p      p: a port of A
// Region_N (red) names wine; Region_A names wool, dogs (hidden) and iron.
// Wool stands at (0, 0) and (2, 0), silk (not in A's description) at (1, 2).
class Reports : public ::testing::Test {
protected:
  // Each line pairs an English resource name with its local one; silk has none, so the hover line
  // shows it without brackets. The placements use ids in this order: wine 0, iron 1, silk 2, dogs
  // 3, wool 4.
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\t\ndogs\tСобаки\nwool\tШерсть\n")};
  // Black (1,1) is the city and white (3,0) is the port, and both count among A's nine cells;
  // river and green sit in the feature array.
  TSmallMap map{Description(),
                4,
                3,
                {kRed, kA, kA, kSea, kA, kBlack, kA, kSea, kA, kA, kA, kWhite},
                {0, 0, kGreen, 0, 0, 0, kRiver, 0, 0, 0, 0, 0}};
  // RegionAt takes cell coordinates with y from the bottom, so (0,2) is the top-left N.
  TRegion* N = map.RegionAt(0, 2);
  TRegion* A = map.RegionAt(0, 0);
  TRegion* Sea = map.RegionAt(3, 2);

  static QStringList Description() {
    QStringList descr = RegionBlock(QStringLiteral("Region_N"), QStringLiteral("Town_N"), kRed, QStringLiteral("wine"));
    descr +=
        RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wool, dogs, iron"), 7, 3);
    return descr;
  }

  void SetUp() override {
    // Wool goes in twice and silk once; silk is not in A's description, so A's text lists it after
    // the described resources.
    Place(0, 0, 4);
    Place(2, 0, 4);
    Place(1, 2, 2);
  }
  void Place(int x, int y, int16_t id) { map->AddResVisibleByXY(int16_t(x), int16_t(y), Engine->GetResName(id)); }
};

const QString kCrLf = QStringLiteral("\r\n");
// With counts and pixels on, the text ends in a ;Pixels line counting cells, cities and ports.
const QString kTextN = QStringLiteral("Region_N\r\n\tTown_N\r\n\tkethari\r\n\tMarsh_Brigands\r\n\tclRed\r\n\twine 0\r\n"
                                      "\t5\r\n\t5\r\n\t;Pixels 1, Cities 0, Ports 0");
// A has 9 cells: 2 in the top row, 3 in the middle including the city, and 4 in the bottom
// including the port. Dogs is hidden, so it prints without count or cells.
const QString kTextA = QStringLiteral("Region_A\r\n\tTown_A\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t10 20 30\r\n"
                                      "\twool 2 (0;0) (2;0), dogs, iron 0, silk 1 (1;2)\r\n\t7\r\n\t3\r\n"
                                      "\t;Pixels 9, Cities 1, Ports 1");
// An undescribed region keeps the same layout, with empty text fields and its colour as numbers.
const QString kTextSea = QStringLiteral("\r\n\t\r\n\t\r\n\t\r\n\t41 140 233\r\n\t\r\n\t5\r\n\t5\r\n"
                                        "\t;Pixels 2, Cities 0, Ports 0");

TEST_F(Reports, ResourceListTexts) {
  const TResList* wool = A->GetResList(0);
  const TResList* dogs = A->GetResList(1);
  const TResList* iron = A->GetResList(2);
  struct Row {
    const TResList* list;
    bool count, pixels;
    const char* text;
  };
  // A count prints even when it is zero, as for iron. The cell list needs the pixels flag and at
  // least one cell. Hidden dogs ignores both flags.
  const Row rows[] = {
      {wool, true, true, "wool 2 (0;0) (2;0)"},
      {wool, true, false, "wool 2"},
      {wool, false, true, "wool (0;0) (2;0)"},
      {wool, false, false, "wool"},
      {iron, true, true, "iron 0"},
      {iron, true, false, "iron 0"},
      {iron, false, true, "iron"},
      {iron, false, false, "iron"},
      {dogs, true, true, "dogs"},
      {dogs, true, false, "dogs"},
      {dogs, false, true, "dogs"},
      {dogs, false, false, "dogs"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.list->EngAndList(row.count, row.pixels), QString::fromUtf8(row.text));
  }
}

TEST_F(Reports, Captions) {
  // A placement off the grid lands in a region captioned void with index -1, the same index as the
  // undescribed sea.
  TRegion* voidRegion = map->AddResVisibleByXY(9, 9, Engine->GetResName(0))->Region();
  // A caption is the list index, the colour as numbers even when it has a name, then name|town.
  EXPECT_EQ(N->Caption(), u"0: 255 0 0 Region_N|Town_N");
  EXPECT_EQ(A->Caption(), u"1: 10 20 30 Region_A|Town_A");
  EXPECT_EQ(Sea->Caption(), u"-1: 41 140 233 |");
  EXPECT_EQ(voidRegion->Caption(), u"-1: void |");
}

TEST_F(Reports, RegionTexts) {
  EXPECT_EQ(A->PrintString(true, true, true), kTextA);
  // Without pixels or counts, the ;Pixels line and every number are dropped.
  EXPECT_EQ(A->PrintString(false, false, false),
            QStringLiteral("Region_A\r\n\tTown_A\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t10 20 30\r\n"
                           "\twool, dogs, iron, silk\r\n\t7\r\n\t3"));
  EXPECT_EQ(A->PrintString(false, true, false),
            QStringLiteral("Region_A\r\n\tTown_A\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t10 20 30\r\n"
                           "\twool 2, dogs, iron 0, silk 1\r\n\t7\r\n\t3"));
  EXPECT_EQ(N->PrintString(true, true, true), kTextN);
  EXPECT_EQ(Sea->PrintString(true, true, true), kTextSea);
  TRegion* voidRegion = map->AddResVisibleByXY(9, 9, Engine->GetResName(0))->Region();
  EXPECT_EQ(voidRegion->PrintString(false, true, true),
            QStringLiteral("\r\n\t\r\n\t\r\n\t\r\n\t$7FFFFFFF\r\n\twine 1 (9;9)\r\n\t5\r\n\t5"));
}

// The summary prints list item 1 whatever its name and later items only when they are named, so
// the unnamed sea is left out; resources lose their counts and cells, and no ;Pixels line is
// written.
TEST_F(Reports, SummaryListsTheFirstItemAndNamedRegionsInListOrder) {
  EXPECT_EQ(
      map->DescrRegions(),
      QStringLiteral("Region_N\r\n\tTown_N\r\n\tkethari\r\n\tMarsh_Brigands\r\n\tclRed\r\n\twine\r\n\t5\r\n\t5\r\n"
                     "Region_A\r\n\tTown_A\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t10 20 30\r\n"
                     "\twool, dogs, iron, silk\r\n\t7\r\n\t3"));
}

TEST(ReportsSummary, EdgesOfTheRegionList) {
  TEngineScope engine;
  const QString plain = QStringLiteral("\r\n\t\r\n\t\r\n\t\r\n\t%1\r\n\t\r\n\t5\r\n\t5");
  // No description: item 1 is written whatever its name, and nothing after it.
  TSmallMap undescribed(QStringList{}, 2, 1, {kA, kSea});
  // Item 1 is the unnamed kA region, and the unnamed sea after it is skipped.
  EXPECT_EQ(undescribed->DescrRegions(), plain.arg(u"10 20 30"));
  // A described region as the last item is written.
  QStringList descr = RegionBlock(QStringLiteral("First"), QStringLiteral("Town_F"), kA, QStringLiteral("wine"));
  descr += RegionBlock(QStringLiteral("Last"), QStringLiteral("Town_L"), kSea, QStringLiteral("iron"));
  TSmallMap lastDescribed(descr, 2, 1, {kA, kSea});
  // The list holds the all-regions item and the two regions.
  ASSERT_EQ(lastDescribed.List.Count(), 3);
  EXPECT_EQ(
      lastDescribed->DescrRegions(),
      QStringLiteral("First\r\n\tTown_F\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t10 20 30\r\n\twine\r\n\t5\r\n\t5\r\n"
                     "Last\r\n\tTown_L\r\n\tkethari\r\n\tMarsh_Brigands\r\n\t41 140 233\r\n\tiron\r\n\t5\r\n\t5"));
  // Nothing but "Все регионы".
  TSmallMap empty(QStringList{}, 0, 0, {});
  EXPECT_EQ(empty->DescrRegions(), QString());
}

TEST_F(Reports, HoverLines) {
  Place(1, 2, 0); // wine after silk at (1, 2)
  Place(2, 2, 1); // iron on the green pixel
  struct Row {
    int scale, xx, yy;
    const char* text;
  };
  // At scale 6, mouse (xx,yy) is cell (xx/6, 2 - yy/6): (3,8) is (0,1) and (17,11) is the river
  // cell (2,1). The green pixel at (2,2) adds nothing. The city and the port report their own RGB
  // but A's region.
  const Row rows[] = {
      {6, 3, 8, "0,1  RGB=10 20 30 Region_A|Town_A"},
      {6, 6, 0, "1,2 silk, wine (Вино)  RGB=10 20 30 Region_A|Town_A"},
      {6, 17, 11, "2,1 Река  RGB=10 20 30 Region_A|Town_A"},
      {6, 12, 5, "2,2 iron (Железо)  RGB=10 20 30 Region_A|Town_A"},
      {6, 11, 6, "1,1  RGB=0 0 0 Region_A|Town_A"},
      {6, 23, 17, "3,0  RGB=255 255 255 Region_A|Town_A"},
      {6, 18, 0, "3,2  RGB=41 140 233 |"},
      {6, 0, 0, "0,2  RGB=255 0 0 Region_N|Town_N"},
      {1, 3, 1, "3,1  RGB=41 140 233 |"},
      {2, 1, 5, "0,0 wool (Шерсть)  RGB=10 20 30 Region_A|Town_A"},
  };
  // The scale carries over between rows, so after the last row it is 2 and mouse (60,0) below is
  // cell (30,2).
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    map->SetScale(int16_t(row.scale));
    EXPECT_EQ(map->MouseMoveString(int16_t(row.xx), int16_t(row.yy)), QString::fromUtf8(row.text));
  }
  // A point beyond the picture: its cell's coordinates only.
  EXPECT_EQ(map->MouseMoveString(60, 0), u"30,2");
}

// The texts for the user follow the interface language; the texts the game
// reads (the strategy lines) and the region summary do not.
TEST_F(Reports, TextsForTheUserFollowTheLanguage) {
  Place(1, 2, 0);
  // Taken in Russian, to check that switching the language leaves them unchanged.
  const QString strat = map->DescrStrat(), summary = map->DescrRegions();
  const auto texts = [&] {
    // Item 3 is the unnamed sea, labelled by its position, 4.
    return QStringList{map->MouseMoveString(6, 0), map->MouseMoveString(17, 11), map.List.Text(0), map.List.Text(3)};
  };
  const QStringList russian = {u"1,2 silk, wine (Вино)  RGB=10 20 30 Region_A|Town_A"_qs,
                               u"2,1 Река  RGB=10 20 30 Region_A|Town_A"_qs, u"Все регионы"_qs,
                               u"3: 41 140 233 Регион №4"_qs};
  EXPECT_EQ(texts(), russian);
  {
    // The language lasts only for this block, and the final check shows the Russian texts come
    // back.
    const TLanguageScope english(QStringLiteral("en"));
    EXPECT_EQ(texts(), (QStringList{u"1,2 silk, wine  RGB=10 20 30 Region_A|Town_A"_qs,
                                    u"2,1 River  RGB=10 20 30 Region_A|Town_A"_qs, u"All regions"_qs,
                                    u"3: 41 140 233 Region 4"_qs}));
    EXPECT_EQ(map->DescrStrat(), strat);
    EXPECT_EQ(map->DescrRegions(), summary);
    // A new map in English starts with the English item.
    TSmallMap other(QStringList{}, 1, 1, {kA});
    EXPECT_EQ(other.List.Text(0), u"All regions"_qs);
  }
  EXPECT_EQ(texts(), russian);
}

TEST_F(Reports, TheDescriptionFollowsTheSelection) {
  struct Row {
    const char* what;
    std::vector<int> selected;
    QString text;
  };
  // Selecting item 0 prints every region under a named and sea count, whatever else is selected.
  // Otherwise only the selected regions follow a selected count, and an empty selection gives the
  // count line alone.
  const Row rows[] = {
      {"all regions with another item",
       {0, 2},
       QStringLiteral(";RegionNamedCount=2 SeaCount1\r\n") + kTextN + kCrLf + kTextA + kCrLf + kTextSea},
      {"one item", {2}, kTextA},
      {"nothing", {}, QStringLiteral(";RegionSelectedCount=0")},
      {"two items", {1, 3}, QStringLiteral(";RegionSelectedCount=2\r\n") + kTextN + kCrLf + kTextSea},
      {"every item but the first",
       {1, 2, 3},
       QStringLiteral(";RegionSelectedCount=3\r\n") + kTextN + kCrLf + kTextA + kCrLf + kTextSea},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Select adds to the selection, so every item is cleared first.
    for (int i = 0; i < map.List.Count(); ++i)
      map.List.Select(i, false);
    for (int i : row.selected)
      map.List.Select(i);
    EXPECT_EQ(map.List.Description(), row.text);
  }
}

TEST(ReportsMemo, AListWithoutRegions) {
  TEngineScope engine;
  TSmallMap empty(QStringList{}, 0, 0, {});
  // Even a map without cells gets the all-regions item.
  ASSERT_EQ(empty.List.Count(), 1);
  // While unselected, the item gives an empty description; once selected, it gives the count line
  // with zeros.
  EXPECT_EQ(empty.List.Description(), QString());
  empty.List.Select(0);
  EXPECT_EQ(empty.List.Description(), u";RegionNamedCount=0 SeaCount0");
}

} // namespace
