// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

class TMap;

// A small picture of the whole campaign, to find one's way on a map far
// larger than the view: each of its pixels stands for a block of cells (or a
// small map's cell for a square of pixels), in the region picture's colour of
// the block's middle cell, or in the colour of a resource when a cell of the
// block bears one. An edit redraws the pixels of the cells it touched, not
// the whole picture.
class TOverview {
public:
  // The picture fits this box, keeping the map's proportions; a small map's
  // cells take whole squares of pixels.
  static constexpr QSize kBox{200, 150};

  // Draws the whole picture of `map` anew (after opening a campaign or
  // reading another region picture).
  void Rebuild(const TMap& map);
  // Redraws the pixels that show these cells; gives the rectangle of pixels
  // redrawn (empty when none).
  QRect UpdateCells(const TMap& map, const std::vector<QPoint>& cells);

  const QImage& Image() const { return f_Image; }
  // The map's size in cells when the picture was drawn.
  QSize MapSize() const { return f_MapSize; }

  // A point of the picture as a place on the map, in cells from the map's
  // top left corner (fractions included).
  QPointF PlaceAt(QPointF pixel) const;
  // A rectangle of the map, in cells from its top left corner, as pixels of
  // the picture.
  QRectF PixelsOf(const QRectF& cells) const;

private:
  // The cells [first, end) along one side that pixel p covers.
  struct TSpan {
    int First;
    int End;
  };
  static TSpan Covered(int p, int cells, int pixels);
  // The pixels [first, end) along one side that show cell c.
  static TSpan Showing(int c, int cells, int pixels);
  void DrawPixel(const TMap& map, int px, int py);

  QImage f_Image;
  QSize f_MapSize;
};
