// SPDX-License-Identifier: MIT
#include "model/Res.h"

#include "catalogue/ResName.h"
#include "model/Map.h"

// The map, region and resource name are taken from the list when the resource is made, so they
// stay fixed for its life.
TRes::TRes(TResList* n_ResList, int16_t n_x, int16_t n_y)
    : f_Map(n_ResList->Map()), f_Region(n_ResList->Region()), f_ResList(n_ResList), f_ResName(n_ResList->ResName()),
      f_x(n_x), f_y(n_y) {}

// (-1, -1) marks a resource that is listed for its region but placed on no cell, so Visible() is
// false for it.
TRes::TRes(TResList* n_ResList) : TRes(n_ResList, -1, -1) {}

QString TRes::Eng() const { return f_ResName->Eng(); }
QString TRes::Rus() const { return f_ResName->Rus(); }
QString TRes::Full() const { return f_ResName->Full(); }
TColor TRes::Color() const { return f_ResName->Color(); }

// Each further copy counts as Quantity() counts the first, and a copy without a quantity (-1)
// counts 1. For example, Amount 2 with copies {-1, 3} gives 2 + 1 + 3 = 6.
int32_t TRes::Goods() const {
  int32_t goods = Quantity();
  for (const int32_t amount : f_MoreCopies)
    goods += amount < 0 ? 1 : amount;
  return goods;
}

TCell* TRes::Cell() const { return f_Map->GetCell(f_x, f_y); }

// The DPixel grid is addressed at twice the cell coordinates plus one, so cell (3, 4) gives (7,
// 9). A resource on no cell gets nullptr.
TDPixel* TRes::DPixel() const {
  if (!Cell())
    return nullptr;
  return f_Map->GetDPixel(2 * f_x + 1, 2 * f_y + 1);
}
