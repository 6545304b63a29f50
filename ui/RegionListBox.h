// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

class TMapDocument;
class TRegion;

// The region list `lbx_Regions`: shows the document's region list and its
// selection, which the document owns; the fills and the region description
// act on that selection. Several rows can be selected (Ctrl and Shift extend
// the selection).
class TRegionListBox : public QListView {
  Q_OBJECT
public:
  explicit TRegionListBox(QWidget* parent = nullptr);

  // The document whose list to show; nullptr shows none.
  void SetDocument(TMapDocument* document);

  int Count() const;
  QString Text(int row) const;
  TRegion* Region(int row) const;
  bool IsSelected(int row) const;
  // Adds the row to the selection, or takes it out, as a Ctrl+click does.
  void SetRowSelected(int row, bool selected = true);

  // Hides the regions whose name and settlement's name both lack `text`
  // (case-insensitive); row 0 stays. Rows are hidden, not removed, so the
  // row numbers keep their meaning; a hidden row loses its selection, so
  // that no command acts on a region the user cannot see.
  void SetFilter(const QString& text);
  const QString& Filter() const { return f_Filter; }

signals:
  // Enter or a double click on a row.
  void RegionActivated(int row);

private:
  bool Matches(int row) const;
  void ApplyFilter(int first, int last);

  TMapDocument* f_Document = nullptr;
  QString f_Filter;
};
