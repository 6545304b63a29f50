// SPDX-License-Identifier: MIT
// The map's construction, its grid and doubled grid, Resize and the lookups.
#include "MapHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace maptest;

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);

// Every cell of the grid is there and knows its place; nothing outside is.
void ExpectWholeGrid(const TMap& map) {
  for (int x = -1; x <= map.Width(); ++x)
    for (int y = -1; y <= map.Height(); ++y) {
      const TCell* cell = map.GetCell(x, y);
      const bool on = x >= 0 && y >= 0 && x < map.Width() && y < map.Height();
      ASSERT_EQ(cell != nullptr, on) << x << ',' << y;
      if (on) {
        ASSERT_EQ(cell->x(), x);
        ASSERT_EQ(cell->y(), y);
      }
    }
}

// ---- Resize: sizes ----

struct TClampCase {
  const char* Name;
  int16_t WidthMax, HeightMax;
  int16_t NewWidth, NewHeight;
  int16_t Width, Height;
};

class ResizeClampTest : public testing::TestWithParam<TClampCase> {};

// Resize clamps each side to at least 2 and at most the catalogue's limit for that side.
TEST_P(ResizeClampTest, KeepsTheSizeWithinTwoAndTheLimits) {
  TEngineScope scope;
  const TClampCase& c = GetParam();
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 2, kA), false);
  // The limits are set after loading, so the first picture isn't clamped.
  Engine->SetWidthMax(c.WidthMax);
  Engine->SetHeightMax(c.HeightMax);
  map->Resize(c.NewWidth, c.NewHeight, false);
  EXPECT_EQ(map->Width(), c.Width);
  EXPECT_EQ(map->Height(), c.Height);
  // The doubled grid has 2n+1 points per side: 3 cells give points 0 to 6.
  EXPECT_EQ(map->DWidth(), 2 * c.Width + 1);
  EXPECT_EQ(map->DHeight(), 2 * c.Height + 1);
  ExpectWholeGrid(*map);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeClampTest,
                         testing::Values(TClampCase{"OneByOneGivesTwoByTwo", 4096, 2048, 1, 1, 2, 2},
                                         TClampCase{"NegativeGivesTwo", 4096, 2048, -7, 0, 2, 2},
                                         TClampCase{"AboveTheLimits", 40, 30, 5000, 3000, 40, 30},
                                         TClampCase{"AtTheLimits", 40, 30, 40, 30, 40, 30},
                                         TClampCase{"WidthOnly", 40, 30, 7, 2, 7, 2},
                                         TClampCase{"HeightOnly", 40, 30, 3, 9, 3, 9}),
                         ByName());

TEST(MapGridTest, ResizeToTheSameSizeDoesNothingNotEvenRepaint) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 2, kA), false);
  const TCell* cell = map->GetCell(2, 1);
  map.Img.Changed.clear();
  map.Img.SizeCount = 0;

  // This is the current size, so nothing is redrawn.
  map->Resize(3, 2, true);
  map->Resize(3, 1, true); // 1 becomes 2: the same size again
  // Neither the size nor the picture changed, and the cell object is the same.
  EXPECT_EQ(map.Img.SizeCount, 0);
  EXPECT_TRUE(map.Img.Changed.empty());
  EXPECT_EQ(map->GetCell(2, 1), cell);

  // 4 x 2 cells at scale 6 give a 24 x 12 picture, resized once and repainted whole once.
  map->Resize(4, 2, true);
  EXPECT_EQ(map.Img.SizeCount, 1);
  ASSERT_EQ(map.Img.Changed.size(), 1u);
  EXPECT_EQ(map.Img.Changed[0], QRect(0, 0, 24, 12));
  // With repaint off, the picture is neither resized nor redrawn.
  map->Resize(5, 2, false);
  EXPECT_EQ(map.Img.SizeCount, 1);
  EXPECT_EQ(map.Img.Changed.size(), 1u);
}

TEST(MapGridTest, GrowingCopiesTheTopRowAndFillsNewColumnsWithSea) {
  TEngineScope scope;
  TMapHarness map;
  const TColor c00 = Rgb(1, 0, 0), c10 = Rgb(2, 0, 0), c20 = Rgb(3, 0, 0);
  const TColor c01 = Rgb(4, 0, 0), c11 = Rgb(5, 0, 0), c21 = kBlack;
  // Rows are given top first, and the top row is y = 1, so y grows upward. Growing copies row 1
  // into new rows 2 and 3.
  map->LoadMapRegions(Picture({{c01, c11, c21}, {c00, c10, c20}}), false);
  // Cell 2,1 gets 0xFFFF00, and the grown cell 2,3 must copy it.
  map->LoadMapFeatures(Picture({{0xFF0000, 0, 0xFFFF00}, {0, 0, 0}}), false);
  // Resources off the grid wait in the void region for their cells.
  map->AddResVisibleByXY(0, 3, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(4, 0, QStringLiteral("iron"), QString());
  map->AddResVisibleByXY(4, 3, QStringLiteral("silk"), QString());
  map->AddResVisibleByXY(4, 3, QStringLiteral("wine"), QString());
  // Pointers are gathered column by column, in the same order as the check loop below.
  std::vector<const TCell*> old;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y)
      old.push_back(map->GetCell(x, y));
  // Pixel counts per region, which the new cells must leave unchanged.
  std::vector<int32_t> regionCells;
  for (int16_t i = 0; i < map->RegionCount(); ++i)
    regionCells.push_back(map->GetRegion(i)->PixelCount());

  map->Resize(5, 4, false);
  ASSERT_EQ(map->Width(), 5);
  ASSERT_EQ(map->Height(), 4);
  EXPECT_EQ(map->DWidth(), 11);
  // 2 * 5 + 1 and 2 * 4 + 1.
  EXPECT_EQ(map->DHeight(), 9);
  ExpectWholeGrid(*map);
  for (int x = 0, i = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(map->GetCell(x, y), old[size_t(i++)]) << "kept cells keep their objects";
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 4; ++y) {
      if (x < 3 && y < 2)
        continue;
      const TCell* cell = map->GetCell(x, y);
      const TCell* top = x < 3 ? map->GetCell(x, 1) : nullptr;
      // Grown cells take colours but never a region.
      EXPECT_EQ(cell->Region(), nullptr) << x << ',' << y;
      // Cells under a copied column take that column's row 1 colours; cells in new columns take
      // sea and no feature.
      EXPECT_EQ(cell->ColorMapRegions(), top ? top->ColorMapRegions() : Engine->ColorSea()) << x << ',' << y;
      EXPECT_EQ(cell->ColorMapFeatures(), top ? top->ColorMapFeatures() : 0) << x << ',' << y;
    }
  EXPECT_EQ(map->GetCell(2, 3)->ColorMapRegions(), kBlack);
  EXPECT_EQ(map->GetCell(2, 3)->ColorMapFeatures(), 0xFFFF00);

  const struct {
    int x, y;
    std::vector<std::string> Names;
  } ress[] = {{0, 3, {"wine"}}, {4, 0, {"iron"}}, {4, 3, {"silk", "wine"}}, {1, 3, {}}};
  for (const auto& r : ress) {
    const TCell* cell = map->GetCell(r.x, r.y);
    std::vector<std::string> names;
    for (int16_t i = 0; i < cell->ResCount(); ++i)
      names.push_back(S(cell->GetRes(i)->Eng()));
    EXPECT_EQ(names, r.Names) << r.x << ',' << r.y;
  }
  for (int16_t i = 0; i < map->RegionCount(); ++i)
    EXPECT_EQ(map->GetRegion(i)->PixelCount(), regionCells[size_t(i)]);
}

// ---- Resize: the doubled grid ----

struct TResizeStep {
  int16_t Width, Height;
  int16_t WidthMax = 4096, HeightMax = 2048;
};

struct TDoubledGridCase {
  const char* Name;
  int FirstWidth, FirstHeight; // the first region picture
  std::vector<TResizeStep> Steps;
};

// The points a resize leaves, by the rules of the grid: what is cut off goes,
// the kept point columns gain the new point rows, new point columns come whole.
void ApplyToPoints(std::set<std::pair<int, int>>& points, int w, int h, int nw, int nh) {
  // Drops points beyond the new doubled bounds when the map shrinks.
  std::erase_if(points, [&](const auto& p) { return p.first > 2 * nw || p.second > 2 * nh; });
  for (int u = 0; u <= 2 * std::min(w, nw); ++u)
    for (int v = 2 * h + 1; v <= 2 * nh; ++v)
      points.emplace(u, v);
  for (int u = 2 * w + 1; u <= 2 * nw; ++u)
    for (int v = 0; v <= 2 * nh; ++v)
      points.emplace(u, v);
}

class DoubledGridTest : public testing::TestWithParam<TDoubledGridCase> {};

TEST_P(DoubledGridTest, OnlyTheGrownAreaReceivesPoints) {
  TEngineScope scope;
  const TDoubledGridCase& c = GetParam();
  TMapHarness map;
  map->LoadMapRegions(Plain(c.FirstWidth, c.FirstHeight, kA), false);
  std::set<std::pair<int, int>> points; // a map read from a picture has none
  for (const TResizeStep& step : c.Steps) {
    // The limits are set before the resize, so one step can shrink the map through them.
    Engine->SetWidthMax(step.WidthMax);
    Engine->SetHeightMax(step.HeightMax);
    // The old size is needed to know which point rows and columns are new.
    const int w = map->Width(), h = map->Height();
    map->Resize(step.Width, step.Height, false);
    ApplyToPoints(points, w, h, map->Width(), map->Height());
    ExpectWholeGrid(*map);
    // Scans one point beyond each edge, so the points outside must be null as well.
    for (int u = -1; u <= map->DWidth(); ++u)
      for (int v = -1; v <= map->DHeight(); ++v) {
        const TDPixel* point = map->GetDPixel(u, v);
        ASSERT_EQ(point != nullptr, points.count({u, v}) == 1)
            << "point " << u << ',' << v << " after resizing to " << map->Width() << 'x' << map->Height();
        if (point) {
          ASSERT_EQ(point->u(), u);
          ASSERT_EQ(point->v(), v);
        }
      }
  }
}

// In LowerThenTallerAgain the height limit of 2 brings the height from 6 down to 2. The next step
// grows it to 4, so points come back only in rows 5 to 8.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoubledGridTest,
    testing::Values(TDoubledGridCase{"NoResize", 3, 2, {{3, 2}}}, TDoubledGridCase{"OneMoreColumn", 3, 2, {{4, 2}}},
                    TDoubledGridCase{"TallerThenWiderThenTaller", 3, 2, {{3, 4}, {5, 4}, {5, 6}}},
                    TDoubledGridCase{"WiderAndTaller", 3, 2, {{5, 4}}},
                    // A first picture beyond the limits shrinks on the next resize.
                    TDoubledGridCase{"NarrowerAndTaller", 6, 3, {{6, 5, 4, 2048}, {5, 5}}},
                    TDoubledGridCase{"LowerThenTallerAgain", 2, 2, {{2, 6}, {3, 6, 4096, 2}, {3, 4}}},
                    TDoubledGridCase{"NarrowerAndLower", 6, 6, {{7, 7}, {7, 7, 4, 3}, {6, 5}}}),
    ByName());

TEST(MapGridTest, CellPointsAreSharedWithTheNeighbours) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(2, 2, kA), false);
  // Cell 3,3 lies in the grown area and has its centre at point 7,7, that is, 2 * 3 + 1.
  map->Resize(4, 4, false);
  const TCell* cell = map->GetCell(3, 3);
  EXPECT_EQ(cell->DPixelCount(), 9);
  const std::vector<const TDPixel*> named{cell->DTopLeft(),    cell->DTop(),    cell->DTopRight(),
                                          cell->DLeft(),       cell->DCenter(), cell->DRight(),
                                          cell->DBottomLeft(), cell->DBottom(), cell->DBottomRight()};
  for (int8_t i = 0; i < 9; ++i) {
    const TDPixel* point = cell->GetDPixel(i);
    ASSERT_NE(point, nullptr) << int(i);
    EXPECT_EQ(point, named[size_t(i)]);
    // Index i runs column by column within rows: i % 3 gives the column, from u 6 to 8.
    EXPECT_EQ(point->u(), 7 + i % 3 - 1);
    // i / 3 gives the row, with v falling from 8, so index 0, the top left, is point 6,8.
    EXPECT_EQ(point->v(), 7 + 1 - i / 3);
  }
  EXPECT_EQ(cell->GetDPixel(-1), nullptr);
  EXPECT_EQ(cell->GetDPixel(9), nullptr);
  // Both are point 6,7, shared by the two cells.
  EXPECT_EQ(map->GetCell(2, 3)->DRight(), cell->DLeft());
  // The centres are 5,5 and 7,7, and both corners are point 6,6.
  EXPECT_EQ(map->GetCell(2, 2)->DTopRight(), cell->DBottomLeft());
  // The old area has no points: every point of cell (0, 0) is absent.
  for (int8_t i = 0; i < 9; ++i)
    EXPECT_EQ(map->GetCell(0, 0)->GetDPixel(i), nullptr);
}

// ---- Lookups ----

TEST(MapGridTest, LookupsOutOfRangeGiveNothing) {
  TEngineScope scope(kResources, kBeliefs);
  TMapHarness map;
  // A map that has read nothing has no sea, no cells and no points.
  EXPECT_EQ(map->SeaPrimary(), nullptr);
  EXPECT_EQ(map->GetCell(0, 0), nullptr);
  EXPECT_EQ(map->GetDPixel(0, 0), nullptr);

  map->LoadDescrRegions(Lines(QStringLiteral("One\nT\nf\nr\n10 20 30\ndogs\n5\n5\n"
                                             "Two\nT\nf\nr\n1 1 1\nwine\n5\n5\n"
                                             "Three\nT\nf\nr\n40 50 60\niron\n5\n5")));
  map->LoadMapRegions(Picture({{kA, Rgb(7, 7, 7)}, {kB, Rgb(9, 9, 9)}}), false);
  map->AddResVisibleByXY(1, 1, QStringLiteral("wine"), QString());
  // Three described regions plus two picture colours with no description, 7 7 7 and 9 9 9.
  EXPECT_EQ(map->RegionCount(), 5);
  EXPECT_EQ(map->RegionHigh(), 4);
  EXPECT_EQ(map->RegionNamedCount(), 3);
  EXPECT_EQ(map->SeaPrimary(), map->GetRegion(0));
  EXPECT_EQ(map->SeaPrimary()->Color(), Rgb(1, 1, 1)); // the lowest colour
  // The picture is 2 x 2, so any index outside 0 and 1 gives null.
  for (const QPoint p : {QPoint(-1, 0), QPoint(2, 0), QPoint(0, 2), QPoint(0, -1)})
    EXPECT_EQ(map->GetCell(p.x(), p.y()), nullptr) << p.x() << ',' << p.y();
  // The doubled grid is 5 x 5, so index 5 is outside. Point 4,4 is inside but null, because a map
  // read from a picture has no points.
  for (const QPoint p : {QPoint(-1, 0), QPoint(5, 0), QPoint(0, 5), QPoint(4, 4)})
    EXPECT_EQ(map->GetDPixel(p.x(), p.y()), nullptr) << p.x() << ',' << p.y();
  EXPECT_EQ(map->GetRegion(-1), nullptr);
  EXPECT_EQ(map->GetRegion(5), nullptr);
  EXPECT_EQ(map->GetRegionNamed(2)->Name(), QStringLiteral("Three"));
  EXPECT_EQ(map->GetRegionNamed(3), nullptr);
  EXPECT_EQ(map->GetRegionNamed(-1), nullptr);
  EXPECT_EQ(map->ResVisibleCount(), 1);
  EXPECT_NE(map->GetResVisible(0), nullptr);
  EXPECT_EQ(map->GetResVisible(1), nullptr);
  EXPECT_EQ(map->GetResVisible(-1), nullptr);
  EXPECT_EQ(map->ResInvisibleCount(), 1);
  EXPECT_EQ(map->GetResInvisible(1), nullptr);
  ASSERT_EQ(map->ReligionCount(), 3);
  // Religion ids match their catalogue order.
  for (int16_t i = 0; i < 3; ++i)
    EXPECT_EQ(map->GetReligion(i)->Id(), i);
  EXPECT_EQ(map->GetReligion(3), nullptr);
  EXPECT_EQ(map->GetReligion(-1), nullptr);
}

// ---- Construction ----

struct TCampaignFolder {
  QTemporaryDir Dir;
  TCampaignFiles Files() const { return TCampaignFiles::InFolder(Dir.path()); }
  void WriteAll() const {
    WriteFile(Files().DescrRegions, Utf8Bom(QStringLiteral("Land\nTown\nf\nr\n10 20 30\nwine, dogs\n5\n5\n")));
    // One pixel is black, and the test still finds all four cells in Land with its capital at 1,1.
    WriteFile(Files().MapRegions, MakeTga(2, 2, {kA, kBlack, kA, kA}));
    // The red feature pixel lands on cell 0,0.
    WriteFile(Files().MapFeatures, MakeTga(2, 2, {0, 0, 0xFF0000, 0}));
    WriteFile(Files().DescrStrat, Utf8Bom(QStringLiteral("resource\twine,\t1,\t1\r\n")));
  }
};

TEST(MapGridTest, ConstructorReadsTheFourFilesInOrderAndRepaintsOnce) {
  TEngineScope scope;
  TCampaignFolder folder;
  folder.WriteAll();
  TMemoryPicture img;
  // The path given here leads nowhere, but the four files come from the folder's file set. The
  // five colours 1 to 5 are the border, resource border, resource border for several resources,
  // current and selected colours, as checked below.
  TMap map(QStringLiteral("/nowhere/at/all"), &img, 0, false, true, 1, 2, 3, 4, 5, folder.Files());

  EXPECT_EQ(map.Scale(), 6); // 0 asks for the usual scale
  EXPECT_EQ(map.Cur(), QPoint(-1, -1));
  EXPECT_EQ(map.Sel(), QPoint(-1, -1));
  EXPECT_FALSE(map.IsBorder());
  EXPECT_TRUE(map.IsResBorder());
  EXPECT_EQ(map.ColorBorder(), 1);
  EXPECT_EQ(map.ColorResBorder(), 2);
  EXPECT_EQ(map.ColorMultiResBorder(), 3);
  EXPECT_EQ(map.ColorCur(), 4);
  EXPECT_EQ(map.ColorSel(), 5);
  EXPECT_EQ(map.ColorSea(), Engine->ColorSea());
  EXPECT_EQ(map.WidthRes(), 0);
  EXPECT_EQ(map.HeightRes(), 0);
  EXPECT_EQ(map.SeaPrimaryInd(), 0);

  // The description came first, so the picture bound its cells to it; the
  // features and resources found their cells.
  ASSERT_EQ(map.RegionCount(), 1);
  const TRegion* land = map.GetRegionNamed(0);
  EXPECT_EQ(land->PixelCount(), 4);
  EXPECT_EQ(land->Capital(), map.GetCell(1, 1));
  EXPECT_EQ(map.GetCell(0, 0)->ColorMapFeatures(), 0xFF0000);
  EXPECT_EQ(map.GetCell(1, 1)->ResCount(), 1);
  EXPECT_EQ(land->GetResList(0)->ResCount(), 1);
  const TRegionRows list = Rows(map);
  EXPECT_EQ(S(list.Text(0)), "Все регионы");
  EXPECT_EQ(S(list.Text(1)), "1: 10 20 30 Land|Town");

  // Placing the resource repainted its cell; the whole map is drawn once, last.
  EXPECT_EQ(img.SizeCount, 1);
  // 2 cells at scale 6 give 12 pixels per side.
  EXPECT_EQ(img.Width, 12);
  EXPECT_EQ(img.Height, 12);
  ASSERT_FALSE(img.Changed.empty());
  EXPECT_EQ(img.Changed.back(), QRect(0, 0, 12, 12));
  // The whole-map repaint happens exactly once, after the resource's own cell repaint.
  EXPECT_EQ(std::count(img.Changed.begin(), img.Changed.end(), QRect(0, 0, 12, 12)), 1);
}

TEST(MapGridTest, AFileThatCannotBeReadStopsTheConstructorAndIsNamed) {
  TEngineScope scope;
  const struct {
    const char* Missing;
    // A member pointer chooses which of the four paths to delete.
    QString TCampaignFiles::*File;
  } cases[] = {{"descr_regions.txt", &TCampaignFiles::DescrRegions},
               {"map_regions.tga", &TCampaignFiles::MapRegions},
               {"map_features.tga", &TCampaignFiles::MapFeatures},
               {"descr_strat.txt", &TCampaignFiles::DescrStrat}};
  for (const auto& c : cases) {
    // A fresh folder per case, so exactly one file is missing each time.
    TCampaignFolder folder;
    folder.WriteAll();
    const QString missing = folder.Files().*c.File;
    ASSERT_TRUE(QFile::remove(missing));
    try {
      TMap map(QString(), nullptr, 6, true, true, 0, 0, 0, 0, 0, folder.Files());
      ADD_FAILURE() << "no error without " << c.Missing;
    } catch (const TFileError& error) {
      // The message names the missing file by its native path.
      EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(missing))) << S(error.Message());
    }
  }
}

} // namespace
