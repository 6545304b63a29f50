// SPDX-License-Identifier: MIT
// What the resource lines of descr_regions.txt add to opening a campaign:
// the declarations of a 300 KB export_descr_buildings.txt, and, without one,
// what the document does more than the map's load.
//
//   caravan_bench --benchmark_filter='RegionResources'
//
// Each iteration times the map's load of the 1020 x 624 campaign and then the
// extra step (thread CPU time); the counters are medians over iterations:
// extra_per_load is the extra step's time divided by the load's.
#include "BenchTiming.h"
#include "CampaignGenerator.h"

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "model/CampaignFolder.h"
#include "model/DeclaredNames.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MemoryControls.h"
#include "model/RegionResources.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

// The largest real mods' size, with a buildings file of real size.
TCampaignSpec Spec() {
  TCampaignSpec spec{1020, 624, 1287, 2847, 2};
  spec.BuildingsBytes = 300 * 1024;
  return spec;
}

struct TCampaign {
  QTemporaryDir Program;
  QTemporaryDir Dir;
  std::unique_ptr<TEngine> Catalogue;
  TCampaignLocation Location;
};

TCampaign& Campaign() {
  static std::optional<TCampaign> campaign;
  if (!campaign) {
    campaign.emplace();
    WriteProgramFolder(campaign->Program.path());
    campaign->Catalogue = std::make_unique<TEngine>(campaign->Program.path() + u'/');
    WriteCampaign(campaign->Dir.path(), Spec());
    campaign->Location = FindCampaign(campaign->Dir.path());
  }
  return *campaign;
}

struct TControls {
  TMemoryPicture Img;
  TMemoryWarnings Warnings;
};

std::unique_ptr<TMap> Load(TControls& c, const TCampaignFiles& files) {
  return std::make_unique<TMap>(QString(), &c.Img, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF,
                                0x008000, files, &c.Warnings);
}

// `withBuildings` true: the extra step is reading the declarations of the
// buildings file; false: the document made from the loaded map without one
// (the regions' lines kept, the catalogue's declarations, no file).
void BM_RegionResources(benchmark::State& state, bool withBuildings) {
  TCampaign& campaign = Campaign();
  const TEngineInForce inForce(campaign.Catalogue.get());
  TCampaignLocation location = campaign.Location;
  if (!withBuildings)
    location.Buildings.clear();
  std::vector<double> loads, extras, ratios;
  int64_t hidden = 0;
  for (auto _ : state) {
    TControls controls;
    double start = CpuSeconds();
    std::unique_ptr<TMap> map = Load(controls, location.Files);
    loads.push_back(CpuSeconds() - start);
    std::unique_ptr<TMapDocument> document; // freed after the timing, with the map
    start = CpuSeconds();
    if (withBuildings) {
      const TDeclaredNames declared = TDeclaredNames::Read(location.Buildings);
      hidden = int64_t(declared.HiddenLine().size());
      benchmark::DoNotOptimize(&declared);
    } else {
      document = std::make_unique<TMapDocument>(std::move(map), nullptr, location);
      hidden = int64_t(document->RegionResources().Lines().size());
    }
    extras.push_back(CpuSeconds() - start);
    ratios.push_back(extras.back() / loads.back());
    state.PauseTiming();
    document.reset();
    map.reset();
    state.ResumeTiming();
  }
  state.SetLabel(withBuildings ? "declarations of a 300 KB buildings file" : "document without a buildings file");
  state.counters["file_kb"] = withBuildings ? double(QFileInfo(location.Buildings).size()) / 1024 : 0;
  state.counters[withBuildings ? "hidden_names" : "region_lines"] = double(hidden);
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["extra_ms"] = Median(extras) * 1e3;
  state.counters["extra_per_load"] = Median(ratios);
}

BENCHMARK_CAPTURE(BM_RegionResources, Buildings, true)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_RegionResources, NoBuildings, false)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
