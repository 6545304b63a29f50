// SPDX-License-Identifier: MIT
#include "WindowHarness.h"

#include "model/Map.h"
#include "ui/MapPicture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Two blocks of eight CRLF-joined lines each, separated by a blank line; the colour line holds the
// decimal red, green and blue of the region constant.
QString RegionsText() {
  const auto block = [](const QString& name, const QString& town, int32_t c, const QString& ress) {
    return QStringList{name,
                       u'\t' + town,
                       QStringLiteral("\tkethari"),
                       QStringLiteral("\tMarsh_Brigands"),
                       QStringLiteral("\t%1 %2 %3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)),
                       u'\t' + ress,
                       QStringLiteral("\t5"),
                       QStringLiteral("\t4")}
        .join(QStringLiteral("\r\n"));
  };
  return block(QStringLiteral("Alpha"), QStringLiteral("Alphaton"), TWindowHarness::kAlpha,
               QStringLiteral("wine, iron")) +
         QStringLiteral("\r\n\r\n") +
         block(QStringLiteral("Beta"), QStringLiteral("Betaton"), TWindowHarness::kBeta, QStringLiteral("silk")) +
         QStringLiteral("\r\n");
}

// Rows are pushed from the top, so pushed row 0 is y = kHeight - 1, the sea row; cell (1,2) is
// black, and with a width of 8, columns 0 to 3 are Alpha and 4 to 7 Beta.
std::vector<int32_t> RegionPixels() {
  using H = TWindowHarness;
  std::vector<int32_t> pixels;
  for (int row = 0; row < H::kHeight; ++row) {
    for (int x = 0; x < H::kWidth; ++x) {
      const int y = H::kHeight - 1 - row;
      const bool city = x == 1 && y == 2;
      pixels.push_back(y == H::kHeight - 1 ? H::kSea : city ? kBlack : x < H::kWidth / 2 ? H::kAlpha : H::kBeta);
    }
  }
  return pixels;
}

} // namespace

// Every campaign file is written before the window is made, since tests edit the map right after
// construction.
TWindowHarness::TWindowHarness(const TCampaignSetup& setup, bool show)
    : Scope(std::make_unique<TEngineScope>(QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\nfish\n"))) {
  RecordDialogs(&Dialogs);
  const auto path = [this](const char* name) { return Scope->Path(QString::fromLatin1(name)); };
  WriteFile(path("descr_regions.txt"), Utf8Bom(RegionsText()));
  WriteFile(path("map_regions.tga"), MakeTga(kWidth, kHeight, RegionPixels()));
  std::vector<int32_t> features(kWidth * kHeight, kBlack);
  // A negative x means no river; y counts from the bottom like cells, so y = 0 on a map 6 high is
  // row 5 of the picture.
  if (setup.River.x() >= 0) // rows from the top
    features[size_t((kHeight - 1 - setup.River.y()) * kWidth + setup.River.x())] = 0xFF0000;
  WriteFile(path("map_features.tga"), MakeTga(kWidth, kHeight, features));
  if (setup.WithStrat) {
    // An empty StratText gives a single wine line at cell (2,1).
    const QString strat = setup.StratText.isEmpty()
                              ? QStringLiteral("; start of resources\r\nresource\twine,\t2,\t1\r\n")
                              : setup.StratText;
    WriteFile(path("descr_strat.txt"), strat.toUtf8());
  }
  if (!setup.TypeList.isEmpty())
    WriteFile(path("descr_sm_resources.txt"), setup.TypeList);
  if (!setup.Buildings.isEmpty())
    WriteFile(path("export_descr_buildings.txt"), setup.Buildings);
  // Icons: select.png larger than the view, wine.tga larger and not scaled,
  // the others missing.
  WriteFile(path("images/select.png"), SolidPng({32, 32}, Qt::red));
  std::vector<int32_t> wine(20 * 20, Rgb(10, 20, 30));
  WriteFile(path("images/resources/wine.tga"), MakeTga(20, 20, wine, TTgaKind::Rle24));

  Texts = std::make_unique<TTextsWindow>();
  // The texts window is made first because the main window is given a pointer to it.
  Window = std::make_unique<TMainWindow>(Texts.get(), setup.CampaignDir);
  if (!setup.ScaleText.isNull())
    Child<QLineEdit>("edt_Scale")->setText(setup.ScaleText);
  if (show)
    Show();
}

TWindowHarness::~TWindowHarness() {
  // The window goes first, while the texts window it points to still exists; dialog recording
  // stops last, so dialogs shown while closing are still recorded.
  Window.reset();
  Texts.reset();
  RecordDialogs(nullptr);
}

void TWindowHarness::Show() {
  Window->show();
  QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

TMapPicture* TWindowHarness::Pic() const { return Child<TMapPicture>("Pic"); }

QPoint TWindowHarness::CellPoint(int x, int y) const {
  const int s = Window->ActiveMap()->Scale();
  // The centre of the cell in picture pixels, with y flipped: at scale 200 on a map 6 high, cell
  // (0,5) is at (100,100).
  return QPoint(x * s + s / 2, (kHeight - 1 - y) * s + s / 2);
}

QStringList TWindowHarness::CellRess(int x, int y) const {
  QStringList names;
  const TCell* cell = Window->ActiveMap()->GetCell(x, y);
  for (int16_t i = 0; i < cell->ResCount(); ++i)
    names.append(cell->GetRes(i)->ResName()->Eng());
  return names;
}

void TWindowHarness::TypeScale(const QString& text) const {
  auto* edit = Child<QLineEdit>("edt_Scale");
  // Select all, delete and type, as a user would, so the edit sees each key.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void TWindowHarness::TurnWheel(int delta, QPointF at) const {
  // Shared by all harnesses, so each wheel event carries a time 16 ms later than the one before.
  static quint64 time = 1000;
  QWheelEvent event(at, Pic()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.setTimestamp(time += 16);
  // A spontaneous event travels up to the parents that ignore it, as one
  // from the mouse does (sendEvent would take the mark away again).
  QSpontaneKeyEvent::setSpontaneous(&event);
  // notify delivers the event directly, so it keeps the spontaneous mark that sendEvent would
  // clear.
  qApp->notify(Pic(), &event);
}
