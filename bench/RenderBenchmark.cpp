// SPDX-License-Identifier: MIT
// Drawing the map picture, measured against filling the same pixels with one
// colour, and the cost of one cursor move on a small and a large map.
#include "BenchMap.h"
#include "model/MapRenderer.h"
#include "model/ResIcons.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace {

// Campaigns are built once per size: building the largest takes seconds.
TBenchCampaign& Campaign(int width, int height) {
  static std::map<std::pair<int, int>, std::unique_ptr<TBenchCampaign>> made;
  auto& campaign = made[{width, height}];
  if (!campaign)
    campaign = std::make_unique<TBenchCampaign>(width, height, width * height / 200);
  return *campaign;
}

void Fill(benchmark::State& state, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(qRgb(41, 140, 233));
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * width * height * 4);
}

void Render(benchmark::State& state, int scale, const QRect& view, TMap& map) {
  map.SetScale(int16_t(scale));
  QImage image(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    RenderMap(map, view, image);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * view.width() * view.height() * 4);
}
void Render(benchmark::State& state, int scale, const QRect& view) {
  Render(state, scale, view, Campaign(1024, 512).Map());
}

// The whole picture of 1024 x 512 cells at scale 6.
void BM_FillWholePicture(benchmark::State& state) { Fill(state, 1024 * 6, 512 * 6); }
void BM_RenderWholePicture(benchmark::State& state) { Render(state, 6, QRect(0, 0, 1024 * 6, 512 * 6)); }
BENCHMARK(BM_FillWholePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWholePicture)->Unit(benchmark::kMillisecond);

// A 1920 x 1080 window onto the middle of the picture (at scale 1 the whole
// picture is smaller than the window), starting inside a cell.
void BM_FillView(benchmark::State& state) { Fill(state, 1920, 1080); }
void BM_RenderView(benchmark::State& state) {
  const int s = int(state.range(0));
  const QPoint middle(1024 * s / 2 + s / 3, 512 * s / 2 + s / 3);
  const QRect view = s == 1 ? QRect(0, 0, 1920, 1080) : QRect(middle - QPoint(960, 540), QSize(1920, 1080));
  Render(state, s, view);
}
BENCHMARK(BM_FillView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderView)->Arg(1)->Arg(6)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// An icon for every type of the benchmark's catalogue, as the game's are:
// 64 x 64 pixels of 32-bit TGA whose corners are transparent.
const TIconFolders& BenchIcons() {
  static QTemporaryDir dir;
  static const TIconFolders folders = [] {
    const QString palette = dir.filePath(QStringLiteral("images/resources"));
    QDir().mkpath(palette);
    for (int16_t i = 0; i < Engine->ResNameCount(); ++i) {
      QByteArray tga(18, '\0');
      tga[2] = 2;
      tga[12] = 64;
      tga[14] = 64;
      tga[16] = 32;
      tga[17] = 8;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const bool corner = (x - 32) * (x - 32) + (y - 32) * (y - 32) > 32 * 32;
          tga.append(char(i * 7)).append(char(100 + x)).append(char(200 - y)).append(char(corner ? 0 : 255));
        }
      QFile file(palette + QStringLiteral("/") + Engine->GetResName(i)->Eng() + QStringLiteral(".tga"));
      if (file.open(QIODevice::WriteOnly))
        file.write(tga);
    }
    return TIconFolders{QString(), QString(), palette};
  }();
  return folders;
}

// The 1920 x 1080 view at scale 32 with the resources drawn as icons, to
// compare with BM_FillView: on the benchmark campaign (a resource on one
// cell in 200), and on one with a resource on every fourth cell.
void RenderIcons(benchmark::State& state, TBenchCampaign& campaign) {
  TMap& map = campaign.Map();
  TResIcons icons(BenchIcons());
  map.SetIcons(&icons);
  Render(state, 32, QRect(QPoint(1024 * 32 / 2 + 11, 512 * 32 / 2 + 11) - QPoint(960, 540), QSize(1920, 1080)), map);
  map.SetIcons(nullptr);
}
void BM_RenderViewIcons(benchmark::State& state) { RenderIcons(state, Campaign(1024, 512)); }
void BM_RenderViewIconsDense(benchmark::State& state) {
  static TBenchCampaign dense(1024, 512, 1024 * 512 / 4);
  RenderIcons(state, dense);
}
BENCHMARK(BM_RenderViewIcons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderViewIconsDense)->Unit(benchmark::kMicrosecond);

// What the window does on a mouse move: the cursor moves one cell, the hover
// line is made, and the two cells that changed are drawn.
void BM_CursorMove(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  TBenchCampaign& campaign = Campaign(width, height);
  TMap& map = campaign.Map();
  map.SetScale(6);
  campaign.Picture.Changed.clear();
  QImage cell(6, 6, QImage::Format_RGB32);
  const int yy = (height / 2) * 6 + 3;
  int x = width / 4;
  for (auto _ : state) {
    x = x + 1 < width ? x + 1 : width / 4;
    map.SetCurByXXYY(x * 6 + 3, yy);
    const QString caption = map.MouseMoveString(int16_t(x * 6 + 3), int16_t(yy));
    for (const QRect& rect : campaign.Picture.Changed)
      RenderMap(map, rect, cell);
    campaign.Picture.Changed.clear();
    benchmark::DoNotOptimize(caption.constData());
    benchmark::DoNotOptimize(cell.constBits());
  }
}
// A small map, the largest real mods, the default size limit, extended games.
BENCHMARK(BM_CursorMove)
    ->Args({256, 128})
    ->Args({1020, 624})
    ->Args({4096, 2048})
    ->Args({5456, 2464})
    ->Unit(benchmark::kNanosecond);

} // namespace
