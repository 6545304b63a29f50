// SPDX-License-Identifier: MIT
#include "FuzzSupport.h"

#include "catalogue/Text.h"
#include "model/MapRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

// Made on first call and shared by every later call; the trailing slash lets callers append a file
// name directly.
QString FuzzFolder() {
  static QTemporaryDir dir;
  return dir.path() + u'/';
}

// Aborts on a failed open or a short write, so a harness never goes on with a half-written
// reference file.
void FuzzWrite(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::abort();
}

// Runs only while the global Engine is unset; later calls return at once, so the reference files
// are written a single time.
void EnsureEngine() {
  if (Engine)
    return;
  FuzzWrite(FuzzFolder() + QStringLiteral("resources.txt"),
            QByteArray("wine\tVino\niron\nsilk\ndogs\npigs\nslaves\ngold\n"));
  FuzzWrite(FuzzFolder() + QStringLiteral("descr_beliefs.txt"),
            QByteArray("sunfaith\na\nb\nc\nd\ne\nf\noldgods\na\nb\nc\nd\ne\nf\n"));
  // Lives for the whole run: its shutdown write would find the folder gone.
  Engine = new TEngine(FuzzFolder());
  // A fixed seed, so the random placement in TouchEverything repeats for the same input.
  SeedRandom(1);
}

TFuzzMap::TFuzzMap() {
  EnsureEngine();
  Map = std::make_unique<TMap>(QString(), &Picture, 3, true, true, 0, 0xFFFFFF, 0xFF, 0xFFFF, 0x8000, TCampaignFiles{},
                               &Warnings);
}

void TouchEverything(TFuzzMap& fuzz) {
  TMap& map = *fuzz.Map;
  (void)map.DescrStrat();
  (void)map.DescrRegions();
  const std::vector<TRegion*> all = map.RegionsInListOrder();
  (void)map.DescribeRegions(true, std::vector<const TRegion*>(all.begin(), all.end()));
  map.CreateOutsideRessVisible(all);
  map.AddRandomRess(all, 3, true, true);
  map.SetCurByXXYY(4, 4);
  (void)map.MouseMoveString(4, 4);
  // An empty map is not rendered.
  if (map.Width() > 0 && map.Height() > 0) {
    QImage image(64, 64, QImage::Format_RGB32);
    RenderMap(map, QRect(0, 0, 64, 64), image);
  }
}
