// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <vector>

class TDPixel;
class TMap;
class TCell;
class TRegion;
class TResList;
class TResName;

// One resource: placed on a cell, or only listed for its region (-1, -1).
class TRes {
public:
  TRes(TResList* n_ResList, int16_t n_x, int16_t n_y);
  explicit TRes(TResList* n_ResList);

  TMap* Map() const { return f_Map; }
  TRegion* Region() const { return f_Region; }
  TResList* ResList() const { return f_ResList; }
  TResName* ResName() const { return f_ResName; }
  int16_t x() const { return f_x; }
  int16_t y() const { return f_y; }
  // The quantity of a strategy line that gave one ("resource iron, 2, x, y"),
  // -1 when the line had none.
  int32_t Amount() const { return f_Amount; }
  void SetAmount(int32_t n_Amount) { f_Amount = n_Amount; }
  // How many goods it stands for: its quantity, 1 without one (a negative
  // quantity is none the game takes); a line may give 0.
  int32_t Quantity() const { return f_Amount < 0 ? 1 : f_Amount; }
  // The further lines of the strategy file that place this type on this cell
  // again, as read: their quantities in file order, -1 for a line without
  // one. The game trades each copy. Placing by hand adds none; the copies
  // leave with the resource when its cell is erased, and come back with it.
  const std::vector<int32_t>& MoreCopies() const { return f_MoreCopies; }
  void SetMoreCopies(std::vector<int32_t> copies) { f_MoreCopies = std::move(copies); }
  void AddCopy(int32_t quantity) { f_MoreCopies.push_back(quantity); }
  int32_t CopyCount() const { return 1 + int32_t(f_MoreCopies.size()); }
  // The quantity of copy i as a line gives it (copy 0 is Amount()).
  int32_t CopyAmount(int32_t i) const { return i == 0 ? f_Amount : f_MoreCopies[size_t(i - 1)]; }
  // The goods of every copy, each counted as Quantity() counts one.
  int32_t Goods() const;
  // Placed by a line of the strategy file as read, whose line the writer
  // keeps whatever the type; false for a resource placed in the editor.
  bool FromFile() const { return f_FromFile; }
  void SetFromFile() { f_FromFile = true; }

  QString Eng() const;
  QString Rus() const;
  QString Full() const;
  TColor Color() const;

  bool Visible() const { return f_x >= 0 && f_y >= 0; }
  bool Invisible() const { return !Visible(); }
  TCell* Cell() const;
  TDPixel* DPixel() const;

private:
  friend class TMap;
  TMap* f_Map;
  TRegion* f_Region;
  TResList* f_ResList;
  TResName* f_ResName;
  int16_t f_x;
  int16_t f_y;
  int32_t f_Amount = -1;
  bool f_FromFile = false;
  std::vector<int32_t> f_MoreCopies;
};
