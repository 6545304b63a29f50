// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/EngineInForce.h"
#include "model/OpenCampaign.h"
#include "ui/WarningBoxes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QWidget;
class TEngine;
class TMapDocument;

// The open campaign and what is done to its files: opening a campaign (from
// the File menu, the recent campaigns or the game folder's change), saving
// the edits, reading descr_strat.txt again, restoring a kept version, asking
// before edits would be lost, and opening and saving the region picture.
//
// Owns the document and the catalogue in force. Tells the window with
// DocumentGoing before the document goes, so that every view lets go of it,
// and with DocumentChanged when another one (or none) is open. Asks the user
// through the window's dialogs; says the rest with Status.
class TCampaignSession : public QObject {
  Q_OBJECT
public:
  // `window` is the parent of the dialogs; `dir` names the campaign's folder
  // as the user gave it (empty: the one beside the program); `look` gives
  // the map's look at the moment a map is made.
  TCampaignSession(QWidget* window, const QString& dir, std::function<TMapLook()> look);
  ~TCampaignSession() override;

  // nullptr when no map could be made.
  TMapDocument* Document() const { return f_Document.get(); }
  // The folder of the campaign, as the captions show it.
  const QString& CampaignName() const { return f_CampaignName; }
  // The campaigns opened last, each an item that opens it again.
  QMenu* RecentMenu() const { return menu_Recent; }

  // Opens the first campaign with the catalogue in force when the window was
  // made.
  void OpenFirst();
  // Opens the campaign of `dir` with a fresh catalogue, after asking about
  // unsaved edits. False when the user cancelled, the folder holds no
  // campaign (the old one stays then) or its map could not be made.
  bool Open(const QString& dir);
  // Writes the edits, asking before overwriting a file changed on disk. True
  // when the files hold the edits afterwards; false after an error or when
  // the user kept the changed file.
  bool Save();
  // Whether the edits not yet saved may go, after asking the user (who may
  // save them first); `why` says what would lose them.
  bool MayDiscardEdits(const QString& why);
  // Lets go of the document; the settings chosen go on in the first
  // catalogue. The window calls it before its views go.
  void Close();

  void ChooseCampaignFolder();
  void ChooseGameFolder();
  void ChooseBackup();
  void OpenPicture();
  void SavePicture();
  void Retranslate();

signals:
  // The document is about to go: views let go of it now.
  void DocumentGoing();
  // Another document is open (nullptr: none could be made).
  void DocumentChanged(TMapDocument* document);
  // The campaign's folder as the captions show it.
  void CampaignNamed(const QString& name);
  // A line for the status bar.
  void Status(const QString& text);

private:
  void MakeDocument(TEngine* catalogue);
  // Keeps the edits' journal, and offers the unsaved edits of a window on
  // this campaign that ended without saving.
  void KeepJournal();
  void OfferRestore(const QString& path);
  void FillRecentMenu();
  void AddRecentCampaign(const QString& dir);
  // Reads descr_strat.txt again and makes the unsaved edits on it; says
  // which no longer apply. False when the file could not be read.
  bool ReadStratAgain();
  static QString KeptLinesText(int count);
  QString Folder() const;

  QWidget* f_Window;
  std::function<TMapLook()> f_Look;
  QString f_CampaignDir;
  QString f_CampaignName;
  QString f_CampaignFolder; // where the open-picture dialog starts
  // The catalogue in force when the window was made: the start-up
  // campaign's, and the home of the settings when no campaign of the menu is open.
  TEngine* f_FirstEngine = nullptr;
  TEngineInForce f_InForce; // of the global Engine, from the first catalogue on
  std::unique_ptr<TMapDocument> f_Document;
  TWarningBoxes f_Warnings;
  QMenu* menu_Recent;
};
