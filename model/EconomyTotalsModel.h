// SPDX-License-Identifier: MIT
#pragma once

#include "model/Economy.h"
#include "model/EconomyTableModel.h"

#include <QAbstractTableModel>
#include <vector>

// The campaign's placed resources per type, summed over the described
// regions: type, count, quantity and trade value, for a list view.
class TEconomyTotalsModel : public QAbstractTableModel {
public:
  enum TColumn { kTypeColumn, kCountColumn, kQuantityColumn, kValueColumn, kColumnCount };
  // Numbers as numbers (-1 for no value), texts as they show, for sorting.
  static constexpr int kSortRole = TEconomyTableModel::kSortRole;

  explicit TEconomyTotalsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetTotals(std::vector<TEconomyEntry> totals);
  const std::vector<TEconomyEntry>& Totals() const { return f_Totals; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  std::vector<TEconomyEntry> f_Totals;
};
