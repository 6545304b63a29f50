// SPDX-License-Identifier: MIT
#include "model/Picture.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

QString TooLarge(const QString& name, int64_t w, int64_t h) {
  return QCoreApplication::translate("Files", "Picture \"%1\" is %2 x %3 pixels; a map can be at most %4 x %4 cells.")
      .arg(name)
      .arg(w)
      .arg(h)
      .arg(kMaxPictureSide);
}

uint16_t Read16(const QByteArray& bytes, int at) {
  return uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8));
}

// Where the pixel data of an RLE picture ends, found by walking its packets;
// -1 when the packets run past the end of the file. stb_image would read
// zeros there, so a cut-off file must be caught before decoding.
int64_t RleDataEnd(const QByteArray& bytes, int64_t at, int64_t pixels, int64_t bytesPerPixel) {
  while (pixels > 0) {
    if (at >= bytes.size())
      return -1;
    const int packet = uint8_t(bytes[qsizetype(at++)]);
    const int64_t count = (packet & 0x7F) + 1;
    at += (packet & 0x80) ? bytesPerPixel : count * bytesPerPixel;
    pixels -= count;
  }
  return at;
}

// Checks a TGA header before anything is allocated for its pixels: the size
// must fit a map and the file must be long enough to hold that many pixels.
void CheckTgaHeader(const QByteArray& bytes, const QString& name) {
  if (bytes.size() < 18)
    throw TFileError(
        QCoreApplication::translate("Files", "Picture \"%1\" is truncated: %2 bytes.").arg(name).arg(bytes.size()));
  const int imageType = uint8_t(bytes[2]);
  const int64_t w = Read16(bytes, 12), h = Read16(bytes, 14);
  const int bits = uint8_t(bytes[16]);
  if (w > kMaxPictureSide || h > kMaxPictureSide)
    throw TFileError(TooLarge(name, w, h));
  const int64_t pixels = w * h;
  const int64_t bytesPerPixel = std::max(1, (bits + 7) / 8);
  // The pixels follow the image id and the colour map.
  const int64_t colourMap = uint8_t(bytes[1]) == 1 ? int64_t(Read16(bytes, 5)) * ((uint8_t(bytes[7]) + 7) / 8) : 0;
  const int64_t start = 18 + uint8_t(bytes[0]) + colourMap;
  const int64_t end = imageType >= 9 ? RleDataEnd(bytes, start, pixels, bytesPerPixel) : start + pixels * bytesPerPixel;
  if (end < 0 || end > bytes.size())
    throw TFileError(
        QCoreApplication::translate("Files", "Picture \"%1\" is truncated: %2 x %3 pixels need more than its %4 bytes.")
            .arg(name)
            .arg(w)
            .arg(h)
            .arg(bytes.size()));
}

// RGB or RGBA, 3 or 4 bytes a pixel, rows from the top.
struct TStbPixels {
  stbi_uc* Data = nullptr;
  int Width = 0;
  int Height = 0;
  ~TStbPixels() { stbi_image_free(Data); }
};

// The one way TGA is decoded: checked first (stb_image reads zeros past a
// cut file), then `channels` bytes a pixel; a map needs no alpha, an icon does.
void DecodeTgaPixels(const QByteArray& bytes, const QString& name, int channels, TStbPixels& out) {
  CheckTgaHeader(bytes, name);
  int inFile = 0;
  out.Data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.constData()), int(bytes.size()), &out.Width,
                                   &out.Height, &inFile, channels);
  if (!out.Data)
    throw TFileError(QCoreApplication::translate("Files", "Cannot decode picture \"%1\": %2")
                         .arg(name, QString::fromUtf8(stbi_failure_reason())));
}

TDecodedPicture DecodeTga(const QByteArray& bytes, const QString& name) {
  TStbPixels rgb;
  DecodeTgaPixels(bytes, name, 3, rgb);
  TDecodedPicture picture;
  picture.Width = rgb.Width;
  picture.Height = rgb.Height;
  picture.Pixels.resize(size_t(rgb.Width) * size_t(rgb.Height));
  const stbi_uc* p = rgb.Data;
  for (TColor& c : picture.Pixels) {
    c = TColor(p[0] | (p[1] << 8) | (p[2] << 16));
    p += 3;
  }
  return picture;
}

bool DecodeWithQt(const QByteArray& bytes, const QString& name, TDecodedPicture* picture) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.canRead())
    return false;
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
    throw TFileError(TooLarge(name, size.width(), size.height()));
  QImage image = reader.read();
  if (image.isNull())
    throw TFileError(
        QCoreApplication::translate("Files", "Cannot decode picture \"%1\": %2").arg(name, reader.errorString()));
  if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
    throw TFileError(TooLarge(name, image.width(), image.height()));
  image = image.convertToFormat(QImage::Format_RGB32);
  picture->Width = image.width();
  picture->Height = image.height();
  picture->Pixels.resize(size_t(image.width()) * size_t(image.height()));
  TColor* out = picture->Pixels.data();
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      *out++ = TColor(qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16));
  }
  return true;
}

bool IsTgaName(const QString& name) { return name.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive); }

void WriteToSaveFile(void* context, void* data, int size) {
  static_cast<QSaveFile*>(context)->write(static_cast<const char*>(data), size);
}

} // namespace

TDecodedPicture DecodePictureData(const QByteArray& bytes, const QString& path) {
  const QString name = QDir::toNativeSeparators(path); // as the messages show it
  if (IsTgaName(name))
    return DecodeTga(bytes, name);
  TDecodedPicture picture;
  if (DecodeWithQt(bytes, name, &picture))
    return picture;
  // TGA has no signature: a TGA under another name still opens.
  return DecodeTga(bytes, name);
}

TDecodedPicture DecodePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw TFileError(QCoreApplication::translate("Files", "Cannot open picture \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, false)));
  // The decoder reads the file where the system keeps it: a copy of a
  // picture of tens of megabytes would cost fresh memory to fill.
  if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
    return DecodePictureData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()), path);
  return DecodePictureData(file.readAll(), path);
}

void SavePicture(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw TFileError(QCoreApplication::translate("Files", "Cannot write picture \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, true)));
  bool ok = false;
  if (IsTgaName(path)) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // stb writes rows from the given pointer; copy them tightly packed.
    QByteArray packed;
    packed.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
      packed.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    stbi_write_tga_with_rle = 0; // the game's tools read plain true-colour TGA most surely
    ok = stbi_write_tga_to_func(WriteToSaveFile, &file, rgb.width(), rgb.height(), 3, packed.constData()) != 0;
  } else {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    ok = image.save(&file, format.isEmpty() ? "BMP" : format.constData());
  }
  if (!ok || !file.commit())
    throw TFileError(QCoreApplication::translate("Files", "Cannot write picture \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, true)));
}

QImage DecodeTgaImage(const QByteArray& bytes, const QString& nameForErrors) {
  TStbPixels rgba;
  DecodeTgaPixels(bytes, nameForErrors, 4, rgba);
  QImage image(rgba.Width, rgba.Height, QImage::Format_ARGB32);
  const stbi_uc* p = rgba.Data;
  bool seen = false; // a pixel that is not wholly transparent
  for (int y = 0; y < rgba.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < rgba.Width; ++x, p += 4) {
      line[x] = qRgba(p[0], p[1], p[2], p[3]);
      seen = seen || p[3] != 0;
    }
  }
  // Some tools write 32-bit pixels with the alpha byte left at zero: such a
  // picture means its colours, not nothing.
  if (!seen)
    image = image.convertToFormat(QImage::Format_RGB32);
  return image;
}
