// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QImage>
#include <QRect>
#include <QString>

class TMap;

// The screen colour of a map colour: $00BBGGRR as it is, and the display
// colours $FF0000nn as the matching colour of the current Qt palette (on
// Windows, as the system gives it).
QRgb DisplayColor(TColor color);

// From this many pixels a cell on, a map given icons (TMap::SetIcons) draws
// its resources as their types' icons over the cell's own colour.
inline constexpr int kIconScale = 16;

// Draws the part `rect` of the map picture (pixels, origin at the top left) into
// `target`, whose pixel (0, 0) receives the picture pixel rect.topLeft().
// `target` is a 32-bit image at least as large as `rect`. Pixels outside the
// picture are left as they are.
void RenderMap(const TMap& map, const QRect& rect, QImage& target);

// The size of the whole picture at the map's scale.
struct TPictureSize {
  int64_t Width = 0;
  int64_t Height = 0;
  int64_t Bytes = 0; // 32 bits a pixel, as it is held while drawn
  int64_t Megabytes() const { return (Bytes + (1 << 20) - 1) >> 20; }
};
// Throws TFileError when the picture would exceed 2^31 bytes, the most one
// picture can hold, naming its size and the largest scale that fits; so a
// front end can refuse before any work.
TPictureSize WholePictureSize(const TMap& map);

// The whole picture, Width * Scale by Height * Scale pixels. Throws TFileError
// as WholePictureSize does, and when the memory cannot be had.
QImage RenderWholeMap(const TMap& map);
