// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <QVarLengthArray>
#include <cstdint>

class TDPixel;
class TMap;
class TRegion;
class TRes;

// True for the five colours of the feature picture that mark terrain:
// river, ford, river source, coast and volcano.
bool IsFeatureColor(TColor c);
// The feature's name in the interface language ("Река", "Брод", "Исток",
// "Побережье", "Вулкан" in Russian); empty for other colours.
QString FeatureName(TColor c);
// Sea is red 41 and green 140, whatever the blue.
inline bool IsSeaColor(TColor c) { return (c & 0xFFFF) == 0x8C29; }

// One cell of the map: one pixel of the region picture. Cells are 24 bytes and
// live in blocks owned by the map; a cell's resources take memory only when
// it has some.
class TCell {
public:
  // A cell of region n_Region, appended to the region's cells.
  TCell(TRegion* n_Region, int16_t n_x, int16_t n_y);
  // A cell made for the sea: the map's sea colour, no region.
  TCell(TMap* n_Map, int16_t n_x, int16_t n_y);
  // A copy of the template's colours, no region.
  TCell(TMap* n_Map, int16_t n_x, int16_t n_y, const TCell* n_Template);
  // A cell of the given region-picture colour, no region.
  TCell(TMap* n_Map, int16_t n_x, int16_t n_y, TColor n_Color);

  TCell(TCell&& other) noexcept;
  TCell& operator=(TCell&&) = delete;
  ~TCell();

  TMap* Map() const { return HoldsRess() ? Ress()->Map : reinterpret_cast<TMap*>(f_MapOrRess); }
  TRegion* Region() const;
  int16_t x() const { return f_x; }
  int16_t y() const { return f_y; }
  int16_t u() const { return int16_t(2 * f_x + 1); }
  int16_t v() const { return int16_t(2 * f_y + 1); }
  int32_t Id() const;
  int32_t DId() const;
  TColor ColorMapRegions() const { return f_ColorMapRegions; }
  TColor ColorMapFeatures() const { return f_ColorMapFeatures; }
  uint8_t RMapRegions() const { return RedOf(f_ColorMapRegions); }
  uint8_t GMapRegions() const { return GreenOf(f_ColorMapRegions); }
  uint8_t BMapRegions() const { return BlueOf(f_ColorMapRegions); }

  bool IsSea() const { return IsSeaColor(f_ColorMapRegions); }
  bool IsCityOrPort() const { return f_ColorMapRegions == kBlack || f_ColorMapRegions == kWhite; }
  bool IsFeatures() const { return IsFeatureColor(f_ColorMapFeatures); }
  bool CanAddRes() const { return !IsCityOrPort() && !IsFeatures() && !HasRes(); }
  QString StringFeatures() const { return FeatureName(f_ColorMapFeatures); }

  // Resources placed on the cell, in the order placed; the last one is shown.
  // A cell taken off the grid keeps the count it had then, with empty slots
  // where resources were erased since (nothing shows or names such a cell).
  int16_t ResCount() const { return HoldsRess() ? int16_t(Ress()->Ress.size()) : int16_t(0); }
  int16_t ResHigh() const { return int16_t(ResCount() - 1); }
  bool HasRes() const { return ResCount() > 0; }
  bool HasMultiRes() const { return ResCount() > 1; }
  TRes* Res() const { return HasRes() ? Ress()->Ress.back() : nullptr; }
  TRes* GetRes(int16_t Index) const;
  void DeleteRess();

  // The neighbours on the grid, in the order TopLeft, Top, TopRight, Left,
  // Right, BottomLeft, Bottom, BottomRight (no wrapping at the edges).
  int8_t PixelCount() const;
  int8_t PixelHigh() const { return int8_t(PixelCount() - 1); }
  TCell* GetCell(int8_t Index) const;
  // The side neighbours on the grid: Top, Left, Right, Bottom.
  int8_t NeighborCount() const;
  int8_t NeighborHigh() const { return int8_t(NeighborCount() - 1); }
  TCell* GetNeighbor(int8_t Index) const;
  TCell* TopLeft() const { return At(-1, 1); }
  TCell* Top() const { return At(0, 1); }
  TCell* TopRight() const { return At(1, 1); }
  TCell* Left() const { return At(-1, 0); }
  TCell* Right() const { return At(1, 0); }
  TCell* BottomLeft() const { return At(-1, -1); }
  TCell* Bottom() const { return At(0, -1); }
  TCell* BottomRight() const { return At(1, -1); }

  // The nine doubled-grid points of the cell, row by row from the top left.
  int8_t DPixelCount() const { return 9; }
  TDPixel* GetDPixel(int8_t Index) const;
  TDPixel* DTopLeft() const { return GetDPixel(0); }
  TDPixel* DTop() const { return GetDPixel(1); }
  TDPixel* DTopRight() const { return GetDPixel(2); }
  TDPixel* DLeft() const { return GetDPixel(3); }
  TDPixel* DCenter() const { return GetDPixel(4); }
  TDPixel* DRight() const { return GetDPixel(5); }
  TDPixel* DBottomLeft() const { return GetDPixel(6); }
  TDPixel* DBottom() const { return GetDPixel(7); }
  TDPixel* DBottomRight() const { return GetDPixel(8); }

  // The colour of the region a cell belongs to: its own colour, or for a city
  // or port the colour most of its side neighbours have (sea, cities and ports
  // do not count; ties go to the colour met first); the void colour when none.
  TColor ColorRegion() const;

private:
  friend class TMap;
  friend class TRegion;
  // Cells made in bulk by the map, which picks up their resources itself.
  TCell(TMap* n_Map, int32_t n_RegionNo, int16_t n_x, int16_t n_y, TColor n_Regions, TColor n_Features)
      : f_MapOrRess(reinterpret_cast<uintptr_t>(n_Map)), f_RegionNo(n_RegionNo), f_x(n_x), f_y(n_y),
        f_ColorMapRegions(n_Regions), f_ColorMapFeatures(n_Features) {}
  TCell* At(int dx, int dy) const;
  void PickUpRess();
  void AddRes(TRes* res);
  bool RemoveRes(TRes* res);
  // Undo puts a resource back at the position it had.
  void InsertRes(int16_t at, TRes* res);
  int16_t IndexOfRes(const TRes* res) const;
  void SetResAt(int16_t at, TRes* res) { Ress()->Ress[at] = res; }
  // Frees the list of a cell that nothing can reach any more.
  void DropRess();

  // The resources of a cell that holds some, and the cell's map.
  struct TRess {
    TMap* Map;
    QVarLengthArray<TRes*, 2> Ress; // never empty; two fit without a second allocation
  };
  bool HoldsRess() const { return (f_MapOrRess & 1) != 0; }
  TRess* Ress() const { return reinterpret_cast<TRess*>(f_MapOrRess & ~uintptr_t(1)); }

  // The map, or while the cell holds resources, its TRess (owned, marked by
  // the low bit): a map of millions of cells keeps one word per cell for both.
  uintptr_t f_MapOrRess;
  int32_t f_RegionNo; // the region's number in its map, -1 for none
  int16_t f_x;
  int16_t f_y;
  TColor f_ColorMapRegions;
  TColor f_ColorMapFeatures;
};
