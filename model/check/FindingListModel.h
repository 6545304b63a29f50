// SPDX-License-Identifier: MIT
#pragma once

#include "model/check/Finding.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

class TMapCheck;

// The findings of a map check as a table for a list view: severity, cell,
// region, text. After an edit only the rows of the groups the check made anew
// are replaced, so a list of thousands of findings follows every click
// without being made again; a sorting proxy orders the rows.
class TFindingListModel : public QAbstractTableModel {
public:
  enum TColumn { kSeverityColumn, kCellColumn, kRegionColumn, kTextColumn, kColumnCount };
  // The severity as a number (errors lowest), for sorting and filtering.
  static constexpr int kSeverityRole = Qt::UserRole;
  // The cell as a QPoint; no value for a finding without a cell.
  static constexpr int kCellRole = Qt::UserRole + 1;
  // The rule as a number (TFinding::TRule), for filtering.
  static constexpr int kRuleRole = Qt::UserRole + 2;

  explicit TFindingListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Every finding of the check, in its order.
  void Reset(const TMapCheck& check);
  // No findings: no map.
  void Clear();
  // After check.RecheckCells gave `groups`: their old rows go, their new
  // findings come at the end.
  void Update(const TMapCheck& check, const std::vector<uint64_t>& groups);
  // The interface language changed: every text and heading reads anew.
  void Retranslate();
  const TFinding& At(int row) const { return f_Rows[size_t(row)]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  std::vector<TFinding> f_Rows;
};
