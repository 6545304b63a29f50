// SPDX-License-Identifier: MIT
// Reading map_regions.tga and map_features.tga into the map.
#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/Picture.h"

#include <algorithm>

namespace {

// Pictures are row-major from the top and the grid is column-major from the
// bottom; walking a band of columns at a time keeps both reads and writes in
// a few sequential streams.
constexpr int kBand = 16;

template <typename Visit>
void ForCellsByBands(int width, int height, Visit visit) {
  for (int x0 = 0; x0 < width; x0 += kBand) {
    const int x1 = std::min(width, x0 + kBand);
    for (int y = height - 1; y >= 0; --y)
      for (int x = x0; x < x1; ++x)
        visit(x, y);
  }
}

} // namespace

void TMap::LoadMapRegionsFromFile(const QString& FileName, bool IsRepaint) {
  LoadMapRegions(DecodePicture(FileName), IsRepaint);
}

void TMap::LoadMapFeaturesFromFile(const QString& FileName, bool IsRepaint) {
  LoadMapFeatures(DecodePicture(FileName), IsRepaint);
}

void TMap::LoadMapRegions(const TDecodedPicture& picture, bool IsRepaint) {
  if (f_Width == 0 && f_Height == 0)
    ReadRegionsFirstTime(picture);
  else
    ReplaceCells(picture);
  if (IsRepaint)
    Repaint();
}

void TMap::ReadRegionsFirstTime(const TDecodedPicture& picture) {
  const int w = picture.Width, h = picture.Height;
  if (w <= 0 || h <= 0)
    return;
  f_Width = int16_t(w); // the first picture sets the size as it is, without the limits
  f_Height = int16_t(h);
  f_Grid.assign(size_t(w) * size_t(h), nullptr);

  // Cells first, in grid order, with their colours only.
  std::vector<TPixel>& block = NewCellBlock(f_Grid.size());
  for (size_t i = 0; i < f_Grid.size(); ++i) {
    const int x = int(i / size_t(h)), y = int(i % size_t(h));
    block.push_back(TPixel(this, -1, int16_t(x), int16_t(y), 0, 0));
    f_Grid[i] = &block.back();
  }
  ForCellsByBands(w, h, [&](int x, int y) {
    f_Grid[size_t(x) * size_t(h) + size_t(y)]->f_ColorMapRegions = picture.At(x, h - 1 - y);
  });

  // Regions in the order the columns meet their colours, from the bottom up.
  std::vector<int32_t> cellsOf;
  std::vector<TPixel*> citiesAndPorts;
  TColor lastColor = kBlack;
  TRegion* lastRegion = nullptr;
  bool capped = false;
  for (TPixel* cell : f_Grid) {
    const TColor c = cell->f_ColorMapRegions;
    if (c == kBlack || c == kWhite) {
      citiesAndPorts.push_back(cell);
      continue;
    }
    if (!lastRegion || c != lastColor) {
      lastRegion = FindOrAddRegion(c);
      lastColor = c;
    }
    if (!lastRegion) {
      capped = true;
      continue;
    }
    cell->f_RegionNo = lastRegion->f_No;
    if (cellsOf.size() <= size_t(lastRegion->f_No))
      cellsOf.resize(size_t(lastRegion->f_No) + 1, 0);
    ++cellsOf[size_t(lastRegion->f_No)];
  }
  for (size_t n = 0; n < cellsOf.size(); ++n)
    f_RegionStore[n]->f_Pixels.reserve(f_RegionStore[n]->f_Pixels.size() + size_t(cellsOf[n]));
  for (TPixel* cell : f_Grid)
    if (cell->f_RegionNo >= 0)
      RegionByNo(cell->f_RegionNo)->f_Pixels.push_back(cell);

  // Cities and ports belong to the region around them.
  for (TPixel* cell : citiesAndPorts)
    if (TRegion* region = FindOrAddRegion(cell->ColorRegion()))
      region->AddPixel(cell);
    else
      capped = true;
  if (capped)
    Warn(QStringLiteral("The region picture has more than %1 colours; cells of the others belong to no region.")
             .arg(kMaxCount16));
}

void TMap::GrowToPicture(const TDecodedPicture& picture) {
  const int pw = picture.Width, ph = picture.Height;
  if (pw > f_Width)
    Resize(int16_t(pw), ph > f_Height ? int16_t(ph) : f_Height, false);
  else if (ph > f_Height)
    Resize(f_Width, int16_t(ph), false);
}

void TMap::ReplaceCells(const TDecodedPicture& picture) {
  GrowToPicture(picture);
  const int w = std::min<int>(picture.Width, f_Width), h = std::min<int>(picture.Height, f_Height);
  if (w <= 0 || h <= 0)
    return;
  // The regions keep their former cells; the grid gets new cells without region.
  std::vector<TPixel>& block = NewCellBlock(size_t(w) * size_t(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      block.push_back(TPixel(this, -1, int16_t(x), int16_t(y), picture.At(x, f_Height - 1 - y), 0));
      f_Grid[size_t(x) * size_t(f_Height) + size_t(y)] = &block.back();
    }
  }
  PickUpRess(block);
}

void TMap::LoadMapFeatures(const TDecodedPicture& picture, bool IsRepaint) {
  GrowToPicture(picture);
  const int w = std::min<int>(picture.Width, f_Width), h = std::min<int>(picture.Height, f_Height);
  if (w > 0 && h > 0) {
    const int height = f_Height;
    ForCellsByBands(w, h, [&](int x, int y) {
      f_Grid[size_t(x) * size_t(height) + size_t(y)]->f_ColorMapFeatures = picture.At(x, height - 1 - y);
    });
  }
  if (IsRepaint)
    Repaint();
}
