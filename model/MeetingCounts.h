// SPDX-License-Identifier: MIT
#pragma once

#include "model/Requirements.h"

#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <vector>

class TMap;
class TRegion;
class TRegionResources;

// How many regions can meet each requirement, kept region by region: after
// an edit of some regions' lines or cells only those regions are judged
// again, against the clauses the edit can change, not the whole map against
// all.
class TMeetingCounts {
public:
  // Judges every region against every clause. All three must outlive the counts.
  TMeetingCounts(const TRequirements& requirements, const TRegionResources& lines, const TMap& map);

  // After an edit of these regions' lines (against every clause), or only of
  // their cells (against the clauses with a `resource` term: placing cannot
  // change a `hidden_resource` term). Gives the clauses whose count changed,
  // each once, in order.
  std::vector<size_t> Rejudge(const std::vector<const TRegion*>& regions, bool cellsOnly);
  // After an edit of these cells: the regions they lie in.
  std::vector<size_t> RejudgeCells(const std::vector<QPoint>& cells);
  int32_t Count(size_t clause) const { return f_Counts[clause]; }

private:
  void Judge(size_t region, size_t clause, std::vector<size_t>& changed);

  const TRequirements& f_Requirements;
  const TRegionResources& f_Lines;
  const TMap& f_Map;
  TRegionFacts f_Facts;
  std::vector<int32_t> f_Counts;       // by clause
  std::vector<uint8_t> f_Meets;        // [region * clauses + clause]: 1 when it can meet it
  std::vector<size_t> f_PlacedClauses; // the clauses with a `resource` term
};
