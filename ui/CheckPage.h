// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class TFindingListModel;
class TMapDocument;

// The page "Check": the findings of the map check in a table (severity,
// cell, region, text), sortable by each column and filtered by severity and
// by rule; the whole text of the current finding stands under the table.
// Activating a finding that has a cell asks the window to show that cell.
// The page follows the document's check: after an edit it replaces only the
// findings of the touched cells and regions.
class TCheckPage : public QWidget {
  Q_OBJECT
public:
  explicit TCheckPage(QWidget* parent = nullptr);
  ~TCheckPage() override;

  // The document whose check to show, nullptr for none.
  void SetDocument(const TMapDocument* document);

  QTableView* Table() const { return tbl_Findings; }
  QComboBox* SeverityFilter() const { return cmb_Severity; }
  QComboBox* RuleFilter() const { return cmb_Rule; }

protected:
  void changeEvent(QEvent* event) override;

signals:
  void CellActivated(QPoint cell);

private:
  void Activated(const QModelIndex& index);
  void CheckRedone();
  void CheckUpdated(const std::vector<uint64_t>& groups);
  void ShowCounts();
  void ShowRules();
  void ShowWhole(const QModelIndex& index);
  void FitSeverityColumn();
  void Filter();
  void RetranslateUi();

  const TMapDocument* f_Document = nullptr;
  TFindingListModel* f_Model;
  QSortFilterProxyModel* f_Proxy;
  QComboBox* cmb_Severity;
  QComboBox* cmb_Rule;
  QLabel* lbl_Finding;
  QLabel* lbl_Counts;
  QTableView* tbl_Findings;
};
