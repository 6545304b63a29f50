// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

class QPainter;
class QRegion;
class QVariantAnimation;
class TMap;
class TMapDocument;

// The map picture `Pic`: a widget as large as the picture, inside a scroll
// area. It keeps no pixels of the picture: every paint event draws just the
// exposed rectangles with the model's renderer, so a map at scale 256 costs no
// more memory than at scale 1, and a one-cell change repaints one cell. It
// follows the document's picture signals for its size and what to redraw.
class TMapPicture : public QWidget {
  Q_OBJECT
public:
  explicit TMapPicture(QWidget* parent = nullptr);

  // The document whose map to draw; nullptr draws nothing.
  void SetDocument(const TMapDocument* document);
  const TMap* Map() const { return f_Map; }

  // A ring drawn over the picture (never into it) around `cell`, in the
  // picture's pixels, so that a jump's cell is seen at every scale; it fades
  // within a moment.
  void Mark(const QRect& cell);
  // The area the ring covers while it shows; empty when none shows.
  QRect Marked() const { return f_MarkOpacity > 0 ? f_Mark : QRect(); }

  // Markers drawn over the picture (never into it) around these cells of the
  // map, until they are set again: the places of a search. Each is a few
  // pixels larger than its cell, so that they show at scales 1 and 2 too,
  // and they follow the scale.
  void SetMarkers(std::vector<QPoint> cells);
  const std::vector<QPoint>& Markers() const { return f_Markers; }
  // The area the marker around `cell` covers, in the picture's pixels.
  QRect MarkerRect(QPoint cell) const;

signals:
  void MouseMoved(int x, int y);
  void MouseReleased(Qt::MouseButton button, int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage& Buffer(QSize size);
  void PaintMarkers(QPainter& painter, const QRegion& exposed) const;

  const TMapDocument* f_Document = nullptr;
  const TMap* f_Map = nullptr;
  QImage f_Buffer; // as large as the largest exposed rectangle so far
  QRect f_Mark;
  qreal f_MarkOpacity = 0;
  QVariantAnimation* f_Fade;
  std::vector<QPoint> f_Markers;
};
