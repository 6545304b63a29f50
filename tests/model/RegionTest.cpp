// SPDX-License-Identifier: MIT
// Regions: binding cities and ports, coast tests, resource lists and counts,
// religions; and what a resource knows of its place.
#include "MapHarness.h"

#include "catalogue/Engine.h"

#include <gtest/gtest.h>

using namespace maptest;

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kX = Rgb(1, 2, 3);
const TColor kSea = Rgb(41, 140, 233);

// Reads the Ids of the first count cells through a member getter, so one helper checks pixels,
// cities and ports, each in the order the region keeps them.
std::vector<int32_t> Ids(const TRegion* region, int32_t count, TCell* (TRegion::*get)(int32_t) const) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < count; ++i)
    ids.push_back((region->*get)(i)->Id());
  return ids;
}

// ---- AddPixel ----

struct TAddStep {
  // Map coordinates x and y, passed as they are to GetCell.
  QPoint Cell;
  // What AddPixel is expected to return for this cell.
  bool Result;
  TColor RegionAfter; // the colour of the cell's region after the call
};

struct TAddPixelCase {
  // The instance name, which ByName turns into the test's suffix.
  const char* Name;
  std::vector<TAddStep> Steps;
  // Expected Ids after all steps; the front of Cities and of Ports is also the expected capital
  // and primary port, or -1 when that list is empty.
  std::vector<int32_t> Cities, Ports, Pixels;
};

class AddPixelTest : public testing::TestWithParam<TAddPixelCase> {};

// Cell Ids on this 3 x 3 map (x * 3 + y):   2 5 8
//                                           1 4 7
//                                           0 3 6
// Region A takes both cities and the port; region X has the cells 6 and 7.
TEST_P(AddPixelTest, KeepsCitiesPortsAndCellsInIdOrderWithoutDoubles) {
  TEngineScope scope;
  TMapHarness map;
  // The one described region has the colour 1 2 3, which is kX, so GetRegionNamed(0) is region X.
  map->LoadDescrRegions(Lines(QStringLiteral("Xland\nXtown\nf\nr\n1 2 3\nwine\n5\n5")));
  // Rows run from y = 2 down to y = 0, as in the diagram above; the cases show black cells 1 and 8
  // as cities and white cell 3 as a port.
  map->LoadMapRegions(Picture({{kA, kA, kBlack}, {kBlack, kA, kX}, {kA, kWhite, kX}}), false);
  TRegion* x = map->GetRegionNamed(0);
  ASSERT_EQ(Ids(x, x->PixelCount(), &TRegion::GetCell), (std::vector<int32_t>{6, 7}));
  // City cell 1 starts in A, so a step that gives it to X moves it from one region to another.
  ASSERT_EQ(map->GetCell(0, 1)->Region()->Color(), kA);

  const TAddPixelCase& c = GetParam();
  for (const TAddStep& step : c.Steps) {
    TCell* cell = map->GetCell(step.Cell.x(), step.Cell.y());
    // AddPixel takes a black city cell from A, but refuses A's coloured cell 4, a cell X already
    // holds, and the same city a second time.
    EXPECT_EQ(x->AddPixel(cell), step.Result) << step.Cell.x() << ',' << step.Cell.y();
    EXPECT_EQ(cell->Region()->Color(), step.RegionAfter);
  }
  // CitiesUpperFirst adds cell 8 before cell 1 and still expects {1, 8}, so the lists stay in Id
  // order whatever the call order, and the capital is 1, not the cell added first.
  EXPECT_EQ(Ids(x, x->CityCount(), &TRegion::GetCity), c.Cities);
  EXPECT_EQ(Ids(x, x->PortCount(), &TRegion::GetPort), c.Ports);
  EXPECT_EQ(Ids(x, x->PixelCount(), &TRegion::GetCell), c.Pixels);
  EXPECT_EQ(x->Capital() ? x->Capital()->Id() : -1, c.Cities.empty() ? -1 : c.Cities.front());
  EXPECT_EQ(x->PortPrimary() ? x->PortPrimary()->Id() : -1, c.Ports.empty() ? -1 : c.Ports.front());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AddPixelTest,
    testing::Values(
        TAddPixelCase{"CitiesUpperFirst", {{{2, 2}, true, kX}, {{0, 1}, true, kX}}, {1, 8}, {}, {1, 6, 7, 8}},
        TAddPixelCase{"CitiesLowerFirst", {{{0, 1}, true, kX}, {{2, 2}, true, kX}}, {1, 8}, {}, {1, 6, 7, 8}},
        TAddPixelCase{"SameCityTwice", {{{0, 1}, true, kX}, {{0, 1}, false, kX}}, {1}, {}, {1, 6, 7}},
        TAddPixelCase{"Port", {{{1, 0}, true, kX}}, {}, {3}, {3, 6, 7}},
        TAddPixelCase{"OwnCellAgain", {{{2, 0}, false, kX}}, {}, {}, {6, 7}},
        TAddPixelCase{"CellOfAnotherColour", {{{1, 1}, false, kA}}, {}, {}, {6, 7}}),
    ByName());

// ---- Coast ----

TEST(RegionTest, CoastalMeansAPortInlandACityWithoutPort) {
  TEngineScope scope;
  TMapHarness map;
  const TColor p = Rgb(100, 0, 0), q = Rgb(0, 100, 0), r = Rgb(0, 0, 100);
  // P: a city and a port; Q: two cities; R: neither; then the sea.
  map->LoadMapRegions(
      Picture({{p, p, q, q, r, kSea}, {kBlack, p, kBlack, q, r, kSea}, {p, kWhite, q, kBlack, r, kSea}}), false);
  const struct {
    TColor Color;
    int32_t Cities, Ports;
    bool Coastal, Inland;
  } cases[] = {{p, 1, 1, true, false}, {q, 2, 0, false, true}, {r, 0, 0, false, false}};
  for (const auto& c : cases) {
    // Column 4 is r in every row, so the fallback is R's region; if no region of P's or Q's colour
    // exists, R stays in place and the ASSERT below fails.
    const TRegion* region = map->GetCell(4, 0)->Region();
    for (int16_t i = 0; i < map->RegionCount(); ++i)
      if (map->GetRegion(i)->Color() == c.Color)
        region = map->GetRegion(i);
    ASSERT_EQ(region->Color(), c.Color);
    EXPECT_EQ(region->CityCount(), c.Cities) << std::hex << c.Color;
    EXPECT_EQ(region->PortCount(), c.Ports) << std::hex << c.Color;
    EXPECT_EQ(region->IsCoastal(), c.Coastal) << std::hex << c.Color;
    EXPECT_EQ(region->IsInland(), c.Inland) << std::hex << c.Color;
  }
  EXPECT_EQ(map->CoastalCount(), 1);
  EXPECT_EQ(map->InlandCount(), 1);
  // R counts among the three land regions though it is neither coastal nor inland; the sea column
  // forms the one sea region.
  EXPECT_EQ(map->LandCount(), 3);
  EXPECT_EQ(map->SeaCount(), 1);
}

// ---- Resource lists ----

TEST(RegionTest, FindOrAddResListMatchesNamesAsTheCatalogueDoes) {
  TEngineScope scope(kResources);
  TMapHarness map;
  map->LoadMapRegions(Plain(2, 2, kA), false);
  TRegion* region = map->GetCell(0, 0)->Region();
  // The catalogue's size before the lookups, to show that names it already has add nothing to it.
  const int16_t names = Engine->ResNameCount();

  TResList* wine = region->FindOrAddResList(QStringLiteral("Wine"), QString());
  ASSERT_NE(wine, nullptr);
  EXPECT_FALSE(wine->IsInDescrRegions());
  EXPECT_TRUE(wine->Visible());
  // Leading and trailing blanks are trimmed and case is ignored, so this finds the same list.
  EXPECT_EQ(region->FindOrAddResList(QStringLiteral(" WINE\t"), QString()), wine);
  EXPECT_EQ(region->FindOrAddResList(wine->ResName()), wine);
  // Cyrillic capitals fold as well: ВИНО is the catalogue's вино, not wine.
  TResList* vino = region->FindOrAddResList(QStringLiteral("ВИНО"), QString());
  ASSERT_NE(vino, nullptr);
  EXPECT_NE(vino, wine);
  EXPECT_EQ(S(vino->Eng()), "вино");

  // A name of blanks only, or no name at all, gives no list and adds none.
  EXPECT_EQ(region->FindOrAddResList(QStringLiteral(" \t "), QString()), nullptr);
  EXPECT_EQ(region->FindOrAddResList(nullptr), nullptr);
  // Only wine and vino were created; each repeated lookup reused one of them.
  EXPECT_EQ(region->ResListCount(), 2);
  EXPECT_EQ(Engine->ResNameCount(), names);

  // A name the catalogue lacks joins it, hidden.
  TResList* amber = region->FindOrAddResList(QStringLiteral("amber"), QString());
  ASSERT_NE(amber, nullptr);
  EXPECT_FALSE(amber->Visible());
  EXPECT_EQ(Engine->ResNameCount(), names + 1);
  // The new list is appended at index 2; an index past the end or below zero gives null.
  EXPECT_EQ(region->GetResList(2), amber);
  EXPECT_EQ(region->GetResList(3), nullptr);
  EXPECT_EQ(region->GetResList(-1), nullptr);
}

TEST(RegionTest, HasResNeedsAResourceAndLowersOnlyAsciiLetters) {
  TEngineScope scope(kResources);
  TMapHarness map;
  map->LoadMapRegions(Plain(2, 2, kA), false);
  TRegion* region = map->GetCell(0, 0)->Region();
  TResList* wine = region->FindOrAddResList(QStringLiteral("wine"), QString());
  EXPECT_FALSE(region->HasRes(QStringLiteral("WINE"))); // the list is empty
  // Even the list's own name fails while no resource is placed, because HasRes needs a placed
  // resource and not just a list.
  EXPECT_FALSE(region->HasRes(wine->ResName()));
  EXPECT_EQ(wine->GetRes(0), nullptr);

  // Cells (1,1) and (0,1) both lie in the region, which covers the whole 2 x 2 map.
  map->AddResVisibleByXY(1, 1, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(0, 1, QStringLiteral("вино"), QString());
  const struct {
    const char16_t* Eng;
    bool Has;
  } cases[] = {{u"WINE", true}, {u"wine", true},  {u"Wine ", false},
               {u"вино", true}, {u"ВИНО", false}, {u"iron", false}};
  // Only ASCII letters are lowered: WINE matches wine but ВИНО misses вино, and the trailing blank
  // in "Wine " is not trimmed, unlike in FindOrAddResList.
  for (const auto& c : cases)
    EXPECT_EQ(region->HasRes(QString::fromUtf16(c.Eng)), c.Has) << S(QString::fromUtf16(c.Eng));
  EXPECT_TRUE(region->HasRes(wine->ResName()));
  EXPECT_EQ(wine->ResCount(), 1);
  // The one placed wine sits at index 0, so index 1 is past the end.
  EXPECT_EQ(wine->GetRes(1), nullptr);
}

TEST(RegionTest, HiddenListsAreCountedAsListsVisibleOnesAsResources) {
  TEngineScope scope(kResources);
  TMapHarness map;
  map->LoadDescrRegions(Lines(QStringLiteral("Land\nTown\nf\nr\n10 20 30\ndogs, pigs, wine, iron\n5\n5")));
  map->LoadMapRegions(Plain(3, 3, kA), false);
  TRegion* region = map->GetRegionNamed(0);
  // Three wine resources on row y = 1, all in the single region.
  for (int16_t x = 0; x < 3; ++x)
    map->AddResVisibleByXY(x, 1, QStringLiteral("wine"), QString());
  EXPECT_EQ(region->ResInvisibleCount(), 2);
  // The visible count counts resources, here the three wines, while the hidden count counts lists,
  // here two of the four described names.
  EXPECT_EQ(region->ResVisibleCount(), 3);
  EXPECT_EQ(map->ResInvisibleCount(), 2);
  for (int16_t i = 0; i < 2; ++i) {
    // The first two lists are the hidden ones; each holds one invisible resource, which is also
    // the map's hidden resource at the same index.
    const TResList* hidden = region->GetResList(i);
    ASSERT_EQ(hidden->ResCount(), 1);
    EXPECT_EQ(hidden->GetRes(0), map->GetResInvisible(i));
    EXPECT_TRUE(hidden->GetRes(0)->Invisible());
  }
}

// ---- Religions ----

TEST(RegionTest, ReligionGettersAndTheLaterOfTwoEntries) {
  TEngineScope scope(kResources, kBeliefs);
  TMapHarness map;
  map->LoadDescrRegions(
      Lines(QStringLiteral("Land\nTown\nf\nr\n10 20 30\nwine\n5\n5\nreligions { oldgods 10 sunfaith 20 oldgods 30 }")));
  const TRegion* region = map->GetRegionNamed(0);
  // Three entries even though oldgods appears twice, because the repeat is kept as an entry of its
  // own.
  ASSERT_EQ(region->ReligionRegCount(), 3);
  EXPECT_EQ(region->ReligionRegHigh(), 2);
  // Entry 0 is oldgods and maps to religion 1, and entry 1 is sunfaith and maps to 0, so the map
  // lists sunfaith first.
  EXPECT_EQ(region->GetReligionsRegId(0), 1);
  EXPECT_EQ(region->GetReligionsRegId(1), 0);
  // Indexes outside 0..2 give -1 for the id and null for the religion itself.
  EXPECT_EQ(region->GetReligionsRegId(3), -1);
  EXPECT_EQ(region->GetReligionsRegId(-1), -1);
  EXPECT_EQ(region->GetReligionsReg(1), map->GetReligion(0));
  EXPECT_EQ(region->GetReligionsReg(3), nullptr);
  EXPECT_EQ(region->GetReligionRegCitizens(2), 30);
  EXPECT_EQ(region->GetReligionRegCitizens(3), -1);
  // By position in the map's religions: the later oldgods entry wins.
  const struct {
    int16_t Religion;
    int32_t Citizens;
  } cases[] = {{0, 20}, {1, 30}, {2, 0}, {3, -1}, {-1, -1}};
  // Religion 2 exists on the map but not in this region, so it gives 0; indexes 3 and -1 are out
  // of range and give -1.
  for (const auto& c : cases)
    EXPECT_EQ(region->GetReligionAllCitizens(c.Religion), c.Citizens) << c.Religion;
}

// ---- Where a resource lies ----

TEST(RegionTest, AResourceOffTheGridHasNoCellAndNoPoint) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 3, kA), false);
  // x = -1 lies off the 3 x 3 grid, so the resource is still created but is invisible, with no
  // cell and the void region.
  const TRes* off = map->AddResVisibleByXY(-1, 5, QStringLiteral("wine"), QString());
  ASSERT_NE(off, nullptr);
  EXPECT_TRUE(off->Invisible());
  EXPECT_FALSE(off->Visible());
  EXPECT_EQ(off->Cell(), nullptr);
  EXPECT_EQ(off->DPixel(), nullptr);
  EXPECT_EQ(off->Region()->Color(), kVoidColor);

  // On the grid: its cell; its point only where a resize made points.
  const TRes* on = map->AddResVisibleByXY(1, 2, QStringLiteral("iron"), QString());
  EXPECT_TRUE(on->Visible());
  EXPECT_EQ(on->Cell(), map->GetCell(1, 2));
  // DPixel stays null because no resize has run yet to make the doubled-grid points.
  EXPECT_EQ(on->DPixel(), nullptr);
  // Off the grid until a resize makes its cell, with the doubled-grid points.
  const TRes* grown = map->AddResVisibleByXY(3, 2, QStringLiteral("silk"), QString());
  EXPECT_EQ(grown->Cell(), nullptr);
  map->Resize(4, 3, false);
  ASSERT_NE(grown->Cell(), nullptr);
  EXPECT_EQ(grown->Cell()->Res(), grown);
  ASSERT_NE(grown->DPixel(), nullptr);
  // The point doubles each coordinate and adds one: (3, 2) gives (2*3+1, 2*2+1) = (7, 5), the
  // centre of the new cell.
  EXPECT_EQ(grown->DPixel(), map->GetDPixel(7, 5));
  EXPECT_EQ(grown->DPixel(), grown->Cell()->DCenter());
}

} // namespace
