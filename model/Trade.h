// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"
#include "model/Populations.h"

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TMap;
class TRegion;

// What the land trade estimate assumes that the campaign files do not say.
// No governor, no trade buildings, no war, plague or siege.
struct TTradeAssumptions {
  int Roads = 0;           // road level of both settlements, 0 to 3
  bool TradeRights = true; // the owners trade with each other
  static constexpr int kMaxRoads = 3;
};

// The land trade a region's settlement earns from one neighbour, unrounded.
struct TTradeIncome {
  double Resources = 0;  // 2 × the goods of B whose type M lacks, each × its trade value
  double Population = 0; // 0.13 × √(population of M + population of B)
  double Income = 0;     // (Resources + Population) × (roads + 1), × 0.33 without trade rights
};

// The land trade of the described land regions as the game pays it: each
// settlement earns from every region it borders for the goods placed there
// whose type it lacks, plus a share for the two populations. Sea trade
// depends on fleets and distances the files do not hold, and is not
// estimated. Regions border when two cells sharing an edge belong one to
// each, by the regions' cell lists (settlements and ports to the region the
// map binds them to). The map shows one quantity block: its resources count.
class TTradeEstimate {
public:
  TTradeEstimate(const TMap& map, TPopulations populations, TTradeAssumptions assumptions = {});

  const TTradeAssumptions& Assumptions() const { return f_Assumptions; }
  void SetAssumptions(const TTradeAssumptions& assumptions);

  // The described land regions, in the order of descr_regions.txt's blocks.
  const std::vector<const TRegion*>& Regions() const { return f_Regions; }
  // The index of a region in Regions(), -1 for one that is not there.
  int32_t IndexOf(const TRegion* region) const;
  // The regions bordering region i, in the order of Regions().
  const std::vector<int32_t>& Neighbours(int32_t i) const { return f_Neighbours[size_t(i)]; }
  // What region m earns from its neighbour b.
  TTradeIncome Income(int32_t m, int32_t b) const;
  // The types of b that pay m (m lacks them, their value is above 0), each
  // with what it pays before roads and rights, by type id.
  std::vector<std::pair<int16_t, double>> PayingTypes(int32_t m, int32_t b) const;
  // Region i's land trade: the sum over its neighbours.
  double LandTrade(int32_t i) const { return f_LandTrade[size_t(i)]; }
  int64_t Population(int32_t i) const { return f_Population[size_t(i)]; }
  const TPopulations& Populations() const { return f_Populations; }

  // The resources of these regions changed: their goods are counted again,
  // and the land trade of each and of its neighbours computed again.
  void Update(const std::vector<const TRegion*>& changed);
  // Everything counted again from the map (another block shown, another picture).
  void Recount();

  // The goods of each type placed in region i, by type id; hidden types and
  // types without a trade value are left out, and so is nothing else: a type
  // without a value still counts as held.
  struct TGoods {
    std::vector<std::pair<int16_t, int64_t>> ByType; // sorted by type id
    bool Has(int16_t type) const;
  };
  const TGoods& Goods(int32_t i) const { return f_Goods[size_t(i)]; }

  // Bytes the border table takes (the neighbour lists).
  size_t BorderBytes() const;

  // What placing `quantity` goods of a type in region i would change: each
  // region whose land trade changes, with the signed amount, in region
  // order. Neighbours that lack the type gain; region i loses what the type
  // paid it from neighbours that hold it. A hidden type changes nothing.
  struct TChange {
    int32_t Region;
    double Amount;
  };
  std::vector<TChange> WhatIf(int32_t i, int16_t type, int64_t quantity = 1) const;
  // Regions ranked by the net change that placing one of the type in each
  // would bring, the most first (ties in region order).
  std::vector<TChange> WherePaysMost(int16_t type) const;

private:
  TTradeIncome IncomeOf(const TGoods& own, const TGoods& other, int64_t popOwn, int64_t popOther) const;
  // Region x's land trade with region i's goods taken as `goods`.
  double LandTradeWith(int32_t x, int32_t i, const TGoods& goods) const;
  void FindBorders();
  void CountGoods(int32_t i);
  void ComputeLandTrade(int32_t i);

  const TMap& f_Map;
  TPopulations f_Populations;
  TTradeAssumptions f_Assumptions;
  std::vector<const TRegion*> f_Regions;
  std::unordered_map<const TRegion*, int32_t> f_Index;
  std::vector<std::vector<int32_t>> f_Neighbours;
  std::vector<TGoods> f_Goods;
  std::vector<int64_t> f_Population;
  std::vector<double> f_LandTrade;
};

// What region i earns from each neighbour, a line each, in the interface
// language: the income, the types that pay it and the population's share.
QString TradeBreakdown(const TTradeEstimate& estimate, int32_t i);
// What placing the type would change, for the status line: "placing wine
// here: Region_B +8.00, Region_A -12.00; net -4.00".
QString TradeWhatIfText(const TTradeEstimate& estimate, const QString& type,
                        const std::vector<TTradeEstimate::TChange>& changes);
// The colour of a land trade on the sequential scale from 0 (pale yellow)
// to `most` (dark red); every value when `most` is 0 takes the palest.
TColor TradeTint(double value, double most);
// Each described land region's tint by its land trade, and the largest land
// trade, which the scale ends at.
struct TTradeTints {
  std::unordered_map<const TRegion*, TColor> ByRegion;
  double Most = 0;
};
TTradeTints TradeTints(const TTradeEstimate& estimate);

// The one line that says what the estimate assumes.
QString TradeAssumptionsText(const TTradeAssumptions& assumptions);

// The estimate as CSV: "region,neighbour,resources,population,income", one
// line per ordered pair of bordering regions in the order of the regions,
// numbers rounded to two decimals, CR LF after every line.
QString TradeCsv(const TTradeEstimate& estimate);
