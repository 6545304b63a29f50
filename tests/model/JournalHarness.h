// SPDX-License-Identifier: MIT
#pragma once

#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/RegionResources.h"
#include "model/RegionsWriter.h"
#include "model/StratWriter.h"

#include <QString>

// What a journal must bring back, as text: every cell's resources in order
// with their quantities, the quantity blocks' states, every resource line of
// descr_regions.txt, and (`files`) what writing would make of both files.
inline QString DocumentState(const TMapDocument& doc, bool files = true) {
  QString text;
  const TMap& map = doc.Map();
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height(); ++y) {
      const TCell* cell = map.GetCell(x, y);
      if (!cell->ResCount())
        continue;
      text += QStringLiteral("%1,%2:").arg(x).arg(y);
      for (int16_t i = 0; i < cell->ResCount(); ++i)
        text += QStringLiteral(" %1*%2").arg(cell->GetRes(i)->Eng()).arg(cell->GetRes(i)->Amount());
      text += u'\n';
    }
  for (const TResBlocks::TEntry* entry : map.Blocks().InOrder())
    text += QStringLiteral("block %1 %2,%3 in %4 q %5 %6 %7\n")
                .arg(Engine->GetResName(entry->NameId)->Eng())
                .arg(entry->x)
                .arg(entry->y)
                .arg(entry->State.In)
                .arg(entry->State.Quantity[0])
                .arg(entry->State.Quantity[1])
                .arg(entry->State.Quantity[2]);
  for (const TRegionResources::TLine& line : doc.RegionResources().Lines())
    text += line.Region->Name() + u' ' + line.Names.join(u',') + u'\n';
  if (!files)
    return text;
  text += QString::fromLatin1(doc.Rewrite().Bytes.toHex()) + u'\n';
  text += QString::fromLatin1(doc.RewriteRegions().Bytes.toHex()) + u'\n';
  return text;
}
