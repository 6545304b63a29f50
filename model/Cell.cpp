// SPDX-License-Identifier: MIT
#include "model/Cell.h"

#include "model/Map.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Pairs a feature-picture colour with its untranslated name; the name is marked with the TCell
// context and translated only when FeatureName looks it up.
struct TFeature {
  TColor Color;
  const char* Name;
};

// Names for the hover line, in the interface language ("Река" in Russian).
const std::array<TFeature, 5> kFeatures{{
    {0xFF0000, QT_TRANSLATE_NOOP("TCell", "River")},
    {0xFFFF00, QT_TRANSLATE_NOOP("TCell", "Ford")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("TCell", "River source")},
    {0x00FFFF, QT_TRANSLATE_NOOP("TCell", "Coast")},
    {0x0000FF, QT_TRANSLATE_NOOP("TCell", "Volcano")},
}};

// The eight neighbours in their fixed order, then the four side ones.
constexpr std::array<std::array<int, 2>, 8> kAround{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr std::array<std::array<int, 2>, 4> kSides{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

} // namespace

bool IsFeatureColor(TColor c) {
  return std::any_of(kFeatures.begin(), kFeatures.end(), [c](const TFeature& f) { return f.Color == c; });
}

// Translates in the TCell context the names were marked with; any colour outside the five gives an
// empty string.
QString FeatureName(TColor c) {
  for (const TFeature& f : kFeatures)
    if (f.Color == c)
      return QCoreApplication::translate("TCell", f.Name);
  return QString();
}

// Takes the map, region number and colour from the region, with feature colour 0; the cell joins
// the region's cells after its resources are picked up.
TCell::TCell(TRegion* n_Region, int16_t n_x, int16_t n_y)
    : TCell(n_Region->Map(), n_Region->f_No, n_x, n_y, n_Region->Color(), 0) {
  PickUpRess();
  n_Region->f_Pixels.push_back(this);
}

TCell::TCell(TMap* n_Map, int16_t n_x, int16_t n_y) : TCell(n_Map, -1, n_x, n_y, n_Map->ColorSea(), 0) { PickUpRess(); }

TCell::TCell(TMap* n_Map, int16_t n_x, int16_t n_y, const TCell* n_Template)
    : TCell(n_Map, -1, n_x, n_y, n_Template->f_ColorMapRegions, n_Template->f_ColorMapFeatures) {
  PickUpRess();
}

TCell::TCell(TMap* n_Map, int16_t n_x, int16_t n_y, TColor n_Color) : TCell(n_Map, -1, n_x, n_y, n_Color, 0) {
  PickUpRess();
}

static_assert(sizeof(void*) != 8 || sizeof(TCell) == 24, "a cell of a 64-bit build is three words");

// The argument other.Map() is read before the exchange, so `other` is left with the plain map
// pointer and its destructor no longer frees the resource list this cell now owns.
TCell::TCell(TCell&& other) noexcept
    : f_MapOrRess(std::exchange(other.f_MapOrRess, reinterpret_cast<uintptr_t>(other.Map()))),
      f_RegionNo(other.f_RegionNo), f_x(other.f_x), f_y(other.f_y), f_ColorMapRegions(other.f_ColorMapRegions),
      f_ColorMapFeatures(other.f_ColorMapFeatures) {
  static_assert(alignof(TMap) > 1 && alignof(TRess) > 1, "the low bit of f_MapOrRess is free in both pointers");
}

TCell::~TCell() {
  if (HoldsRess())
    delete Ress();
}

TRegion* TCell::Region() const { return f_RegionNo < 0 ? nullptr : Map()->RegionByNo(f_RegionNo); }

// Column-major index: for Height 100, the cell at x 3, y 5 gets 3*100+5 = 305.
int32_t TCell::Id() const { return int32_t(f_x) * Map()->Height() + f_y; }

// Gives the index of (u, v) on the doubled grid of 2*Height+1 rows: for Height 100, x 3, y 5, this
// is 7*201 + 11 = 1418.
int32_t TCell::DId() const { return (2 * int32_t(f_x) + 1) * (2 * int32_t(Map()->Height()) + 1) + (2 * f_y + 1); }

void TCell::PickUpRess() {
  const TMap* map = Map();
  for (int32_t i = 0; i < map->ResVisibleCount(); ++i) {
    TRes* res = map->GetResVisible(i);
    if (res->x() == f_x && res->y() == f_y)
      AddRes(res);
  }
}

// The first resource moves the map pointer into a new TRess and sets the word's low bit; later
// ones are appended, so the newest is the one shown.
void TCell::AddRes(TRes* res) {
  if (!HoldsRess()) {
    auto* ress = new TRess{Map(), {res}};
    f_MapOrRess = reinterpret_cast<uintptr_t>(ress) | 1;
    return;
  }
  Ress()->Ress.push_back(res);
}

bool TCell::RemoveRes(TRes* res) {
  if (!HoldsRess())
    return false;
  QVarLengthArray<TRes*, 2>& ress = Ress()->Ress;
  auto it = std::find(ress.begin(), ress.end(), res);
  if (it == ress.end())
    return false;
  ress.erase(it);
  // The list is never left empty: the last removal frees it and puts the plain map pointer back.
  if (ress.empty()) {
    TRess* emptied = Ress();
    f_MapOrRess = reinterpret_cast<uintptr_t>(emptied->Map);
    delete emptied;
  }
  return true;
}

void TCell::InsertRes(int16_t at, TRes* res) {
  if (!HoldsRess()) {
    AddRes(res);
    return;
  }
  QVarLengthArray<TRes*, 2>& ress = Ress()->Ress;
  // The position is clamped into 0..size: an `at` of 5 on a list of two inserts at the end.
  ress.insert(ress.begin() + std::clamp<qsizetype>(at, 0, ress.size()), res);
}

int16_t TCell::IndexOfRes(const TRes* res) const {
  for (int16_t i = 0; i < ResCount(); ++i)
    if (Ress()->Ress[i] == res)
      return i;
  return -1;
}

void TCell::DropRess() {
  if (!HoldsRess())
    return;
  TRess* ress = Ress();
  f_MapOrRess = reinterpret_cast<uintptr_t>(ress->Map);
  delete ress;
}

TRes* TCell::GetRes(int16_t Index) const {
  if (Index < 0 || Index > ResHigh())
    return nullptr;
  return Ress()->Ress[Index];
}

// Each pass takes the shown resource; when the map does not delete it, removing it here still
// shrinks the list, so the loop ends.
void TCell::DeleteRess() {
  while (TRes* res = Res())
    if (!Map()->DeleteResVisible(res))
      RemoveRes(res); // a resource the map does not hold must not stop the loop
}

TCell* TCell::At(int dx, int dy) const { return Map()->GetCell(f_x + dx, f_y + dy); }

int8_t TCell::PixelCount() const {
  int8_t count = 0;
  for (const auto& d : kAround)
    count = int8_t(count + (At(d[0], d[1]) ? 1 : 0));
  return count;
}

// The index counts only neighbours that exist, so at a grid edge one index can name a different
// direction than in the middle.
TCell* TCell::GetCell(int8_t Index) const {
  int8_t seen = 0;
  for (const auto& d : kAround) {
    TCell* p = At(d[0], d[1]);
    if (p && seen++ == Index)
      return p;
  }
  return nullptr;
}

int8_t TCell::NeighborCount() const {
  int8_t count = 0;
  for (const auto& d : kSides)
    count = int8_t(count + (At(d[0], d[1]) ? 1 : 0));
  return count;
}

TCell* TCell::GetNeighbor(int8_t Index) const {
  int8_t seen = 0;
  for (const auto& d : kSides) {
    TCell* p = At(d[0], d[1]);
    if (p && seen++ == Index)
      return p;
  }
  return nullptr;
}

// Index 0 gives du -1, dv +1 (top left), 4 gives the centre (u, v) and 8 gives du +1, dv -1;
// anything outside 0..8 gives null.
TDPixel* TCell::GetDPixel(int8_t Index) const {
  if (Index < 0 || Index > 8)
    return nullptr;
  const int du = Index % 3 - 1;
  const int dv = 1 - Index / 3;
  return Map()->GetDPixel(u() + du, v() + dv);
}

TColor TCell::ColorRegion() const {
  if (!IsCityOrPort())
    return f_ColorMapRegions;
  // At most four side neighbours: count colours in the order first met.
  std::array<TColor, 4> colors{};
  std::array<int, 4> counts{};
  int distinct = 0;
  for (const auto& d : kSides) {
    const TCell* n = At(d[0], d[1]);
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
  // Strictly greater keeps ties with the colour met first: Top A, Left B, Right B, Bottom A counts
  // 2 and 2 and returns A.
  int best = 0;
  for (int i = 1; i < distinct; ++i)
    if (counts[size_t(i)] > counts[size_t(best)])
      best = i;
  return colors[size_t(best)];
}
