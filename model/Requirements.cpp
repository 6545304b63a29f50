// SPDX-License-Identifier: MIT
#include "model/Requirements.h"

#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/Cell.h"
#include "model/Economy.h"
#include "model/Map.h"
#include "model/Region.h"
#include "model/RegionResources.h"
#include "model/Res.h"

#include <algorithm>
#include <unordered_map>

TTruth Not(TTruth a) { return a == TTruth::True ? TTruth::False : a == TTruth::False ? TTruth::True : TTruth::Unknown; }

TTruth And(TTruth a, TTruth b) {
  if (a == TTruth::False || b == TTruth::False)
    return TTruth::False;
  return a == TTruth::True && b == TTruth::True ? TTruth::True : TTruth::Unknown;
}

TTruth Or(TTruth a, TTruth b) {
  if (a == TTruth::True || b == TTruth::True)
    return TTruth::True;
  return a == TTruth::False && b == TTruth::False ? TTruth::False : TTruth::Unknown;
}

namespace {

using TTerm = TRequirement::TTerm;

bool NamesAs(const TRequirement& requirement, QStringView name, bool negated) {
  for (const std::vector<TTerm>& all : requirement.AnyOf)
    for (const TTerm& term : all)
      if (term.Kind != TTerm::TKind::Other && term.Negated == negated && SameResourceName(term.Name, name))
        return true;
  return false;
}

// The words of a clause, with "{" and "}" words of their own wherever they
// stand ("{all," is "{" and "all,"), as views into it.
QList<QStringView> ClauseWords(QStringView clause) {
  QList<QStringView> words;
  qsizetype start = -1;
  for (qsizetype i = 0; i <= clause.size(); ++i) {
    const bool end = i == clause.size();
    const QChar c = end ? QChar(u' ') : clause[i];
    const bool brace = c == u'{' || c == u'}';
    if (c.isSpace() || brace) {
      if (start >= 0)
        words.append(clause.sliced(start, i - start));
      start = -1;
      if (brace)
        words.append(clause.sliced(i, 1));
    } else if (start < 0) {
      start = i;
    }
  }
  return words;
}

// `not` before a term, then the term's words up to the next `and` or `or`
// outside braces.
std::vector<std::vector<TTerm>> ParseClause(const QList<QStringView>& words) {
  std::vector<std::vector<TTerm>> anyOf(1);
  TTerm term;
  QList<QStringView> termWords;
  int depth = 0;
  const auto finish = [&] {
    if (!termWords.isEmpty()) {
      const QStringView head = termWords.first();
      if ((EqualsAsciiAnyCase(head, u"hidden_resource") || EqualsAsciiAnyCase(head, u"resource")) &&
          termWords.size() > 1) {
        term.Kind = EqualsAsciiAnyCase(head, u"resource") ? TTerm::TKind::Resource : TTerm::TKind::HiddenResource;
        term.Name = termWords[1].toString();
        term.Folded = FoldCase(term.Name);
      }
      anyOf.back().push_back(term);
    }
    term = TTerm();
    termWords.clear();
  };
  for (const QStringView word : words) {
    if (word == u"{")
      ++depth;
    else if (word == u"}")
      depth = std::max(0, depth - 1);
    if (depth == 0 && EqualsAsciiAnyCase(word, u"and")) {
      finish();
    } else if (depth == 0 && EqualsAsciiAnyCase(word, u"or")) {
      finish();
      anyOf.emplace_back();
    } else if (depth == 0 && termWords.isEmpty() && EqualsAsciiAnyCase(word, u"not")) {
      term.Negated = !term.Negated;
    } else {
      termWords.append(word);
    }
  }
  finish();
  std::erase_if(anyOf, [](const std::vector<TTerm>& all) { return all.empty(); });
  return anyOf;
}

// The line's first word: up to a blank or a brace.
QStringView FirstWord(QStringView line) {
  qsizetype start = 0;
  while (start < line.size() && line[start].isSpace())
    ++start;
  qsizetype end = start;
  while (end < line.size() && !line[end].isSpace() && line[end] != u'{' && line[end] != u'}')
    ++end;
  return line.mid(start, end - start);
}

// Where `word` (ASCII, lower case) stands in `line`, in any letter case,
// from `from`; -1 when nowhere. The search looks for the word's letter at
// `anchor`, a rare one, in either case, and compares the word around each
// one found: Qt's case-free search folds every character of the line, and
// was most of the time the file took to read.
qsizetype IndexOfAnyCase(QStringView line, QStringView word, qsizetype anchor, qsizetype from = 0) {
  const QChar lower = word[anchor], upper = lower.toUpper();
  for (qsizetype at = from + anchor; at < line.size(); ++at) {
    const qsizetype l = line.indexOf(lower, at), u = line.indexOf(upper, at);
    if (l < 0 && u < 0)
      return -1;
    at = l < 0 ? u : u < 0 ? l : std::min(l, u);
    const qsizetype start = at - anchor;
    if (start >= from && start + word.size() <= line.size() &&
        EqualsAsciiAnyCase(line.sliced(start, word.size()), word))
      return start;
  }
  return -1;
}

// Where the clause starts: after the word `requires` (any letter case, a
// word of its own); -1 for a line without one. Most lines of the file
// require nothing, and a "q" is rare.
qsizetype AfterRequires(QStringView line) {
  const auto apart = [&](qsizetype i) {
    return i < 0 || i >= line.size() || line[i].isSpace() || line[i] == u'{' || line[i] == u'}';
  };
  constexpr qsizetype kLength = 8; // "requires"
  for (qsizetype at = IndexOfAnyCase(line, u"requires", 2); at >= 0; at = IndexOfAnyCase(line, u"requires", 2, at + 1))
    if (apart(at - 1) && apart(at + kLength))
      return at + kLength;
  return -1;
}

bool NamesResources(const std::vector<std::vector<TTerm>>& anyOf) {
  return std::any_of(anyOf.begin(), anyOf.end(), [](const std::vector<TTerm>& all) {
    return std::any_of(all.begin(), all.end(), [](const TTerm& term) { return term.Kind != TTerm::TKind::Other; });
  });
}

// What a line with `requires` gates: the level itself, a recruit line (with
// its unit), or the line's first word.
QString GatesOf(const QString& first, QStringView line, bool levelLine) {
  if (levelLine)
    return QStringLiteral("level");
  if (first.startsWith(u"recruit", Qt::CaseInsensitive)) {
    const qsizetype open = line.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : line.indexOf(u'"', open + 1);
    if (close > open)
      return first + QStringLiteral(" \"") + line.sliced(open + 1, close - open - 1).toString() + u'"';
  }
  return first;
}

} // namespace

bool TRequirement::Names(QStringView name) const { return Opens(name) || NamesNegated(name); }
bool TRequirement::Opens(QStringView name) const { return NamesAs(*this, name, false); }
bool TRequirement::NamesNegated(QStringView name) const { return NamesAs(*this, name, true); }

TRequirements TRequirements::Read(const QString& path) {
  try {
    return Parse(DecodeText(ReadBytes(path)));
  } catch (const TFileError& error) {
    TRequirements none;
    none.f_Error = error.Message();
    return none;
  }
}

// Only what the requirements need is read: the building's name, its levels,
// and each line with `requires`; braces are not followed, as a level's line
// is known by its first word being one of the levels.
TRequirements TRequirements::Parse(const QString& text) {
  TRequirements result;
  QString building, level;
  QStringList levels;
  const QList<QStringView> lines = SplitLines(text);
  for (qsizetype n = 0; n < lines.size(); ++n) {
    QStringView line = lines[n];
    if (const qsizetype comment = line.indexOf(u';'); comment >= 0)
      line = line.left(comment);
    const QStringView first = FirstWord(line);
    if (first.isEmpty())
      continue;
    if (EqualsAsciiAnyCase(first, u"building") || EqualsAsciiAnyCase(first, u"levels")) {
      QStringList words;
      for (const QStringView word : ClauseWords(line))
        if (word != u"{")
          words.append(word.toString());
      if (EqualsAsciiAnyCase(first, u"levels")) {
        levels = words.mid(1);
      } else if (words.size() > 1) {
        building = words[1];
        level.clear();
        levels.clear();
      }
      continue;
    }
    const bool levelLine = levels.contains(first);
    if (levelLine)
      level = first.toString();
    const qsizetype after = AfterRequires(line);
    if (after < 0)
      continue;
    const QStringView clause = line.sliced(after);
    // Most clauses name factions and buildings only: a clause without the
    // word is no business of ours, and is not taken apart.
    if (IndexOfAnyCase(clause, u"resource", 4) < 0)
      continue;
    TRequirement requirement;
    requirement.AnyOf = ParseClause(ClauseWords(clause));
    if (!NamesResources(requirement.AnyOf))
      continue;
    requirement.Building = building;
    requirement.Level = level;
    requirement.Gates = GatesOf(first.toString(), line, levelLine);
    requirement.Clause = clause.toString().simplified();
    requirement.Line = int32_t(n + 1);
    result.f_Clauses.push_back(std::move(requirement));
  }
  return result;
}

TRegionFacts::TRegionFacts(const TRegionResources& lines, const TMap& map) {
  for (const TRegionResources::TLine& line : lines.Lines()) {
    if (!line.Editable || f_Index.contains(line.Region))
      continue;
    f_Index.emplace(line.Region, f_Regions.size());
    f_Regions.push_back(line.Region);
    QStringList held;
    for (const QString& name : line.Names)
      held.append(FoldCase(name));
    f_Held.push_back(std::move(held));
  }
  f_Placed.resize(f_Regions.size());
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    const TCell* cell = map.GetCell(res->x(), res->y());
    const auto at = f_Index.find(cell ? cell->Region() : nullptr);
    if (at != f_Index.end() && !f_Placed[at->second].contains(FoldCase(res->Eng())))
      f_Placed[at->second].append(FoldCase(res->Eng()));
  }
}

int32_t TRegionFacts::IndexOf(const TRegion& region) const {
  const auto at = f_Index.find(&region);
  return at == f_Index.end() ? -1 : int32_t(at->second);
}

QStringList TRegionFacts::PlacedIn(const TRegion& region, const TMap& map) const {
  QStringList placed;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    const TCell* cell = map.GetCell(res->x(), res->y());
    if (cell && cell->Region() == &region && !placed.contains(FoldCase(res->Eng())))
      placed.append(FoldCase(res->Eng()));
  }
  return placed;
}

void TRegionFacts::Refresh(size_t i, const TRegionResources& lines, const TMap& map) {
  const TRegion& region = *f_Regions[i];
  f_Held[i].clear();
  if (const TRegionResources::TLine* line = lines.LineOf(&region))
    for (const QString& name : line->Names)
      f_Held[i].append(FoldCase(name));
  f_Placed[i] = PlacedIn(region, map);
}

TTruth TRegionFacts::TermTruth(const TRequirement::TTerm& term, size_t i, const QStringList& held) const {
  if (term.Kind == TTerm::TKind::Other)
    return TTruth::Unknown;
  bool holds = held.contains(term.Folded);
  if (term.Kind == TTerm::TKind::Resource)
    holds = holds || f_Placed[i].contains(term.Folded);
  const TTruth truth = holds ? TTruth::True : TTruth::False;
  return term.Negated ? Not(truth) : truth;
}

TTruth TRegionFacts::Evaluate(const TRequirement& requirement, size_t i) const {
  return EvaluateHolding(requirement, i, f_Held[i]);
}

TTruth TRegionFacts::EvaluateHolding(const TRequirement& requirement, size_t i, const QStringList& heldFolded) const {
  TTruth any = TTruth::False;
  for (const std::vector<TTerm>& all : requirement.AnyOf) {
    TTruth each = TTruth::True;
    for (const TTerm& term : all)
      each = And(each, TermTruth(term, i, heldFolded));
    any = Or(any, each);
  }
  return any;
}

std::vector<const TRegion*> TRegionFacts::Meeting(const TRequirement& requirement) const {
  std::vector<const TRegion*> regions;
  for (size_t i = 0; i < f_Regions.size(); ++i)
    if (Evaluate(requirement, i) != TTruth::False)
      regions.push_back(f_Regions[i]);
  return regions;
}

int32_t TRegionFacts::CountMeeting(const TRequirement& requirement) const {
  int32_t count = 0;
  for (size_t i = 0; i < f_Regions.size(); ++i)
    if (Evaluate(requirement, i) != TTruth::False)
      ++count;
  return count;
}

std::vector<TLostClause> ClausesLost(const TRequirements& requirements, const TRegionFacts& facts,
                                     const std::vector<const TRegion*>& regions, QStringView removed,
                                     QStringView added) {
  const QString removedFolded = FoldCase(removed.toString());
  const QString addedFolded = FoldCase(added.toString());
  // Each region's line as the edit would leave it.
  std::vector<std::pair<size_t, QStringList>> after;
  for (const TRegion* region : regions) {
    const int32_t i = facts.IndexOf(*region);
    if (i < 0 || !facts.Held(size_t(i)).contains(removedFolded))
      continue;
    QStringList held = facts.Held(size_t(i));
    held.removeAll(removedFolded);
    if (!addedFolded.isEmpty() && !held.contains(addedFolded))
      held.append(addedFolded);
    after.emplace_back(size_t(i), std::move(held));
  }
  std::vector<TLostClause> lost;
  const std::vector<TRequirement>& clauses = requirements.Clauses();
  for (size_t c = 0; c < clauses.size(); ++c) {
    // Only a clause that names the removed or the added name can change: a
    // term of another name keeps its truth.
    if (!clauses[c].Names(removed) && (added.isEmpty() || !clauses[c].Names(added)))
      continue;
    int32_t losing = 0;
    for (const auto& [i, held] : after)
      if (facts.Evaluate(clauses[c], i) != TTruth::False && facts.EvaluateHolding(clauses[c], i, held) == TTruth::False)
        ++losing;
    if (losing > 0)
      lost.push_back({c, losing});
  }
  return lost;
}

QString RequirementsCsv(const TRequirements& requirements, const TRegionFacts& facts) {
  QString text = QStringLiteral("building,level,gates,clause,regions\r\n");
  for (const TRequirement& requirement : requirements.Clauses())
    text += QStringList{CsvField(requirement.Building), CsvField(requirement.Level), CsvField(requirement.Gates),
                        CsvField(requirement.Clause), QString::number(facts.CountMeeting(requirement))}
                .join(u',') +
            QStringLiteral("\r\n");
  return text;
}
