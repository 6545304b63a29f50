// SPDX-License-Identifier: MIT
// The two texts of the "Ресурсы..." window on campaigns with many placed
// resources: their cost per resource should not grow with the count.
#include "BenchMap.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

TBenchCampaign& CampaignWith(int resources) {
  static std::map<int, std::unique_ptr<TBenchCampaign>> made;
  auto& campaign = made[resources];
  if (!campaign)
    campaign = std::make_unique<TBenchCampaign>(1024, 512, resources);
  return *campaign;
}

void PerResource(benchmark::State& state) {
  state.counters["per_resource"] = benchmark::Counter(
      double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DescrStrat(benchmark::State& state) {
  const TMap& map = CampaignWith(int(state.range(0))).Map();
  for (auto _ : state) {
    const QString text = map.DescrStrat();
    benchmark::DoNotOptimize(text.constData());
  }
  PerResource(state);
}
BENCHMARK(BM_DescrStrat)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DescrRegions(benchmark::State& state) {
  const TMap& map = CampaignWith(int(state.range(0))).Map();
  for (auto _ : state) {
    const QString text = map.DescrRegions();
    benchmark::DoNotOptimize(text.constData());
  }
  PerResource(state);
}
BENCHMARK(BM_DescrRegions)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
