// SPDX-License-Identifier: MIT
// Writes a synthetic campaign of any size for the benchmarks: the four files
// the editor reads, laid out as the game's tools write them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

struct TCampaignSpec {
  int Width = 1024;
  int Height = 512;
  int Regions = 600;        // land regions, each one colour blob with a city
  int ResourceLines = 1300; // resource lines of descr_strat.txt
  uint32_t Seed = 1;
  // 0: a short descr_strat.txt (a header, the resource lines, a settlement
  // per region). Otherwise the file has this many lines, as a real campaign's
  // script: factions with settlements, characters and armies, diplomacy,
  // comments and blank lines around the resource lines.
  int ScriptLines = 0;
  // Every resource line carries a quantity before its coordinates; otherwise
  // one line in ten does.
  bool Amounts = false;
  // This many of the resource lines stand where the map check finds fault
  // with them, as in mods that put a resource on every settlement: on city
  // and port cells first, then at sea. 0 keeps every line on free land.
  int Misplaced = 0;
  // The remastered form (with ScriptLines): the resource lines stand twice,
  // with their quantities inside resource_quantity_enabled ... end, and with
  // quantity 1 inside resource_quantity_disabled ... end; both blocks place
  // the same resources. Each line carries a quantity then.
  bool QuantityBlocks = false;
  // A descr_sm_resources.txt beside the files: every name of
  // CampaignResourceNames() a type with a trade value from 2 to 15, except
  // dogs and pigs, which stay hidden without one. The trade estimate needs
  // the values.
  bool TypeList = false;
  // An export_descr_buildings.txt of about this many bytes beside the files
  // (0: none): a hidden_resources line at its top declaring
  // CampaignHiddenResources(), then building blocks, as real mods ship
  // 280 KB of them. The regions' resource lines then hold those hidden
  // names too, as the game's regions do (a capital, a port town, ...).
  int BuildingsBytes = 0;
};

// What was written, for the benchmarks' labels and sanity checks.
struct TCampaignCounts {
  int Regions = 0; // described land regions (the sea comes on top, undescribed)
  int Cities = 0;
  int Ports = 0;
  int ResourceLines = 0;
  int ScriptLines = 0; // lines of descr_strat.txt
  int RiverCells = 0;
};

// The resource names the strategy lines use; a program folder's resources.txt
// should list them (dogs and pigs among them, as in the game).
QStringList CampaignResourceNames();

// The hidden resources the buildings file declares and region lines hold.
QStringList CampaignHiddenResources();

// The religions the region descriptions name, for a descr_beliefs.txt.
QStringList CampaignReligions();

// Writes resources.txt and descr_beliefs.txt listing those names into
// `folder`: the reference files a program folder needs for the campaigns.
void WriteProgramFolder(const QString& folder);

// Writes descr_regions.txt, map_regions.tga, map_features.tga and
// descr_strat.txt into `folder`. The map is a noisy continent with islands in
// the sea ($E98C29); land cells go to the nearest of `Regions` seeds by flood
// fill, so each region is one connected blob; every region has a black city
// cell inside it and most coastal ones a white port cell on the coast; rivers
// run from white sources over blue cells with an aqua ford here and there,
// and yellow coast marks and one red volcano complete the feature picture.
// The same spec always gives the same bytes.
TCampaignCounts WriteCampaign(const QString& folder, const TCampaignSpec& spec);
