// SPDX-License-Identifier: MIT
// Resources drawn as their types' icons: from which scale, over which colour,
// side by side on a cell, and the same pixels however the picture is cut.
#include "SmallMap.h"
#include "model/MapRenderer.h"
#include "model/ResIcons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>

using namespace Qt::StringLiterals;

namespace {

const TColor kA = Rgb(100, 110, 120);
const TColor kB = Rgb(130, 140, 150);
const TColor kWineColor = Rgb(200, 10, 10);
const TColor kIronColor = Rgb(10, 200, 10);
const TColor kIcon = Rgb(1, 2, 250);

QRgb Screen(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// wine.tga: 16 x 16, its left half transparent, its right half kIcon; iron
// has no icon.
QByteArray HalfClearIcon() {
  QByteArray tga = MakeTga(16, 16, std::vector<int32_t>(256, kIcon), TTgaKind::Plain32);
  for (int i = 0; i < 256; ++i)
    if (i % 16 < 8)
      tga[18 + 4 * i + 3] = 0;
  return tga;
}

// A 3 x 2 map, rows from the top:
//   A      A     B+iron
//   A+wine A+wine+iron  B
class IconRendering : public ::testing::Test {
protected:
  TEngineScope engine;
  QTemporaryDir program;
  TSmallMap map{Description(), 3, 2, {kA, kA, kB, kA, kA, kB}};
  std::unique_ptr<TResIcons> icons;

  static QStringList Description() {
    QStringList descr = RegionBlock(u"Region_A"_s, u"Town_A"_s, kA, u"wine"_s);
    descr += RegionBlock(u"Region_B"_s, u"Town_B"_s, kB, u"iron"_s);
    return descr;
  }

  void SetUp() override {
    QDir().mkpath(program.filePath(u"images/resources"_s));
    WriteFile(program.filePath(u"images/resources/wine.tga"_s), HalfClearIcon());
    icons = std::make_unique<TResIcons>(TIconFolders{QString(), QString(), program.filePath(u"images/resources"_s)});
    TResName* wine = Engine->FindOrAddResName(u"wine"_s, kWineColor, QString());
    TResName* iron = Engine->FindOrAddResName(u"iron"_s, kIronColor, QString());
    map->AddResVisibleByXY(0, 0, wine);
    map->AddResVisibleByXY(1, 0, wine);
    map->AddResVisibleByXY(1, 0, iron);
    map->AddResVisibleByXY(2, 1, iron);
  }

  QImage Whole(bool withIcons) {
    map->SetIcons(withIcons ? icons.get() : nullptr);
    return RenderWholeMap(*map);
  }
};

// Below 16 pixels a cell the icons change nothing; from 16 on, to the
// largest scale, a resource with an icon is that icon over its cell's colour
// inside the cell's frame, two resources share the cell side by side, and a
// type without an icon keeps its square of colour in its place.
TEST_F(IconRendering, FromSixteenPixelsACellToTheLargest) {
  for (int s : {1, 2, 6, 15}) {
    SCOPED_TRACE(s);
    map->SetScale(int16_t(s));
    EXPECT_EQ(Whole(true), Whole(false));
  }
  for (int s : {16, 17, 32, 256}) {
    SCOPED_TRACE(s);
    map->SetScale(int16_t(s));
    const QImage plain = Whole(false);
    const QImage image = Whole(true);
    const auto at = [&](int cx, int cy, int px, int py) { return image.pixel(cx * s + px, (1 - cy) * s + py); };
    // Wine alone on (0, 0): the frame stays; inside, the icon fills the
    // cell, its clear half showing the region.
    const int side = s - 2;
    EXPECT_EQ(at(0, 0, 0, 0), Screen(TSmallSetup{}.ColorResBorder));
    EXPECT_EQ(at(0, 0, 1 + side / 8, s / 2), Screen(kA));
    EXPECT_EQ(at(0, 0, 1 + side * 7 / 8, s / 2), Screen(kIcon));
    // Wine and iron on (1, 0): wine's icon in the left half, as large as the
    // half allows and in its middle; iron's colour fills the right half.
    const int half = side / 2;
    const int top = 1 + (side - half) / 2;
    EXPECT_EQ(at(1, 0, 0, 0), Screen(TSmallSetup{}.ColorMultiResBorder));
    EXPECT_EQ(at(1, 0, 1 + half / 8, top + half / 2), Screen(kA));
    EXPECT_EQ(at(1, 0, 1 + half * 7 / 8, top + half / 2), Screen(kIcon));
    EXPECT_EQ(at(1, 0, 1 + half * 7 / 8, 1), Screen(kA)); // above the icon
    EXPECT_EQ(at(1, 0, 1 + half + (side - half) / 2, s / 2), Screen(kIronColor));
    // Iron alone on (2, 1) and the cells without resources: as without icons.
    for (const QPoint cell : {QPoint(2, 1), QPoint(0, 1), QPoint(2, 0)}) {
      const QRect square(cell.x() * s, (1 - cell.y()) * s, s, s);
      EXPECT_EQ(image.copy(square), plain.copy(square)) << cell.x() << "," << cell.y();
    }
  }
}

// The view draws the rectangles the window exposes: any cut of the picture
// has the pixels of the whole.
TEST_F(IconRendering, AnyCutOfThePictureHasThePixelsOfTheWhole) {
  std::mt19937 random(3);
  for (int s : {16, 23, 40}) {
    SCOPED_TRACE(s);
    map->SetScale(int16_t(s));
    const QImage whole = Whole(true);
    for (int i = 0; i < 40; ++i) {
      const int x = int(random() % uint32_t(3 * s)), y = int(random() % uint32_t(2 * s));
      const QRect rect(x, y, 1 + int(random() % uint32_t(3 * s - x)), 1 + int(random() % uint32_t(2 * s - y)));
      QImage part(rect.size(), QImage::Format_RGB32);
      RenderMap(*map, rect, part);
      ASSERT_EQ(part, whole.copy(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
  }
}

// Turning the icons on or off redraws the whole picture.
TEST_F(IconRendering, SwitchingRepaintsThePicture) {
  map.Picture.Changed.clear();
  map->SetIcons(icons.get());
  ASSERT_EQ(map.Picture.Changed.size(), 1u);
  EXPECT_EQ(map.Picture.Changed[0], QRect(0, 0, 3 * map->Scale(), 2 * map->Scale()));
  map->SetIcons(icons.get());
  EXPECT_EQ(map.Picture.Changed.size(), 1u);
}

} // namespace
