// SPDX-License-Identifier: MIT
// The overview: its size, its colours, where its pixels lie on the map, and
// edits redrawn pixel by pixel as a whole redraw would draw them.
#include "model/Overview.h"
#include "SmallMap.h"
#include "model/MapRenderer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const TColor kA = Rgb(100, 110, 120);
const TColor kB = Rgb(130, 140, 150);
const TColor kWineColor = Rgb(200, 10, 10);

QRgb Screen(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// A map of two regions side by side: A on the left half, B on the right.
std::unique_ptr<TSmallMap> TwoRegions(int width, int height) {
  std::vector<TColor> picture(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture[size_t(y) * size_t(width) + size_t(x)] = x < width / 2 ? kA : kB;
  QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
  descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
  return std::make_unique<TSmallMap>(descr, width, height, picture);
}

TEST(Overview, SizeFitsTheBoxKeepingProportions) {
  struct Case {
    int Width, Height;
    QSize Expected;
  };
  const Case cases[] = {
      {8, 6, QSize(200, 150)},      // 25 pixels a cell
      {7, 5, QSize(196, 140)},      // whole squares only: 28 a cell
      {1020, 624, QSize(200, 122)}, // shrunk, a pixel for about 5 x 5 cells
      {300, 600, QSize(75, 150)},   // tall
      {1000, 3, QSize(200, 1)},     // never less than a pixel
  };
  TEngineScope engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
    const auto map = TwoRegions(c.Width, c.Height);
    TOverview overview;
    overview.Rebuild(**map);
    EXPECT_EQ(overview.Image().size(), c.Expected);
    EXPECT_EQ(overview.MapSize(), QSize(c.Width, c.Height));
  }
}

// A small map's cells are squares of pixels in their region's colour, or in
// their resource's; rows count from the bottom of the map, the top of the picture.
TEST(Overview, ColoursOfRegionsAndResources) {
  TEngineScope engine;
  Engine->FindOrAddResName(QStringLiteral("wine"), kWineColor, QString());
  const auto map = TwoRegions(8, 6);
  (*map)->AddResVisibleByXY(5, 0, Engine->GetResName(0));
  TOverview overview;
  overview.Rebuild(**map);
  const QImage& image = overview.Image();
  EXPECT_EQ(image.pixel(0, 0), Screen(kA));
  EXPECT_EQ(image.pixel(4 * 25, 0), Screen(kB));
  // Cell (5, 0) is the bottom row's sixth square.
  EXPECT_EQ(image.pixel(5 * 25 + 12, 5 * 25 + 12), Screen(kWineColor));
  EXPECT_EQ(image.pixel(5 * 25 + 12, 4 * 25 + 12), Screen(kB));
  EXPECT_EQ(image.pixel(5 * 25 - 1, 5 * 25 + 12), Screen(kB));
}

// Where a pixel lies on the map and where a part of the map lies in the picture.
TEST(Overview, PlacesAndPixels) {
  TEngineScope engine;
  const auto map = TwoRegions(1000, 500); // 200 x 100 pixels: 5 cells a pixel
  TOverview overview;
  overview.Rebuild(**map);
  EXPECT_EQ(overview.PlaceAt(QPointF(10, 20)), QPointF(50, 100));
  EXPECT_EQ(overview.PixelsOf(QRectF(50, 100, 200, 50)), QRectF(10, 20, 40, 10));
  EXPECT_EQ(overview.PlaceAt(QPointF(200, 100)), QPointF(1000, 500));
}

// Blocks of one and two cells mixed (333 cells over 200 pixels): after every
// edit the pixels redrawn make the picture a whole redraw makes, and no more
// than the pixels that show the edited cell are redrawn.
TEST(Overview, EditsRedrawOnlyTheirPixelsAsAWholeRedrawWould) {
  TEngineScope engine;
  Engine->FindOrAddResName(QStringLiteral("wine"), kWineColor, QString());
  Engine->FindOrAddResName(QStringLiteral("iron"), Rgb(10, 200, 10), QString());
  const auto map = TwoRegions(333, 171);
  TOverview overview;
  overview.Rebuild(**map);
  ASSERT_EQ(overview.Image().size(), QSize(200, 103));
  std::mt19937 random(7);
  for (int step = 0; step < 300; ++step) {
    const auto x = int16_t(random() % 333), y = int16_t(random() % 171);
    if (random() % 3 == 0)
      (*map)->EraseByXXYY(x * (*map)->Scale(), ((*map)->Height() - 1 - y) * (*map)->Scale());
    else
      (*map)->AddResVisibleByXY(x, y, Engine->GetResName(int16_t(random() % 2)));
    const QRect redrawn = overview.UpdateCells(**map, {QPoint(x, y)});
    ASSERT_FALSE(redrawn.isEmpty());
    ASSERT_LE(redrawn.width(), 1);
    ASSERT_LE(redrawn.height(), 1);
    TOverview whole;
    whole.Rebuild(**map);
    ASSERT_EQ(overview.Image(), whole.Image()) << "step " << step << " at " << x << "," << y;
  }
}

// Cells off the map and a map of another size change nothing.
TEST(Overview, CellsOffTheMapAreLeftOut) {
  TEngineScope engine;
  const auto map = TwoRegions(8, 6);
  TOverview overview;
  overview.Rebuild(**map);
  const QImage before = overview.Image();
  EXPECT_TRUE(overview.UpdateCells(**map, {QPoint(-1, 0), QPoint(8, 0), QPoint(0, 6)}).isEmpty());
  EXPECT_EQ(overview.Image(), before);
  const auto other = TwoRegions(9, 6);
  EXPECT_TRUE(overview.UpdateCells(**other, {QPoint(0, 0)}).isEmpty());
}

} // namespace
