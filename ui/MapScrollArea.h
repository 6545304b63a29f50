// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QScrollArea>

// The scrolled view of the map's picture, with a box that stands over its
// viewport and does not scroll (the overview). Qt moves the pixels already
// drawn when the picture moves, and draws only the strip it uncovers; but
// not when another widget stands over the picture: then it draws the whole
// view again at every step. So the view scrolls its viewport, box and
// picture together, in one copy of the pixels, and puts the box back: a
// step draws the strip, the box, and the picture where the box stood.
class TMapScrollArea : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  // The box over the viewport (one of its children); nullptr for none.
  void SetOverlay(QWidget* overlay) { f_Overlay = overlay; }

protected:
  void scrollContentsBy(int dx, int dy) override;

private:
  QPointer<QWidget> f_Overlay;
};
