// SPDX-License-Identifier: MIT
#pragma once

#include "RegionRows.h"
#include "catalogue/Types.h"
#include "model/Map.h"
#include "model/MemoryControls.h"
#include "model/Picture.h"
#include "tests/TestSupport.h"

#include <QStringList>
#include <memory>
#include <vector>

// How a small map is made: the display settings it starts with (every colour
// differs from the others, so a drawn pixel tells which rule chose it).
struct TSmallSetup {
  uint8_t Scale = 6;
  bool IsBorder = true;
  bool IsResBorder = true;
  TColor ColorBorder = Rgb(1, 2, 3);
  TColor ColorResBorder = Rgb(4, 5, 6);
  TColor ColorMultiResBorder = Rgb(7, 8, 9);
  TColor ColorCur = Rgb(11, 12, 13);
  TColor ColorSel = Rgb(14, 15, 16);
};

// One block of descr_regions.txt, as the game's files lay it out.
inline QStringList RegionBlock(const QString& name, const QString& town, TColor color, const QString& resources,
                               int triumph = 5, int farming = 5) {
  return {name,
          u'\t' + town,
          QStringLiteral("\tkethari"),
          QStringLiteral("\tMarsh_Brigands"),
          QStringLiteral("\t%1 %2 %3").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color)),
          u'\t' + resources,
          QStringLiteral("\t%1").arg(triumph),
          QStringLiteral("\t%1").arg(farming)};
}

// A campaign map made in memory from a description and two pictures given
// inline (colours row by row from the top), with its four controls kept in
// memory. The global Engine must exist (TEngineScope).
class TSmallMap {
public:
  TSmallMap(const QStringList& descr, int width, int height, const std::vector<TColor>& regionsFromTop,
            const std::vector<TColor>& featuresFromTop = {}, const TSmallSetup& setup = {}) {
    Map = std::make_unique<TMap>(QString(), &Picture, setup.Scale, setup.IsBorder, setup.IsResBorder, setup.ColorBorder,
                                 setup.ColorResBorder, setup.ColorMultiResBorder, setup.ColorCur, setup.ColorSel,
                                 TCampaignFiles{}, &Warnings);
    Map->LoadDescrRegions(descr);
    Map->LoadMapRegions(TDecodedPicture{width, height, regionsFromTop}, false);
    if (!featuresFromTop.empty())
      Map->LoadMapFeatures(TDecodedPicture{width, height, featuresFromTop}, false);
    Map->Repaint();
    Picture.Changed.clear();
    List.Attach(*Map);
  }

  TMap* operator->() const { return Map.get(); }
  TMap& operator*() const { return *Map; }

  // The region that owns the cell (x, y).
  TRegion* RegionAt(int x, int y) const { return Map->GetCell(x, y)->Region(); }

  TMemoryPicture Picture;
  TRegionRows List;
  TMemoryWarnings Warnings;
  std::unique_ptr<TMap> Map;
};
