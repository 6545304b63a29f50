// SPDX-License-Identifier: MIT
#include "model/EconomyTableModel.h"

#include "catalogue/ResName.h"
#include "model/Map.h"

#include <QCoreApplication>

namespace {

// "wine ×4, iron ×2": each type with the goods its resources stand for.
QString ResourcesText(const TEconomyRow& row) {
  QStringList parts;
  for (const TEconomyEntry& entry : row.Entries)
    parts.append(entry.Type->Shown() + QStringLiteral(" ×") + QString::number(entry.Quantity));
  return parts.join(QStringLiteral(", "));
}

QVariant Number(const std::optional<int64_t>& value, int role) {
  if (role == TEconomyTableModel::kSortRole)
    return QVariant::fromValue(qint64(value.value_or(-1)));
  return value ? QVariant(QString::number(*value)) : QVariant(QString());
}

} // namespace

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

void TEconomyTableModel::Update(const std::vector<const TRegion*>& regions) {
  for (const TRegion* region : regions) {
    const auto it = f_RowOf.constFind(region);
    if (it == f_RowOf.constEnd())
      continue;
    f_Rows[size_t(*it)] = EconomyRow(*region);
    emit dataChanged(index(*it, 0), index(*it, kColumnCount - 1));
  }
}

int TEconomyTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(f_Rows.size()); }

int TEconomyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TEconomyTableModel::data(const QModelIndex& index, int role) const {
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
    return Number(row.Count(), role);
  case kQuantityColumn:
    return Number(row.Quantity(), role);
  case kValueColumn:
    return Number(row.Value(), role);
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
