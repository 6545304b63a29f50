// SPDX-License-Identifier: MIT
#include "ui/RegionListBox.h"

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

void TRegionListBox::Clear() {
  const QSignalBlocker blocker(this);
  clear();
  f_Regions.clear();
}
