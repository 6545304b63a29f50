// SPDX-License-Identifier: MIT
// The sample campaign of the source tree loaded as the editor loads it: the
// counts below are what its four files hold (28 described land regions with a
// city each, one sea, 21 ports, 94 resource lines of which three name dogs or
// pigs).
#include "MapHarness.h"

#include "catalogue/Engine.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace maptest;

namespace {

const QString kSample = QStringLiteral(CARAVAN_SOURCE_DIR "/sample");

// The sample's own reference files in a folder of their own: the engine
// writes Options.ini back where it read, which must not be the source tree.
class SampleEngine {
public:
  SampleEngine() : f_Previous(Engine) {
    for (const char* name : {"resources.txt", "descr_beliefs.txt"}) {
      const QString file = QString::fromUtf8(name);
      EXPECT_TRUE(QFile::copy(kSample + u'/' + file, f_Dir.filePath(file)));
    }
    f_Engine = std::make_unique<TEngine>(f_Dir.path() + u'/');
    Engine = f_Engine.get();
  }
  ~SampleEngine() { Engine = f_Previous; }

private:
  QTemporaryDir f_Dir;
  std::unique_ptr<TEngine> f_Engine;
  TEngine* f_Previous;
};

TEST(SampleCampaignTest, LoadsWithTheCountsItsFilesImply) {
  SampleEngine engine;
  ASSERT_EQ(Engine->ResNameCount(), 38);
  TMemoryPicture img;
  TMemoryWarnings warnings;
  TMap map(QString(), &img, 6, true, true, 0, 0xFFFFFF, 0xFF, 0xFFFF, 0x8000, TCampaignFiles::InFolder(kSample),
           &warnings);

  EXPECT_TRUE(warnings.Texts.isEmpty()) << S(warnings.Texts.join(u'\n'));
  ASSERT_EQ(map.Width(), 160);
  ASSERT_EQ(map.Height(), 100);
  EXPECT_EQ(map.RegionCount(), 29);
  EXPECT_EQ(map.RegionNamedCount(), 28);
  EXPECT_EQ(map.SeaCount(), 1);
  EXPECT_EQ(map.LandCount(), 28);
  EXPECT_EQ(map.CoastalCount(), 21);
  EXPECT_EQ(map.InlandCount(), 7);
  EXPECT_EQ(Rows(map).Count(), 30);
  EXPECT_EQ(map.ReligionCount(), 4);
  // Placing the 94 resources repaints nothing by itself: the whole picture is
  // drawn once the files are read.
  EXPECT_EQ(img.Changed, std::vector<QRect>{QRect(0, 0, 160 * 6, 100 * 6)});

  int32_t cells = 0, cities = 0, ports = 0, withReligions = 0;
  for (int16_t i = 0; i < map.RegionCount(); ++i) {
    const TRegion* region = map.GetRegion(i);
    cells += region->PixelCount();
    cities += region->CityCount();
    ports += region->PortCount();
    withReligions += region->ReligionRegCount() > 0 ? 1 : 0;
    EXPECT_NE(region->Color(), kVoidColor);
    if (region->IsLand()) {
      EXPECT_EQ(region->CityCount(), 1) << S(region->Name());
      EXPECT_LE(region->PortCount(), 1) << S(region->Name());
    }
  }
  EXPECT_EQ(cells, 160 * 100); // every cell in exactly one region
  EXPECT_EQ(cities, 28);
  EXPECT_EQ(ports, 21);
  EXPECT_EQ(withReligions, 24);

  int32_t features = 0;
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height(); ++y) {
      const TCell* cell = map.GetCell(x, y);
      ASSERT_NE(cell->Region(), nullptr) << x << ',' << y;
      features += cell->IsFeatures() ? 1 : 0;
    }
  EXPECT_EQ(features, 146 + 80 + 5 + 2 + 1); // rivers, coast, sources, fords, the volcano

  // Every resource line placed one resource on a land cell; the three of
  // dogs and pigs are placed but not written back.
  ASSERT_EQ(map.ResVisibleCount(), 94);
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    ASSERT_NE(res->Cell(), nullptr) << S(res->Eng());
    EXPECT_EQ(res->Cell()->Res(), res);
    EXPECT_TRUE(res->Region()->IsLand());
  }
  EXPECT_EQ(map.ResInvisibleCount(), 3); // dogs twice and pigs once in the descriptions
  const QStringList lines = map.DescrStrat().split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^resource\t"))).size(), 91);
  EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("dogs|pigs"))).isEmpty());

  EXPECT_EQ(img.Width, 960);
  EXPECT_EQ(img.Height, 600);
}

} // namespace
