// SPDX-License-Identifier: MIT
#pragma once

#include "model/CampaignFiles.h"

#include <QString>
#include <vector>

// The files that a saved picture must never replace: those the campaign and
// the program read. A render saved over map_regions.tga destroys the region
// map, and the file dialog's own "replace?" question does not tell a
// picture of the map from the map. Paths are compared as the file system
// finds them: links resolved, and on Windows without regard to letter case.
class TProtectedFiles {
public:
  // The campaign's four files and, in a mod, everything under its data/
  // folder; the program's reference files in `programFolder` (Options.ini,
  // resources.txt, descr_beliefs.txt and the images/ folder); and every file
  // named descr_sm_resources.txt, wherever it stands. `cs` is how letter
  // case counts, the platform's by default.
  TProtectedFiles(const TCampaignFiles& campaign, const QString& programFolder, Qt::CaseSensitivity cs = PathCase());

  // The protected file or folder that `path` is or lies in, as the user
  // would know it; empty when the path may be written.
  QString Protecting(const QString& path) const;

  // How two paths compare: letter case counts except on Windows.
  static Qt::CaseSensitivity PathCase();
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
  Qt::CaseSensitivity f_Case;
};

// A mod's data/ folder, found from where its region description stands
// (data/world/maps/base/); empty for a campaign whose files share a folder.
QString ModDataFolder(const TCampaignFiles& campaign);
// Where the picture save dialog starts: the folder above the mod's data/, or
// the campaign's folder; and the name it proposes, after the campaign's
// folder: "imperial_campaign_map.png".
QString PictureSaveFolder(const TCampaignFiles& campaign);
QString PictureSaveName(const TCampaignFiles& campaign);
