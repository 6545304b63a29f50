// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <vector>

class TMap;
class TRegion;
class TRes;
class TResName;

// The resources of one resource name within one region.
class TResList {
public:
  // n_Region and n_ResName are read at once, for the map and the visibility, so neither may be
  // null.
  TResList(TRegion* n_Region, TResName* n_ResName, bool n_IsInDescrRegions);

  TMap* Map() const { return f_Map; }
  TRegion* Region() const { return f_Region; }
  TResName* ResName() const { return f_ResName; }
  bool Visible() const { return f_Visible; }
  bool IsInDescrRegions() const { return f_IsInDescrRegions; }
  QString Eng() const;
  QString Rus() const;
  QString Full() const;
  TColor Color() const;

  // The count narrowed to int16_t, the type GetRes indexes with.
  int16_t ResCount() const { return int16_t(f_Ress.size()); }
  // The last valid index, -1 for an empty list.
  int16_t ResHigh() const { return int16_t(ResCount() - 1); }
  // nullptr for any index outside 0..ResHigh().
  TRes* GetRes(int16_t Index) const;
  const std::vector<TRes*>& Ress() const { return f_Ress; }

  // "wool 2 (10;20) (11;20)" and its shorter forms.
  QString EngAndList(bool b_ResListCount, bool b_ResListPixels) const;

private:
  // TMap is the friend that can fill f_Ress, while the public interface only reads it.
  friend class TMap;
  TMap* f_Map;
  TRegion* f_Region;
  TResName* f_ResName;
  // Taken from the resource name when the list is made.
  bool f_Visible;
  bool f_IsInDescrRegions;
  // Kept in the order TMap adds them, which GetRes indexes.
  std::vector<TRes*> f_Ress; // owned by the map
};
