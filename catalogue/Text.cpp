// SPDX-License-Identifier: MIT
#include "catalogue/Text.h"

#include "catalogue/Cp1251.h"
#include "catalogue/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the longest number at the start of `text` (after `start` blanks
// were skipped by the caller), or 0 when there is none.
qsizetype NumberLength(QStringView text, qsizetype i, bool needFractionDigits) {
  const qsizetype begin = i;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
    ++i;
  const qsizetype digitsBegin = i;
  while (i < text.size() && IsDigit(text[i]))
    ++i;
  if (i == digitsBegin)
    return 0;
  if (i < text.size() && text[i] == u'.') {
    qsizetype j = i + 1;
    while (j < text.size() && IsDigit(text[j]))
      ++j;
    if (j > i + 1 || !needFractionDigits)
      i = j;
  }
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
      ++j;
    const qsizetype expBegin = j;
    while (j < text.size() && IsDigit(text[j]))
      ++j;
    if (j > expBegin)
      i = j;
  }
  return i - begin;
}

// strtod in the "C" locale, whatever the locale of the process. Windows has
// the same call under its own names.
double StrtodC(const char* ascii) {
#ifdef _WIN32
  static const _locale_t cLocale = _create_locale(LC_ALL, "C");
  return _strtod_l(ascii, nullptr, cLocale);
#else
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtod_l(ascii, nullptr, cLocale);
#endif
}

// The game's files always write a decimal point, while strtod follows the
// desktop's locale once the window has set it (a Russian desktop uses a comma
// and would read "2.5" as 2); so numbers are read in the fixed "C" locale.
double ToDouble(QStringView number) {
  // Whole numbers of up to 15 digits, the usual case in the game's files,
  // are exact as doubles and need no conversion call.
  if (number.size() <= 16) {
    qsizetype i = 0;
    const bool negative = number[0] == u'-';
    if (number[0] == u'-' || number[0] == u'+')
      ++i;
    int64_t value = 0;
    while (i < number.size() && IsDigit(number[i]))
      value = value * 10 + (number[i++].unicode() - u'0');
    if (i == number.size())
      return double(negative ? -value : value);
  }
  char buffer[64];
  std::string heap;
  char* ascii = buffer;
  if (number.size() >= qsizetype(sizeof buffer)) {
    heap.resize(size_t(number.size()));
    ascii = heap.data();
  }
  for (qsizetype i = 0; i < number.size(); ++i)
    ascii[i] = char(number[i].unicode()); // the caller passes digits, signs, "." and "e" only
  ascii[number.size()] = '\0';
  return StrtodC(ascii);
}

qsizetype SkipSpaces(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ')
    ++i;
  return i;
}

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                   static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

} // namespace

double ReadLeadingNumber(QStringView text) {
  const qsizetype start = SkipSpaces(text);
  const qsizetype length = NumberLength(text, start, false);
  return length == 0 ? 0.0 : ToDouble(text.mid(start, length));
}

std::optional<double> ReadWholeNumberText(QStringView text) {
  const qsizetype start = SkipSpaces(text);
  const qsizetype length = NumberLength(text, start, true);
  if (length == 0 || start + length != text.size())
    return std::nullopt;
  return ToDouble(text.mid(start, length));
}

double RoundHalfEven(double v) {
  // nearbyint rounds in the current mode, which is round-to-nearest-even.
  return std::nearbyint(v);
}

int32_t ClampRound32(double v, int32_t lo, int32_t hi) {
  if (std::isnan(v))
    v = 0;
  if (v < lo)
    v = lo;
  if (v > hi)
    v = hi;
  return static_cast<int32_t>(RoundHalfEven(v));
}

int16_t ClampRound16(double v, int16_t lo, int16_t hi) { return static_cast<int16_t>(ClampRound32(v, lo, hi)); }

namespace {
char16_t AsciiLowerChar(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

char16_t FoldChar(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0x0410 && c <= 0x042F))
    return char16_t(c + 32);
  if (c == 0x0401 || (c >= 0x0403 && c <= 0x040C) || c == 0x040E || c == 0x040F)
    return char16_t(c + 0x50);
  if (c == 0x0490)
    return 0x0491;
  return c;
}

// Where folding first changes the text: its size when nowhere.
qsizetype FirstToFold(QStringView text) {
  const auto it = std::find_if(text.begin(), text.end(), [](QChar c) { return FoldChar(c.unicode()) != c.unicode(); });
  return it - text.begin();
}

// Folds from the first character that changes; a string without one is
// returned as it is, shared rather than copied (names are mostly in small
// letters already, and the catalogue folds every name it looks up).
QString FoldFrom(QString text) {
  const qsizetype first = FirstToFold(text);
  if (first == text.size())
    return text;
  QChar* out = text.data();
  for (qsizetype i = first; i < text.size(); ++i)
    out[i] = QChar(FoldChar(out[i].unicode()));
  return text;
}
} // namespace

QString FoldCase(QStringView text) { return FoldFrom(text.toString()); }
QString FoldCase(const QString& text) { return FoldFrom(text); }
bool IsFolded(QStringView text) { return FirstToFold(text) == text.size(); }

bool EqualFolded(QStringView a, QStringView b) {
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (FoldChar(a[i].unicode()) != FoldChar(b[i].unicode()))
      return false;
  return true;
}

void AppendDecimal(QString& text, uint32_t v) {
  char16_t digits[10];
  int first = 10;
  do {
    digits[--first] = char16_t(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  text.append(QStringView(digits + first, 10 - first));
}

QString AsciiUpper(QStringView text) {
  QString out = text.toString();
  for (QChar& ch : out)
    if (ch >= u'a' && ch <= u'z')
      ch = QChar(char16_t(ch.unicode() - 32));
  return out;
}

QString AsciiLower(QStringView text) {
  QString out = text.toString();
  for (QChar& ch : out)
    ch = QChar(AsciiLowerChar(ch.unicode()));
  return out;
}

QStringView TrimmedOfControls(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= 32)
    ++b;
  while (e > b && text[e - 1].unicode() <= 32)
    --e;
  return text.mid(b, e - b);
}

QStringView TrimmedOfBlanks(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && IsBlank(text[b]))
    ++b;
  while (e > b && IsBlank(text[e - 1]))
    --e;
  return text.mid(b, e - b);
}

QString TrimControls(QStringView text) { return TrimmedOfControls(text).toString(); }

QStringView LineContent(QStringView line) {
  qsizetype start = 0;
  while (start < line.size() && IsBlank(line[start]))
    ++start;
  const qsizetype semicolon = line.indexOf(u';', start);
  if (semicolon >= 0)
    return line.sliced(start, semicolon - start);
  qsizetype end = line.size();
  while (end > start && IsBlank(line[end - 1]))
    --end;
  return line.sliced(start, end - start);
}

bool EqualsAsciiAnyCase(QStringView text, QStringView lower) {
  if (text.size() != lower.size())
    return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (AsciiLowerChar(text[i].unicode()) != lower[i].unicode())
      return false;
  return true;
}

QStringList SplitTabs(QStringView line) {
  QStringList fields;
  qsizetype from = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'\t') {
      fields.append(line.mid(from, i - from).toString());
      from = i + 1;
    }
  }
  if (from < line.size())
    fields.append(line.mid(from).toString());
  return fields;
}

namespace {
bool IsAscii(const QByteArray& bytes) {
  unsigned char all = 0;
  for (const char c : bytes)
    all |= static_cast<unsigned char>(c);
  return all < 0x80;
}
} // namespace

QString DecodeText(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF"))
    return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool little = bytes.startsWith("\xFF\xFE");
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return decoder(QByteArrayView(bytes.constData() + 2, bytes.size() - 2));
  }
  if (IsAscii(bytes))
    return QString::fromLatin1(bytes); // Windows-1251 keeps ASCII as it is
  return DecodeWindows1251(bytes);
}

namespace {
// The first place from `i` on that holds a CR or LF, or `n`.
qsizetype NextBreak(const char16_t* text, qsizetype i, qsizetype n) {
  while (i < n && text[i] != u'\r' && text[i] != u'\n')
    ++i;
  return i;
}
} // namespace

QList<QStringView> SplitLines(QStringView text) {
  QList<QStringView> lines;
  const char16_t* const chars = text.utf16();
  const qsizetype n = text.size();
  qsizetype from = 0;
  for (qsizetype i = NextBreak(chars, 0, n); i < n; i = NextBreak(chars, i, n)) {
    lines.append(text.sliced(from, i - from));
    if (chars[i] == u'\r' && i + 1 < n && chars[i + 1] == u'\n')
      ++i;
    from = ++i;
  }
  if (from < n)
    lines.append(text.sliced(from));
  return lines;
}

namespace {
QStringList LineStrings(const QString& text) {
  QStringList lines;
  for (const QStringView line : SplitLines(text))
    lines.append(line.toString());
  return lines;
}
} // namespace

QStringList DecodeTextLines(const QByteArray& bytes) { return LineStrings(DecodeText(bytes)); }

QString FileFailure(const QFileDevice& file, const QString& path, bool writing) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  switch (file.error()) {
  case QFileDevice::ResourceError:
    return QCoreApplication::translate("Files", "the disk is full or the system is out of resources");
  case QFileDevice::WriteError:
    return QCoreApplication::translate("Files", "the disk did not take the data (full, removed or failing)");
  case QFileDevice::ReadError:
    return QCoreApplication::translate("Files", "the disk did not give the data (removed or failing)");
  case QFileDevice::RenameError:
  case QFileDevice::CopyError:
  case QFileDevice::RemoveError:
    return QCoreApplication::translate(
        "Files", "the new file could not take the old one's place (the old one may be open in another program)");
  default:
    break;
  }
  if (!folder.exists())
    return QCoreApplication::translate("Files", "the folder does not exist");
  if (info.isDir())
    return QCoreApplication::translate("Files", "it is a folder");
  if (writing && !folder.isWritable())
    return QCoreApplication::translate("Files", "no right to write into the folder");
  if (!info.exists())
    return QCoreApplication::translate("Files", "the file does not exist");
  return QCoreApplication::translate("Files", "no right to use the file, or another program holds it");
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw TFileError(QCoreApplication::translate("Files", "Cannot open file \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, false)));
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw TFileError(QCoreApplication::translate("Files", "Cannot read file \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, false)));
  return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // The bytes reach the disk only when the buffer is flushed, and commit()
  // ignores a failed flush: it would rename a file cut short by a full disk
  // over the old one. So flush first and give up, keeping the old file, when
  // that fails.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
    throw TFileError(QCoreApplication::translate("Files", "Cannot write file \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), FileFailure(file, path, true)));
}

QString ReadText(const QString& path) { return DecodeText(ReadBytes(path)); }

QStringList ReadTextLines(const QString& path) { return LineStrings(ReadText(path)); }

namespace {
// The running program's file, for the time before an application object
// exists (QCoreApplication::applicationDirPath needs one).
QString ExecutablePath() {
#ifdef _WIN32
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2); // cut short: a longer path than MAX_PATH
  }
  return QDir::fromNativeSeparators(QString::fromStdWString(path));
#else
  return QStringLiteral("/proc/self/exe");
#endif
}
} // namespace

QString ProgramFolder() {
  QString dir;
  if (QCoreApplication::instance())
    dir = QCoreApplication::applicationDirPath();
  else
    dir = QFileInfo(ExecutablePath()).canonicalFilePath().section(u'/', 0, -2);
  if (!dir.endsWith(u'/'))
    dir += u'/';
  return dir;
}

QString JoinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(u'/'))
    return folder + name;
  return folder + u'/' + name;
}

int32_t Random(int32_t n) {
  if (n <= 0)
    return 0;
  // Rejection sampling keeps every value equally likely.
  const uint64_t range = static_cast<uint64_t>(n);
  const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % range;
  uint64_t r;
  do
    r = Generator()();
  while (r >= limit);
  return static_cast<int32_t>(r % range);
}

void SeedRandom(uint64_t seed) { Generator().seed(seed); }
