// SPDX-License-Identifier: MIT
#include "catalogue/Cp1251.h"

#include "tests/catalogue/QtPrinters.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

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
