// SPDX-License-Identifier: MIT
#include "ui/RequirementsPage.h"

#include "model/MapDocument.h"
#include "model/Requirements.h"
#include "model/RequirementsTableModel.h"
#include "ui/MakeWidget.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Rows no region can meet, when asked.
class TUnmetFilter : public QSortFilterProxyModel {
public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // Applies filterAcceptsRow again to every row of the model.
  void SetUnmetOnly(bool only) {
    f_UnmetOnly = only;
    invalidateRowsFilter();
  }

protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    // With the filter on, a row stays only when its kCountRole value in column 0 is 0, that is,
    // when no region can meet it. With the filter off, every row stays.
    return !f_UnmetOnly || sourceModel()->index(row, 0, parent).data(TRequirementsTableModel::kCountRole).toInt() == 0;
  }

private:
  bool f_UnmetOnly = false;
};

} // namespace

TRequirementsPage::TRequirementsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RequirementsPage"));
  f_Model = new TRequirementsTableModel(this);
  f_Filter = new TUnmetFilter(this);
  f_Filter->setSourceModel(f_Model);
  // Any sorting through the proxy compares the kCountRole values, not the display text.
  f_Filter->setSortRole(TRequirementsTableModel::kCountRole);
  chb_UnmetOnly = CheckBox(this, u"chb_UnmetOnly", false);
  lbl_RequirementsNote = Label(this, u"lbl_RequirementsNote");
  lbl_RequirementsNote->setWordWrap(true);
  tbl_Requirements = Named(new QTableView(this), u"tbl_Requirements");
  tbl_Requirements->setModel(f_Filter);
  tbl_Requirements->setSelectionBehavior(QAbstractItemView::SelectRows);
  tbl_Requirements->setSelectionMode(QAbstractItemView::SingleSelection);
  tbl_Requirements->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tbl_Requirements->verticalHeader()->hide();
  // One line of text a row: the clause is read across, not wrapped.
  tbl_Requirements->verticalHeader()->setDefaultSectionSize(tbl_Requirements->fontMetrics().height() + 6);
  tbl_Requirements->setWordWrap(false);
  tbl_Requirements->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every column fits its contents except the clause column, which takes the spare width.
  tbl_Requirements->horizontalHeader()->setSectionResizeMode(TRequirementsTableModel::kClauseColumn,
                                                             QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(chb_UnmetOnly);
  layout->addWidget(lbl_RequirementsNote);
  layout->addWidget(tbl_Requirements, 1);
  // The note counts the rows shown, so it is redone after the filter changes.
  connect(chb_UnmetOnly, &QCheckBox::toggled, this, [this](bool only) {
    static_cast<TUnmetFilter*>(f_Filter)->SetUnmetOnly(only);
    ShowNote();
  });
  connect(tbl_Requirements, &QTableView::clicked, this, [this](const QModelIndex& index) {
    // The index belongs to the proxy; mapToSource gives the model's own row.
    emit RequirementChosen(f_Model->Requirement(f_Filter->mapToSource(index).row()));
  });
  RetranslateUi();
}

void TRequirementsPage::SetDocument(TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (document) {
    connect(document, &TMapDocument::MapReplaced, this, &TRequirementsPage::Refresh);
    // An edit of the lines judges again only the regions it names. The lambda captures by
    // reference, which holds because Rejudge calls it before returning.
    connect(document, &TMapDocument::RegionResourcesChanged, this,
            [this](const std::vector<const TRegion*>& regions) { Rejudge([&] { f_Model->Rejudge(regions); }); });
    // A change of cells judges again only the regions of those cells.
    connect(document, &TMapDocument::CellsChanged, this,
            [this](const std::vector<QPoint>& cells) { Rejudge([&] { f_Model->RejudgeCells(cells); }); });
  }
  Refresh();
}

// Judging every requirement for every region takes milliseconds on a big
// mod: done while the page is seen, and once when it is shown again.
void TRequirementsPage::Refresh() {
  // The model is marked stale only when a document is open and the page is hidden. With no
  // document, Reset runs at once with null.
  f_Stale = f_Document && !isVisible();
  if (!f_Stale)
    f_Model->Reset(f_Document);
  ShowNote();
}

// While the page is seen, an edit judges again only the regions it touched.
void TRequirementsPage::Rejudge(const std::function<void()>& rejudge) {
  // While hidden or already stale, the partial judgement is skipped and the page is marked stale.
  // The full Refresh in showEvent then replaces the whole table.
  if (f_Stale || !isVisible()) {
    f_Stale = f_Document != nullptr;
    return;
  }
  rejudge();
  ShowNote();
}

void TRequirementsPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (f_Stale)
    Refresh();
}

void TRequirementsPage::ShowNote() {
  QString note;
  if (f_Document) {
    const TRequirements& requirements = f_Document->Requirements();
    // The note is chosen in this order: no buildings file, a load error, then the counts. "%3
    // shown" is the number of rows left after the filter.
    if (f_Document->Location().Buildings.isEmpty())
      note = tr("The campaign has no export_descr_buildings.txt beside it, in the mod's data folder or in the game "
                "folder.");
    else if (!requirements.Error().isEmpty())
      note = requirements.Error();
    else
      note = tr("%1 requirement(s) of %2 name resources; %3 shown.")
                 .arg(requirements.Clauses().size())
                 .arg(QDir::toNativeSeparators(f_Document->Location().Buildings))
                 .arg(f_Filter->rowCount());
  }
  lbl_RequirementsNote->setText(note);
}

void TRequirementsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

void TRequirementsPage::RetranslateUi() {
  chb_UnmetOnly->setText(tr("Only those no region can meet"));
  // Refresh also rebuilds the model.
  Refresh(); // the table's headers and the note in the new language
}
