// SPDX-License-Identifier: MIT
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;
class TCampaignSession;
class TMapDocument;
class TMapTint;
class TMapView;
class TPaletteBox;
class TResourceTool;
class TTypeFinder;

// The window's menu bar: File, Edit, View and Help, their items' texts in
// the interface language, and which items stand enabled for the open
// campaign (the map commands wait for a map; undo, redo and the quantity
// block follow the document).
//
// Owns its menus and actions, each named for the tests and the settings
// (act_Undo, menu_View...). Its commands go straight to the rooms it is
// given; those that belong to the window itself (going to a cell, the
// regions-having field, the resource icons, quitting) are signals.
class TMainMenu : public QMenuBar {
  Q_OBJECT
public:
  struct TRooms {
    TCampaignSession* Session;
    TTypeFinder* Finder;
    TPaletteBox* Palette;
    TMapView* MapView;
    TMapTint* Tint;
    TResourceTool* Tool;
  };
  TMainMenu(const TRooms& rooms, QWidget* window);

  // The open campaign's document; nullptr when none is open.
  void SetDocument(TMapDocument* document);
  void Retranslate();
  bool ShowsResIcons() const;

signals:
  void GoToCellWanted();
  void RegionsHavingWanted();
  void ResIconsToggled(bool on);
  // The quantity block the map shows, as the status bar names it (empty for
  // a strategy file without blocks), and whether quantities may be edited.
  void BlockShown(const QString& text, bool quantitiesEditable);

private:
  void CreateFileMenu(QWidget* window);
  void CreateEditMenu();
  void CreateViewMenu();
  void CreateBlockItems();
  void NameActions();
  void UpdateUndoTexts();
  void UpdateBlockItems();
  void UndoStep(bool redo);

  TRooms f_Rooms;
  TMapDocument* f_Document = nullptr;
  QMenu* menu_File;
  QMenu* menu_Edit;
  QMenu* menu_View;
  QMenu* menu_Help;
  QAction* act_OpenCampaign;
  QAction* act_GameFolder;
  QAction* act_OpenPicture;
  QAction* act_SavePicture;
  QAction* act_SaveResources;
  QAction* act_Backups;
  QAction* act_Quit;
  QAction* act_Undo;
  QAction* act_Redo;
  QAction* act_GoToCell;
  QAction* act_FindType;
  QAction* act_FindNext;
  QAction* act_FindPrevious;
  QAction* act_ClearFound;
  QAction* act_Overview;
  QAction* act_ResIcons;
  QAction* act_RegionsHaving;
  QAction* act_BlockEnabled;
  QAction* act_BlockDisabled;
  QAction* act_BlockBoth;
  QAction* act_QuantityUp;
  QAction* act_QuantityDown;
  QAction* act_About;
};
