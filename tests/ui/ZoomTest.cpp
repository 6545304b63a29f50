// SPDX-License-Identifier: MIT
// The zoom as a value: the wheel's steps through the table, two notches a
// step, and the place a change of scale keeps while the view stays.
#include "ui/Zoom.h"

#include <QTest>

class TZoomTest : public QObject {
  Q_OBJECT
private slots:
  void wheelStepsThroughTheTable_data();
  void wheelStepsThroughTheTable();
  void twoNotchesMakeOneStep();
  void thePlaceIsKeptWhileTheViewStays();
};

void TZoomTest::wheelStepsThroughTheTable_data() {
  QTest::addColumn<double>("scale");
  QTest::addColumn<int>("delta");
  QTest::addColumn<int>("after");
  QTest::newRow("up from a table value") << 6.0 << 120 << 7;
  QTest::newRow("down from a table value") << 6.0 << -120 << 5;
  QTest::newRow("up from between two values") << 9.0 << 120 << 10;
  QTest::newRow("down from between two values") << 9.0 << -120 << 8;
  QTest::newRow("the smallest stays") << 1.0 << -120 << 1;
  QTest::newRow("the largest stays") << 256.0 << 120 << 256;
  QTest::newRow("above the table") << 300.0 << 120 << 256;
  QTest::newRow("a box without a number") << 0.0 << 120 << 1;
  QTest::newRow("no turn") << 24.0 << 0 << 24;
}

void TZoomTest::wheelStepsThroughTheTable() {
  QFETCH(double, scale);
  QFETCH(int, delta);
  QFETCH(int, after);
  TZoom zoom;
  zoom.SetScale(scale);
  QCOMPARE(zoom.Wheel(delta), std::optional<int>(after));
}

// The window shows each step in the scale box, which sets the scale again.
void TZoomTest::twoNotchesMakeOneStep() {
  TZoom zoom;
  zoom.SetScale(6);
  QList<double> shown;
  for (int notch = 0; notch < 6; ++notch)
    if (const std::optional<int> scale = zoom.Wheel(120)) {
      zoom.SetScale(*scale);
      shown << *scale;
    }
  QCOMPARE(shown, (QList<double>{7, 8, 10}));

  // A new map starts a new pair.
  zoom.Wheel(-120);
  zoom.RestartWheel();
  QCOMPARE(zoom.Wheel(-120), std::optional<int>(8));
}

void TZoomTest::thePlaceIsKeptWhileTheViewStays() {
  TZoom zoom;
  const QPointF mouse(100, 50);
  const QPointF picture(-200, -40);
  const QPoint scroll(200, 40);
  // Nothing kept: the place is read from the view.
  QCOMPARE(zoom.PlaceAt(mouse, false, 10, picture, scroll), QPointF(30, 9));

  // Typed "12" after "1": the scroll bars were clamped at scale 1, the place
  // of the change before holds as long as the view did not move since.
  zoom.KeepPlace(mouse, QPointF(30, 9), QPoint(0, 0), false);
  const QPointF clamped(0, 0);
  QCOMPARE(zoom.PlaceAt(mouse, false, 1, clamped, QPoint(0, 0)), QPointF(30, 9));

  struct TCase {
    const char* Name;
    QPointF Anchor;
    bool Centred;
    QPoint Scroll;
  };
  const TCase moved[] = {
      {"the view scrolled", mouse, false, QPoint(5, 0)},
      {"the mouse moved", QPointF(101, 50), false, QPoint(0, 0)},
      {"the centre instead of the mouse", mouse, true, QPoint(0, 0)},
  };
  for (const TCase& c : moved)
    QVERIFY2(zoom.PlaceAt(c.Anchor, c.Centred, 1, clamped, c.Scroll) == c.Anchor, c.Name);

  zoom.ForgetPlace();
  QCOMPARE(zoom.PlaceAt(mouse, false, 1, clamped, QPoint(0, 0)), mouse);
}

QTEST_MAIN(TZoomTest)
#include "ZoomTest.moc"
