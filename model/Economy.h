// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TMap;
class TRegion;
class TRes;
class TResName;

// The resources of one type, in one region or in the whole campaign.
struct TEconomyEntry {
  const TResName* Type = nullptr;
  int32_t Count = 0;            // placed resources
  int64_t Quantity = 0;         // the goods they stand for
  std::optional<int64_t> Value; // Quantity × the type's trade value; none when the list gives none
};

// What a described region's placed resources are worth in trade: one entry
// per shown type it holds, in catalogue order.
struct TEconomyRow {
  const TRegion* Region = nullptr;
  std::vector<TEconomyEntry> Entries;

  int32_t Count() const;
  int64_t Quantity() const;
  // The sum of the values the type list gives; none when it gives none for
  // any of the region's types.
  std::optional<int64_t> Value() const;
};

// The row of one region: its placed resources of the types that are shown
// (those the strategy lines are written for).
TEconomyRow EconomyRow(const TRegion& region);
// The regions descr_regions.txt describes, in the order of the region list;
// colours no description names are left out.
std::vector<const TRegion*> DescribedRegions(const TMap& map);
// One row per described region, in that order.
std::vector<TEconomyRow> EconomyRows(const TMap& map);
// One entry per type the rows hold, in catalogue order: the sums over the rows.
std::vector<TEconomyEntry> EconomyTotals(const std::vector<TEconomyRow>& rows);

// The rows as CSV for a spreadsheet: "region,type,count,quantity,value", one
// line per region and type, CR LF after every line; the value is empty when
// the type has none.
QString EconomyCsv(const std::vector<TEconomyRow>& rows);
// A CSV field: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end.
QString CsvField(const QString& text);
