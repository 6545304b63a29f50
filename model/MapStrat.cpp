// SPDX-License-Identifier: MIT
// The resource lines of descr_strat.txt, read and produced.
//
// Campaigns write resource lines in several forms: "resource<TAB>coal,<TAB>69,<TAB>107",
// blanks instead of tabs, a quantity before the coordinates ("resource slaves, 1, 189, 250"),
// blanks before a comma, and a ";" comment at the end. So a line is cut at commas
// rather than at tabs: the first word says whether it is a resource line, and the
// pieces after it are name, x, y or name, quantity, x, y.
#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"

#include <QVarLengthArray>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr char16_t kKeyword[] = u"resource";
constexpr qsizetype kKeywordLength = std::size(kKeyword) - 1;

bool EndsWord(QChar c) { return c == u' ' || c == u'\t' || c == u','; }

// Whether `text` begins with "resource" in any letter case. Most lines of the
// script are other statements, so this is asked without making a string.
bool BeginsWithKeyword(QStringView text) {
  return text.size() >= kKeywordLength && EqualsAsciiAnyCase(text.first(kKeywordLength), kKeyword);
}

// A whole number from 0 to 2147483647, or nothing.
std::optional<int32_t> WholeNumber(QStringView text) {
  const std::optional<double> v = ReadWholeNumberText(text);
  if (!v || !(*v >= 0 && *v <= 2147483647.0) || *v != std::floor(*v))
    return std::nullopt;
  return int32_t(*v);
}

QString NumberQuote(QStringView text) {
  return u'"' + AsciiUpper(text) + QStringLiteral("\" не является корректным целым числом.");
}

QString Warning(const QString& kind, const QString& FileName, int32_t lineNo, QStringView line) {
  return kind + QStringLiteral(" в файле \"") + FileName + QStringLiteral("\" в строке ") + QString::number(lineNo) +
         QStringLiteral(":\r\n") + line.toString();
}

QString StratLine(const TRes& res, bool withAmount) {
  QString line = QStringLiteral("resource\t") + res.Eng() + QStringLiteral(",\t");
  if (withAmount)
    line += QString::number(res.Amount() < 0 ? 1 : res.Amount()) + QStringLiteral(",\t");
  // Coordinates as the file gave them: a number past 32767 was kept as its
  // low 16 bits, and writing those back unsigned reads back the same cell.
  return line + QString::number(uint16_t(res.x())) + QStringLiteral(",\t") + QString::number(uint16_t(res.y()));
}

} // namespace

void TMap::LoadResFromFile(const QString& FileName) {
  const QString text = ReadText(FileName);
  LoadRes(SplitLines(text), FileName);
}

void TMap::LoadRes(const QStringList& lines, const QString& FileName) {
  LoadRes(QList<QStringView>(lines.begin(), lines.end()), FileName);
}

void TMap::LoadRes(const QList<QStringView>& lines, const QString& FileName) {
  // Every line is read (and warned about) first, then the resources are
  // placed in the order of their lines. Lines are counted in 32 bits:
  // scripts of more than 32767 lines exist.
  std::vector<TStratLine> found;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (std::optional<TStratLine> read = ReadResourceLine(lines[i], int32_t(i + 1), FileName))
      found.push_back(std::move(*read));
  PlaceStratLines(found);
}

// Placing a resource waits on its cell, then on the cell's region, then on
// the region's lists, and the lines name cells all over the map, so each is
// likely out of the cache. They are asked for some lines ahead, a stage a
// time, so that the waits of several lines overlap.
void TMap::PlaceStratLines(const std::vector<TStratLine>& found) {
  constexpr size_t kAhead = 4;
  const auto cellOf = [&](size_t k) { return GetPixel(found[k].x, found[k].y); };
  for (size_t i = 0; i < found.size(); ++i) {
    if (i + 3 * kAhead < found.size())
      if (const TPixel* cell = cellOf(i + 3 * kAhead))
        __builtin_prefetch(cell);
    if (i + 2 * kAhead < found.size())
      if (const TPixel* cell = cellOf(i + 2 * kAhead); cell && cell->f_RegionNo >= 0)
        __builtin_prefetch(&RegionByNo(cell->f_RegionNo)->f_ResLists);
    if (i + kAhead < found.size())
      if (const TPixel* cell = cellOf(i + kAhead); cell && cell->f_RegionNo >= 0)
        for (const auto& list : RegionByNo(cell->f_RegionNo)->f_ResLists)
          __builtin_prefetch(list.get());
    const TStratLine& line = found[i];
    TRes* res = AddResVisibleByXY(line.x, line.y, line.Name, QString());
    if (line.Amount) {
      f_WritesAmounts = true;
      if (res && res->Amount() < 0)
        res->SetAmount(*line.Amount);
    }
  }
}

std::optional<TMap::TStratLine> TMap::ReadResourceLine(QStringView line, int32_t lineNo, const QString& FileName) {
  qsizetype start = 0;
  while (start < line.size() && IsBlank(line[start]))
    ++start;
  // Every other statement of the script is told apart by its first letters:
  // the keyword holds no character that ends a word.
  if (!BeginsWithKeyword(line.sliced(start)))
    return std::nullopt;
  qsizetype end = start + kKeywordLength;
  while (end < line.size() && !EndsWord(line[end]))
    ++end;
  const QStringView first = line.sliced(start, end - start);
  const auto formatWarning = [&] {
    Warn(Warning(QStringLiteral("Ошибка формата"), FileName, lineNo, line));
    return std::nullopt;
  };
  if (first.size() != kKeywordLength)
    return formatWarning();

  QStringView rest = line.sliced(end);
  const qsizetype comment = rest.indexOf(u';');
  if (comment >= 0)
    rest.truncate(comment);
  // Up to six pieces tell every case apart: more than five is too many even
  // after an empty last piece is dropped.
  QVarLengthArray<QStringView, 6> pieces;
  for (const QStringView piece : rest.tokenize(u',')) {
    pieces.append(TrimmedOfControls(piece));
    if (pieces.size() == 6)
      break;
  }
  if (pieces.size() > 1 && pieces.last().isEmpty())
    pieces.removeLast();
  if (pieces.size() != 3 && pieces.size() != 4)
    return formatWarning();
  for (const QStringView piece : pieces)
    if (piece.isEmpty())
      return formatWarning();
  const QStringView name = pieces[0];
  if (name.contains(u' ') || name.contains(u'\t'))
    return formatWarning();

  const bool withAmount = pieces.size() == 4;
  QStringList quotes;
  std::optional<int32_t> amount;
  if (withAmount && !(amount = WholeNumber(pieces[1])))
    quotes.append(NumberQuote(pieces[1]));
  const std::optional<int32_t> x = WholeNumber(pieces[pieces.size() - 2]);
  if (!x)
    quotes.append(NumberQuote(pieces[pieces.size() - 2]));
  const std::optional<int32_t> y = WholeNumber(pieces.last());
  if (!y)
    quotes.append(NumberQuote(pieces.last()));
  if (!quotes.isEmpty()) {
    Warn(Warning(QStringLiteral("Ошибка чтения числа"), FileName, lineNo, line) + QStringLiteral("\r\n") +
         quotes.join(QStringLiteral("\r\n")));
    return std::nullopt;
  }
  // Coordinates are 16-bit: the low 16 bits of the number, read as signed.
  return TStratLine{int16_t(uint16_t(*x)), int16_t(uint16_t(*y)), name, amount};
}

QString TMap::DescrStrat() const {
  QString text;
  if (!f_lbx_Regions) {
    QStringList lines;
    for (const auto& res : f_RessVisible)
      lines.append(StratLine(*res, f_WritesAmounts));
    return lines.join(QStringLiteral("\r\n"));
  }
  for (int i = 1; i < f_lbx_Regions->Count(); ++i) {
    const TRegion* region = f_lbx_Regions->Region(i);
    if (!region || region->ResVisibleCount() == 0)
      continue;
    text += u';' + region->Caption();
    for (const auto& list : region->f_ResLists) {
      if (!list->Visible())
        continue;
      for (const TRes* res : list->Ress())
        text += QStringLiteral("\r\n") + StratLine(*res, f_WritesAmounts);
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}
