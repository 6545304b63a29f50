// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class TStratScript;

// The population of each region's settlement, as descr_strat.txt gives it:
// the `population N` line of a `settlement { … region NAME … }` block (also
// `settlement castle`). Read by the script reader's rules: a `;` starts a
// comment, blanks and tabs separate words, keywords in any letter case.
class TPopulations {
public:
  // A settlement block that gives no population: the region it names (if
  // any) has none, and the fault names the block's first line.
  struct TFault {
    int32_t Line; // from 1
    QString Region;
    QString Text; // the block's first line
  };

  static TPopulations Read(const TStratScript& script);

  // The population of the region's settlement; 0 when no block gives one.
  int64_t Of(const QString& region) const;
  const std::vector<TFault>& Faults() const { return f_Faults; }
  int32_t Count() const { return int32_t(f_ByRegion.size()); }

private:
  QHash<QString, int64_t> f_ByRegion; // by region name, in lower case
  std::vector<TFault> f_Faults;
};
