// SPDX-License-Identifier: MIT
#pragma once

#include "model/check/Finding.h"

#include <QPoint>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TMap;
class TMeetingCounts;
class TRegion;
class TRegionResources;
class TRequirements;

// The map check of one map, kept so that an edit need not run it again.
// Editing changes only the resources, so the findings come in groups: one of
// what only reading files changes (the pictures, the description, the
// strategy file's lines, resources off the map), made once; one per cell
// with resources; one per region whose described resources are not all
// placed. After an edit, RecheckCells makes the groups of the touched cells
// and their regions anew.
class TMapCheck {
public:
  // Runs the whole check of the map as it is now. The map must outlive the
  // check, and so must `lines`, the resource lines of descr_regions.txt with
  // the declared names, whose rules run only when given, and
  // `requirements`, those of export_descr_buildings.txt that name
  // resources, judged only with the lines.
  explicit TMapCheck(const TMap& map, const TRegionResources* lines = nullptr,
                     const TRequirements* requirements = nullptr);
  ~TMapCheck();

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
  // After edits of these regions' resource lines: their groups anew, with
  // the group of the declared hidden names no region holds. Gives the groups
  // made anew.
  std::vector<uint64_t> RecheckRegionLines(const std::vector<const TRegion*>& regions);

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
  static uint64_t RegionLineGroup(const TRegion& region);
  // The group of the declared hidden names that no region holds.
  static const uint64_t kUnheldGroup;
  // The group of the requirement clause i, when no region can meet it.
  static uint64_t RequirementGroup(size_t clause);

private:
  void CheckResources();
  void RecheckCell(QPoint cell);
  void RecheckRegion(const TRegion& region);
  void Store(uint64_t group, std::vector<TFinding>&& findings);
  void RecheckRegionLine(const TRegion& region);
  void RecheckUnheld();
  // The requirements judged afresh for every region, or for these regions
  // after an edit of their lines (or only their cells): each clause whose
  // count of regions changed has its group made anew.
  void JudgeRequirements();
  void RejudgeRequirements(const std::vector<const TRegion*>& regions, bool cellsOnly, std::set<uint64_t>& made);
  void StoreRequirement(size_t clause);

  const TMap& f_Map;
  const TRegionResources* f_Lines;
  const TRequirements* f_Requirements;
  std::unique_ptr<TMeetingCounts> f_Meeting; // while the requirements are judged
  std::vector<TFinding> f_FileFindings;
  std::map<uint64_t, std::vector<TFinding>> f_Groups; // cell and region groups; none empty
};

// The whole check of a map as it is now, in the order of TMapCheck::Findings.
std::vector<TFinding> CheckMap(const TMap& map);
