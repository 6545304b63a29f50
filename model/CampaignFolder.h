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
  QString Folder; // the folder as given, for titles and messages
  // The campaign's type list: its own descr_sm_resources.txt, else the game's
  // (data/descr_sm_resources.txt of the game folder); empty when neither is found.
  QString ModResources;
  // The game folder whose list a campaign without its own uses, else empty.
  QString GameFolder;
  // export_descr_buildings.txt, whose hidden_resources line declares hidden
  // resources: beside the campaign, in the mod's data/, else the game's
  // (data/ of the nearest folder above that has one, else of the game folder
  // given); empty when none is found.
  QString Buildings;
};

// Throws TFileError naming the folder and the file that is missing.
// `stratOverride`, when not empty, is the strategy file to read instead.
// A campaign without a type list of its own takes the game's: that of the
// nearest folder above it whose data/ holds descr_sm_resources.txt (a mod
// under the game's mods/ folder finds it so), else that of `gameFolder`.
TCampaignLocation FindCampaign(const QString& dir, const QString& stratOverride = QString(),
                               const QString& gameFolder = QString());
// The game's type list in `folder` (data/descr_sm_resources.txt), empty when
// the folder has none.
QString GameTypeList(const QString& folder);
