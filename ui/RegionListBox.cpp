// SPDX-License-Identifier: MIT
#include "ui/RegionListBox.h"

#include "model/Region.h"

TRegionListBox::TRegionListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true); // real mods list over a thousand regions
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (f_Click)
      f_Click();
  });
}

int TRegionListBox::Count() const { return count(); }

void TRegionListBox::Append(const QString& text, TRegion* region) {
  addItem(text);
  f_Regions.push_back(region);
  ApplyFilter(count() - 1);
}

QString TRegionListBox::Text(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

void TRegionListBox::SetText(int index, const QString& text) {
  if (QListWidgetItem* it = item(index))
    it->setText(text);
}

TRegion* TRegionListBox::Region(int index) const {
  return index >= 0 && size_t(index) < f_Regions.size() ? f_Regions[size_t(index)] : nullptr;
}

bool TRegionListBox::IsSelected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->isSelected();
}

void TRegionListBox::SetClickHandler(std::function<void()> handler) { f_Click = std::move(handler); }

void TRegionListBox::SetFilter(const QString& text) {
  f_Filter = text.trimmed();
  // One selection change for the whole pass, not one per hidden row.
  bool deselected = false;
  {
    const QSignalBlocker blocker(this);
    for (int i = 0; i < count(); ++i) {
      const bool wasSelected = item(i)->isSelected();
      ApplyFilter(i);
      deselected = deselected || (wasSelected && !item(i)->isSelected());
    }
  }
  if (deselected && f_Click)
    f_Click();
}

bool TRegionListBox::Matches(int index) const {
  if (f_Filter.isEmpty() || index == 0)
    return true;
  const TRegion* region = Region(index);
  if (!region || region->IndNamed() < 0) // a colour no description names: its item text is all it has
    return Text(index).contains(f_Filter, Qt::CaseInsensitive);
  return region->Name().contains(f_Filter, Qt::CaseInsensitive) ||
         region->CapitalName().contains(f_Filter, Qt::CaseInsensitive);
}

void TRegionListBox::ApplyFilter(int index) {
  QListWidgetItem* it = item(index);
  const bool hidden = !Matches(index);
  it->setHidden(hidden);
  if (hidden)
    it->setSelected(false);
}

void TRegionListBox::Clear() {
  const QSignalBlocker blocker(this);
  clear();
  f_Regions.clear();
}
