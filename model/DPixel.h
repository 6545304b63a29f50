// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

class TMap;

// One point of the doubled grid: (2 * Width + 1) x (2 * Height + 1) points over
// the cells, the centre of cell (x, y) being (2x + 1, 2y + 1). The colours are
// slots for pictures of the doubled grid; nothing fills them yet.
class TDPixel {
public:
  TDPixel(TMap* n_Map, int16_t n_u, int16_t n_v) : f_Map(n_Map), f_u(n_u), f_v(n_v) {}
  TDPixel(TMap* n_Map, int16_t n_u, int16_t n_v, const TDPixel* /*n_Other*/) : TDPixel(n_Map, n_u, n_v) {}

  TMap* Map() const { return f_Map; }
  int16_t u() const { return f_u; }
  int16_t v() const { return f_v; }
  float x() const { return float(f_u - 1) / 2.0f; }
  float y() const { return float(f_v - 1) / 2.0f; }
  TColor ColorMapHeights() const { return f_ColorMapHeights; }
  TColor ColorMapGroundTypes() const { return f_ColorMapGroundTypes; }
  TColor ColorMapClimates() const { return f_ColorMapClimates; }
  TColor ColorMapRoughness() const { return f_ColorMapRoughness; }

private:
  TMap* f_Map;
  int16_t f_u;
  int16_t f_v;
  TColor f_ColorMapHeights = 0;
  TColor f_ColorMapGroundTypes = 0;
  TColor f_ColorMapClimates = 0;
  TColor f_ColorMapRoughness = 0;
};
