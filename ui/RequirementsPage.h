// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class TMapDocument;
class TRequirementsTableModel;
struct TRequirement;

// The "Requirements" page: every requirement of export_descr_buildings.txt
// that names resources, with the building, the level, what it gates and how
// many described regions can meet it; filtered, when asked, to those no
// region can meet. A click on a row asks the window to tint the regions
// able to meet it.
//
// Owns its table; reads the document and follows its signals (resource
// lines, cells, map, language): while it is seen an edit judges again the
// regions it touched; hidden, the table is remade when it is shown.
class TRequirementsPage : public QWidget {
  Q_OBJECT
public:
  explicit TRequirementsPage(QWidget* parent = nullptr);

  void SetDocument(TMapDocument* document);
  QTableView* Table() const { return tbl_Requirements; }

signals:
  // The user asked to see the regions able to meet this requirement.
  void RequirementChosen(const TRequirement* requirement);

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void RetranslateUi();
  void Refresh();
  // The edit judged again by `rejudge`, while the page is seen; else later.
  void Rejudge(const std::function<void()>& rejudge);
  void ShowNote();

  TMapDocument* f_Document = nullptr;
  bool f_Stale = false; // changed while the page was hidden
  TRequirementsTableModel* f_Model;
  QSortFilterProxyModel* f_Filter;
  QCheckBox* chb_UnmetOnly;
  QLabel* lbl_RequirementsNote;
  QTableView* tbl_Requirements;
};
