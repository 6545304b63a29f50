// SPDX-License-Identifier: MIT
#pragma once

#include "model/CampaignFiles.h"

#include <QString>

// Where a campaign's files stand. A folder may hold the four files itself, or
// be a mod's data/ folder, or the folder above data/: a mod keeps
// descr_regions.txt, map_regions.tga and map_features.tga in
// data/world/maps/base/ and descr_strat.txt in
// data/world/maps/campaign/<campaign>/ (imperial_campaign first, then the
// others in name order). Every name matches in any letter case, as on
// Windows, where mods are made.
struct TCampaignLocation {
  TCampaignFiles Files;
  QString Folder;       // the folder as given, for titles and messages
  QString ModResources; // descr_sm_resources.txt when the campaign has one, else empty
};

// Throws TFileError naming the folder and the file that is missing.
// `stratOverride`, when not empty, is the strategy file to read instead.
TCampaignLocation FindCampaign(const QString& dir, const QString& stratOverride = QString());
