// SPDX-License-Identifier: MIT
#include "model/Map.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Picture.h"
#include "model/StratScript.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_map>

// A scale of 0 becomes 6, and each religion name the engine knows gets a TReligion. The region
// descriptions are read before the pictures, and the resources after them.
TMap::TMap(const QString& /*FileName*/, IMapPicture* n_Img, uint8_t n_Scale, bool n_IsBorder, bool n_IsResBorder,
           TColor n_ColorBorder, TColor n_ColorResBorder, TColor n_ColorMultiResBorder, TColor n_ColorCur,
           TColor n_ColorSel, const TCampaignFiles& n_Campaign, IWarningSink* n_Warnings)
    : f_Warnings(n_Warnings), f_Scale(n_Scale == 0 ? 6 : n_Scale), f_IsBorder(n_IsBorder), f_IsResBorder(n_IsResBorder),
      f_ColorSea(Engine->ColorSea()), f_ColorCur(n_ColorCur), f_ColorSel(n_ColorSel), f_ColorBorder(n_ColorBorder),
      f_ColorResBorder(n_ColorResBorder), f_ColorMultiResBorder(n_ColorMultiResBorder) {
  for (int16_t i = 0; i < Engine->RelNameCount(); ++i)
    f_Religions.push_back(std::make_unique<TReligion>(i));
  if (!n_Campaign.DescrRegions.isEmpty())
    LoadDescrRegionsFromFile(n_Campaign.DescrRegions);
  LoadPictures(n_Campaign.MapRegions, n_Campaign.MapFeatures);
  if (!n_Campaign.DescrStrat.isEmpty())
    LoadResFromFile(n_Campaign.DescrStrat);
  // What start-up or the readers had to leave out of a full catalogue.
  for (const QString& notice : Engine->TakeNotices())
    Warn(notice);
  // The picture learns of the map once the files are read: it is drawn whole
  // then, not cell by cell as the readers place thousands of resources.
  f_Img = n_Img;
  // The map is drawn once here, after f_Img is set.
  Repaint();
}

TMap::~TMap() = default;

// Without a sink, warnings are dropped.
void TMap::Warn(const QString& text) const {
  if (f_Warnings)
    f_Warnings->Warning(text);
}

// ---- Lookups and counts ----

TDPixel* TMap::GetDPixel(int u, int v) const {
  // u and v are doubled-grid coordinates, from 0 to twice the width or height. Each column holds
  // only the points from First on. Example: First 5 and v 7 give Points[2].
  if (u < 0 || v < 0 || u > 2 * f_Width || v > 2 * f_Height || size_t(u) >= f_DPixels.size())
    return nullptr;
  const TDPixelColumn& column = f_DPixels[size_t(u)];
  const int64_t row = int64_t(v) - column.First;
  if (row < 0 || size_t(row) >= column.Points.size())
    return nullptr;
  return const_cast<TDPixel*>(&column.Points[size_t(row)]);
}

TRegion* TMap::GetRegion(int16_t Index) const {
  // RegionHigh is the last valid position; past it, or below 0, gives nullptr.
  if (Index < 0 || Index > RegionHigh())
    return nullptr;
  return f_Regions[size_t(Index)];
}

TRegion* TMap::GetRegionNamed(int16_t Index) const {
  if (Index < 0 || size_t(Index) >= f_RegionsNamed.size())
    return nullptr;
  return f_RegionsNamed[size_t(Index)];
}

namespace {
template <typename Test> int16_t CountRegions(const std::vector<TRegion*>& regions, Test test) {
  return int16_t(std::count_if(regions.begin(), regions.end(), test));
}
} // namespace

int16_t TMap::RegionNamedCount() const {
  return CountRegions(f_Regions, [](const TRegion* r) { return !r->Name().isEmpty(); });
}
int16_t TMap::SeaCount() const {
  return CountRegions(f_Regions, [](const TRegion* r) { return r->IsSea(); });
}
int16_t TMap::LandCount() const {
  return CountRegions(f_Regions, [](const TRegion* r) { return r->IsLand(); });
}
int16_t TMap::CoastalCount() const {
  return CountRegions(f_Regions, [](const TRegion* r) { return r->IsCoastal(); });
}
int16_t TMap::InlandCount() const {
  return CountRegions(f_Regions, [](const TRegion* r) { return r->IsInland(); });
}

// A primary sea index out of range gives nullptr through GetRegion.
TRegion* TMap::SeaPrimary() const { return GetRegion(f_SeaPrimaryInd); }

TRes* TMap::GetResVisible(int32_t Index) const {
  if (Index < 0 || Index >= ResVisibleCount())
    return nullptr;
  return f_RessVisible[size_t(Index)].get();
}

TRes* TMap::GetResInvisible(int32_t Index) const {
  if (Index < 0 || Index >= ResInvisibleCount())
    return nullptr;
  return f_RessInvisible[size_t(Index)].get();
}

TReligion* TMap::GetReligion(int16_t Index) const {
  if (Index < 0 || Index > ReligionHigh())
    return nullptr;
  return f_Religions[size_t(Index)].get();
}

// ---- Regions ----

TRegion* TMap::AdoptRegion(std::unique_ptr<TRegion> region, int16_t position) {
  // f_No is the region's place in the store, which is the order of adoption. f_Ind is its place in
  // the colour-sorted f_Regions. Inserting at a position shifts every later region, so their f_Ind
  // is stale from position + 1 on until NumberRegions runs.
  TRegion* r = region.get();
  r->f_No = int32_t(f_RegionStore.size());
  f_RegionStore.push_back(std::move(region));
  f_Regions.insert(f_Regions.begin() + position, r);
  r->f_Ind = position;
  f_IndsFrom = std::min(f_IndsFrom, size_t(position) + 1);
  return r;
}

// Renumbers only from the first stale position. SIZE_MAX marks none stale.
void TMap::NumberRegions() const {
  for (size_t i = f_IndsFrom; i < f_Regions.size(); ++i)
    f_Regions[i]->f_Ind = int16_t(i);
  f_IndsFrom = SIZE_MAX;
}

// Store order: the order regions were adopted, not the colour order.
std::vector<TRegion*> TMap::RegionsInListOrder() const {
  std::vector<TRegion*> regions;
  regions.reserve(f_RegionStore.size());
  for (const auto& region : f_RegionStore)
    regions.push_back(region.get());
  return regions;
}

QString TMap::AllRegionsItem() { return QCoreApplication::translate("TMap", "All regions"); }

// Example for a named region: "3: COLOUR Name|Capital". An unnamed one gets "Region 4", its number
// plus one. The reserve of 24 covers the number, the colour and the separators.
QString TMap::RegionItemText(int n, const TRegion* region) const {
  QString text;
  text.reserve(24 + region->Name().size() + region->CapitalName().size());
  AppendDecimal(text, uint32_t(n));
  text += QStringLiteral(": ");
  AppendRegionColorText(text, region->Color());
  if (region->IndNamed() >= 0) {
    text += u' ';
    text += region->Name();
    text += u'|';
    text += region->CapitalName();
  } else {
    // A colour no description names: numbered by its place in the list.
    text += u' ';
    text += QCoreApplication::translate("TMap", "Region %1").arg(n + 1);
  }
  return text;
}

// Binary search over f_Regions sorted by colour. A hit may be any of several equal colours. A miss
// returns the insertion position: with colours {10,20,30} and c 25, low goes to 2 and high to 1,
// so 2 is returned.
int16_t TMap::ColorPosition(TColor c, bool* found) const {
  int low = 0, high = int(f_Regions.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const TColor m = f_Regions[size_t(middle)]->Color();
    if (m == c) {
      *found = true;
      return int16_t(middle);
    }
    if (m < c)
      low = middle + 1;
    else
      high = middle - 1;
  }
  *found = false;
  return int16_t(low);
}

// Black and white give no region. For a known colour it steps back to the first region of that
// colour, since InsertRegionByColor can add more.
TRegion* TMap::FindOrAddRegion(TColor c) {
  if (c == kBlack || c == kWhite)
    return nullptr;
  bool found = false;
  int16_t p = ColorPosition(c, &found);
  if (found) {
    while (p > 0 && f_Regions[size_t(p - 1)]->Color() == c)
      --p;
    return f_Regions[size_t(p)];
  }
  if (RegionCount() >= kMaxCount16)
    return nullptr; // positions are 16-bit; the reader reports the cap
  // A new region gets no named index (-1) and goes at the colour's sorted position.
  return AdoptRegion(std::make_unique<TRegion>(this, p, int16_t(-1), c), p);
}

TRegion* TMap::InsertRegionByColor(const QString& n_Name, const QString& n_LegionName, const QString& n_CapitalName,
                                   const QString& n_FactionName, const QString& n_RebelName, TColor n_Color,
                                   int16_t n_Triumph, int16_t n_FarmingLevel) {
  bool found = false;
  int16_t p = ColorPosition(n_Color, &found);
  // A named region goes after every region of its colour, so FindOrAddRegion still finds the
  // earlier one.
  if (found)
    while (p < RegionCount() && f_Regions[size_t(p)]->Color() == n_Color)
      ++p;
  // Its named index is its place in f_RegionsNamed, which grows in insertion order.
  auto region = std::make_unique<TRegion>(this, p, int16_t(f_RegionsNamed.size()), n_Name, n_LegionName, n_CapitalName,
                                          n_FactionName, n_RebelName, n_Color, n_Triumph, n_FarmingLevel);
  f_RegionsNamed.push_back(region.get());
  return AdoptRegion(std::move(region), p);
}

// ---- The grid ----

void TMap::MakeGridTable() {
  // Built only once, and only from a grid block. The table points at consecutive cells, which must
  // be stored as column after column (x times height plus y), as Resize indexes them.
  if (!f_Grid.empty() || !f_GridBlock)
    return;
  const size_t count = size_t(f_Width) * size_t(f_Height);
  f_Grid.resize(count);
  for (size_t i = 0; i < count; ++i)
    f_Grid[i] = f_GridBlock + i;
}

TCellBlock& TMap::NewCellBlock(size_t count) { return f_CellBlocks.emplace_back(count); }

// A region-listed cell without resources is neither dropped nor filed.
void TMap::RetireCell(TCell* cell) {
  // A cell that a region lists stays alive and keeps the resources it holds:
  // the region's free cells are counted on it. Any other cell is out of reach.
  if (cell->f_RegionNo < 0)
    cell->DropRess();
  else if (cell->HasRes())
    f_RetiredWithRess.emplace(CellKey(cell->x(), cell->y()), cell);
}

// A block stays while any cell in it is listed by a region or is still the grid's cell at its
// coordinates.
void TMap::FreeUnusedCellBlocks() {
  const auto inUse = [this](const TCellBlock& block) {
    return std::any_of(block.begin(), block.end(), [this](const TCell& cell) {
      return cell.f_RegionNo >= 0 || GetCell(cell.x(), cell.y()) == &cell;
    });
  };
  std::vector<TCellBlock> kept;
  kept.reserve(f_CellBlocks.size());
  for (TCellBlock& block : f_CellBlocks) {
    if (inUse(block))
      kept.push_back(std::move(block));
    else if (block.begin() == f_GridBlock)
      f_GridBlock = nullptr; // the grid table took over long ago
  }
  f_CellBlocks = std::move(kept);
}

// The new cells collect visible resources whose coordinates fall on them, such as those lying
// outside the old grid.
void TMap::PickUpRess(TCellBlock& block) const {
  if (f_RessVisible.empty())
    return;
  // Resources by cell, each list in the order of f_RessVisible.
  std::unordered_map<uint32_t, std::vector<TRes*>> byCell;
  for (const auto& res : f_RessVisible)
    byCell[CellKey(res->x(), res->y())].push_back(res.get());
  for (TCell& cell : block) {
    auto it = byCell.find(CellKey(cell.x(), cell.y()));
    if (it != byCell.end())
      for (TRes* res : it->second)
        cell.AddRes(res);
  }
}

void TMap::Resize(int16_t NewWidth, int16_t NewHeight, bool IsRepaint) {
  // Example: a width of 1 becomes 2, and one above the engine's maximum becomes that maximum.
  const int nw = NewWidth < 2 ? 2 : std::min<int>(NewWidth, Engine->WidthMax());
  const int nh = NewHeight < 2 ? 2 : std::min<int>(NewHeight, Engine->HeightMax());
  const int w = f_Width, h = f_Height;
  // No change returns before any repaint.
  if (nw == w && nh == h)
    return;

  // Cells: those of the common area stay; the others are made anew. Cells that
  // leave the grid stay alive only when regions list them.
  const int keepW = std::min(w, nw), keepH = std::min(h, nh);
  // The new table is column after column: x times the new height, plus y.
  std::vector<TCell*> grid(size_t(nw) * size_t(nh));
  // Only cells outside the common area are made. Example: 3×3 to 4×2 keeps 3×2 = 6 cells of 8, so
  // 2 new cells.
  TCellBlock& block = NewCellBlock(grid.size() - size_t(keepW) * size_t(keepH));
  for (int x = 0; x < nw; ++x) {
    for (int y = 0; y < nh; ++y) {
      TCell*& slot = grid[size_t(x) * size_t(nh) + size_t(y)];
      if (x < keepW && y < keepH) {
        // Old cells are indexed with the old height h.
        slot = CellAt(size_t(x) * size_t(h) + size_t(y));
      } else if (x < keepW) {
        // Cells that grow a kept column take the colours of its last old cell (y = h - 1).
        const TCell* top = CellAt(size_t(x) * size_t(h) + size_t(h - 1));
        slot = &block.Append(TCell(this, -1, int16_t(x), int16_t(y), top->ColorMapRegions(), top->ColorMapFeatures()));
      } else {
        slot = &block.Append(TCell(this, -1, int16_t(x), int16_t(y), f_ColorSea, 0));
      }
    }
  }
  // Resources are picked up before the old cells are retired.
  PickUpRess(block);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (x >= keepW || y >= keepH)
        RetireCell(CellAt(size_t(x) * size_t(h) + size_t(y)));
  f_Grid = std::move(grid);

  // Doubled grid: only the grown area receives points.
  const size_t keepU = size_t(2 * keepW + 1);
  if (f_DPixels.size() > keepU)
    f_DPixels.resize(keepU);
  if (f_DPixels.size() < keepU)
    f_DPixels.resize(keepU);
  for (size_t u = 0; u < keepU; ++u) {
    TDPixelColumn& column = f_DPixels[u];
    // The last point's v is First + size - 1; points above 2 × nh are dropped.
    if (nh < h) {
      while (!column.Points.empty() && column.First + int32_t(column.Points.size()) - 1 > 2 * nh)
        column.Points.pop_back();
    } else if (nh > h) {
      // An empty column starts at 2h + 1, so its first new point gets index 0.
      if (column.Points.empty())
        column.First = 2 * h + 1;
      for (int v = 2 * h + 1; v <= 2 * nh; ++v)
        column.Points.emplace_back(this, int16_t(u), int16_t(v));
    }
  }
  // Columns beyond 2w are new and hold every v from 0 to 2 × nh.
  for (int u = 2 * w + 1; u <= 2 * nw; ++u) {
    TDPixelColumn& column = f_DPixels.emplace_back();
    for (int v = 0; v <= 2 * nh; ++v)
      column.Points.emplace_back(this, int16_t(u), int16_t(v));
  }

  ForgetCellLooks();
  f_Width = int16_t(nw);
  f_Height = int16_t(nh);
  // This runs after the grid and size are set, so its GetCell test looks at the new grid.
  FreeUnusedCellBlocks();
  if (IsRepaint)
    Repaint();
}
