// SPDX-License-Identifier: MIT
#pragma once

#include "model/Economy.h"
#include "model/Trade.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPoint>
#include <memory>
#include <vector>

class TMap;
class TRegion;

// Each described region's placed resources as a table for a list view:
// region, settlement, count, quantity, the value of its own goods, the land
// trade it earns from its neighbours, and the resources with their
// quantities. An edit remakes only the rows of the regions it touched (and
// the land trade of their neighbours); a sorting proxy orders the rows.
class TEconomyTableModel : public QAbstractTableModel {
public:
  // The numbers before the resources, whose text may be long.
  enum TColumn {
    kRegionColumn,
    kSettlementColumn,
    kCountColumn,
    kQuantityColumn,
    kValueColumn,
    kLandTradeColumn,
    kResourcesColumn,
    kColumnCount
  };
  // Numbers as numbers (-1 for no value), texts as they show, for sorting.
  static constexpr int kSortRole = Qt::UserRole;
  // A count or value of either economy table: its digits, empty for none;
  // for sorting a number, none below every value.
  static QVariant NumberData(const std::optional<int64_t>& value, int role);

  explicit TEconomyTableModel(QObject* parent = nullptr);
  ~TEconomyTableModel() override;

  // One row per described region of the map, in the region list's order.
  void Reset(const TMap& map);
  // The land trade estimate the rows show; nullptr without a map.
  const TTradeEstimate* Trade() const { return f_Trade.get(); }
  const TTradeAssumptions& TradeAssumptions() const { return f_Assumptions; }
  void SetTradeAssumptions(const TTradeAssumptions& assumptions);
  // No rows: no map.
  void Clear();
  // Remakes the rows of the regions of these cells of `map` (the map of the
  // last Reset), after resources were placed or erased there.
  void CellsChanged(const TMap& map, const std::vector<QPoint>& cells);
  const std::vector<TEconomyRow>& Rows() const { return f_Rows; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  std::vector<TEconomyRow> f_Rows;
  QHash<const TRegion*, int> f_RowOf;
  TTradeAssumptions f_Assumptions;
  std::unique_ptr<TTradeEstimate> f_Trade;
};
