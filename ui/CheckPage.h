// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class TFindingListModel;
class TMap;
class TMapCheck;

// The page "Check": the findings of the map check in a table (severity,
// cell, region, text), sortable by each column and filtered by severity.
// Activating a finding that has a cell asks the window to show that cell.
// The window tells the page of every edit, which then replaces only the
// findings of the touched cells and regions.
class TCheckPage : public QWidget {
  Q_OBJECT
public:
  explicit TCheckPage(QWidget* parent = nullptr);
  ~TCheckPage() override;

  // The map to check, nullptr for none; runs the whole check.
  void SetMap(const TMap* map);
  // After another region picture was read: the whole check again.
  void MapReread();
  // After an edit placed or erased resources on these cells.
  void CellsEdited(const std::vector<QPoint>& cells);
  // After edits all over the map (random resources, missing resources).
  void ResourcesEdited();

  QTableView* Table() const { return tbl_Findings; }
  QComboBox* SeverityFilter() const { return cmb_Severity; }

signals:
  void CellActivated(QPoint cell);

private:
  void Activated(const QModelIndex& index);
  void ShowCounts();

  const TMap* f_Map = nullptr;
  std::unique_ptr<TMapCheck> f_Check;
  TFindingListModel* f_Model;
  QSortFilterProxyModel* f_Proxy;
  QComboBox* cmb_Severity;
  QLabel* lbl_Counts;
  QTableView* tbl_Findings;
};
