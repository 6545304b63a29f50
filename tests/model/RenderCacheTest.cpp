// SPDX-License-Identifier: MIT
// The renderer keeps every cell's look between frames; after each kind of
// change the picture must still show what the drawing rule says.
#include "MapHarness.h"

#include "catalogue/Engine.h"
#include "model/MapRenderer.h"

#include <gtest/gtest.h>

using namespace maptest;

namespace {

// At scale 1 every cell is one pixel: compare each with the rule of its cell.
void ExpectPictureFollowsTheRule(const TMap& map, const char* after) {
  SCOPED_TRACE(after);
  const QImage image = RenderWholeMap(map);
  ASSERT_EQ(image.width(), map.Width());
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height(); ++y) {
      const TCellLook look = map.CellLook(*map.GetCell(x, y));
      const QRgb want = DisplayColor(look.Framed ? look.Frame : look.Fill);
      ASSERT_EQ(image.pixel(x, map.Height() - 1 - y), want) << "cell " << x << "," << y;
    }
}

} // namespace

TEST(RenderCache, FollowsEveryKindOfChange) {
  TEngineScope scope(kResources, kBeliefs);
  TMapHarness map;
  const TColor A = 0x102030, B = 0x405060;
  map->LoadMapRegions(Picture({{A, A, B, B}, {A, kBlack, B, B}, {A, A, B, kWhite}}), false);
  map->SetScale(1);
  ExpectPictureFollowsTheRule(*map, "loading");

  map->AddResVisibleByXY(0, 0, QStringLiteral("wine"), QString());
  map->AddResVisibleByXY(2, 2, QStringLiteral("iron"), QString());
  map->AddResVisibleByXY(2, 2, QStringLiteral("silk"), QString());
  ExpectPictureFollowsTheRule(*map, "placing");

  map->EraseByXXYY(2, 0); // picture row 0 is cell row 2
  map->SetCurByXXYY(3, 1);
  map->SetSelByXXYY(0, 2);
  ExpectPictureFollowsTheRule(*map, "erasing, cursor and selection");

  map->LoadMapFeatures(Picture({{0xFF0000, 0, 0, 0}, {0, 0, 0x00FFFF, 0}}), false);
  ExpectPictureFollowsTheRule(*map, "a feature picture");

  map->Resize(6, 5, true);
  map->AddResVisibleByXY(5, 4, QStringLiteral("wine"), QString());
  ExpectPictureFollowsTheRule(*map, "a resize");

  map->LoadMapRegions(Picture({{B, A}, {A, B}}), true);
  ASSERT_NE(map->AddResVisibleByXY(2, 1, QStringLiteral("iron"), QString()), nullptr);
  ASSERT_NE(map->AddResVisibleByXY(3, 2, QStringLiteral("wine"), QString()), nullptr);
  ExpectPictureFollowsTheRule(*map, "a second region picture");

  Engine->FindOrAddResName(QStringLiteral("iron"), TColor(0xFF00000F), QString()); // a display colour
  Engine->FindOrAddResName(QStringLiteral("wine"), TColor(0x0000FE), QString());
  ExpectPictureFollowsTheRule(*map, "new colours in the catalogue");
}
