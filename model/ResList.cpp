// SPDX-License-Identifier: MIT
#include "model/ResList.h"

#include "catalogue/ResName.h"
#include "model/Region.h"

// The map comes from the region. Visibility is copied from the name as a bool when the list is
// made.
TResList::TResList(TRegion* n_Region, TResName* n_ResName, bool n_IsInDescrRegions)
    : f_Map(n_Region->Map()), f_Region(n_Region), f_ResName(n_ResName), f_Visible(n_ResName->Visible()),
      f_IsInDescrRegions(n_IsInDescrRegions) {}

QString TResList::Eng() const { return f_ResName->Eng(); }
QString TResList::Rus() const { return f_ResName->Rus(); }
QString TResList::Full() const { return f_ResName->Full(); }
TColor TResList::Color() const { return f_ResName->Color(); }

// Accepts only 0..ResHigh(). An empty list has ResHigh() -1, so every index then gives nullptr.
TRes* TResList::GetRes(int16_t Index) const {
  if (Index < 0 || Index > ResHigh())
    return nullptr;
  return f_Ress[size_t(Index)];
}
