// SPDX-License-Identifier: MIT
#include "model/Populations.h"

#include "catalogue/Text.h"
#include "model/StratScript.h"

#include <QVarLengthArray>
#include <algorithm>
#include <optional>

namespace {

using TWords = QVarLengthArray<QByteArrayView, 8>;

// The words of a line without its comment, braces standing as words of
// their own ("settlement{" is two words). On the bytes: the keywords, braces
// and digits are the same bytes in every 8-bit code page and in UTF-8.
TWords Words(QByteArrayView line) {
  TWords words;
  qsizetype i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (i < line.size() && line[i] != ';') {
    if (blank(line[i])) {
      ++i;
    } else if (line[i] == '{' || line[i] == '}') {
      words.append(line.sliced(i++, 1));
    } else {
      const qsizetype start = i;
      while (i < line.size() && !blank(line[i]) && line[i] != ';' && line[i] != '{' && line[i] != '}')
        ++i;
      words.append(line.sliced(start, i - start));
    }
  }
  return words;
}

bool Is(QByteArrayView word, const char* keyword) {
  const qsizetype n = qsizetype(qstrlen(keyword));
  if (word.size() != n)
    return false;
  for (qsizetype k = 0; k < n; ++k)
    if ((word[k] | 0x20) != keyword[k])
      return false;
  return true;
}

std::optional<int64_t> WholeNumber(QByteArrayView text) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  return ok && v >= 0 ? std::optional<int64_t>(v) : std::nullopt;
}

// Whether the line's first word begins with "settlement", in any letter case.
bool StartsWithSettlement(QByteArrayView line) {
  qsizetype i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
    ++i;
  return Is(line.sliced(i).first(std::min<qsizetype>(10, line.size() - i)), "settlement");
}

// One settlement block while it is read.
struct TBlock {
  int32_t Line = 0;
  QString Text;
  int Depth = 0;       // braces open
  bool Opened = false; // its "{" was met
  QString Region;
  std::optional<int64_t> Population;
  bool BadPopulation = false;
};

} // namespace

TPopulations TPopulations::Read(const TStratScript& script) {
  TPopulations result;
  std::optional<TBlock> block;
  const auto finish = [&] {
    if (!block->Region.isEmpty() && block->Population && !block->BadPopulation)
      result.f_ByRegion[AsciiLower(block->Region)] = *block->Population;
    else
      result.f_Faults.push_back({block->Line, block->Region, block->Text});
    block.reset();
  };
  // UTF-16 files are read as UTF-8; the others on their own bytes.
  const bool wide =
      script.Encoding() == TStratScript::TEncoding::Utf16LE || script.Encoding() == TStratScript::TEncoding::Utf16BE;
  const auto text = [&](QByteArrayView bytes) { return wide ? QString::fromUtf8(bytes) : script.Decode(bytes); };
  QByteArray wideLine;
  for (int32_t i = 0; i < script.LineCount(); ++i) {
    QByteArrayView line = script.LineBytes(i);
    if (wide)
      line = wideLine = script.LineText(i).toUtf8();
    // Outside a block only a line that starts one matters.
    if (!block && !StartsWithSettlement(line))
      continue;
    const TWords words = Words(line);
    for (qsizetype w = 0; w < words.size(); ++w) {
      const QByteArrayView word = words[w];
      if (!block) {
        if (Is(word, "settlement")) {
          block.emplace();
          block->Line = i + 1;
          block->Text = text(line).trimmed();
        }
        continue;
      }
      if (word == "{") {
        ++block->Depth, block->Opened = true;
      } else if (word == "}") {
        if (--block->Depth <= 0)
          finish();
      } else if (!block->Opened) {
        if (!Is(word, "castle")) // no block after all: "settlement" was a word of something else
          block.reset();
      } else if (block->Depth == 1 && w + 1 < words.size() && Is(word, "region")) {
        block->Region = text(words[++w]);
      } else if (block->Depth == 1 && Is(word, "population")) {
        const std::optional<int64_t> n = w + 1 < words.size() ? WholeNumber(words[++w]) : std::nullopt;
        block->Population = n;
        block->BadPopulation = !n;
      }
    }
  }
  if (block)
    finish();
  return result;
}

int64_t TPopulations::Of(const QString& region) const { return f_ByRegion.value(AsciiLower(region), 0); }
