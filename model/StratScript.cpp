// SPDX-License-Identifier: MIT
#include "model/StratScript.h"

#include "catalogue/Cp1251.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <atomic>

namespace {

constexpr char kKeyword[] = "resource";
constexpr qsizetype kKeywordLength = sizeof(kKeyword) - 1;

bool IsAsciiText(QByteArrayView bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

} // namespace

TStratScript::TStratScript(QByteArray bytes, QString fileName)
    : f_FileName(std::move(fileName)), f_Bytes(std::move(bytes)) {
  if (f_Bytes.startsWith("\xEF\xBB\xBF")) {
    f_Encoding = TEncoding::Utf8;
    f_BomSize = 3;
  } else if (f_Bytes.startsWith("\xFF\xFE")) {
    f_Encoding = TEncoding::Utf16LE;
    f_BomSize = 2;
  } else if (f_Bytes.startsWith("\xFE\xFF")) {
    f_Encoding = TEncoding::Utf16BE;
    f_BomSize = 2;
  }
  SplitLines();
  f_LineIds.resize(f_Lines.size());
  for (uint32_t& id : f_LineIds)
    id = NewLineId();
}

uint32_t TStratScript::NewLineId() {
  // Shared by every script of the run, so that a line of one file is never
  // taken for a line of another (a file read again gets new numbers).
  static std::atomic<uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void TStratScript::SetLineIds(std::vector<uint32_t> ids) {
  // Lines the writer joined differently than it meant (a kept line ending in
  // a lone CR before one that begins with LF) keep numbers of their own.
  if (ids.size() == f_Lines.size())
    f_LineIds = std::move(ids);
}

TStratScript TStratScript::ReadFile(const QString& path) {
  QByteArray bytes = ReadBytes(path);
  const QFileInfo info(path);
  TStratScript script(std::move(bytes), path);
  script.f_ReadSize = info.size();
  script.f_ReadTime = info.lastModified();
  return script;
}

// Lines end at CR LF, LF or CR, as the text readers split them; in UTF-16
// each of those is a unit of two bytes.
void TStratScript::SplitLines() {
  const bool wide = f_Encoding == TEncoding::Utf16LE || f_Encoding == TEncoding::Utf16BE;
  const qsizetype unit = wide ? 2 : 1;
  const qsizetype low = f_Encoding == TEncoding::Utf16BE ? 1 : 0;
  const char* bytes = f_Bytes.constData();
  const qsizetype size = f_Bytes.size() - (f_Bytes.size() - f_BomSize) % unit;
  const auto at = [&](qsizetype i) -> char { return wide && bytes[i + 1 - low] != 0 ? '\0' : bytes[i + low]; };
  // Sized once: a script has tens of thousands of lines.
  f_Lines.reserve(size_t(std::count(f_Bytes.cbegin(), f_Bytes.cend(), '\n')) / size_t(unit) + 1);
  qsizetype start = f_BomSize;
  for (qsizetype i = start; i < size; i += unit) {
    const char c = at(i);
    if (c != '\n' && c != '\r')
      continue;
    const qsizetype end = c == '\r' && i + unit < size && at(i + unit) == '\n' ? i + 2 * unit : i + unit;
    f_Lines.push_back({uint32_t(start), uint32_t(i - start), uint8_t(end - i)});
    start = end;
    i = end - unit;
  }
  if (start < size)
    f_Lines.push_back({uint32_t(start), uint32_t(size - start), 0});
  // A UTF-16 file cut after an odd byte: the byte stays at the very end,
  // where lines added before it cannot take it out of step.
  f_TailSize = int(f_Bytes.size() - size);
}

QByteArrayView TStratScript::LineBytes(int32_t i) const {
  const TLine& line = Line(i);
  return QByteArrayView(f_Bytes.constData() + line.Offset, line.Length);
}

QByteArrayView TStratScript::LineBytesWithEnd(int32_t i) const {
  const TLine& line = Line(i);
  return QByteArrayView(f_Bytes.constData() + line.Offset, line.Length + line.EndLength);
}

QString TStratScript::LineText(int32_t i) const { return Decode(LineBytes(i)); }

QString TStratScript::Decode(QByteArrayView bytes) const {
  switch (f_Encoding) {
  case TEncoding::Utf8:
    return QString::fromUtf8(bytes);
  case TEncoding::Utf16LE:
    return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes);
  case TEncoding::Utf16BE:
    return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes);
  case TEncoding::Windows1251:
    break;
  }
  if (IsAsciiText(bytes))
    return QString::fromLatin1(bytes); // Windows-1251 keeps ASCII as it is
  return DecodeWindows1251(bytes);
}

bool TStratScript::MayBeResourceLine(int32_t i) const {
  if (f_Encoding == TEncoding::Utf16LE || f_Encoding == TEncoding::Utf16BE)
    return true;
  QByteArrayView bytes = LineBytes(i);
  qsizetype start = 0;
  while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t'))
    ++start;
  if (bytes.size() - start < kKeywordLength)
    return false;
  for (qsizetype k = 0; k < kKeywordLength; ++k) {
    const char c = bytes[start + k];
    const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    if (lower != kKeyword[k])
      return false;
  }
  return true;
}

QByteArray TStratScript::LineEnd() const {
  for (const TLine& line : f_Lines)
    if (line.EndLength > 0)
      return f_Bytes.mid(line.Offset + line.Length, line.EndLength);
  bool ok = true;
  return Encode(u"\r\n", &ok);
}

QByteArray TStratScript::Encode(QStringView text, bool* ok) const {
  *ok = true;
  switch (f_Encoding) {
  case TEncoding::Utf8:
    return text.toUtf8();
  case TEncoding::Utf16LE:
    return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless)(text);
  case TEncoding::Utf16BE:
    return QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless)(text);
  case TEncoding::Windows1251:
    break;
  }
  return EncodeWindows1251(text, ok);
}

void TStratScript::FindBlocks() {
  TBlockTracker tracker;
  for (int32_t i = 0; i < LineCount(); ++i)
    tracker.Feed(i, tracker.Open() || MayBeResourceLine(i) ? LineText(i) : QString());
  f_Blocks = tracker.Finish(LineCount());
}
