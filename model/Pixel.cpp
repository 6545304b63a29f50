// SPDX-License-Identifier: MIT
#include "model/Pixel.h"

#include "model/Map.h"

#include <algorithm>
#include <array>

namespace {

// Pairs a colour with the name shown for it.
struct TFeature {
  TColor Color;
  const char16_t* Name;
};

// IsFeatureColor and FeatureName search this table in order.
const std::array<TFeature, 5> kFeatures{{
    {0xFF0000, u"Река"},
    {0xFFFF00, u"Брод"},
    {0xFFFFFF, u"Исток"},
    {0x00FFFF, u"Побережье"},
    {0x0000FF, u"Вулкан"},
}};

// The eight neighbours in their fixed order, then the four side ones.
constexpr std::array<std::array<int, 2>, 8> kAround{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
// The side offsets keep the relative order they have in kAround. The Get functions number only the
// neighbours that exist.
constexpr std::array<std::array<int, 2>, 4> kSides{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

} // namespace

bool IsFeatureColor(TColor c) {
  return std::any_of(kFeatures.begin(), kFeatures.end(), [c](const TFeature& f) { return f.Color == c; });
}

// Gives an empty string for a colour not in the table.
QString FeatureName(TColor c) {
  for (const TFeature& f : kFeatures)
    if (f.Color == c)
      return QString::fromUtf16(f.Name);
  return QString();
}

// Takes the region's number and colour with no feature colour, picks up the visible resources at
// this spot, then adds itself to the region's pixel list.
TPixel::TPixel(TRegion* n_Region, int16_t n_x, int16_t n_y)
    : TPixel(n_Region->Map(), n_Region->f_No, n_x, n_y, n_Region->Color(), 0) {
  PickUpRess();
  n_Region->f_Pixels.push_back(this);
}

// A pixel with no region (number -1) in the map's sea colour.
TPixel::TPixel(TMap* n_Map, int16_t n_x, int16_t n_y)
    : TPixel(n_Map, -1, n_x, n_y, n_Map->ColorSea(), 0) {
  PickUpRess();
}

// Copies both colours of the template, but not its region number.
TPixel::TPixel(TMap* n_Map, int16_t n_x, int16_t n_y, const TPixel* n_Template)
    : TPixel(n_Map, -1, n_x, n_y, n_Template->f_ColorMapRegions, n_Template->f_ColorMapFeatures) {
  PickUpRess();
}

TPixel::TPixel(TMap* n_Map, int16_t n_x, int16_t n_y, TColor n_Color) : TPixel(n_Map, -1, n_x, n_y, n_Color, 0) {
  PickUpRess();
}

TRegion* TPixel::Region() const { return f_RegionNo < 0 ? nullptr : f_Map->RegionByNo(f_RegionNo); }

// Column by column: x times the map height plus y. With height 100, (3, 7) gives 307.
int32_t TPixel::Id() const { return int32_t(f_x) * f_Map->Height() + f_y; }

// A grid of doubled size plus one, with pixels at odd places. With height 100, (3, 7) gives 7*201
// + 15 = 1422.
int32_t TPixel::DId() const { return (2 * int32_t(f_x) + 1) * (2 * int32_t(f_Map->Height()) + 1) + (2 * f_y + 1); }

// Goes through every visible resource of the map, so the cost grows with their count.
void TPixel::PickUpRess() {
  for (int32_t i = 0; i < f_Map->ResVisibleCount(); ++i) {
    TRes* res = f_Map->GetResVisible(i);
    if (res->x() == f_x && res->y() == f_y)
      AddRes(res);
  }
}

void TPixel::AddRes(TRes* res) {
  // The list exists only while it holds a resource: RemoveRes frees it once it is empty, so a
  // pixel without resources holds null.
  if (!f_Ress)
    f_Ress = std::make_unique<std::vector<TRes*>>();
  f_Ress->push_back(res);
}

bool TPixel::RemoveRes(TRes* res) {
  if (!f_Ress)
    return false;
  auto it = std::find(f_Ress->begin(), f_Ress->end(), res);
  if (it == f_Ress->end())
    return false;
  f_Ress->erase(it);
  if (f_Ress->empty())
    f_Ress.reset();
  return true;
}

TRes* TPixel::GetRes(int16_t Index) const {
  if (Index < 0 || Index > ResHigh())
    return nullptr;
  return (*f_Ress)[size_t(Index)];
}

// Each pass removes the current resource, through the map when the map deletes it, else from this
// pixel's list alone.
void TPixel::DeleteRess() {
  while (TRes* res = Res())
    if (!f_Map->DeleteResVisible(res))
      RemoveRes(res); // a resource the map does not hold must not stop the loop
}

TPixel* TPixel::At(int dx, int dy) const { return f_Map->GetPixel(f_x + dx, f_y + dy); }

int8_t TPixel::PixelCount() const {
  int8_t count = 0;
  for (const auto& d : kAround)
    count = int8_t(count + (At(d[0], d[1]) ? 1 : 0));
  return count;
}

// Index counts only the neighbours that exist, in kAround order; a negative or too large index
// finds none and gives null.
TPixel* TPixel::GetPixel(int8_t Index) const {
  int8_t seen = 0;
  for (const auto& d : kAround) {
    TPixel* p = At(d[0], d[1]);
    if (p && seen++ == Index)
      return p;
  }
  return nullptr;
}

int8_t TPixel::NeighborCount() const {
  int8_t count = 0;
  for (const auto& d : kSides)
    count = int8_t(count + (At(d[0], d[1]) ? 1 : 0));
  return count;
}

TPixel* TPixel::GetNeighbor(int8_t Index) const {
  int8_t seen = 0;
  for (const auto& d : kSides) {
    TPixel* p = At(d[0], d[1]);
    if (p && seen++ == Index)
      return p;
  }
  return nullptr;
}

// Index 0..8 walks a 3 x 3 block row by row. du = Index%3 - 1 runs -1, 0, 1 and dv = 1 - Index/3
// runs 1, 0, -1, so Index 5 gives (1, 0).
TDPixel* TPixel::GetDPixel(int8_t Index) const {
  if (Index < 0 || Index > 8)
    return nullptr;
  const int du = Index % 3 - 1;
  const int dv = 1 - Index / 3;
  return f_Map->GetDPixel(u() + du, v() + dv);
}

// A city or port takes the most frequent region colour among its existing side neighbours that are
// neither sea nor city or port. With neighbours A, B, B it gives B; with none it gives kVoidColor.
TColor TPixel::ColorRegion() const {
  if (!IsCityOrPort())
    return f_ColorMapRegions;
  // At most four side neighbours: count colours in the order first met.
  std::array<TColor, 4> colors{};
  std::array<int, 4> counts{};
  int distinct = 0;
  for (const auto& d : kSides) {
    const TPixel* n = At(d[0], d[1]);
    if (!n || n->IsSea() || n->IsCityOrPort())
      continue;
    const TColor c = n->f_ColorMapRegions;
    int i = 0;
    while (i < distinct && colors[size_t(i)] != c)
      ++i;
    if (i == distinct)
      colors[size_t(distinct++)] = c;
    ++counts[size_t(i)];
  }
  if (distinct == 0)
    return kVoidColor;
  // The strict comparison keeps the colour met first on a tie: neighbours A, B give A.
  int best = 0;
  for (int i = 1; i < distinct; ++i)
    if (counts[size_t(i)] > counts[size_t(best)])
      best = i;
  return colors[size_t(best)];
}
