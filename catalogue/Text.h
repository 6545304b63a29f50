// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

class QFileDevice;

// Small text helpers shared by every reader of the game's files.

// The longest decimal number at the start of the text: optional blanks, sign,
// digits, a fraction and an exponent. 0 when the text does not start with one.
double ReadLeadingNumber(QStringView text);

// The whole text (after optional leading blanks) must be such a number.
std::optional<double> ReadWholeNumberText(QStringView text);

// Nearest integer, halves to the even neighbour (6.5 -> 6, 7.5 -> 8).
double RoundHalfEven(double v);

// Clamp first, then round half to even. NaN counts as 0.
int16_t ClampRound16(double v, int16_t lo = 0, int16_t hi = 32767);
int32_t ClampRound32(double v, int32_t lo, int32_t hi);

// The catalogue case folding: ASCII and the Cyrillic capitals of the
// catalogue to small letters; every other character stays.
QString FoldCase(QStringView text);
QString FoldCase(const QString& text);
bool EqualFolded(QStringView a, QStringView b);
// Whether folding would leave the text as it is.
bool IsFolded(QStringView text);

// Appends the decimal digits of v, as QString::number would, without a
// string of its own.
void AppendDecimal(QString& text, uint32_t v);

// Change the case of the ASCII letters only.
QString AsciiUpper(QStringView text);
QString AsciiLower(QStringView text);

// Trim every character with a code of 32 or less.
QString TrimControls(QStringView text);
QStringView TrimmedOfControls(QStringView text);
// Trim blanks (U+0020) and tabs only.
QStringView TrimmedOfBlanks(QStringView text);
inline bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// What a line of the game's description files says: from its first
// character other than a blank or tab up to the first ";" (blanks before the
// ";" stay), or up to its last character other than a blank or tab. Empty for
// blank lines and comment lines.
QStringView LineContent(QStringView line);

// Whether the text is `lower` with any of its ASCII letters in either case
// (only ASCII letters: other characters must be the same).
bool EqualsAsciiAnyCase(QStringView text, QStringView lower);

// Split at tabs: each tab ends a field; the text after the last tab is a field
// only when it is not empty; an empty line gives no field.
QStringList SplitTabs(QStringView line);

// Decode a whole text file: a byte-order mark selects UTF-8 or UTF-16 LE/BE,
// otherwise Windows-1251.
QString DecodeText(const QByteArray& bytes);
// The lines of a text, as views into it. Lines end at CR LF, LF or CR.
QList<QStringView> SplitLines(QStringView text);
// Both at once, each line its own string.
QStringList DecodeTextLines(const QByteArray& bytes);

// Why a file could not be opened or written, in the interface language:
// from what the system reported and what the folder allows, as the system's
// own words come in its language, not the window's.
QString FileFailure(const QFileDevice& file, const QString& path, bool writing);

// A whole file's bytes; throws TFileError naming the file.
QByteArray ReadBytes(const QString& path);
// Replaces the file with `bytes` in one step (a temporary file renamed over
// it), or leaves it as it was and throws TFileError naming the file.
void WriteBytes(const QString& path, const QByteArray& bytes);

// Read a whole text file; throws TFileError naming the file. The readers of
// big files walk SplitLines of the text rather than a string per line.
QString ReadText(const QString& path);
QStringList ReadTextLines(const QString& path);

// The folder of the running program, with a trailing separator.
QString ProgramFolder();
// Join a folder (with or without trailing separator) and a file name.
QString JoinPath(const QString& folder, const QString& name);

// The one pseudo-random generator of the program, seeded once from the clock.
// Random(n) gives 0 to n - 1 with equal chances (0 when n <= 0).
int32_t Random(int32_t n);
void SeedRandom(uint64_t seed);
