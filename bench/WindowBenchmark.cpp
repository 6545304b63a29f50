// SPDX-License-Identifier: MIT
// The editor window under load: one mouse move over the map (the hover line,
// the cursor cell and the repaint of the two cells on screen) on a small and a
// very large map, and the editor's peak memory on a real mod's map size at the
// smallest and the largest scale.
//
//   caravan_window_bench                      all benchmarks
//   caravan_window_bench --peak-memory SCALE  (used by BM_PeakMemory) prints
//                                             the peak resident kB of one run
#include "CampaignGenerator.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/EditJournal.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/Picture.h"
#include "ui/MainWindow.h"
#include "ui/MapPicture.h"
#include "ui/TextsWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kRegionCount = 64;

TColor RegionColor(int i) { return Rgb(60 + i * 3 % 190, 10 + i % 7 * 30, 100 + i % 5 * 20); }

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A campaign of `width` x `height` cells in vertical stripes of 64 regions,
// with a resource in every region, beside its own reference files.
void WriteCampaign(const QString& folder, int width, int height) {
  Write(JoinPath(folder, QStringLiteral("resources.txt")), QByteArrayLiteral("wine\nwool\niron\n"));
  QByteArray regions, strat;
  QImage picture(width, height, QImage::Format_RGB32);
  for (int i = 0; i < kRegionCount; ++i) {
    const TColor c = RegionColor(i);
    regions +=
        QStringLiteral(
            "Region_%1\r\n\tTown_%1\r\n\tkethari\r\n\tRebels\r\n\t%2 %3 %4\r\n\twine, iron\r\n\t5\r\n\t3\r\n\r\n")
            .arg(i)
            .arg(RedOf(c))
            .arg(GreenOf(c))
            .arg(BlueOf(c))
            .toUtf8();
    const int left = width * i / kRegionCount, right = width * (i + 1) / kRegionCount;
    for (int x = left; x < right; ++x)
      for (int y = 0; y < height; ++y)
        picture.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    strat += QStringLiteral("resource\twine,\t%1,\t%2\r\n").arg(left).arg(height / 2).toUtf8();
  }
  Write(JoinPath(folder, QStringLiteral("descr_regions.txt")), regions);
  Write(JoinPath(folder, QStringLiteral("descr_strat.txt")), strat);
  SavePicture(picture, JoinPath(folder, QStringLiteral("map_regions.tga")));
  picture.fill(Qt::black);
  SavePicture(picture, JoinPath(folder, QStringLiteral("map_features.tga")));
}

// The editor on a generated campaign: engine, text window and main window,
// shown offscreen at the given scale.
class TEditor {
public:
  TEditor(int width, int height, int scale) {
    WriteCampaign(f_Dir.path(), width, height);
    f_Engine = std::make_unique<TEngine>(f_Dir.path());
    Engine = f_Engine.get();
    f_Texts = std::make_unique<TTextsWindow>();
    f_Window = std::make_unique<TMainWindow>(f_Texts.get());
    f_Window->findChild<QLineEdit*>(QStringLiteral("edt_Scale"))->setText(QString::number(scale));
    f_Window->show();
    QApplication::processEvents();
  }
  ~TEditor() {
    f_Window.reset();
    f_Texts.reset();
    Engine = nullptr;
  }

  TMapPicture* Pic() const { return f_Window->findChild<TMapPicture*>(QStringLiteral("Pic")); }
  QScrollArea* ScrollBox() const { return f_Window->findChild<QScrollArea*>(QStringLiteral("scbx_Image")); }
  QWidget* Window() const { return f_Window.get(); }

  // One mouse move to picture point p, then the repaint of what changed.
  void Hover(QPoint p) const {
    QMouseEvent move(QEvent::MouseMove, p, Pic()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Pic(), &move);
    QApplication::processEvents();
  }

  // A left click at picture point p (placing the chosen resource), then the
  // repaint of what changed.
  void Click(QPoint p) const {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, p, Pic()->mapToGlobal(p), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(Pic(), &event);
    }
    QApplication::processEvents();
  }
  TMainWindow& MainWindow() const { return *f_Window; }

  // Scrolls to the middle of the picture; the middle of its visible part.
  QPoint Middle() const {
    for (QScrollBar* bar : {ScrollBox()->horizontalScrollBar(), ScrollBox()->verticalScrollBar()})
      bar->setValue((bar->minimum() + bar->maximum()) / 2);
    QApplication::processEvents();
    return Pic()->visibleRegion().boundingRect().center();
  }

private:
  QTemporaryDir f_Dir;
  std::unique_ptr<TEngine> f_Engine;
  std::unique_ptr<TTextsWindow> f_Texts;
  std::unique_ptr<TMainWindow> f_Window;
};

// The area of the paint events a widget receives.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int64_t Pixels() const { return f_Pixels; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
        f_Pixels += int64_t(rect.width()) * rect.height();
    return QObject::eventFilter(watched, event);
  }

private:
  int64_t f_Pixels = 0;
};

void BM_HoverMove(benchmark::State& state) {
  const int scale = int(state.range(2));
  const TEditor editor(int(state.range(0)), int(state.range(1)), scale);
  const QPoint middle = editor.Middle();
  // Back and forth between two cells: each move repaints the old and the new
  // cursor cell, as far as they are in view.
  const QPoint points[2] = {middle, middle + QPoint(scale, 0)};
  int i = 0;
  for (auto _ : state)
    editor.Hover(points[i++ & 1]);
  state.SetLabel(
      QStringLiteral("%1 x %2 cells, scale %3").arg(state.range(0)).arg(state.range(1)).arg(scale).toStdString());
}
// The first two compare a small map with the largest the settings allow; the
// third shows the cost of two cells of 255 x 255 pixels.
BENCHMARK(BM_HoverMove)
    ->Args({256, 128, 1})
    ->Args({4096, 2048, 1})
    ->Args({1020, 624, 255})
    ->Unit(benchmark::kMicrosecond);

// One step of a drag to the right, and back on the next: the scroll bar
// moves by 8 pixels and the view repaints what that exposed. The window is
// 1600 x 1000; the second argument shows the overview (1) or hides it (0).
// Counts the pixels repainted a step, on average.
void BM_ScrollStep(benchmark::State& state) {
  const int scale = int(state.range(0));
  TEditor editor(1020, 624, scale);
  editor.Window()->resize(1600, 1000);
  editor.Window()->findChild<QAction*>(QStringLiteral("act_Overview"))->setChecked(state.range(1) != 0);
  QApplication::processEvents();
  editor.Middle();
  QScrollBar* bar = editor.ScrollBox()->horizontalScrollBar();
  TPaintCounter painted(editor.Pic());
  int i = 0;
  for (auto _ : state) {
    bar->setValue(bar->value() + ((i++ & 1) ? -8 : 8));
    QApplication::processEvents();
  }
  state.counters["pixels_painted"] = benchmark::Counter(double(painted.Pixels()), benchmark::Counter::kAvgIterations);
  state.SetLabel(QStringLiteral("scale %1, overview %2").arg(scale).arg(state.range(1) ? u"on" : u"off").toStdString());
}
BENCHMARK(BM_ScrollStep)->ArgsProduct({{6, 14, 24}, {0, 1}})->Unit(benchmark::kMicrosecond);

// 10 000 clicks that each place a resource on another cell in view, as the
// user feels them (the click and the repaint it causes), with the edit
// journal the window keeps and with none; on_to_off is the median over the
// iterations of the first's wall time divided by the second's.
void BM_JournalClicks(benchmark::State& state) {
  TEditor editor(1020, 624, 6);
  editor.Window()->resize(1600, 1000);
  editor.MainWindow().SetInstrument(editor.MainWindow().BaseInstrumentCount()); // the first type
  QApplication::processEvents();
  TMapDocument& document = *editor.MainWindow().Document();
  const QRect view = editor.Pic()->visibleRegion().boundingRect();
  std::vector<double> ratios;
  for (auto _ : state) {
    double seconds[2] = {};
    for (const bool journal : {false, true}) {
      document.UndoStack().clear();
      if (journal)
        document.KeepJournal();
      else
        document.EndJournal();
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 10000; ++i) // a new cell each time: every click is an edit
        editor.Click(view.topLeft() +
                     QPoint(3 + 6 * (i % (view.width() / 6 - 1)), 3 + 6 * (i / (view.width() / 6 - 1))));
      seconds[journal] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.counters["edits"] = document.UndoStack().count();
      if (journal)
        state.counters["journal_records"] = document.Journal()->Records();
      for (int i = 0; i < 10000; ++i) // the cells are free again for the next round
        document.UndoStack().undo();
    }
    state.counters["off_ms"] = seconds[0] * 1e3;
    state.counters["on_ms"] = seconds[1] * 1e3;
    ratios.push_back(seconds[1] / seconds[0]);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["on_to_off"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_JournalClicks)->Unit(benchmark::kMillisecond)->Iterations(3);

// From making the window to its first painted map, on a campaign of real
// size: 1020 x 624 cells, 1287 regions, a 43 000-line descr_strat.txt; the
// palette and the 1287 region items included. The argument is the number of
// resource lines the map check finds fault with (on settlements, then at
// sea): the check page fills with as many findings.
void BM_FirstPaint(benchmark::State& state) {
  static QTemporaryDir program;
  static std::map<int, std::unique_ptr<QTemporaryDir>> campaigns;
  const int misplaced = int(state.range(0));
  if (!campaigns.contains(misplaced)) {
    WriteProgramFolder(program.path());
    TCampaignSpec spec{1020, 624, 1287, 2847, 2, 43000, true};
    spec.Misplaced = misplaced;
    WriteCampaign((campaigns[misplaced] = std::make_unique<QTemporaryDir>())->path(), spec);
  }
  const QString campaign = campaigns[misplaced]->path();
  int findings = 0;
  for (auto _ : state) {
    auto engine = std::make_unique<TEngine>(program.path() + u'/');
    Engine = engine.get();
    auto texts = std::make_unique<TTextsWindow>();
    auto window = std::make_unique<TMainWindow>(texts.get(), campaign);
    window->show();
    QApplication::processEvents();
    window->repaint();
    state.PauseTiming();
    findings = window->findChild<QTableView*>(QStringLiteral("tbl_Findings"))->model()->rowCount();
    window.reset();
    texts.reset();
    Engine = nullptr;
    engine.reset();
    state.ResumeTiming();
  }
  state.SetLabel(QStringLiteral("%1 findings").arg(findings).toStdString());
}
BENCHMARK(BM_FirstPaint)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

long PeakResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// One run of the editor in this process, on a 1020 x 624 map (the size of
// the largest real mods): load, zoom, scroll to the middle, hover a row of cells.
int PeakMemoryRun(int scale) {
  const TEditor editor(1020, 624, scale);
  const QPoint middle = editor.Middle();
  for (int i = 0; i < 50; ++i)
    editor.Hover(middle + QPoint(i * scale, 0));
  std::printf("%ld\n", PeakResidentKb());
  return 0;
}

// Each scale in a process of its own, so that one run's heap does not count
// toward the other's peak.
void BM_PeakMemory(benchmark::State& state) {
  const int scale = int(state.range(0));
  double peakMb = 0;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory"), QString::number(scale)});
    child.waitForFinished(-1);
    peakMb = child.readAllStandardOutput().trimmed().toDouble() / 1024.0;
  }
  state.counters["peak_MB"] = peakMb;
  state.SetLabel("1020 x 624 cells, scale " + std::to_string(scale));
}
BENCHMARK(BM_PeakMemory)->Arg(1)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--peak-memory")
    return PeakMemoryRun(QByteArray(argv[2]).toInt());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
