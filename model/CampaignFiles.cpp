// SPDX-License-Identifier: MIT
#include "model/CampaignFiles.h"

#include "catalogue/Text.h"

TCampaignFiles TCampaignFiles::InFolder(const QString& folder) {
  return {JoinPath(folder, QStringLiteral("descr_regions.txt")), JoinPath(folder, QStringLiteral("map_regions.tga")),
          JoinPath(folder, QStringLiteral("map_features.tga")), JoinPath(folder, QStringLiteral("descr_strat.txt"))};
}
