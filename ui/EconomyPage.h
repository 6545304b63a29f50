// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TEconomyTableModel;
class TEconomyTotalsModel;
class TMapDocument;

// The page "Economy": each described region's settlement, placed resources
// with their quantities, their count, the value of its own goods and the
// land trade it earns from its neighbours, sortable by each column and
// filtered by a text; the roads and trade rights the estimate assumes, and
// for the selected region what each neighbour pays it; under it the totals
// per type; "Save CSV..." writes what caravan-cli --print economy prints.
// The page follows the document: an edit remakes the rows of the regions of
// the cells it touched. Activating a region asks the window to show its
// settlement.
class TEconomyPage : public QWidget {
  Q_OBJECT
public:
  explicit TEconomyPage(QWidget* parent = nullptr);
  ~TEconomyPage() override;

  // The document whose map to show, nullptr for none.
  void SetDocument(const TMapDocument* document);

  QTableView* Table() const { return tbl_Regions; }
  QTableView* Totals() const { return tbl_Totals; }
  QLineEdit* Filter() const { return edt_Filter; }
  QPushButton* SaveButton() const { return btn_SaveCsv; }
  const TEconomyTableModel& Model() const { return *f_Model; }
  QSpinBox* Roads() const { return spn_Roads; }
  QCheckBox* TradeRights() const { return chb_TradeRights; }
  QLabel* Breakdown() const { return lbl_Breakdown; }
  QComboBox* RankedType() const { return cmb_RankedType; }
  QListWidget* Ranking() const { return lst_Ranking; }
  // The type whose best places the page ranks: the one chosen in the
  // palette, when it is a type with a trade value.
  void ChooseRankedType(int16_t typeId);

  // Asks for a file and writes the rows as CSV into it; says in the page
  // what became of it.
  void SaveCsv();

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

signals:
  void CellActivated(QPoint cell);

private:
  void Remake();
  void CellsChanged(const std::vector<QPoint>& cells);
  void ShowTotals();
  void Activated(const QModelIndex& index);
  void AssumptionsChanged();
  void ShowBreakdown();
  void FillRankedTypes();
  // Ranks the regions for the type chosen, now when the page is shown, else
  // when it is next shown.
  void ShowRanking();
  void RankingActivated(QListWidgetItem* item);
  void RetranslateUi();

  const TMapDocument* f_Document = nullptr;
  TEconomyTableModel* f_Model;
  TEconomyTotalsModel* f_TotalsModel;
  QSortFilterProxyModel* f_Proxy;
  QSortFilterProxyModel* f_TotalsProxy;
  QLineEdit* edt_Filter;
  QPushButton* btn_SaveCsv;
  QLabel* lbl_Totals;
  QLabel* lbl_Saved;
  QTableView* tbl_Regions;
  QTableView* tbl_Totals;
  QLabel* lbl_Roads;
  QSpinBox* spn_Roads;
  QCheckBox* chb_TradeRights;
  QLabel* lbl_TradeAssumptions;
  QLabel* lbl_Breakdown;
  QLabel* lbl_Ranking;
  QComboBox* cmb_RankedType;
  QListWidget* lst_Ranking;
  bool f_RankingStale = true;
};
