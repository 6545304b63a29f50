// SPDX-License-Identifier: MIT
#include "model/Overview.h"

#include "model/Map.h"
#include "model/MapRenderer.h"

#include <algorithm>
#include <cmath>

// Integer proportion of pixel to cells, widened to 64 bits for the products: at least one cell and
// never past the last. With 10 cells on 4 pixels, pixel 1 covers [10/4, 20/4) = [2, 5). With 2
// cells on 4 pixels, pixel 1 covers [0, 1).
TOverview::TSpan TOverview::Covered(int p, int cells, int pixels) {
  const int first = int(int64_t(p) * cells / pixels);
  const int end = std::max(first + 1, int(int64_t(p + 1) * cells / pixels));
  return {first, std::min(end, cells)};
}

// Inverts Covered starting from a proportional guess. It steps back while the previous pixel still
// reaches c, then forward past pixels ending at or before c, then widens the end over each pixel
// whose first cell is at most c. With 10 cells on 4 pixels and c = 4, the guess is 1; pixel 1
// covers [2, 5) and pixel 2 starts at 5, so the result is [1, 2).
TOverview::TSpan TOverview::Showing(int c, int cells, int pixels) {
  int p = int(int64_t(c) * pixels / cells);
  while (p > 0 && Covered(p - 1, cells, pixels).End > c)
    --p;
  while (p < pixels && Covered(p, cells, pixels).End <= c)
    ++p;
  int end = p;
  while (end < pixels && Covered(end, cells, pixels).First <= c)
    ++end;
  return {p, end};
}

void TOverview::Rebuild(const TMap& map) {
  const int w = map.Width(), h = map.Height();
  f_MapSize = QSize(w, h);
  if (w <= 0 || h <= 0) {
    f_Image = QImage();
    return;
  }
  // The factor that fits the whole map in kBox. A 100 x 50 map gives min(2, 3) = 2, so the picture
  // is 200 x 100 with 2 x 2 pixels per cell.
  const double fit = std::min(double(kBox.width()) / w, double(kBox.height()) / h);
  // A map smaller than the box keeps square cells; a larger one is shrunk,
  // each pixel standing for a block of cells.
  const QSize size = fit >= 1 ? QSize(w, h) * int(fit)
                              : QSize(std::max(1, int(std::lround(w * fit))), std::max(1, int(std::lround(h * fit))));
  // RGB32 lets DrawPixel store QRgb words straight into scan lines.
  f_Image = QImage(size, QImage::Format_RGB32);
  for (int py = 0; py < size.height(); ++py)
    for (int px = 0; px < size.width(); ++px)
      DrawPixel(map, px, py);
}

QRect TOverview::UpdateCells(const TMap& map, const std::vector<QPoint>& cells) {
  QRect redrawn;
  // A picture that has not been drawn, or was drawn for a map of another size, is not patched; the
  // empty rectangle says nothing was redrawn.
  if (f_Image.isNull() || f_MapSize != QSize(map.Width(), map.Height()))
    return redrawn;
  const int w = f_MapSize.width(), h = f_MapSize.height();
  for (const QPoint& cell : cells) {
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= w || cell.y() >= h)
      continue;
    const TSpan xs = Showing(cell.x(), w, f_Image.width());
    // Map y counts from the bottom and picture rows from the top, so the cell's row is flipped
    // before its pixels are found.
    const TSpan ys = Showing(h - 1 - cell.y(), h, f_Image.height());
    for (int py = ys.First; py < ys.End; ++py)
      for (int px = xs.First; px < xs.End; ++px)
        DrawPixel(map, px, py);
    redrawn |= QRect(xs.First, ys.First, xs.End - xs.First, ys.End - ys.First);
  }
  return redrawn;
}

// A block with resources shows the first it meets; without, the region
// picture's colour of its middle cell (a block's cells mostly share a region).
void TOverview::DrawPixel(const TMap& map, int px, int py) {
  const int w = f_MapSize.width(), h = f_MapSize.height();
  const TSpan xs = Covered(px, w, f_Image.width());
  const TSpan rows = Covered(py, h, f_Image.height()); // counted from the top
  const uint32_t* looks = map.CellLooks();
  QRgb colour = 0;
  bool found = false;
  // Rows are scanned from the top and columns from the left; the first cell with resources decides
  // the colour.
  for (int r = rows.First; r < rows.End && !found; ++r) {
    const uint32_t* row = looks + size_t(r) * size_t(w);
    for (int x = xs.First; x < xs.End; ++x) {
      // The top byte counts the cell's resources, or marks a display colour.
      if ((row[x] >> 24) == 0)
        continue;
      // CellLooks rows run from the top like the picture, while GetCell takes y from the bottom,
      // hence the flip.
      const TCell* cell = map.GetCell(x, h - 1 - r);
      if (cell->HasRes()) {
        colour = DisplayColor(TMap::FillOf(*cell));
        found = true;
        break;
      }
    }
  }
  if (!found) {
    // The block's middle cell, with its row flipped in the same way.
    const TCell* middle = map.GetCell((xs.First + xs.End - 1) / 2, h - 1 - (rows.First + rows.End - 1) / 2);
    colour = DisplayColor(middle->ColorMapRegions());
  }
  reinterpret_cast<QRgb*>(f_Image.scanLine(py))[px] = colour;
}

// Scales by cells per pixel: on a 200-pixel-wide picture of a 400-cell map, pixel x 50 is cell
// 100. With no picture it gives the origin.
QPointF TOverview::PlaceAt(QPointF pixel) const {
  if (f_Image.isNull())
    return QPointF();
  return QPointF(pixel.x() * f_MapSize.width() / f_Image.width(), pixel.y() * f_MapSize.height() / f_Image.height());
}

// The inverse scale of PlaceAt; an empty rectangle when there is no picture.
QRectF TOverview::PixelsOf(const QRectF& cells) const {
  if (f_Image.isNull())
    return QRectF();
  const double fx = double(f_Image.width()) / f_MapSize.width();
  const double fy = double(f_Image.height()) / f_MapSize.height();
  return QRectF(cells.x() * fx, cells.y() * fy, cells.width() * fx, cells.height() * fy);
}
