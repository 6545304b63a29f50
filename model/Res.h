// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>

class TDPixel;
class TMap;
class TPixel;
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
  TPixel* Pixel() const;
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
};
