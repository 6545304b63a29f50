// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class TRegion;

// The map shows itself through these four controls of the main window. The
// window implements them with widgets; the command line and the tests keep
// them in memory (MemoryControls.h).

// The map picture: Width * Scale by Height * Scale pixels. It holds no pixels:
// the map tells it its size and which rectangles changed, and whoever shows or
// saves it draws what it needs with TMapRenderer.
class IMapPicture {
public:
  virtual ~IMapPicture() = default;
  virtual void SetPictureSize(int width, int height) = 0;
  virtual void PictureChanged(const QRect& rect) = 0;
};

// The region list box: item 0 is "Все регионы" ("All regions") without a
// region; every other item carries its region. Several items may be selected
// at once.
class IRegionList {
public:
  virtual ~IRegionList() = default;
  virtual int Count() const = 0;
  virtual void Append(const QString& text, TRegion* region) = 0;
  virtual QString Text(int index) const = 0;
  // A new text for an item, when the interface language changes.
  virtual void SetText(int index, const QString& text) = 0;
  virtual TRegion* Region(int index) const = 0;
  virtual bool IsSelected(int index) const = 0;
  // The map's handler for a click on the list (it fills the memo).
  virtual void SetClickHandler(std::function<void()> handler) = 0;
};

// The region memo.
class IRegionMemo {
public:
  virtual ~IRegionMemo() = default;
  virtual void SetText(const QString& text) = 0;
};

// Warnings of the strategy-file reader: shown one at a time; Warning returns
// when the user has acknowledged it.
class IWarningSink {
public:
  virtual ~IWarningSink() = default;
  virtual void Warning(const QString& text) = 0;
};
