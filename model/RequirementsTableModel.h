// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

class TMapDocument;
struct TRequirement;

// Every requirement of export_descr_buildings.txt that names resources, with
// how many described regions can meet it, for a table view. Made anew from
// the document on Reset, which the view calls when resource lines or cells
// change.
class TRequirementsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn { kBuildingColumn, kLevelColumn, kGatesColumn, kClauseColumn, kRegionsColumn, kColumnCount };
  // The count as a number, for sorting and filtering.
  static constexpr int kCountRole = Qt::UserRole + 1;

  explicit TRequirementsTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // nullptr: no rows.
  void Reset(const TMapDocument* document);
  const TRequirement* Requirement(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  std::vector<const TRequirement*> f_Rows;
  std::vector<int32_t> f_Counts;
};
