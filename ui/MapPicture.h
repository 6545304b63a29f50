// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

#include <QImage>
#include <QWidget>

class TMap;

// The map picture `Pic`: a widget as large as the picture, inside a scroll
// area. It keeps no pixels of the picture: every paint event draws just the
// exposed rectangles with the model's renderer, so a map at scale 256 costs no
// more memory than at scale 1, and a one-cell change repaints one cell.
class TMapPicture : public QWidget, public IMapPicture {
  Q_OBJECT
public:
  explicit TMapPicture(QWidget* parent = nullptr);

  // The map to draw; nullptr draws nothing.
  void SetMap(const TMap* map);
  const TMap* Map() const { return f_Map; }

  void SetPictureSize(int width, int height) override;
  void PictureChanged(const QRect& rect) override;

signals:
  void MouseMoved(int x, int y);
  void MouseReleased(Qt::MouseButton button, int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage& Buffer(QSize size);

  const TMap* f_Map = nullptr;
  QImage f_Buffer; // as large as the largest exposed rectangle so far
};
