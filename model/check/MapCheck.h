// SPDX-License-Identifier: MIT
#pragma once

#include "model/check/Finding.h"

#include <QPoint>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

class TMap;
class TRegion;

// The map check of one map, kept so that an edit need not run it again.
// Editing changes only the resources, so the findings come in groups: one of
// what only reading files changes (the pictures, the description, the
// strategy file's lines, resources off the map), made once; one per cell
// with resources; one per region whose described resources are not all
// placed. After an edit, RecheckCells makes the groups of the touched cells
// and their regions anew.
class TMapCheck {
public:
  // Runs the whole check of the map as it is now. The map must outlive the check.
  explicit TMapCheck(const TMap& map);

  // Runs the whole check again, after another picture or strategy file.
  void RecheckAll();
  // After an edit placed or erased resources on these cells: the groups of
  // the cells and of the regions they lie in are made anew, the rest stays.
  // Gives the groups made anew (each at most once), whose findings replace
  // every finding of the same group a list showed; see FindingsOf.
  std::vector<uint64_t> RecheckCells(const std::vector<QPoint>& cells);
  // After edits all over the map (random placement, missing resources
  // created in many regions): every cell and region group anew, in one pass
  // over the placed resources. Gives the groups that were or are now there.
  std::vector<uint64_t> RecheckResources();

  // Every finding: errors, then warnings, then notes; within a severity in
  // the order of the groups (files first, then cells by column and row, then
  // regions by colour).
  std::vector<TFinding> Findings() const;
  // The findings of one group, in the order made; none for a group without any.
  std::vector<TFinding> FindingsOf(uint64_t group) const;
  int Count(TFinding::TSeverity severity) const;
  // The number of findings of each rule, by TRule.
  std::array<int, kRuleCount> RuleCounts() const;

  // The group of the findings made from the files.
  static constexpr uint64_t kFileGroup = 0;
  static uint64_t CellGroup(QPoint cell);
  static uint64_t RegionGroup(const TRegion& region);

private:
  void CheckResources();
  void RecheckCell(QPoint cell);
  void RecheckRegion(const TRegion& region);
  void Store(uint64_t group, std::vector<TFinding>&& findings);

  const TMap& f_Map;
  std::vector<TFinding> f_FileFindings;
  std::map<uint64_t, std::vector<TFinding>> f_Groups; // cell and region groups; none empty
};

// The whole check of a map as it is now, in the order of TMapCheck::Findings.
std::vector<TFinding> CheckMap(const TMap& map);
