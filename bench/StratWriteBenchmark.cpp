// SPDX-License-Identifier: MIT
// Writing the edits back into descr_strat.txt on a campaign of real size:
// 1020 x 624 cells, 1287 regions, a 43 000-line script with 2 847 resource
// lines in the quantity form. Making the new file's bytes after 100 edits is
// measured against reading the file (the strategy step of loading); the
// commit to disk is measured apart, since it waits for the disk.
#include "CampaignGenerator.h"

#include "catalogue/Engine.h"
#include "model/EditCommands.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MemoryControls.h"
#include "model/StratWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TCampaignSpec kSpec{1020, 624, 1287, 2847, 2, 43000, true};

// The program folder and the campaign, made once.
struct TSetting {
  QTemporaryDir Program;
  QTemporaryDir Campaign;
  std::unique_ptr<TEngine> Engine;
  TSetting() {
    WriteProgramFolder(Program.path());
    Engine = std::make_unique<TEngine>(Program.path() + u'/', QString(), false);
    WriteCampaign(Campaign.path(), kSpec);
  }
  QString Folder() const { return Campaign.path() + u'/'; }
};

TSetting& Setting() {
  static TSetting setting;
  ::Engine = setting.Engine.get();
  return setting;
}

struct TControls {
  TMemoryPicture Picture;
  TMemoryRegionList List;
  TMemoryMemo Memo;
};

std::unique_ptr<TMap> Load(TControls& controls, const TCampaignFiles& files) {
  return std::make_unique<TMap>(QString(), &controls.Picture, &controls.List, &controls.Memo, uint8_t(6), true, true, 0,
                                0xFFFFFF, 0xFF, 0xFFFF, 0x8000, files);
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
    TPixel* cell = map.GetPixel(x % map.Width(), (x * 7) % map.Height());
    if (cell && cell->Region() && cell->CanAddRes() && doc.PlaceRes(cell->x(), cell->y(), Engine->GetResName(1)))
      ++placed;
  }
}

void BM_ReadStrat(benchmark::State& state) {
  const TSetting& setting = Setting();
  TCampaignFiles files = TCampaignFiles::InFolder(setting.Folder());
  const QString strat = files.DescrStrat;
  files.DescrStrat.clear();
  for (auto _ : state) {
    state.PauseTiming();
    TControls controls;
    auto map = Load(controls, files);
    state.ResumeTiming();
    map->LoadResFromFile(strat);
    benchmark::DoNotOptimize(map.get());
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadStrat)->Unit(benchmark::kMillisecond);

void BM_RewriteAfterHundredEdits(benchmark::State& state) {
  const TSetting& setting = Setting();
  TControls controls;
  TMapDocument doc(Load(controls, TCampaignFiles::InFolder(setting.Folder())));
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
  TControls controls;
  TMapDocument doc(Load(controls, TCampaignFiles::InFolder(folder)));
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
