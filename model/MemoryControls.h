// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

#include <QStringList>
#include <utility>
#include <vector>

// The map's controls kept in memory, for the command line and the tests.

class TMemoryPicture : public IMapPicture {
public:
  void SetPictureSize(int width, int height) override {
    Width = width;
    Height = height;
    ++SizeCount;
  }
  void PictureChanged(const QRect& rect) override { Changed.push_back(rect); }
  int Width = 0;
  int Height = 0;
  int SizeCount = 0;
  std::vector<QRect> Changed;
};

class TMemoryRegionList : public IRegionList {
public:
  int Count() const override { return int(Items.size()); }
  void Append(const QString& text, TRegion* region) override { Items.push_back({text, region, false}); }
  QString Text(int index) const override { return Valid(index) ? Items[size_t(index)].text : QString(); }
  void SetText(int index, const QString& text) override {
    if (Valid(index))
      Items[size_t(index)].text = text;
  }
  TRegion* Region(int index) const override { return Valid(index) ? Items[size_t(index)].region : nullptr; }
  bool IsSelected(int index) const override { return Valid(index) && Items[size_t(index)].selected; }
  void SetClickHandler(std::function<void()> handler) override { Click = std::move(handler); }

  void Select(int index, bool selected = true) {
    if (Valid(index))
      Items[size_t(index)].selected = selected;
  }
  void SelectOnly(int index) {
    for (auto& item : Items)
      item.selected = false;
    Select(index);
  }
  // A click as the list box delivers it: the selection is already set.
  void Clicked() {
    if (Click)
      Click();
  }

  struct Item {
    QString text;
    TRegion* region;
    bool selected;
  };
  std::vector<Item> Items;
  std::function<void()> Click;

private:
  bool Valid(int index) const { return index >= 0 && size_t(index) < Items.size(); }
};

class TMemoryMemo : public IRegionMemo {
public:
  void SetText(const QString& text) override { Text = text; }
  QString Text;
};

class TMemoryWarnings : public IWarningSink {
public:
  void Warning(const QString& text) override { Texts.append(text); }
  QStringList Texts;
};
