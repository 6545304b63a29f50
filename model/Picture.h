// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"
#include "model/LargeMemory.h"

#include <QString>
#include <vector>

class QImage;

// A decoded campaign picture: each pixel's colour as $00BBGGRR, rows from the
// top of the picture, whatever the file's own origin.
struct TDecodedPicture {
  TDecodedPicture() = default;
  TDecodedPicture(int width, int height, const std::vector<TColor>& pixels)
      : Width(width), Height(height), Pixels(pixels.begin(), pixels.end()) {}

  int Width = 0;
  int Height = 0;
  // Width * Height, row by row from the top. A decoder writes each of them, so
  // they are not set first; resize() leaves new ones undefined.
  std::vector<TColor, TLargeAllocator<TColor>> Pixels;

  // The pixel at column x, row y counted from the top; $FFFFFFFF outside.
  TColor At(int x, int yFromTop) const {
    if (x < 0 || yFromTop < 0 || x >= Width || yFromTop >= Height)
      return TColor(0xFFFFFFFF);
    return Pixels[size_t(yFromTop) * size_t(Width) + size_t(x)];
  }
  // Row y counted from the top, or null outside.
  const TColor* Row(int yFromTop) const {
    if (yFromTop < 0 || yFromTop >= Height)
      return nullptr;
    return &Pixels[size_t(yFromTop) * size_t(Width)];
  }
};

// The largest side a map can have: cell coordinates are 16-bit.
inline constexpr int kMaxPictureSide = 32767;

// Decodes TGA (every kind: true colour, RLE, colour-mapped, grey, either
// origin) with stb_image and other formats with Qt's image readers. Throws
// TFileError naming the file when it is missing, not a picture, truncated, or
// wider or taller than 32767 pixels (refused before its pixels are allocated).
TDecodedPicture DecodePicture(const QString& path);
TDecodedPicture DecodePictureData(const QByteArray& bytes, const QString& nameForErrors);
// A TGA of any kind with its alpha channel, through the same checks and
// decoder as the maps (icons: the game's come with alpha, which Qt's reader
// drops where it reads TGA at all). A picture whose every pixel has alpha 0
// is taken as opaque. Throws TFileError naming the file.
QImage DecodeTgaImage(const QByteArray& bytes, const QString& nameForErrors);

// Writes a picture in the format its extension names: TGA through
// stb_image_write, PNG, BMP, JPEG and the others through Qt. Throws TFileError.
void SavePicture(const QImage& image, const QString& path);
