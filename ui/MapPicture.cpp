// SPDX-License-Identifier: MIT
#include "ui/MapPicture.h"

#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapRenderer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

namespace {
constexpr int kRingWidth = 3;
constexpr int kMinRing = 40;     // pixels across, at the smallest scales
constexpr int kFadeMs = 1800;    // shown whole at first, then fading
constexpr int kMarkerMargin = 3; // pixels around a marked cell
} // namespace

TMapPicture::TMapPicture(QWidget* parent) : QWidget(parent), f_Fade(new QVariantAnimation(this)) {
  setMouseTracking(true);
  // The renderer writes every exposed pixel, so Qt need not clear them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(0, 0);
  f_Fade->setDuration(kFadeMs);
  f_Fade->setKeyValueAt(0, 1.0);
  f_Fade->setKeyValueAt(0.5, 1.0);
  f_Fade->setKeyValueAt(1, 0.0);
  connect(f_Fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    f_MarkOpacity = value.toReal();
    update(f_Mark);
  });
}

void TMapPicture::SetDocument(const TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  f_Map = document ? &document->Map() : nullptr;
  if (document) {
    connect(document, &TMapDocument::PictureResized, this, [this](QSize size) { resize(size); });
    connect(document, &TMapDocument::PictureChanged, this, [this](QRect rect) { update(rect); });
  }
  resize(f_Map ? QSize(f_Map->Width() * f_Map->Scale(), f_Map->Height() * f_Map->Scale()) : QSize(0, 0));
  update();
}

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
  PaintMarkers(painter, event->region());
  if (f_MarkOpacity > 0 && event->region().intersects(f_Mark)) {
    // Dark and light, so that it shows on every region colour.
    painter.setOpacity(f_MarkOpacity);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, kRingWidth + 2));
    painter.drawRect(f_Mark.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
    painter.setPen(QPen(Qt::yellow, kRingWidth));
    painter.drawRect(f_Mark.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
  }
}

void TMapPicture::SetMarkers(std::vector<QPoint> cells) {
  f_Markers = std::move(cells);
  // The old and the new markers may lie anywhere: the visible part is drawn anew.
  update();
}

QRect TMapPicture::MarkerRect(QPoint cell) const {
  if (!f_Map)
    return QRect();
  const int s = f_Map->Scale();
  return QRect(cell.x() * s, (f_Map->Height() - 1 - cell.y()) * s, s, s)
      .adjusted(-kMarkerMargin, -kMarkerMargin, kMarkerMargin, kMarkerMargin);
}

// A square a little larger than the cell, dark outside and light inside, so
// that it shows on every region colour and leaves the cell itself to be seen.
void TMapPicture::PaintMarkers(QPainter& painter, const QRegion& exposed) const {
  if (f_Markers.empty() || !f_Map)
    return;
  const QRect bounds = exposed.boundingRect();
  painter.setBrush(Qt::NoBrush);
  for (const QPoint& cell : f_Markers) {
    const QRect rect = MarkerRect(cell);
    if (!rect.intersects(bounds) || !exposed.intersects(rect))
      continue;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::magenta, 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect.adjusted(2, 2, -3, -3));
  }
}

void TMapPicture::Mark(const QRect& cell) {
  update(f_Mark);
  // Never smaller than a finger's width around the cell, whatever the scale.
  const int grow = std::max(kRingWidth * 2, (kMinRing - cell.width()) / 2);
  f_Mark = cell.adjusted(-grow, -grow, grow, grow);
  f_MarkOpacity = 1;
  update(f_Mark);
  f_Fade->stop();
  f_Fade->start();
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
