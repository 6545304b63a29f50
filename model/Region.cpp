// SPDX-License-Identifier: MIT
#include "model/Region.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"

#include <algorithm>

// The cell list allocates from the map's arena when there is a map and from the default resource
// otherwise, so that arena must outlive the region.
TRegion::TRegion(TMap* n_Map, int16_t n_Ind, int16_t n_IndNamed, const QString& n_Name, const QString& n_LegionName,
                 const QString& n_CapitalName, const QString& n_FactionName, const QString& n_RebelName, TColor n_Color,
                 int16_t n_Triumph, int16_t n_FarmingLevel)
    : f_Map(n_Map), f_Ind(n_Ind), f_IndNamed(n_IndNamed), f_Name(n_Name), f_LegionName(n_LegionName),
      f_CapitalName(n_CapitalName), f_FactionName(n_FactionName), f_RebelName(n_RebelName), f_Color(n_Color),
      f_Pixels(n_Map ? n_Map->CellListArena() : std::pmr::get_default_resource()), f_Triumph(n_Triumph),
      f_FarmingLevel(n_FarmingLevel) {}

TRegion::TRegion(TMap* n_Map, int16_t n_Ind, int16_t n_IndNamed, TColor n_Color)
    : TRegion(n_Map, n_Ind, n_IndNamed, QString(), QString(), QString(), QString(), QString(), n_Color, 5, 5) {}

TRegion::~TRegion() = default;

namespace {
// The list's value_type must be a pointer. Negative and too-large indexes both give nullptr rather
// than reading outside the list.
template <typename TList> typename TList::value_type At(const TList& list, int64_t index) {
  if (index < 0 || size_t(index) >= list.size())
    return nullptr;
  return list[size_t(index)];
}

// Inserts the cell at its place in Id order unless a cell of that Id is there.
template <typename TList> bool InsertById(TList& list, TCell* cell) {
  // lower_bound requires the list to be sorted by Id already, and this insertion keeps it sorted.
  // With Ids 2,5,9, inserting 5 returns false, and inserting 7 lands between 5 and 9.
  const int32_t id = cell->Id();
  auto place =
      std::lower_bound(list.begin(), list.end(), id, [](const TCell* p, int32_t value) { return p->Id() < value; });
  if (place != list.end() && (*place)->Id() == id)
    return false;
  list.insert(place, cell);
  return true;
}
} // namespace

TCell* TRegion::GetCell(int32_t Index) const { return At(f_Pixels, Index); }
TCell* TRegion::GetCity(int32_t Index) const { return At(f_Cities, Index); }
TCell* TRegion::GetPort(int32_t Index) const { return At(f_Ports, Index); }

// The list stays owned by the region. Because it is held by unique_ptr, later additions to
// f_ResLists do not move it, and the pointer stays valid while the region lives.
TResList* TRegion::GetResList(int16_t Index) const {
  if (Index < 0 || size_t(Index) >= f_ResLists.size())
    return nullptr;
  return f_ResLists[size_t(Index)].get();
}

TResList* TRegion::FindOrAddResList(const QString& n_Eng, const QString& n_Rus) {
  return FindOrAddResList(Engine->FindOrAddResName(n_Eng, n_Rus));
}

// Lists are matched by the identity of the catalogue entry, not by text. A null entry yields null
// and adds nothing.
TResList* TRegion::FindOrAddResList(TResName* n_ResName) {
  if (!n_ResName)
    return nullptr;
  for (const auto& list : f_ResLists)
    if (list->ResName() == n_ResName)
      return list.get();
  f_ResLists.push_back(std::make_unique<TResList>(this, n_ResName, false));
  return f_ResLists.back().get();
}

// Both names are ASCII-lowercased before comparing. A list holding zero resources does not count
// as having the resource.
bool TRegion::HasRes(const QString& n_Eng) const {
  const QString wanted = AsciiLower(n_Eng);
  for (const auto& list : f_ResLists)
    if (list->ResCount() > 0 && AsciiLower(list->Eng()) == wanted)
      return true;
  return false;
}

bool TRegion::HasRes(const TResName* n_ResName) const {
  for (const auto& list : f_ResLists)
    if (list->ResName() == n_ResName && list->ResCount() > 0)
      return true;
  return false;
}

// Sums the resource counts of visible lists. ResInvisibleCount, by contrast, counts invisible
// lists, not the resources in them.
int32_t TRegion::ResVisibleCount() const {
  int32_t count = 0;
  for (const auto& list : f_ResLists)
    if (list->Visible())
      count += list->ResCount();
  return count;
}

int32_t TRegion::ResInvisibleCount() const {
  return int32_t(std::count_if(f_ResLists.begin(), f_ResLists.end(), [](const auto& l) { return !l->Visible(); }));
}

// Index is a position in this region's religion entries, 0 to ReligionRegHigh(). Outside that
// range the result is -1.
int16_t TRegion::GetReligionsRegId(int16_t Index) const {
  if (Index < 0 || Index > ReligionRegHigh())
    return -1;
  return f_ReligionRegIds[size_t(Index)];
}

TReligion* TRegion::GetReligionsReg(int16_t Index) const {
  if (Index < 0 || Index > ReligionRegHigh())
    return nullptr;
  return f_Map->GetReligion(f_ReligionRegIds[size_t(Index)]);
}

int32_t TRegion::GetReligionRegCitizens(int16_t Index) const {
  if (Index < 0 || Index > ReligionRegHigh())
    return -1;
  return f_ReligionRegCitizens[size_t(Index)];
}

// Here Index is the map's religion index, not a position in this region's entries. The search runs
// from the back, so a religion listed twice gives its last number. A religion the map lacks gives
// -1, and one this region does not list gives 0.
int32_t TRegion::GetReligionAllCitizens(int16_t Index) const {
  const TReligion* religion = f_Map->GetReligion(Index);
  if (!religion)
    return -1;
  for (size_t i = f_ReligionRegIds.size(); i-- > 0;)
    if (f_ReligionRegIds[i] == religion->Id())
      return f_ReligionRegCitizens[i];
  return 0;
}

// A black cell also joins the cities and a white one the ports, whatever the region's colour. Only
// other colours must match f_Color, and a mismatch returns false without binding. The region
// number is set even when the cell was already here.
bool TRegion::AddPixel(TCell* n_Pixel) {
  const TColor c = n_Pixel->ColorMapRegions();
  if (c == kBlack)
    InsertById(f_Cities, n_Pixel);
  else if (c == kWhite)
    InsertById(f_Ports, n_Pixel);
  else if (c != f_Color)
    return false;
  const bool inserted = InsertById(f_Pixels, n_Pixel);
  n_Pixel->f_RegionNo = f_No;
  return inserted;
}

// A colour with red 128, green 0 and blue 64 appends "128 0 64".
void AppendRegionColorText(QString& text, TColor color) {
  if (color == kVoidColor) {
    text += QStringLiteral("void");
    return;
  }
  // Digit by digit: a region list of thousands of items makes this text once
  // per region while a campaign loads.
  AppendDecimal(text, RedOf(color));
  text += u' ';
  AppendDecimal(text, GreenOf(color));
  text += u' ';
  AppendDecimal(text, BlueOf(color));
}

QString RegionColorText(TColor color) {
  QString text;
  AppendRegionColorText(text, color);
  return text;
}

// The map's NumberRegions runs before f_Ind is read, so f_Map must not be null here.
int16_t TRegion::Ind() const {
  f_Map->NumberRegions();
  return f_Ind;
}
