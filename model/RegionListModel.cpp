// SPDX-License-Identifier: MIT
#include "model/RegionListModel.h"

#include "model/Map.h"
#include "model/Region.h"

#include <QItemSelectionModel>
#include <algorithm>

// One row more than the stored regions, for the "All regions" row 0.
TRegionListModel::TRegionListModel(const TMap& map, QObject* parent)
    : QAbstractListModel(parent), f_Map(map), f_Rows(map.RegionStoreCount() + 1) {}

// A flat list: only the invisible root has rows.
int TRegionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : f_Rows; }

QVariant TRegionListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= f_Rows)
    return QVariant();
  if (index.row() == 0)
    return TMap::AllRegionsItem();
  return f_Map.RegionItemText(index.row(), Region(index.row()));
}

// Row 1 is the region numbered 0.
TRegion* TRegionListModel::Region(int row) const {
  return row >= 1 && row < f_Rows ? f_Map.RegionByNo(row - 1) : nullptr;
}

// Region number 0 gives row 1. A region not yet numbered (No -1) gives row 0, the "All regions"
// row.
int TRegionListModel::RowOf(const TRegion& region) { return region.No() + 1; }

// Rows are only ever added, never removed. Every row, old or new, is then refreshed.
void TRegionListModel::MapReplaced() {
  const int rows = f_Map.RegionStoreCount() + 1;
  if (rows > f_Rows) {
    beginInsertRows(QModelIndex(), f_Rows, rows - 1);
    f_Rows = rows;
    endInsertRows();
  }
  emit dataChanged(index(0), index(f_Rows - 1), {Qt::DisplayRole});
}

void TRegionListModel::Retranslate() { emit dataChanged(index(0), index(f_Rows - 1), {Qt::DisplayRole}); }

bool TRegionListModel::AllSelected(const QItemSelectionModel& selection) { return selection.isRowSelected(0); }

// Row 0 overrides any other selected rows. Otherwise the rows are sorted so that the result
// follows list order, not the order of selection, and rows out of range are skipped.
std::vector<TRegion*> TRegionListModel::SelectedRegions(const QItemSelectionModel& selection) const {
  if (AllSelected(selection))
    return f_Map.RegionsInListOrder();
  std::vector<int> rows;
  for (const QModelIndex& index : selection.selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  std::vector<TRegion*> regions;
  for (int row : rows)
    if (TRegion* region = Region(row))
      regions.push_back(region);
  return regions;
}

QString TRegionListModel::Description(const QItemSelectionModel& selection) const {
  const std::vector<TRegion*> selected = SelectedRegions(selection);
  return f_Map.DescribeRegions(AllSelected(selection), std::vector<const TRegion*>(selected.begin(), selected.end()));
}
