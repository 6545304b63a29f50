// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// What the strategy reader met on a resource line of descr_strat.txt that it
// could not take as it stands. The reader hands these over as values; the
// warning boxes, stderr and the map check make their own texts of them.
struct TStratReport {
  enum class TKind : uint8_t {
    Format,       // a resource line of no form the reader knows: not placed
    Number,       // a quantity or coordinate that is no whole number from 0 to 2147483647: not placed
    OffMap,       // placed, but off the grid: it went to the void region
    UnknownName,  // placed under a name the catalogue lacked, which joined it hidden
    NoRegion,     // the cell belongs to no region (a colour past the region cap): not placed
    NoBlockEnd,   // a quantity block keyword without its "end" before the next block or faction
    NoPopulation, // a settlement block without a population (or region) the reader can take
  };
  TKind Kind;
  QString File;           // the file name as the reader was given it
  int32_t Line;           // counted from 1, every line of the file counting
  QString Text;           // the line as read, neither trimmed nor raised
  QStringList BadNumbers; // Number: each text that is no whole number, trimmed and raised, in line order
  QString Name;           // the resource name as the line wrote it (not for Format); NoPopulation: the region
  int16_t x = 0;          // the cell, for OffMap, UnknownName and NoRegion
  int16_t y = 0;
};

// Whether the reader showed the report as a warning box when it read the file.
inline bool IsStratWarning(const TStratReport& report) {
  return report.Kind == TStratReport::TKind::Format || report.Kind == TStratReport::TKind::Number;
}

// The text of the warning box of a Format or Number report.
QString StratWarningText(const TStratReport& report);
