// SPDX-License-Identifier: MIT
#include "ui/MapScrollArea.h"

void TMapScrollArea::scrollContentsBy(int dx, int dy) {
  if (f_Overlay && f_Overlay->isVisible() && widget()) {
    const QPoint stays = f_Overlay->pos();
    viewport()->scroll(dx, dy);
    f_Overlay->move(stays);
  }
  // Puts the picture where the scroll bars say: where the scroll took it.
  QScrollArea::scrollContentsBy(dx, dy);
}
