// SPDX-License-Identifier: MIT
#include "ui/RegionListBox.h"

#include "model/MapDocument.h"
#include "model/Region.h"
#include "model/RegionListModel.h"

#include <QItemSelectionModel>

TRegionListBox::TRegionListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true); // real mods list over a thousand regions
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Enter or a double click (as the platform decides) emits the row number as the document's
  // region list numbers it.
  connect(this, &QListView::activated, this, [this](const QModelIndex& index) { emit RegionActivated(index.row()); });
}

void TRegionListBox::SetDocument(TMapDocument* document) {
  f_Document = document;
  // Passing nullptr empties the view; setModel also makes a fresh selection model of its own,
  // which the next lines replace.
  setModel(document ? &document->RegionList() : nullptr);
  if (document) {
    // The view shows the document's selection, the one the fills use, in
    // place of the one setModel made for it.
    QItemSelectionModel* made = selectionModel();
    // setSelectionModel does not delete the selection model it replaces, so the one setModel made
    // is deleted by hand once the view no longer uses it.
    setSelectionModel(&document->RegionSelection());
    delete made;
    // Rows the document adds later go through the current filter too, so a new region that does
    // not match starts out hidden.
    connect(&document->RegionList(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { ApplyFilter(first, last); });
    // On an empty list this is ApplyFilter(0, -1), whose loop runs no times.
    ApplyFilter(0, Count() - 1);
  }
}

int TRegionListBox::Count() const { return f_Document ? f_Document->RegionList().rowCount() : 0; }

QString TRegionListBox::Text(int row) const {
  return f_Document ? f_Document->RegionList().data(f_Document->RegionList().index(row)).toString() : QString();
}

TRegion* TRegionListBox::Region(int row) const { return f_Document ? f_Document->RegionList().Region(row) : nullptr; }

bool TRegionListBox::IsSelected(int row) const {
  return f_Document && f_Document->RegionSelection().isRowSelected(row);
}

void TRegionListBox::SetRowSelected(int row, bool selected) {
  if (f_Document)
    f_Document->RegionSelection().select(f_Document->RegionList().index(row),
                                         selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void TRegionListBox::SetFilter(const QString& text) {
  // Trimmed, so text of only spaces becomes empty and every row shows again.
  f_Filter = text.trimmed();
  ApplyFilter(0, Count() - 1);
}

bool TRegionListBox::Matches(int row) const {
  if (f_Filter.isEmpty() || row == 0)
    return true;
  const TRegion* region = Region(row);
  if (!region || region->IndNamed() < 0) // a colour no description names: its row text is all it has
    return Text(row).contains(f_Filter, Qt::CaseInsensitive);
  // A region a description names matches by its own name or its settlement's name, not by its row
  // text.
  return region->Name().contains(f_Filter, Qt::CaseInsensitive) ||
         region->CapitalName().contains(f_Filter, Qt::CaseInsensitive);
}

// One selection change for the whole pass, not one per hidden row.
void TRegionListBox::ApplyFilter(int first, int last) {
  if (!f_Document)
    return;
  QItemSelection hidden;
  for (int row = first; row <= last; ++row) {
    const bool hide = !Matches(row);
    setRowHidden(row, hide);
    // Only selected rows that are now hidden are gathered; a row shown again does not get its
    // selection back.
    if (hide && IsSelected(row)) {
      const QModelIndex index = f_Document->RegionList().index(row);
      hidden.select(index, index);
    }
  }
  if (!hidden.isEmpty())
    f_Document->RegionSelection().select(hidden, QItemSelectionModel::Deselect);
}
