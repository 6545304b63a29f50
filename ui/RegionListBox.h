// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

#include <QListWidget>
#include <vector>

// The region list `lbx_Regions`: item 0, "Все регионы", then one item per
// region in the order the map creates them. Several items can be selected
// (Ctrl and Shift extend the selection); every change of the selection is the
// click that makes the map fill the region memo.
class TRegionListBox : public QListWidget, public IRegionList {
  Q_OBJECT
public:
  explicit TRegionListBox(QWidget* parent = nullptr);

  int Count() const override;
  void Append(const QString& text, TRegion* region) override;
  QString Text(int index) const override;
  void SetText(int index, const QString& text) override;
  TRegion* Region(int index) const override;
  bool IsSelected(int index) const override;
  void SetClickHandler(std::function<void()> handler) override;

  // Forgets every item, for a map that could not be made.
  void Clear();

  // Hides the regions whose name and settlement's name both lack `text`
  // (case-insensitive); item 0 stays. Rows are hidden, not removed, so the
  // indexes the map uses keep their meaning; a hidden row loses its
  // selection, so that no command acts on a region the user cannot see.
  void SetFilter(const QString& text);
  const QString& Filter() const { return f_Filter; }

private:
  bool Matches(int index) const;
  void ApplyFilter(int index);

  QString f_Filter;
  std::vector<TRegion*> f_Regions; // parallel to the items
  std::function<void()> f_Click;
};
