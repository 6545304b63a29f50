// SPDX-License-Identifier: MIT
#include "model/CampaignFiles.h"

#include "model/CaseFreePath.h"

// Each name is looked up on its own, so one missing file keeps its path as it was looked for while
// the other files are still found.
TCampaignFiles TCampaignFiles::InFolder(const QString& folder) {
  return {FindIgnoringCase(folder, QStringLiteral("descr_regions.txt")),
          FindIgnoringCase(folder, QStringLiteral("map_regions.tga")),
          FindIgnoringCase(folder, QStringLiteral("map_features.tga")),
          FindIgnoringCase(folder, QStringLiteral("descr_strat.txt"))};
}
