// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <memory>
#include <memory_resource>
#include <vector>

class TMap;
class TCell;
class TReligion;
class TResList;
class TResName;

// One region of the campaign: its names from descr_regions.txt, its colour in
// map_regions.tga, its cells, cities and ports, its resource lists and its
// religions.
class TRegion {
public:
  TRegion(TMap* n_Map, int16_t n_Ind, int16_t n_IndNamed, const QString& n_Name, const QString& n_LegionName,
          const QString& n_CapitalName, const QString& n_FactionName, const QString& n_RebelName, TColor n_Color,
          int16_t n_Triumph, int16_t n_FarmingLevel);
  // A region without description: empty names, triumph 5, farming level 5.
  TRegion(TMap* n_Map, int16_t n_Ind, int16_t n_IndNamed, TColor n_Color);
  ~TRegion();
  TRegion(const TRegion&) = delete;
  TRegion& operator=(const TRegion&) = delete;

  TMap* Map() const { return f_Map; }
  int16_t Ind() const; // the position in the map's list by colour
  // The position among the map's regions in order of creation: the region
  // list's order.
  int32_t No() const { return f_No; }
  int16_t IndNamed() const { return f_IndNamed; }
  TColor Color() const { return f_Color; }
  const QString& Name() const { return f_Name; }
  void SetName(const QString& v) { f_Name = v; }
  const QString& LegionName() const { return f_LegionName; }
  void SetLegionName(const QString& v) { f_LegionName = v; }
  const QString& CapitalName() const { return f_CapitalName; }
  void SetCapitalName(const QString& v) { f_CapitalName = v; }
  const QString& FactionName() const { return f_FactionName; }
  void SetFactionName(const QString& v) { f_FactionName = v; }
  const QString& RebelName() const { return f_RebelName; }
  void SetRebelName(const QString& v) { f_RebelName = v; }
  int16_t Triumph() const { return f_Triumph; }
  void SetTriumph(int16_t v) { f_Triumph = v; }
  int16_t FarmingLevel() const { return f_FarmingLevel; }
  void SetFarmingLevel(int16_t v) { f_FarmingLevel = v; }

  bool IsSea() const { return (f_Color & 0xFFFF) == 0x8C29; }
  bool IsLand() const { return !IsSea(); }
  // Named by a block of descr_regions.txt, and neither the sea nor the void
  // region (cells of no described colour, settlements without land around):
  // the regions the game gives resources to.
  bool IsDescribedLand() const { return f_IndNamed >= 0 && !IsSea() && f_Color != kVoidColor; }
  bool IsCoastal() const { return HasPort(); }
  bool IsInland() const { return HasCity() && !HasPort(); }

  // Cells, cities and ports, each in ascending Id order.
  int32_t PixelCount() const { return int32_t(f_Pixels.size()); }
  int32_t PixelHigh() const { return PixelCount() - 1; }
  bool HasPixel() const { return !f_Pixels.empty(); }
  TCell* GetCell(int32_t Index) const;
  const std::pmr::vector<TCell*>& Pixels() const { return f_Pixels; }
  int32_t CityCount() const { return int32_t(f_Cities.size()); }
  int32_t CityHigh() const { return CityCount() - 1; }
  bool HasCity() const { return !f_Cities.empty(); }
  TCell* GetCity(int32_t Index) const;
  int32_t PortCount() const { return int32_t(f_Ports.size()); }
  int32_t PortHigh() const { return PortCount() - 1; }
  bool HasPort() const { return !f_Ports.empty(); }
  TCell* GetPort(int32_t Index) const;
  TCell* Capital() const { return f_Cities.empty() ? nullptr : f_Cities.front(); }
  TCell* PortPrimary() const { return f_Ports.empty() ? nullptr : f_Ports.front(); }

  // Resource lists.
  int16_t ResListCount() const { return int16_t(f_ResLists.size()); }
  int16_t ResListHigh() const { return int16_t(ResListCount() - 1); }
  TResList* GetResList(int16_t Index) const;
  TResList* FindOrAddResList(const QString& n_Eng, const QString& n_Rus);
  TResList* FindOrAddResList(TResName* n_ResName);
  bool HasRes(const QString& n_Eng) const;
  bool HasRes(const TResName* n_ResName) const;
  int32_t ResVisibleCount() const;
  int32_t ResInvisibleCount() const;

  // Religions: indexes into the map's religions and the number given for each.
  int16_t ReligionRegCount() const { return int16_t(f_ReligionRegIds.size()); }
  int16_t ReligionRegHigh() const { return int16_t(ReligionRegCount() - 1); }
  int16_t GetReligionsRegId(int16_t Index) const;
  TReligion* GetReligionsReg(int16_t Index) const;
  int32_t GetReligionRegCitizens(int16_t Index) const;
  int32_t GetReligionAllCitizens(int16_t Index) const;

  // Binds a cell to the region: cities and ports by their place, other cells
  // only when they have the region's colour. True when the cell was new here.
  bool AddPixel(TCell* n_Pixel);

  // "3: 128 0 64 Region_A|Town_A"
  QString Caption() const;
  // The region as a block of descr_regions.txt (without legion and religions).
  QString PrintString(bool b_DetailInfo, bool b_ResListCount, bool b_ResListPixels) const;

private:
  friend class TMap;
  friend class TCell;
  TMap* f_Map;
  int32_t f_No = -1; // position among the map's regions in order of creation
  int16_t f_Ind;
  int16_t f_IndNamed;
  QString f_Name;
  QString f_LegionName;
  QString f_CapitalName;
  QString f_FactionName;
  QString f_RebelName;
  TColor f_Color;
  std::pmr::vector<TCell*> f_Pixels; // in the map's TCellListArena
  std::vector<TCell*> f_Cities;
  std::vector<TCell*> f_Ports;
  std::vector<std::unique_ptr<TResList>> f_ResLists;
  int16_t f_Triumph;
  int16_t f_FarmingLevel;
  std::vector<int16_t> f_ReligionRegIds;
  std::vector<int32_t> f_ReligionRegCitizens;
};

// "R G B" of a colour, or "void".
QString RegionColorText(TColor color);
void AppendRegionColorText(QString& text, TColor color);
