// SPDX-License-Identifier: MIT
// Reading map_regions.tga and map_features.tga into the map.
#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/Picture.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Pictures are row-major from the top and the grid is column-major from the
// bottom; walking a band of columns at a time keeps both reads and writes in
// a few sequential streams.
constexpr int kBand = 16;

#ifdef __SSE2__
// Four pixels from each of four rows become four cells of each of four
// columns: the classic 4 x 4 transpose in vector registers.
inline void TransposeTile(const TColor* const rows[4], int x, TColor* columns, size_t columnStride) {
  const auto load = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + x)); };
  const __m128i r0 = load(0), r1 = load(1), r2 = load(2), r3 = load(3);
  const __m128i lo01 = _mm_unpacklo_epi32(r0, r1), hi01 = _mm_unpackhi_epi32(r0, r1);
  const __m128i lo23 = _mm_unpacklo_epi32(r2, r3), hi23 = _mm_unpackhi_epi32(r2, r3);
  const auto store = [&](int j, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(columns + size_t(j) * columnStride), v);
  };
  store(0, _mm_unpacklo_epi64(lo01, lo23));
  store(1, _mm_unpackhi_epi64(lo01, lo23));
  store(2, _mm_unpacklo_epi64(hi01, hi23));
  store(3, _mm_unpackhi_epi64(hi01, hi23));
}
#endif

// The colours of the cells (x, y), 0 <= x < width (at most the picture's
// width) and 0 <= y < height, in grid order (x * height + y) for a map
// `mapHeight` rows high: cell (x, y) takes picture row mapHeight - 1 - y, and
// $FFFFFFFF where the picture has no such row. Every later pass then runs
// through the cells in memory order. Four grid rows at a time are
// transposed in 4 x 4 tiles where the vector unit allows.
std::unique_ptr<TColor[]> GridOrder(const TDecodedPicture& picture, int width, int height, int mapHeight) {
  auto colors = std::make_unique_for_overwrite<TColor[]>(size_t(width) * size_t(height));
  const size_t stride = size_t(height);
  for (int x0 = 0; x0 < width; x0 += kBand) {
    const int band = std::min(width - x0, kBand);
    TColor* const bandStart = &colors[size_t(x0) * stride];
    for (int y0 = 0; y0 < height; y0 += 4) {
      const int count = std::min(4, height - y0);
      const TColor* rows[4] = {};
      for (int k = 0; k < count; ++k)
        rows[k] = picture.Row(mapHeight - 1 - (y0 + k));
#ifdef __SSE2__
      if (count == 4 && band == kBand && rows[0] && rows[3]) {
        for (int x = 0; x < kBand; x += 4)
          TransposeTile(rows, x0 + x, bandStart + size_t(x) * stride + size_t(y0), stride);
        continue;
      }
#endif
      for (int k = 0; k < count; ++k)
        for (int x = 0; x < band; ++x)
          bandStart[size_t(x) * stride + size_t(y0 + k)] = rows[k] ? rows[k][x0 + x] : TColor(0xFFFFFFFF);
    }
  }
  return colors;
}

// The end of the run of colour `c` that goes on at `from`: the first place
// from there up to `to` that holds another colour, or `to`.
inline int RunEnd(const TColor* colors, int from, int to, TColor c) {
#ifdef __SSE2__
  const __m128i key = _mm_set1_epi32(int(c));
  for (; from + 4 <= to; from += 4) {
    const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + from)), key);
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(same));
    if (mask != 0xF)
      return from + __builtin_ctz(unsigned(~mask));
  }
#endif
  while (from < to && colors[from] == c)
    ++from;
  return from;
}

// Region numbers of recently met colours, by a hash of the colour. Black
// marks an empty entry: cities never look their colour up.
class TRecentColors {
public:
  struct TEntry {
    TColor Color = kBlack;
    int32_t No = -1;
  };
  TEntry& At(TColor c) { return f_Entries[(uint32_t(c) * 2654435761u) >> (32 - kBits)]; }

private:
  static constexpr int kBits = 12;
  std::vector<TEntry> f_Entries = std::vector<TEntry>(size_t(1) << kBits);
};

} // namespace

void TMap::LoadMapRegionsFromFile(const QString& FileName, bool IsRepaint) {
  LoadMapRegions(DecodePicture(FileName), IsRepaint);
}

void TMap::LoadMapFeaturesFromFile(const QString& FileName, bool IsRepaint) {
  LoadMapFeatures(DecodePicture(FileName), IsRepaint);
}

// Reading map_regions.tga and then map_features.tga into an empty map makes
// every cell and then visits every cell again for its second colour. When
// both pictures have one size, the cells are made once with both colours.
// A features picture that cannot be read still fails after the region
// picture has been read, as when they are read one after the other.
void TMap::LoadPictures(const QString& regionsFile, const QString& featuresFile) {
  if (regionsFile.isEmpty() || featuresFile.isEmpty() || f_Width != 0 || f_Height != 0) {
    if (!regionsFile.isEmpty())
      LoadMapRegionsFromFile(regionsFile, false);
    if (!featuresFile.isEmpty())
      LoadMapFeaturesFromFile(featuresFile, false);
    return;
  }
  const TDecodedPicture regions = DecodePicture(regionsFile);
  std::optional<TDecodedPicture> features;
  std::exception_ptr featuresError;
  try {
    features = DecodePicture(featuresFile);
  } catch (...) {
    featuresError = std::current_exception();
  }
  if (features && regions.Width > 0 && regions.Height > 0 && features->Width == regions.Width &&
      features->Height == regions.Height) {
    ReadRegionsFirstTime(regions, &*features); // a new map has no looks to forget
    return;
  }
  LoadMapRegions(regions, false);
  if (featuresError)
    std::rethrow_exception(featuresError);
  LoadMapFeatures(*features, false);
}

void TMap::LoadMapRegions(const TDecodedPicture& picture, bool IsRepaint) {
  ForgetCellLooks();
  if (f_Width == 0 && f_Height == 0)
    ReadRegionsFirstTime(picture);
  else
    ReplaceCells(picture);
  if (IsRepaint)
    Repaint();
}

void TMap::ReadRegionsFirstTime(const TDecodedPicture& picture, const TDecodedPicture* features) {
  const int w = picture.Width, h = picture.Height;
  if (w <= 0 || h <= 0)
    return;
  f_Width = int16_t(w); // the first picture sets the size as it is, without the limits
  f_Height = int16_t(h);
  const size_t count = size_t(w) * size_t(h);
  const std::unique_ptr<TColor[]> colors = GridOrder(picture, w, h, h);
  const std::unique_ptr<TColor[]> featureColors = features ? GridOrder(*features, w, h, h) : nullptr;

  // The cells, in one block in grid order, each with the region of its colour:
  // regions come in the order the columns meet their colours, from the bottom
  // up. A column crosses a region in runs of one colour, and the next column
  // crosses the same regions again: each run looks its colour up once, among
  // the colours already met, and only a new colour searches the regions (a
  // colour's first region stays while regions are added).
  TCellBlock& block = NewCellBlock(count);
  // A column's run of a region's cells, to join the region's list later.
  struct TRun {
    uint32_t First; // the grid number of its first cell
    int16_t No;
    uint16_t Count;
  };
  std::vector<TRun> runs;
  std::vector<size_t> cellsOf;
  std::vector<size_t> citiesAndPorts;
  TRecentColors recent;
  bool capped = false;
  const auto regionOf = [&](TColor c) {
    TRecentColors::TEntry& entry = recent.At(c);
    if (entry.Color != c) {
      const TRegion* region = FindOrAddRegion(c);
      entry = {c, region ? region->f_No : -1};
      capped = capped || !region;
    }
    return entry.No;
  };
  for (int x = 0; x < w; ++x) {
    const size_t column = size_t(x) * size_t(h);
    const TColor* const colorOf = &colors[column];
    const TColor* const featureOf = featureColors ? &featureColors[column] : nullptr;
    for (int y = 0; y < h;) {
      const TColor c = colorOf[y];
      const int end = RunEnd(colorOf, y + 1, h, c);
      int32_t no = -1;
      if (c == kBlack || c == kWhite) {
        for (int k = y; k < end; ++k)
          citiesAndPorts.push_back(column + size_t(k));
      } else if ((no = regionOf(c)) >= 0) {
        if (cellsOf.size() <= size_t(no))
          cellsOf.resize(size_t(no) + 1, 0);
        cellsOf[size_t(no)] += size_t(end - y);
        runs.push_back({uint32_t(column + size_t(y)), int16_t(no), uint16_t(end - y)});
      }
      block.Append(size_t(end - y), [&](void* where, size_t k) {
        const int16_t cy = int16_t(y + int(k));
        new (where) TPixel(this, no, int16_t(x), cy, c, featureOf ? featureOf[cy] : 0);
      });
      y = end;
    }
  }
  f_GridBlock = block.begin(); // the block never grows, so the cells stay put

  // Cities and ports belong to the region around them. Their regions are
  // found first, so that each region's cell list is sized once, exactly.
  std::vector<TRegion*> owners;
  owners.reserve(citiesAndPorts.size());
  for (const size_t i : citiesAndPorts) {
    const int32_t no = regionOf(block[i].ColorRegion()); // never black or white
    owners.push_back(no >= 0 ? RegionByNo(no) : nullptr);
  }
  std::vector<size_t> ownedOf(f_RegionStore.size(), 0);
  for (const TRegion* region : owners)
    if (region)
      ++ownedOf[size_t(region->f_No)];
  // Each list is sized once, with room for the cities and ports that join it
  // in their places afterwards; its other cells are then written in runs.
  cellsOf.resize(f_RegionStore.size(), 0);
  std::vector<TPixel**> next(cellsOf.size());
  for (size_t n = 0; n < cellsOf.size(); ++n) {
    std::vector<TPixel*>& cells = f_RegionStore[n]->f_Pixels;
    const size_t old = cells.size();
    cells.reserve(old + cellsOf[n] + ownedOf[n]);
    cells.resize(old + cellsOf[n]);
    next[n] = cells.data() + old;
  }
  for (const TRun& run : runs) {
    TPixel** const out = next[size_t(run.No)];
    for (size_t k = 0; k < run.Count; ++k)
      out[k] = &block[run.First + k];
    next[size_t(run.No)] = out + run.Count;
  }
  for (size_t k = 0; k < owners.size(); ++k)
    if (owners[k])
      owners[k]->AddPixel(&block[citiesAndPorts[k]]);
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
  // The regions keep their former cells; the grid gets new cells without
  // region. Former cells that no region lists are freed, with the blocks that
  // hold nothing else: opening picture after picture takes no more memory.
  const std::unique_ptr<TColor[]> colors = GridOrder(picture, w, h, f_Height);
  MakeGridTable();
  TCellBlock& block = NewCellBlock(size_t(w) * size_t(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      TPixel*& slot = f_Grid[size_t(x) * size_t(f_Height) + size_t(y)];
      RetireCell(slot);
      slot = &block.Append(TPixel(this, -1, int16_t(x), int16_t(y), colors[size_t(x) * size_t(h) + size_t(y)], 0));
    }
  }
  PickUpRess(block);
  FreeUnusedCellBlocks();
}

void TMap::LoadMapFeatures(const TDecodedPicture& picture, bool IsRepaint) {
  ForgetCellLooks();
  GrowToPicture(picture);
  const int w = std::min<int>(picture.Width, f_Width), h = std::min<int>(picture.Height, f_Height);
  if (w > 0 && h > 0) {
    const std::unique_ptr<TColor[]> colors = GridOrder(picture, w, h, f_Height);
    for (int x = 0; x < w; ++x) {
      const size_t column = size_t(x) * size_t(f_Height);
      const TColor* from = &colors[size_t(x) * size_t(h)];
      for (int y = 0; y < h; ++y)
        CellAt(column + size_t(y))->f_ColorMapFeatures = from[y];
    }
  }
  if (IsRepaint)
    Repaint();
}
