// SPDX-License-Identifier: MIT
// The icon files of the resource types: which files are read, where a type
// list's paths are found, and the scaled icons kept.
#include "model/ResIcons.h"
#include "catalogue/Engine.h"
#include "catalogue/ResName.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const int32_t kGold = Rgb(220, 180, 20);

QByteArray Tga(int width, int height, int32_t colour = kGold, TTgaKind kind = TTgaKind::Plain24) {
  return MakeTga(width, height, std::vector<int32_t>(size_t(width) * size_t(height), colour), kind);
}

class ResIcons : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const QString& relative) const { return dir.filePath(relative); }
  void Put(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
    WriteFile(Path(relative), bytes);
  }
};

// What a file holds decides whether it is an icon: a picture of at most
// 1,024 pixels a side, TGA or another format Qt reads.
TEST_F(ResIcons, ReadsOnlyPicturesWithinTheSizeLimit) {
  struct Case {
    const char* Name;
    QByteArray Bytes; // empty: nothing written
    QSize Expected;   // empty: refused
  };
  const Case cases[] = {
      {"missing.tga", {}, {}},
      {"text.tga", "not a picture at all, but long enough for a header", {}},
      {"short.tga", "TGA", {}},
      {"text.png", "not a picture", {}},
      {"wide.tga", Tga(1025, 1), {}},
      {"tall.tga", Tga(1, 1025), {}},
      {"wide.png", SolidPng({1025, 2}, QColor(1, 2, 3)), {}},
      {"edge.tga", Tga(1024, 1), QSize(1024, 1)},
      {"icon.tga", Tga(3, 2), QSize(3, 2)},
      {"rle.tga", Tga(5, 4, kGold, TTgaKind::Rle24), QSize(5, 4)},
      // Cut short: refused as a map would be, not read on into zeros.
      {"cut.tga", Tga(5, 4, kGold, TTgaKind::Rle24).left(20), {}},
      {"icon.png", SolidPng({4, 6}, QColor(1, 2, 3)), QSize(4, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString name = QString::fromLatin1(c.Name);
    if (!c.Bytes.isEmpty())
      Put(name, c.Bytes);
    const QImage image = TResIcons::Read(Path(name));
    EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.Expected);
  }
  // A folder named like an icon is none.
  QDir().mkpath(Path(u"folder.tga"_s));
  EXPECT_TRUE(TResIcons::Read(Path(u"folder.tga"_s)).isNull());
  const QImage icon = TResIcons::Read(Path(u"icon.tga"_s));
  EXPECT_EQ(icon.pixel(2, 1), qRgb(220, 180, 20));
}

// The game's icons are drawn over the map with their transparency; 32-bit
// pixels whose alpha is zero throughout are taken as opaque.
TEST_F(ResIcons, TransparencyIsKept) {
  QByteArray halfClear = Tga(2, 1, kGold, TTgaKind::Plain32);
  halfClear[18 + 3] = 0; // the first pixel stored: the bottom row's left one
  Put(u"half.tga"_s, halfClear);
  const QImage half = TResIcons::Read(Path(u"half.tga"_s));
  ASSERT_EQ(half.size(), QSize(2, 1));
  EXPECT_EQ(qAlpha(half.pixel(0, 0)), 0);
  EXPECT_EQ(half.pixel(1, 0), qRgb(220, 180, 20));

  QByteArray allClear = Tga(2, 1, kGold, TTgaKind::Plain32);
  allClear[18 + 3] = 0;
  allClear[18 + 7] = 0;
  Put(u"clear.tga"_s, allClear);
  const QImage clear = TResIcons::Read(Path(u"clear.tga"_s));
  EXPECT_EQ(clear.pixel(0, 0), qRgb(220, 180, 20));
}

// A type list writes its icons as the game finds them on Windows: any
// letter case, "\" or "/".
TEST_F(ResIcons, ListedPathsAreFoundInAnyCaseWithEitherSlash) {
  Put(u"mod/Data/UI/Resources/Resource_Gold.TGA"_s, Tga(2, 2));
  const QString mod = Path(u"mod"_s);
  const QString file = Path(u"mod/Data/UI/Resources/Resource_Gold.TGA"_s);
  struct Case {
    const char16_t* Listed;
    QString Expected;
  };
  const Case cases[] = {
      {u"data/ui/resources/resource_gold.tga", file},
      {u"DATA\\UI\\RESOURCES\\RESOURCE_GOLD.TGA", file},
      {u" data\\ui/resources\\resource_gold.tga ", file},
      {u"data/ui/resources/resource_silver.tga", QString()}, // missing
      {u"data\\ui\\resources", QString()},                   // a folder
      {u"", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Listed).toStdString());
    EXPECT_EQ(TResIcons::Find(mod, QString::fromUtf16(c.Listed)), c.Expected);
  }
  EXPECT_EQ(TResIcons::Find(QString(), u"data/ui/resources/resource_gold.tga"_s), QString());
}

// Without an icon of the type list, the palette's images/resources/<name>.tga.
TEST_F(ResIcons, PaletteIconsStandInAndNoneIsNone) {
  Put(u"images/resources/wine.tga"_s, Tga(16, 16));
  Put(u"images/resources/marble.tga"_s, "no picture");
  TResIcons icons({QString(), QString(), Path(u"images/resources"_s)});
  const TResName wine(0, u"wine"_s, 0, QString()), iron(1, u"iron"_s, 0, QString()),
      marble(2, u"marble"_s, 0, QString());
  EXPECT_EQ(icons.FileOf(wine), Path(u"images/resources/wine.tga"_s));
  EXPECT_EQ(icons.FileOf(iron), QString());
  EXPECT_EQ(icons.FileOf(marble), QString());
  EXPECT_NE(icons.Scaled(wine, QSize(14, 14), 16), nullptr);
  EXPECT_EQ(icons.Scaled(iron, QSize(14, 14), 16), nullptr);
  EXPECT_EQ(icons.Scaled(marble, QSize(14, 14), 16), nullptr);
}

// Scaled into the box with its proportions kept, once for each box at a
// scale: asking again gives the same pixels, not another scaling.
TEST_F(ResIcons, ScaledOnceForEachBoxAndKept) {
  Put(u"images/resources/wine.tga"_s, Tga(20, 10));
  TResIcons icons({QString(), QString(), Path(u"images/resources"_s)});
  const TResName wine(0, u"wine"_s, 0, QString());
  const QImage* first = icons.Scaled(wine, QSize(30, 30), 32);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), QSize(30, 15));
  const qint64 key = first->cacheKey();
  EXPECT_EQ(icons.Scaled(wine, QSize(30, 30), 32)->cacheKey(), key);
  EXPECT_EQ(icons.Scaled(wine, QSize(14, 30), 32)->size(), QSize(14, 7));
  EXPECT_EQ(icons.Scaled(wine, QSize(30, 30), 32)->cacheKey(), key);
  EXPECT_EQ(icons.Scaled(wine, QSize(62, 62), 64)->size(), QSize(62, 31));
  EXPECT_EQ(icons.Scaled(wine, QSize(0, 10), 64), nullptr);
}

// A type's icon: the file its type list names, under the folder above the
// mod's data/ and then under the game folder, when that is a picture within
// the size limit; else the palette's; else none.
TEST_F(ResIcons, TheTypeListsIconFirstThenTheGamesThenThePalettes) {
  enum TWhere { Mod, Game, Nowhere, AFolder, NoPicture, TooLarge };
  struct Case {
    const char* Type;
    const char* Listed; // the icon line's path; nullptr: no icon line
    TWhere Where;       // what stands at that path
    bool InPalette;     // images/resources/<type>.tga exists
    const char* From;   // the file read, under the test's folder; "" for none
  };
  const Case cases[] = {
      {"gold", "DATA/ui/RESOURCES/resource_gold.tga", Mod, true, "mod/data/ui/resources/Resource_Gold.TGA"},
      {"silver", "DATA\\UI\\resources\\resource_silver.tga", Game, true, "game/data/ui/resources/resource_silver.tga"},
      {"iron", "data/ui/resources/resource_iron.tga", Nowhere, true, "program/images/resources/iron.tga"},
      {"tin", "data/ui/resources/resource_tin.tga", Nowhere, false, ""},
      {"wine", "data/ui/wine_folder", AFolder, true, "program/images/resources/wine.tga"},
      {"marble", "data/ui/resources/resource_marble.tga", NoPicture, true, "program/images/resources/marble.tga"},
      {"amber", "data/ui/resources/resource_amber.tga", TooLarge, false, ""},
      {"fish", nullptr, Nowhere, true, "program/images/resources/fish.tga"},
  };
  QString list;
  for (const Case& c : cases) {
    const QString type = QString::fromLatin1(c.Type);
    list += u"type\t"_s + type + u"\r\n"_s;
    if (c.Listed)
      list += u"icon "_s + QString::fromLatin1(c.Listed) + u"\r\n"_s;
    const QString listed = QString::fromLatin1(c.Listed).replace(u'\\', u'/');
    switch (c.Where) {
    case Mod:
    case Game:
      Put(QString::fromLatin1(c.From), Tga(2, 2));
      break;
    case AFolder:
      QDir().mkpath(Path(u"mod/"_s + listed));
      break;
    case NoPicture:
      Put(u"mod/"_s + listed, "no picture");
      break;
    case TooLarge:
      Put(u"mod/"_s + listed, Tga(1025, 2));
      break;
    case Nowhere:
      break;
    }
    if (c.InPalette)
      Put(u"program/images/resources/"_s + type + u".tga"_s, Tga(3, 3));
  }
  Put(u"mod/data/descr_sm_resources.txt"_s, list.toUtf8());
  Put(u"program/resources.txt"_s, "wine\niron\n");
  TEngine catalogue(Path(u"program"_s), Path(u"mod/data/descr_sm_resources.txt"_s), false);
  TResIcons icons({Path(u"mod"_s), Path(u"game"_s), Path(u"program/images/resources"_s)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    const TResName* name = catalogue.ResNameByEng(QString::fromLatin1(c.Type));
    ASSERT_TRUE(name);
    const QString from = QString::fromLatin1(c.From);
    EXPECT_EQ(icons.FileOf(*name), from.isEmpty() ? QString() : Path(from));
    EXPECT_EQ(icons.Scaled(*name, QSize(8, 8), 16) != nullptr, !from.isEmpty());
  }
}

} // namespace
