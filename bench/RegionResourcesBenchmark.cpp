// SPDX-License-Identifier: MIT
// What the resource lines of descr_regions.txt add to opening a campaign:
// the declarations of a 300 KB export_descr_buildings.txt, and, without one,
// what the document does more than the map's load.
// Then how soon the tint "regions having NAME" follows an edit of a line,
// beside the repaint of a window's view of the map that shows it.
//
//   caravan_bench --benchmark_filter='RegionResources|HavingTint|Requirements'
//
// Each iteration times the map's load of the 1020 x 624 campaign and then the
// extra step (thread CPU time); the counters are medians over iterations:
// extra_per_load is the extra step's time divided by the load's.
#include "BenchTiming.h"
#include "CampaignGenerator.h"
#include "LoadMap.h"

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "model/CampaignFolder.h"
#include "model/DeclaredNames.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapRenderer.h"
#include "model/MeetingCounts.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The largest real mods' size, with a buildings file of real size.
TCampaignSpec Spec(int32_t regions) {
  TCampaignSpec spec{1020, 624, regions, 2847, 2};
  spec.BuildingsBytes = 300 * 1024;
  return spec;
}

struct TCampaign {
  QTemporaryDir Program;
  QTemporaryDir Dir;
  std::unique_ptr<TEngine> Catalogue;
  TCampaignLocation Location;
};

// The campaign of this many regions, written at the first call.
TCampaign& Campaign(int32_t regions = 1287) {
  static std::map<int32_t, TCampaign> campaigns;
  if (const auto found = campaigns.find(regions); found != campaigns.end())
    return found->second;
  TCampaign& campaign = campaigns[regions];
  WriteProgramFolder(campaign.Program.path());
  campaign.Catalogue = std::make_unique<TEngine>(campaign.Program.path() + u'/');
  WriteCampaign(campaign.Dir.path(), Spec(regions));
  campaign.Location = FindCampaign(campaign.Dir.path());
  return campaign;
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
    TMapOutputs controls;
    double start = CpuSeconds();
    std::unique_ptr<TMap> map = LoadMap(controls, location.Files);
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

// Each iteration times the map's load, then reading the requirements of the
// 300 KB buildings file and judging each for every region (its count of
// regions that can meet it), as --print requirements does, and judging one
// region again after an edit of its line, as the check does.
void BM_Requirements(benchmark::State& state) {
  TCampaign& campaign = Campaign();
  const TEngineInForce inForce(campaign.Catalogue.get());
  std::vector<double> loads, reads, judges, rejudges;
  int64_t clauses = 0;
  for (auto _ : state) {
    TMapOutputs controls;
    double start = CpuSeconds();
    TMapDocument document(LoadMap(controls, campaign.Location.Files), nullptr, campaign.Location);
    loads.push_back(CpuSeconds() - start);
    start = CpuSeconds();
    const TRequirements requirements = TRequirements::Read(campaign.Location.Buildings);
    reads.push_back(CpuSeconds() - start);
    start = CpuSeconds();
    const TRegionFacts facts(document.RegionResources(), document.Map());
    int64_t meeting = 0;
    for (const TRequirement& requirement : requirements.Clauses())
      meeting += facts.CountMeeting(requirement);
    benchmark::DoNotOptimize(meeting);
    judges.push_back(CpuSeconds() - start);
    clauses = int64_t(requirements.Clauses().size());
    // What the check does after an edit of one region's line: that region
    // judged again against every clause, the counts kept.
    TMeetingCounts counts(requirements, document.RegionResources(), document.Map());
    start = CpuSeconds();
    benchmark::DoNotOptimize(counts.Rejudge({facts.Regions()[facts.Regions().size() / 2]}, false));
    rejudges.push_back(CpuSeconds() - start);
  }
  state.counters["clauses"] = double(clauses);
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["read_ms"] = Median(reads) * 1e3;
  state.counters["judge_all_ms"] = Median(judges) * 1e3;
  state.counters["read_per_load"] = Median(reads) / Median(loads);
  state.counters["rejudge_one_region_ms"] = Median(rejudges) * 1e3;
}

BENCHMARK(BM_Requirements)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each iteration adds a name to one region's line (the edit alternates with
// its removal), makes the tint of the regions holding it anew and gives it
// to the map (tint_ms), then draws a 1600 x 1000 view of the map at scale 6
// as the window's repaint does (repaint_ms). tint_per_repaint below 1: the
// tint is ready before the repaint that shows it is done.
void BM_HavingTint(benchmark::State& state) {
  TCampaign& campaign = Campaign(1500);
  const TEngineInForce inForce(campaign.Catalogue.get());
  TMapOutputs controls;
  TMapDocument document(LoadMap(controls, campaign.Location.Files), nullptr, campaign.Location);
  const TRegionResources& lines = document.RegionResources();
  const TRegion* region = lines.Lines()[lines.Lines().size() / 2].Region;
  const QString name = QStringLiteral("bench_marker");
  QImage view(1600, 1000, QImage::Format_RGB32);
  std::vector<double> tints, repaints, ratios;
  int64_t count = 0;
  bool add = true;
  for (auto _ : state) {
    if (add)
      document.AddRegionResource({region}, name);
    else
      document.RemoveRegionResource({region}, name);
    double start = CpuSeconds();
    THavingTint tint = HavingTint(lines, name);
    if (add)
      count = tint.Count;
    add = !add;
    document.Map().SetRegionTint(std::move(tint.ByRegion));
    tints.push_back(CpuSeconds() - start);
    start = CpuSeconds();
    RenderMap(document.Map(), QRect(QPoint(1200, 900), view.size()), view);
    repaints.push_back(CpuSeconds() - start);
    ratios.push_back(tints.back() / repaints.back());
  }
  state.counters["regions"] = double(lines.Lines().size());
  state.counters["holding_after_add"] = double(count);
  state.counters["tint_ms"] = Median(tints) * 1e3;
  state.counters["repaint_ms"] = Median(repaints) * 1e3;
  state.counters["tint_per_repaint"] = Median(ratios);
}

BENCHMARK(BM_HavingTint)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
