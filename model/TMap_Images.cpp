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

namespace {

// The cells' colours of a picture, a column at a time from the left, each
// from the bottom row up: cell (x, y) of a map `mapHeight` rows high takes
// picture row mapHeight - 1 - y, and $FFFFFFFF where the picture has no such
// row. Pictures are row-major from the top and the grid is column-major from
// the bottom; a band of columns is turned at a time, so that both the reads
// and the writes stay in a few sequential streams and the band stays in the
// cache until its columns are used.
class TPictureColumns {
public:
  TPictureColumns(const TDecodedPicture& picture, int height, int mapHeight)
      : f_Picture(picture), f_Height(height), f_MapHeight(mapHeight),
        f_Band(std::make_unique_for_overwrite<TColor[]>(size_t(kBand) * size_t(height))) {}

  // Cells (x, 0) to (x, height - 1); x goes up from 0, below the picture's width.
  const TColor* Column(int x) {
    if (x >= f_BandStart + kBand)
      FillBand(x);
    return &f_Band[size_t(x - f_BandStart) * size_t(f_Height)];
  }

private:
  static constexpr int kBand = 16;

  void FillBand(int x0) {
    f_BandStart = x0;
    const int band = std::min(kBand, f_Picture.Width - x0);
    for (int y = 0; y < f_Height; ++y) {
      const TColor* const row = f_Picture.Row(f_MapHeight - 1 - y);
      TColor* const to = &f_Band[size_t(y)];
      for (int k = 0; k < band; ++k)
        to[size_t(k) * size_t(f_Height)] = row ? row[x0 + k] : TColor(0xFFFFFFFF);
    }
  }

  const TDecodedPicture& f_Picture;
  int f_Height;
  int f_MapHeight;
  int f_BandStart = -kBand;
  std::unique_ptr<TColor[]> f_Band;
};

// The end of the run of colour `c` that goes on at `from`: the first place
// from there up to `to` that holds another colour, or `to`.
int RunEnd(const TColor* colors, int from, int to, TColor c) {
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

// What one phase of reading the first region picture leaves to the next.
struct TMap::TFirstRead {
  // A column's run of one region's cells.
  struct TRun {
    uint32_t First; // the grid number of its first cell
    int32_t No;     // the region's number
    uint32_t Count;
  };
  std::vector<TRun> Runs;
  std::vector<size_t> CellsOf;        // by region number: cells of its colour
  std::vector<size_t> CitiesAndPorts; // grid numbers
  std::vector<TRegion*> Owners;       // the region of each city and port, or null
  TRecentColors Recent;
  bool Capped = false; // a colour found no region: there were too many

  // The region of colour `c`, looked up among the colours already met and
  // searched among the regions only when new (a colour's first region
  // stays while regions are added).
  int32_t RegionOf(TMap& map, TColor c) {
    TRecentColors::TEntry& entry = Recent.At(c);
    if (entry.Color != c) {
      const TRegion* region = map.FindOrAddRegion(c);
      entry = {c, region ? region->f_No : -1};
      Capped = Capped || !region;
    }
    return entry.No;
  }
};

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
  TDecodedPicture regions = DecodePicture(regionsFile);
  std::optional<TDecodedPicture> features;
  std::exception_ptr featuresError;
  try {
    features = DecodePicture(featuresFile);
  } catch (...) {
    featuresError = std::current_exception();
  }
  if (features && regions.Width > 0 && regions.Height > 0 && features->Width == regions.Width &&
      features->Height == regions.Height) {
    // A new map has no looks to forget. Once the cells hold their colours, the
    // pictures go: the regions' lists need the memory more.
    TFirstRead read;
    MakeCells(regions, &*features, read);
    regions = TDecodedPicture();
    features.reset();
    FinishFirstRead(read);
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

// The first region picture makes every cell, then binds the cities and ports
// to the regions around them, then gives each region the list of its cells.
void TMap::ReadRegionsFirstTime(const TDecodedPicture& picture, const TDecodedPicture* features) {
  TFirstRead read;
  MakeCells(picture, features, read);
  FinishFirstRead(read);
}

void TMap::FinishFirstRead(TFirstRead& read) {
  FindOwners(read);
  ListRegionCells(read);
  if (read.Capped)
    Warn(QStringLiteral("The region picture has more than %1 colours; cells of the others belong to no region.")
             .arg(kMaxCount16));
}

// The cells, in one block in grid order, each with the region of its colour;
// regions come in the order the columns meet their colours, from the bottom
// up. A column crosses a region in runs of one colour, and the next column
// crosses the same regions again: each run looks its colour up once.
void TMap::MakeCells(const TDecodedPicture& picture, const TDecodedPicture* features, TFirstRead& read) {
  if (picture.Width <= 0 || picture.Height <= 0)
    return;
  f_Width = int16_t(picture.Width); // the first picture sets the size as it is, without the limits
  f_Height = int16_t(picture.Height);
  const int w = f_Width, h = f_Height;
  TCellBlock& block = NewCellBlock(size_t(w) * size_t(h));
  TPictureColumns regionColumns(picture, h, h);
  std::optional<TPictureColumns> featureColumns;
  if (features)
    featureColumns.emplace(*features, h, h);
  for (int x = 0; x < w; ++x) {
    const size_t column = size_t(x) * size_t(h);
    const TColor* const colorOf = regionColumns.Column(x);
    const TColor* const featureOf = featureColumns ? featureColumns->Column(x) : nullptr;
    for (int y = 0; y < h;) {
      const TColor c = colorOf[y];
      const int end = RunEnd(colorOf, y + 1, h, c);
      int32_t no = -1;
      if (c == kBlack || c == kWhite) {
        for (int k = y; k < end; ++k)
          read.CitiesAndPorts.push_back(column + size_t(k));
      } else if ((no = read.RegionOf(*this, c)) >= 0) {
        if (read.CellsOf.size() <= size_t(no))
          read.CellsOf.resize(size_t(no) + 1, 0);
        read.CellsOf[size_t(no)] += size_t(end - y);
        read.Runs.push_back({uint32_t(column + size_t(y)), no, uint32_t(end - y)});
      }
      block.Append(size_t(end - y), [&](void* where, size_t k) {
        const int16_t cy = int16_t(y + int(k));
        new (where) TCell(this, no, int16_t(x), cy, c, featureOf ? featureOf[cy] : 0);
      });
      y = end;
    }
  }
  f_GridBlock = block.begin(); // the block never grows, so the cells stay put
}

// Cities and ports belong to the region around them; their colours are never
// black or white. They are found before any region's list is made, so that
// each list is sized once.
void TMap::FindOwners(TFirstRead& read) {
  read.Owners.reserve(read.CitiesAndPorts.size());
  for (const size_t i : read.CitiesAndPorts) {
    const int32_t no = read.RegionOf(*this, f_GridBlock[i].ColorRegion());
    read.Owners.push_back(no >= 0 ? RegionByNo(no) : nullptr);
  }
}

// Each region's list gets its cells run by run, already in grid order, and
// then its cities and ports in their places.
void TMap::ListRegionCells(const TFirstRead& read) {
  std::vector<size_t> room(f_RegionStore.size(), 0);
  for (size_t n = 0; n < read.CellsOf.size(); ++n)
    room[n] = read.CellsOf[n];
  for (const TRegion* region : read.Owners)
    if (region)
      ++room[size_t(region->f_No)];
  for (size_t n = 0; n < room.size(); ++n) {
    auto& cells = f_RegionStore[n]->f_Pixels;
    cells.reserve(cells.size() + room[n]);
  }
  for (const TFirstRead::TRun& run : read.Runs) {
    auto& cells = RegionByNo(run.No)->f_Pixels;
    for (uint32_t k = 0; k < run.Count; ++k)
      cells.push_back(f_GridBlock + run.First + k);
  }
  for (size_t k = 0; k < read.Owners.size(); ++k)
    if (read.Owners[k])
      read.Owners[k]->AddPixel(f_GridBlock + read.CitiesAndPorts[k]);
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
  TPictureColumns columns(picture, h, f_Height);
  MakeGridTable();
  TCellBlock& block = NewCellBlock(size_t(w) * size_t(h));
  for (int x = 0; x < w; ++x) {
    const TColor* const colorOf = columns.Column(x);
    for (int y = 0; y < h; ++y) {
      TCell*& slot = f_Grid[size_t(x) * size_t(f_Height) + size_t(y)];
      RetireCell(slot);
      slot = &block.Append(TCell(this, -1, int16_t(x), int16_t(y), colorOf[y], 0));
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
    TPictureColumns columns(picture, h, f_Height);
    for (int x = 0; x < w; ++x) {
      const size_t column = size_t(x) * size_t(f_Height);
      const TColor* const colorOf = columns.Column(x);
      for (int y = 0; y < h; ++y)
        CellAt(column + size_t(y))->f_ColorMapFeatures = colorOf[y];
    }
  }
  if (IsRepaint)
    Repaint();
}
