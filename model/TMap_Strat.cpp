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
#include "model/StratScript.h"

#include <algorithm>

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

QString StratLine(const TRes& res, bool withAmount) {
  return TMap::StratLineOf(res.Eng(), withAmount ? res.Quantity() : -1, res.x(), res.y());
}

} // namespace

void TMap::LoadResFromFile(const QString& FileName) {
  LoadRes(std::make_unique<TStratScript>(TStratScript::ReadFile(FileName)));
}

QString TMap::StratLineOf(const QString& eng, int32_t quantity, int16_t x, int16_t y) {
  QString line = QStringLiteral("resource\t") + eng + QStringLiteral(",\t");
  if (quantity >= 0)
    line += QString::number(quantity) + QStringLiteral(",\t");
  // Coordinates as the file gave them: a number past 32767 was kept as its
  // low 16 bits, and writing those back unsigned reads back the same cell.
  return line + QString::number(uint16_t(x)) + QStringLiteral(",\t") + QString::number(uint16_t(y));
}

void TMap::LoadRes(std::unique_ptr<TStratScript> script) {
  const QString& FileName = script->FileName();
  // Only the lines that may be resource lines are decoded, and inside a
  // quantity block the few others (its "end", comments); the views of the
  // lines read well point into these strings.
  QStringList texts;
  TStratReading reading;
  TBlockTracker blocks;
  for (int32_t i = 0; i < script->LineCount(); ++i) {
    const bool mayBeResource = script->MayBeResourceLine(i);
    if (!mayBeResource && !blocks.Open())
      continue;
    texts.append(script->LineText(i));
    if (blocks.Feed(i, texts.constLast()) != TBlockTracker::TRole::Other || !mayBeResource)
      continue;
    const size_t before = reading.Lines.size();
    ReadResourceLine(texts.constLast(), i + 1, FileName, reading);
    if (reading.Lines.size() > before)
      reading.Lines.back().Block = blocks.Current();
  }
  script->SetBlocks(blocks.Finish(script->LineCount()));
  if (script->Blocks().empty())
    FinishReading(reading, script.get());
  else
    FinishReadingBlocks(reading, *script);
  // A settlement without a population trades as one of none: the check says so.
  // The settlements' populations are read once here, for the land trade
  // estimate and the check.
  f_Populations = TPopulations::Read(*script);
  for (const TPopulations::TFault& fault : f_Populations.Faults())
    f_StratReports.push_back({TStratReport::TKind::NoPopulation, FileName, fault.Line, fault.Text, {}, fault.Region});
  f_StratScript = std::move(script);
}

void TMap::ReloadRes(std::unique_ptr<TStratScript> script) {
  // From the last: nothing placed after a resource has to move up.
  while (ResVisibleCount() > 0)
    DeleteResVisible(GetResVisible(ResVisibleHigh()));
  f_StratReports.clear();
  f_WritesAmounts = false;
  f_Blocks.Clear();
  f_Shown = TShownBlock::Enabled;
  LoadRes(std::move(script));
}

void TMap::LoadRes(const QStringList& lines, const QString& FileName) {
  LoadRes(QList<QStringView>(lines.begin(), lines.end()), FileName);
}

void TMap::LoadRes(const QList<QStringView>& lines, const QString& FileName) {
  // Lines are counted in 32 bits: scripts of more than 32767 lines exist.
  TStratReading reading;
  for (qsizetype i = 0; i < lines.size(); ++i)
    ReadResourceLine(lines[i], int32_t(i + 1), FileName, reading);
  FinishReading(reading, nullptr);
}

// Every line was read (and warned about) first; the resources are placed in
// the order of their lines.
void TMap::FinishReading(TStratReading& reading, TStratScript* script) {
  for (const TStratReport& report : reading.Reports)
    Warn(StratWarningText(report));
  for (const TStratLine& line : reading.Lines)
    PlaceStratLine(line, script, reading.Reports);
  // The placing reports join the warnings in line order.
  std::stable_sort(reading.Reports.begin(), reading.Reports.end(),
                   [](const TStratReport& a, const TStratReport& b) { return a.Line < b.Line; });
  f_StratReports.insert(f_StratReports.end(), std::make_move_iterator(reading.Reports.begin()),
                        std::make_move_iterator(reading.Reports.end()));
}

void TMap::PlaceStratLine(const TStratLine& line, TStratScript* script, std::vector<TStratReport>& reports) {
  const auto report = [&](TStratReport::TKind kind) {
    reports.push_back({kind, line.File, line.LineNo, line.Text.toString(), {}, line.Name.toString(), line.x, line.y});
  };
  const int32_t before = ResVisibleCount();
  TRes* res = AddResVisibleByXY(line.x, line.y, line.Name, QString());
  if (line.Amount)
    f_WritesAmounts = true;
  if (!res)
    return report(TStratReport::TKind::NoRegion);
  // A line that places the type on the cell again is a further copy, which
  // the game places too: the resource keeps its quantity.
  const int32_t amount = line.Amount ? *line.Amount : -1;
  if (ResVisibleCount() == before)
    res->AddCopy(amount);
  else
    res->SetAmount(amount);
  res->SetFromFile();
  if (script)
    script->AddPlacedLine(
        {line.LineNo - 1, res->ResName()->Id(), line.x, line.y, TResBlock::Outside, line.Amount ? *line.Amount : -1});
  if (!GetCell(line.x, line.y))
    report(TStratReport::TKind::OffMap);
  if (res->ResName()->Id() >= Engine->ResNameOpenCount())
    report(TStratReport::TKind::UnknownName);
}

void TMap::ReadResourceLine(QStringView line, int32_t lineNo, const QString& FileName, TStratReading& reading) {
  qsizetype start = 0;
  while (start < line.size() && IsBlank(line[start]))
    ++start;
  // Every other statement of the script is told apart by its first letters:
  // the keyword holds no character that ends a word.
  if (!BeginsWithKeyword(line.sliced(start)))
    return;
  qsizetype end = start + kKeywordLength;
  while (end < line.size() && !EndsWord(line[end]))
    ++end;
  const QStringView first = line.sliced(start, end - start);
  TStratReport fault{TStratReport::TKind::Format, FileName, lineNo, QString(), {}, {}};
  const auto refuse = [&] {
    fault.Text = line.toString();
    reading.Reports.push_back(std::move(fault));
  };
  if (first.size() != kKeywordLength) {
    TResBlock block;
    // The quantity block keywords are no resource lines, and no faults.
    if (TBlockTracker::IsKeyword(first, &block))
      return;
    return refuse();
  }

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
    return refuse();
  for (const QStringView piece : pieces)
    if (piece.isEmpty())
      return refuse();
  const QStringView name = pieces[0];
  if (name.contains(u' ') || name.contains(u'\t'))
    return refuse();

  const bool withAmount = pieces.size() == 4;
  const auto whole = [&](QStringView text) {
    const std::optional<int32_t> v = WholeNumber(text);
    if (!v)
      fault.BadNumbers.append(AsciiUpper(text));
    return v;
  };
  const std::optional<int32_t> amount = withAmount ? whole(pieces[1]) : std::nullopt;
  const std::optional<int32_t> x = whole(pieces[pieces.size() - 2]);
  const std::optional<int32_t> y = whole(pieces.last());
  if (!fault.BadNumbers.isEmpty()) {
    fault.Kind = TStratReport::TKind::Number;
    return refuse();
  }
  // Coordinates are 16-bit: the low 16 bits of the number, read as signed.
  reading.Lines.push_back({lineNo, int16_t(uint16_t(*x)), int16_t(uint16_t(*y)), name, amount, line, FileName});
}

void TMap::ForEachWrittenRes(const std::function<void(const TRegion*, const TRes&)>& each) const {
  for (const auto& stored : f_RegionStore) {
    const TRegion* region = stored.get();
    for (const auto& list : region->f_ResLists)
      if (list->Visible())
        for (const TRes* res : list->Ress())
          each(region, *res);
  }
}

QString TMap::StratLine(const TRes& res) const { return ::StratLine(res, f_WritesAmounts); }

QString TMap::DescrStrat() const {
  QString text;
  const TRegion* group = nullptr;
  ForEachWrittenRes([&](const TRegion* region, const TRes& res) {
    if (region != group) {
      if (group)
        text += QStringLiteral("\r\n");
      text += u';' + region->Caption();
      group = region;
    }
    text += QStringLiteral("\r\n") + StratLine(res);
  });
  if (group)
    text += QStringLiteral("\r\n");
  return text;
}
