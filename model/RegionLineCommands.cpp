// SPDX-License-Identifier: MIT
#include "model/RegionLineCommands.h"

#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/RegionResources.h"

namespace {

// The catalogue's entries of a line's names, as the reader takes them.
std::vector<TResName*> Entries(const QStringList& names) {
  // Names for which the catalogue gives no entry are dropped. The others keep the line's order.
  std::vector<TResName*> entries;
  for (const QString& name : names)
    if (TResName* entry = Engine->FindOrAddResName(name, QString()))
      entries.push_back(entry);
  return entries;
}

// The cell the window shows for the step: the first region's settlement.
QPoint ShownCell(const TRegion* region) {
  // The capital when there is one, else the first cell. A region with no cells gives (-1, -1).
  const TCell* cell = region->HasCity() ? region->Capital() : region->HasPixel() ? region->GetCell(0) : nullptr;
  return cell ? QPoint(cell->x(), cell->y()) : QPoint(-1, -1);
}

class TRegionLinesCommand : public TEditCommand {
public:
  // The changes are applied here, at construction. front() needs at least one change, which
  // RegionLinesCommand checks. f_Other keeps, per change, the lists that Redescribe returned.
  TRegionLinesCommand(TMap& n_Map, TRegionResources& n_Lines, std::vector<TRegionLineChange> n_Changes,
                      std::function<QString()> n_Name)
      : TEditCommand(n_Map, ShownCell(n_Changes.front().Region), std::move(n_Name)), f_Lines(&n_Lines),
        f_Changes(std::move(n_Changes)) {
    for (const TRegionLineChange& change : f_Changes) {
      f_Lines->SetNames(change.Region, change.After);
      f_Other.push_back(Map().Redescribe(*change.Region, Entries(change.After)));
    }
  }

  // The step changes no cells, only region lines and lists.
  std::vector<QPoint> Cells() const override { return {}; }
  std::vector<const TRegion*> Regions() const override {
    std::vector<const TRegion*> regions;
    for (const TRegionLineChange& change : f_Changes)
      regions.push_back(change.Region);
    return regions;
  }

private:
  // Undoes in reverse order, so a region changed twice ends with its first change's Before.
  void Undo() override {
    for (size_t i = f_Changes.size(); i-- > 0;)
      Apply(i, f_Changes[i].Before);
  }
  void Redo() override {
    for (size_t i = 0; i < f_Changes.size(); ++i)
      Apply(i, f_Changes[i].After);
  }
  // The names, and the arrangement of lists kept swapped with the map's.
  void Apply(size_t i, const QStringList& names) {
    f_Lines->SetNames(f_Changes[i].Region, names);
    f_Other[i] = Map().Rearrange(*f_Changes[i].Region, std::move(f_Other[i]));
  }

  TRegionResources* f_Lines;
  std::vector<TRegionLineChange> f_Changes;
  std::vector<TDescribedLists> f_Other;
};

} // namespace

std::unique_ptr<TEditCommand> RegionLinesCommand(TMap& map, TRegionResources& lines,
                                                 std::vector<TRegionLineChange> changes,
                                                 std::function<QString()> name) {
  // No changes means no step, so nothing empty reaches the undo stack.
  if (changes.empty())
    return nullptr;
  return std::make_unique<TRegionLinesCommand>(map, lines, std::move(changes), std::move(name));
}
