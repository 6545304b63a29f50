// SPDX-License-Identifier: MIT
// map_regions.tga and map_features.tga read into the map: the first and a
// later region picture, regions by colour, cities and ports, feature pictures
// of other sizes.
#include "MapHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace maptest;

namespace {

const TColor kA = Rgb(200, 10, 10);
const TColor kB = Rgb(5, 5, 5);
const TColor kC = Rgb(7, 70, 7);
const TColor kSea = Rgb(41, 140, 233);
const TColor kOutside = TColor(0xFFFFFFFF);

std::vector<int32_t> PixelIds(const TRegion* region) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < region->PixelCount(); ++i)
    ids.push_back(region->GetCell(i)->Id());
  return ids;
}

TRegion* RegionOfColor(const TMap& map, TColor color) {
  for (int16_t i = 0; i < map.RegionCount(); ++i)
    if (map.GetRegion(i)->Color() == color)
      return map.GetRegion(i);
  return nullptr;
}

// ---- The first region picture ----

TEST(ImageReadersTest, TwoByTwoPictureWithACity) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Picture({{kBlack, kA}, {kA, kB}}), false);
  ASSERT_EQ(map->Width(), 2);
  ASSERT_EQ(map->Height(), 2);
  EXPECT_EQ(map->GetCell(0, 0)->ColorMapRegions(), kA);
  EXPECT_EQ(map->GetCell(1, 1)->ColorMapRegions(), kA);
  EXPECT_EQ(map->GetCell(1, 0)->ColorMapRegions(), kB);
  EXPECT_EQ(map->GetCell(0, 1)->ColorMapRegions(), kBlack);

  // A is met first in the scan, though B sorts first by colour.
  EXPECT_EQ(S(map.Items()), (std::vector<std::string>{"Все регионы", "1: 200 10 10 Регион №2", "2: 5 5 5 Регион №3"}));
  ASSERT_EQ(map->RegionCount(), 2);
  const TRegion* a = map->GetRegion(1);
  const TRegion* b = map->GetRegion(0);
  EXPECT_EQ(a->Color(), kA);
  EXPECT_EQ(a->Ind(), 1);
  EXPECT_EQ(b->Ind(), 0);
  EXPECT_EQ(map.List.Region(1), a);
  EXPECT_EQ(a->IndNamed(), -1);
  EXPECT_EQ(a->Triumph(), 5);
  EXPECT_EQ(a->FarmingLevel(), 5);
  ASSERT_EQ(a->CityCount(), 1);
  EXPECT_EQ(a->Capital(), map->GetCell(0, 1));
  EXPECT_EQ(PixelIds(a), (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(PixelIds(b), (std::vector<int32_t>{2}));
  EXPECT_EQ(map->GetCell(0, 1)->Region(), a);
  EXPECT_EQ(map->GetDPixel(1, 1), nullptr); // the first picture builds no doubled grid
}

TEST(ImageReadersTest, PortsWithoutLandAroundGatherInOneVoidRegion) {
  const struct {
    const char* Name;
    const char* Descr;
    std::vector<std::string> Items;
  } cases[] = {
      {"Created", "", {"1: 200 10 10 Регион №2", "2: 41 140 233 Регион №3", "3: void Регион №4"}},
      // A block cut short by the end of the file made a void region already.
      {"Described", "Lost", {"1: void Lost|", "2: 200 10 10 Регион №3", "3: 41 140 233 Регион №4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEngineScope scope;
    TMapHarness map;
    map->LoadDescrRegions(Lines(QString::fromUtf8(c.Descr)));
    map->LoadMapRegions(Picture({{kWhite, kSea, kWhite}, {kSea, kSea, kSea}, {kA, kBlack, kA}}), false);
    const std::vector<std::string> items = S(map.Items());
    ASSERT_EQ(items.size(), c.Items.size() + 1);
    EXPECT_EQ(std::vector<std::string>(items.begin() + 1, items.end()), c.Items);
    const TRegion* lost = RegionOfColor(*map, kVoidColor);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost, map->GetRegion(map->RegionHigh()));
    EXPECT_EQ(lost->PortCount(), 2);
    EXPECT_EQ(PixelIds(lost), (std::vector<int32_t>{2, 8}));
    EXPECT_TRUE(lost->IsLand());
    EXPECT_EQ(map->GetCell(1, 0)->Region(), RegionOfColor(*map, kA)); // the city between two A cells
  }
}

TEST(ImageReadersTest, CellsGoToTheFirstDescribedRegionOfTheirColour) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadDescrRegions(Lines(QStringLiteral("First\nT\nf\nr\n200 10 10\nwine\n5\n5\n"
                                             "Second\nT\nf\nr\n200 10 10\nwine\n5\n5\n"
                                             "Absent\nT\nf\nr\n7 70 7\nwine\n5\n5\n"
                                             "Black\nT\nf\nr\n0 0 0\nwine\n5\n5")));
  map->LoadMapRegions(Picture({{kA, kBlack}, {kA, kA}}), false);
  EXPECT_EQ(map->RegionCount(), 4); // the picture brought no colour of its own
  EXPECT_EQ(map.List.Count(), 5);
  EXPECT_EQ(PixelIds(map->GetRegionNamed(0)), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(map->GetRegionNamed(0)->CityCount(), 1);
  EXPECT_FALSE(map->GetRegionNamed(1)->HasPixel());
  EXPECT_FALSE(map->GetRegionNamed(2)->HasPixel());
  EXPECT_FALSE(map->GetRegionNamed(3)->HasPixel()); // black cells are cities, never a region's own
}

TEST(ImageReadersTest, TheFirstPictureKeepsItsSizeBeyondTheLimits) {
  TEngineScope scope;
  Engine->SetWidthMax(4);
  Engine->SetHeightMax(2);
  TMapHarness map;
  map->LoadMapRegions(Plain(6, 3, kA), false);
  EXPECT_EQ(map->Width(), 6);
  EXPECT_EQ(map->Height(), 3);
  EXPECT_EQ(RegionOfColor(*map, kA)->PixelCount(), 18);
}

TEST(ImageReadersTest, MoreColoursThanRegionPositionsLeaveTheRestWithoutRegion) {
  TEngineScope scope;
  TMapHarness map;
  // Every cell its own colour, ascending in the order the reader meets them.
  const int w = 182, h = 182;
  TDecodedPicture picture = Plain(w, h, 0);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      picture.Pixels[size_t(h - 1 - y) * size_t(w) + size_t(x)] = TColor(x * h + y + 1);
  map->LoadMapRegions(picture, false);
  EXPECT_EQ(map->RegionCount(), kMaxCount16);
  EXPECT_NE(map->GetCell(0, 0)->Region(), nullptr);
  EXPECT_EQ(map->GetCell(w - 1, h - 1)->Region(), nullptr);
  EXPECT_EQ(map.Warnings.Texts.size(), 1);
}

// The readers turn the pictures' rows into the grid's columns a band of
// columns at a time: every cell must get its own pixel at sizes on both sides
// of a band's width, on the first picture, a features picture and a later,
// smaller region picture.
TEST(ImageReadersTest, EveryCellGetsItsPixelWhateverThePictureSize) {
  const auto colorAt = [](int x, int yFromTop, int salt) {
    return Rgb(x * 7 % 256, (yFromTop / 2 * 13 + salt) % 256, 100);
  };
  const auto make = [&](int w, int h, int salt) {
    TDecodedPicture picture = Plain(w, h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        picture.Pixels[size_t(y) * size_t(w) + size_t(x)] = colorAt(x, y, salt);
    return picture;
  };
  const int sizes[][2] = {{1, 1}, {15, 3}, {16, 4}, {17, 5}, {33, 9}, {40, 2}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    TEngineScope scope;
    TMapHarness map;
    const TDecodedPicture regions = make(w, h, 0), features = make(w, h, 1);
    map->LoadMapRegions(regions, false);
    map->LoadMapFeatures(features, false);
    // A later picture one column narrower and one row lower replaces the cells
    // (x, y) of its own columns and rows, reading picture row h - 1 - y.
    const TDecodedPicture later = make(std::max(1, w - 1), std::max(1, h - 1), 2);
    TMapHarness replaced;
    replaced->LoadMapRegions(regions, false);
    replaced->LoadMapRegions(later, false);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const TCell* cell = map->GetCell(x, y);
        ASSERT_EQ(cell->ColorMapRegions(), regions.At(x, h - 1 - y)) << x << ',' << y;
        ASSERT_EQ(cell->ColorMapFeatures(), features.At(x, h - 1 - y)) << x << ',' << y;
        ASSERT_EQ(cell->Region()->Color(), cell->ColorMapRegions()) << x << ',' << y;
        const bool covered = x < later.Width && y < later.Height;
        const TColor expected = covered ? later.At(x, h - 1 - y) : regions.At(x, h - 1 - y);
        ASSERT_EQ(replaced->GetCell(x, y)->ColorMapRegions(), expected) << x << ',' << y;
      }
    int32_t listed = 0;
    for (int16_t i = 0; i < map->RegionCount(); ++i)
      listed += map->GetRegion(i)->PixelCount();
    EXPECT_EQ(listed, w * h);
  }
}

// ---- A later region picture ----

TEST(ImageReadersTest, ASecondTallerPictureGrowsTheMapAndReplacesItsCells) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Picture({{kA, kBlack, kB}, {kA, kA, kB}}), false);
  map->LoadMapFeatures(Plain(3, 2, 0xFF0000), false);
  map->AddResVisibleByXY(0, 0, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(2, 2, QStringLiteral("iron"), QString()); // off the grid for now
  TRegion* a = RegionOfColor(*map, kA);
  const std::vector<TCell*> aCells(a->Pixels().begin(), a->Pixels().end());
  const TCell* kept = map->GetCell(2, 0);
  map.Img.Changed.clear();

  map->LoadMapRegions(Picture({{kC, kC}, {kC, kB}, {kSea, kC}, {kC, kBlack}}), true);
  ASSERT_EQ(map->Width(), 3);
  ASSERT_EQ(map->Height(), 4);
  const TColor want[4][2] = {{kC, kBlack}, {kSea, kC}, {kC, kB}, {kC, kC}}; // rows from the bottom
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 4; ++y) {
      const TCell* cell = map->GetCell(x, y);
      EXPECT_EQ(cell->ColorMapRegions(), want[y][x]) << x << ',' << y;
      EXPECT_EQ(cell->ColorMapFeatures(), 0) << x << ',' << y;
      EXPECT_EQ(cell->Region(), nullptr) << x << ',' << y;
    }
  // Outside the picture: the old cells, and the cells the resize made.
  EXPECT_EQ(map->GetCell(2, 0), kept);
  EXPECT_EQ(map->GetCell(2, 3)->ColorMapRegions(), kB);
  EXPECT_EQ(map->GetCell(2, 3)->ColorMapFeatures(), 0xFF0000);
  // The new cells took up the resources at their places.
  ASSERT_EQ(map->GetCell(0, 0)->ResCount(), 1);
  EXPECT_EQ(S(map->GetCell(0, 0)->Res()->Eng()), "wine");
  ASSERT_EQ(map->GetCell(2, 2)->ResCount(), 1);
  EXPECT_EQ(S(map->GetCell(2, 2)->Res()->Eng()), "iron");
  // No region was looked up or made; the regions keep their former cells.
  EXPECT_EQ(map->RegionCount(), 3);
  EXPECT_EQ(std::vector<TCell*>(a->Pixels().begin(), a->Pixels().end()), aCells);
  EXPECT_EQ(a->CityCount(), 1);
  EXPECT_EQ(a->Capital()->ColorMapRegions(), kBlack);
  EXPECT_EQ(a->Capital()->ColorMapFeatures(), 0xFF0000);
  EXPECT_NE(a->Capital(), map->GetCell(1, 1));
  ASSERT_FALSE(map.Img.Changed.empty());
  EXPECT_EQ(map.Img.Changed.back(), QRect(0, 0, 18, 24));
}

TEST(ImageReadersTest, ALowerSecondPictureReadsRowsFromTheMapTop) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 4, kA), false);
  const TCell* high = map->GetCell(0, 2);
  map->LoadMapRegions(Picture({{kB, kB}, {kC, kC}}), false);
  EXPECT_EQ(map->Width(), 3);
  EXPECT_EQ(map->Height(), 4);
  // Cells of rows 0 and 1 take picture rows 3 and 2, which it lacks.
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) {
      EXPECT_EQ(map->GetCell(x, y)->ColorMapRegions(), kOutside) << x << ',' << y;
      EXPECT_EQ(map->GetCell(x, y)->Region(), nullptr);
    }
  EXPECT_EQ(map->GetCell(0, 2), high);
  EXPECT_EQ(map->GetCell(2, 0)->ColorMapRegions(), kA);
}

// ---- The feature picture ----

TEST(ImageReadersTest, AFeaturePictureOfTheMapSizeSetsEveryCell) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(3, 2, kA), false);
  map->LoadMapFeatures(Picture({{0xFF0000, kBlack, 0x00FFFF}, {0x0000FF, 0x123456, 0xFFFFFF}}), false);
  const TColor want[2][3] = {{0x0000FF, 0x123456, 0xFFFFFF}, {0xFF0000, kBlack, 0x00FFFF}};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(map->GetCell(x, y)->ColorMapFeatures(), want[y][x]) << x << ',' << y;
  EXPECT_EQ(map->GetCell(1, 0)->ColorMapRegions(), kA);
}

TEST(ImageReadersTest, AFeaturePictureLowerThanTheMap) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(2, 10, kA), false);
  map->LoadMapFeatures(Plain(2, 10, 0x0000FF), false);
  // Six rows, each its own colour: picture row r (from the top) is r + 1.
  TDecodedPicture six = Plain(2, 6, 0);
  for (int r = 0; r < 6; ++r)
    six.Pixels[size_t(r) * 2] = six.Pixels[size_t(r) * 2 + 1] = r + 1;
  map->LoadMapFeatures(six, false);
  const TColor want[10] = {kOutside, kOutside, kOutside, kOutside, 6, 5, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF};
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 2; ++x)
      EXPECT_EQ(map->GetCell(x, y)->ColorMapFeatures(), want[y]) << x << ',' << y;
  EXPECT_EQ(map->Height(), 10);
}

TEST(ImageReadersTest, AWiderFeaturePictureGrowsTheMap) {
  TEngineScope scope;
  TMapHarness map;
  map->LoadMapRegions(Plain(2, 2, kA), false);
  map->LoadMapFeatures(Picture({{0, 0, 0xFFFF00}, {0, 0, 0xFF0000}}), false);
  ASSERT_EQ(map->Width(), 3);
  EXPECT_EQ(map->GetCell(2, 0)->ColorMapRegions(), Engine->ColorSea());
  EXPECT_EQ(map->GetCell(2, 0)->ColorMapFeatures(), 0xFF0000);
  EXPECT_EQ(map->GetCell(2, 1)->ColorMapFeatures(), 0xFFFF00);
  EXPECT_EQ(map->GetCell(2, 1)->Region(), nullptr);
}

// ---- From files ----

TEST(ImageReadersTest, PicturesFromFilesAndAFileThatIsMissing) {
  TEngineScope scope;
  const QString regions = scope.Path(QStringLiteral("map_regions.tga"));
  const QString features = scope.Path(QStringLiteral("map_features.tga"));
  WriteFile(regions, MakeTga(3, 2, {kA, kA, kBlack, kB, kB, kB}, TTgaKind::Rle24));
  WriteFile(features, MakeTga(3, 2, {0, 0xFF0000, 0, 0, 0, 0}, TTgaKind::TopLeft24));
  TMapHarness map;
  map->LoadMapRegionsFromFile(regions, false);
  map->LoadMapFeaturesFromFile(features, false);
  ASSERT_EQ(map->Width(), 3);
  EXPECT_EQ(map->GetCell(0, 1)->ColorMapRegions(), kA);
  EXPECT_EQ(map->GetCell(2, 0)->ColorMapRegions(), kB);
  EXPECT_EQ(map->GetCell(2, 1)->Region(), RegionOfColor(*map, kA)); // a tie: the left A before the lower B
  EXPECT_EQ(map->GetCell(1, 1)->ColorMapFeatures(), 0xFF0000);

  const QString missing = scope.Path(QStringLiteral("other.tga"));
  for (const bool isRegions : {true, false}) {
    try {
      if (isRegions)
        map->LoadMapRegionsFromFile(missing, true);
      else
        map->LoadMapFeaturesFromFile(missing, true);
      ADD_FAILURE() << "a missing picture read without error";
    } catch (const TFileError& error) {
      EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(missing))) << S(error.Message());
    }
  }
  EXPECT_EQ(map->Width(), 3);
  EXPECT_EQ(map->GetCell(1, 1)->ColorMapFeatures(), 0xFF0000);
}

// A new map reads both pictures in one pass when they have one size; that
// must give what reading them one after the other gives, and a features
// picture of another size or one that cannot be read still behaves as a
// second read does.
TEST(ImageReadersTest, ANewMapReadsBothPicturesAsOneAfterTheOther) {
  TEngineScope scope;
  const QString regions = scope.Path(QStringLiteral("map_regions.tga"));
  const QString features = scope.Path(QStringLiteral("map_features.tga"));
  // 18 x 9: wider than one band of columns and not a whole number of 4-row tiles.
  std::vector<TColor> regionPixels, featurePixels;
  for (int i = 0; i < 18 * 9; ++i) {
    regionPixels.push_back(i % 11 == 0 ? kBlack : i % 3 == 0 ? kA : i % 3 == 1 ? kB : kSea);
    featurePixels.push_back(i % 5 == 0 ? 0xFF0000 : TColor(i));
  }
  WriteFile(regions, MakeTga(18, 9, regionPixels, TTgaKind::Rle24));
  struct Case {
    const char* Name;
    QByteArray Features;
  };
  const Case cases[] = {
      {"same size", MakeTga(18, 9, featurePixels, TTgaKind::TopLeft24)},
      {"wider", MakeTga(20, 9, std::vector<TColor>(20 * 9, 0x00FFFF), TTgaKind::TopLeft24)},
      {"lower", MakeTga(18, 4, std::vector<TColor>(18 * 4, 0x00FFFF), TTgaKind::TopLeft24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(features, c.Features);
    TMapHarness oneByOne;
    oneByOne->LoadMapRegionsFromFile(regions, false);
    oneByOne->LoadMapFeaturesFromFile(features, false);
    TMemoryPicture img;
    TMap both(QString(), &img, uint8_t(6), true, true, 0, 0, 0, 0, 0,
              TCampaignFiles{QString(), regions, features, QString()});
    ASSERT_EQ(both.Width(), oneByOne->Width());
    ASSERT_EQ(both.Height(), oneByOne->Height());
    ASSERT_EQ(both.RegionCount(), oneByOne->RegionCount());
    for (int x = 0; x < both.Width(); ++x)
      for (int y = 0; y < both.Height(); ++y) {
        const TCell* a = both.GetCell(x, y);
        const TCell* b = oneByOne->GetCell(x, y);
        ASSERT_EQ(a->ColorMapRegions(), b->ColorMapRegions()) << x << ',' << y;
        ASSERT_EQ(a->ColorMapFeatures(), b->ColorMapFeatures()) << x << ',' << y;
        ASSERT_EQ(a->Region() ? a->Region()->Color() : kOutside, b->Region() ? b->Region()->Color() : kOutside);
      }
    for (int16_t i = 0; i < both.RegionCount(); ++i)
      EXPECT_EQ(both.GetRegion(i)->PixelCount(), oneByOne->GetRegion(i)->PixelCount());
  }

  const QString missing = scope.Path(QStringLiteral("missing.tga"));
  try {
    TMap broken(QString(), nullptr, uint8_t(6), true, true, 0, 0, 0, 0, 0,
                TCampaignFiles{QString(), regions, missing, QString()});
    ADD_FAILURE() << "a missing features picture read without error";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(missing))) << S(error.Message());
  }
}

} // namespace
