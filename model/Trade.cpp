// SPDX-License-Identifier: MIT
#include "model/Trade.h"

#include "catalogue/Engine.h"
#include "catalogue/ResName.h"
#include "model/Economy.h"
#include "model/Map.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

// The whole table is computed at once. f_Map is held by reference, so the map must outlive the
// estimate.
TTradeEstimate::TTradeEstimate(const TMap& map, TPopulations populations, TTradeAssumptions assumptions)
    : f_Map(map), f_Populations(std::move(populations)), f_Assumptions(assumptions) {
  Recount();
}

void TTradeEstimate::Recount() {
  f_Regions.clear();
  f_Index.clear();
  for (int16_t i = 0; i < f_Map.RegionNamedCount(); ++i)
    if (const TRegion* region = f_Map.GetRegionNamed(i); region && region->IsDescribedLand()) {
      f_Index.emplace(region, int32_t(f_Regions.size()));
      f_Regions.push_back(region);
    }
  const size_t n = f_Regions.size();
  // Every per-region vector is sized to match f_Regions before the borders are found and the goods
  // counted.
  f_Goods.assign(n, {});
  f_Population.assign(n, 0);
  f_LandTrade.assign(n, 0.0);
  FindBorders();
  for (size_t i = 0; i < n; ++i) {
    f_Population[i] = f_Populations.Of(f_Regions[i]->Name());
    CountGoods(int32_t(i));
  }
  // This is a second pass because region i's land trade reads the goods of neighbours that may
  // come later in the order.
  for (size_t i = 0; i < n; ++i)
    ComputeLandTrade(int32_t(i));
}

int32_t TTradeEstimate::IndexOf(const TRegion* region) const {
  const auto it = f_Index.find(region);
  return it == f_Index.end() ? -1 : it->second;
}

void TTradeEstimate::SetAssumptions(const TTradeAssumptions& assumptions) {
  // Borders and goods are unchanged, so only the land trade is computed again.
  f_Assumptions = assumptions;
  for (size_t i = 0; i < f_Regions.size(); ++i)
    ComputeLandTrade(int32_t(i));
}

// Each cell marked with the region whose list holds it; two marks that
// differ across an edge make a border. Diagonal contact is none.
void TTradeEstimate::FindBorders() {
  const int w = f_Map.Width(), h = f_Map.Height();
  // Region numbers fit 16 bits (the map holds at most 32767 regions).
  std::vector<int16_t> owner(size_t(w) * size_t(h), int16_t(-1));
  for (size_t i = 0; i < f_Regions.size(); ++i)
    for (const TCell* cell : f_Regions[i]->Pixels()) {
      if (const int64_t n = f_Map.GridNumberOf(cell); n >= 0)
        owner[size_t(n)] = int16_t(i);
      else if (cell->x() >= 0 && cell->y() >= 0 && cell->x() < w && cell->y() < h)
        owner[size_t(cell->x()) * size_t(h) + size_t(cell->y())] = int16_t(i);
    }
  std::vector<uint64_t> pairs;
  // This skips only immediate repeats; the sort and unique below remove the rest.
  uint64_t last = UINT64_MAX; // a border runs along many cells: noted once per run
  const auto meet = [&](int32_t a, int32_t b) {
    if (a < 0 || b < 0 || a == b)
      return;
    // The smaller index goes in the high 32 bits; e.g. regions 7 and 3 give (3<<32)|7. Sorting
    // therefore orders the pairs by smaller index first.
    const uint64_t pair = uint64_t(uint32_t(std::min(a, b))) << 32 | uint32_t(std::max(a, b));
    if (pair != last)
      pairs.push_back(last = pair);
  };
  // Only the right and lower neighbours are compared, so each edge is seen once. next is null on
  // the last column, and cells owned by no region are ignored on either side.
  for (int x = 0; x < w; ++x) {
    const int16_t* column = owner.data() + size_t(x) * size_t(h);
    const int16_t* next = x + 1 < w ? column + h : nullptr;
    for (int y = 0; y < h; ++y) {
      const int16_t here = column[y];
      if (here < 0)
        continue;
      if (next && next[y] != here)
        meet(here, next[y]);
      if (y + 1 < h && column[y + 1] != here)
        meet(here, column[y + 1]);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  f_Neighbours.assign(f_Regions.size(), {});
  // Each border is added to both regions. Entries where a region is the larger index arrive out of
  // order, hence the sort per list.
  for (const uint64_t pair : pairs) {
    f_Neighbours[size_t(pair >> 32)].push_back(int32_t(uint32_t(pair)));
    f_Neighbours[size_t(uint32_t(pair))].push_back(int32_t(pair >> 32));
  }
  for (std::vector<int32_t>& neighbours : f_Neighbours)
    std::sort(neighbours.begin(), neighbours.end());
}

bool TTradeEstimate::TGoods::Has(int16_t type) const {
  // Pairing with INT64_MIN finds the first entry of the type whatever its quantity, because ByType
  // is sorted as pairs.
  const auto it = std::lower_bound(ByType.begin(), ByType.end(), std::pair<int16_t, int64_t>(type, INT64_MIN));
  return it != ByType.end() && it->first == type;
}

// Every copy counts; hidden types are never traded.
void TTradeEstimate::CountGoods(int32_t i) {
  TGoods& goods = f_Goods[size_t(i)];
  goods.ByType.clear();
  const TRegion& region = *f_Regions[size_t(i)];
  for (int16_t l = 0; l < region.ResListCount(); ++l) {
    const TResList* list = region.GetResList(l);
    // Hidden and empty lists add nothing. Each remaining list gives one entry: the sum of its
    // resources' goods.
    if (!list->Visible() || list->Ress().empty())
      continue;
    int64_t sum = 0;
    for (const TRes* res : list->Ress())
      sum += res->Goods();
    goods.ByType.emplace_back(list->ResName()->Id(), sum);
  }
  // Sorting keeps Has and WhatIf's binary searches valid.
  std::sort(goods.ByType.begin(), goods.ByType.end());
}

TTradeIncome TTradeEstimate::IncomeOf(const TGoods& own, const TGoods& other, int64_t popOwn, int64_t popOther) const {
  TTradeIncome income;
  // Worked example: other holds 3 of a type own lacks, with trade value 5, giving Resources 30.
  // Populations 1000 and 600 give 0.13×40 = 5.2. Roads 1 gives 35.2×2 = 70.4, and ×0.33 without
  // rights that is 23.232. Types without a value add 0.
  for (const auto& [type, quantity] : other.ByType)
    if (!own.Has(type))
      income.Resources += 2.0 * double(quantity) * double(Engine->GetResName(type)->TradeValue().value_or(0));
  income.Population = 0.13 * std::sqrt(double(popOwn + popOther));
  income.Income = (income.Resources + income.Population) * double(f_Assumptions.Roads + 1) *
                  (f_Assumptions.TradeRights ? 1.0 : 0.33);
  return income;
}

TTradeIncome TTradeEstimate::Income(int32_t m, int32_t b) const {
  return IncomeOf(f_Goods[size_t(m)], f_Goods[size_t(b)], f_Population[size_t(m)], f_Population[size_t(b)]);
}

// This uses the same filter as IncomeOf but drops types whose value is 0. The amounts are before
// the roads and rights factors.
std::vector<std::pair<int16_t, double>> TTradeEstimate::PayingTypes(int32_t m, int32_t b) const {
  std::vector<std::pair<int16_t, double>> paying;
  for (const auto& [type, quantity] : f_Goods[size_t(b)].ByType)
    if (const int32_t value = Engine->GetResName(type)->TradeValue().value_or(0);
        value > 0 && !f_Goods[size_t(m)].Has(type))
      paying.emplace_back(type, 2.0 * double(quantity) * double(value));
  return paying;
}

double TTradeEstimate::LandTradeWith(int32_t x, int32_t i, const TGoods& goods) const {
  // Region i's goods are replaced by `goods` wherever i appears, as x itself or as a neighbour.
  // Using the same neighbour list as ComputeLandTrade means the difference isolates the change.
  const auto goodsOf = [&](int32_t r) -> const TGoods& { return r == i ? goods : f_Goods[size_t(r)]; };
  double sum = 0;
  for (const int32_t b : f_Neighbours[size_t(x)])
    sum += IncomeOf(goodsOf(x), goodsOf(b), f_Population[size_t(x)], f_Population[size_t(b)]).Income;
  return sum;
}

std::vector<TTradeEstimate::TChange> TTradeEstimate::WhatIf(int32_t i, int16_t type, int64_t quantity) const {
  std::vector<TChange> changes;
  // A negative region or a hidden type yields no changes.
  if (i < 0 || !Engine->GetResName(type)->Visible())
    return changes;
  TGoods goods = f_Goods[size_t(i)];
  const auto at =
      std::lower_bound(goods.ByType.begin(), goods.ByType.end(), std::pair<int16_t, int64_t>(type, INT64_MIN));
  // The quantity is added to an existing entry, or a new entry is inserted at the sorted position,
  // so Has keeps working on the copy.
  if (at != goods.ByType.end() && at->first == type)
    at->second += quantity;
  else
    goods.ByType.insert(at, {type, quantity});
  // Only i and its neighbours read i's goods, so only they can change. i is inserted at its sorted
  // place so that the changes come out in region order.
  std::vector<int32_t> touched = f_Neighbours[size_t(i)];
  touched.insert(std::lower_bound(touched.begin(), touched.end(), i), i);
  for (const int32_t x : touched)
    if (const double amount = LandTradeWith(x, i, goods) - f_LandTrade[size_t(x)]; std::abs(amount) > 1e-9)
      changes.push_back({x, amount});
  return changes;
}

std::vector<TTradeEstimate::TChange> TTradeEstimate::WherePaysMost(int16_t type) const {
  std::vector<TChange> ranked;
  // This is one WhatIf per region, summed. For a hidden type every region nets 0.
  for (int32_t i = 0; i < int32_t(f_Regions.size()); ++i) {
    double net = 0;
    for (const TChange& change : WhatIf(i, type))
      net += change.Amount;
    ranked.push_back({i, net});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const TChange& a, const TChange& b) { return a.Amount > b.Amount; });
  return ranked;
}

void TTradeEstimate::ComputeLandTrade(int32_t i) {
  double sum = 0;
  for (const int32_t b : f_Neighbours[size_t(i)])
    sum += Income(i, b).Income;
  f_LandTrade[size_t(i)] = sum;
}

void TTradeEstimate::Update(const std::vector<const TRegion*>& changed) {
  std::vector<int32_t> touched;
  for (const TRegion* region : changed)
    if (const int32_t i = IndexOf(region); i >= 0) {
      // Regions that are not described land have no index and are skipped.
      CountGoods(i);
      touched.push_back(i);
      // Neighbours are recomputed because their income from this region depends on its goods.
      // Borders are not found again; that needs Recount.
      touched.insert(touched.end(), f_Neighbours[size_t(i)].begin(), f_Neighbours[size_t(i)].end());
    }
  std::sort(touched.begin(), touched.end());
  // Duplicates are removed so each region is computed once.
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (const int32_t i : touched)
    ComputeLandTrade(i);
}

size_t TTradeEstimate::BorderBytes() const {
  // The count uses capacity, not size, so reserved but unused space counts too.
  size_t bytes = f_Neighbours.capacity() * sizeof(std::vector<int32_t>);
  for (const std::vector<int32_t>& list : f_Neighbours)
    bytes += list.capacity() * sizeof(int32_t);
  return bytes;
}

namespace {

QString Money(double v) { return QString::number(v, 'f', 2); }

} // namespace

QString TradeBreakdown(const TTradeEstimate& estimate, int32_t i) {
  // i must be a valid index into Regions().
  const TRegion& region = *estimate.Regions()[size_t(i)];
  if (estimate.Neighbours(i).empty())
    return QCoreApplication::translate("Trade", "%1 borders no described land region: it earns no land trade.")
        .arg(region.Name());
  QStringList lines{QCoreApplication::translate("Trade", "%1 earns %2 in land trade:")
                        .arg(region.Name(), Money(estimate.LandTrade(i)))};
  for (const int32_t b : estimate.Neighbours(i)) {
    const TTradeIncome income = estimate.Income(i, b);
    QStringList paying;
    for (const auto& [type, amount] : estimate.PayingTypes(i, b))
      paying << Engine->GetResName(type)->Shown() + u' ' + Money(amount);
    lines << QCoreApplication::translate("Trade", "from %1: %2 (goods %3: %4; population %5)")
                 .arg(estimate.Regions()[size_t(b)]->Name(), Money(income.Income), Money(income.Resources),
                      paying.isEmpty() ? QCoreApplication::translate("Trade", "none it lacks")
                                       : paying.join(QStringLiteral(", ")),
                      Money(income.Population));
  }
  return lines.join(u'\n');
}

QString TradeWhatIfText(const TTradeEstimate& estimate, const QString& type,
                        const std::vector<TTradeEstimate::TChange>& changes) {
  if (changes.empty())
    return QCoreApplication::translate("Trade", "Placing %1 here changes no land trade.").arg(type);
  QStringList parts;
  double net = 0;
  for (const TTradeEstimate::TChange& change : changes) {
    // %+.2f prints the sign of every amount, including gains.
    parts << estimate.Regions()[size_t(change.Region)]->Name() + u' ' + QString::asprintf("%+.2f", change.Amount);
    net += change.Amount;
  }
  return QCoreApplication::translate("Trade", "Placing %1 here: %2; net %3")
      .arg(type, parts.join(QStringLiteral(", ")), QString::asprintf("%+.2f", net));
}

TColor TradeTint(double value, double most) {
  // Pale yellow to dark red: light reads as little, dark as much.
  static constexpr int kStops[][3] = {{255, 255, 178}, {254, 204, 92}, {253, 141, 60}, {240, 59, 32}, {189, 0, 38}};
  constexpr int kLast = int(std::size(kStops)) - 1;
  // t runs from 0 to 4, or 0 when most is 0 or less. Example: a ratio of 0.6 gives t 2.4, i 2 and
  // f 0.4, so red is 253−13×0.4 → 248, green 108 and blue 49.
  const double t = most > 0 ? std::clamp(value / most, 0.0, 1.0) * kLast : 0.0;
  // Capping i at 3 lets value == most mix stop 3 with f 1, which gives the last stop.
  const int i = std::min(int(t), kLast - 1);
  const double f = t - i;
  const auto mix = [&](int c) { return int(std::lround(kStops[i][c] + (kStops[i + 1][c] - kStops[i][c]) * f)); };
  return Rgb(mix(0), mix(1), mix(2));
}

TTradeTints TradeTints(const TTradeEstimate& estimate) {
  TTradeTints tints;
  // The maximum is found first because each tint scales by it. Most starts at 0, so all-zero trade
  // gives the palest tint everywhere.
  for (int32_t i = 0; i < int32_t(estimate.Regions().size()); ++i)
    tints.Most = std::max(tints.Most, estimate.LandTrade(i));
  for (int32_t i = 0; i < int32_t(estimate.Regions().size()); ++i)
    tints.ByRegion.emplace(estimate.Regions()[size_t(i)], TradeTint(estimate.LandTrade(i), tints.Most));
  return tints;
}

QString TradeAssumptionsText(const TTradeAssumptions& assumptions) {
  return (assumptions.TradeRights
              ? QCoreApplication::translate(
                    "Trade",
                    "Land trade as the game pays it, with roads of level %1 and trade rights between all owners, no "
                    "governor, no trade buildings, no war, plague or siege.")
              : QCoreApplication::translate(
                    "Trade",
                    "Land trade as the game pays it, with roads of level %1 and no trade rights between the owners, "
                    "no governor, no trade buildings, no war, plague or siege."))
             .arg(assumptions.Roads) +
         u' ' +
         QCoreApplication::translate(
             "Trade",
             "Sea trade is not estimated: it depends on fleets and the distances between ports, which the campaign's "
             "files do not hold.");
}

QString TradeCsv(const TTradeEstimate& estimate) {
  const auto number = [](double v) { return QString::number(v, 'f', 2); };
  QString csv = QStringLiteral("region,neighbour,resources,population,income\r\n");
  const auto& regions = estimate.Regions();
  for (int32_t m = 0; m < int32_t(regions.size()); ++m)
    for (const int32_t b : estimate.Neighbours(m)) {
      const TTradeIncome income = estimate.Income(m, b);
      csv += CsvField(regions[size_t(m)]->Name()) + u',' + CsvField(regions[size_t(b)]->Name()) + u',' +
             number(income.Resources) + u',' + number(income.Population) + u',' + number(income.Income) +
             QStringLiteral("\r\n");
    }
  return csv;
}
