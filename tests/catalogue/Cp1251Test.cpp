// SPDX-License-Identifier: MIT
#include "catalogue/Cp1251.h"

#include "tests/catalogue/QtPrinters.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray EveryByte() {
  QByteArray bytes(256, Qt::Uninitialized);
  for (int b = 0; b < 256; ++b)
    bytes[b] = char(b);
  return bytes;
}

} // namespace

// Debian's Qt reads Windows-1251 through ICU, which the files written so far
// were read with: our table must give the same character for every byte,
// and both encoders the same bytes back. A Qt without ICU (the Windows
// build) has no such codec to compare with.
TEST(Cp1251, EveryByteReadsAndWritesAsTheSystemCodecDoes) {
  QStringDecoder system("windows-1251");
  if (!system.isValid())
    GTEST_SKIP() << "this Qt has no windows-1251 codec (built without ICU)";
  for (int b = 0; b < 256; ++b) {
    const QByteArray byte(1, char(b));
    const QString expected = system(byte);
    ASSERT_EQ(DecodeWindows1251(byte), expected) << "byte " << b;
    bool whole = false;
    EXPECT_EQ(EncodeWindows1251(expected, &whole), QStringEncoder("windows-1251")(expected)) << "byte " << b;
    EXPECT_TRUE(whole) << "byte " << b;
  }
}

#ifdef _WIN32
// On Windows the system's own code page 1251 is the reference: Windows'
// programs, the game's tools among them, read and write the files with it.
TEST(Cp1251, EveryByteReadsAndWritesAsWindowsDoes) {
  for (int b = 0; b < 256; ++b) {
    const char byte = char(b);
    wchar_t wide = 0;
    ASSERT_EQ(MultiByteToWideChar(1251, 0, &byte, 1, &wide, 1), 1) << "byte " << b;
    const QString expected{QChar(char16_t(wide))};
    ASSERT_EQ(DecodeWindows1251(QByteArray(1, byte)), expected) << "byte " << b;
    bool whole = false;
    EXPECT_EQ(EncodeWindows1251(expected, &whole), QByteArray(1, byte)) << "byte " << b;
    EXPECT_TRUE(whole) << "byte " << b;
  }
}
#endif

// Whatever the platform: the 256 bytes are 256 different characters, each
// written back as its own byte, with the letters where Russian text has them.
TEST(Cp1251, TheWholePageRoundTrips) {
  const QString text = DecodeWindows1251(EveryByte());
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
  bool whole = false;
  EXPECT_EQ(EncodeWindows1251(text, &whole), EveryByte());
  EXPECT_TRUE(whole);
  EXPECT_EQ(text.mid(0xC0, 4), u"АБВГ"_s);
  EXPECT_EQ(text.mid(0xFC, 4), u"ьэюя"_s);
  EXPECT_EQ(text[0xA8], u'Ё');
  EXPECT_EQ(text[0xB8], u'ё');
  EXPECT_EQ(text[0x88], u'€');
  EXPECT_EQ(text[0xB9], u'№');
}

TEST(Cp1251, CharactersOutsideThePageAreMarkedAndStandIn) {
  const struct {
    const char* Name;
    QString Text;
    QByteArray Bytes;
    bool Whole;
  } cases[] = {
      {"empty", QString(), QByteArray(), true},
      {"Russian and ASCII", u"Шёлк, 12"_s, QByteArray("\xD8\xB8\xEB\xEA, 12"), true},
      {"Latin letter with accent", u"café"_s, QByteArray("caf?"), false},
      {"Greek letter", u"αβ"_s, QByteArray("??"), false},
      {"outside the basic plane", u"a\U0001F600b"_s, QByteArray("a??b"), false},
  };
  for (const auto& c : cases) {
    bool whole = !c.Whole;
    EXPECT_EQ(EncodeWindows1251(c.Text, &whole), c.Bytes) << c.Name;
    EXPECT_EQ(whole, c.Whole) << c.Name;
  }
}
