// SPDX-License-Identifier: MIT
#include "catalogue/Colors.h"

#include "catalogue/Text.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace {

// Puts 0xFF in the top byte over a desktop colour index, so Sys(0x0F) is $FF00000F; with the top
// bit set these values are below 0, which ColorToText checks for.
constexpr TColor Sys(int index) { return TColor(0xFF000000u | unsigned(index)); }

// Fixed colours are stored as $00BBGGRR, so the low byte is red: clRed is 0x0000FF and clBlue
// 0xFF0000. Both conversions scan this table from the front, so the first matching entry wins.
constexpr std::array<TColorName, 50> kColorNames{{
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
}};

bool IsSeparator(QChar c) { return c == u',' || c == u' ' || c == u'\t' || c == u';'; }

// Splits on runs of separators, so "0,,128  0" gives "0", "128", "0". The loop runs one step past
// the end so that a token reaching the end is still closed. An empty or all-separator text gives
// no tokens.
QStringList Tokens(const QString& t) {
  QStringList tokens;
  qsizetype from = -1;
  for (qsizetype i = 0; i <= t.size(); ++i) {
    const bool sep = i == t.size() || IsSeparator(t[i]);
    if (sep && from >= 0) {
      tokens.append(t.mid(from, i - from));
      from = -1;
    } else if (!sep && from < 0) {
      from = i;
    }
  }
  return tokens;
}

// A colour component: a whole number from 0 to 255, or -1.
int Component(const QString& token) {
  const double v = ReadLeadingNumber(token);
  // Fractional values and values outside 0..255 give -1, which makes TextToColor return its
  // Fallback.
  if (v != std::floor(v) || v < 0 || v > 255)
    return -1;
  return int(v);
}

} // namespace

std::span<const TColorName> ColorNames() { return kColorNames; }

// Digit i counted from the right is shifted by 4*i. For "$E98C29" the "$" adds 0 at shift 24,
// giving $00E98C29. At most eight digits are read, so the shifts stay below 32.
int32_t HexTailToInt(const QString& Text) {
  const QString tail = Text.size() > 8 ? Text.right(8) : Text;
  uint32_t result = 0;
  for (qsizetype i = 0; i < tail.size(); ++i) {
    const char16_t c = tail[tail.size() - 1 - i].unicode();
    uint32_t digit = 0;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    result |= digit << (4 * i);
  }
  // Tails of $80000000 and above come out below 0, as the display colours do, so "$FF00000F" reads
  // back as Sys(0x0F).
  return static_cast<int32_t>(result);
}

TColor TextToColor(const QString& Text, TColor Fallback) {
  // Names compare after ASCII upper-casing, so "CLYELLOW" and " clyellow " both give clYellow's
  // value.
  const QString t = AsciiUpper(TrimControls(Text));
  for (const TColorName& entry : kColorNames)
    if (t == AsciiUpper(QStringView(entry.Name)))
      return entry.Value;

  const QStringList tokens = Tokens(t);
  // Exactly three tokens are read as red, green, blue; if any one is invalid, the whole text gives
  // Fallback.
  if (tokens.size() == 3) {
    const int r = Component(tokens[0]), g = Component(tokens[1]), b = Component(tokens[2]);
    if (r < 0 || g < 0 || b < 0)
      return Fallback;
    return Rgb(r, g, b);
  }
  if (tokens.size() == 1) {
    // The "$" test looks at the whole trimmed text, so "$E98C29" takes the hex path even though it
    // is a single token.
    if (t.startsWith(u'$'))
      return HexTailToInt(t);
    const double v = ReadLeadingNumber(t);
    // Allows the full unsigned 32-bit range: 4278190095 is $FF00000F and reads as clBtnFace.
    if (v != std::floor(v) || v < 0 || v > 4294967295.0)
      return Fallback;
    return static_cast<TColor>(static_cast<uint32_t>(v));
  }
  // Two tokens, or four or more, match no form.
  return Fallback;
}

QString ColorToText(TColor Color) {
  for (const TColorName& entry : kColorNames)
    if (entry.Value == Color)
      return QString::fromUtf16(entry.Name);
  // Named values, including every named display colour, return above. Other values below 0 take
  // this form, so Sys(0x19) gives "$FF000019", which TextToColor reads back through HexTailToInt.
  if (Color < 0 || Color > 0xFFFFFF)
    return QStringLiteral("$%1").arg(static_cast<uint32_t>(Color), 8, 16, QLatin1Char('0')).toUpper();
  return QStringLiteral("%1 %2 %3").arg(RedOf(Color)).arg(GreenOf(Color)).arg(BlueOf(Color));
}
