// SPDX-License-Identifier: MIT
// What the undo history costs on the generated 1020 x 624 campaign (1287
// regions, 2847 resource lines), and what opening a region picture again and
// again keeps in memory.
//
//   caravan_bench --benchmark_filter='Undo|Reopen'
//
// BM_UndoHistoryOfClicks: history_bytes_per_resource, the heap that a stack
// of 10 000 single placements holds (freed by clearing it) per placement.
// BM_UndoAddEverywhere: one "Добавить" of 5 per region over every region;
// history_bytes_per_resource as above for that one step, and
// undo_redo_per_do, the median over the iterations of the CPU time of
// undoing and redoing the step divided by that of doing it.
// BM_ReopenRegionPicture: the heap in use after each of ten openings of the
// campaign's own region picture, and growth_2_to_10, the heap after the
// tenth opening less the heap after the second.
#include "BenchTiming.h"
#include "GeneratedCampaign.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/EditCommands.h"
#include "model/Map.h"
#include "model/MemoryControls.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const TCampaignSpec kSpec{1020, 624, 1287, 2847, 2};

// The campaign loaded with its controls in memory, with the generated
// campaign's engine as the global one while it lives.
class TLoaded {
public:
  TLoaded() : f_Previous(Engine) {
    static TGeneratedCampaign campaign(kSpec);
    Engine = campaign.Engine();
    f_Map = std::make_unique<TMap>(QString(), &Img, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF,
                                   0x008000, campaign.Files());
    f_Files = campaign.Files();
  }
  ~TLoaded() {
    f_Map.reset();
    Engine = f_Previous;
  }
  TMap& Map() { return *f_Map; }
  const TCampaignFiles& Files() const { return f_Files; }

  TMemoryPicture Img;

private:
  TEngine* f_Previous;
  std::unique_ptr<TMap> f_Map;
  TCampaignFiles f_Files;
};

// Bytes of heap in use, small blocks and mapped large ones.
int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return int64_t(info.uordblks) + int64_t(info.hblkhd);
}

// What clearing the stack frees: the history it held.
int64_t HistoryBytes(QUndoStack& stack) {
  const int64_t before = HeapInUse();
  stack.clear();
  return before - HeapInUse();
}

void BM_UndoHistoryOfClicks(benchmark::State& state) {
  TLoaded loaded;
  TMap& map = loaded.Map();
  constexpr int kClicks = 10000;
  SeedRandom(11);
  int64_t history = 0;
  for (auto _ : state) {
    QUndoStack stack;
    int pushed = 0;
    while (pushed < kClicks) {
      const auto x = int16_t(Random(map.Width())), y = int16_t(Random(map.Height()));
      if (auto step = PlaceResCommand(map, x, y, Engine->GetResName(int16_t(Random(Engine->ResNameCount()))))) {
        stack.push(step.release());
        ++pushed;
      }
    }
    state.PauseTiming();
    history = HistoryBytes(stack);
    state.ResumeTiming();
  }
  state.counters["history_bytes_per_resource"] = double(history) / kClicks;
}
// One round: the clicks stay on the map, and a second round would meet
// another map.
BENCHMARK(BM_UndoHistoryOfClicks)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoAddEverywhere(benchmark::State& state) {
  TLoaded loaded;
  TMap& map = loaded.Map();
  const std::vector<TRegion*> all = map.RegionsInListOrder(); // "Все регионы"
  SeedRandom(12);
  std::vector<double> does, undoRedos, ratios;
  int64_t history = 0, placed = 0;
  for (auto _ : state) {
    QUndoStack stack;
    const int32_t before = map.ResVisibleCount();
    double start = CpuSeconds();
    std::unique_ptr<TEditCommand> step = AddRandomRessCommand(map, all, 5, false, true);
    does.push_back(CpuSeconds() - start);
    placed = map.ResVisibleCount() - before;
    stack.push(step.release());
    start = CpuSeconds();
    stack.undo();
    stack.redo();
    undoRedos.push_back(CpuSeconds() - start);
    ratios.push_back(undoRedos.back() / does.back());
    state.PauseTiming();
    stack.undo(); // the next round starts from the campaign as read
    stack.redo();
    history = HistoryBytes(stack);
    // Cleared, the step cannot be undone any more: take its resources out
    // directly, the last first.
    while (map.ResVisibleCount() > before)
      map.DeleteResVisible(map.GetResVisible(map.ResVisibleHigh()));
    state.ResumeTiming();
  }
  state.counters["regions"] = double(map.RegionCount());
  state.counters["placed"] = double(placed);
  state.counters["history_bytes_per_resource"] = double(history) / double(placed);
  state.counters["do_ms"] = Median(does) * 1e3;
  state.counters["undo_redo_ms"] = Median(undoRedos) * 1e3;
  state.counters["undo_redo_per_do"] = Median(ratios);
}
BENCHMARK(BM_UndoAddEverywhere)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_ReopenRegionPicture(benchmark::State& state) {
  TLoaded loaded;
  TMap& map = loaded.Map();
  std::vector<int64_t> heap;
  for (auto _ : state) {
    heap.clear();
    for (int i = 0; i < 10; ++i) {
      map.LoadMapRegionsFromFile(loaded.Files().MapRegions, true);
      heap.push_back(HeapInUse());
    }
  }
  for (size_t i = 0; i < heap.size(); ++i)
    state.counters["heap_MB_after_" + std::to_string(i + 1)] = double(heap[i]) / (1 << 20);
  state.counters["growth_2_to_10"] = double(heap.back() - heap[1]);
}
BENCHMARK(BM_ReopenRegionPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
