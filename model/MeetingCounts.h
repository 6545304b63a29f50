// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TRegionFacts;
class TRequirements;

// How many regions can meet each requirement, kept region by region: after
// an edit of one region's line or cells only that region is judged again,
// against the clauses the edit can change, not the whole map against all.
class TMeetingCounts {
public:
  // Judges every region against every clause. Both must outlive the counts.
  TMeetingCounts(const TRequirements& requirements, const TRegionFacts& facts);

  // Judges region i of the facts again, after the facts were refreshed:
  // against every clause after an edit of its line, against the clauses
  // with a `resource` term after an edit of its cells (placing cannot change
  // a `hidden_resource` term). Gives the clauses whose count changed.
  std::vector<size_t> Rejudge(size_t i, bool cellsOnly);
  int32_t Count(size_t clause) const { return f_Counts[clause]; }

private:
  const TRequirements& f_Requirements;
  const TRegionFacts& f_Facts;
  std::vector<int32_t> f_Counts;       // by clause
  std::vector<uint8_t> f_Meets;        // [region * clauses + clause]: 1 when it can meet it
  std::vector<size_t> f_PlacedClauses; // the clauses with a `resource` term
};
