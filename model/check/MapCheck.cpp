// SPDX-License-Identifier: MIT
#include "model/check/MapCheck.h"

#include "model/Map.h"
#include "model/MeetingCounts.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/check/CheckRules.h"

#include <algorithm>
#include <unordered_set>

namespace {

// A group number holds its kind from bit 40 up and the kind's key below it. Kind 0 is the file
// group and 4 the unheld group, so no two kinds share a number. For example, cell (12,34) gives
// kCellGroups | 786432 | 34.
constexpr uint64_t kCellGroups = uint64_t(1) << 40;
constexpr uint64_t kRegionGroups = uint64_t(2) << 40;
constexpr uint64_t kRegionLineGroups = uint64_t(3) << 40;
constexpr uint64_t kRequirementGroups = uint64_t(5) << 40;

} // namespace

const uint64_t TMapCheck::kUnheldGroup = uint64_t(4) << 40;

// The whole check runs here, so Findings has results as soon as the object exists.
TMapCheck::TMapCheck(const TMap& map, const TRegionResources* lines, const TRequirements* requirements)
    : f_Map(map), f_Lines(lines), f_Requirements(requirements) {
  RecheckAll();
}

TMapCheck::~TMapCheck() = default;

uint64_t TMapCheck::RequirementGroup(size_t clause) { return kRequirementGroups | uint64_t(uint32_t(clause)); }

uint64_t TMapCheck::RegionLineGroup(const TRegion& region) {
  return kRegionLineGroups | uint64_t(uint16_t(region.Ind()));
}

uint64_t TMapCheck::CellGroup(QPoint cell) {
  // Column goes in bits 16–31 and row in bits 0–15, each cut to 16 bits. The std::map therefore
  // orders cell groups by column, then row, which is the order Findings promises.
  return kCellGroups | uint64_t(uint16_t(cell.x())) << 16 | uint64_t(uint16_t(cell.y()));
}

uint64_t TMapCheck::RegionGroup(const TRegion& region) { return kRegionGroups | uint64_t(uint16_t(region.Ind())); }

// The file rules append straight to f_FileFindings without Store, so their findings keep Group 0,
// which is kFileGroup. Line rules run only with f_Lines; requirement rules run only when the
// requirements are present as well.
void TMapCheck::RecheckAll() {
  f_FileFindings.clear();
  f_Groups.clear();
  CheckPictureColors(f_Map, f_FileFindings);
  CheckRegions(f_Map, f_FileFindings);
  CheckStratLines(f_Map, f_FileFindings);
  CheckOffMapResources(f_Map, f_FileFindings);
  CheckResources();
  if (!f_Lines)
    return;
  CheckHiddenLine(*f_Lines, f_FileFindings);
  if (f_Requirements)
    CheckRequirementsRead(*f_Requirements, f_FileFindings);
  for (const TRegionResources::TLine& line : f_Lines->Lines())
    RecheckRegionLine(*line.Region);
  RecheckUnheld();
  JudgeRequirements();
}

// f_Meeting is reset first, so without lines or requirements RejudgeRequirements returns at once.
// Otherwise every clause's group is stored, and it stays absent when some region meets the clause.
void TMapCheck::JudgeRequirements() {
  f_Meeting.reset();
  if (!f_Lines || !f_Requirements)
    return;
  f_Meeting = std::make_unique<TMeetingCounts>(*f_Requirements, *f_Lines, f_Map);
  for (size_t c = 0; c < f_Requirements->Clauses().size(); ++c)
    StoreRequirement(c);
}

void TMapCheck::RejudgeRequirements(const std::vector<const TRegion*>& regions, bool cellsOnly,
                                    std::set<uint64_t>& made) {
  if (!f_Meeting)
    return;
  // Only clauses whose counts Rejudge reports as changed are stored again and added to made.
  for (const size_t c : f_Meeting->Rejudge(regions, cellsOnly)) {
    StoreRequirement(c);
    made.insert(RequirementGroup(c));
  }
}

void TMapCheck::StoreRequirement(size_t clause) {
  std::vector<TFinding> findings;
  // A clause gives a finding only when its count is zero. Otherwise Store erases its group, and
  // any earlier finding for it disappears.
  if (f_Meeting->Count(clause) == 0)
    CheckUnmetRequirement(f_Requirements->Clauses()[clause], findings);
  Store(RequirementGroup(clause), std::move(findings));
}

void TMapCheck::RecheckRegionLine(const TRegion& region) {
  std::vector<TFinding> findings;
  CheckRegionLine(*f_Lines, region, findings);
  Store(RegionLineGroup(region), std::move(findings));
}

void TMapCheck::RecheckUnheld() {
  std::vector<TFinding> findings;
  CheckUnheldHidden(*f_Lines, f_Requirements, findings);
  Store(kUnheldGroup, std::move(findings));
}

std::vector<uint64_t> TMapCheck::RecheckRegionLines(const std::vector<const TRegion*>& regions) {
  std::set<uint64_t> made;
  for (const TRegion* region : regions) {
    // The described lists follow the line: the region's placed-resource note too.
    RecheckRegion(*region);
    made.insert(RegionGroup(*region));
    if (f_Lines) {
      RecheckRegionLine(*region);
      made.insert(RegionLineGroup(*region));
    }
  }
  if (f_Lines) {
    RecheckUnheld();
    made.insert(kUnheldGroup);
  }
  RejudgeRequirements(regions, false, made);
  return std::vector<uint64_t>(made.begin(), made.end());
}

// One pass over the placed resources rather than over the cells: a map of
// millions of cells holds some thousands of resources.
void TMapCheck::CheckResources() {
  // Records cells already checked, so quantity-block cells that also show on the map are not
  // checked twice.
  std::unordered_set<uint64_t> checked;
  for (int32_t i = 0; i < f_Map.ResVisibleCount(); ++i) {
    const TRes* res = f_Map.GetResVisible(i);
    const TCell* cell = res->Cell();
    // A cell holding several resources is listed once for each of them. Acting only on its first
    // resource checks each cell once.
    if (cell && cell->GetRes(0) == res) {
      RecheckCell(QPoint(cell->x(), cell->y()));
      checked.insert(CellGroup(QPoint(cell->x(), cell->y())));
    }
  }
  // Resources of a quantity block the map does not show have findings too.
  for (const auto& [x, y] : f_Map.Blocks().Cells())
    if (!checked.count(CellGroup(QPoint(x, y))))
      RecheckCell(QPoint(x, y));
  // Every region is visited; Store leaves the group of a region without findings absent.
  for (int16_t i = 0; i < f_Map.RegionCount(); ++i)
    RecheckRegion(*f_Map.GetRegion(i));
}

void TMapCheck::Store(uint64_t group, std::vector<TFinding>&& findings) {
  // Erasing instead of storing an empty list keeps f_Groups free of empty groups. The Group stamp
  // below lets the list model match rows to their group.
  if (findings.empty()) {
    f_Groups.erase(group);
    return;
  }
  for (TFinding& finding : findings)
    finding.Group = group;
  f_Groups[group] = std::move(findings);
}

void TMapCheck::RecheckCell(QPoint cell) {
  std::vector<TFinding> findings;
  if (const TCell* pixel = f_Map.GetCell(cell.x(), cell.y()))
    CheckCellResources(*pixel, findings);
  // Quantity rules run even when GetCell finds no cell at that point, so block resources off the
  // picture still get findings.
  CheckCellQuantities(f_Map, cell, findings);
  Store(CellGroup(cell), std::move(findings));
}

void TMapCheck::RecheckRegion(const TRegion& region) {
  std::vector<TFinding> findings;
  CheckRegionResources(region, findings);
  Store(RegionGroup(region), std::move(findings));
}

std::vector<uint64_t> TMapCheck::RecheckCells(const std::vector<QPoint>& cells) {
  std::set<uint64_t> made;
  std::set<const TRegion*> regions;
  for (const QPoint cell : cells) {
    // A cell listed twice is skipped by testing the result of made's insert. Regions are collected
    // in a set, so each is rechecked once however many of its cells were touched.
    if (!made.insert(CellGroup(cell)).second)
      continue;
    RecheckCell(cell);
    if (const TCell* pixel = f_Map.GetCell(cell.x(), cell.y()))
      if (const TRegion* region = pixel->Region())
        regions.insert(region);
  }
  for (const TRegion* region : regions) {
    RecheckRegion(*region);
    made.insert(RegionGroup(*region));
  }
  // Passing true tells Rejudge that only cells changed, not resource lines.
  RejudgeRequirements(std::vector<const TRegion*>(regions.begin(), regions.end()), true, made);
  return std::vector<uint64_t>(made.begin(), made.end());
}

std::vector<uint64_t> TMapCheck::RecheckResources() {
  // Groups that existed before are collected and reported too, so the list model drops the rows of
  // groups that are now gone; f_FileFindings is left as it is.
  std::set<uint64_t> groups;
  for (const auto& [group, findings] : f_Groups)
    groups.insert(group);
  f_Groups.clear();
  CheckResources();
  if (f_Lines) {
    for (const TRegionResources::TLine& line : f_Lines->Lines())
      RecheckRegionLine(*line.Region);
    RecheckUnheld();
  }
  JudgeRequirements();
  for (const auto& [group, findings] : f_Groups)
    groups.insert(group);
  return std::vector<uint64_t>(groups.begin(), groups.end());
}

std::vector<TFinding> TMapCheck::Findings() const {
  std::vector<TFinding> all = f_FileFindings;
  for (const auto& [group, findings] : f_Groups)
    all.insert(all.end(), findings.begin(), findings.end());
  // The stable sort keeps group order within a severity: file findings first, then f_Groups in key
  // order.
  std::stable_sort(all.begin(), all.end(),
                   [](const TFinding& a, const TFinding& b) { return a.Severity < b.Severity; });
  return all;
}

std::vector<TFinding> TMapCheck::FindingsOf(uint64_t group) const {
  if (group == kFileGroup)
    return f_FileFindings;
  const auto it = f_Groups.find(group);
  // Returns a copy; an unknown group gives an empty list.
  return it == f_Groups.end() ? std::vector<TFinding>() : it->second;
}

int TMapCheck::Count(TFinding::TSeverity severity) const {
  const auto counted = [&](const std::vector<TFinding>& findings) {
    return int(std::count_if(findings.begin(), findings.end(),
                             [&](const TFinding& finding) { return finding.Severity == severity; }));
  };
  int count = counted(f_FileFindings);
  for (const auto& [group, findings] : f_Groups)
    count += counted(findings);
  return count;
}

std::array<int, kRuleCount> TMapCheck::RuleCounts() const {
  std::array<int, kRuleCount> counts{};
  const auto add = [&counts](const std::vector<TFinding>& findings) {
    for (const TFinding& finding : findings)
      ++counts[size_t(finding.Rule)];
  };
  add(f_FileFindings);
  for (const auto& [group, findings] : f_Groups)
    add(findings);
  return counts;
}

// The temporary check has no lines or requirements, so only the map, picture and strategy rules
// run.
std::vector<TFinding> CheckMap(const TMap& map) { return TMapCheck(map).Findings(); }
