// SPDX-License-Identifier: MIT
#include "model/EconomyTableModel.h"

#include "catalogue/ResName.h"
#include "model/Map.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// "wine ×4, iron ×2": each type with the goods its resources stand for.
QString ResourcesText(const TEconomyRow& row) {
  QStringList parts;
  for (const TEconomyEntry& entry : row.Entries)
    parts.append(entry.Type->Shown() + QStringLiteral(" ×") + QString::number(entry.Quantity));
  return parts.join(QStringLiteral(", "));
}

} // namespace

QVariant TEconomyTableModel::NumberData(const std::optional<int64_t>& value, int role) {
  if (role == kSortRole)
    return QVariant::fromValue(qint64(value.value_or(-1)));
  return value ? QVariant(QString::number(*value)) : QVariant(QString());
}

void TEconomyTableModel::Reset(const TMap& map) {
  beginResetModel();
  f_Rows = EconomyRows(map);
  f_RowOf.clear();
  for (size_t i = 0; i < f_Rows.size(); ++i)
    f_RowOf.insert(f_Rows[i].Region, int(i));
  endResetModel();
}

void TEconomyTableModel::Clear() {
  beginResetModel();
  f_Rows.clear();
  f_RowOf.clear();
  endResetModel();
}

// Each touched row once; a resource off the grid lies in no described region.
void TEconomyTableModel::CellsChanged(const TMap& map, const std::vector<QPoint>& cells) {
  std::vector<int> rows;
  for (const QPoint& cell : cells) {
    const TPixel* pixel = map.GetPixel(cell.x(), cell.y());
    const auto it = pixel ? f_RowOf.constFind(pixel->Region()) : f_RowOf.constEnd();
    if (it != f_RowOf.constEnd())
      rows.push_back(*it);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    f_Rows[size_t(row)] = EconomyRow(*f_Rows[size_t(row)].Region);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
  }
}

int TEconomyTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(f_Rows.size()); }

int TEconomyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TEconomyTableModel::data(const QModelIndex& index, int role) const {
  const bool number = index.column() >= kCountColumn && index.column() <= kValueColumn;
  if (role == Qt::TextAlignmentRole && number)
    return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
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
  }
  return QVariant();
}

QVariant TEconomyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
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
    return QCoreApplication::translate("Economy", "Trade value");
  }
  return QVariant();
}
