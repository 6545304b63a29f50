// SPDX-License-Identifier: MIT
#include "model/EconomyTableModel.h"

#include "catalogue/ResName.h"
#include "model/Map.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace {

// "wine ×4, iron ×2": each type with the goods its resources stand for.
QString ResourcesText(const TEconomyRow& row) {
  // Each type shows its shown name with the goods quantity (not the count of resources), in the
  // row's catalogue order.
  QStringList parts;
  for (const TEconomyEntry& entry : row.Entries)
    parts.append(entry.Type->Shown() + QStringLiteral(" ×") + QString::number(entry.Quantity));
  return parts.join(QStringLiteral(", "));
}

} // namespace

QVariant TEconomyTableModel::NumberData(const std::optional<int64_t>& value, int role) {
  // For sorting, no value becomes -1, so it comes before every zero or positive number.
  if (role == kSortRole)
    return QVariant::fromValue(qint64(value.value_or(-1)));
  // For display, the digits, or an empty text for no value.
  return value ? QVariant(QString::number(*value)) : QVariant(QString());
}

TEconomyTableModel::TEconomyTableModel(QObject* parent) : QAbstractTableModel(parent) {}

TEconomyTableModel::~TEconomyTableModel() = default;

void TEconomyTableModel::Reset(const TMap& map) {
  // The rows, the region-to-row index that CellsChanged looks up, and the trade estimate are all
  // rebuilt inside one reset. The estimate takes the map's populations and the assumptions in
  // force.
  beginResetModel();
  f_Rows = EconomyRows(map);
  f_RowOf.clear();
  for (size_t i = 0; i < f_Rows.size(); ++i)
    f_RowOf.insert(f_Rows[i].Region, int(i));
  f_Trade = std::make_unique<TTradeEstimate>(map, map.Populations(), f_Assumptions);
  endResetModel();
}

void TEconomyTableModel::Clear() {
  beginResetModel();
  f_Rows.clear();
  f_RowOf.clear();
  f_Trade.reset();
  endResetModel();
}

void TEconomyTableModel::SetTradeAssumptions(const TTradeAssumptions& assumptions) {
  f_Assumptions = assumptions;
  // Without a map the assumptions are only kept; the next Reset builds the estimate with them.
  if (!f_Trade)
    return;
  f_Trade->SetAssumptions(assumptions);
  // Only the land trade column depends on the assumptions, so only it is signalled, over all rows.
  if (!f_Rows.empty())
    emit dataChanged(index(0, kLandTradeColumn), index(int(f_Rows.size()) - 1, kLandTradeColumn));
}

// Each touched row once; a resource off the grid lies in no described region.
void TEconomyTableModel::CellsChanged(const TMap& map, const std::vector<QPoint>& cells) {
  std::vector<int> rows;
  std::vector<const TRegion*> regions;
  // A cell off the grid gives null and is skipped, as is a region without a row. `regions` may
  // hold a region more than once; the rows are made unique below.
  for (const QPoint& cell : cells) {
    const TCell* pixel = map.GetCell(cell.x(), cell.y());
    const auto it = pixel ? f_RowOf.constFind(pixel->Region()) : f_RowOf.constEnd();
    if (it != f_RowOf.constEnd())
      rows.push_back(*it), regions.push_back(pixel->Region());
  }
  // Sorting and then unique leave each touched row once, so it is rebuilt and signalled once.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    // The row is rebuilt in place from its own region. Row indices keep the region list's order,
    // so f_RowOf stays valid.
    f_Rows[size_t(row)] = EconomyRow(*f_Rows[size_t(row)].Region);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
  }
  if (!f_Trade)
    return;
  // The neighbours' land trade follows the goods of the regions touched:
  // one signal for the rows between the first and the last of them.
  f_Trade->Update(regions);
  // first and last span the rows of every neighbour of a touched region, and one signal covers the
  // whole range. For neighbours at rows 3 and 9, rows 3 to 9 are signalled, including those in
  // between. Regions the estimate does not hold are skipped.
  int first = INT_MAX, last = -1;
  for (const TRegion* region : regions)
    if (const int32_t i = f_Trade->IndexOf(region); i >= 0)
      for (const int32_t n : f_Trade->Neighbours(i))
        if (const auto it = f_RowOf.constFind(f_Trade->Regions()[size_t(n)]); it != f_RowOf.constEnd())
          first = std::min(first, *it), last = std::max(last, *it);
  if (last >= 0)
    emit dataChanged(index(first, kLandTradeColumn), index(last, kLandTradeColumn));
}

int TEconomyTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(f_Rows.size()); }

int TEconomyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TEconomyTableModel::data(const QModelIndex& index, int role) const {
  // The enum places the count, quantity, value and land trade columns next to each other, so one
  // range test finds the number columns, which are right-aligned.
  const bool number = index.column() >= kCountColumn && index.column() <= kLandTradeColumn;
  if (role == Qt::TextAlignmentRole && number)
    return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
  // Only the display and sort roles carry data; every other role gets an empty QVariant.
  if (!index.isValid() || (role != Qt::DisplayRole && role != kSortRole))
    return QVariant();
  const TEconomyRow& row = f_Rows[size_t(index.row())];
  switch (index.column()) {
  case kRegionColumn:
    return row.Region->Name();
  case kSettlementColumn:
    return row.Region->CapitalName();
  case kResourcesColumn:
    return ResourcesText(row);
  case kCountColumn:
    return NumberData(row.Count(), role);
  case kQuantityColumn:
    return NumberData(row.Quantity(), role);
  case kValueColumn:
    return NumberData(row.Value(), role);
  case kLandTradeColumn: {
    // Empty for a described region that is no land (the sea given a block).
    const int32_t i = f_Trade ? f_Trade->IndexOf(row.Region) : -1;
    // A region the estimate does not hold gets empty text, and -1 for sorting, so it comes before
    // every land trade figure.
    if (i < 0)
      return role == kSortRole ? QVariant(-1.0) : QVariant(QString());
    // Sorting uses the raw double; the display rounds it to two decimals.
    return role == kSortRole ? QVariant(f_Trade->LandTrade(i))
                             : QVariant(QString::number(f_Trade->LandTrade(i), 'f', 2));
  }
  }
  return QVariant();
}

QVariant TEconomyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers for display get text; rows have no headers.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  switch (section) {
  case kRegionColumn:
    return QCoreApplication::translate("Economy", "Region");
  case kSettlementColumn:
    return QCoreApplication::translate("Economy", "Settlement");
  case kResourcesColumn:
    return QCoreApplication::translate("Economy", "Resources");
  case kCountColumn:
    return QCoreApplication::translate("Economy", "Count");
  case kQuantityColumn:
    return QCoreApplication::translate("Economy", "Quantity");
  case kValueColumn:
    return QCoreApplication::translate("Economy", "Own goods value");
  case kLandTradeColumn:
    return QCoreApplication::translate("Economy", "Land trade");
  }
  return QVariant();
}
