// SPDX-License-Identifier: MIT
#include "catalogue/Colors.h"

#include "tests/catalogue/QtPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A display colour has FF in its high byte and the toolkit's index in the low byte: Sys(0x05) is
// $FF000005.
constexpr TColor Sys(uint32_t index) { return TColor(0xFF000000u | index); }

// The colour names as the settings file writes them, in the order of the
// desktop toolkit's table.
const TColorName kExpectedNames[] = {
    {u"clBlack", 0x000000},
    {u"clMaroon", 0x000080},
    {u"clGreen", 0x008000},
    {u"clOlive", 0x008080},
    {u"clNavy", 0x800000},
    {u"clPurple", 0x800080},
    {u"clTeal", 0x808000},
    {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},
    {u"clRed", 0x0000FF},
    {u"clLime", 0x00FF00},
    {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},
    {u"clFuchsia", 0xFF00FF},
    {u"clAqua", 0xFFFF00},
    {u"clWhite", 0xFFFFFF},
    {u"clMoneyGreen", 0xC0DCC0},
    {u"clSkyBlue", 0xF0CAA6},
    {u"clCream", 0xF0FBFF},
    {u"clMedGray", 0xA4A0A0},
    {u"clScrollBar", Sys(0x00)},
    {u"clBackground", Sys(0x01)},
    {u"clActiveCaption", Sys(0x02)},
    {u"clInactiveCaption", Sys(0x03)},
    {u"clMenu", Sys(0x04)},
    {u"clWindow", Sys(0x05)},
    {u"clWindowFrame", Sys(0x06)},
    {u"clMenuText", Sys(0x07)},
    {u"clWindowText", Sys(0x08)},
    {u"clCaptionText", Sys(0x09)},
    {u"clActiveBorder", Sys(0x0A)},
    {u"clInactiveBorder", Sys(0x0B)},
    {u"clAppWorkSpace", Sys(0x0C)},
    {u"clHighlight", Sys(0x0D)},
    {u"clHighlightText", Sys(0x0E)},
    {u"clBtnFace", Sys(0x0F)},
    {u"clBtnShadow", Sys(0x10)},
    {u"clGrayText", Sys(0x11)},
    {u"clBtnText", Sys(0x12)},
    {u"clInactiveCaptionText", Sys(0x13)},
    {u"clBtnHighlight", Sys(0x14)},
    {u"cl3DDkShadow", Sys(0x15)},
    {u"cl3DLight", Sys(0x16)},
    {u"clInfoText", Sys(0x17)},
    {u"clInfoBk", Sys(0x18)},
    {u"clHotLight", Sys(0x1A)},
    {u"clGradientActiveCaption", Sys(0x1B)},
    {u"clGradientInactiveCaption", Sys(0x1C)},
    {u"clMenuHighlight", Sys(0x1D)},
    {u"clMenuBar", Sys(0x1E)},
};

// No name in the table has this value, so a fallback returned by mistake cannot pass for a match.
constexpr TColor kFallback = 0x123456;

// For each position: the same name and value in both tables, ColorToText giving the name, and
// TextToColor reading the name back as written, in capitals, and in small letters between a tab,
// blanks and a CR.
TEST(ColorNames, TableHoldsTheFiftyNamesAndBothWaysAgree) {
  const auto names = ColorNames();
  ASSERT_EQ(names.size(), std::size(kExpectedNames));
  for (size_t i = 0; i < names.size(); ++i) {
    const QString name = QString::fromUtf16(kExpectedNames[i].Name);
    const TColor value = kExpectedNames[i].Value;
    EXPECT_EQ(QString::fromUtf16(names[i].Name), name);
    EXPECT_EQ(names[i].Value, value) << name.toStdString();
    EXPECT_EQ(ColorToText(value), name);
    EXPECT_EQ(TextToColor(name, kFallback), value) << name.toStdString();
    EXPECT_EQ(TextToColor(name.toUpper(), kFallback), value) << name.toStdString();
    EXPECT_EQ(TextToColor(u"\t "_s + name.toLower() + u" \r"_s, kFallback), value) << name.toStdString();
  }
  // The display colour index $19 has no name.
  EXPECT_EQ(ColorToText(Sys(0x19)), u"$FF000019"_s);
}

// A text with the colour it is read as (ColorText.Reads) or written from (ColorText.Writes).
struct TextCase {
  const char16_t* Text;
  TColor Expected;
};

// From the cases: a component is any whole-valued number (30E-1 is 3), and whatever follows a
// number's digits is skipped ("1x", "12px"). "10 20 30" is 0x1E140A because red is the low byte.
// Letters that make no name read as 0, not as the fallback. A negative, fractional or out-of-range
// value, a wrong count of components, or a blank text gives the fallback.
TEST(ColorText, ReadsNamesComponentsHexAndDecimal) {
  const TextCase cases[] = {
      // names: only the ASCII letters' case is ignored, and "cl" belongs to the name
      {u" clyellow ", 0x00FFFF},
      {u"cl\u0443ellow", 0}, // a Cyrillic letter: not a name, reads as 0
      {u"clFoo", 0},
      {u"yellow", 0},
      // three components, red first, at any run of separators
      {u"0,128,0", 0x008000},
      {u"0;128;0", 0x008000},
      {u"10 20 30", 0x1E140A},
      {u"10 , 20 ;\t; 30", 0x1E140A},
      {u",10,20,30,", 0x1E140A},
      {u"255 255 255", 0xFFFFFF},
      {u"0 0 0", 0x000000},
      {u"1.0 2e0 30E-1", 0x030201},
      {u"+1 2 3", 0x030201},
      {u"1x 2 3", 0x030201},
      {u"10 20", kFallback},
      {u"300 0 0", kFallback},
      {u"0 256 0", kFallback},
      {u"1.5 2 3", kFallback},
      {u"-1 0 0", kFallback},
      {u"1 2 3 4", kFallback},
      {u"1e999 0 0", kFallback},
      {u"", kFallback},
      {u" \t\r ", kFallback},
      {u",;", kFallback},
      // one token: "$" and hex digits, or a decimal number
      {u"$E98C29", 0xE98C29},
      {u"$e98c29", 0xE98C29},
      {u"$FF000005", Sys(0x05)},
      {u"$123456789", 0x23456789},
      {u"$12G4", 0x1204},
      {u"$", 0},
      {u"4294967295", TColor(0xFFFFFFFF)},
      {u"4278190095", Sys(0x0F)},
      {u"16777216", 0x01000000},
      {u"2147483648", TColor(0x80000000)},
      {u"12px", 12},
      {u"0", 0},
      {u"-1", kFallback},
      {u"4294967296", kFallback},
      {u"1.5", kFallback},
      {u"1e999", kFallback},
  };
  // The quotes around the text make blanks at its ends visible in a failure message.
  for (const TextCase& c : cases)
    EXPECT_EQ(TextToColor(QString::fromUtf16(c.Text), kFallback), c.Expected)
        << '"' << QString::fromUtf16(c.Text).toStdString() << '"';
}

// The writing rule the cases show: a name when the table has the value; three components when the
// value is at most $FFFFFF and has no name; otherwise "$" and eight hex digits. $E98C29 splits
// into red 0x29=41, green 0x8C=140 and blue 0xE9=233, hence "41 140 233".
TEST(ColorText, WritesNameHexOrComponents) {
  const TextCase cases[] = {
      {u"clYellow", 0x00FFFF},
      {u"41 140 233", 0xE98C29},
      {u"10 20 30", 0x1E140A},
      {u"1 0 0", 0x000001},
      {u"0 0 1", 0x010000},
      {u"clWindow", Sys(0x05)},
      {u"$FF000019", Sys(0x19)},
      {u"$01000000", 0x01000000},
      {u"$FFFFFFFF", -1},
      {u"$7FFFFFFF", 0x7FFFFFFF},
      {u"$80000000", TColor(0x80000000)},
      {u"$0ABCDEF0", 0x0ABCDEF0},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(ColorToText(c.Expected), QString::fromUtf16(c.Text));
}

TEST(ColorText, EveryWrittenColourReadsBackUnchanged) {
  // Edge values around the RGB range, the sign bit and the display colours, named or not.
  std::vector<TColor> colors = {0,          1,
                                0xFF,       0x100,
                                0xFFFFFE,   0xFFFFFF,
                                0x1000000,  -1,
                                0x7FFFFFFF, TColor(0x80000000),
                                Sys(0x19),  Sys(0x1F),
                                Sys(0xFF),  TColor(0xFE000005)};
  for (const TColorName& entry : kExpectedNames)
    colors.push_back(entry.Value);
  // A fixed seed, so every run checks the same colours. Odd steps take any 32 bits and even steps
  // only the RGB range, so both the hex form and the component form get written.
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i)
    colors.push_back(TColor(i % 2 ? random() : random() & 0xFFFFFF));
  for (const TColor c : colors) {
    // The fallback always differs from c, so a text that fails to read cannot come back equal to
    // it.
    const TColor fallback = c == kFallback ? 0 : kFallback;
    EXPECT_EQ(TextToColor(ColorToText(c), fallback), c) << ColorToText(c).toStdString();
  }
}

// From the cases: any character that is not an ASCII hex digit counts as digit 0 ("1$" is 0x10,
// "$-1" is 1), and only the last eight characters count, so "abcdef0123" reads as 0xCDEF0123.
TEST(ColorText, HexTailKeepsTheLastEightCharacters) {
  const struct {
    const char16_t* Text;
    int32_t Expected;
  } cases[] = {
      {u"$E98C29", 0xE98C29},
      {u"$FF00000F", Sys(0x0F)},
      {u"$12G4", 0x1204},
      {u"", 0},
      {u"$", 0},
      {u"ffffffff", -1},
      {u"abcdef0123", int32_t(0xCDEF0123)},
      {u"$$$$$$$1", 1},
      {u"Ff", 0xFF},
      {u"1$", 0x10},
      {u"\u0661\u0662", 0},
      {u"$-1", 0x01},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HexTailToInt(QString::fromUtf16(c.Text)), c.Expected) << QString::fromUtf16(c.Text).toStdString();
}

} // namespace
