// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TMap;
class TRegion;
class TRegionResources;

// Three-valued truth: a term Caravan cannot judge (a faction, an event, a
// building) is unknown, and so is what depends on it alone.
enum class TTruth : uint8_t { False, Unknown, True };
TTruth Not(TTruth a);
TTruth And(TTruth a, TTruth b);
TTruth Or(TTruth a, TTruth b);

// One requirement of export_descr_buildings.txt that names a resource: the
// text after `requires` on a level's line, a recruit line or a capability or
// bonus line.
struct TRequirement {
  struct TTerm {
    enum class TKind : uint8_t { HiddenResource, Resource, Other };
    TKind Kind = TKind::Other;
    bool Negated = false;
    QString Name;   // of a resource term
    QString Folded; // the name in the case the comparisons use
  };

  QString Building;
  QString Level;
  // "level" for the level's own line, `recruit "city guard"` for a recruit
  // line, else the line's first word (`law_bonus`).
  QString Gates;
  // After `requires`, the comment cut and each run of blanks written as one space.
  QString Clause;
  int32_t Line = 0; // from 1
  // The clause as the game reads it: `and` binds closer than `or`; each
  // inner list is one run of terms joined by `and`.
  std::vector<std::vector<TTerm>> AnyOf;

  // Whether a resource term of the clause names it (any letter case);
  // `negated` says whether the term has `not`.
  bool Names(QStringView name) const;
  bool NamesNegated(QStringView name) const;
  // Whether a term without `not` names it: the name helps meet the clause.
  bool Opens(QStringView name) const;
};

// The requirements of export_descr_buildings.txt that name resources, in
// file order.
class TRequirements {
public:
  // Reads the file; one that cannot be read gives none, and Error() says why.
  static TRequirements Read(const QString& path);
  static TRequirements Parse(const QString& text);

  const std::vector<TRequirement>& Clauses() const { return f_Clauses; }
  // Why the file gave none: empty when it was read.
  const QString& Error() const { return f_Error; }

private:
  std::vector<TRequirement> f_Clauses;
  QString f_Error;
};

// What each described region holds, for judging requirements: the names on
// its resource line and the types placed on its cells.
class TRegionFacts {
public:
  TRegionFacts(const TRegionResources& lines, const TMap& map);

  // The described regions with a resource line, in file order.
  const std::vector<const TRegion*>& Regions() const { return f_Regions; }
  // The region's place in Regions(); -1 for a region without a resource line.
  int32_t IndexOf(const TRegion& region) const;
  // Reads again what region i holds, after an edit of its line or its cells.
  void Refresh(size_t i, const TRegionResources& lines, const TMap& map);
  // The clause's truth for region i of Regions().
  TTruth Evaluate(const TRequirement& requirement, size_t i) const;
  // Its truth if the line of region i held `heldFolded` (names in the case
  // FoldCase gives) instead: what an edit of the line would make of it.
  TTruth EvaluateHolding(const TRequirement& requirement, size_t i, const QStringList& heldFolded) const;
  const QStringList& Held(size_t i) const { return f_Held[i]; }
  // A region can meet a clause that is not false for it: those regions, in
  // the order of Regions(), and how many they are.
  std::vector<const TRegion*> Meeting(const TRequirement& requirement) const;
  int32_t CountMeeting(const TRequirement& requirement) const;

private:
  TTruth TermTruth(const TRequirement::TTerm& term, size_t i, const QStringList& held) const;
  QStringList PlacedIn(const TRegion& region, const TMap& map) const;

  std::vector<const TRegion*> f_Regions;
  std::unordered_map<const TRegion*, size_t> f_Index;
  std::vector<QStringList> f_Held;   // folded names of each region's line
  std::vector<QStringList> f_Placed; // folded types placed in each region
};

// The clauses a removal or a replacement on some regions' lines would lose:
// each clause that at least one of them could meet before and no longer
// could after, with how many of them lose it. `removed` leaves the lines,
// `added` (empty for a removal) joins them.
struct TLostClause {
  size_t Clause;   // in TRequirements::Clauses()
  int32_t Regions; // of those given
};
std::vector<TLostClause> ClausesLost(const TRequirements& requirements, const TRegionFacts& facts,
                                     const std::vector<const TRegion*>& regions, QStringView removed,
                                     QStringView added = {});

// "building,level,gates,clause,regions", one row a clause, CR LF.
QString RequirementsCsv(const TRequirements& requirements, const TRegionFacts& facts);
