// SPDX-License-Identifier: MIT
// The overview in the corner of the map view: a click or a drag moves the
// view, the frame shows where the view is, edits reach it, the View menu hides it.
#include "WindowTestTools.h"

#include "ui/OverviewBox.h"

#include <QPaintEvent>
#include <QScrollBar>

class TMapOverviewTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void clickAndDragMoveTheView();
  void followsEditsPixelByPixel();
  void hiddenFromTheViewMenu();
  void aScrollStepDrawsTheStripNotTheView();
};

namespace {

// The region of every paint event a widget gets.
class TPaintedRegion : public QObject {
public:
  explicit TPaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  QRegion Painted;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      Painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

TOverviewBox* Box(const TWindowHarness& h) { return h.Child<TOverviewBox>("OverviewBox"); }

// The box's pixel in the middle of cell (x, y): the harness's 8 x 6 map is
// drawn 25 pixels a cell, inside a one-pixel border.
QPoint BoxPoint(int x, int y) { return QPoint(1 + x * 25 + 12, 1 + (TWindowHarness::kHeight - 1 - y) * 25 + 12); }

// The cell at the middle of the map view.
QPoint CellInTheMiddle(const TWindowHarness& h) {
  const QWidget* viewport = h.Child<QScrollArea>("scbx_Image")->viewport();
  const QPoint middle = QPoint(viewport->width() / 2, viewport->height() / 2) - h.Pic()->pos();
  return h.Window->ActiveMap()->CellByXXYY(middle.x(), middle.y());
}

} // namespace

void TMapOverviewTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TMapOverviewTest::clickAndDragMoveTheView() {
  TWindowHarness h({.ScaleText = u"200"_s});
  TOverviewBox* box = Box(h);
  QVERIFY(box->isVisible());
  QCOMPARE(box->size(), QSize(202, 152));
  const QWidget* viewport = h.Child<QScrollArea>("scbx_Image")->viewport();
  QCOMPARE(box->geometry().bottomRight(), QPoint(viewport->width() - 7, viewport->height() - 7));
  // The view shows the top left corner: the frame stands there.
  QCOMPARE(box->Framed().topLeft(), QPointF(1, 1));

  QTest::mouseClick(box, Qt::LeftButton, {}, BoxPoint(4, 2));
  QCOMPARE(CellInTheMiddle(h), QPoint(4, 2));
  QVERIFY(box->Framed().contains(BoxPoint(4, 2)));
  // A drag takes the view along.
  QTest::mousePress(box, Qt::LeftButton, {}, BoxPoint(3, 3));
  QCOMPARE(CellInTheMiddle(h), QPoint(3, 3));
  QMouseEvent move(QEvent::MouseMove, QPointF(BoxPoint(4, 3)), box->mapToGlobal(QPointF(BoxPoint(4, 3))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QCOMPARE(CellInTheMiddle(h), QPoint(4, 3));
  QTest::mouseRelease(box, Qt::LeftButton, {}, BoxPoint(4, 3));
  // The click on the overview changed no resource.
  QCOMPARE(h.Window->Document()->UndoStack().count(), 0);
}

// An edit redraws its cell's pixels, not the whole overview; an undo too.
void TMapOverviewTest::followsEditsPixelByPixel() {
  TWindowHarness h;
  TOverviewBox* box = Box(h);
  const TResName* iron = Engine->GetResName(1);
  const auto pixel = [&](int x, int y) { return box->Overview().Image().pixel(BoxPoint(x, y) - QPoint(1, 1)); };
  QCOMPARE(pixel(5, 3), DisplayColor(TWindowHarness::kBeta));
  QCOMPARE(pixel(2, 1), DisplayColor(Engine->GetResName(0)->Color())); // the campaign's wine
  Click(h.Window->ResLbls()[7]);                                       // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(pixel(5, 3), DisplayColor(iron->Color()));
  QCOMPARE(box->LastRedrawn(), QRect(5 * 25, 2 * 25, 25, 25));
  h.Window->Document()->UndoStack().undo();
  QCOMPARE(pixel(5, 3), DisplayColor(TWindowHarness::kBeta));
  QCOMPARE(box->LastRedrawn(), QRect(5 * 25, 2 * 25, 25, 25));
}

// Hidden and shown again from the View menu; the choice holds for the next
// campaign and goes into the settings.
void TMapOverviewTest::hiddenFromTheViewMenu() {
  TWindowHarness h;
  auto* action = h.Window->findChild<QAction*>(u"act_Overview"_s);
  QVERIFY(action);
  QCOMPARE(action->text(), u"Обзорная карта"_s);
  QVERIFY(action->isChecked());
  QVERIFY(Box(h)->isVisible());
  action->trigger();
  QVERIFY(!Box(h)->isVisible());
  QVERIFY(!Engine->ShowsOverview());
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  QVERIFY(!Box(h)->isVisible());
  action->trigger();
  QVERIFY(Box(h)->isVisible());
  QVERIFY(Engine->ShowsOverview());
}

// The box stands over the picture, yet a step of the scroll bar copies what
// was drawn and draws only the strip it uncovered and the box's two places,
// as without the box.
void TMapOverviewTest::aScrollStepDrawsTheStripNotTheView() {
  TWindowHarness h({.ScaleText = u"200"_s});
  Activate(h);
  QVERIFY(Box(h)->isVisible());
  QScrollBar* bar = h.Child<QScrollArea>("scbx_Image")->horizontalScrollBar();
  const QWidget* viewport = h.Child<QScrollArea>("scbx_Image")->viewport();
  QVERIFY(bar->maximum() > 16);
  QCoreApplication::processEvents();
  TPaintedRegion spy(h.Pic());
  const QPoint before = h.Pic()->pos();
  bar->setValue(bar->value() + 8);
  QCoreApplication::processEvents();
  QCOMPARE(h.Pic()->pos(), before - QPoint(8, 0));
  QCOMPARE(Box(h)->geometry().bottomRight(), QPoint(viewport->width() - 7, viewport->height() - 7));
  int64_t pixels = 0;
  for (const QRect& rect : spy.Painted)
    pixels += int64_t(rect.width()) * rect.height();
  const int64_t strip = 8 * int64_t(viewport->height());
  const int64_t box = int64_t(Box(h)->width()) * Box(h)->height();
  QVERIFY2(pixels <= strip + 2 * box, qPrintable(u"%1 pixels drawn"_s.arg(pixels)));
  QVERIFY(pixels >= strip);
}

QTEST_MAIN(TMapOverviewTest)
#include "MapOverviewTest.moc"
