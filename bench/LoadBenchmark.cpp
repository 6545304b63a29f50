// SPDX-License-Identifier: MIT
// Loading a campaign against decoding its two pictures, at the sizes real
// campaigns have, and what the loaded map keeps in memory per cell.
//
//   caravan_bench --benchmark_filter='Decode|Load'
//
// BM_LoadCampaign reports, measured in the same run: load_per_decode, the
// median over its iterations of the load's time divided by the time of
// decoding both pictures alone just before (thread CPU time), and
// bytes_per_cell, the heap the map holds after construction (the decoded
// pictures are freed by then) divided by its cells.
#include "BenchTiming.h"
#include "CampaignGenerator.h"
#include "LoadMap.h"

#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/Picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct TLoadSize {
  const char* Name;
  TCampaignSpec Spec;
};

// 1024 x 512 with ~600 regions: a campaign of the base game's kind; 1020 x
// 624 with 1287 regions and 2847 resource lines: the largest real mods;
// 4096 x 2048 the default size limit; 5456 x 2464 extended games, beyond
// that limit (the first region picture is taken at its full size).
const TLoadSize kSizes[] = {
    {"1024x512", {1024, 512, 600, 1300, 1}},
    {"1020x624", {1020, 624, 1287, 2847, 2}},
    {"4096x2048", {4096, 2048, 2000, 5000, 3}},
    {"5456x2464", {5456, 2464, 2000, 5000, 4}},
};

class TProgramFolder {
public:
  TProgramFolder() {
    WriteProgramFolder(f_Dir.path());
    f_Engine = std::make_unique<TEngine>(f_Dir.path() + u'/');
  }
  TEngine* Engine() const { return f_Engine.get(); }

private:
  QTemporaryDir f_Dir;
  std::unique_ptr<TEngine> f_Engine;
};

class TEngineInUse {
public:
  TEngineInUse() : f_Previous(Engine) {
    static TProgramFolder folder;
    Engine = folder.Engine();
  }
  ~TEngineInUse() { Engine = f_Previous; }

private:
  TEngine* f_Previous;
};

// The generated campaign of one size, written on first use and kept.
const QString& CampaignFolder(int size) {
  static std::optional<QTemporaryDir> dirs[std::size(kSizes)];
  if (!dirs[size]) {
    dirs[size].emplace();
    WriteCampaign(dirs[size]->path(), kSizes[size].Spec);
  }
  static QString paths[std::size(kSizes)];
  paths[size] = dirs[size]->path() + u'/';
  return paths[size];
}

void DecodeBoth(const TCampaignFiles& files) {
  const TDecodedPicture regions = DecodePicture(files.MapRegions);
  const TDecodedPicture features = DecodePicture(files.MapFeatures);
  benchmark::DoNotOptimize(regions.Pixels.data());
  benchmark::DoNotOptimize(features.Pixels.data());
}

// Bytes of heap in use, small blocks and mapped large ones.
int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return int64_t(info.uordblks) + int64_t(info.hblkhd);
}

void BM_DecodePictures(benchmark::State& state, int size) {
  const TCampaignFiles files = TCampaignFiles::InFolder(CampaignFolder(size));
  for (auto _ : state)
    DecodeBoth(files);
  state.SetLabel(kSizes[size].Name);
}

// `withStrat` false reads the description and both pictures only: the part of
// loading that the pictures' decoding is held against; true is the whole
// constructor with the strategy file's resource lines as well.
void BM_LoadCampaign(benchmark::State& state, int size, bool withStrat) {
  TEngineInUse engine;
  TCampaignFiles files = TCampaignFiles::InFolder(CampaignFolder(size));
  if (!withStrat)
    files.DescrStrat.clear();

  // Memory first, apart from the timing: what the loaded map holds.
  int64_t held = 0, cells = 0, regions = 0, resources = 0;
  {
    TMapOutputs controls;
    const int64_t before = HeapInUse();
    std::unique_ptr<TMap> map = LoadMap(controls, files);
    held = HeapInUse() - before;
    cells = int64_t(map->Width()) * map->Height();
    regions = map->RegionCount();
    resources = map->ResVisibleCount();
  }

  // Each iteration decodes the two pictures and then loads the campaign, so
  // the two times of a pair meet the same state of the shared machine; the
  // counters are medians over the iterations.
  std::vector<double> decodes, loads, ratios;
  for (auto _ : state) {
    state.PauseTiming();
    double start = CpuSeconds();
    DecodeBoth(files);
    decodes.push_back(CpuSeconds() - start);
    TMapOutputs controls;
    state.ResumeTiming();
    start = CpuSeconds();
    std::unique_ptr<TMap> map = LoadMap(controls, files);
    loads.push_back(CpuSeconds() - start);
    ratios.push_back(loads.back() / decodes.back());
    benchmark::DoNotOptimize(map.get());
    state.PauseTiming(); // freeing the map is no part of loading it
    map.reset();
    state.ResumeTiming();
  }
  state.SetLabel(kSizes[size].Name);
  state.counters["cells"] = double(cells);
  state.counters["regions"] = double(regions);
  state.counters["resources"] = double(resources);
  state.counters["bytes_per_cell"] = double(held) / double(cells);
  state.counters["decode_ms"] = Median(decodes) * 1e3;
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["load_per_decode"] = Median(ratios);
}

// One step of loading the 1020 x 624 campaign, on a map that has read the
// files before it: where the load's time goes, against BM_DecodePictures.
enum class TStep { Descr, RegionPicture, FeaturePicture, Strat };

void BM_LoadStep(benchmark::State& state, TStep step) {
  TEngineInUse engine;
  const TCampaignFiles all = TCampaignFiles::InFolder(CampaignFolder(1));
  TCampaignFiles before;
  if (step > TStep::Descr)
    before.DescrRegions = all.DescrRegions;
  if (step > TStep::RegionPicture)
    before.MapRegions = all.MapRegions;
  if (step > TStep::FeaturePicture)
    before.MapFeatures = all.MapFeatures;
  const TDecodedPicture regions = DecodePicture(all.MapRegions);
  const TDecodedPicture features = DecodePicture(all.MapFeatures);
  for (auto _ : state) {
    TMapOutputs controls;
    std::unique_ptr<TMap> map = LoadMap(controls, before);
    const double start = CpuSeconds();
    switch (step) {
    case TStep::Descr:
      map->LoadDescrRegionsFromFile(all.DescrRegions);
      break;
    case TStep::RegionPicture:
      map->LoadMapRegions(regions, false);
      break;
    case TStep::FeaturePicture:
      map->LoadMapFeatures(features, false);
      break;
    case TStep::Strat:
      map->LoadResFromFile(all.DescrStrat);
      break;
    }
    state.SetIterationTime(CpuSeconds() - start);
    benchmark::DoNotOptimize(map.get());
  }
}
BENCHMARK_CAPTURE(BM_LoadStep, 1020x624_descr, TStep::Descr)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_LoadStep, 1020x624_region_picture, TStep::RegionPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_LoadStep, 1020x624_feature_picture, TStep::FeaturePicture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_LoadStep, 1020x624_strat, TStep::Strat)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_CAPTURE(BM_DecodePictures, 1024x512, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCampaign, 1024x512_descr_and_pictures, 0, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_LoadCampaign, 1024x512_all_four_files, 0, true)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK_CAPTURE(BM_DecodePictures, 1020x624, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCampaign, 1020x624_descr_and_pictures, 1, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_LoadCampaign, 1020x624_all_four_files, 1, true)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK_CAPTURE(BM_DecodePictures, 4096x2048, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_LoadCampaign, 4096x2048_descr_and_pictures, 2, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK_CAPTURE(BM_LoadCampaign, 4096x2048_all_four_files, 2, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DecodePictures, 5456x2464, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_LoadCampaign, 5456x2464_descr_and_pictures, 3, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK_CAPTURE(BM_LoadCampaign, 5456x2464_all_four_files, 3, true)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
