// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

// What the map reports to as it is read and drawn. The document relays the
// picture's changes as signals; the command line and the tests keep the
// picture in memory (MemoryControls.h).

// The map picture: Width * Scale by Height * Scale pixels. It holds no pixels:
// the map tells it its size and which rectangles changed, and whoever shows or
// saves it draws what it needs with TMapRenderer.
class IMapPicture {
public:
  virtual ~IMapPicture() = default;
  virtual void SetPictureSize(int width, int height) = 0;
  virtual void PictureChanged(const QRect& rect) = 0;
};

// Warnings of the strategy-file reader: shown one at a time; Warning returns
// when the user has acknowledged it.
class IWarningSink {
public:
  virtual ~IWarningSink() = default;
  virtual void Warning(const QString& text) = 0;
};
