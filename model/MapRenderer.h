// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QImage>
#include <QRect>
#include <QString>

class TMap;

// The screen colour of a map colour: $00BBGGRR as it is, and the display
// colours $FF0000nn as the matching colour of the current Qt palette.
QRgb DisplayColor(TColor color);

// Draws the part `rect` of the map picture (pixels, origin at the top left) into
// `target`, whose pixel (0, 0) receives the picture pixel rect.topLeft().
// `target` is a 32-bit image at least as large as `rect`. Pixels outside the
// picture are left as they are.
void RenderMap(const TMap& map, const QRect& rect, QImage& target);

// The whole picture, Width * Scale by Height * Scale pixels. Throws TFileError
// when it would exceed 2^31 bytes, naming the size and a scale that fits.
QImage RenderWholeMap(const TMap& map);
