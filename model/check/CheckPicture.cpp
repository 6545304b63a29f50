// SPDX-License-Identifier: MIT
// The rules of the region picture and the description: the game reads every
// colour of map_regions.tga as a region's, one black pixel as the region's
// settlement and at most one white pixel as its port, and a port where the
// sea cannot reach it leaves the port useless.
#include "model/check/CheckRules.h"

#include "model/Map.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

using TRule = TFinding::TRule;
using TSeverity = TFinding::TSeverity;

QString CellText(const TCell* cell) { return QStringLiteral("%1,%2").arg(cell->x()).arg(cell->y()); }

// "3,4; 5,6" for the cities (or ports) of a region.
template <typename TGet> QString CellsText(int32_t count, TGet get) {
  QStringList texts;
  for (int32_t i = 0; i < count; ++i)
    texts.append(CellText(get(i)));
  return texts.join(QStringLiteral("; "));
}

TFinding Make(TSeverity severity, TRule rule, const TRegion* region, const TCell* cell,
              std::function<QString()> describe) {
  TFinding finding{severity, rule};
  finding.Region = region;
  finding.Describe = std::move(describe);
  if (cell) {
    finding.HasCell = true;
    finding.Cell = QPoint(cell->x(), cell->y());
  }
  return finding;
}

// Where the window takes the user for a region: its settlement, else its
// first cell; none for a region without cells.
const TCell* RegionCell(const TRegion& region) {
  if (region.HasCity())
    return region.Capital();
  return region.HasPixel() ? region.GetCell(0) : nullptr;
}

struct TStrayColor {
  TColor Color;
  int64_t Count;
  const TCell* First;
};

void CheckSettlements(const TRegion& region, std::vector<TFinding>& out) {
  if (region.CityCount() > 1)
    out.push_back(Make(
        TSeverity::Error, TRule::ManySettlements, &region, region.Capital(),
        [count = region.CityCount(),
         cells = CellsText(region.CityCount(), [&](int32_t i) { return region.GetCity(i); })] {
          return QCoreApplication::translate(
                     "MapCheck", "region has %1 settlement cells (%2): each region needs exactly one settlement pixel "
                                 "(black)")
              .arg(count)
              .arg(cells);
        }));
  if (region.PortCount() > 1)
    out.push_back(Make(TSeverity::Error, TRule::ManyPorts, &region, region.PortPrimary(),
                       [count = region.PortCount(),
                        cells = CellsText(region.PortCount(), [&](int32_t i) { return region.GetPort(i); })] {
                         return QCoreApplication::translate(
                                    "MapCheck",
                                    "region has %1 port cells (%2): a region may have at most one port pixel (white)")
                             .arg(count)
                             .arg(cells);
                       }));
  for (int32_t p = 0; p < region.PortCount(); ++p) {
    const TCell* port = region.GetPort(p);
    bool sea = false;
    // The port counts as touching sea if any of its neighbouring cells is sea.
    for (int8_t i = 0; i < port->PixelCount() && !sea; ++i)
      sea = port->GetCell(i)->IsSea();
    if (!sea)
      out.push_back(Make(TSeverity::Warning, TRule::PortAwayFromSea, &region, port, [] {
        return QCoreApplication::translate(
            "MapCheck", "port cell has no sea cell among its eight neighbours: a port pixel (white) must "
                        "touch the sea");
      }));
  }
}

void CheckDescribed(const TMap& map, std::vector<TFinding>& out) {
  QHash<TColor, const TRegion*> byColor;
  QHash<QString, const TRegion*> byName;
  for (int16_t i = 0; i < map.RegionNamedCount(); ++i) {
    const TRegion& region = *map.GetRegionNamed(i);
    const TCell* cell = RegionCell(region);
    // Only land regions need a settlement. A land region with no cells at all gets a finding
    // without a cell.
    if (region.IsLand() && !region.HasCity())
      out.push_back(Make(TSeverity::Error, TRule::NoSettlement, &region, cell, [] {
        return QCoreApplication::translate(
            "MapCheck", "region has no settlement cell: each region needs exactly one settlement pixel (black)");
      }));
    if (!region.HasPixel())
      out.push_back(
          Make(TSeverity::Warning, TRule::NoCells, &region, nullptr, [color = RegionColorText(region.Color())] {
            return QCoreApplication::translate(
                       "MapCheck", "described region has no cell in the region picture: no pixel has its colour %1")
                .arg(color);
          }));
    // value() returns null when the colour is new. The first region with a colour keeps it, and
    // later ones are flagged with its name.
    if (const TRegion* first = byColor.value(region.Color()))
      out.push_back(Make(TSeverity::Warning, TRule::SameColor, &region, cell,
                         [color = RegionColorText(region.Color()), name = first->Name()] {
                           return QCoreApplication::translate(
                                      "MapCheck",
                                      "description block has the colour %1 of the block of %2 before it: the cells "
                                      "of the colour go to the first block; each region needs a colour of its own")
                               .arg(color, name);
                         }));
    else
      byColor.insert(region.Color(), &region);
    // As with colours, the first block with a name is kept, and later duplicates are flagged.
    if (byName.contains(region.Name()))
      out.push_back(Make(TSeverity::Warning, TRule::SameName, &region, cell, [] {
        return QCoreApplication::translate(
            "MapCheck", "description block has the name of a block before it: each region needs a name of "
                        "its own");
      }));
    else
      byName.insert(region.Name(), &region);
  }
}

} // namespace

void CheckPictureColors(const TMap& map, std::vector<TFinding>& out) {
  QSet<TColor> described;
  for (int16_t i = 0; i < map.RegionNamedCount(); ++i)
    described.insert(map.GetRegionNamed(i)->Color());
  const auto allowed = [&](TColor c) { return c == kBlack || c == kWhite || IsSeaColor(c) || described.contains(c); };

  // Neighbouring cells mostly share their colour: one remembered colour
  // spares the lookups of millions of cells.
  std::vector<TStrayColor> strays;
  QHash<TColor, size_t> strayAt;
  // Only allowed colours are remembered. A run of cells in one stray colour still does one hash
  // lookup per cell.
  TColor lastAllowed = kBlack;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      const TCell* cell = map.GetCell(x, y);
      const TColor c = cell->ColorMapRegions();
      if (c == lastAllowed)
        continue;
      if (allowed(c)) {
        lastAllowed = c;
        continue;
      }
      // Each stray colour is counted in full. First is its first cell in column-by-column scan
      // order.
      const auto it = strayAt.constFind(c);
      if (it != strayAt.constEnd()) {
        ++strays[*it].Count;
        continue;
      }
      strayAt.insert(c, strays.size());
      strays.push_back({c, 1, cell});
    }
  }
  // There is one error per distinct stray colour, tied to the region of its first cell.
  for (const TStrayColor& stray : strays)
    out.push_back(Make(TSeverity::Error, TRule::StrayColor, stray.First->Region(), stray.First,
                       [color = RegionColorText(stray.Color), count = stray.Count, first = CellText(stray.First)] {
                         return QCoreApplication::translate(
                                    "MapCheck",
                                    "colour %1 (%2 cells, the first at %3) is no described region's colour: every "
                                    "colour of the region picture must be a described region's, sea (red 41, green "
                                    "140), black (settlement) or white (port)")
                             .arg(color)
                             .arg(count)
                             .arg(first);
                       }));
}

void CheckRegions(const TMap& map, std::vector<TFinding>& out) {
  // Settlements are checked for every region RegionCount covers. The description checks below walk
  // only the named regions.
  for (int16_t i = 0; i < map.RegionCount(); ++i) {
    const TRegion& region = *map.GetRegion(i);
    if (region.IsLand())
      CheckSettlements(region, out);
  }
  CheckDescribed(map, out);
}
