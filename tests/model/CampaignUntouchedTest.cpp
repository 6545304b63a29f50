// SPDX-License-Identifier: MIT
// The editor never writes the campaign's files: editing a loaded campaign
// through every operation of the map leaves its four files as they were.
#include "MapHarness.h"

#include "model/CampaignFolder.h"
#include "model/MapRenderer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace maptest;

namespace {
// SHA-256 of the file's bytes in hex, so any change to the content shows as a different string.
QByteArray Checksum(const QString& path) {
  return QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256).toHex();
}
} // namespace

TEST(CampaignUntouched, EditingTheSampleWritesNoneOfItsFiles) {
  TEngineScope scope(kResources, kBeliefs);
  // The sample is copied into a temporary folder, so even a failing run cannot alter the files in
  // the source tree.
  const QString sample = QStringLiteral(CARAVAN_SOURCE_DIR "/sample");
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
    ASSERT_TRUE(QFile::copy(sample + u'/' + QString::fromUtf8(name), folder + QString::fromUtf8(name)));
  const TCampaignFiles files = FindCampaign(folder).Files;
  const QStringList paths = {files.DescrRegions, files.MapRegions, files.MapFeatures, files.DescrStrat};
  QStringList before;
  for (const QString& path : paths)
    before << QString::fromLatin1(Checksum(path));

  TMemoryPicture picture;
  TMemoryWarnings warnings;
  const auto map = std::make_unique<TMap>(QString(), &picture, uint8_t(6), true, true, 0, 0xFFFFFF, 0xFF, 0xFFFF,
                                          0x8000, files, &warnings);
  // Adding, randomising, placing, erasing and reloading resources and regions, then building both
  // text files and rendering, all act on the map in memory only.
  map->CreateOutsideRessVisible(map->RegionsInListOrder());
  map->AddRandomRess(map->RegionsInListOrder(), 5, false, true);
  map->AddResVisibleByXXYY(30, 30, int16_t(0));
  // The coordinates are multiples of 6, the factor passed as the map's scale.
  map->EraseByXXYY(80 * 6, 20 * 6);
  map->LoadMapRegionsFromFile(files.MapRegions, true);
  (void)map->DescrStrat();
  (void)map->DescrRegions();
  (void)RenderWholeMap(*map);

  for (qsizetype i = 0; i < paths.size(); ++i)
    EXPECT_EQ(QString::fromLatin1(Checksum(paths[i])), before[i]) << paths[i].toStdString();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4); // and adds no file beside them
}
