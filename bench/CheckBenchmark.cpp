// SPDX-License-Identifier: MIT
// The map check of the generated 5456 x 2464 campaign against loading it,
// and the update after one edit against the whole check.
//
//   caravan_bench --benchmark_filter=Check
//
// BM_CheckAgainstLoad reports, measured in the same run (thread CPU time,
// medians over the iterations): check_per_load, the whole check's time
// divided by the load's just before; update_per_check, the time of the
// update after one edit (a resource placed on a land cell, or erased again)
// divided by the whole check's, over 200 edits an iteration; and
// update_and_list_per_check, the same with the sorted list of every finding
// made afresh after the update, as a window without its own bookkeeping would.
#include "BenchTiming.h"
#include "CampaignGenerator.h"
#include "LoadMap.h"

#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/check/MapCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// A program folder naming what the generated campaign names, its engine made
// the global one while the benchmark runs, and the campaign written once.
class TCheckSetting {
public:
  TCheckSetting() : f_Previous(Engine) {
    WriteProgramFolder(f_Dir.path());
    f_Engine = std::make_unique<TEngine>(f_Dir.path() + u'/');
    Engine = f_Engine.get();
    WriteCampaign(f_Campaign.path(), {5456, 2464, 2000, 5000, 4});
  }
  ~TCheckSetting() { Engine = f_Previous; }
  TCampaignFiles Files() const { return TCampaignFiles::InFolder(f_Campaign.path() + u'/'); }

private:
  QTemporaryDir f_Dir;
  QTemporaryDir f_Campaign;
  std::unique_ptr<TEngine> f_Engine;
  TEngine* f_Previous;
};

// Land cells spread over the described regions, for the edits.
std::vector<QPoint> EditCells(const TMap& map, int count) {
  std::vector<QPoint> cells;
  for (int i = 0; int(cells.size()) < count && i < count * 4; ++i) {
    const TRegion* region = map.GetRegionNamed(int16_t(i % map.RegionNamedCount()));
    if (region->PixelCount() == 0)
      continue;
    const TCell* cell = region->GetCell(int32_t((i * 7919) % region->PixelCount()));
    cells.emplace_back(cell->x(), cell->y());
  }
  return cells;
}

void BM_CheckAgainstLoad(benchmark::State& state) {
  TCheckSetting setting;
  const TCampaignFiles files = setting.Files();
  std::vector<double> loads, checks, checkPerLoad, updatePerCheck, listPerCheck;
  size_t findings = 0;
  for (auto _ : state) {
    TMapOutputs outputs;
    double start = CpuSeconds();
    const std::unique_ptr<TMap> loaded = LoadMap(outputs, files);
    TMap& map = *loaded;
    loads.push_back(CpuSeconds() - start);

    start = CpuSeconds();
    TMapCheck check(map);
    checks.push_back(CpuSeconds() - start);
    checkPerLoad.push_back(checks.back() / loads.back());
    findings = check.Findings().size();

    state.PauseTiming();
    std::vector<double> updates, lists;
    TResName* wine = Engine->ResNameByEng(QStringLiteral("wine"));
    for (const QPoint cell : EditCells(map, 100)) {
      for (bool place : {true, false}) {
        if (place)
          map.AddResVisibleByXY(int16_t(cell.x()), int16_t(cell.y()), wine);
        else
          map.GetCell(cell.x(), cell.y())->DeleteRess();
        start = CpuSeconds();
        benchmark::DoNotOptimize(check.RecheckCells({cell}));
        updates.push_back(CpuSeconds() - start);
        benchmark::DoNotOptimize(check.Findings());
        lists.push_back(CpuSeconds() - start);
      }
    }
    updatePerCheck.push_back(Median(updates) / checks.back());
    listPerCheck.push_back(Median(lists) / checks.back());
    state.ResumeTiming();
  }
  state.SetLabel("5456x2464");
  state.counters["findings"] = double(findings);
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["check_ms"] = Median(checks) * 1e3;
  state.counters["check_per_load"] = Median(checkPerLoad);
  state.counters["update_per_check"] = Median(updatePerCheck);
  state.counters["update_and_list_per_check"] = Median(listPerCheck);
}
BENCHMARK(BM_CheckAgainstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
