// SPDX-License-Identifier: MIT
// Files written by hand and by other tools: every input file missing, empty,
// binary, with a 10 MB line or 100 000 lines; pictures that lie about their
// size or end early; maps one cell wide; more regions or names than the game's
// 16-bit counts allow. None of it may crash, hang or load half a map silently.
#include "MapHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/Picture.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace maptest;

namespace {

// Builds 70 000 bytes, each the low byte of a formula over its index, so the content mixes byte
// values instead of forming text and its length runs past 65 535.
QByteArray Binary() {
  QByteArray bytes;
  for (int i = 0; i < 70000; ++i)
    bytes.append(char((i * 7919 + i / 13) & 0xFF));
  return bytes;
}

// Ten mebibytes of 'a' and one newline: a single line far longer than any real entry.
QByteArray LongLine() { return QByteArray(10 * 1024 * 1024, 'a') + "\n"; }

// Joins `count` lines made by `line(i)` for i from 0, each ended with CRLF; the default of 100 000
// pushes line numbers past what 16 bits can count.
QByteArray ManyLines(const std::function<QByteArray(int)>& line, int count = 100000) {
  QByteArray bytes;
  for (int i = 0; i < count; ++i)
    bytes += line(i) + "\r\n";
  return bytes;
}

// A TFileError whose message names `name`.
template <typename Body> void ExpectFileError(Body body, const QString& name) {
  try {
    body();
    ADD_FAILURE() << "no error for " << name.toStdString();
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(name)) << error.what();
  }
}

// The temporary folder's path with a trailing slash, so file names can be appended to it directly.
QString Folder(const QTemporaryDir& dir) { return dir.path() + u'/'; }

} // namespace

// Whatever Options.ini holds, the engine starts with its defaults, and Shutdown writes the file
// back with the defaults added and the lines it read kept, as key99999 of the many-lines case
// shows.
TEST(BadInput, OptionsIniOfAnyContentStartsWithDefaultsAndIsWrittenBackWhole) {
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"empty", QByteArray()},
      {"binary", Binary()},
      {"long line", LongLine()},
      {"many lines", ManyLines([](int i) { return "key" + QByteArray::number(i) + "=value"; })},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    // resources.txt must exist for the engine to start, as the next test shows, so one entry is
    // written.
    WriteFile(Folder(dir) + QStringLiteral("resources.txt"), "wine\n");
    WriteFile(Folder(dir) + QStringLiteral("Options.ini"), bytes);
    {
      TEngine engine(Folder(dir));
      EXPECT_EQ(engine.WidthMax(), 4096);
      EXPECT_EQ(engine.Scale(), 6);
      EXPECT_EQ(engine.ColorCur(), 0x00FFFF);
      engine.Shutdown();
    }
    const QByteArray written = ReadFile(Folder(dir) + QStringLiteral("Options.ini"));
    EXPECT_TRUE(written.contains("ColorMultiResBorder=clRed"));
    if (QByteArray(name) == "many lines") {
      EXPECT_TRUE(written.contains("key99999=value\r\n"));
    }
  }
}

TEST(BadInput, ResourcesTxtMissingStopsStartUpNamingIt) {
  QTemporaryDir dir;
  ExpectFileError([&] { TEngine engine(Folder(dir)); }, QStringLiteral("resources.txt"));
}

TEST(BadInput, CataloguesOfAnyContentLoad) {
  struct Case {
    const char* Name;
    QByteArray Bytes;
    int Resources; // entries of resources.txt holding these bytes, -1: any
    int Religions; // entries of descr_beliefs.txt holding these bytes, -1: any
  };
  const std::vector<Case> cases = {
      {"empty", QByteArray(), 0, 0},
      {"binary", Binary(), -1, -1},
      {"long line", LongLine(), 1, 1},
      {"many lines", ManyLines([](int i) { return "name" + QByteArray::number(i); }), 32767, 14286},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    WriteFile(Folder(dir) + QStringLiteral("resources.txt"), c.Bytes);
    WriteFile(Folder(dir) + QStringLiteral("descr_beliefs.txt"), c.Bytes);
    TEngine engine(Folder(dir));
    if (c.Resources >= 0) {
      EXPECT_EQ(engine.ResNameCount(), c.Resources);
    }
    if (c.Religions >= 0) {
      EXPECT_EQ(engine.RelNameCount(), c.Religions);
    }
    EXPECT_LE(engine.ResNameCount(), 32767);
    // Only the many-lines case fills the catalogue: 100 000 names meet the cap of 32 767, ids run
    // from 0, so name32766 is the last kept and the notice names name32767, the first left out.
    if (c.Resources == 32767) {
      ASSERT_FALSE(engine.Notices().isEmpty());
      EXPECT_TRUE(engine.Notices().first().contains(QStringLiteral("name32767")));
      // A full catalogue refuses new names instead of wrapping their ids.
      EXPECT_EQ(engine.FindOrAddResName(QStringLiteral("amber"), QString()), nullptr);
      EXPECT_EQ(engine.GetResName(32766)->Eng(), QStringLiteral("name32766"));
      // The map shows the notice through its warnings, once.
      TEngine* previous = std::exchange(Engine, &engine);
      TMemoryWarnings warnings;
      { TMap map(QString(), nullptr, 6, true, true, 0, 0, 0, 0, 0, TCampaignFiles{}, &warnings); }
      Engine = previous;
      ASSERT_EQ(warnings.Texts.size(), 1);
      EXPECT_TRUE(warnings.Texts[0].contains(QStringLiteral("name32767")));
      // Passing the notice to the map's warnings empties the engine's list, so a second map would
      // not show it again.
      EXPECT_TRUE(engine.Notices().isEmpty());
    }
  }
}

TEST(BadInput, CampaignTextFilesMissingNameTheFile) {
  TEngineScope scope(kResources, kBeliefs);
  TMapHarness map;
  // Neither file exists in the scope's folder, so each loader must throw and name its file.
  ExpectFileError([&] { map->LoadDescrRegionsFromFile(scope.Path(QStringLiteral("descr_regions.txt"))); },
                  QStringLiteral("descr_regions.txt"));
  ExpectFileError([&] { map->LoadResFromFile(scope.Path(QStringLiteral("descr_strat.txt"))); },
                  QStringLiteral("descr_strat.txt"));
}

TEST(BadInput, DescrRegionsOfAnyContentLoads) {
  TEngineScope scope(kResources, kBeliefs);
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"empty", QByteArray()},
      {"binary", Binary()},
      {"long line", LongLine()},
      {"many lines", ManyLines([](int i) { return QByteArray::number(i % 9 == 5 ? i : i * 31); })},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    TMapHarness map;
    map->LoadDescrRegions(DecodeTextLines(bytes));
    // Whatever was read, the list holds one entry more than the regions, and the regions come out
    // ordered by colour.
    EXPECT_EQ(map.List.Count(), map->RegionCount() + 1);
    for (int16_t i = 1; i < map->RegionCount(); ++i)
      ASSERT_LE(map->GetRegion(int16_t(i - 1))->Color(), map->GetRegion(i)->Color());
  }
}

TEST(BadInput, MoreRegionsThanSixteenBitsAreCappedWithAWarning) {
  TEngineScope scope(kResources, kBeliefs);
  QStringList lines;
  // Each region takes its colour from the bytes of i (i = 300 gives 44 1 0), so all 32 800 colours
  // differ and only the count limits them.
  for (int i = 0; i < 32800; ++i)
    lines << QStringLiteral("R%1").arg(i) << QStringLiteral("T") << QStringLiteral("f") << QStringLiteral("r")
          << QStringLiteral("%1 %2 %3").arg(i & 0xFF).arg((i >> 8) & 0xFF).arg(i >> 16) << QStringLiteral("iron")
          << QStringLiteral("5") << QStringLiteral("5");
  TMapHarness map;
  map->LoadDescrRegions(lines);
  // 32 767 regions are kept, indices 0 to 32766; the one warning names R32767, the first region
  // left out.
  EXPECT_EQ(map->RegionCount(), 32767);
  EXPECT_EQ(map->GetRegion(32766)->Ind(), 32766);
  ASSERT_EQ(map.Warnings.Texts.size(), 1);
  EXPECT_TRUE(map.Warnings.Texts[0].contains(QStringLiteral("\"R32767\""))) << S(map.Warnings.Texts[0]);
  // The void region for a resource off the grid cannot be made either.
  EXPECT_EQ(map->AddResVisibleByXY(-1, -1, QStringLiteral("wine"), QString()), nullptr);
}

TEST(BadInput, StratOfAnyContentLoadsAndCountsLinesIn32Bits) {
  TEngineScope scope(kResources, kBeliefs);
  TMapHarness map;
  map->LoadMapRegions(Plain(100, 100, 0x102030), false);
  // A binary file and one 10 MB resource line must load without throwing; their warnings are then
  // discarded so that only the next file's are counted.
  map->LoadRes(DecodeTextLines(Binary()), QStringLiteral("binary"));
  map->LoadRes(DecodeTextLines(QByteArray("resource ") + LongLine()), QStringLiteral("long"));
  map.Warnings.Texts.clear();

  // 100 000 lines: the line numbers of warnings past 32767 stay right, and
  // every good line is placed once.
  const QByteArray many = ManyLines([](int i) {
    if (i == 39999)
      return QByteArray("resource\twine,\t1x,\t2");
    return "resource wine, " + QByteArray::number(i % 100) + ", " + QByteArray::number(i / 1000);
  });
  map->LoadRes(DecodeTextLines(many), QStringLiteral("descr_strat.txt"));
  ASSERT_EQ(map.Warnings.Texts.size(), 1);
  EXPECT_TRUE(map.Warnings.Texts[0].contains(QStringLiteral("в строке 40000:"))) << S(map.Warnings.Texts[0]);
  // Cell 99, 39 still gets its resource from the nine other lines naming it, and repeats place
  // nothing more, so the count is exactly 10 000.
  EXPECT_EQ(map->ResVisibleCount(), 100 * 100);
}

TEST(BadInput, PicturesThatCannotBeDecodedAreRefusedNamingTheFile) {
  QTemporaryDir dir;
  const auto file = [&](const char* name, const QByteArray& bytes) {
    const QString path = Folder(dir) + QString::fromUtf8(name);
    WriteFile(path, bytes);
    return path;
  };
  // A PNG header that claims 100 000 x 100 000 pixels: refused from its header.
  const QByteArray hugePng = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000186A0000186A0080200000027309C9F"
                                                 "0000000C49444154789C6360A00C000000400001B7347CEF");
  QByteArray hugeTga = MakeTga(2, 2, {1, 2, 3, 4});
  // Bytes 12 to 15 of a TGA header are the little-endian width and height; setting them all to
  // 0xFF makes the picture claim 65535 x 65535, the size its error must name.
  hugeTga[12] = char(0xFF), hugeTga[13] = char(0xFF), hugeTga[14] = char(0xFF), hugeTga[15] = char(0xFF);
  const QByteArray tga = MakeTga(40, 30, std::vector<int32_t>(1200, 0x102030));
  // Each case pairs a path with the text its error must contain: the file name, or for the two
  // oversized pictures the size they claim.
  const std::vector<std::pair<QString, const char*>> cases = {
      {Folder(dir) + QStringLiteral("missing.tga"), "missing.tga"},
      {file("empty.tga", QByteArray()), "empty.tga"},
      {file("text.tga", "not a picture at all, just words\n"), "text.tga"},
      {file("text.png", "not a picture at all, just words\n"), "text.png"},
      {file("binary.tga", Binary().left(5000)), "binary.tga"},
      {file("truncated.tga", tga.left(tga.size() / 2)), "truncated.tga"},
      {file("huge.png", hugePng), "100000 x 100000"},
      {file("huge.tga", hugeTga), "65535 x 65535"},
  };
  for (const auto& [path, named] : cases) {
    SCOPED_TRACE(named);
    // The path is captured through a named init-capture, since capturing a structured binding
    // directly needs C++20.
    ExpectFileError([&, &path = path] { (void)DecodePicture(path); }, QString::fromUtf8(named));
  }
}

TEST(BadInput, MapsOneCellWideOrHighStayOnTheGrid) {
  TEngineScope scope(kResources, kBeliefs);
  const TColor A = 0x102030;
  // A city in the middle of a one-cell-wide strip, and one at each end.
  for (const auto& picture : {Picture({{kBlack}}), Picture({{kBlack}, {A}, {kWhite}, {A}, {kBlack}}),
                              Picture({{kBlack, A, kWhite, A, kBlack}})}) {
    TMapHarness map;
    map->LoadMapRegions(picture, true);
    map->LoadMapFeatures(picture, false);
    for (int x = 0; x < map->Width(); ++x)
      for (int y = 0; y < map->Height(); ++y) {
        const TCell* cell = map->GetCell(x, y);
        ASSERT_NE(cell->Region(), nullptr);
        // On these grids no cell holds more than two pixels, and each index below PixelCount gives
        // a non-null cell.
        EXPECT_LE(cell->PixelCount(), 2);
        for (int8_t i = 0; i < cell->PixelCount(); ++i)
          EXPECT_NE(cell->GetCell(i), nullptr);
      }
    // A lone black pixel becomes the void region; in the strips the middle cell, the city, belongs
    // to region A.
    if (map->Width() * map->Height() == 1) {
      EXPECT_EQ(map->GetCell(0, 0)->Region()->Color(), kVoidColor);
    } else {
      EXPECT_EQ(map->GetCell(map->Width() / 2, map->Height() / 2)->Region()->Color(), A);
    }
    // Even at the corner cell of a one-cell-wide map the hover text must not come out empty.
    EXPECT_FALSE(map->MouseMoveString(0, 0).isEmpty());
  }
}
