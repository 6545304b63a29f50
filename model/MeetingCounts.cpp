// SPDX-License-Identifier: MIT
#include "model/MeetingCounts.h"

#include "model/Cell.h"
#include "model/Map.h"

#include <algorithm>

namespace {

// Scans every term of every alternative in AnyOf; the constructor uses the answer to list the
// clauses that a cell edit must judge again.
bool HasResourceTerm(const TRequirement& requirement) {
  for (const auto& all : requirement.AnyOf)
    for (const TRequirement::TTerm& term : all)
      if (term.Kind == TRequirement::TTerm::TKind::Resource)
        return true;
  return false;
}

} // namespace

// Fills f_Meets region by region, one byte per clause, and counts per clause the regions whose
// truth is not False, so an undecided truth counts as meeting.
TMeetingCounts::TMeetingCounts(const TRequirements& requirements, const TRegionResources& lines, const TMap& map)
    : f_Requirements(requirements), f_Lines(lines), f_Map(map), f_Facts(lines, map) {
  const std::vector<TRequirement>& clauses = requirements.Clauses();
  const size_t regions = f_Facts.Regions().size();
  f_Counts.assign(clauses.size(), 0);
  f_Meets.assign(regions * clauses.size(), 0);
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (HasResourceTerm(clauses[c]))
      f_PlacedClauses.push_back(c);
    for (size_t i = 0; i < regions; ++i)
      if (f_Facts.Evaluate(clauses[c], i) != TTruth::False) {
        // With 3 clauses, region 2 and clause 1 sit at index 2*3+1 = 7.
        f_Meets[i * clauses.size() + c] = 1;
        ++f_Counts[c];
      }
  }
}

// Touches the count only when the stored verdict flips, so judging unchanged facts again changes
// nothing; each flip appends the clause, so duplicates across regions are possible.
void TMeetingCounts::Judge(size_t region, size_t clause, std::vector<size_t>& changed) {
  const std::vector<TRequirement>& clauses = f_Requirements.Clauses();
  const uint8_t meets = f_Facts.Evaluate(clauses[clause], region) != TTruth::False ? 1 : 0;
  uint8_t& was = f_Meets[region * clauses.size() + clause];
  if (meets == was)
    return;
  f_Counts[clause] += meets ? 1 : -1;
  was = meets;
  changed.push_back(clause);
}

std::vector<size_t> TMeetingCounts::Rejudge(const std::vector<const TRegion*>& regions, bool cellsOnly) {
  std::vector<size_t> changed;
  for (const TRegion* region : regions) {
    // A null region, or one that f_Facts does not know (IndexOf below zero), is skipped.
    const int32_t i = region ? f_Facts.IndexOf(*region) : -1;
    if (i < 0)
      continue;
    // The facts must be refreshed before judging, or Evaluate would still see the region as it was
    // before the edit.
    f_Facts.Refresh(size_t(i), f_Lines, f_Map);
    if (cellsOnly) {
      for (const size_t c : f_PlacedClauses)
        Judge(size_t(i), c, changed);
    } else {
      for (size_t c = 0; c < f_Requirements.Clauses().size(); ++c)
        Judge(size_t(i), c, changed);
    }
  }
  // A clause that flipped in several regions was appended once per region; sorting and then unique
  // leave each clause once, in ascending order.
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  return changed;
}

// Cells off the map (GetCell gives null) and cells without a region are skipped; the linear find
// keeps each region once.
std::vector<size_t> TMeetingCounts::RejudgeCells(const std::vector<QPoint>& cells) {
  std::vector<const TRegion*> regions;
  for (const QPoint cell : cells)
    if (const TCell* at = f_Map.GetCell(cell.x(), cell.y()))
      if (at->Region() && std::find(regions.begin(), regions.end(), at->Region()) == regions.end())
        regions.push_back(at->Region());
  return Rejudge(regions, true);
}
