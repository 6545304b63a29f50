// SPDX-License-Identifier: MIT
#include "catalogue/Text.h"
#include "catalogue/FileError.h"

#include "tests/TestSupport.h"

#include "tests/catalogue/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Quotes each line, so empty lines stay visible in failure messages.
std::string Show(const QStringList& list) {
  std::string out = "[";
  for (const QString& s : list)
    out += '"' + s.toStdString() + "\" ";
  return out + ']';
}

// ---- Numbers ----

struct LeadingCase {
  const char16_t* Text;
  double Expected;
};

// Leading blanks and one sign are skipped. Then come digits, an optional fraction, and an exponent
// that is taken only if a digit follows it ("1e+" gives 1). ".5" gives 0, so a digit must come
// first. A comma or "x" stops the read, and anything unreadable gives 0.
TEST(TextNumbers, LenientReadingTakesTheLongestLeadingNumber) {
  const LeadingCase cases[] = {
      {u"", 0},      {u"abc", 0},     {u"12", 12}, {u"  -3.5e2x", -350}, {u"+7", 7},       {u"-", 0},    {u"+", 0},
      {u"1.", 1},    {u"1.5.3", 1.5}, {u"1e", 1},  {u"1e+", 1},          {u"2E-1", 0.2},   {u".5", 0},   {u"007", 7},
      {u"12px", 12}, {u"1 2 3", 1},   {u"- 5", 0}, {u"3,5", 3},          {u"1e3e4", 1000}, {u"0x10", 0},
  };
  for (const LeadingCase& c : cases)
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.Text), c.Expected) << QString::fromUtf16(c.Text).toStdString();
  // An exponent too large for a double reads as infinity rather than failing.
  EXPECT_TRUE(std::isinf(ReadLeadingNumber(u"1e999")));
}

TEST(TextNumbers, StrictReadingWantsTheWholeText) {
  const struct {
    const char16_t* Text;
    std::optional<double> Expected;
  } cases[] = {
      {u"12", 12},
      {u"  -12", -12},
      {u"+3", 3},
      {u"1e5", 100000},
      {u"2.5", 2.5},
      {u"", std::nullopt},
      {u"  ", std::nullopt},
      {u"-", std::nullopt},
      {u"12 ", std::nullopt},
      {u"12a", std::nullopt},
      {u"1e", std::nullopt},
      {u"1 2", std::nullopt},
      {u"12,", std::nullopt},
      {u"0x10", std::nullopt},
      {u"12.0", 12},
      {u"1.2E1", 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadWholeNumberText(c.Text), c.Expected) << QString::fromUtf16(c.Text).toStdString();
}

// A decimal-comma locale (as on a Russian desktop, where the editor sets the
// C library's locale from the environment) must not change how the game's
// numbers read: they are always written with a point.
class CommaLocale {
public:
#ifdef _WIN32
  // Windows names its locales by language, country and code page.
  CommaLocale() {
    // The locale counts as active only if strtod now stops at the point and reads "2.5" as 2,
    // which shows that the comma setting took effect.
    f_Active = std::setlocale(LC_NUMERIC, "Russian_Russia.1251") != nullptr && std::strtod("2.5", nullptr) == 2.0;
  }
  // The numeric locale is reset to "C" so the tests that follow run unchanged.
  ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
#else
  CommaLocale() {
    if (!f_Dir.isValid())
      return;
    const QString source = f_Dir.filePath(u"comma.def"_s);
    // A locale source whose decimal point is U+002C, a comma.
    WriteFile(source, "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    const std::string command = "localedef -c -i '" + source.toStdString() + "' '" +
                                f_Dir.filePath(u"xx_COMMA"_s).toStdString() + "' >/dev/null 2>&1";
    // std::system returns -1 only when no command could be run. A failed localedef shows up
    // instead as setlocale returning null below.
    if (std::system(command.c_str()) == -1)
      return;
    // LOCPATH points setlocale at the temporary folder, where localedef put xx_COMMA.
    qputenv("LOCPATH", QFile::encodeName(f_Dir.path()));
    f_Active = std::setlocale(LC_NUMERIC, "xx_COMMA") != nullptr && std::strtod("2.5", nullptr) == 2.0;
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LOCPATH");
  }
#endif
  bool Active() const { return f_Active; }

private:
  // The folder must outlive the locale's use, since the compiled locale files live in it.
  QTemporaryDir f_Dir;
  bool f_Active = false;
};

TEST(TextNumbers, DecimalPointDoesNotDependOnTheDesktopLocale) {
  const CommaLocale locale;
  if (!locale.Active())
    GTEST_SKIP() << "cannot build a decimal-comma locale here (localedef missing)";
  EXPECT_DOUBLE_EQ(ReadLeadingNumber(u"2.5"), 2.5);
  EXPECT_DOUBLE_EQ(ReadLeadingNumber(u"-0.75e1"), -7.5);
  EXPECT_EQ(ReadWholeNumberText(u"2.5"), 2.5);
}

TEST(TextNumbers, RoundingSendsHalvesToTheEvenNeighbour) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. At 1e15 + 0.5 the
  // half is still exact, and it goes to the even 1e15.
  const double cases[][2] = {
      {0.5, 0},   {1.5, 2},   {2.5, 2}, {3.5, 4}, {6.5, 6},   {7.5, 8},           {-0.5, 0},
      {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {1e15 + 0.5, 1e15}, {0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(TextNumbers, ClampComesBeforeRounding) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double Value;
    int16_t Lo, Hi, Expected;
  } cases[] = {
      {nan, 0, 32767, 0},
      {inf, 0, 32767, 32767},
      {-inf, 0, 32767, 0},
      {1e9, 0, 32767, 32767},
      {-5, 0, 32767, 0},
      {32767.5, 0, 32767, 32767},
      {-0.5, -10, 10, 0},
      {0.4, 1, 256, 1},
      {256.4, 1, 256, 256},
      {2.5, 1, 256, 2},
      {-32768.5, -32768, 0, -32768},
      {nan, 5, 9, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClampRound16(c.Value, c.Lo, c.Hi), c.Expected) << c.Value << " in " << c.Lo << ".." << c.Hi;
  EXPECT_EQ(ClampRound32(4e9, 0, std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ClampRound32(-4e9, std::numeric_limits<int32_t>::min(), 0), std::numeric_limits<int32_t>::min());
}

TEST(TextNumbers, AppendedDecimalsMatchQtsNumbers) {
  QString text = u"x"_s;
  for (const uint32_t v : {0u, 7u, 10u, 255u, 1000000u, 4294967295u}) {
    // Digits are appended straight after the existing text with no separator. 4294967295 is the
    // largest uint32_t.
    AppendDecimal(text, v);
    text += u' ';
  }
  EXPECT_EQ(text, u"x0 7 10 255 1000000 4294967295 "_s);
}

// ---- Letter case and trimming ----

TEST(TextCase, CatalogueFoldingFollowsItsTable) {
  const struct {
    char16_t From, To;
  } cases[] = {
      {u'A', u'a'},           {u'Z', u'z'},           {u'@', u'@'},           {u'[', u'['},
      {u'a', u'a'},           {u'\u0410', u'\u0430'}, {u'\u042F', u'\u044F'}, {u'\u0430', u'\u0430'},
      {u'\u0401', u'\u0451'}, {u'\u0403', u'\u0453'}, {u'\u040C', u'\u045C'}, {u'\u040E', u'\u045E'},
      {u'\u040F', u'\u045F'}, {u'\u0400', u'\u0400'}, {u'\u0402', u'\u0402'}, {u'\u040D', u'\u040D'},
      {u'\u0490', u'\u0491'}, {u'\u0491', u'\u0491'}, {u'\u0492', u'\u0492'}, {u'\u00C9', u'\u00C9'},
      {u'\u0130', u'\u0130'}, {u'\u0451', u'\u0451'},
  };
  // ASCII A–Z fold, as do А–Я and Ё, Ѓ, Ќ, Ў, Џ, Ґ onto their lowercase forms. Ѐ, Ђ and Ѝ, the
  // Latin É and İ, and Ғ stay unchanged, so this is a fixed table rather than Unicode case
  // folding.
  for (const auto& c : cases) {
    const QString folded = FoldCase(QStringView(&c.From, 1));
    ASSERT_EQ(folded.size(), 1);
    EXPECT_EQ(folded[0].unicode(), c.To) << std::hex << unsigned(c.From);
  }
  EXPECT_EQ(FoldCase(u"ЗЕРНО Wine Ёлка"), u"зерно wine ёлка"_s);
  // The string form folds from the first letter that changes.
  for (const QString& text : {u"wine"_s, u"wINE"_s, u"winЕ"_s, u"Wine"_s, QString()}) {
    // The QString and QStringView forms must agree. IsFolded is true exactly when folding changes
    // nothing, which includes the null string.
    EXPECT_EQ(FoldCase(text), FoldCase(QStringView(text))) << text.toStdString();
    EXPECT_EQ(IsFolded(text), FoldCase(text) == text) << text.toStdString();
  }
  EXPECT_TRUE(EqualFolded(u"ЗЕРНО", u"зерно"));
  EXPECT_FALSE(EqualFolded(u"Ђ", u"ђ"));
  EXPECT_FALSE(EqualFolded(u"wine", u"wines"));
}

TEST(TextCase, AsciiChangesLeaveOtherLettersAlone) {
  EXPECT_EQ(AsciiUpper(u"clYellow Шёлк ß é"), u"CLYELLOW Шёлк ß é"_s);
  EXPECT_EQ(AsciiLower(u"DOGS Шёлк É"), u"dogs Шёлк É"_s);
  // The characters just past each end of A–Z and a–z ('@', '[', '`' and '{') must stay unchanged.
  EXPECT_EQ(AsciiUpper(u"az{`@"), u"AZ{`@"_s);
  EXPECT_EQ(AsciiLower(u"AZ[@"), u"az[@"_s);
}

TEST(TextTrim, ControlTrimAndBlankTrimDiffer) {
  const struct {
    const char16_t* Text;
    const char16_t* Controls;
    const char16_t* Blanks;
  } cases[] = {
      {u"", u"", u""},
      {u" \t ", u"", u""},
      {u" \t\x01wine \r\x1F", u"wine", u"\x01wine \r\x1F"},
      {u"\t wine\t ", u"wine", u"wine"},
      {u"\u00A0wine\u00A0", u"\u00A0wine\u00A0", u"\u00A0wine\u00A0"},
      {u"a b", u"a b", u"a b"},
      {u" !\x7F ", u"!\x7F", u"!\x7F"},
  };
  for (const auto& c : cases) {
    // TrimControls removes control characters below U+0020 and the space from both ends.
    // TrimmedOfBlanks removes only spaces and tabs. Neither touches U+00A0 or U+007F.
    EXPECT_EQ(TrimControls(c.Text), QString::fromUtf16(c.Controls));
    EXPECT_EQ(TrimmedOfBlanks(c.Text), QStringView(c.Blanks));
  }
}

TEST(TextTabs, EachTabEndsAFieldAndATrailingTabAddsNone) {
  const struct {
    const char16_t* Line;
    QStringList Fields;
  } cases[] = {
      {u"", {}},
      {u"silk", {u"silk"_s}},
      {u"silk\tШёлк", {u"silk"_s, u"Шёлк"_s}},
      {u"wine\t", {u"wine"_s}},
      {u"\twine", {QString(), u"wine"_s}},
      {u"\t", {QString()}},
      {u"wine\t\tВино", {u"wine"_s, QString(), u"Вино"_s}},
      {u"wine\t\t", {u"wine"_s, QString()}},
      {u"a\tb\tc", {u"a"_s, u"b"_s, u"c"_s}},
      {u" \t ", {u" "_s, u" "_s}},
  };
  // Fields are not trimmed. A leading tab gives an empty first field, and "wine\t\t" gives two
  // fields, because only the last tab adds none.
  for (const auto& c : cases)
    EXPECT_EQ(SplitTabs(c.Line), c.Fields) << QString::fromUtf16(c.Line).toStdString();
}

// ---- Text files ----

TEST(TextFiles, ByteOrderMarkSelectsTheEncoding) {
  const QString silk = u"silk\tШёлк"_s;
  QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
  // Every character here lies below U+10000, so each one is a single code unit, written low byte
  // first after the LE mark and high byte first after the BE mark.
  for (QChar c : silk + u"\r\nвино"_s) {
    const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
    utf16le.append(lo).append(hi);
    utf16be.append(hi).append(lo);
  }
  const struct {
    const char* Name;
    QByteArray Bytes;
    QStringList Lines;
  } cases[] = {
      {"UTF-8 with mark", Utf8Bom(silk + u"\r\nвино"_s), {silk, u"вино"_s}},
      {"UTF-16 LE", utf16le, {silk, u"вино"_s}},
      {"UTF-16 BE", utf16be, {silk, u"вино"_s}},
      {"Windows-1251", QByteArray("silk\t\xD8\xB8\xEB\xEA\r\n\xE2\xE8\xED\xEE"), {silk, u"вино"_s}},
      {"UTF-8 without mark reads as Windows-1251", QByteArray("\xD0\xA8"), {u"РЁ"_s}},
      {"mark alone", QByteArray("\xEF\xBB\xBF"), {}},
      {"UTF-16 mark alone", QByteArray("\xFF\xFE", 2), {}},
      {"every 1251 byte keeps a character", QByteArray("\x98\xA0"), {u"\u0098\u00A0"_s}},
  };
  // Without a mark, the bytes are read as Windows-1251 even when they form valid UTF-8 ("\xD0\xA8"
  // gives "РЁ"). A mark alone gives no lines. Byte 0x98 still yields a character, U+0098.
  for (const auto& c : cases)
    EXPECT_EQ(DecodeTextLines(c.Bytes), c.Lines) << c.Name << ": " << Show(DecodeTextLines(c.Bytes));
}

TEST(TextFiles, LinesEndAtCrLfLfOrCr) {
  const struct {
    QByteArray Bytes;
    QStringList Lines;
  } cases[] = {
      {"", {}},
      {"a", {u"a"_s}},
      {"a\r\n", {u"a"_s}},
      {"a\rb\nc\r\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
      {"a\n\rb", {u"a"_s, QString(), u"b"_s}},
      {"a\r\r\nb", {u"a"_s, QString(), u"b"_s}},
      {"a\n\n", {u"a"_s, QString()}},
      {"\n", {QString()}},
      {"\r\n\r\n", {QString(), QString()}},
      // Longer lines: a CR LF after the seventh character, breaks deep in a
      // line, a break as the last character.
      {"abcdefg\r\nhij", {u"abcdefg"_s, u"hij"_s}},
      {"resource\tgold,\t3,\t4\n0123456789abcdef\rxyz", {u"resource\tgold,\t3,\t4"_s, u"0123456789abcdef"_s, u"xyz"_s}},
      {"0123456789abcde\r", {u"0123456789abcde"_s}},
  };
  // "\n\r" counts as two breaks, and "\r\r\n" counts as a CR followed by a CR LF. A break at the
  // very end adds no final empty line, but "a\n\n" still holds one empty line.
  for (const auto& c : cases)
    EXPECT_EQ(DecodeTextLines(c.Bytes), c.Lines) << c.Bytes.toStdString() << " -> " << Show(DecodeTextLines(c.Bytes));
}

TEST(TextFiles, MissingFileErrorNamesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"resources.txt"_s);
  try {
    ReadTextLines(path);
    FAIL() << "no error for a missing file";
  } catch (const TFileError& error) {
    // The message must name the file in the platform's own separator style.
    EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(path))) << error.what();
  }
  WriteFile(path, Utf8Bom(u"wine\r\nsilk"_s));
  // Once the file exists, the same path reads and is decoded like any other text file.
  EXPECT_EQ(ReadTextLines(path), (QStringList{u"wine"_s, u"silk"_s}));
}

TEST(TextFiles, ProgramFolderIsTheFolderOfTheRunningProgram) {
  const QString folder = ProgramFolder();
  // The folder ends in '/', so a file name can be appended directly, as the check below does.
  ASSERT_TRUE(folder.endsWith(u'/'));
#ifdef _WIN32
  const QString program = u"caravan_catalogue_tests.exe"_s;
#else
  const QString program = u"caravan_catalogue_tests"_s;
#endif
  EXPECT_TRUE(QFileInfo::exists(folder + program)) << folder.toStdString();
}

TEST(TextFiles, JoinPathAddsOneSeparator) {
  // A slash is added only when the folder lacks one. An empty folder gives the name alone.
  EXPECT_EQ(JoinPath(u"/a/b/"_s, u"x.txt"_s), u"/a/b/x.txt"_s);
  EXPECT_EQ(JoinPath(u"/a/b"_s, u"x.txt"_s), u"/a/b/x.txt"_s);
  EXPECT_EQ(JoinPath(QString(), u"x.txt"_s), u"x.txt"_s);
}

// ---- Random numbers ----

TEST(TextRandom, StaysInRangeAndReachesEveryValue) {
  SeedRandom(1);
  for (const int32_t n : {1, 2, 7, 1000}) {
    std::set<int32_t> seen;
    // 20n + 100 draws make it all but certain that each of the n values comes up at least once.
    for (int i = 0; i < 20 * n + 100; ++i) {
      const int32_t r = Random(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      seen.insert(r);
    }
    EXPECT_EQ(seen.size(), size_t(n)) << "n = " << n;
  }
  for (int i = 0; i < 1000; ++i) {
    // The range is [0, n), so even the largest n never gives n itself.
    const int32_t r = Random(std::numeric_limits<int32_t>::max());
    ASSERT_GE(r, 0);
    ASSERT_LT(r, std::numeric_limits<int32_t>::max());
  }
  // A range of zero or less gives 0 instead of failing.
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(TextRandom, ChancesAreEven) {
  SeedRandom(2);
  constexpr int kDraws = 60000;
  int counts[3] = {};
  for (int i = 0; i < kDraws; ++i)
    ++counts[Random(3)];
  // Six standard deviations (about 690) is far beyond chance, well below a
  // generator that favours one value by five percent.
  for (int c : counts)
    EXPECT_NEAR(c, kDraws / 3, 700);
  // The upper half of a large range must come up as often as the lower half.
  int upper = 0;
  for (int i = 0; i < kDraws; ++i)
    upper += Random(0x1000000) >= 0x800000;
  EXPECT_NEAR(upper, kDraws / 2, 750);
}

TEST(TextRandom, SameSeedGivesTheSameSequence) {
  const auto draw = [](uint64_t seed) {
    SeedRandom(seed);
    std::vector<int32_t> values;
    for (int i = 0; i < 32; ++i)
      values.push_back(Random(0x1000000));
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  // 32 draws are enough for seeds 42 and 43 to differ somewhere in the sequence.
  EXPECT_NE(draw(42), draw(43));
}

} // namespace
