// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A resource type that a mod declares in its descr_sm_resources.txt.
struct TModResource {
  QString Name;
  bool Hidden = false; // "subtype": "hidden": the type is never shown on the map
};

// The resource types of descr_sm_resources.txt, in file order. Mods write the
// file in one of two forms:
// - blocks of "type<TAB>NAME", "trade_value 20", "item ..." lines, ";" starting a comment;
// - a JSON-like text, ";;" comments and trailing commas allowed, whose
//   "resources" list has one key per type: "gold": { "subtype": "mineable", ... }.
// Lines that fit neither form are skipped, one by one, without a word, and so
// are names that a resource line could not carry (blanks, commas, quotes).
std::vector<TModResource> ParseModResources(const QStringList& lines);

// Reads and parses the file; throws TFileError naming it when it cannot be read.
std::vector<TModResource> ReadModResources(const QString& path);
