// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the four files of a campaign are. Empty paths are not read.
struct TCampaignFiles {
  QString DescrRegions;
  QString MapRegions;
  QString MapFeatures;
  QString DescrStrat;

  // The four files side by side in one folder (the program's folder in the
  // editor), their names in any letter case (see FindIgnoringCase); throws
  // TFileError when two names differ only in case.
  static TCampaignFiles InFolder(const QString& folder);
};
