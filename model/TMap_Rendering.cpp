// SPDX-License-Identifier: MIT
// How the map looks: the drawing rule of a cell and what each change redraws.
// The map keeps no bitmap; it tells its picture which rectangles changed.
#include "catalogue/Engine.h"
#include "model/Map.h"

#include <algorithm>

// Packs a cell's look into one number: the resource count, capped at 2, goes in the top byte and
// the fill, passed through BgrToRgb, in the low three bytes. For example, a cell with 3 resources
// gets 2 << 24 above its converted fill. A fill above 0xFFFFFF cannot be packed this way and gives
// kMixedLook.
uint32_t TMap::PlainLook(const TCell& cell) const {
  const int16_t resources = cell.ResCount();
  const TColor fill = ShownFill(cell);
  if (uint32_t(fill) > 0xFFFFFF)
    return kMixedLook; // a display colour: drawn through the one rule
  // In the screen's order once here, not on every drawing.
  return (uint32_t(std::min<int16_t>(resources, 2)) << 24) | BgrToRgb(fill);
}

// The looks are cached in picture order, rows from the top. They are rebuilt when the engine's
// resource-colour generation changes or after the cache was cleared. Cell (x, y) lands in row
// f_Height - 1 - y, so with a height of 10, cell (3, 0) is at 9 * f_Width + 3.
const uint32_t* TMap::CellLooks() const {
  if (f_CellLooksGeneration != Engine->ResColorsGeneration())
    f_CellLooks.clear();
  if (f_CellLooks.empty() && f_Width > 0 && f_Height > 0) {
    f_CellLooksGeneration = Engine->ResColorsGeneration();
    f_CellLooks.resize(size_t(f_Width) * size_t(f_Height));
    // Bands of columns: the grid is column by column, the looks row by row.
    constexpr int kBand = 16;
    for (int x0 = 0; x0 < f_Width; x0 += kBand)
      for (int y = f_Height - 1; y >= 0; --y)
        for (int x = x0; x < std::min<int>(f_Width, x0 + kBand); ++x)
          f_CellLooks[size_t(f_Height - 1 - y) * size_t(f_Width) + size_t(x)] = PlainLook(*GetCell(x, y));
  }
  return f_CellLooks.data();
}

// An empty tint map leaves an empty table, meaning no tinting. Regions that are null or whose
// number is past the store are skipped. An unchanged table returns early, so the looks are neither
// forgotten nor repainted.
void TMap::SetRegionTint(std::unordered_map<const TRegion*, TColor> tint) {
  std::vector<TColor> byNumber;
  if (!tint.empty()) {
    byNumber.assign(f_RegionStore.size(), kNoTint);
    for (const auto& [region, color] : tint)
      if (region && size_t(region->f_No) < byNumber.size())
        byNumber[size_t(region->f_No)] = color;
  }
  if (byNumber == f_RegionTint)
    return;
  f_RegionTint = std::move(byNumber);
  ForgetCellLooks();
  Repaint();
}

// Out-of-map cells are ignored, which lets callers pass (-1, -1). The cached look is updated only
// if the cache exists. The rectangle is in picture pixels with y flipped: at scale 4 and height
// 100, cell (2, 0) gives QRect(8, 396, 4, 4).
void TMap::Repaint(int x, int y) {
  if (x < 0 || y < 0 || x >= f_Width || y >= f_Height)
    return;
  if (!f_CellLooks.empty())
    f_CellLooks[size_t(f_Height - 1 - y) * size_t(f_Width) + size_t(x)] = PlainLook(*GetCell(x, y));
  if (!f_Img)
    return;
  const int s = f_Scale;
  f_Img->PictureChanged(QRect(x * s, (f_Height - 1 - y) * s, s, s));
}

// The size is set again here because scale and map size changes both end in this call.
void TMap::Repaint() {
  if (f_Width == 0 || f_Height == 0 || !f_Img)
    return;
  f_Img->SetPictureSize(f_Width * f_Scale, f_Height * f_Scale);
  f_Img->PictureChanged(QRect(0, 0, f_Width * f_Scale, f_Height * f_Scale));
}

void TMap::RepaintRessVisible() {
  for (const auto& res : f_RessVisible)
    Repaint(res->x(), res->y());
}

void TMap::SetIcons(TResIcons* icons) {
  if (icons == f_Icons)
    return;
  f_Icons = icons;
  Repaint();
}

// f_Cur is cleared before the old cell is redrawn, so that cell is drawn while no cell is current.
void TMap::SetCur(QPoint v) {
  const QPoint old = f_Cur;
  f_Cur = QPoint(-1, -1);
  Repaint(old.x(), old.y());
  f_Cur = v;
  Repaint(v.x(), v.y());
}

void TMap::SetSel(QPoint v) {
  const QPoint old = f_Sel;
  f_Sel = QPoint(-1, -1);
  Repaint(old.x(), old.y());
  f_Sel = v;
  Repaint(v.x(), v.y());
}

// Picture pixels become a cell with y flipped: at scale 4 and height 100, yy = 396 gives 99 - 99 =
// 0.
void TMap::SetCurByXXYY(int32_t xx, int32_t yy) {
  SetCur(QPoint(xx / int32_t(f_Scale), f_Height - 1 - yy / int32_t(f_Scale)));
}

void TMap::SetSelByXXYY(int32_t xx, int32_t yy) {
  SetSel(QPoint(xx / int32_t(f_Scale), f_Height - 1 - yy / int32_t(f_Scale)));
}

// The scale is kept within 1 to 256.
void TMap::SetScale(int16_t v) {
  f_Scale = uint16_t(v <= 0 ? 1 : v > 256 ? 256 : v);
  Repaint();
}

void TMap::SetIsBorder(bool v) {
  f_IsBorder = v;
  Repaint();
}

void TMap::SetColorBorder(TColor v) {
  f_ColorBorder = v;
  Repaint();
}

// Only the cells of visible resources are redrawn.
void TMap::SetIsResBorder(bool v) {
  f_IsResBorder = v;
  RepaintRessVisible();
}

void TMap::SetColorResBorder(TColor v) {
  f_ColorResBorder = v;
  RepaintRessVisible();
}

void TMap::SetColorCur(TColor v) {
  f_ColorCur = v;
  Repaint(f_Cur.x(), f_Cur.y());
}

void TMap::SetColorSel(TColor v) {
  f_ColorSel = v;
  Repaint(f_Sel.x(), f_Sel.y());
}
