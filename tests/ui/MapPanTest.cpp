// SPDX-License-Identifier: MIT
// Moving about the map without the scroll bars: Space and a left drag, and
// the keys while the map has the keyboard. The buttons keep their meanings:
// nothing released during a Space drag places or erases.
#include "WindowTestTools.h"

class TMapPanTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void spaceDragMovesTheMapAndEditsNothing();
  void spaceIsTypedInTextBoxes();
  void keysScrollTheMap_data();
  void keysScrollTheMap();
};

namespace {

// At scale 200 the 8 x 6 map is 1600 x 1200 pixels, larger than the view
// both ways.
const TCampaignSetup kLarge{.ScaleText = u"200"_s};

QScrollBar* Horizontal(const TWindowHarness& h) { return h.Child<QScrollArea>("scbx_Image")->horizontalScrollBar(); }
QScrollBar* Vertical(const TWindowHarness& h) { return h.Child<QScrollArea>("scbx_Image")->verticalScrollBar(); }
QPoint Scrolled(const TWindowHarness& h) { return QPoint(Horizontal(h)->value(), Vertical(h)->value()); }

void ScrollTo(const TWindowHarness& h, QPoint to) {
  Horizontal(h)->setValue(to.x());
  Vertical(h)->setValue(to.y());
}

Qt::CursorShape Cursor(const TWindowHarness& h) { return h.Pic()->cursor().shape(); }

} // namespace

// The window's texts are asserted as a Russian user sees them, the default.
void TMapPanTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TMapPanTest::spaceDragMovesTheMapAndEditsNothing() {
  TWindowHarness h(kLarge);
  Activate(h);
  QVERIFY(Horizontal(h)->maximum() > 300 && Vertical(h)->maximum() > 300);
  h.Window->SetInstrument(7); // iron: a left release places it, a right one erases
  const QUndoStack* history = &h.Window->Document()->UndoStack();
  ScrollTo(h, {0, 0});
  h.Pic()->setFocus();

  QTest::keyPress(h.Pic(), Qt::Key_Space);
  QCOMPARE(Cursor(h), Qt::OpenHandCursor);
  // Pressed again before its release, as a held key repeats: the same pan.
  QTest::keyPress(h.Pic(), Qt::Key_Space);
  QCOMPARE(Cursor(h), Qt::OpenHandCursor);
  // Grabbed on cell (1, 4), dragged up and to the left: the map follows the
  // mouse, so the view shows what lies right and below.
  const QPoint from = h.CellPoint(1, 4);
  QTest::mousePress(h.Pic(), Qt::LeftButton, {}, from);
  QCOMPARE(Cursor(h), Qt::ClosedHandCursor);
  QTest::mouseMove(h.Pic(), from + QPoint(-250, -180));
  QCOMPARE(Scrolled(h), QPoint(250, 180));
  // The grabbed cell is under the mouse still: nothing is placed there.
  QTest::mouseRelease(h.Pic(), Qt::LeftButton, {}, from);
  QCOMPARE(Cursor(h), Qt::OpenHandCursor);
  // A right click with Space held erases nothing either; a double click
  // edits nothing.
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QTest::mouseDClick(h.Pic(), Qt::LeftButton, {}, h.CellPoint(2, 1));
  QTest::keyRelease(h.Pic(), Qt::Key_Space);
  QCOMPARE(Cursor(h), Qt::ArrowCursor);
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  for (int x = 0; x < TWindowHarness::kWidth; ++x)
    for (int y = 0; y < TWindowHarness::kHeight; ++y)
      QVERIFY2(h.CellRess(x, y) == (x == 2 && y == 1 ? QStringList{u"wine"_s} : QStringList()),
               qPrintable(u"%1,%2"_s.arg(x).arg(y)));
  QCOMPARE(history->count(), 0);
  QVERIFY(!h.Window->Document()->IsModified());
  QVERIFY(h.Dialogs.Errors.isEmpty());

  // A button pressed while Space was held is the pan's until it is
  // released, even when Space goes first.
  QTest::keyPress(h.Pic(), Qt::Key_Space);
  QTest::mousePress(h.Pic(), Qt::RightButton, {}, h.CellPoint(2, 1));
  QTest::keyRelease(h.Pic(), Qt::Key_Space);
  QTest::mouseRelease(h.Pic(), Qt::RightButton, {}, h.CellPoint(2, 1));
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});

  // Without Space the buttons are as before, and the view stays.
  const QPoint before = Scrolled(h);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(h.CellRess(3, 1), QStringList{u"iron"_s});
  QCOMPARE(Scrolled(h), before);
  QCOMPARE(history->count(), 1);
}

// In the scale box or the region filter Space is a blank, and the map is
// not taken.
void TMapPanTest::spaceIsTypedInTextBoxes() {
  TWindowHarness h(kLarge);
  Activate(h);
  auto* filter = h.Child<QLineEdit>("edt_RegionFilter");
  QVERIFY(filter);
  filter->setFocus();
  QTest::keyClicks(filter, u"al"_s);
  QTest::keyPress(filter, Qt::Key_Space);
  QTest::keyRelease(filter, Qt::Key_Space);
  QCOMPARE(filter->text(), u"al "_s);
  QCOMPARE(Cursor(h), Qt::ArrowCursor);
  // A left click on the map then places, as ever.
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(h.CellRess(3, 1), QStringList{u"iron"_s});
}

void TMapPanTest::keysScrollTheMap_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  // How each scroll bar moves from the middle: in single steps (s), pages (p),
  // or to an end (-9 the start, 9 the end).
  QTest::addColumn<QString>("across");
  QTest::addColumn<QString>("down");
  QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << u"+s"_s << u"0"_s;
  QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << u"-s"_s << u"0"_s;
  QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << u"0"_s << u"+s"_s;
  QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << u"0"_s << u"-s"_s;
  QTest::newRow("keypad right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << u"+s"_s << u"0"_s;
  QTest::newRow("page down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << u"0"_s << u"+p"_s;
  QTest::newRow("page up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << u"0"_s << u"-p"_s;
  QTest::newRow("shift page down: right") << int(Qt::Key_PageDown) << int(Qt::ShiftModifier) << u"+p"_s << u"0"_s;
  QTest::newRow("shift page up: left") << int(Qt::Key_PageUp) << int(Qt::ShiftModifier) << u"-p"_s << u"0"_s;
  QTest::newRow("home: top left") << int(Qt::Key_Home) << int(Qt::NoModifier) << u"-9"_s << u"-9"_s;
  QTest::newRow("end: bottom right") << int(Qt::Key_End) << int(Qt::NoModifier) << u"9"_s << u"9"_s;
}

void TMapPanTest::keysScrollTheMap() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, across);
  QFETCH(QString, down);
  TWindowHarness h(kLarge);
  Activate(h);
  const auto expected = [](const QScrollBar* bar, const QString& move) {
    const int middle = bar->maximum() / 2;
    if (move == u"9")
      return bar->maximum();
    if (move == u"-9")
      return bar->minimum();
    if (move == u"0")
      return middle;
    const int step = move.endsWith(u's') ? bar->singleStep() : bar->pageStep();
    return std::clamp(middle + (move.startsWith(u'-') ? -step : step), bar->minimum(), bar->maximum());
  };
  const auto middle = [&] { ScrollTo(h, {Horizontal(h)->maximum() / 2, Vertical(h)->maximum() / 2}); };

  // The keys go to the map once it has the keyboard (a click gives it).
  middle();
  h.Pic()->setFocus();
  QTest::keyClick(h.Pic(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Horizontal(h)->value(), expected(Horizontal(h), across));
  QCOMPARE(Vertical(h)->value(), expected(Vertical(h), down));
  QVERIFY(Scrolled(h) != QPoint(Horizontal(h)->maximum() / 2, Vertical(h)->maximum() / 2));

  // Elsewhere the key is that control's: in the scale box it moves the
  // text cursor, and the map stays.
  middle();
  auto* scale = h.Child<QLineEdit>("edt_Scale");
  scale->setFocus();
  const QPoint still = Scrolled(h);
  QTest::keyClick(scale, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Scrolled(h), still);
  QVERIFY(!h.Window->Document()->IsModified());
}

QTEST_MAIN(TMapPanTest)
#include "MapPanTest.moc"
