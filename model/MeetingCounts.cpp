// SPDX-License-Identifier: MIT
#include "model/MeetingCounts.h"

#include "model/Requirements.h"

namespace {

bool HasResourceTerm(const TRequirement& requirement) {
  for (const auto& all : requirement.AnyOf)
    for (const TRequirement::TTerm& term : all)
      if (term.Kind == TRequirement::TTerm::TKind::Resource)
        return true;
  return false;
}

} // namespace

TMeetingCounts::TMeetingCounts(const TRequirements& requirements, const TRegionFacts& facts)
    : f_Requirements(requirements), f_Facts(facts) {
  const std::vector<TRequirement>& clauses = requirements.Clauses();
  const size_t regions = facts.Regions().size();
  f_Counts.assign(clauses.size(), 0);
  f_Meets.assign(regions * clauses.size(), 0);
  for (size_t c = 0; c < clauses.size(); ++c) {
    if (HasResourceTerm(clauses[c]))
      f_PlacedClauses.push_back(c);
    for (size_t i = 0; i < regions; ++i)
      if (facts.Evaluate(clauses[c], i) != TTruth::False) {
        f_Meets[i * clauses.size() + c] = 1;
        ++f_Counts[c];
      }
  }
}

std::vector<size_t> TMeetingCounts::Rejudge(size_t i, bool cellsOnly) {
  const std::vector<TRequirement>& clauses = f_Requirements.Clauses();
  std::vector<size_t> changed;
  const auto judge = [&](size_t c) {
    const uint8_t meets = f_Facts.Evaluate(clauses[c], i) != TTruth::False ? 1 : 0;
    uint8_t& was = f_Meets[i * clauses.size() + c];
    if (meets == was)
      return;
    f_Counts[c] += meets ? 1 : -1;
    was = meets;
    changed.push_back(c);
  };
  if (cellsOnly) {
    for (const size_t c : f_PlacedClauses)
      judge(c);
  } else {
    for (size_t c = 0; c < clauses.size(); ++c)
      judge(c);
  }
  return changed;
}
