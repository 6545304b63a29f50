// SPDX-License-Identifier: MIT
// Placing and erasing resources, the void region, and the two automatic
// placements with the program's one random generator.
#include "SmallMap.h"
#include "catalogue/Text.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <set>
#include <utility>

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kSea = Rgb(41, 140, 233);
const TColor kCity = kBlack;
const TColor kPort = kWhite;
const TColor kRiver = 0xFF0000;
const TColor kSource = 0xFFFFFF;
const TColor kGreen = 0x00FF00; // not a feature colour

// Catalogue positions in kResources.
enum : int16_t { kWine, kIron, kSilk, kGold, kSlaves, kDogs, kPigs, kCamels, kElephants, kAmber };
const QString kResources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ngold\tЗолото\nslaves\tРабы\n"
                                          "Dogs\tСобаки\npigs\tСвиньи\nCAMELS\tВерблюды\nelephants\tСлоны\n"
                                          "amber\tЯнтарь\n");

// A 5 x 4 map, rows from the top:
//   A A A B B
//   A k A B B      k: a city of A
//   A A A B p      p: a port of B
//   A A A B ~      ~: sea
// with a river at (2, 0), a river source at (3, 3) and a green feature pixel,
// which marks nothing, at (0, 0). Region_A's description names wine, dogs
// (hidden) and iron; Region_B's silk, gold and tin (new to the catalogue).
class Editing : public ::testing::Test {
protected:
  TEngineScope engine{kResources};
  TSmallMap map{Description(),
                5,
                4,
                {kA, kA, kA, kB, kB, kA, kCity, kA, kB, kB, kA, kA, kA, kB, kPort, kA, kA, kA, kB, kSea},
                {0, 0, 0, kSource, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kGreen, 0, kRiver, 0, 0}};
  TRegion* A = map.RegionAt(0, 0);
  TRegion* B = map.RegionAt(3, 0);
  TRegion* Sea = map.RegionAt(4, 0);

  static QStringList Description() {
    QStringList descr =
        RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine, dogs, iron"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("silk, gold, tin"));
    return descr;
  }

  TRes* Place(int x, int y, int16_t id) {
    return map->AddResVisibleByXY(int16_t(x), int16_t(y), Engine->GetResName(id));
  }
  // The picture point at the middle of a cell (scale 6, four rows).
  static QPoint Middle(int x, int y) { return {x * 6 + 3, (3 - y) * 6 + 3}; }
  std::vector<QString> ListNames(const TRegion* region) const {
    std::vector<QString> names;
    for (int16_t i = 0; i < region->ResListCount(); ++i)
      names.push_back(region->GetResList(i)->Eng());
    return names;
  }
  void EraseAll() {
    while (TRes* res = map->GetResVisible(0))
      map->DeleteResVisible(res);
  }
  // Placed resources in the order placed: (cell, name).
  std::vector<std::pair<QPoint, QString>> Placed() const {
    std::vector<std::pair<QPoint, QString>> out;
    for (int32_t i = 0; i < map->ResVisibleCount(); ++i) {
      const TRes* res = map->GetResVisible(i);
      out.emplace_back(QPoint(res->x(), res->y()), res->Eng());
    }
    return out;
  }
};

// Region_A's free cells in the order of its cells (the city at (1, 2) and the
// river at (2, 0) are not free; the green pixel at (0, 0) is no feature).
const std::vector<QPoint> kFreeOfA{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};

TEST_F(Editing, PlacingTwiceGivesTheFirstResourceAndNamesShareACell) {
  const QPoint p = Middle(0, 3);
  TRes* wine = map->AddResVisibleByXXYY(p.x(), p.y(), kWine);
  ASSERT_NE(wine, nullptr);
  EXPECT_EQ(map->AddResVisibleByXXYY(p.x(), p.y(), kWine), wine);
  TRes* gold = map->AddResVisibleByXXYY(p.x(), p.y(), Engine->GetResName(kGold));
  ASSERT_NE(gold, nullptr);

  EXPECT_EQ(map->ResVisibleCount(), 2);
  const TCell* cell = map->GetCell(0, 3);
  ASSERT_EQ(cell->ResCount(), 2);
  EXPECT_EQ(cell->GetRes(0), wine);
  EXPECT_EQ(cell->GetRes(1), gold);
  // Wine joins the list of the description; gold gets a list of its own.
  EXPECT_EQ(ListNames(A), (std::vector<QString>{QStringLiteral("wine"), QStringLiteral("Dogs"), QStringLiteral("iron"),
                                                QStringLiteral("gold")}));
  EXPECT_TRUE(wine->ResList()->IsInDescrRegions());
  EXPECT_FALSE(gold->ResList()->IsInDescrRegions());
  EXPECT_EQ(gold->ResList()->ResCount(), 1);
  EXPECT_EQ(wine->Region(), A);
}

TEST_F(Editing, ErasingACellRemovesItsResourcesAndTheListsPlacingMade) {
  const QPoint p = Middle(0, 3);
  Place(1, 3, kWine);
  Place(0, 3, kWine);
  Place(0, 3, kGold);
  map->EraseByXXYY(p.x(), p.y());
  EXPECT_FALSE(map->GetCell(0, 3)->HasRes());
  ASSERT_EQ(map->ResVisibleCount(), 1);
  EXPECT_EQ(map->GetResVisible(0)->x(), 1);
  EXPECT_EQ(ListNames(A),
            (std::vector<QString>{QStringLiteral("wine"), QStringLiteral("Dogs"), QStringLiteral("iron")}));

  // The last wine goes too: the description's list stays, empty.
  map->EraseByXXYY(Middle(1, 3).x(), Middle(1, 3).y());
  EXPECT_EQ(map->ResVisibleCount(), 0);
  EXPECT_EQ(ListNames(A),
            (std::vector<QString>{QStringLiteral("wine"), QStringLiteral("Dogs"), QStringLiteral("iron")}));
  EXPECT_EQ(A->GetResList(0)->ResCount(), 0);
  EXPECT_EQ(map->DescrStrat(), QString());
}

TEST_F(Editing, DeletingAResourceTheMapDoesNotHoldChangesNothing) {
  TSmallMap other(Description(), 1, 1, {kA});
  TRes* foreign = other->AddResVisibleByXY(0, 0, Engine->GetResName(kWine));
  Place(0, 0, kWine);
  TRes* unplaced = map->GetResInvisible(0); // the dogs of Region_A's description

  EXPECT_FALSE(map->DeleteResVisible(foreign));
  EXPECT_FALSE(map->DeleteResVisible(unplaced));
  EXPECT_FALSE(map->DeleteResVisible(nullptr));
  EXPECT_EQ(map->ResVisibleCount(), 1);
  EXPECT_EQ(other->ResVisibleCount(), 1);
  EXPECT_EQ(unplaced->ResList()->GetRes(0), unplaced);
  EXPECT_EQ(unplaced->Eng(), u"Dogs");
}

TEST_F(Editing, NothingIsPlacedOnACellWithoutRegionOrByAnUnknownId) {
  map->Resize(6, 4, false); // the new column belongs to no region
  EXPECT_EQ(map->AddResVisibleByXXYY(Middle(5, 0).x(), Middle(5, 0).y(), kWine), nullptr);
  const QPoint p = Middle(0, 0);
  EXPECT_EQ(map->AddResVisibleByXXYY(p.x(), p.y(), int16_t(-1)), nullptr);
  EXPECT_EQ(map->AddResVisibleByXXYY(p.x(), p.y(), int16_t(Engine->ResNameHigh() + 1)), nullptr);
  EXPECT_EQ(map->ResVisibleCount(), 0);
  ASSERT_NE(map->AddResVisibleByXXYY(p.x(), p.y(), Engine->ResNameHigh()), nullptr); // tin, the last entry
  EXPECT_EQ(map->GetCell(0, 0)->Res()->Eng(), u"tin");
}

TEST_F(Editing, PicturePointsToCells) {
  struct Row {
    int scale, xx, yy, x, y;
  };
  const Row rows[] = {
      {6, 0, 0, 0, 3},
      {6, 11, 6, 1, 2},
      {6, 5, 23, 0, 0},
      {6, 29, 12, 4, 1},
      {6, 6, 5, 1, 3},
      {1, 4, 3, 4, 0},
      {1, 2, 0, 2, 3},
      {2, 9, 7, 4, 0},
      {6, -1, -1, 0, 3},
      {6, 30, 0, 5, 3},
      {6, 6 * 40000, 0, 32767, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.scale << ": " << row.xx << "," << row.yy);
    map->SetScale(int16_t(row.scale));
    EXPECT_EQ(map->CellByXXYY(row.xx, row.yy), QPoint(row.x, row.y));
  }
}

TEST_F(Editing, OffTheGridResourcesGatherInOneVoidRegion) {
  const int regions = map->RegionCount();
  map.Picture.Changed.clear();
  TRes* first = map->AddResVisibleByXXYY(Middle(5, 0).x(), Middle(5, 0).y(), kWine);
  TRes* second = Place(0, 40, kIron);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  TRegion* voidRegion = map->GetRegion(map->RegionHigh());
  EXPECT_EQ(map->RegionCount(), regions + 1);
  EXPECT_EQ(voidRegion->Color(), kVoidColor);
  EXPECT_EQ(voidRegion->IndNamed(), -1);
  EXPECT_EQ(first->Region(), voidRegion);
  EXPECT_EQ(second->Region(), voidRegion);
  EXPECT_EQ(map.List.Text(map.List.Count() - 1), u"4: void Регион №5");
  EXPECT_EQ(map.List.Count(), 5);
  EXPECT_EQ(map->ResVisibleCount(), 2);
  EXPECT_TRUE(map.Picture.Changed.empty()); // nothing to draw off the grid
}

TEST_F(Editing, ADescribedRegionWithoutColourIsTheVoidRegion) {
  QStringList descr = Description();
  descr << QStringLiteral("Nowhere") << QStringLiteral("\tNo_Town");
  TSmallMap withVoid(descr, 1, 1, {kA});
  const int regions = withVoid->RegionCount();
  const int items = withVoid.List.Count();
  TRes* res = withVoid->AddResVisibleByXY(7, 7, Engine->GetResName(kWine));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->Region()->Name(), u"Nowhere");
  EXPECT_EQ(withVoid->RegionCount(), regions);
  EXPECT_EQ(withVoid.List.Count(), items);
}

TEST_F(Editing, MissingResourcesGoToFreeCellsDrawnByTheGenerator) {
  for (uint64_t seed : {1u, 2u, 77u, 1234u}) {
    SCOPED_TRACE(seed);
    EraseAll();
    // What the one generator must choose: wine first, then iron, each from
    // the free cells left; the hidden dogs are never created.
    SeedRandom(seed);
    std::vector<QPoint> free = kFreeOfA;
    const size_t j1 = size_t(Random(int32_t(free.size())));
    const QPoint wineCell = free[j1];
    free.erase(free.begin() + std::ptrdiff_t(j1));
    const QPoint ironCell = free[size_t(Random(int32_t(free.size())))];

    SeedRandom(seed);
    EXPECT_EQ(map->CreateOutsideRessVisible(A), 2);
    EXPECT_EQ(Placed(), (std::vector<std::pair<QPoint, QString>>{{wineCell, QStringLiteral("wine")},
                                                                 {ironCell, QStringLiteral("iron")}}));
    EXPECT_EQ(map->CreateOutsideRessVisible(A), 0);
  }
}

TEST_F(Editing, MissingResourcesAfterErasingAndWhenCellsRunOut) {
  Place(0, 0, kWine);
  Place(0, 1, kIron);
  EXPECT_EQ(map->CreateOutsideRessVisible(A), 0);
  map->EraseByXXYY(Middle(0, 0).x(), Middle(0, 0).y());
  EXPECT_EQ(map->CreateOutsideRessVisible(A), 1);
  EXPECT_EQ(map->CreateOutsideRessVisible(A), 0);

  // Region_B has one free cell left for silk and gold: silk, the first list, gets it.
  for (QPoint p : {QPoint(3, 0), QPoint(3, 1), QPoint(3, 2), QPoint(4, 2)})
    Place(p.x(), p.y(), kWine);
  EXPECT_EQ(map->CreateOutsideRessVisible(B), 1);
  ASSERT_TRUE(map->GetCell(4, 3)->HasRes());
  EXPECT_EQ(map->GetCell(4, 3)->Res()->Eng(), u"silk");
}

TEST_F(Editing, AutomaticPlacementsLeaveVoidAndForeignRegionsAlone) {
  TSmallMap other(Description(), 1, 1, {kA});
  TRes* offGrid = Place(9, 9, kWine);
  TRegion* voidRegion = offGrid->Region();
  map->DeleteResVisible(offGrid);
  TRegion* foreign = other.RegionAt(0, 0);
  EXPECT_EQ(map->CreateOutsideRessVisible(voidRegion), 0);
  EXPECT_EQ(map->AddRandomRess(voidRegion, 5, false, false), 0);
  EXPECT_EQ(map->CreateOutsideRessVisible(foreign), 0);
  EXPECT_EQ(map->AddRandomRess(foreign, 5, false, false), 0);
  EXPECT_EQ(map->ResVisibleCount(), 0);
  EXPECT_EQ(other->ResVisibleCount(), 0);
}

TEST_F(Editing, RandomResourcesFollowTheGeneratorCellFirstThenName) {
  struct Row {
    bool unique, exceptSilk;
    std::vector<int16_t> names; // the candidate names, wine already standing in Region_A
  };
  const Row rows[] = {
      {false, false, {kWine, kIron, kSilk, kGold, kAmber}},
      {true, false, {kIron, kSilk, kGold, kAmber}},
      {false, true, {kWine, kIron, kGold, kAmber}},
      {true, true, {kIron, kGold, kAmber}},
  };
  for (const Row& row : rows) {
    for (uint64_t seed : {3u, 99u, 2024u}) {
      SCOPED_TRACE(testing::Message() << row.unique << row.exceptSilk << " seed " << seed);
      EraseAll();
      Place(0, 0, kWine);
      std::vector<std::pair<QPoint, QString>> expected{{QPoint(0, 0), QStringLiteral("wine")}};
      SeedRandom(seed);
      std::vector<QPoint> cells(kFreeOfA.begin() + 1, kFreeOfA.end());
      std::vector<int16_t> names = row.names;
      while (expected.size() < 5 && !names.empty()) {
        const auto ci = size_t(Random(int32_t(cells.size())));
        const auto ni = size_t(Random(int32_t(names.size())));
        expected.emplace_back(cells[ci], Engine->GetResName(names[ni])->Eng());
        cells.erase(cells.begin() + std::ptrdiff_t(ci));
        if (row.unique)
          names.erase(names.begin() + std::ptrdiff_t(ni));
      }
      SeedRandom(seed);
      EXPECT_EQ(map->AddRandomRess(A, 4, row.unique, row.exceptSilk), int16_t(expected.size() - 1));
      EXPECT_EQ(Placed(), expected);
    }
  }
}

TEST_F(Editing, RandomResourcesNeverBreakTheCandidateRules) {
  const std::set<QString> never{QStringLiteral("slaves"), QStringLiteral("Dogs"),      QStringLiteral("pigs"),
                                QStringLiteral("CAMELS"), QStringLiteral("elephants"), QStringLiteral("tin")};
  for (uint64_t seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    EraseAll();
    Place(0, 0, kIron);
    const bool unique = seed % 2 == 0, exceptSilk = seed % 3 == 0;
    SeedRandom(seed);
    const int16_t placed = map->AddRandomRess(A, 20, unique, exceptSilk);
    // Unique names run out after gold, silk, wine and amber (iron stands already).
    EXPECT_EQ(placed, unique ? (exceptSilk ? 3 : 4) : 9);
    std::set<std::pair<int, int>> cells;
    std::multiset<QString> names;
    for (int32_t i = 1; i < map->ResVisibleCount(); ++i) {
      const TRes* res = map->GetResVisible(i);
      const QPoint cell(res->x(), res->y());
      EXPECT_TRUE(cells.insert({cell.x(), cell.y()}).second) << "two resources on one cell";
      EXPECT_NE(std::find(kFreeOfA.begin() + 1, kFreeOfA.end(), cell), kFreeOfA.end());
      EXPECT_EQ(never.count(res->Eng()), 0u) << res->Eng().toStdString();
      EXPECT_FALSE(exceptSilk && res->Eng() == u"silk");
      names.insert(res->Eng());
    }
    if (unique) {
      EXPECT_EQ(names.count(QStringLiteral("iron")), 0u);
      for (const QString& name : names)
        EXPECT_EQ(names.count(name), 1u) << name.toStdString();
    }
  }
}

TEST_F(Editing, RandomResourcesStopWhenFreeCellsRunOut) {
  for (QPoint p : {QPoint(3, 0), QPoint(3, 1), QPoint(3, 2)})
    Place(p.x(), p.y(), kWine);
  EXPECT_EQ(map->AddRandomRess(B, 3, false, false), 2);
  EXPECT_TRUE(map->GetCell(4, 2)->HasRes());
  EXPECT_TRUE(map->GetCell(4, 3)->HasRes());
  EXPECT_FALSE(map->GetCell(3, 3)->HasRes()); // the river source
  EXPECT_FALSE(map->GetCell(4, 1)->HasRes()); // the port
  // The sea gets none: the game gives it nothing, and the check would warn.
  EXPECT_EQ(map->AddRandomRess(Sea, 3, false, false), 0);
  EXPECT_FALSE(map->GetCell(4, 0)->HasRes());
}

TEST_F(Editing, SelectedRegionsFormsWorkOnTheListSelection) {
  // Nothing selected: nothing placed, and the memo still tells so.
  EXPECT_EQ(map->CreateOutsideRessVisible(map.List.Selected()), 0);
  EXPECT_EQ(map->AddRandomRess(map.List.Selected(), 3, false, false), 0);
  EXPECT_EQ(map->ResVisibleCount(), 0);
  EXPECT_EQ(map.List.Description(), u";RegionSelectedCount=0");

  map.List.Select(2);
  EXPECT_EQ(map->CreateOutsideRessVisible(map.List.Selected()), 2); // silk and gold in Region_B only
  EXPECT_FALSE(A->HasRes(Engine->GetResName(kWine)));
  EXPECT_TRUE(map.List.Description().startsWith(u"Region_B\r\n"));

  // "Все регионы" with another item: every region once.
  map.List.Select(0);
  EXPECT_EQ(map.List.Selected().size(), size_t(map->RegionCount()));
  // wine and iron in Region_A; B and the sea have nothing missing
  EXPECT_EQ(map->CreateOutsideRessVisible(map.List.Selected()), 2);
  EXPECT_TRUE(map.List.Description().startsWith(u";RegionNamedCount=2 SeaCount1\r\n"));
  // One in each described land region; the sea's row is left out, and said so.
  EXPECT_EQ(map->AddRandomRess(map.List.Selected(), 1, false, false), 2);
  EXPECT_EQ(map->ResVisibleCount(), 6);
  EXPECT_FALSE(map->GetCell(4, 0)->HasRes());
  EXPECT_EQ(TMap::RegionsNotFilled(map.List.Selected()), 1);
  map.List.SelectOnly(1);
  EXPECT_EQ(TMap::RegionsNotFilled(map.List.Selected()), 0);
}

// Cells of a colour no block describes form a region of their own in the
// list; neither fill places anything there.
TEST(FillsStayOnLand, NoResourceOnAnUndescribedColourOrTheVoid) {
  TEngineScope engine{kResources};
  const TColor kStray = Rgb(200, 100, 50);
  TSmallMap map{RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine, iron")),
                3,
                1,
                {kA, kStray, kStray}};
  // A resource off the grid makes the void region.
  ASSERT_TRUE(map->AddResVisibleByXY(-5, -5, Engine->GetResName(kWine)));
  map.List.SelectOnly(0);
  for (uint64_t seed : {1u, 2u, 3u}) {
    SeedRandom(seed);
    map->AddRandomRess(map.List.Selected(), 5, false, false);
    map->CreateOutsideRessVisible(map.List.Selected());
  }
  EXPECT_TRUE(map->GetCell(0, 0)->HasRes());
  EXPECT_FALSE(map->GetCell(1, 0)->HasRes());
  EXPECT_FALSE(map->GetCell(2, 0)->HasRes());
  EXPECT_EQ(TMap::RegionsNotFilled(map.List.Selected()), 2); // the stray colour and the void
}

} // namespace
