// SPDX-License-Identifier: MIT
// The rules of the placed resources: a type the game does not know stops it
// at start-up; resources off land, on settlements, ports or terrain features,
// or crowded on one cell are what the editor's own placement never makes.
#include "model/check/CheckRules.h"

#include "catalogue/Engine.h"
#include "model/Map.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

using TRule = TFinding::TRule;
using TSeverity = TFinding::TSeverity;
using TDescribe = std::function<QString()>;

// Checks resources as they are placed on the map: per cell (type, land, reserved cells, crowding),
// per region (described resources with no placed copy), off-map resources, and the quantities a
// cell's script lines give in the quantity blocks. Every check appends TFinding values whose
// Describe closures build their text only when it is shown. Helpers such as OffLandReason and
// ReservedKind return an empty function when there is nothing to report, and callers test that
// before adding a finding. Make and CellFinding attach a cell position only when there is a cell
// to point at. What the game knows comes from the global Engine catalogue.
TFinding Make(TSeverity severity, TRule rule, const TRegion* region, const TRes& res, TDescribe describe) {
  TFinding finding{severity, rule};
  finding.Region = region;
  finding.Describe = std::move(describe);
  if (res.Cell()) {
    finding.HasCell = true;
    finding.Cell = QPoint(res.x(), res.y());
  }
  return finding;
}

// Picks the wording by whether the catalogue holds the mod's own resource names, so the message
// names the list the type is missing from. The name is copied, so the text outlives the resource.
TDescribe UnknownTypeText(const TRes& res) {
  if (Engine->HasModResNames())
    return [eng = res.Eng()] {
      return QCoreApplication::translate(
                 "MapCheck",
                 "resource type \"%1\" is not listed in the campaign's descr_sm_resources.txt: a placed resource "
                 "must be of a type the campaign lists")
          .arg(eng);
    };
  return [eng = res.Eng()] {
    return QCoreApplication::translate(
               "MapCheck",
               "resource type \"%1\" is in no resource list (resources.txt): a placed resource must be of a known "
               "type")
        .arg(eng);
  };
}

// Why a cell is no land region's; none when it is one's.
TDescribe OffLandReason(const TCell& cell, const TRegion* region) {
  // The tests run in this order and the first that fits wins: a sea cell reads "sea" even when a
  // region is attached, and only a land cell of a land region reaches the IndNamed test.
  if (cell.IsSea())
    return [] { return QCoreApplication::translate("MapCheck", "sea"); };
  if (!region)
    return [] { return QCoreApplication::translate("MapCheck", "no region"); };
  if (region->IsSea())
    return [] { return QCoreApplication::translate("MapCheck", "a sea region"); };
  // A region with a negative IndNamed is one whose colour no description names; the colour is
  // quoted as RegionColorText gives it.
  if (region->IndNamed() < 0)
    return [color = RegionColorText(cell.ColorMapRegions())] {
      return QCoreApplication::translate("MapCheck", "colour %1, which no description names").arg(color);
    };
  return {};
}

// Black is tested before white, and both before features, so a black cell that also has a feature
// reports "settlement" only. An ordinary cell gets the empty function.
TDescribe ReservedKind(const TCell& cell) {
  if (cell.ColorMapRegions() == kBlack)
    return [] { return QCoreApplication::translate("MapCheck", "settlement"); };
  if (cell.ColorMapRegions() == kWhite)
    return [] { return QCoreApplication::translate("MapCheck", "port"); };
  if (cell.IsFeatures())
    return [color = cell.ColorMapFeatures()] { // named when shown, in the language of the moment
      return QCoreApplication::translate("MapCheck", "terrain-feature (%1)").arg(FeatureName(color));
    };
  return {};
}

} // namespace

void CheckCellResources(const TCell& cell, std::vector<TFinding>& out) {
  const TRegion* region = cell.Region();
  // Both reasons depend only on the cell, so they are found once and shared by every resource on
  // it.
  const TDescribe offLand = OffLandReason(cell, region);
  const TDescribe reserved = ReservedKind(cell);
  QStringList names;
  // For a cell holding "iron" and then "wine", `names` ends as "iron, wine" in the cell's order,
  // for the crowding note below.
  for (int16_t i = 0; i < cell.ResCount(); ++i) {
    const TRes& res = *cell.GetRes(i);
    const QString eng = res.Eng();
    names.append(eng);
    // An unknown type gives an error; the hidden-type warning below also requires the type to be
    // known, so one resource never gets both.
    if (!Engine->GameKnowsType(*res.ResName()))
      out.push_back(Make(TSeverity::Error, TRule::UnknownType, region, res, UnknownTypeText(res)));
    // One the file placed keeps its line; one placed in the editor gets none.
    if (!res.ResName()->Visible() && !res.FromFile() && Engine->GameKnowsType(*res.ResName()))
      out.push_back(Make(TSeverity::Warning, TRule::HiddenType, region, res, [eng] {
        return QCoreApplication::translate(
                   "MapCheck", "resource \"%1\" is of a hidden type: it stays on the map but is not written into "
                               "descr_strat.txt")
            .arg(eng);
      }));
    // The closure copies the reason function and calls it only when the text is shown, so the
    // reason is translated at that time too.
    if (offLand)
      out.push_back(Make(TSeverity::Warning, TRule::ResourceOffLand, region, res, [eng, offLand] {
        return QCoreApplication::translate(
                   "MapCheck",
                   "resource \"%1\" lies on a cell of no land region (%2): resources belong on the cells of "
                   "described land regions")
            .arg(eng, offLand());
      }));
    if (reserved)
      out.push_back(Make(TSeverity::Note, TRule::ResourceOnReserved, region, res, [eng, reserved] {
        return QCoreApplication::translate(
                   "MapCheck", "resource \"%1\" lies on a %2 cell: the editor's random placement keeps resources off "
                               "settlement, port and terrain-feature cells")
            .arg(eng, reserved());
      }));
  }
  // One extra note for the whole cell, after the per-resource findings: a cell with three
  // resources gives "cell holds 3 resources" once, not once per resource.
  if (cell.ResCount() > 1)
    out.push_back(Make(TSeverity::Note, TRule::CrowdedCell, region, *cell.Res(),
                       [count = cell.ResCount(), names = names.join(QStringLiteral(", "))] {
                         return QCoreApplication::translate(
                                    "MapCheck",
                                    "cell holds %1 resources (%2): the editor's random placement puts at most one "
                                    "resource on a cell, and the map shows only the last")
                             .arg(count)
                             .arg(names);
                       }));
}

// Regions of kVoidColor are skipped. Of the region's resource lists, only visible ones with no
// placed resource are reported; lists that are not visible never are.
void CheckRegionResources(const TRegion& region, std::vector<TFinding>& out) {
  if (region.Color() == kVoidColor)
    return;
  QStringList missing;
  for (int16_t i = 0; i < region.ResListCount(); ++i) {
    const TResList* list = region.GetResList(i);
    // A name met twice is listed once: two empty visible "iron" lists and an empty visible "wine"
    // list give "iron, wine".
    if (list->Visible() && list->ResCount() == 0 && !missing.contains(list->Eng()))
      missing.append(list->Eng());
  }
  if (missing.isEmpty())
    return;
  TFinding finding{TSeverity::Note, TRule::NotPlaced};
  finding.Region = &region;
  // The same cell choice as for region lines: the capital if the region has a city, else its first
  // cell, else no cell.
  if (const TCell* cell = region.HasCity() ? region.Capital() : region.HasPixel() ? region.GetCell(0) : nullptr) {
    finding.HasCell = true;
    finding.Cell = QPoint(cell->x(), cell->y());
  }
  finding.Describe = [missing = missing.join(QStringLiteral(", "))] {
    return QCoreApplication::translate(
               "MapCheck",
               "described resources not placed in the region: %1 (creating the missing resources would place them)")
        .arg(missing);
  };
  out.push_back(std::move(finding));
}

// Walks only the map's visible resources. One that lies on a cell is skipped here, and one of a
// type the game knows gives nothing.
void CheckOffMapResources(const TMap& map, std::vector<TFinding>& out) {
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes& res = *map.GetResVisible(i);
    if (!res.Cell() && !Engine->GameKnowsType(*res.ResName()))
      out.push_back(
          Make(TSeverity::Error, TRule::UnknownType, res.Region(), res,
               [type = UnknownTypeText(res), x = res.x(), y = res.y()] {
                 return QCoreApplication::translate("MapCheck", "%1 (at %2,%3, off the map)").arg(type()).arg(x).arg(y);
               }));
  }
}

namespace {

// Outside, or any other block, gets an empty name, which makes the texts leave the block out.
QString BlockName(TResBlock block) {
  return block == TResBlock::Enabled    ? QStringLiteral("resource_quantity_enabled")
         : block == TResBlock::Disabled ? QStringLiteral("resource_quantity_disabled")
                                        : QString();
}

// The cell, the region and HasCell are set only when the map has a cell at that point; otherwise
// the finding has no position.
TFinding CellFinding(TSeverity severity, TRule rule, const TMap& map, QPoint cell, TDescribe describe) {
  TFinding finding{severity, rule};
  finding.Describe = std::move(describe);
  if (const TCell* pixel = map.GetCell(cell.x(), cell.y())) {
    finding.HasCell = true;
    finding.Cell = cell;
    finding.Region = pixel->Region();
  }
  return finding;
}

// The quantity is a parameter, but CheckCellQuantities always passes 0, the only value it reports.
TDescribe BadQuantityText(const QString& eng, int32_t quantity, TResBlock block) {
  return [eng, quantity, where = BlockName(block)] {
    return where.isEmpty()
               ? QCoreApplication::translate("MapCheck", "resource \"%1\" has quantity %2: the game wants at least 1")
                     .arg(eng)
                     .arg(quantity)
               : QCoreApplication::translate("MapCheck",
                                             "resource \"%1\" has quantity %2 in %3: the game wants at least 1")
                     .arg(eng)
                     .arg(quantity)
                     .arg(where);
  };
}

// `on` tells which single block holds the resource: true for the enabled block, false for the
// disabled one.
TDescribe OneBlockText(const QString& eng, bool on) {
  return [eng, on] {
    return on ? QCoreApplication::translate("MapCheck",
                                            "resource \"%1\" is placed only when the game's resource quantities are on")
                    .arg(eng)
              : QCoreApplication::translate(
                    "MapCheck", "resource \"%1\" is placed only when the game's resource quantities are off")
                    .arg(eng);
  };
}

// The game places each copy, so the copies are kept and traded; the note
// says so, since a modder often repeats a line by mistake.
TDescribe RepeatedText(const QString& eng, const std::vector<int32_t>& quantities, TResBlock block) {
  // A negative quantity is shown as "-", so copies {-1, 3} read "-, 3". When every copy is
  // negative and the block is Outside, the text leaves the quantities out entirely.
  QStringList shown;
  for (const int32_t quantity : quantities)
    shown << (quantity < 0 ? QStringLiteral("-") : QString::number(quantity));
  const bool none = std::all_of(quantities.begin(), quantities.end(), [](int32_t q) { return q < 0; });
  // The count feeds %n, which lets the translation pick its plural form.
  return [eng, count = int(quantities.size()), shown = shown.join(QStringLiteral(", ")), where = BlockName(block),
          none] {
    if (none && where.isEmpty())
      return QCoreApplication::translate(
                 "MapCheck", "resource \"%1\" is placed on this cell by %n lines: the game places each", nullptr, count)
          .arg(eng);
    return where.isEmpty()
               ? QCoreApplication::translate("MapCheck",
                                             "resource \"%1\" is placed on this cell by %n lines (quantities %2): "
                                             "the game places each",
                                             nullptr, count)
                     .arg(eng, shown)
               : QCoreApplication::translate("MapCheck",
                                             "resource \"%1\" is placed on this cell by %n lines in %3 "
                                             "(quantities %2): the game places each",
                                             nullptr, count)
                     .arg(eng, shown, where);
  };
}

// Every copy's quantity, the first copy's first.
std::vector<int32_t> Copies(int32_t first, const std::vector<int32_t>& more) {
  // For first 2 and more {5, 2} the result is {2, 5, 2}; its size is what the repeat note counts.
  std::vector<int32_t> copies{first};
  copies.insert(copies.end(), more.begin(), more.end());
  return copies;
}

} // namespace

// With no quantity blocks, the cell's placed resources are checked as Outside. With blocks, each
// entry at the cell is checked once for each block it has, so copies in different blocks are never
// counted together.
void CheckCellQuantities(const TMap& map, QPoint cell, std::vector<TFinding>& out) {
  const int16_t x = int16_t(cell.x()), y = int16_t(cell.y());
  // One resource's copies in one block.
  const auto check = [&](const QString& eng, const std::vector<int32_t>& copies, TResBlock block) {
    // Only a quantity equal to 0 raises the error, and only once however many copies have it; a
    // negative quantity does not raise it.
    if (std::count(copies.begin(), copies.end(), 0) > 0)
      out.push_back(CellFinding(TSeverity::Error, TRule::BadQuantity, map, cell, BadQuantityText(eng, 0, block)));
    // Two or more copies in one block give one note that lists all their quantities.
    if (copies.size() > 1)
      out.push_back(CellFinding(TSeverity::Note, TRule::RepeatedLine, map, cell, RepeatedText(eng, copies, block)));
  };
  if (!map.HasBlocks()) {
    if (const TCell* pixel = map.GetCell(x, y))
      for (int16_t i = 0; i < pixel->ResCount(); ++i)
        if (const TRes* res = pixel->GetRes(i))
          check(res->Eng(), Copies(res->Amount(), res->MoreCopies()), TResBlock::Outside);
    return;
  }
  // Block notes are raised only when the script has both quantity blocks; with a single block,
  // every resource is in that block alone.
  const bool both = map.Blocks().Present() == kBothBlocks;
  for (const TResBlocks::TEntry* entry : map.Blocks().AtCell(x, y)) {
    const QString eng = Engine->GetResName(entry->NameId)->Eng();
    for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled, TResBlock::Outside})
      if (entry->State.Has(block))
        check(eng, Copies(entry->State.QuantityIn(block), entry->State.MoreIn(block)), block);
    // The Outside state plays no part here. With both blocks present, a resource only in the
    // enabled block gives the note that it is placed only when quantities are on.
    const bool on = entry->State.Has(TResBlock::Enabled), off = entry->State.Has(TResBlock::Disabled);
    if (both && on != off)
      out.push_back(CellFinding(TSeverity::Note, TRule::OneBlockOnly, map, cell, OneBlockText(eng, on)));
  }
}
