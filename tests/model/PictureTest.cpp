// SPDX-License-Identifier: MIT
// Decoding the campaign pictures: every TGA kind, other formats through Qt,
// and files that are missing, cut short, not pictures or too large.
#include "MapHarness.h"

#include "catalogue/FileError.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace maptest;

namespace {

// 130 columns, so that a row of one colour needs two RLE packets; a few
// dozen colours, so that a colour map holds them.
std::vector<int32_t> Sample(int width, int height) {
  std::vector<int32_t> rows;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rows.push_back(y == 1 ? Rgb(41, 140, 233) : Rgb(x % 7 * 30, y * 80, 255 - x % 5 * 40));
  return rows;
}

// A grey TGA (image type 3), bottom-left origin.
QByteArray GreyTga(int width, int height, const std::vector<uint8_t>& rowsFromTop) {
  // A grey TGA needs only the 18-byte header. Byte 2 is image type 3 and bytes 12–15 hold width
  // and height little-endian, so 130 is written as 0x82, 0x00. Byte 16 is 8 bits per pixel. Byte
  // 17 stays zero, which means a bottom-left origin.
  QByteArray out(18, '\0');
  out[2] = 3;
  out[12] = char(width & 0xFF);
  out[13] = char(width >> 8);
  out[14] = char(height & 0xFF);
  out[15] = char(height >> 8);
  out[16] = 8;
  // With a bottom-left origin the file starts with the bottom row, so the rows given from the top
  // are written last row first.
  for (int r = height - 1; r >= 0; --r)
    for (int x = 0; x < width; ++x)
      out.append(char(rowsFromTop[size_t(r * width + x)]));
  return out;
}

// The pixels are drawn into an RGB32 QImage and saved to a QBuffer in memory. If the save fails, a
// test failure is recorded, but whatever bytes were written are still returned.
QByteArray EncodeWithQt(int width, int height, const std::vector<int32_t>& rows, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TColor c = rows[size_t(y * width + x)];
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

struct TDecodeCase {
  const char* Name;
  const char* FileName;
  QByteArray Bytes;
  std::vector<int32_t> Expected; // rows from the top
};

class DecodePictureTest : public testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodePictureTest, GivesThePixelsRowsFromTheTop) {
  const TDecodeCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromUtf8(c.FileName));
  WriteFile(path, c.Bytes);
  // Every case encodes a 130 x 3 picture, so width 130 and 390 pixels are expected. Position 130
  // is one past the last column and y = -1 is above the first row; At gives 0xFFFFFFFF for both.
  const TDecodedPicture picture = DecodePicture(path);
  ASSERT_EQ(size_t(picture.Width) * size_t(picture.Height), c.Expected.size());
  EXPECT_EQ(picture.Width, 130);
  EXPECT_EQ(std::vector<TColor>(picture.Pixels.begin(), picture.Pixels.end()), c.Expected);
  EXPECT_EQ(picture.At(0, 1), c.Expected[130]);
  EXPECT_EQ(picture.At(130, 0), TColor(0xFFFFFFFF));
  EXPECT_EQ(picture.At(0, -1), TColor(0xFFFFFFFF));
}

std::vector<TDecodeCase> DecodeCases() {
  const std::vector<int32_t> rows = Sample(130, 3);
  std::vector<uint8_t> grey;
  std::vector<int32_t> greyColours;
  // The grey level i * 7 wraps in uint8_t, so i = 37 gives 259 - 256 = 3. The expected colour
  // repeats that level in red, green and blue.
  for (int i = 0; i < 130 * 3; ++i) {
    grey.push_back(uint8_t(i * 7));
    greyColours.push_back(Rgb(uint8_t(i * 7), uint8_t(i * 7), uint8_t(i * 7)));
  }
  return {
      {"Plain24", "a.tga", MakeTga(130, 3, rows, TTgaKind::Plain24), rows},
      {"Plain32WithAlpha", "a.tga", MakeTga(130, 3, rows, TTgaKind::Plain32), rows},
      {"Rle24", "a.tga", MakeTga(130, 3, rows, TTgaKind::Rle24), rows},
      {"TopLeftOrigin", "a.tga", MakeTga(130, 3, rows, TTgaKind::TopLeft24), rows},
      {"ColourMapped", "a.tga", MakeTga(130, 3, rows, TTgaKind::ColorMapped8), rows},
      {"WithoutFooter", "a.TGA", MakeTga(130, 3, rows, TTgaKind::NoFooter24), rows},
      {"Grey", "a.tga", GreyTga(130, 3, grey), greyColours},
      {"TgaUnderAnotherName", "a.bin", MakeTga(130, 3, rows, TTgaKind::Rle24), rows},
      {"Png", "a.png", EncodeWithQt(130, 3, rows, "PNG"), rows},
      {"Bmp", "a.bmp", EncodeWithQt(130, 3, rows, "BMP"), rows},
  };
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodePictureTest, testing::ValuesIn(DecodeCases()), ByName());

// ---- Files that give no picture ----

uint32_t Crc32(const QByteArray& bytes) {
  // This is the CRC-32 that PNG chunks carry: reflected polynomial 0xEDB88320, start of all ones,
  // final inversion. The mask 0u - (crc & 1) is all ones when the low bit is set and zero
  // otherwise, so the polynomial is XORed in only then, with no branch.
  uint32_t crc = 0xFFFFFFFF;
  for (const char b : bytes) {
    crc ^= uint8_t(b);
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Big-endian, the byte order of PNG lengths, sizes and CRCs.
void Put32(QByteArray& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.append(char((v >> shift) & 0xFF));
}

// A PNG that claims its size in a valid header and has no pixels.
QByteArray PngHeader(uint32_t width, uint32_t height) {
  // The IHDR length of 13 counts only the data: 4 bytes of width, 4 of height and the 5 bytes that
  // follow. The CRC covers the chunk type and the data, not the length.
  QByteArray chunk("IHDR");
  Put32(chunk, width);
  Put32(chunk, height);
  chunk.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  Put32(out, 13);
  out.append(chunk);
  Put32(out, Crc32(chunk));
  // Pixel data of a few bytes, then the end: the header is what counts.
  const QByteArray data("IDAT\x78\x9c\x03\x00\x00\x00\x00\x01", 12);
  // The 8 is the count of bytes after "IDAT" in data.
  Put32(out, 8);
  out.append(data);
  Put32(out, Crc32(data));
  Put32(out, 0);
  out.append("IEND", 4);
  Put32(out, Crc32(QByteArray("IEND")));
  return out;
}

QByteArray TgaHeader(int width, int height) {
  // The first 18 bytes of a 1 x 1 TGA are taken and the size fields rewritten. For example, 40000
  // = 0x9C40 gives 0x40, 0x9C. The pixel bytes are left to the caller.
  QByteArray header = MakeTga(1, 1, {0}, TTgaKind::NoFooter24).left(18);
  header[12] = char(width & 0xFF);
  header[13] = char((width >> 8) & 0xFF);
  header[14] = char(height & 0xFF);
  header[15] = char((height >> 8) & 0xFF);
  return header;
}

struct TFailCase {
  const char* Name;
  const char* FileName;
  QByteArray Bytes; // empty: no file at all
  const char* Says; // a word the message holds besides the file name
};

class UndecodablePictureTest : public testing::TestWithParam<TFailCase> {};

TEST_P(UndecodablePictureTest, GivesAnErrorNamingTheFile) {
  const TFailCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromUtf8(c.FileName));
  // With empty Bytes no file is written, which is how the Missing case gets a path that does not
  // exist.
  if (!c.Bytes.isEmpty())
    WriteFile(path, c.Bytes);
  try {
    const TDecodedPicture picture = DecodePicture(path);
    ADD_FAILURE() << "decoded as " << picture.Width << " x " << picture.Height;
  } catch (const TFileError& error) {
    // The message must name the path with the platform's separators, as QDir::toNativeSeparators
    // gives it.
    EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(path))) << S(error.Message());
    EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.Says))) << S(error.Message());
  }
}

// The "TRUEVISION-XFILE" footer that MakeTga puts after the pixels.
constexpr int kFooter = 26;

std::vector<TFailCase> FailCases() {
  const std::vector<int32_t> rows = Sample(130, 3);
  // This is a plain 24-bit TGA without footer, so any byte cut from its end falls in the pixel
  // data.
  const QByteArray plain = MakeTga(130, 3, rows, TTgaKind::NoFooter24);
  const QByteArray rle = MakeTga(130, 3, rows, TTgaKind::Rle24);
  const QByteArray mapped = MakeTga(130, 3, rows, TTgaKind::ColorMapped8);
  QByteArray wide = TgaHeader(40000, 40000);
  wide.append(QByteArray(64, '\x11'));
  return {
      {"Missing", "none.tga", QByteArray(), "none.tga"},
      {"HeaderCutShort", "a.tga", plain.left(10), "обрезан"},
      {"PlainCutInHalf", "a.tga", plain.left(plain.size() / 2), "обрезан"},
      {"PlainOneByteShort", "a.tga", plain.left(plain.size() - 1), "обрезан"},
      {"RleCutInHalf", "a.tga", rle.left(rle.size() / 2), "обрезан"},
      {"RleShortOfItsLastByte", "a.tga", rle.left(rle.size() - kFooter - 1), "обрезан"},
      {"ColourMappedCutInHalf", "a.tga", mapped.left(mapped.size() / 2), "обрезан"},
      {"ColourMappedShortOfItsLastPixels", "a.tga", mapped.left(mapped.size() - kFooter - 5), "обрезан"},
      {"TextNamedTga", "a.tga", QByteArray("resource\twine,\t1,\t2\r\n").repeated(4), "a.tga"},
      {"TextNamedPng", "a.png", QByteArray("not a picture at all, just words\r\n").repeated(3), "a.png"},
      {"TgaOf40000Squared", "big.tga", wide, "32767"},
      {"TgaOneColumnTooWide", "big.tga", TgaHeader(32768, 1) + QByteArray(32768 * 3, '\0'), "32767"},
      {"PngOf40000Squared", "big.png", PngHeader(40000, 40000), "32767"},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, UndecodablePictureTest, testing::ValuesIn(FailCases()), ByName());

// 32767 is the largest side the messages above name, and it is decoded from bytes in memory with
// no file on disk.
TEST(PictureTest, TheLargestSideAMapHoldsIsAccepted) {
  const TDecodedPicture picture =
      DecodePictureData(MakeTga(32767, 1, std::vector<int32_t>(32767, Rgb(1, 2, 3))), QStringLiteral("long.tga"));
  EXPECT_EQ(picture.Width, 32767);
  EXPECT_EQ(picture.At(32766, 0), Rgb(1, 2, 3));
}

// A QImage saved through SavePicture must decode back to the same colours, pixel for pixel.
TEST(PictureTest, SavedTgaReadsBackCellForCell) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("saved.tga"));
  const std::vector<int32_t> rows = Sample(130, 3);
  QImage image(130, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 130; ++x) {
      const TColor c = rows[size_t(y * 130 + x)];
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  SavePicture(image, path);
  const TDecodedPicture picture = DecodePicture(path);
  EXPECT_EQ(std::vector<TColor>(picture.Pixels.begin(), picture.Pixels.end()), rows);
}

// Pictures of a megabyte and more are decoded into memory of their own
// (huge pages where the system has them): every pixel must still arrive, and
// a copy of the picture must hold the same.
TEST(DecodePictureTest, ALargePictureArrivesWhole) {
  // 700 x 500 = 350000 pixels, about 1.4 MB at four bytes each, above the megabyte the comment
  // names. Each channel follows a different function of the index, so a pixel out of place changes
  // the colours compared.
  const int w = 700, h = 500;
  std::vector<int32_t> rows(size_t(w) * size_t(h));
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i] = Rgb(int(i % 251), int(i / 7 % 256), int(i / w % 256));
  for (const TTgaKind kind : {TTgaKind::Plain24, TTgaKind::Rle24}) {
    SCOPED_TRACE(int(kind));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.tga"));
    WriteFile(path, MakeTga(w, h, rows, kind));
    const TDecodedPicture picture = DecodePicture(path);
    // The copy must hold the same pixels as the picture it was copied from, both compared with the
    // encoded rows below.
    const TDecodedPicture copy = picture;
    ASSERT_EQ(picture.Width, w);
    ASSERT_EQ(picture.Height, h);
    EXPECT_EQ(std::vector<TColor>(picture.Pixels.begin(), picture.Pixels.end()), rows);
    EXPECT_EQ(std::vector<TColor>(copy.Pixels.begin(), copy.Pixels.end()), rows);
  }
}

} // namespace
