// SPDX-License-Identifier: MIT
#include "model/Economy.h"

#include "catalogue/ResName.h"
#include "model/Map.h"

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The quantity is already 64-bit, so the product of a large quantity and the trade value cannot
// overflow 32 bits. There is no value when the type gives no trade value.
std::optional<int64_t> ValueOf(const TResName& type, int64_t quantity) {
  const std::optional<int32_t> tradeValue = type.TradeValue();
  if (!tradeValue)
    return std::nullopt;
  return quantity * int64_t(*tradeValue);
}

// The sum's value stays empty until some entry has one; entries with no value add nothing. For
// values 10, none and 5 the sum is 15.
void Add(TEconomyEntry& sum, const TEconomyEntry& entry) {
  sum.Count += entry.Count;
  sum.Quantity += entry.Quantity;
  if (entry.Value)
    sum.Value = sum.Value.value_or(0) + *entry.Value;
}

// No value gives an empty CSV field.
QString Number(const std::optional<int64_t>& value) { return value ? QString::number(*value) : QString(); }

} // namespace

int32_t TEconomyRow::Count() const {
  int32_t count = 0;
  for (const TEconomyEntry& entry : Entries)
    count += entry.Count;
  return count;
}

int64_t TEconomyRow::Quantity() const {
  int64_t quantity = 0;
  for (const TEconomyEntry& entry : Entries)
    quantity += entry.Quantity;
  return quantity;
}

// Summed through Add, so the row's value is empty only when none of its entries has one.
std::optional<int64_t> TEconomyRow::Value() const {
  TEconomyEntry sum;
  for (const TEconomyEntry& entry : Entries)
    Add(sum, entry);
  return sum.Value;
}

// The lists the strategy lines are written for: those of shown types, as the
// type was when the list was made.
TEconomyRow EconomyRow(const TRegion& region) {
  TEconomyRow row;
  row.Region = &region;
  for (int16_t i = 0; i < region.ResListCount(); ++i) {
    const TResList* list = region.GetResList(i);
    // Hidden lists and empty ones give no entry, so each entry has a count of at least 1.
    if (!list->Visible() || list->Ress().empty())
      continue;
    TEconomyEntry entry;
    entry.Type = list->ResName();
    entry.Count = int32_t(list->Ress().size());
    for (const TRes* res : list->Ress())
      entry.Quantity += res->Goods();
    entry.Value = ValueOf(*entry.Type, entry.Quantity);
    row.Entries.push_back(entry);
  }
  // Type ids give catalogue order, the order the row's entries are shown and written in.
  std::sort(row.Entries.begin(), row.Entries.end(),
            [](const TEconomyEntry& a, const TEconomyEntry& b) { return a.Type->Id() < b.Type->Id(); });
  return row;
}

std::vector<const TRegion*> DescribedRegions(const TMap& map) {
  std::vector<const TRegion*> regions;
  for (const TRegion* region : map.RegionsInListOrder())
    if (region->IndNamed() >= 0)
      regions.push_back(region);
  return regions;
}

std::vector<TEconomyRow> EconomyRows(const TMap& map) {
  std::vector<TEconomyRow> rows;
  for (const TRegion* region : DescribedRegions(map))
    rows.push_back(EconomyRow(*region));
  return rows;
}

std::vector<TEconomyEntry> EconomyTotals(const std::vector<TEconomyRow>& rows) {
  std::vector<TEconomyEntry> totals;
  for (const TEconomyRow& row : rows)
    for (const TEconomyEntry& entry : row.Entries) {
      // totals stays sorted by type id. lower_bound finds where the type is or belongs, and a type
      // not there yet is inserted at that place with zero sums before the entry is added.
      auto it = std::lower_bound(totals.begin(), totals.end(), entry.Type->Id(),
                                 [](const TEconomyEntry& e, int16_t id) { return e.Type->Id() < id; });
      if (it == totals.end() || it->Type != entry.Type) {
        it = totals.insert(it, TEconomyEntry{});
        it->Type = entry.Type;
      }
      Add(*it, entry);
    }
  return totals;
}

QString CsvField(const QString& text) {
  // Only commas, quotes and line ends force quotes. For example, `Rome, "old"` becomes `"Rome,
  // ""old"""`.
  const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
  if (!quoted)
    return text;
  QString field = text;
  field.replace(u'"', QStringLiteral("\"\""));
  return u'"' + field + u'"';
}

QString EconomyCsv(const std::vector<TEconomyRow>& rows) {
  // A header line, then one line per region and type. Each line ends in CR LF, and a type with no
  // value leaves its last field empty.
  QString text = QStringLiteral("region,type,count,quantity,value") + kCrLf;
  for (const TEconomyRow& row : rows)
    for (const TEconomyEntry& entry : row.Entries)
      text += CsvField(row.Region->Name()) + u',' + CsvField(entry.Type->Eng()) + u',' + QString::number(entry.Count) +
              u',' + QString::number(entry.Quantity) + u',' + Number(entry.Value) + kCrLf;
  return text;
}
