// SPDX-License-Identifier: MIT
#include "ui/MainWindow.h"

#include "catalogue/Engine.h"
#include "catalogue/Language.h"
#include "catalogue/Text.h"
#include "model/Cell.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/OpenCampaign.h"
#include "model/Region.h"
#include "model/RegionListModel.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/ResIcons.h"
#include "ui/AboutBox.h"
#include "ui/CampaignSession.h"
#include "ui/CellText.h"
#include "ui/CheckPage.h"
#include "ui/Dialogs.h"
#include "ui/EconomyPage.h"
#include "ui/MakeWidget.h"
#include "ui/MapTint.h"
#include "ui/MapView.h"
#include "ui/OptionsBar.h"
#include "ui/OverviewBox.h"
#include "ui/PaletteBox.h"
#include "ui/RegionListBox.h"
#include "ui/RegionResourcesBox.h"
#include "ui/RegionsPage.h"
#include "ui/RequirementsPage.h"
#include "ui/ResourceTool.h"
#include "ui/TextMemo.h"
#include "ui/TextsWindow.h"
#include "ui/TypeFinder.h"
#include "ui/WindowFont.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 681;
constexpr int kPaletteWidth = 185;

// The usual keys and the other platforms' usual keys: Ctrl+Y and
// Ctrl+Shift+Z both redo wherever the user comes from.
QList<QKeySequence> RedoKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
    if (!keys.contains(key))
      keys.append(key);
  return keys;
}

} // namespace

TMainWindow::TMainWindow(TTextsWindow* n_Texts, const QString& n_CampaignDir, QWidget* parent)
    : QWidget(parent, Qt::Window), f_Texts(n_Texts) {
  setObjectName(QStringLiteral("MainWindow"));
  f_Session = new TCampaignSession(this, n_CampaignDir, [this] {
    return TMapLook::Of(*Engine, uint8_t(ClampRound32(f_MapView->Scale(), 0, 255)), f_OptionsBar->Frames(),
                        f_OptionsBar->ResourceFrames());
  });
  connect(f_Session, &TCampaignSession::DocumentGoing, this, &TMainWindow::DocumentGoing);
  connect(f_Session, &TCampaignSession::DocumentChanged, this, &TMainWindow::DocumentChanged);
  connect(f_Session, &TCampaignSession::CampaignNamed, this, &TMainWindow::ShowCampaignName);
  setFont(WindowFont());
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  ShowCampaignName(f_Session->CampaignName());

  f_Pages = Named(new QTabWidget(this), u"Pages");
  // Over the palette the wheel scrolls the palette.
  f_MapView = new TMapView([this](QWidget* widget) { return f_Palette && f_Palette->HoldsRows(widget); }, f_Pages);
  connect(f_MapView, &TMapView::ScaleWheeled, this, [this](int scale) { f_OptionsBar->SetScale(scale); });
  f_Pages->addTab(f_MapView, QString());
  f_RegionsPage = new TRegionsPage(kClientWidth - kPaletteWidth, kClientHeight, f_Pages);
  f_Pages->addTab(f_RegionsPage, QString());
  connect(f_RegionsPage, &TRegionsPage::Status, this, &TMainWindow::ShowStatus);
  connect(f_RegionsPage, &TRegionsPage::RegionActivated, this, &TMainWindow::ShowRegion);
  f_CheckPage = Named(new TCheckPage(f_Pages), u"CheckPage");
  f_Pages->addTab(f_CheckPage, QString());
  f_EconomyPage = Named(new TEconomyPage(f_Pages), u"EconomyPage");
  f_Pages->addTab(f_EconomyPage, QString());
  f_RequirementsPage = new TRequirementsPage(f_Pages);
  f_Pages->addTab(f_RequirementsPage, QString());
  const auto showCell = [this](QPoint cell) {
    f_Pages->setCurrentIndex(0);
    ShowCell(cell);
  };
  connect(f_CheckPage, &TCheckPage::CellActivated, this, showCell);
  connect(f_EconomyPage, &TEconomyPage::CellActivated, this, showCell);
  f_Pages->setCurrentIndex(0);

  f_TypeFinder = new TTypeFinder(f_MapView->Picture(), this);
  f_Palette = new TPaletteBox(*f_TypeFinder, this);
  connect(f_Palette, &TPaletteBox::InstrumentChanged, this, &TMainWindow::InstrumentChanged);
  connect(f_Palette, &TPaletteBox::Status, this, &TMainWindow::ShowStatus);
  connect(f_Palette, &TPaletteBox::LanguageChosen, this, &TMainWindow::ChooseLanguage);
  connect(f_Palette, &TPaletteBox::FindRequested, this, [this] { f_TypeFinder->Search(f_Palette->ChosenType()); });
  connect(f_Palette, &TPaletteBox::ClearFoundRequested, f_TypeFinder, &TTypeFinder::Clear);

  f_OptionsBar = new TOptionsBar(this);
  connect(f_OptionsBar, &TOptionsBar::OpenPictureClicked, f_Session, &TCampaignSession::OpenPicture);
  connect(f_OptionsBar, &TOptionsBar::SavePictureClicked, f_Session, &TCampaignSession::SavePicture);
  connect(f_OptionsBar, &TOptionsBar::TextsClicked, this, &TMainWindow::ShowTextsClick);
  connect(f_OptionsBar, &TOptionsBar::ScaleChanged, this, &TMainWindow::ScaleChange);
  // Room at the bottom for what takes time (saving a large picture).
  StatusBar = Named(new QStatusBar(this), u"StatusBar");
  StatusBar->setSizeGripEnabled(false);
  // The caption is the hover line: the unsaved-edits mark stands here.
  lbl_Modified = Label(StatusBar, u"lbl_Modified");
  // The status bar's right end, in order: the tint's legend, the trade
  // what-if and the cell under the mouse, the quantity block shown, the
  // unsaved-edits mark.
  f_Tint = new TMapTint(StatusBar, f_EconomyPage->Model(), this);
  connect(f_RegionsPage->ResourcesBox(), &TRegionResourcesBox::HavingChosen, f_Tint, &TMapTint::ShowHaving);
  connect(f_Tint, &TMapTint::HavingChanged, f_RegionsPage->ResourcesBox(), &TRegionResourcesBox::ShowHaving);
  connect(f_RequirementsPage, &TRequirementsPage::RequirementChosen, f_Tint, &TMapTint::ShowRequirement);
  f_Tool = new TResourceTool(f_MapView->Picture(), *f_Palette, f_EconomyPage->Model(), StatusBar, this);
  connect(f_Tool, &TResourceTool::Status, this, &TMainWindow::ShowStatus);
  connect(f_Session, &TCampaignSession::Status, this, &TMainWindow::ShowStatus);
  f_Tool->SetPan(f_MapView->Pan());
  lbl_Block = Label(StatusBar, u"lbl_Block");
  StatusBar->addPermanentWidget(lbl_Block);
  StatusBar->addPermanentWidget(lbl_Modified);
  CreateMenus();

  auto* upper = new QHBoxLayout;
  upper->setContentsMargins(0, 0, 0, 0);
  upper->setSpacing(0);
  upper->addWidget(f_Pages, 1);
  upper->addWidget(f_Palette);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->setSpacing(0);
  whole->setMenuBar(MainMenu);
  whole->addLayout(upper, 1);
  whole->addWidget(f_OptionsBar);
  whole->addWidget(StatusBar);
  RetranslateUi();
  resize(kClientWidth, kClientHeight);

  connect(f_TypeFinder, &TTypeFinder::Status, this, &TMainWindow::ShowStatus);
  connect(f_TypeFinder, &TTypeFinder::MapWanted, this, [this] { f_Pages->setCurrentIndex(0); });
  connect(f_TypeFinder, &TTypeFinder::CellWanted, this, showCell);
}

TMainWindow::~TMainWindow() {
  // The map refers to the list, the memo and the picture; it goes first,
  // and the settings chosen go on in the first catalogue.
  f_Session->Close();
}

TMap* TMainWindow::ActiveMap() const { return f_Document ? &f_Document->Map() : nullptr; }

// ---- Showing the window: the palette and the map ----

void TMainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (f_Shown)
    return;
  f_Shown = true;
  FormShow();
}

void TMainWindow::FormShow() {
  f_MapView->StartScale(f_OptionsBar->Scale());
  const double s = f_MapView->Scale();
  f_OptionsBar->SetFrameControlsEnabled(s > 2);
  f_OptionsBar->ShowColors(*Engine);
  f_Session->OpenFirst();
}

void TMainWindow::ChooseLanguage(const QString& code) {
  if (Engine)
    Engine->SetLanguage(code);
  if (code != InterfaceLanguage())
    SetInterfaceLanguage(code); // the window hears QEvent::LanguageChange
}

void TMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

void TMainWindow::RetranslateUi() {
  // A message made in the old language goes; the next one is in the new.
  StatusBar->clearMessage();
  f_Pages->setTabText(0, tr("Map"));
  f_Pages->setTabText(1, tr("Resources"));
  f_Pages->setTabText(2, tr("Check"));
  f_Pages->setTabText(3, tr("Economy"));
  f_Pages->setTabText(4, tr("Requirements"));
  f_Session->Retranslate();
  RetranslateMenus();
}

// Every view lets go of the document before it goes.
void TMainWindow::DocumentGoing() {
  f_MapView->SetDocument(nullptr);
  f_RegionsPage->SetDocument(nullptr);
  f_CheckPage->SetDocument(nullptr);
  f_EconomyPage->SetDocument(nullptr);
  f_RequirementsPage->SetDocument(nullptr);
  f_Tint->SetDocument(nullptr);
  f_Tool->SetDocument(nullptr);
  f_OptionsBar->SetDocument(nullptr);
  f_TypeFinder->SetDocument(nullptr);
  f_Palette->SetSearchable(false);
  f_Document = nullptr;
  f_Icons.reset();
}

void TMainWindow::DocumentChanged(TMapDocument* document) {
  f_Document = document;
  if (document) {
    f_MapView->SetDocument(document);
    f_RegionsPage->SetDocument(document);
    f_CheckPage->SetDocument(document);
    f_Icons =
        std::make_unique<TResIcons>(TIconFolders::Of(document->Location(), Engine->Folder(), Engine->GameFolder()));
    ShowResIcons(act_ResIcons->isChecked());
    f_EconomyPage->SetDocument(document);
    f_RequirementsPage->SetDocument(document);
    f_Tint->SetDocument(document);
    f_Tool->SetDocument(document);
    f_OptionsBar->SetDocument(document);
    f_TypeFinder->SetDocument(document);
    f_Palette->SetSearchable(true);
    connect(document, &TMapDocument::ModifiedChanged, this, &TMainWindow::UpdateModified);
    connect(document, &TMapDocument::StepApplied, this, &TMainWindow::ShowCell);
    QUndoStack* stack = &document->UndoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
      connect(stack, signal, this, &TMainWindow::UpdateUndoTexts);
    connect(stack, &QUndoStack::indexChanged, this, &TMainWindow::UpdateUndoTexts);
    connect(document, &TMapDocument::MapReplaced, this, &TMainWindow::UpdateBlockControls);
  }
  for (QAction* action : {act_OpenPicture, act_SavePicture, act_SaveResources, act_Backups, act_GoToCell, act_FindType,
                          act_FindNext, act_FindPrevious, act_ClearFound})
    action->setEnabled(document != nullptr);
  UpdateUndoTexts();
  UpdateModified();
  UpdateBlockControls();
  // The palette lists the catalogue in force: the campaign's, or the first
  // one when it did not open.
  f_Palette->Build();
}

void TMainWindow::UpdateBlockControls() {
  const TMap* map = ActiveMap();
  const bool blocks = map && map->HasBlocks();
  const TShownBlock shown = blocks ? map->ShownBlock() : TShownBlock::Both;
  for (QAction* action : {act_BlockEnabled, act_BlockDisabled, act_BlockBoth})
    action->setEnabled(blocks);
  act_BlockEnabled->setChecked(blocks && shown == TShownBlock::Enabled);
  act_BlockDisabled->setChecked(blocks && shown == TShownBlock::Disabled);
  act_BlockBoth->setChecked(blocks && shown == TShownBlock::Both);
  const QAction* checked = shown == TShownBlock::Enabled    ? act_BlockEnabled
                           : shown == TShownBlock::Disabled ? act_BlockDisabled
                                                            : act_BlockBoth;
  lbl_Block->setText(blocks ? tr("Block: %1").arg(checked->text().remove(u'&')) : QString());
  const bool quantities = f_Document && f_Document->QuantitiesEditable();
  f_OptionsBar->SetQuantityEnabled(quantities);
  act_QuantityUp->setEnabled(quantities);
  act_QuantityDown->setEnabled(quantities);
}

void TMainWindow::ShowResIcons(bool on) {
  if (Engine)
    Engine->SetShowsResIcons(on);
  if (f_Document)
    f_Document->Map().SetIcons(on ? f_Icons.get() : nullptr);
}

int16_t TMainWindow::Instrument() const { return f_Palette->Instrument(); }
void TMainWindow::SetInstrument(int16_t v) { f_Palette->SetInstrument(v); }
int16_t TMainWindow::BaseInstrumentCount() const { return f_Palette->BaseInstrumentCount(); }
const std::vector<TPaletteIcon*>& TMainWindow::ResImgs() const { return f_Palette->ResImgs(); }
const std::vector<TClickLabel*>& TMainWindow::ResLbls() const { return f_Palette->ResLbls(); }
const std::vector<QWidget*>& TMainWindow::ResSwatches() const { return f_Palette->ResSwatches(); }
QRect TMainWindow::HighlightedRow() const { return f_Palette->HighlightedRow(); }

// The economy ranks the chosen type, and the what-if figure follows it.
void TMainWindow::InstrumentChanged() {
  if (const TResName* type = f_Palette->ChosenType(); type && f_EconomyPage)
    f_EconomyPage->ChooseRankedType(type->Id());
}

void TMainWindow::ShowStatus(const QString& text) {
  StatusBar->showMessage(text);
  // Shown before the long work that follows, which keeps the event loop waiting.
  StatusBar->repaint();
}

// ---- The option controls ----

void TMainWindow::ScaleChange() {
  f_MapView->SetScale(f_OptionsBar->Scale());
  f_OptionsBar->SetFrameControlsEnabled(f_MapView->Scale() > 2);
}

// ---- The commands ----

void TMainWindow::ShowTextsClick() {
  if (!f_Document || !f_Texts)
    return;
  const TMap* map = &f_Document->Map();
  f_Texts->RegionsMemo()->SetText(map->DescrRegions());
  f_Texts->StratMemo()->SetText(map->DescrStrat());
  f_Texts->show();
  f_Texts->raise();
  f_Texts->activateWindow();
}

// ---- The menus ----

void TMainWindow::CreateMenus() {
  MainMenu = Named(new QMenuBar(this), u"MainMenu");
  menu_File = Named(MainMenu->addMenu(QString()), u"menu_File");
  act_OpenCampaign = menu_File->addAction(QString(), f_Session, &TCampaignSession::ChooseCampaignFolder);
  act_OpenCampaign->setShortcut(QKeySequence::Open);
  menu_File->addMenu(f_Session->RecentMenu());
  act_GameFolder = menu_File->addAction(QString(), f_Session, &TCampaignSession::ChooseGameFolder);
  menu_File->addSeparator();
  act_OpenPicture = menu_File->addAction(QString(), f_Session, &TCampaignSession::OpenPicture);
  act_SavePicture = menu_File->addAction(QString(), f_Session, &TCampaignSession::SavePicture);
  menu_File->addSeparator();
  act_SaveResources = menu_File->addAction(QString(), f_Session, [this] { f_Session->Save(); });
  act_SaveResources->setShortcut(QKeySequence::Save);
  act_Backups = menu_File->addAction(QString(), f_Session, &TCampaignSession::ChooseBackup);
  menu_File->addSeparator();
  act_Quit = menu_File->addAction(QString(), this, &QWidget::close);
  act_Quit->setShortcut(QKeySequence::Quit);
  act_Quit->setMenuRole(QAction::QuitRole);

  menu_Edit = Named(MainMenu->addMenu(QString()), u"menu_Edit");
  act_Undo = menu_Edit->addAction(QString(), this, [this] { UndoStep(false); });
  act_Undo->setShortcuts(QKeySequence::Undo);
  act_Redo = menu_Edit->addAction(QString(), this, [this] { UndoStep(true); });
  act_Redo->setShortcuts(RedoKeys());
  menu_Edit->addSeparator();
  act_GoToCell = menu_Edit->addAction(QString(), this, &TMainWindow::GoToCellClick);
  act_GoToCell->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  act_FindType = menu_Edit->addAction(QString(), this, [this] { f_TypeFinder->Search(f_Palette->ChosenType()); });
  act_FindNext = menu_Edit->addAction(QString(), this, [this] { f_TypeFinder->StepAndShow(false); });
  act_FindNext->setShortcut(QKeySequence(Qt::Key_F3));
  act_FindPrevious = menu_Edit->addAction(QString(), this, [this] { f_TypeFinder->StepAndShow(true); });
  act_FindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  act_ClearFound = menu_Edit->addAction(QString(), this, [this] { f_TypeFinder->Clear(); });

  menu_View = Named(MainMenu->addMenu(QString()), u"menu_View");
  act_Overview = menu_View->addAction(QString());
  act_Overview->setCheckable(true);
  act_Overview->setChecked(Engine ? Engine->ShowsOverview() : true);
  f_MapView->Overview()->SetWanted(act_Overview->isChecked());
  connect(act_Overview, &QAction::toggled, this, [this](bool on) {
    if (Engine)
      Engine->SetShowsOverview(on);
    f_MapView->Overview()->SetWanted(on);
  });
  act_ResIcons = menu_View->addAction(QString());
  act_ResIcons->setCheckable(true);
  act_ResIcons->setChecked(Engine && Engine->ShowsResIcons());
  connect(act_ResIcons, &QAction::toggled, this, &TMainWindow::ShowResIcons);
  menu_View->addAction(f_Tint->TradeAction());
  act_RegionsHaving = menu_View->addAction(QString(), this, [this] {
    f_Pages->setCurrentWidget(f_RegionsPage);
    f_RegionsPage->ResourcesBox()->FocusHaving();
  });

  // The quantity block of a remastered strategy file that the map shows.
  menu_View->addSeparator();
  auto* blocks = new QActionGroup(this);
  const std::pair<QAction**, TShownBlock> blockItems[] = {{&act_BlockEnabled, TShownBlock::Enabled},
                                                          {&act_BlockDisabled, TShownBlock::Disabled},
                                                          {&act_BlockBoth, TShownBlock::Both}};
  for (const auto& [action, block] : blockItems) {
    *action = menu_View->addAction(QString(), this, [this, shown = block] {
      if (f_Document)
        f_Document->ShowBlock(shown);
    });
    (*action)->setCheckable(true);
    blocks->addAction(*action);
  }
  menu_View->addSeparator();
  act_QuantityUp = menu_View->addAction(QString(), this, [this] { f_Tool->ChangeQuantity(1); });
  act_QuantityUp->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
  act_QuantityDown = menu_View->addAction(QString(), this, [this] { f_Tool->ChangeQuantity(-1); });
  act_QuantityDown->setShortcut(QKeySequence(Qt::Key_Minus));

  menu_Help = Named(MainMenu->addMenu(QString()), u"menu_Help");
  act_About = menu_Help->addAction(QString(), this,
                                   [this] { TAboutBox::Show(this, Engine ? Engine->OptionsPath() : QString()); });
  act_About->setMenuRole(QAction::AboutRole);

  const std::pair<QAction*, const char16_t*> names[] = {{act_OpenCampaign, u"act_OpenCampaign"},
                                                        {act_GameFolder, u"act_GameFolder"},
                                                        {act_OpenPicture, u"act_OpenPicture"},
                                                        {act_SavePicture, u"act_SavePicture"},
                                                        {act_SaveResources, u"act_SaveResources"},
                                                        {act_Backups, u"act_Backups"},
                                                        {act_Quit, u"act_Quit"},
                                                        {act_Undo, u"act_Undo"},
                                                        {act_Redo, u"act_Redo"},
                                                        {act_GoToCell, u"act_GoToCell"},
                                                        {act_Overview, u"act_Overview"},
                                                        {act_ResIcons, u"act_ResIcons"},
                                                        {act_RegionsHaving, u"act_RegionsHaving"},
                                                        {act_FindType, u"act_FindType"},
                                                        {act_FindNext, u"act_FindNext"},
                                                        {act_FindPrevious, u"act_FindPrevious"},
                                                        {act_ClearFound, u"act_ClearFound"},
                                                        {act_BlockEnabled, u"act_BlockEnabled"},
                                                        {act_BlockDisabled, u"act_BlockDisabled"},
                                                        {act_BlockBoth, u"act_BlockBoth"},
                                                        {act_QuantityUp, u"act_QuantityUp"},
                                                        {act_QuantityDown, u"act_QuantityDown"},
                                                        {act_About, u"act_About"}};
  for (const auto& [action, name] : names)
    action->setObjectName(QString::fromUtf16(name));
  for (QAction* action : {act_OpenPicture, act_SavePicture, act_SaveResources, act_Backups, act_GoToCell, act_FindType,
                          act_FindNext, act_FindPrevious, act_ClearFound})
    action->setEnabled(false); // until a map is loaded
}

void TMainWindow::RetranslateMenus() {
  menu_File->setTitle(tr("&File"));
  act_OpenCampaign->setText(tr("Open campaign folder..."));
  act_GameFolder->setText(tr("Game folder..."));
  act_GameFolder->setToolTip(tr("The game's folder: a campaign without a type list of its own uses the game's "
                                "data/descr_sm_resources.txt"));
  act_OpenPicture->setText(tr("Open region picture..."));
  act_SavePicture->setText(tr("Save picture..."));
  act_SaveResources->setText(tr("Save resources"));
  act_Backups->setText(tr("Backups..."));
  act_Quit->setText(tr("Quit"));
  menu_Edit->setTitle(tr("&Edit"));
  act_GoToCell->setText(tr("Go to cell..."));
  menu_View->setTitle(tr("&View"));
  act_Overview->setText(tr("Overview"));
  act_Overview->setToolTip(tr("The whole campaign small in a corner of the map; a click there shows that place"));
  f_Tint->Retranslate();
  act_RegionsHaving->setText(tr("Regions having..."));
  act_RegionsHaving->setToolTip(tr("Tints the regions whose resource line in descr_regions.txt holds a name"));
  act_ResIcons->setText(tr("Resource icons"));
  act_ResIcons->setToolTip(tr("At 16 pixels a cell and more, each resource is drawn as its type's icon"));
  act_FindType->setText(tr("Show all of the chosen type"));
  act_FindNext->setText(tr("Next found"));
  act_FindPrevious->setText(tr("Previous found"));
  act_ClearFound->setText(tr("Hide the found marks"));
  act_BlockEnabled->setText(tr("With quantities"));
  act_BlockEnabled->setToolTip(tr("The block resource_quantity_enabled, read when the game's resource quantities "
                                  "are on"));
  act_BlockDisabled->setText(tr("Without quantities"));
  act_BlockDisabled->setToolTip(tr("The block resource_quantity_disabled, read when they are off"));
  act_BlockBoth->setText(tr("Both blocks"));
  act_BlockBoth->setToolTip(tr("The map shows the block with quantities; edits go into both blocks"));
  act_QuantityUp->setText(tr("Quantity up"));
  act_QuantityDown->setText(tr("Quantity down"));
  menu_Help->setTitle(tr("&Help"));
  act_About->setText(tr("About Caravan..."));
  UpdateUndoTexts();
  UpdateModified();
  if (lbl_Block)
    UpdateBlockControls();
}

// The items name the step they would take back or make again.
void TMainWindow::UpdateUndoTexts() {
  const QUndoStack* stack = f_Document ? &f_Document->UndoStack() : nullptr;
  const bool canUndo = stack && stack->canUndo();
  const bool canRedo = stack && stack->canRedo();
  act_Undo->setEnabled(canUndo);
  act_Undo->setText(canUndo ? tr("Undo: %1").arg(stack->undoText()) : tr("Undo"));
  act_Redo->setEnabled(canRedo);
  act_Redo->setText(canRedo ? tr("Redo: %1").arg(stack->redoText()) : tr("Redo"));
}

void TMainWindow::UpdateModified() {
  lbl_Modified->setText(f_Document && f_Document->IsModified() ? tr("Unsaved edits") : QString());
}

// ---- Undo and redo ----

// The document shows the step's cell (StepApplied) and refreshes the check.
void TMainWindow::UndoStep(bool redo) {
  if (!f_Document)
    return;
  if (redo)
    f_Document->UndoStack().redo();
  else
    f_Document->UndoStack().undo();
}

// Selects the cell and scrolls the map so that it stands in the view's centre.
void TMainWindow::ShowCell(QPoint cell) { f_MapView->ShowCell(cell); }

// The map page scrolled to the region's settlement; a region without one
// (a colour no description names, or a settlement not drawn) has nowhere to go.
void TMainWindow::ShowRegion(int index) {
  const TRegion* region = f_Document ? f_Document->RegionList().Region(index) : nullptr;
  const TCell* capital = region ? region->Capital() : nullptr;
  if (!f_Document || !capital)
    return;
  f_Pages->setCurrentIndex(0);
  ShowCell(QPoint(capital->x(), capital->y()));
}

// Asks for "X,Y", starting from the selected cell; what is no cell of the
// map is said in the status line, so that the user can try again at once.
void TMainWindow::GoToCellClick() {
  if (!f_Document)
    return;
  const TMap& map = f_Document->Map();
  const QPoint sel = map.Sel();
  const QString text = AskCellText(this, sel.x() >= 0 ? CellText(sel) : QString());
  if (text.isNull())
    return;
  const std::optional<QPoint> cell = ParseCellText(text);
  if (!cell) {
    ShowStatus(tr("\"%1\" names no cell: type X,Y, for example 12,34.").arg(text));
    return;
  }
  if (cell->x() < 0 || cell->y() < 0 || cell->x() >= map.Width() || cell->y() >= map.Height()) {
    ShowStatus(
        tr("The map has no cell %1: it is %2 x %3 cells.").arg(CellText(*cell)).arg(map.Width()).arg(map.Height()));
    return;
  }
  f_Pages->setCurrentIndex(0);
  ShowCell(*cell);
  StatusBar->clearMessage();
}

// ---- Campaigns and the strategy file ----

void TMainWindow::closeEvent(QCloseEvent* event) {
  if (!f_Session->MayDiscardEdits(
          tr("The resources have edits not saved into descr_strat.txt. Save them before closing?"))) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

bool TMainWindow::OpenCampaign(const QString& dir) { return f_Session->Open(dir); }
bool TMainWindow::SaveResources() { return f_Session->Save(); }
const QString& TMainWindow::CampaignName() const { return f_Session->CampaignName(); }

void TMainWindow::ShowCampaignName(const QString& name) {
  setWindowTitle(QStringLiteral("Caravan — ") + name);
  if (!f_Texts)
    return;
  f_Texts->SetCampaign(name);
  f_Texts->RegionsMemo()->SetText(QString());
  f_Texts->StratMemo()->SetText(QString());
}
