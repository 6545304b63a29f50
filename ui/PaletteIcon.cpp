// SPDX-License-Identifier: MIT
#include "ui/PaletteIcon.h"

#include "model/ResIcons.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TPaletteIcon::TPaletteIcon(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide + 2, kSide + 2);
  setCursor(Qt::PointingHandCursor);
}

void TPaletteIcon::Load(const QString& path, bool fit) {
  // As the map draws icons: every kind of TGA, with its alpha.
  f_Image = TResIcons::Read(path);
  if (fit && !f_Image.isNull() && f_Image.size() != QSize(kSide, kSide))
    f_Image = f_Image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  update();
}

void TPaletteIcon::SetFramed(bool framed) {
  f_Framed = framed;
  update();
}

void TPaletteIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!f_Image.isNull()) {
    const QRect source(0, 0, std::min(kSide, f_Image.width()), std::min(kSide, f_Image.height()));
    // A fitted icon that is not square stands in the middle of the view.
    const QPoint at(1 + (kSide - source.width()) / 2, 1 + (kSide - source.height()) / 2);
    painter.drawImage(at, f_Image, source);
  }
  if (f_Framed) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(0, 0, width() - 1, height() - 1);
  }
}

void TPaletteIcon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}
