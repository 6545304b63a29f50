// SPDX-License-Identifier: MIT
#include "ui/PaletteIcon.h"

#include "catalogue/FileError.h"
#include "model/MapRenderer.h"
#include "model/Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Qt's TGA reader, where it is installed at all, reads only uncompressed true
// colour; the game's icons come in every kind of TGA, as its maps do.
QImage ReadTga(const QString& path) {
  TDecodedPicture picture;
  try {
    picture = DecodePicture(path);
  } catch (const TFileError&) {
    return QImage();
  }
  QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
  for (int y = 0; y < picture.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.Width; ++x)
      line[x] = DisplayColor(picture.At(x, y) & 0xFFFFFF);
  }
  return image;
}

QImage ReadIcon(const QString& path) {
  if (path.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive))
    return ReadTga(path);
  return QImage(path);
}

} // namespace

TPaletteIcon::TPaletteIcon(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide + 2, kSide + 2);
  setCursor(Qt::PointingHandCursor);
}

void TPaletteIcon::Load(const QString& path, bool fit) {
  f_Image = ReadIcon(path);
  if (fit && !f_Image.isNull() && f_Image.size() != QSize(kSide, kSide))
    f_Image = f_Image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  update();
}

void TPaletteIcon::SetFramed(bool framed) {
  f_Framed = framed;
  update();
}

void TPaletteIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!f_Image.isNull()) {
    const QRect source(0, 0, std::min(kSide, f_Image.width()), std::min(kSide, f_Image.height()));
    // A fitted icon that is not square stands in the middle of the view.
    const QPoint at(1 + (kSide - source.width()) / 2, 1 + (kSide - source.height()) / 2);
    painter.drawImage(at, f_Image, source);
  }
  if (f_Framed) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(0, 0, width() - 1, height() - 1);
  }
}

void TPaletteIcon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}
