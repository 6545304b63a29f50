// SPDX-License-Identifier: MIT
#pragma once

#include "model/Economy.h"

#include <QAbstractTableModel>
#include <QHash>
#include <vector>

class TMap;
class TRegion;

// Each described region's placed resources as a table for a list view:
// region, settlement, resources with their quantities, count, quantity and
// trade value. An edit remakes only the rows of the regions it touched; a
// sorting proxy orders the rows.
class TEconomyTableModel : public QAbstractTableModel {
public:
  enum TColumn {
    kRegionColumn,
    kSettlementColumn,
    kResourcesColumn,
    kCountColumn,
    kQuantityColumn,
    kValueColumn,
    kColumnCount
  };
  // Numbers as numbers (-1 for no value), texts as they show, for sorting.
  static constexpr int kSortRole = Qt::UserRole;

  explicit TEconomyTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // One row per described region of the map, in the region list's order.
  void Reset(const TMap& map);
  // No rows: no map.
  void Clear();
  // Remakes the rows of these regions (others are ignored).
  void Update(const std::vector<const TRegion*>& regions);
  const std::vector<TEconomyRow>& Rows() const { return f_Rows; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  std::vector<TEconomyRow> f_Rows;
  QHash<const TRegion*, int> f_RowOf;
};
