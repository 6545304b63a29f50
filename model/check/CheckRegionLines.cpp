// SPDX-License-Identifier: MIT
// The rules of the regions' resource lines: a name the game does not know
// there is a classic cause of a crash at start.
#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/check/CheckRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace {

using TRule = TFinding::TRule;
using TSeverity = TFinding::TSeverity;

// Turns the campaign's region resource lines and the buildings file's requirements into findings:
// each Check function reads a TRegionResources, TRegion or TRequirements and appends TFinding
// values to `out`, never removing any. A finding's text is a closure that copies the values it
// quotes and runs only when the text is shown, so it comes out in the language of that moment.
// RegionFinding ties a finding to its region and to one cell of it: the capital when the region
// has a city, otherwise its first cell, otherwise none. It keeps a pointer to the region, so the
// finding is valid only while that region lives.
TFinding RegionFinding(TSeverity severity, TRule rule, const TRegion& region, std::function<QString()> describe) {
  TFinding finding{severity, rule};
  finding.Region = &region;
  if (const TCell* cell = region.HasCity() ? region.Capital() : region.HasPixel() ? region.GetCell(0) : nullptr) {
    finding.HasCell = true;
    finding.Cell = QPoint(cell->x(), cell->y());
  }
  finding.Describe = std::move(describe);
  return finding;
}

} // namespace

// A region with no line gives nothing. A line that is not editable gives a single warning quoting
// the names read after the colour, and its names are not judged any further.
void CheckRegionLine(const TRegionResources& lines, const TRegion& region, std::vector<TFinding>& out) {
  const TRegionResources::TLine* line = lines.LineOf(&region);
  if (!line)
    return;
  if (!line->Editable) {
    out.push_back(RegionFinding(
        TSeverity::Warning, TRule::NoResourceLine, region, [taken = line->Names.join(QStringLiteral(", "))] {
          return QCoreApplication::translate("MapCheck", "the block has no resource line: \"%1\" after the colour is "
                                                         "read as its names; its resources are not edited")
              .arg(taken);
        }));
    return;
  }
  // Each name told once a line, however often it stands there.
  QSet<QString> seen, undeclared, repeated;
  // Names are compared in their FoldCase form, so spellings that fold alike count as one name;
  // each message quotes the spelling at the occurrence that raised it. For the line "a, b, a, a"
  // the second "a" gives one repeat warning and the third gives none, since `repeated` already
  // holds it.
  for (const QString& name : line->Names) {
    const QString folded = FoldCase(name);
    // KindOf is asked with the name as written; `undeclared` only stops a second error for a later
    // occurrence of the same folded name.
    if (lines.KindOf(name) == TDeclaredNames::TKind::Undeclared && !undeclared.contains(folded)) {
      undeclared.insert(folded);
      out.push_back(RegionFinding(TSeverity::Error, TRule::UndeclaredName, region, [name] {
        return QCoreApplication::translate("MapCheck",
                                           "resource \"%1\" on the region's resource line is declared nowhere: "
                                           "neither the campaign's type list nor the hidden_resources line has it")
            .arg(name);
      }));
    }
    if (seen.contains(folded) && !repeated.contains(folded)) {
      repeated.insert(folded);
      out.push_back(RegionFinding(TSeverity::Warning, TRule::RepeatedName, region, [name] {
        return QCoreApplication::translate("MapCheck", "resource \"%1\" stands more than once on the region's "
                                                       "resource line")
            .arg(name);
      }));
    }
    // Inserted after the repeat test, so a name's first occurrence never counts as its own repeat.
    seen.insert(folded);
  }
}

// Only a hidden line longer than TDeclaredNames::kFirstGameHiddenCap gives anything, and then a
// single finding with no region or cell. IsFirstGame picks both the severity and the matching
// text; the file path, in the platform's separators, and the line number are captured at check
// time.
void CheckHiddenLine(const TRegionResources& lines, std::vector<TFinding>& out) {
  const TDeclaredNames& declared = lines.Declared();
  const auto count = int32_t(declared.HiddenLine().size());
  if (count <= TDeclaredNames::kFirstGameHiddenCap)
    return;
  const bool firstGame = lines.IsFirstGame();
  TFinding finding{firstGame ? TSeverity::Error : TSeverity::Warning, TRule::HiddenLineCap};
  finding.Describe = [count, firstGame, file = QDir::toNativeSeparators(declared.HiddenLineFile()),
                      line = declared.HiddenLineNo()] {
    return firstGame ? QCoreApplication::translate("MapCheck",
                                                   "the hidden_resources line (%1, line %2) names %3 resources; the "
                                                   "first game reads at most %4, and descr_regions.txt has no "
                                                   "religions, as a campaign of the first game")
                           .arg(file)
                           .arg(line)
                           .arg(count)
                           .arg(TDeclaredNames::kFirstGameHiddenCap)
                     : QCoreApplication::translate("MapCheck",
                                                   "the hidden_resources line (%1, line %2) names %3 resources, more "
                                                   "than the %4 the first game reads; the later game's mods ship more")
                           .arg(file)
                           .arg(line)
                           .arg(count)
                           .arg(TDeclaredNames::kFirstGameHiddenCap);
  };
  out.push_back(std::move(finding));
}

// Gives one note for each entry of the campaign's own hidden list that no editable region line
// holds; names on lines that are not editable are not counted as held. With `requirements` null,
// nothing is known of what names the resource, so the shorter text is always used.
void CheckUnheldHidden(const TRegionResources& lines, const TRequirements* requirements, std::vector<TFinding>& out) {
  const QStringList& hidden = lines.Declared().OwnHidden();
  if (hidden.isEmpty())
    return;
  QSet<QString> held;
  for (const TRegionResources::TLine& line : lines.Lines())
    if (line.Editable)
      for (const QString& name : line.Names)
        held.insert(FoldCase(name));
  QSet<QString> named;
  // Terms of kind Other are left out, so only the other kinds count as naming a resource; their
  // Folded form is later matched against FoldCase of each hidden name.
  if (requirements)
    for (const TRequirement& requirement : requirements->Clauses())
      for (const auto& all : requirement.AnyOf)
        for (const TRequirement::TTerm& term : all)
          if (term.Kind != TRequirement::TTerm::TKind::Other)
            named.insert(term.Folded);
  for (const QString& name : hidden) {
    if (held.contains(FoldCase(name)))
      continue;
    TFinding finding{TSeverity::Note, TRule::UnheldHidden};
    // Without the buildings file nothing is known of what names it.
    const bool unnamed = requirements && !named.contains(FoldCase(name));
    finding.Describe = [name, unnamed] {
      return (unnamed ? QCoreApplication::translate("MapCheck", "hidden resource \"%1\" is declared but no region's "
                                                                "resource line holds it and no requirement names it")
                      : QCoreApplication::translate("MapCheck", "hidden resource \"%1\" is declared but no region's "
                                                                "resource line holds it"))
          .arg(name);
    };
    out.push_back(std::move(finding));
  }
}

// One warning with no region or cell. Every field the text needs is copied into the closure, so
// the finding no longer depends on the TRequirement once it is made.
void CheckUnmetRequirement(const TRequirement& requirement, std::vector<TFinding>& out) {
  TFinding finding{TSeverity::Warning, TRule::UnmetRequirement};
  finding.Describe = [building = requirement.Building, level = requirement.Level, gates = requirement.Gates,
                      clause = requirement.Clause, line = requirement.Line] {
    // What the line gates as the file words it, but a level's own line.
    const QString gated = gates == u"level" ? QCoreApplication::translate("MapCheck", "the level") : gates;
    // The four-argument arg fills %1 to %4 in one pass, so a building or clause that happens to
    // contain a placeholder is not substituted again; the line number then fills %5.
    return QCoreApplication::translate("MapCheck", "building %1, level %2: no described land region can meet "
                                                   "\"requires %3\" (%4, export_descr_buildings.txt line %5)")
        .arg(building, level, clause, gated)
        .arg(line);
  };
  out.push_back(std::move(finding));
}

// An empty Error() means the file was read and nothing is added; otherwise the reader's own error
// text is shown as it stands, without translation.
void CheckRequirementsRead(const TRequirements& requirements, std::vector<TFinding>& out) {
  if (requirements.Error().isEmpty())
    return;
  TFinding finding{TSeverity::Warning, TRule::BuildingsUnread};
  finding.Describe = [error = requirements.Error()] { return error; };
  out.push_back(std::move(finding));
}
