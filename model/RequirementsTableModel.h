// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

class TMapDocument;
class TMeetingCounts;
class TRegion;
struct TRequirement;

// Every requirement of export_descr_buildings.txt that names resources, with
// how many described regions can meet it, for a table view. Made anew from
// the document on Reset; after an edit of some regions' lines or cells,
// Rejudge judges those regions again and changes only the counts that moved.
class TRequirementsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn { kBuildingColumn, kLevelColumn, kGatesColumn, kClauseColumn, kRegionsColumn, kColumnCount };
  // The count as a number, for sorting and filtering.
  static constexpr int kCountRole = Qt::UserRole + 1;

  explicit TRequirementsTableModel(QObject* parent = nullptr);
  ~TRequirementsTableModel() override;

  // nullptr: no rows.
  void Reset(const TMapDocument* document);
  // After an edit of these regions' resource lines.
  void Rejudge(const std::vector<const TRegion*>& regions);
  // After an edit of these cells.
  void RejudgeCells(const std::vector<QPoint>& cells);
  const TRequirement* Requirement(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  void ShowChanged(const std::vector<size_t>& clauses);

  std::vector<const TRequirement*> f_Rows; // the document's clauses, in order
  std::unique_ptr<TMeetingCounts> f_Meeting;
};
