// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <optional>

// The scales the mouse wheel steps through, and the reading of the scale box.

// The scale after one turn of the wheel from scale s (1 to 256): a turn away
// from the user (positive delta) goes to the next larger table value, a turn
// toward the user to the next smaller one; a scale between two values goes to
// the neighbour in the direction of the turn. 1 and 256, the ends of the table,
// stay where they are.
int ZoomStep(int s, int wheelDelta);

// The number at the start of the text, taken to the nearest integer with
// halves to the even neighbour; 0 when the text does not start with a number.
double ReadRoundedNumber(const QString& text);

// The map's zoom as a value the window drives: the scale the scale box
// shows, the wheel's steps through the table, the point of the view that
// stays still while the scale changes, and the place of the map the last
// change kept there.
class TZoom {
public:
  // The scale as the scale box reads it (0 when the box holds no number).
  double Scale() const { return f_Scale; }
  void SetScale(double scale) { f_Scale = scale; }

  // One wheel event: only every second one steps, so that two notches of the
  // wheel make one step of the table. Gives the scale to show after a step.
  std::optional<int> Wheel(int delta);
  // The next wheel event is the first of a pair.
  void RestartWheel() { f_WheelEvents = -1; }

  // While the wheel over the map zooms, the mouse in the view's coordinates:
  // that point stays still. Otherwise none: the view's centre stays still.
  const std::optional<QPointF>& Anchor() const { return f_Anchor; }
  void SetAnchor(std::optional<QPointF> anchor) { f_Anchor = anchor; }

  // The place of the map, in cells, that shows at `anchor` (a point of the
  // view) at scale `before`, the picture standing at `picture` in the view
  // and the scroll bars at `scroll`. Typing "120" passes through 1 and 12,
  // where the whole map fits and the scroll bars cannot keep the place: as
  // long as the view was not moved in between, the place the last change
  // kept is taken instead of the one read back from the clamped bars.
  QPointF PlaceAt(QPointF anchor, bool centred, double before, QPointF picture, QPoint scroll) const;
  // A change of scale showed `place` at `anchor` and left the scroll bars at `scroll`.
  void KeepPlace(QPointF anchor, QPointF place, QPoint scroll, bool centred) {
    f_Kept = TKept{anchor, place, scroll, centred};
  }
  // Another map, or one that moved otherwise: nothing kept.
  void ForgetPlace() { f_Kept.reset(); }

private:
  struct TKept {
    QPointF View;
    QPointF Cells;
    QPoint Scroll;
    bool Centred; // the view's centre, not the mouse
  };
  double f_Scale = 0;
  int f_WheelEvents = -1;
  std::optional<QPointF> f_Anchor;
  std::optional<TKept> f_Kept;
};
