// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"
#include "model/CampaignFolder.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class IMapPicture;
class IWarningSink;
class TEngine;
class TMapDocument;

// How the map of a campaign is drawn when it opens.
struct TMapLook {
  uint8_t Scale = 6;
  bool Border = true;
  bool ResBorder = true;
  TColor ColorBorder = 0;
  TColor ColorResBorder = 0;
  TColor ColorMultiResBorder = 0;
  TColor ColorCur = 0;
  TColor ColorSel = 0;

  // The colours of the settings, with the scale and frames given.
  static TMapLook Of(const TEngine& settings, uint8_t scale, bool border, bool resBorder);
};

// What shows the map while it is read and after: the window's controls, or
// the in-memory ones of the command line.
struct TMapViews {
  IMapPicture* Picture = nullptr;
  IWarningSink* Warnings = nullptr;
};

struct TOpenRequest {
  // The campaign as the user named it: the folder of its four files, a mod's
  // data/ folder, or the folder above data/.
  QString Folder;
  // Another descr_strat.txt to read in place of the campaign's, or empty.
  QString Strat;
  // The game folder chosen by the user, whose type list a campaign without
  // its own uses when no folder above the campaign holds one; may be empty.
  QString GameFolder;
  // Where resources.txt and descr_beliefs.txt are (the program's folder); empty: the program's folder.
  QString ProgramFolder;
  // A catalogue already made for this campaign, which the caller keeps; with
  // none the document makes its own and owns it.
  TEngine* Catalogue = nullptr;
  // None: scale 6, both frames, the colours of Options.ini as the catalogue read it.
  std::optional<TMapLook> Look;
  TMapViews Views;
};

// Opens a campaign, as both programs do: finds its files, makes its
// catalogue (resources.txt and the campaign's own types, never writing
// Options.ini), and reads the map into a document. The catalogue is in force
// while the map is read and the one before after it: the caller points
// Engine at the document's catalogue (TEngineInForce) for as long as the
// document is open. Throws TFileError naming the folder or the file.
std::unique_ptr<TMapDocument> OpenCampaign(const TOpenRequest& request);
