// SPDX-License-Identifier: MIT
// The land trade estimate on a generated 2048 x 1024 campaign of 1,500
// regions with settlement populations and trade values, against loading
// that campaign, measured in the same run:
//
//   caravan_bench --benchmark_filter=Trade
//
// Counters: estimate_per_load, the whole estimate (borders, goods, incomes)
// over the load; populations_per_load, reading the settlements' populations
// over the load; update_per_estimate, counting again after one placement over
// the whole estimate; border_bytes, what the neighbour lists take.
#include "BenchTiming.h"
#include "CampaignGenerator.h"

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "model/Map.h"
#include "model/MemoryControls.h"
#include "model/Trade.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct TTradeCampaign {
  TTradeCampaign() {
    WriteProgramFolder(Program.path());
    TCampaignSpec spec{2048, 1024, 1500, 4000, 7};
    spec.ScriptLines = 60000;
    spec.Amounts = true;
    spec.TypeList = true;
    WriteCampaign(Campaign.path(), spec);
    Catalogue = std::make_unique<TEngine>(Program.path() + u'/',
                                          Campaign.filePath(QStringLiteral("descr_sm_resources.txt")), false);
  }
  std::unique_ptr<TMap> Load() {
    return std::make_unique<TMap>(QString(), &Img, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF,
                                  0x008000, TCampaignFiles::InFolder(Campaign.path() + u'/'), &Warnings);
  }
  QTemporaryDir Program, Campaign;
  std::unique_ptr<TEngine> Catalogue;
  TMemoryPicture Img;
  TMemoryWarnings Warnings;
};

void BM_TradeEstimate(benchmark::State& state) {
  static TTradeCampaign campaign;
  const TEngineInForce inForce(campaign.Catalogue.get());
  std::vector<double> estimates, populations, updates, loads;
  size_t borderBytes = 0, regions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    double start = CpuSeconds();
    std::unique_ptr<TMap> map = campaign.Load();
    loads.push_back(CpuSeconds() - start);
    state.ResumeTiming();

    start = CpuSeconds();
    TPopulations read = TPopulations::Read(*map->StratScript());
    populations.push_back(CpuSeconds() - start);
    start = CpuSeconds();
    TTradeEstimate trade(*map, std::move(read));
    estimates.push_back(CpuSeconds() - start);
    benchmark::DoNotOptimize(trade.LandTrade(0));

    // One placement in the middle region, and the update that follows it.
    const TRegion* region = trade.Regions()[trade.Regions().size() / 2];
    const TCell* cell = region->GetCell(region->PixelCount() / 2);
    map->AddResVisibleByXY(cell->x(), cell->y(), Engine->ResNameByEng(u"gold"));
    start = CpuSeconds();
    trade.Update({region});
    updates.push_back(CpuSeconds() - start);
    borderBytes = trade.BorderBytes();
    regions = trade.Regions().size();

    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["regions"] = double(regions);
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["estimate_ms"] = Median(estimates) * 1e3;
  state.counters["estimate_per_load"] = Median(estimates) / Median(loads);
  state.counters["populations_per_load"] = Median(populations) / Median(loads);
  state.counters["update_per_estimate"] = Median(updates) / Median(estimates);
  state.counters["border_bytes"] = double(borderBytes);
}

} // namespace

BENCHMARK(BM_TradeEstimate)->Unit(benchmark::kMillisecond)->Iterations(5);
