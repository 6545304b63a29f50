// SPDX-License-Identifier: MIT
#pragma once

#include "model/CampaignFiles.h"

#include <QString>
#include <vector>

// The files that a saved picture must never replace: those the campaign and
// the program read. A render saved over map_regions.tga destroys the region
// map, and the file dialog's own "replace?" question does not tell a
// picture of the map from the map. Paths are compared with their links
// resolved and without regard to letter case, on every system: the campaign's
// files are found in any letter case (FindIgnoringCase), so on Linux a
// "Map_Regions.TGA" written beside map_regions.tga is a second region picture,
// and the campaign no longer opens.
class TProtectedFiles {
public:
  // The campaign's four files and, in a mod, everything under its data/
  // folder; the program's reference files in `programFolder` (Options.ini,
  // resources.txt, descr_beliefs.txt and the images/ folder); and every file
  // named descr_sm_resources.txt, wherever it stands.
  TProtectedFiles(const TCampaignFiles& campaign, const QString& programFolder);

  // The protected file or folder that `path` is or lies in, as the user
  // would know it; empty when the path may be written.
  QString Protecting(const QString& path) const;

  // The path with its links resolved: the file's own when it exists, else
  // its folder's and its name.
  static QString ResolvedPath(const QString& path);
  // Whether `path` is `folder` or lies under it (both resolved).
  static bool IsUnder(const QString& path, const QString& folder, Qt::CaseSensitivity cs);

private:
  struct TEntry {
    QString Shown;    // as the campaign or the program names it
    QString Resolved; // as compared
  };
  std::vector<TEntry> f_Files;
  std::vector<TEntry> f_Folders; // protected with everything under them
};

// The entry of the folder of `path` whose name is the path's own in another
// letter case ("foo.png" for ".../Foo.png"), as the user would know it; empty
// when there is none, or when the file system takes the two names for one
// file (Windows), so that writing replaces that file. Where letter case
// counts, writing would make a second file that Windows, the game and this
// program's own search for the campaign's files cannot tell from the first.
QString NameTakenInOtherCase(const QString& path);

// A mod's data/ folder, found from where its region description stands
// (data/world/maps/base/); empty for a campaign whose files share a folder.
QString ModDataFolder(const TCampaignFiles& campaign);
// Where the picture save dialog starts: the folder above the mod's data/, or
// the campaign's folder; and the name it proposes, after the campaign's
// folder: "imperial_campaign_map.png".
QString PictureSaveFolder(const TCampaignFiles& campaign);
QString PictureSaveName(const TCampaignFiles& campaign);
