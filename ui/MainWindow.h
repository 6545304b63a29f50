// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/EngineInForce.h"
#include "ui/WarningBoxes.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QSet>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class TCampaignSession;
class TCheckPage;
class TClickLabel;
class TColorBox;
class TEconomyPage;
class TTextsWindow;
class TEngine;
class TMap;
class TMainMenu;
class TMapDocument;
class TMapPicture;
class TMapPan;
class TMapView;
class TMapTint;
class TOptionsBar;
class TOverviewBox;
class TPaletteBox;
class TPaletteIcon;
class TResIcons;
class TResourceTool;
class TRequirementsPage;
class TRegionsPage;
class TResName;
class TTypeFinder;
class TTextMemo;
class TUpDown;

// The main window: the map picture and the region list on two pages, the
// instrument palette on the right, the option controls and commands below.
// Its showing builds the palette and loads the campaign; from then on every
// command goes to that map's document, until another campaign is opened from
// the File menu. When the map cannot be made, the window stays open without
// one: the map commands do nothing, the File menu can open another campaign.
class TMainWindow : public QWidget {
  Q_OBJECT
public:
  // n_CampaignDir names the campaign's folder as the user gave it (a folder
  // with the four files, a mod's data/ folder or the one above); empty reads
  // the campaign beside the program.
  explicit TMainWindow(TTextsWindow* n_Texts, const QString& n_CampaignDir = QString(), QWidget* parent = nullptr);
  ~TMainWindow() override;

  TMap* ActiveMap() const;
  // The open campaign's map with its history and its unsaved-edits state;
  // nullptr when no map could be made.
  TMapDocument* Document() const { return f_Document; }
  // The folder of the loaded campaign, as the captions show it.
  const QString& CampaignName() const;

  // The chosen instrument: 0 to 5 the base instruments (select, eraser, brush,
  // sea, city, port), 6 + i the resource of catalogue entry i, -1 none.
  int16_t Instrument() const;
  void SetInstrument(int16_t v);
  int16_t BaseInstrumentCount() const;
  const std::vector<TPaletteIcon*>& ResImgs() const;
  const std::vector<TClickLabel*>& ResLbls() const;
  // Beside each type's icon, the colour the map draws the type with (the
  // legend of the map); nullptr for the base instruments.
  const std::vector<QWidget*>& ResSwatches() const;
  // "Show all" of the chosen palette type and the places it found.
  const TTypeFinder& TypeFinder() const { return *f_TypeFinder; }
  // The palette row behind the chosen instrument, in the palette's coordinates.
  QRect HighlightedRow() const;

  // The interface language: sets it at once (every text of the window
  // follows) and keeps it for the settings written at exit.
  void ChooseLanguage(const QString& code);

  // A line at the bottom of the window, for what takes time.
  void ShowStatus(const QString& text);

  // Opens the campaign of `dir` (as `caravan DIR` takes it) with a fresh
  // catalogue and palette, after asking about unsaved edits. False when the
  // user cancelled or the folder holds no campaign (the old one stays then).
  bool OpenCampaign(const QString& dir);
  // Writes the edits into the campaign's descr_strat.txt (and
  // descr_regions.txt), asking before overwriting a file changed on disk.
  // True when the files hold the edits afterwards (untouched when nothing
  // had changed); false after an error or when the user kept the changed file.
  bool SaveResources();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void UpdateModified();
  void ShowCell(QPoint cell);
  // The palette chose another instrument.
  void InstrumentChanged();
  void ShowRegion(int index);
  void GoToCellClick();
  void RetranslateUi();
  void FormShow();
  void ShowResIcons(bool on);
  // Every view lets go of the document, which is about to go.
  void DocumentGoing();
  // Every view shows this document (nullptr: none could be opened).
  void DocumentChanged(TMapDocument* document);
  // The caption and the texts window name the campaign.
  void ShowCampaignName(const QString& name);
  // The scale box holds another scale: the map follows, keeping the point
  // under the wheel or the view's centre in place.
  void ScaleChange();
  void ShowTextsClick();

  TTextsWindow* f_Texts;
  TCampaignSession* f_Session;
  TMapDocument* f_Document = nullptr; // the session's, while it is open
  // The icons the map draws resources with, for the open campaign; its map
  // is given them while "Resource icons" is on.
  std::unique_ptr<TResIcons> f_Icons;
  bool f_Shown = false;

  TTypeFinder* f_TypeFinder;
  TPaletteBox* f_Palette;

  // Controls, named as in the window's layout.
  TOptionsBar* f_OptionsBar;
  QTabWidget* f_Pages;
  TRegionsPage* f_RegionsPage;
  TCheckPage* f_CheckPage;
  TEconomyPage* f_EconomyPage = nullptr;
  TRequirementsPage* f_RequirementsPage = nullptr;
  TMapTint* f_Tint = nullptr;
  TResourceTool* f_Tool = nullptr;
  TMapView* f_MapView;
  QStatusBar* StatusBar;
  QLabel* lbl_Modified;
  TMainMenu* f_Menu;
  QLabel* lbl_Block;
};
