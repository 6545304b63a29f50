// SPDX-License-Identifier: MIT
#include "model/EconomyTotalsModel.h"

#include "model/EconomyTableModel.h"

#include "catalogue/ResName.h"

#include <QCoreApplication>

void TEconomyTotalsModel::SetTotals(std::vector<TEconomyEntry> totals) {
  // The whole table is replaced in one reset. The totals vector is taken by value and moved in.
  beginResetModel();
  f_Totals = std::move(totals);
  endResetModel();
}

int TEconomyTotalsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(f_Totals.size());
}

int TEconomyTotalsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TEconomyTotalsModel::data(const QModelIndex& index, int role) const {
  // Every column except the type is a number and right-aligned.
  if (role == Qt::TextAlignmentRole && index.column() != kTypeColumn)
    return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
  if (!index.isValid() || (role != Qt::DisplayRole && role != kSortRole))
    return QVariant();
  const TEconomyEntry& entry = f_Totals[size_t(index.row())];
  // Formatting is shared with the region table, so a missing value shows empty and sorts as -1 in
  // both tables.
  const auto number = [role](const std::optional<int64_t>& value) {
    return TEconomyTableModel::NumberData(value, role);
  };
  switch (index.column()) {
  case kTypeColumn:
    return entry.Type->Shown();
  case kCountColumn:
    // Count and quantity always hold a number, so they always show digits; only the value can be
    // empty.
    return number(entry.Count);
  case kQuantityColumn:
    return number(entry.Quantity);
  case kValueColumn:
    return number(entry.Value);
  }
  return QVariant();
}

QVariant TEconomyTotalsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers for display get text.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  switch (section) {
  case kTypeColumn:
    return QCoreApplication::translate("Economy", "Type");
  case kCountColumn:
    return QCoreApplication::translate("Economy", "Count");
  case kQuantityColumn:
    return QCoreApplication::translate("Economy", "Quantity");
  case kValueColumn:
    return QCoreApplication::translate("Economy", "Trade value");
  }
  return QVariant();
}
