// SPDX-License-Identifier: MIT
// Writing the edits back into descr_strat.txt on a campaign of real size:
// 1020 x 624 cells, 1287 regions, a 43 000-line script with 2 847 resource
// lines in the quantity form. Making the new file's bytes after 100 edits is
// measured against reading the file (the strategy step of loading); the
// commit to disk is measured apart, since it waits for the disk.
#include "CampaignGenerator.h"
#include "LoadMap.h"

#include "catalogue/Engine.h"
#include "model/EditCommands.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/StratWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TCampaignSpec kSpec{1020, 624, 1287, 2847, 2, 43000, true};

// The remastered form of the same campaign: 3 300 resource lines, each in
// both quantity blocks, among the same kind of script.
TCampaignSpec BlocksSpec() {
  TCampaignSpec spec{1020, 624, 1287, 3300, 2, 43000, true};
  spec.QuantityBlocks = true;
  return spec;
}

// The program folder and the campaign, made once.
struct TSetting {
  QTemporaryDir Program;
  QTemporaryDir Campaign;
  std::unique_ptr<TEngine> Engine;
  int ResourceLines = 0;
  explicit TSetting(const TCampaignSpec& spec) {
    WriteProgramFolder(Program.path());
    Engine = std::make_unique<TEngine>(Program.path() + u'/', QString(), false);
    WriteCampaign(Campaign.path(), spec);
    ResourceLines = spec.ResourceLines * (spec.QuantityBlocks ? 2 : 1);
  }
  QString Folder() const { return Campaign.path() + u'/'; }
};

TSetting& Setting(bool blocks = false) {
  static TSetting setting(kSpec);
  static std::unique_ptr<TSetting> remastered;
  if (blocks && !remastered)
    remastered = std::make_unique<TSetting>(BlocksSpec());
  TSetting& chosen = blocks ? *remastered : setting;
  ::Engine = chosen.Engine.get();
  return chosen;
}

// 50 cells with resources erased and 50 resources placed on free cells.
void HundredEdits(TMapDocument& doc) {
  TMap& map = doc.Map();
  for (int i = 0; i < 50; ++i) {
    const TRes* res = map.GetResVisible(i * 37 % map.ResVisibleCount());
    doc.EraseCell(res->x(), res->y());
  }
  int placed = 0;
  for (int x = 3; placed < 50; x += 19) {
    TCell* cell = map.GetCell(x % map.Width(), (x * 7) % map.Height());
    if (cell && cell->Region() && cell->CanAddRes() && doc.PlaceRes(cell->x(), cell->y(), Engine->GetResName(1)))
      ++placed;
  }
}

// The strategy step of loading; the counter gives the time per resource
// line, to set the two forms of the script side by side.
void BM_ReadStrat(benchmark::State& state, bool blocks) {
  const TSetting& setting = Setting(blocks);
  TCampaignFiles files = TCampaignFiles::InFolder(setting.Folder());
  const QString strat = files.DescrStrat;
  files.DescrStrat.clear();
  for (auto _ : state) {
    state.PauseTiming();
    TMapOutputs controls;
    auto map = LoadMap(controls, files);
    state.ResumeTiming();
    map->LoadResFromFile(strat);
    benchmark::DoNotOptimize(map.get());
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["per_resource_line"] = benchmark::Counter(
      double(setting.ResourceLines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ReadStrat, script, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadStrat, quantity_blocks, true)->Unit(benchmark::kMillisecond);

void BM_RewriteAfterHundredEdits(benchmark::State& state) {
  const TSetting& setting = Setting();
  TMapOutputs controls;
  TMapDocument doc(LoadMap(controls, TCampaignFiles::InFolder(setting.Folder())));
  HundredEdits(doc);
  int32_t changed = 0;
  for (auto _ : state) {
    const TStratRewrite rewrite = doc.Rewrite();
    changed = rewrite.Removed + rewrite.Added;
    benchmark::DoNotOptimize(rewrite.Bytes.data());
  }
  state.counters["lines_changed"] = changed;
}
BENCHMARK(BM_RewriteAfterHundredEdits)->Unit(benchmark::kMillisecond);

// The whole write: the bytes, the check of the file on disk, the backups and
// the atomic replacement (QSaveFile: a temporary file, flushed, renamed).
void BM_WriteToDisk(benchmark::State& state) {
  const TSetting& setting = Setting();
  QTemporaryDir copy;
  const QString folder = copy.path() + u'/';
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
    QFile::copy(setting.Folder() + QString::fromUtf8(name), folder + QString::fromUtf8(name));
  TMapOutputs controls;
  TMapDocument doc(LoadMap(controls, TCampaignFiles::InFolder(folder)));
  HundredEdits(doc);
  for (auto _ : state) {
    doc.WriteStrat();
    state.PauseTiming();
    // Undone and redone: the next write has the same 100 lines to change.
    doc.UndoStack().setIndex(0);
    doc.WriteStrat();
    doc.UndoStack().setIndex(doc.UndoStack().count());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteToDisk)->Unit(benchmark::kMillisecond);

} // namespace
