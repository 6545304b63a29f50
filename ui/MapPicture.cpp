// SPDX-License-Identifier: MIT
#include "ui/MapPicture.h"

#include "model/MapRenderer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TMapPicture::TMapPicture(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // The renderer writes every exposed pixel, so Qt need not clear them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(0, 0);
}

void TMapPicture::SetMap(const TMap* map) {
  f_Map = map;
  update();
}

void TMapPicture::SetPictureSize(int width, int height) { resize(width, height); }

void TMapPicture::PictureChanged(const QRect& rect) { update(rect); }

QImage& TMapPicture::Buffer(QSize size) {
  if (f_Buffer.width() < size.width() || f_Buffer.height() < size.height())
    f_Buffer = QImage(size.expandedTo(f_Buffer.size()), QImage::Format_RGB32);
  return f_Buffer;
}

void TMapPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& exposed : event->region()) {
    const QRect rect = exposed.intersected(this->rect());
    if (rect.isEmpty())
      continue;
    if (!f_Map) {
      painter.fillRect(rect, palette().window());
      continue;
    }
    QImage& buffer = Buffer(rect.size());
    RenderMap(*f_Map, rect, buffer);
    painter.drawImage(rect.topLeft(), buffer, QRect(QPoint(0, 0), rect.size()));
  }
}

void TMapPicture::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMoved(p.x(), p.y());
}

void TMapPicture::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Qt sends the release to the widget that saw the press, wherever the mouse
  // is now; only a release over the picture acts.
  if (rect().contains(p))
    emit MouseReleased(event->button(), p.x(), p.y());
}
