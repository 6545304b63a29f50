// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A resource type that a mod declares in its descr_sm_resources.txt.
struct TModResource {
  QString Name;
  bool Hidden = false; // "hidden", or "subtype": "hidden": the type is never shown on the map
  // What one resource of the type earns in trade; none when the list gives
  // no whole number of 0 or more.
  std::optional<int32_t> TradeValue;
  // The type's icon as the list writes it (data/ui/resources/resource_gold.tga),
  // relative to the folder above the mod's data/; empty when it names none.
  QString Icon;
};

// The resource types of descr_sm_resources.txt, in file order. Mods write the
// file in one of two forms:
// - blocks of "type<TAB>NAME", "trade_value 20", "icon PATH", "hidden",
//   "item ..." lines, ";" starting a comment; the lines after a "type" line
//   are that type's;
// - a JSON-like text, ";;" comments and trailing commas allowed, whose
//   "resources" list has one key per type: "gold": { "subtype": "mineable",
//   "icon": "PATH", "trade value": 15, ... }.
// Lines that fit neither form are skipped, one by one, without a word, and so
// are names that a resource line could not carry (blanks, commas, quotes).
std::vector<TModResource> ParseModResources(const QStringList& lines);

// Reads and parses the file; throws TFileError naming it when it cannot be read.
std::vector<TModResource> ReadModResources(const QString& path);
