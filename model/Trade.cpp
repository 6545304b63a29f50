// SPDX-License-Identifier: MIT
#include "model/Trade.h"

#include "catalogue/Engine.h"
#include "catalogue/ResName.h"
#include "model/Economy.h"
#include "model/Map.h"

#include <algorithm>
#include <cmath>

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
  f_Goods.assign(n, {});
  f_Population.assign(n, 0);
  f_LandTrade.assign(n, 0.0);
  FindBorders();
  for (size_t i = 0; i < n; ++i) {
    f_Population[i] = f_Populations.Of(f_Regions[i]->Name());
    CountGoods(int32_t(i));
  }
  for (size_t i = 0; i < n; ++i)
    ComputeLandTrade(int32_t(i));
}

int32_t TTradeEstimate::IndexOf(const TRegion* region) const {
  const auto it = f_Index.find(region);
  return it == f_Index.end() ? -1 : it->second;
}

void TTradeEstimate::SetAssumptions(const TTradeAssumptions& assumptions) {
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
    for (const TPixel* cell : f_Regions[i]->Pixels()) {
      if (const int64_t n = f_Map.GridNumberOf(cell); n >= 0)
        owner[size_t(n)] = int16_t(i);
      else if (cell->x() >= 0 && cell->y() >= 0 && cell->x() < w && cell->y() < h)
        owner[size_t(cell->x()) * size_t(h) + size_t(cell->y())] = int16_t(i);
    }
  std::vector<uint64_t> pairs;
  uint64_t last = UINT64_MAX; // a border runs along many cells: noted once per run
  const auto meet = [&](int32_t a, int32_t b) {
    if (a < 0 || b < 0 || a == b)
      return;
    const uint64_t pair = uint64_t(uint32_t(std::min(a, b))) << 32 | uint32_t(std::max(a, b));
    if (pair != last)
      pairs.push_back(last = pair);
  };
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
  for (const uint64_t pair : pairs) {
    f_Neighbours[size_t(pair >> 32)].push_back(int32_t(uint32_t(pair)));
    f_Neighbours[size_t(uint32_t(pair))].push_back(int32_t(pair >> 32));
  }
  for (std::vector<int32_t>& neighbours : f_Neighbours)
    std::sort(neighbours.begin(), neighbours.end());
}

bool TTradeEstimate::TGoods::Has(int16_t type) const {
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
    if (!list->Visible() || list->Ress().empty())
      continue;
    int64_t sum = 0;
    for (const TRes* res : list->Ress())
      sum += res->Goods();
    goods.ByType.emplace_back(list->ResName()->Id(), sum);
  }
  std::sort(goods.ByType.begin(), goods.ByType.end());
}

TTradeIncome TTradeEstimate::Income(int32_t m, int32_t b) const {
  TTradeIncome income;
  const TGoods& own = f_Goods[size_t(m)];
  for (const auto& [type, quantity] : f_Goods[size_t(b)].ByType)
    if (!own.Has(type))
      income.Resources += 2.0 * double(quantity) * double(Engine->GetResName(type)->TradeValue().value_or(0));
  income.Population = 0.13 * std::sqrt(double(f_Population[size_t(m)] + f_Population[size_t(b)]));
  income.Income = (income.Resources + income.Population) * double(f_Assumptions.Roads + 1) *
                  (f_Assumptions.TradeRights ? 1.0 : 0.33);
  return income;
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
      CountGoods(i);
      touched.push_back(i);
      touched.insert(touched.end(), f_Neighbours[size_t(i)].begin(), f_Neighbours[size_t(i)].end());
    }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (const int32_t i : touched)
    ComputeLandTrade(i);
}

size_t TTradeEstimate::BorderBytes() const {
  size_t bytes = f_Neighbours.capacity() * sizeof(std::vector<int32_t>);
  for (const std::vector<int32_t>& list : f_Neighbours)
    bytes += list.capacity() * sizeof(int32_t);
  return bytes;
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
