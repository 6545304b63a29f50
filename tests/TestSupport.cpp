// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "catalogue/Cp1251.h"
#include "catalogue/Language.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <map>

// CARAVAN_SOURCE_DIR is a string literal from the build, joined to the folder text at compile
// time, so fixtures are found in the source tree from whatever folder the tests run in.
QString FixturePath(const QString& name) { return QStringLiteral(CARAVAN_SOURCE_DIR "/tests/fixtures/") + name; }

void WriteFile(const QString& path, const QByteArray& bytes) {
  // mkpath makes every missing parent folder. A failed ASSERT here returns from this function
  // only: the calling test goes on, but it is marked failed.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// An unopenable file gives an empty array, so to callers a missing file reads the same as an empty
// one.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

QByteArray Utf8Bom(const QString& text) { return "\xEF\xBB\xBF" + text.toUtf8(); }

// EXPECT rather than ASSERT: the test carries on with the returned bytes, in which characters
// outside the page stand as '?'.
QByteArray Cp1251(const QString& text) {
  bool whole = false;
  QByteArray bytes = EncodeWindows1251(text, &whole);
  EXPECT_TRUE(whole) << "not in Windows-1251: " << text.toStdString();
  return bytes;
}

TEngineScope::TEngineScope(const QString& resources, const QString& beliefs, bool utf8) {
  // The trailing slash lets Path append names directly, and the engine is given the same folder
  // text.
  f_Folder = f_Dir.path() + u'/';
  // Without utf8 each character becomes one Latin-1 byte, so such texts must keep to Latin-1.
  const auto encode = [utf8](const QString& t) { return utf8 ? Utf8Bom(t) : t.toLatin1(); };
  WriteFile(Path(QStringLiteral("resources.txt")), encode(resources));
  if (!beliefs.isEmpty())
    WriteFile(Path(QStringLiteral("descr_beliefs.txt")), encode(beliefs));
  // The engine reads the files written just above, so they must exist before it is made; f_InForce
  // is then given that engine for the scope's life.
  f_Engine = std::make_unique<TEngine>(f_Folder);
  f_InForce = std::make_unique<TEngineInForce>(f_Engine.get());
  // Versions of the files a test writes are kept here, not in the user's
  // data folder.
  f_PreviousDataHome = qgetenv("CARAVAN_DATA_HOME");
  // The previous value was saved just above so that the destructor can restore it; the data home
  // is a subfolder of this scope's temporary folder.
  qputenv("CARAVAN_DATA_HOME", DataHome().toLocal8Bit());
}

// Only the variable is restored here. The members then go in reverse order of declaration:
// f_InForce before the f_Engine it was given, and the temporary folder last, after the engine.
TEngineScope::~TEngineScope() { qputenv("CARAVAN_DATA_HOME", f_PreviousDataHome); }

QString TEngineScope::DataHome() const { return f_Dir.path() + QStringLiteral("/data-home"); }

QString TEngineScope::Path(const QString& name) const { return f_Folder + name; }

namespace {
// Low byte first, the little-endian order of the TGA header fields.
void Put16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}
// c is $00BBGGRR, so shifting by 16 first gives blue, then green, then red: 0x0000FF (red) goes
// out as 00 00 FF. With alpha, a fourth byte of 0xFF makes every pixel opaque.
void PutBgr(QByteArray& out, int32_t c, bool alpha) {
  out.append(char((c >> 16) & 0xFF));
  out.append(char((c >> 8) & 0xFF));
  out.append(char(c & 0xFF));
  if (alpha)
    out.append(char(0xFF));
}
} // namespace

// rowsFromTop must hold width*height colours; ColorMapped8 takes at most 256 different ones, since
// each index is written as one byte.
QByteArray MakeTga(int width, int height, const std::vector<int32_t>& rowsFromTop, TTgaKind kind) {
  const bool topLeft = kind == TTgaKind::TopLeft24;
  const bool alpha = kind == TTgaKind::Plain32;
  const bool rle = kind == TTgaKind::Rle24;
  const bool mapped = kind == TTgaKind::ColorMapped8;
  // Rows in the order the file stores them.
  std::vector<int32_t> rows;
  for (int r = 0; r < height; ++r) {
    // Without TopLeft24 the file starts at the bottom row: with a height of 3, file row 0 is row 2
    // from the top.
    const int src = topLeft ? r : height - 1 - r;
    for (int x = 0; x < width; ++x)
      rows.push_back(rowsFromTop[size_t(src * width + x)]);
  }
  // std::map keeps the colours sorted, so the indices below are handed out in ascending colour
  // value, and the palette is written in that same order.
  std::map<int32_t, int> palette;
  if (mapped)
    for (int32_t c : rows)
      palette.emplace(c, 0);
  int index = 0;
  for (auto& [c, i] : palette)
    i = index++;

  QByteArray out;
  out.append(char(0));                          // no image id
  out.append(char(mapped ? 1 : 0));             // colour map type
  // 1 is colour-mapped, 10 is run-length true colour, 2 is uncompressed true colour.
  out.append(char(mapped ? 1 : rle ? 10 : 2));  // image type
  Put16(out, 0);                                // first colour map entry
  Put16(out, mapped ? int(palette.size()) : 0); // colour map length
  out.append(char(mapped ? 24 : 0));            // colour map entry size
  // The image's x and y origin, both zero.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, width);
  Put16(out, height);
  out.append(char(mapped ? 8 : alpha ? 32 : 24));
  // 0x20 marks a top-left origin; the low bits give the alpha bits per pixel (8 for Plain32).
  out.append(char((topLeft ? 0x20 : 0) | (alpha ? 8 : 0)));
  if (mapped) {
    for (auto& [c, i] : palette)
      PutBgr(out, c, false);
    for (int32_t c : rows)
      out.append(char(palette[c]));
  } else if (rle) {
    // Runs within each row, up to 128 pixels.
    for (int r = 0; r < height; ++r) {
      int x = 0;
      while (x < width) {
        const int32_t c = rows[size_t(r * width + x)];
        int run = 1;
        // A run stops at the row end, so no packet spans two rows, and at 128 pixels, the most
        // that the seven bits holding run-1 can count.
        while (x + run < width && run < 128 && rows[size_t(r * width + x + run)] == c)
          ++run;
        // Every packet is a run packet with the high bit set, even a run of one: a row A B B gives
        // 0x80 A, then 0x81 B.
        out.append(char(0x80 | (run - 1)));
        PutBgr(out, c, false);
        x += run;
      }
    }
  } else {
    for (int32_t c : rows)
      PutBgr(out, c, alpha);
  }
  // The footer is 8 zero bytes (extension and developer area offsets), then the 17-character
  // signature and a NUL; NoFooter24 ends the file after the pixels.
  if (kind != TTgaKind::NoFooter24) {
    out.append(QByteArray(8, '\0'));
    out.append("TRUEVISION-XFILE.", 17);
    out.append('\0');
  }
  return out;
}

// The previous language is taken in the initialiser, before the switch, so the destructor restores
// it even when the switch fails.
TLanguageScope::TLanguageScope(const QString& code) : f_Previous(InterfaceLanguage()) {
  EXPECT_TRUE(SetInterfaceLanguage(code)) << code.toStdString();
}

// The result of switching back is not checked.
TLanguageScope::~TLanguageScope() { SetInterfaceLanguage(f_Previous); }

QByteArray SolidPng(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  // The buffer writes into bytes, so once save returns they hold the whole PNG.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  return bytes;
}
