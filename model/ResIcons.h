// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <unordered_map>
#include <vector>

class TResName;
struct TCampaignLocation;

// Where the icons of the resource types are looked for.
struct TIconFolders {
  // The folder above the mod's data/ (the campaign's folder when it is no
  // mod), and the game's folder (may be empty): the type list names its
  // icons from there ("data/ui/resources/resource_gold.tga").
  QString Campaign;
  QString Game;
  // The program's own icons, images/resources/<name>.tga, as the palette shows them.
  QString Palette;

  // The folders of a campaign: the folder above its data/ (or its own), the
  // game folder its type list came from or else `chosenGame` (the user's),
  // and `programFolder`'s images/resources/.
  static TIconFolders Of(const TCampaignLocation& location, const QString& programFolder, const QString& chosenGame);
};

// The icons the map draws resources with, each read once and scaled once for
// each size asked at a scale. A type's icon is the file its type list names
// when that is found (under the campaign's folder, then the game's; in any
// letter case, with "\" or "/"), else the palette's; none when neither can be
// read. A file over kMaxSide pixels a side is refused as unreadable.
class TResIcons {
public:
  static constexpr int kMaxSide = 1024;

  explicit TResIcons(TIconFolders folders) : f_Folders(std::move(folders)) {}

  // The icon of `name` fitted into `box` (keeping its proportions) for the
  // map at `scale`; nullptr when the type has no icon. The pointer holds
  // until the next call at another scale.
  const QImage* Scaled(const TResName& name, QSize box, int scale);
  // The file the icon of `name` is read from; empty when it has none.
  const QString& FileOf(const TResName& name);

  // An icon file as a picture with its transparency, or a null image when
  // the file is missing, is a folder, is no picture or exceeds kMaxSide.
  static QImage Read(const QString& path);
  // The file a type list's icon path names under `folder`, matched in any
  // letter case; empty when there is none.
  static QString Find(const QString& folder, const QString& listed);

private:
  struct TIcon {
    bool Read = false;
    QString File;
    QImage Image; // premultiplied, as it is drawn
  };
  TIcon& Entry(const TResName& name);

  TIconFolders f_Folders;
  std::vector<TIcon> f_Icons; // by catalogue id
  int f_Scale = 0;            // of the scaled icons kept
  std::unordered_map<uint64_t, QImage> f_Scaled;
};
