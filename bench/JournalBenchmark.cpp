// SPDX-License-Identifier: MIT
// What the edit journal costs on the generated 1020 x 624 campaign (1287
// regions, 2847 resource lines).
//
//   caravan_bench --benchmark_filter=Journal
//
// BM_JournalPlacements: 10 000 single placements through the document, with
// no journal and with one; on_to_off is the median over the iterations of
// the wall time with the journal divided by that without (each record is
// one write(2) before the step is shown).
// BM_JournalReplay: replaying a journal of 10 000 steps (placements, with
// an undo and a redo every tenth) onto the campaign freshly opened;
// replay_to_load is the median of the replay's wall time divided by the
// opening's.
#include "BenchTiming.h"
#include "GeneratedCampaign.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/EditJournal.h"
#include "model/JournalFile.h"
#include "model/JournalReplay.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MemoryControls.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

const TCampaignSpec kSpec{1020, 624, 1287, 2847, 2};
constexpr int kSteps = 10000;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The campaign opened as a document, and a folder for its journals.
class TJournalCampaign {
public:
  std::unique_ptr<TMapDocument> Open(TMemoryPicture& picture) const {
    Engine = f_Campaign.Engine();
    TCampaignLocation location;
    location.Files = f_Campaign.Files();
    location.Folder = f_Campaign.Folder();
    auto map = std::make_unique<TMap>(QString(), &picture, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF,
                                      0x00FFFF, 0x008000, location.Files);
    return std::make_unique<TMapDocument>(std::move(map), nullptr, location);
  }
  QString Journals() const { return f_Journals.path(); }

private:
  TGeneratedCampaign f_Campaign{kSpec};
  QTemporaryDir f_Journals;
};

const TJournalCampaign& Campaign() {
  static TJournalCampaign campaign;
  return campaign;
}

struct TClick {
  int16_t x, y, name;
};

std::vector<TClick> Clicks(const TMap& map) {
  std::mt19937 rng(7);
  std::vector<TClick> clicks;
  for (int i = 0; i < kSteps; ++i)
    clicks.push_back({int16_t(rng() % uint32_t(map.Width())), int16_t(rng() % uint32_t(map.Height())),
                      int16_t(rng() % uint32_t(Engine->ResNameCount()))});
  return clicks;
}

// The wall time of the placements (and the undo and redo every tenth).
double Place(TMapDocument& doc, const std::vector<TClick>& clicks, bool undoing) {
  const double start = WallSeconds();
  int made = 0;
  for (const TClick& c : clicks) {
    made += doc.PlaceRes(c.x, c.y, Engine->GetResName(c.name));
    if (undoing && made % 10 == 0) {
      doc.UndoStack().undo();
      doc.UndoStack().redo();
    }
  }
  return WallSeconds() - start;
}

void BM_JournalPlacements(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double times[2] = {};
    for (const bool journal : {false, true}) {
      TMemoryPicture picture;
      std::unique_ptr<TMapDocument> doc = Campaign().Open(picture);
      if (state.range(0))
        doc->Check();
      if (journal)
        doc->KeepJournal(Campaign().Journals());
      times[journal] = Place(*doc, Clicks(doc->Map()), false);
      state.counters[journal ? "on_ms" : "off_ms"] = times[journal] * 1e3;
    }
    ratios.push_back(times[1] / times[0]);
  }
  state.counters["on_to_off"] = Median(ratios);
}
BENCHMARK(BM_JournalPlacements)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_JournalReplay(benchmark::State& state) {
  QByteArray bytes;
  {
    TMemoryPicture picture;
    std::unique_ptr<TMapDocument> doc = Campaign().Open(picture);
    doc->KeepJournal(Campaign().Journals());
    Place(*doc, Clicks(doc->Map()), true);
    bytes = ReadBytes(doc->Journal()->Path());
  }
  std::vector<double> ratios;
  for (auto _ : state) {
    TMemoryPicture picture;
    double start = WallSeconds();
    std::unique_ptr<TMapDocument> doc = Campaign().Open(picture);
    const double load = WallSeconds() - start;
    start = WallSeconds(); // the journal's bytes are read already, as the offer to restore read them
    const TJournalFile journal = TJournalFile::Parse(bytes);
    state.counters["parse_ms"] = (WallSeconds() - start) * 1e3;
    const TJournalReplay report = ReplayJournal(*doc, journal);
    const double replay = WallSeconds() - start;
    if (!report.Skipped.empty() || report.Stop)
      state.SkipWithError("the journal did not replay whole");
    state.counters["load_ms"] = load * 1e3;
    state.counters["replay_ms"] = replay * 1e3;
    state.counters["records"] = double(journal.Records.size());
    ratios.push_back(replay / load);
  }
  state.counters["replay_to_load"] = Median(ratios);
}
BENCHMARK(BM_JournalReplay)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
