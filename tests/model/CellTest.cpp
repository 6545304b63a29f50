// SPDX-License-Identifier: MIT
// Cells: neighbourhood, numbering, colour tests, their resources and the
// colour by which a city or port finds its region.
#include "MapHarness.h"

#include "catalogue/Engine.h"

#include <gtest/gtest.h>

using namespace maptest;

namespace {

// Three distinct land colours; none has red 41 with green 140, so none counts as sea.
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kC = Rgb(70, 80, 90);
// Red 41 with green 140 makes any colour sea, as SeaIsRed41Green140WhateverTheBlue checks; a blue
// of 233 is one such value.
const TColor kSea = Rgb(41, 140, 233);

// Calls the member accessor get for each index from 0 to count - 1 and records each cell's grid
// position in that order. A null result becomes (-100, -100), a point no grid holds, so a missing
// neighbour shows up as a mismatch in the compared lists instead of a null dereference.
std::vector<QPoint> Positions(const TCell* cell, int8_t count, TCell* (TCell::*get)(int8_t) const) {
  std::vector<QPoint> out;
  for (int8_t i = 0; i < count; ++i) {
    const TCell* p = (cell->*get)(i);
    out.push_back(p ? QPoint(p->x(), p->y()) : QPoint(-100, -100));
  }
  return out;
}

// ---- Neighbourhood ----

struct TNeighbourCase {
  const char* Name;
  // Size of the one-colour map, then the position of the cell under test.
  int Width, Height, x, y;
  std::vector<QPoint> Around; // GetCell order
  std::vector<QPoint> Sides;  // GetNeighbor order
};

class NeighbourhoodTest : public testing::TestWithParam<TNeighbourCase> {};

TEST_P(NeighbourhoodTest, ListsOnlyCellsOnTheGridInTheFixedOrder) {
  TEngineScope scope;
  const TNeighbourCase& c = GetParam();
  TMapHarness map;
  // One colour everywhere, so only the grid's bounds decide which neighbours exist.
  map->LoadMapRegions(Plain(c.Width, c.Height, kA), false);
  const TCell* cell = map->GetCell(c.x, c.y);
  ASSERT_NE(cell, nullptr);

  // PixelCount counts every neighbour on the grid, corners included, while NeighborCount below
  // counts only the side ones: an inner cell has 8 and 4, a corner cell 3 and 2.
  EXPECT_EQ(cell->PixelCount(), int8_t(c.Around.size()));
  // High is Count - 1. For OneByOne the empty list's size() - 1 wraps in size_t, and the cast to
  // int8_t gives -1.
  EXPECT_EQ(cell->PixelHigh(), int8_t(c.Around.size() - 1));
  // GetCell order, as the Inner case shows for (4, 4): the row at y + 1 from left to right, then
  // left and right at y, then the row at y - 1. Off-grid cells are dropped, not left as gaps.
  EXPECT_EQ(Positions(cell, cell->PixelCount(), &TCell::GetCell), c.Around);
  // Indexes just outside 0..PixelHigh, on either side, give null.
  EXPECT_EQ(cell->GetCell(-1), nullptr);
  EXPECT_EQ(cell->GetCell(int8_t(c.Around.size())), nullptr);

  EXPECT_EQ(cell->NeighborCount(), int8_t(c.Sides.size()));
  EXPECT_EQ(cell->NeighborHigh(), int8_t(c.Sides.size() - 1));
  // GetNeighbor order keeps only the side cells: y + 1, left, right, then y - 1, with off-grid
  // ones dropped.
  EXPECT_EQ(Positions(cell, cell->NeighborCount(), &TCell::GetNeighbor), c.Sides);
  EXPECT_EQ(cell->GetNeighbor(-1), nullptr);
  EXPECT_EQ(cell->GetNeighbor(int8_t(c.Sides.size())), nullptr);

  // The neighbours are the grid's own cells, not copies.
  for (int8_t i = 0; i < cell->PixelCount(); ++i) {
    const TCell* p = cell->GetCell(i);
    EXPECT_EQ(p, map->GetCell(p->x(), p->y()));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Positions, NeighbourhoodTest,
    testing::Values(
        TNeighbourCase{"Inner", 10, 10, 4, 4,
                       {{3, 5}, {4, 5}, {5, 5}, {3, 4}, {5, 4}, {3, 3}, {4, 3}, {5, 3}},
                       {{4, 5}, {3, 4}, {5, 4}, {4, 3}}},
        TNeighbourCase{"BottomRow", 10, 10, 4, 0, {{3, 1}, {4, 1}, {5, 1}, {3, 0}, {5, 0}}, {{4, 1}, {3, 0}, {5, 0}}},
        TNeighbourCase{"TopRow", 10, 10, 4, 9, {{3, 9}, {5, 9}, {3, 8}, {4, 8}, {5, 8}}, {{3, 9}, {5, 9}, {4, 8}}},
        TNeighbourCase{"LeftColumn", 10, 10, 0, 4, {{0, 5}, {1, 5}, {1, 4}, {0, 3}, {1, 3}}, {{0, 5}, {1, 4}, {0, 3}}},
        TNeighbourCase{"RightColumn", 10, 10, 9, 4, {{8, 5}, {9, 5}, {8, 4}, {8, 3}, {9, 3}}, {{9, 5}, {8, 4}, {9, 3}}},
        TNeighbourCase{"BottomLeft", 10, 10, 0, 0, {{0, 1}, {1, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
        TNeighbourCase{"BottomRight", 10, 10, 9, 0, {{8, 1}, {9, 1}, {8, 0}}, {{9, 1}, {8, 0}}},
        TNeighbourCase{"TopLeft", 10, 10, 0, 9, {{1, 9}, {0, 8}, {1, 8}}, {{1, 9}, {0, 8}}},
        TNeighbourCase{"TopRight", 10, 10, 9, 9, {{8, 9}, {8, 8}, {9, 8}}, {{8, 9}, {9, 8}}},
        // Maps one cell wide or high: the flat grid must not hand out the
        // next column's cell as a neighbour above or below.
        TNeighbourCase{"OneWideMiddle", 1, 5, 0, 2, {{0, 3}, {0, 1}}, {{0, 3}, {0, 1}}},
        TNeighbourCase{"OneWideBottom", 1, 5, 0, 0, {{0, 1}}, {{0, 1}}},
        TNeighbourCase{"OneWideTop", 1, 5, 0, 4, {{0, 3}}, {{0, 3}}},
        TNeighbourCase{"OneHighMiddle", 5, 1, 2, 0, {{1, 0}, {3, 0}}, {{1, 0}, {3, 0}}},
        TNeighbourCase{"OneHighLeft", 5, 1, 0, 0, {{1, 0}}, {{1, 0}}},
        TNeighbourCase{"OneHighRight", 5, 1, 4, 0, {{3, 0}}, {{3, 0}}},
        TNeighbourCase{"OneByOne", 1, 1, 0, 0, {}, {}}),
    ByName());
// clang-format on

TEST(CellTest, DirectionsGiveTheirOffsetOrNothingOffTheGrid) {
  TEngineScope scope;
  TMapHarness map;
  // A 3 x 1 map: the middle cell has cells to its left and right but no row above or below.
  map->LoadMapRegions(Plain(3, 1, kA), false);
  const TCell* middle = map->GetCell(1, 0);
  EXPECT_EQ(middle->Left(), map->GetCell(0, 0));
  EXPECT_EQ(middle->Right(), map->GetCell(2, 0));
  // Row 1 does not exist: x * Height + y of (1, 1) is the cell (2, 0).
  for (const TCell* p : {middle->TopLeft(), middle->Top(), middle->TopRight(), middle->BottomLeft(), middle->Bottom(),
                         middle->BottomRight()})
    EXPECT_EQ(p, nullptr);

  TMapHarness big;
  big->LoadMapRegions(Plain(3, 3, kA), false);
  // The centre of a 3 x 3 map has all eight directions on the grid.
  const TCell* c = big->GetCell(1, 1);
  const std::vector<const TCell*> got{c->TopLeft(), c->Top(),        c->TopRight(), c->Left(),
                                      c->Right(),   c->BottomLeft(), c->Bottom(),   c->BottomRight()};
  // Top is y + 1 and Bottom is y - 1, matching the GetCell order: TopLeft of (1, 1) is (0, 2), and
  // BottomRight is (2, 0).
  const std::vector<const TCell*> want{big->GetCell(0, 2), big->GetCell(1, 2), big->GetCell(2, 2), big->GetCell(0, 1),
                                       big->GetCell(2, 1), big->GetCell(0, 0), big->GetCell(1, 0), big->GetCell(2, 0)};
  EXPECT_EQ(got, want);
}

// ---- Numbers and colours ----

TEST(CellTest, NumbersFollowTheMapHeight) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(4, 5, Rgb(41, 140, 233)), false);
  const TCell* cell = map->GetCell(3, 2);
  // Id is the flat index x * Height + y: 3 * 5 + 2 = 17.
  EXPECT_EQ(cell->Id(), 17);
  // u and v come out as 7 and 5, which equal 2x + 1 and 2y + 1 for (3, 2).
  EXPECT_EQ(cell->u(), 7);
  EXPECT_EQ(cell->v(), 5);
  // The row length of 11 equals 2 * Height + 1 for Height 5, so DId indexes the (u, v) grid column
  // by column, as Id does the cell grid.
  EXPECT_EQ(cell->DId(), 82); // 7 x 11 + 5
  // The three channels of the map_regions colour read back one by one.
  EXPECT_EQ(cell->RMapRegions(), 41);
  EXPECT_EQ(cell->GMapRegions(), 140);
  EXPECT_EQ(cell->BMapRegions(), 233);

  // TDPixel takes (u, v) coordinates. The expected positions equal (u - 1) / 2 and (v - 1) / 2: u
  // = 0 gives -0.5, an edge before column 0, and u = 7 gives 3.0, the centre of column 3.
  const TDPixel edge(map.Map.get(), 0, 3), centre(map.Map.get(), 7, 0);
  EXPECT_FLOAT_EQ(edge.x(), -0.5f);
  EXPECT_FLOAT_EQ(edge.y(), 1.0f);
  EXPECT_FLOAT_EQ(centre.x(), 3.0f);
  EXPECT_FLOAT_EQ(centre.y(), -0.5f);
}

TEST(CellTest, SeaIsRed41Green140WhateverTheBlue) {
  TEngineScope scope;
  TMapHarness map;
  // Blue varies among the sea cases. Changing red or green by one, or using the void colour, gives
  // land.
  const struct {
    TColor Color;
    bool Sea;
  } cases[] = {{Rgb(41, 140, 233), true},  {Rgb(41, 140, 0), true},    {Rgb(41, 140, 255), true},
               {Rgb(40, 140, 233), false}, {Rgb(41, 141, 233), false}, {kVoidColor, false}};
  for (const auto& c : cases) {
    // A loose cell and a loose region are built from the same colour and must agree on sea. In
    // each case the region's IsLand is the opposite of its IsSea.
    const TCell cell(map.Map.get(), 0, 0, c.Color);
    const TRegion region(map.Map.get(), 0, -1, c.Color);
    EXPECT_EQ(cell.IsSea(), c.Sea) << std::hex << c.Color;
    EXPECT_EQ(region.IsSea(), c.Sea) << std::hex << c.Color;
    EXPECT_EQ(region.IsLand(), !c.Sea) << std::hex << c.Color;
  }
}

TEST(CellTest, FeaturesAndWhereResourcesMayGo) {
  TEngineScope scope;
  TMapHarness map;
  // Sea, a city, a port, then land with a river, land with a resource, and
  // land with the feature picture's other colours.
  map->LoadMapRegions(Picture({{kSea, kBlack, kWhite, kA, kA, kA, kA, kA, kA, kA, kA}}), false);
  // The feature colours line up with the region row by x. 0xFF0000 marks the river at x = 3, and
  // 0xFFFF00, 0xFFFFFF, 0x00FFFF and 0x0000FF at x = 5 to 8 give the four other named features.
  // 0x00FF00 at x = 9 and 0xFFFFFFFF at x = 10 give none, so the top byte keeps 0xFFFFFFFF from
  // reading as 0xFFFFFF.
  map->LoadMapFeatures(
      Picture({{0, 0, 0, 0xFF0000, 0, 0xFFFF00, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x00FF00, TColor(0xFFFFFFFF)}}), false);
  // Land at x = 4 gets a resource, which alone bars a second one there.
  map->AddResVisibleByXY(4, 0, QStringLiteral("wine"), QString());
  // Only the sea at 0 and the featureless, resource-free land at 9 and 10 may take a resource. A
  // city, a port, any feature or a resource already present forbids it.
  const struct {
    int x;
    bool IsFeatures;
    const char* Name;
    bool CanAddRes;
  } cases[] = {{0, false, "", true},      {1, false, "", false},         {2, false, "", false},
               {3, true, "Река", false},  {4, false, "", false},         {5, true, "Брод", false},
               {6, true, "Исток", false}, {7, true, "Побережье", false}, {8, true, "Вулкан", false},
               {9, false, "", true},      {10, false, "", true}};
  for (const auto& c : cases) {
    const TCell* cell = map->GetCell(c.x, 0);
    EXPECT_EQ(cell->IsFeatures(), c.IsFeatures) << c.x;
    EXPECT_EQ(S(cell->StringFeatures()), c.Name) << c.x;
    EXPECT_EQ(cell->CanAddRes(), c.CanAddRes) << c.x;
  }
}

// ---- Resources of a cell ----

TEST(CellTest, EveryConstructorPicksUpTheResourcesAtItsPlace) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 3, kA), false);
  // Two resources at (1, 1), wine placed before iron, and one at (2, 2), where only the template
  // below sits.
  map->AddResVisibleByXY(1, 1, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(2, 2, QStringLiteral("silk"), QString());
  map->AddResVisibleByXY(1, 1, QStringLiteral("iron"), QString());
  // The whole map is kA, so this is its one region.
  TRegion* region = map->GetCell(0, 0)->Region();
  const int32_t before = region->PixelCount();
  // Template for the copying constructor. It lies on the silk at (2, 2), yet the copy at (1, 1)
  // must show wine and iron: resources come from the position, and only the colour kB comes from
  // the template.
  const TCell template_(map.Map.get(), 2, 2, kB);

  // Five ways to build a cell. Each loose cell gathers the resources already placed at its own
  // position.
  const TCell ofRegion(region, 1, 1), ofMap(map.Map.get(), 1, 1), copied(map.Map.get(), 1, 1, &template_),
      coloured(map.Map.get(), 1, 1, kC), elsewhere(map.Map.get(), 0, 1, kC);

  const struct {
    const TCell* Cell;
    TRegion* Region;
    TColor Regions;
  } cases[] = {
      {&ofRegion, region, kA}, {&ofMap, nullptr, map->ColorSea()}, {&copied, nullptr, kB}, {&coloured, nullptr, kC}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.Cell->Region(), c.Region);
    EXPECT_EQ(c.Cell->ColorMapRegions(), c.Regions);
    EXPECT_EQ(c.Cell->ColorMapFeatures(), 0);
    // ASSERT ends the test on the first wrong count, before GetRes is used.
    ASSERT_EQ(c.Cell->ResCount(), 2);
    EXPECT_EQ(S(c.Cell->GetRes(0)->Eng()), "wine");
    EXPECT_EQ(S(c.Cell->Res()->Eng()), "iron"); // the last placed is shown
    EXPECT_TRUE(c.Cell->HasMultiRes());
    // One past the last resource gives null.
    EXPECT_EQ(c.Cell->GetRes(2), nullptr);
  }
  // Building from the region appends the cell to the region's own list, at the old end.
  EXPECT_EQ(region->PixelCount(), before + 1);
  EXPECT_EQ(region->GetCell(before), &ofRegion);
  // (0, 1) holds no resource, so each accessor gives false or null.
  EXPECT_FALSE(elsewhere.HasRes());
  EXPECT_EQ(elsewhere.Res(), nullptr);
  EXPECT_EQ(elsewhere.GetRes(0), nullptr);
}

TEST(CellTest, DeleteRessLeavesTheCellEmpty) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 3, kA), false);
  map->AddResVisibleByXY(1, 1, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(1, 1, QStringLiteral("iron"), QString());
  // A resource elsewhere shows that DeleteRess clears only its own cell.
  map->AddResVisibleByXY(0, 0, QStringLiteral("iron"), QString());
  TCell* cell = map->GetCell(1, 1);
  // Removes both resources at (1, 1) from the cell and from the map's visible list, leaving only
  // the one at (0, 0).
  cell->DeleteRess();
  EXPECT_EQ(cell->ResCount(), 0);
  EXPECT_EQ(map->ResVisibleCount(), 1);
  EXPECT_EQ(map->GetCell(0, 0)->ResCount(), 1);
}

// ---- The region of a city or port ----

struct TColorRegionCase {
  const char* Name;
  // Colour of the centre cell: kBlack for a city, kWhite for a port, or plain land.
  TColor Centre;
  TColor Top, Left, Right, Bottom;
  // The colour ColorRegion must pick, which is also the colour of the region the centre joins.
  TColor Expected;
};

class ColorRegionTest : public testing::TestWithParam<TColorRegionCase> {};

// The corners are a third colour: only the four side neighbours may count.
TEST_P(ColorRegionTest, MostSideNeighboursWinAndTiesGoToTheFirstMet) {
  TEngineScope scope;
  const TColorRegionCase& c = GetParam();
  TMapHarness map;
  // A 3 x 3 picture with the centre at (1, 1), the side neighbours from the case, and kC in all
  // four corners.
  map->LoadMapRegions(Picture({{kC, c.Top, kC}, {c.Left, c.Centre, c.Right}, {kC, c.Bottom, kC}}), false);
  TCell* centre = map->GetCell(1, 1);
  // The cases bear out the rule: sea, city, port and void neighbours are skipped, and the most
  // frequent remaining colour wins. A plain land centre keeps its own colour.
  EXPECT_EQ(centre->ColorRegion(), c.Expected);
  ASSERT_NE(centre->Region(), nullptr);
  // The centre joins the region of that colour, which is a void-coloured region when no neighbour
  // counts.
  EXPECT_EQ(centre->Region()->Color(), c.Expected);
  const TRegion* region = centre->Region();
  // A city centre becomes its region's capital, and a port centre its primary port.
  if (c.Centre == kBlack) {
    EXPECT_EQ(region->Capital(), centre);
  } else if (c.Centre == kWhite) {
    EXPECT_EQ(region->PortPrimary(), centre);
  }
}

// Tie example: Top kA, Left kB, Right kB, Bottom kA is 2 to 2, and kA wins because Top is met
// before Left. In FirstMetAfterSkippedSea, the sea at Top and the port at Right are skipped. kB at
// Left and kA at Bottom then tie 1 to 1, and kB wins as the first met.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, ColorRegionTest,
    testing::Values(TColorRegionCase{"TieGoesToTopOverLeft", kBlack, kA, kB, kB, kA, kA},
                    TColorRegionCase{"MajorityWins", kBlack, kB, kA, kA, kA, kA},
                    TColorRegionCase{"TieWithTopB", kBlack, kB, kA, kB, kA, kB},
                    TColorRegionCase{"SeaCitiesAndPortsDoNotCount", kBlack, kSea, kSea, kBlack, kWhite, kVoidColor},
                    TColorRegionCase{"FirstMetAfterSkippedSea", kBlack, kSea, kB, kWhite, kA, kB},
                    TColorRegionCase{"SeaOfAnyBlue", kWhite, kA, Rgb(41, 140, 0), Rgb(41, 140, 255), kB, kA},
                    TColorRegionCase{"PortLikeCity", kWhite, kB, kA, kSea, kA, kA},
                    TColorRegionCase{"LandCellKeepsItsColour", kC, kA, kA, kA, kA, kC}),
    ByName());

} // namespace
