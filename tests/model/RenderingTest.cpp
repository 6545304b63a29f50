// SPDX-License-Identifier: MIT
// The drawing rule read back from rendered pixels, partial renders, and which
// rectangles of the picture each change reports.
#include "SmallMap.h"
#include "catalogue/FileError.h"
#include "model/MapRenderer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <functional>
#include <map>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const TColor kA = Rgb(100, 110, 120);
const TColor kB = Rgb(130, 140, 150);
// Used as a feature colour. DisplayColor turns it into qRgb(0, 0, 255), so a TColor keeps red in
// its low byte and blue in its third.
const TColor kRiver = 0xFF0000;
// The cell under it is therefore drawn in its region's fill, kA.
const TColor kGreen = 0x00FF00; // not a feature colour
const TColor kWineColor = Rgb(200, 10, 10);
const TColor kIronColor = Rgb(10, 200, 10);
// Holds the frame, cursor and selection colours that the expected looks below are written with.
const TSmallSetup kSetup;

// Converts a TColor byte by byte into the QRgb that QImage::pixel returns, with no lookup of
// display-colour indices, so the expected looks use plain colours only.
QRgb Screen(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// How a cell must look: its fill, and its frame colour when it is framed.
struct TLook {
  TColor fill;
  // Empty means the whole square is the fill; set means the one-pixel ring at the square's edge
  // takes this colour.
  std::optional<TColor> frame;
};

// Compares every pixel of a rendered picture with the looks of its cells.
void ExpectPixels(const QImage& image, int scale, int height, const std::map<std::pair<int, int>, TLook>& looks) {
  for (const auto& [cell, look] : looks) {
    // Cell y counts from the bottom while image rows count from the top: with height 2 and scale
    // 3, cell (0,1) starts at row 0 and cell (0,0) at row 3.
    const int left = cell.first * scale, top = (height - 1 - cell.second) * scale;
    for (int py = 0; py < scale; ++py) {
      for (int px = 0; px < scale; ++px) {
        // The frame is one pixel wide, so at scale 1 or 2 every pixel is an edge pixel and a
        // framed cell shows only its frame colour.
        const bool edge = px == 0 || py == 0 || px == scale - 1 || py == scale - 1;
        const TColor want = look.frame && edge ? *look.frame : look.fill;
        ASSERT_EQ(image.pixel(left + px, top + py), Screen(want))
            << "cell " << cell.first << "," << cell.second << " pixel " << px << "," << py;
      }
    }
  }
}

// A 3 x 2 map, rows from the top:
//   A      A+river  A+green
//   A+wine A+wine+iron  B
class Rendering : public ::testing::Test {
protected:
  TEngineScope engine;
  // Fills and features list cells row by row from the top, so feature index 1 puts the river on
  // (1,1) and index 2 puts the green pixel on (2,1).
  TSmallMap map{Description(), 3, 2, {kA, kA, kA, kA, kA, kB}, {0, kRiver, kGreen, 0, 0, 0}};

  static QStringList Description() {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    return descr;
  }

  void SetUp() override {
    Engine->FindOrAddResName(QStringLiteral("wine"), kWineColor, QString());
    Engine->FindOrAddResName(QStringLiteral("iron"), kIronColor, QString());
    // (0,0) gets one resource and (1,0) gets two, so the rule can tell a single-resource frame
    // from a multi-resource one.
    map->AddResVisibleByXY(0, 0, Engine->GetResName(0));
    map->AddResVisibleByXY(1, 0, Engine->GetResName(0));
    map->AddResVisibleByXY(1, 0, Engine->GetResName(1));
    // Forgets the repaints the placements reported, so each test sees only the rectangles its own
    // changes produce.
    map.Picture.Changed.clear();
  }

  // Gives the picture rectangle of cell (x,y) at the current scale, flipped like ExpectPixels: at
  // scale 6 on this 2-row map, (2,1) is QRect(12,0,6,6).
  QRect CellRect(int x, int y) const {
    const int s = map->Scale();
    return QRect(x * s, (map->Height() - 1 - y) * s, s, s);
  }
};

// Read from the rows: from scale 3 up, ordinary cells take the border frame and resource cells
// stay unframed unless the resource switch is on, which gives Rb for one resource and M for two;
// cursor and selection frames override both switches, and the selection wins where both sit; at
// scale 1 and 2 only cursor and selection are drawn. The fill of (1,0), which holds two resources,
// is iron's colour.
TEST_F(Rendering, CellsAreDrawnByTheRuleAtEveryScale) {
  const TColor Bd = kSetup.ColorBorder, Rb = kSetup.ColorResBorder, M = kSetup.ColorMultiResBorder;
  const TColor C = kSetup.ColorCur, S = kSetup.ColorSel;
  struct Row {
    const char* what;
    int scale;
    bool border, resBorder;
    QPoint cur, sel;
    // (0,1) plain, (1,1) river, (2,1) green, (0,0) wine, (1,0) wine and iron, (2,0) B
    TLook looks[6];
  };
  // (-1,-1) lies off the grid, so no cell is the cursor or the selection.
  const QPoint none(-1, -1);
  const std::nullopt_t plain = std::nullopt;
  // clang-format off
  const Row rows[] = {
      {"ordinary cells framed, resource cells plain", 3, true, false, none, none,
       {{kA, Bd}, {kRiver, Bd}, {kA, Bd}, {kWineColor, plain}, {kIronColor, plain}, {kB, Bd}}},
      {"cursor and selection framed whatever the switches", 3, true, false, {0, 0}, {2, 0},
       {{kA, Bd}, {kRiver, Bd}, {kA, Bd}, {kWineColor, C}, {kIronColor, plain}, {kB, S}}},
      {"resource frames, one and several", 6, false, true, none, none,
       {{kA, plain}, {kRiver, plain}, {kA, plain}, {kWineColor, Rb}, {kIronColor, M}, {kB, plain}}},
      {"the cursor on the selection shows the selection", 6, true, true, {1, 0}, {1, 0},
       {{kA, Bd}, {kRiver, Bd}, {kA, Bd}, {kWineColor, Rb}, {kIronColor, S}, {kB, Bd}}},
      {"scale 13: cells wider than two stores", 13, true, true, {2, 1}, none,
       {{kA, Bd}, {kRiver, Bd}, {kA, C}, {kWineColor, Rb}, {kIronColor, M}, {kB, Bd}}},
      {"scale 2: only cursor and selection, wholly in their colour", 2, true, true, {1, 1}, {0, 0},
       {{kA, plain}, {kRiver, C}, {kA, plain}, {kWineColor, S}, {kIronColor, plain}, {kB, plain}}},
      {"scale 2 without cursor: no frames", 2, true, true, none, none,
       {{kA, plain}, {kRiver, plain}, {kA, plain}, {kWineColor, plain}, {kIronColor, plain}, {kB, plain}}},
      {"scale 1: the cursor pixel", 1, true, true, {2, 1}, none,
       {{kA, plain}, {kRiver, plain}, {kA, C}, {kWineColor, plain}, {kIronColor, plain}, {kB, plain}}},
      {"scale 1, switches off", 1, false, false, none, none,
       {{kA, plain}, {kRiver, plain}, {kA, plain}, {kWineColor, plain}, {kIronColor, plain}, {kB, plain}}},
  };
  // clang-format on

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row sets every setting afresh, so no row depends on the one before it.
    map->SetScale(int16_t(row.scale));
    map->SetIsBorder(row.border);
    map->SetIsResBorder(row.resBorder);
    map->SetCur(row.cur);
    map->SetSel(row.sel);
    const QImage image = RenderWholeMap(*map);
    // The picture is the 3 x 2 grid times the scale; if the size were wrong, the pixel walk below
    // would read the wrong cells.
    ASSERT_EQ(image.size(), QSize(3 * row.scale, 2 * row.scale));
    ExpectPixels(image, row.scale, 2,
                 {{{0, 1}, row.looks[0]},
                  {{1, 1}, row.looks[1]},
                  {{2, 1}, row.looks[2]},
                  {{0, 0}, row.looks[3]},
                  {{1, 0}, row.looks[4]},
                  {{2, 0}, row.looks[5]}});
  }
}

// A map of 70 x 66 cells, each of its own colour, with a few resources:
// larger than the renderer's tiles in both directions.
class RenderingLarge : public ::testing::Test {
protected:
  // 70 x 66 passes 64 cells in both directions, so some renders must cross a tile edge.
  static constexpr int W = 70, H = 66;
  TEngineScope engine;
  std::unique_ptr<TSmallMap> map;

  // Every cell gets a distinct fill, up to 207 and 195 in its first two channels, so a cell drawn
  // in its neighbour's square fails the comparison.
  static TColor CellColor(int x, int y) { return Rgb(x * 3, y * 3, 77); }

  void SetUp() override {
    std::vector<TColor> pixels;
    // Pixels run row by row from the top, hence H - 1 - row for the cell y.
    for (int row = 0; row < H; ++row)
      for (int x = 0; x < W; ++x)
        pixels.push_back(CellColor(x, H - 1 - row));
    map = std::make_unique<TSmallMap>(QStringList{}, W, H, pixels);
    // Forty placements at (7i mod 70, 5i mod 66), cycling through resource names 0 to 2.
    for (int i = 0; i < 40; ++i)
      (*map)->AddResVisibleByXY(int16_t(i * 7 % W), int16_t(i * 5 % H), Engine->GetResName(int16_t(i % 3)));
    (*map)->SetCur(QPoint(64, 1));
    (*map)->SetSel(QPoint(3, 64));
  }
};

TEST_F(RenderingLarge, EveryCellLandsInItsSquare) {
  (*map)->SetScale(1);
  const QImage image = RenderWholeMap(**map);
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y) {
      const TCell* cell = (*map)->GetCell(x, y);
      // At scale 1 no frames are drawn, so a cell shows the cursor colour, else the selection
      // colour, else its drawn resource's colour, else its fill.
      const TColor want = (*map)->IsCur(x, y)   ? kSetup.ColorCur
                          : (*map)->IsSel(x, y) ? kSetup.ColorSel
                          : cell->HasRes()      ? cell->Res()->Color()
                                                : CellColor(x, y);
      ASSERT_EQ(image.pixel(x, H - 1 - y), Screen(want)) << x << "," << y;
    }
}

TEST_F(RenderingLarge, PartialRendersMatchTheWholePicture) {
  // Marks the pixels the partial render must leave as they were: those of the requested rectangle
  // that fall outside the picture.
  const uint32_t kUntouched = 0xFF123456;
  struct Row {
    int scale;
    QRect rect;
  };
  // At scale 6 the picture is 420 x 396 and at scale 3 it is 210 x 198, so the rows start
  // mid-cell, straddle tile edges or reach outside the picture on each side.
  const Row rows[] = {
      {6, QRect(4, 5, 7, 8)},                                   // starts and ends mid-cell
      {6, QRect(1, 1, 1, 1)},                                   // one pixel inside a frame
      {6, QRect(380, 370, 40, 30)},                             // across the 64-cell tile edge in both directions
      {3, QRect(190, 0, 30, 198)},  {3, QRect(-5, -7, 20, 20)}, // partly above and left of the picture
      {3, QRect(200, 190, 30, 30)},                             // partly beyond the bottom right
      {1, QRect(0, 0, 70, 66)},     {7, QRect(3, 3, 1, 400)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "scale " << row.scale << " rect " << row.rect.x() << "," << row.rect.y() << " "
                                    << row.rect.width() << "x" << row.rect.height());
    (*map)->SetScale(int16_t(row.scale));
    const QImage whole = RenderWholeMap(**map);
    // The target has exactly the requested size; RenderMap is expected to write picture pixel
    // rect.topLeft() + (x,y) to (x,y).
    QImage part(row.rect.size(), QImage::Format_RGB32);
    part.fill(kUntouched);
    RenderMap(**map, row.rect, part);
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x) {
        const QPoint p = row.rect.topLeft() + QPoint(x, y);
        // For QRect(-5,-7,20,20) the first 5 columns and 7 rows lie outside the picture and must
        // stay kUntouched.
        const QRgb want = whole.rect().contains(p) ? whole.pixel(p) : kUntouched;
        ASSERT_EQ(part.pixel(x, y), want) << "picture pixel " << p.x() << "," << p.y();
      }
  }
}

TEST(DisplayColors, PlainColoursAreTheirBytes) {
  EXPECT_EQ(DisplayColor(Rgb(1, 2, 3)), qRgb(1, 2, 3));
  EXPECT_EQ(DisplayColor(kRiver), qRgb(0, 0, 255));
  // Index $19 names no display colour, nor does any index past the table.
  EXPECT_EQ(DisplayColor(TColor(0xFF000019)), qRgb(0, 0, 0));
  EXPECT_EQ(DisplayColor(TColor(0xFF000040)), qRgb(0, 0, 0));
}

#ifdef _WIN32
// Windows gives the display colours itself, whatever Qt's palette says; its
// COLORREF holds red in the low byte.
TEST(DisplayColors, DisplayColoursAreTheSystemsOwn) {
  // Each system colour index is carried in the low byte of a TColor whose top byte is 0xFF.
  for (const int index : {COLOR_HIGHLIGHT, COLOR_INFOBK, COLOR_BTNFACE, COLOR_WINDOWTEXT}) {
    const COLORREF c = GetSysColor(index);
    EXPECT_EQ(DisplayColor(TColor(0xFF000000u | unsigned(index))), qRgb(GetRValue(c), GetGValue(c), GetBValue(c)))
        << "index " << index;
  }
}
#else
TEST_F(Rendering, DisplayColoursAreDrawnFromTheApplicationPalette) {
  // The palette belongs to QGuiApplication, and a plain QCoreApplication already running leaves
  // none to set.
  if (QCoreApplication::instance() && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "a non-GUI application already runs";
  // Without a chosen platform a GUI application needs a display; offscreen lets it start anywhere
  // unless the environment already names one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // These are static because Qt needs argc and argv to stay valid for the application's whole
  // life.
  static int argc = 1;
  static char name[] = "caravan_model_tests";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QGuiApplication> owned;
  // An application is created only when none exists, and the unique_ptr destroys it at the end of
  // the test; an application already running is left alone.
  if (!QCoreApplication::instance())
    owned = std::make_unique<QGuiApplication>(argc, argv);

  // The palette is restored right after rendering, so later tests start from the palette they
  // expect even if an expectation below fails.
  const QPalette before = QGuiApplication::palette();
  QPalette palette = before;
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 99, 201));
  palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(250, 240, 5));
  QGuiApplication::setPalette(palette);
  map->SetColorCur(TColor(0xFF00000D)); // clHighlight
  map->SetColorSel(TColor(0xFF000018)); // clInfoBk
  map->SetCur(QPoint(0, 1));
  map->SetSel(QPoint(2, 0));
  const QImage image = RenderWholeMap(*map);
  QGuiApplication::setPalette(before);

  // At scale 6, pixel (0,0) is the top-left edge of cell (0,1), framed in the cursor colour, and
  // pixel (12,6) is the top-left edge of cell (2,0), framed in the selection colour.
  EXPECT_EQ(image.pixel(0, 0), qRgb(1, 99, 201));
  EXPECT_EQ(image.pixel(12, 6), qRgb(250, 240, 5));

  // A resource drawn in a display colour, at scale 1 on a row that has
  // neither the cursor nor the selection.
  map->AddResVisibleByXY(2, 1, Engine->FindOrAddResName(QStringLiteral("dyes"), TColor(0xFF000018), QString()));
  map->SetCur(QPoint(-1, -1));
  map->SetSel(QPoint(-1, -1));
  // Scale 1 drops all frames, so the pixel shows the resource's own colour.
  map->SetScale(1);
  const QImage small = RenderWholeMap(*map);
  // Pixel (2,0) is cell (2,1). It is compared with the restored palette because the display colour
  // is looked up while rendering.
  EXPECT_EQ(small.pixel(2, 0), QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase).rgb());
  // Pixel (1,0) is cell (1,1), the river feature.
  EXPECT_EQ(small.pixel(1, 0), Screen(kRiver));
  // DisplayColor reads the current palette at each call.
  EXPECT_EQ(DisplayColor(TColor(0xFF00000D)),
            QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb());
}
#endif

TEST_F(Rendering, TheCursorFollowsTheMouseAndRepaintsTwoCells) {
  // At scale 6, mouse (13,0) is column 2 and row 0 from the top, which is cell (2,1); only the new
  // cell is reported.
  map->SetCurByXXYY(13, 0);
  EXPECT_EQ(map->Cur(), QPoint(2, 1));
  EXPECT_EQ(map.Picture.Changed, std::vector<QRect>{CellRect(2, 1)});
  map.Picture.Changed.clear();
  // (5,11) is column 0 and row 1 from the top, which is cell (0,0); the old cursor cell is
  // reported first, then the new one.
  map->SetCurByXXYY(5, 11);
  EXPECT_EQ(map->Cur(), QPoint(0, 0));
  EXPECT_EQ(map.Picture.Changed, (std::vector<QRect>{CellRect(2, 1), CellRect(0, 0)}));

  // Off the picture: the old cell loses its frame, nothing else is drawn.
  map.Picture.Changed.clear();
  // 1000 / 6 = 166, beyond the 3 columns. The cursor still becomes (166,1), but only the old cell
  // (0,0) is repainted.
  map->SetCurByXXYY(1000, 5);
  EXPECT_EQ(map->Cur(), QPoint(166, 1));
  EXPECT_EQ(map.Picture.Changed, std::vector<QRect>{CellRect(0, 0)});

  map.Picture.Changed.clear();
  // (6,6) is cell (1,0), and only that cell's rectangle is reported.
  map->SetSelByXXYY(6, 6);
  EXPECT_EQ(map->Sel(), QPoint(1, 0));
  EXPECT_EQ(map.Picture.Changed, std::vector<QRect>{CellRect(1, 0)});
  EXPECT_TRUE(map->IsSel(1, 0));
  EXPECT_FALSE(map->IsCur(1, 0));
}

TEST(RenderingTall, MouseRowsCountFromTheTop) {
  TEngineScope engine;
  TSmallMap tall(QStringList{}, 3, 100, std::vector<TColor>(300, kA));
  // With 100 rows, mouse row 0 is cell y 99, and mouse y 599 is row 99 from the top, which is cell
  // y 0.
  tall->SetCurByXXYY(13, 0);
  EXPECT_EQ(tall->Cur(), QPoint(2, 99));
  tall->SetCurByXXYY(5, 599);
  EXPECT_EQ(tall->Cur(), QPoint(0, 0));
  // (2,99) at the top is reported twice, first as the new cell and then as the old one, before
  // (0,0) at pixel row 594.
  EXPECT_EQ(tall.Picture.Changed, (std::vector<QRect>{QRect(12, 0, 6, 6), QRect(12, 0, 6, 6), QRect(0, 594, 6, 6)}));
}

TEST_F(Rendering, EachSettingRepaintsWhatItAffects) {
  map->SetCur(QPoint(2, 1));
  map->SetSel(QPoint(0, 1));
  // (9,9) lies off the 3 x 2 grid, so no change below reports it.
  map->AddResVisibleByXY(9, 9, Engine->GetResName(0)); // off the grid: never drawn
  const QRect whole(0, 0, 18, 12);
  struct Row {
    const char* what;
    std::function<void(TMap&)> change;
    std::vector<QRect> changed;
  };
  // The ordinary-frame switch and colour repaint everything. The resource-frame settings repaint
  // each resource on the grid once, so (1,0) with two resources appears twice. The cursor and
  // selection colours repaint only their own cell. A repeated placement and an off-map cell report
  // nothing. EraseByXXYY(7,7) hits cell (1,0) and reports one rectangle per removed resource.
  const Row rows[] = {
      {"frame switch", [](TMap& m) { m.SetIsBorder(false); }, {whole}},
      {"frame colour", [](TMap& m) { m.SetColorBorder(Rgb(9, 9, 9)); }, {whole}},
      {"resource frame switch",
       [](TMap& m) { m.SetIsResBorder(false); },
       {CellRect(0, 0), CellRect(1, 0), CellRect(1, 0)}},
      {"resource frame colour",
       [](TMap& m) { m.SetColorResBorder(Rgb(9, 9, 9)); },
       {CellRect(0, 0), CellRect(1, 0), CellRect(1, 0)}},
      {"cursor colour", [](TMap& m) { m.SetColorCur(Rgb(9, 9, 9)); }, {CellRect(2, 1)}},
      {"selection colour", [](TMap& m) { m.SetColorSel(Rgb(9, 9, 9)); }, {CellRect(0, 1)}},
      {"cursor moved", [](TMap& m) { m.SetCur(QPoint(1, 1)); }, {CellRect(2, 1), CellRect(1, 1)}},
      {"placing", [](TMap& m) { m.AddResVisibleByXY(2, 0, Engine->GetResName(1)); }, {CellRect(2, 0)}},
      {"placing again", [](TMap& m) { m.AddResVisibleByXY(2, 0, Engine->GetResName(1)); }, {}},
      {"erasing two", [](TMap& m) { m.EraseByXXYY(7, 7); }, {CellRect(1, 0), CellRect(1, 0)}},
      {"a cell off the map", [](TMap& m) { m.Repaint(-1, -1); }, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Cleared per row so each row sees only its own repaints; the settings themselves stay changed
    // for the rows after.
    map.Picture.Changed.clear();
    row.change(*map);
    EXPECT_EQ(map.Picture.Changed, row.changed);
  }
}

TEST_F(Rendering, ScaleIsClampedAndResizesThePicture) {
  struct Row {
    int16_t written;
    int scale;
  };
  // Written values clamp to 1..256. The 0 and -5 rows both give 1, yet the second still resizes
  // and repaints the whole picture although the scale does not change.
  for (const Row& row : {Row{0, 1}, Row{-5, 1}, Row{300, 256}, Row{7, 7}, Row{256, 256}, Row{1, 1}}) {
    SCOPED_TRACE(row.written);
    map.Picture.Changed.clear();
    const int sizes = map.Picture.SizeCount;
    map->SetScale(row.written);
    EXPECT_EQ(map->Scale(), row.scale);
    EXPECT_EQ(map.Picture.SizeCount, sizes + 1);
    EXPECT_EQ(QSize(map.Picture.Width, map.Picture.Height), QSize(3 * row.scale, 2 * row.scale));
    EXPECT_EQ(map.Picture.Changed, std::vector<QRect>{QRect(0, 0, 3 * row.scale, 2 * row.scale)});
  }
}

TEST(RenderingEmpty, AMapWithoutCellsDrawsNothing) {
  TEngineScope engine;
  TMemoryPicture picture;
  TMap map(QString(), &picture, 6, true, true, 0, 0, 0, 0, 0, TCampaignFiles{});
  // With no cells, neither a repaint, a scale change nor a cursor move reaches the picture, and
  // rendering gives a null image.
  map.Repaint();
  map.SetScale(3);
  map.SetCur(QPoint(0, 0));
  EXPECT_EQ(picture.SizeCount, 0);
  EXPECT_TRUE(picture.Changed.empty());
  EXPECT_TRUE(RenderWholeMap(map).isNull());
}

TEST(RenderingHuge, AWholePictureBeyondTwoGigabytesIsRefusedWithASizeThatFits) {
  TEngineScope engine;
  // 500 cells at scale 256 make a 128000-pixel square, about 65 GB at 4 bytes per pixel.
  TSmallMap big(QStringList{}, 500, 500, std::vector<TColor>(250000, kA));
  big->SetScale(256);
  try {
    RenderWholeMap(*big);
    FAIL() << "a 65 GB picture must be refused";
  } catch (const TFileError& e) {
    EXPECT_TRUE(e.Message().contains(u"128000 x 128000")) << e.what();
    // The refused size must come with scale 46: 500 x 46 = 23000, and 23000² x 4 ≈ 2.12e9 bytes
    // stays under 2³¹, while 47 would give about 2.21e9.
    EXPECT_TRUE(e.Message().contains(u"масштаб 46 ")) << e.what();
  }
}

} // namespace
