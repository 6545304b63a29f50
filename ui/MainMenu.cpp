// SPDX-License-Identifier: MIT
#include "ui/MainMenu.h"

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "ui/AboutBox.h"
#include "ui/CampaignSession.h"
#include "ui/MakeWidget.h"
#include "ui/MapTint.h"
#include "ui/MapView.h"
#include "ui/OverviewBox.h"
#include "ui/PaletteBox.h"
#include "ui/ResourceTool.h"
#include "ui/TypeFinder.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QUndoStack>

namespace {

// The usual keys and the other platforms' usual keys: Ctrl+Y and
// Ctrl+Shift+Z both redo wherever the user comes from.
QList<QKeySequence> RedoKeys() {
  // Starts from the platform's own redo keys.
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
  // Each key is added only when it is missing, so no shortcut appears twice. On a platform that
  // binds only Ctrl+Y, Ctrl+Shift+Z is appended.
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
    if (!keys.contains(key))
      keys.append(key);
  return keys;
}

} // namespace

// Builds the File, Edit, View and Help menus, in that order. The actions get their object names
// only after all of them exist. SetDocument(nullptr) disables the map commands until a document
// arrives. The items carry no text until Retranslate runs.
TMainMenu::TMainMenu(const TRooms& rooms, QWidget* window) : QMenuBar(window), f_Rooms(rooms) {
  setObjectName(QStringLiteral("MainMenu"));
  CreateFileMenu(window);
  CreateEditMenu();
  CreateViewMenu();
  menu_Help = Named(addMenu(QString()), u"menu_Help");
  act_About = menu_Help->addAction(QString(), this,
                                   [window] { TAboutBox::Show(window, Engine ? Engine->OptionsPath() : QString()); });
  // The role lets the platform move the item to where it puts About, such as the application menu
  // on macOS.
  act_About->setMenuRole(QAction::AboutRole);
  NameActions();
  SetDocument(nullptr);
}

void TMainMenu::CreateFileMenu(QWidget* window) {
  // Every File command except Quit is carried out by the campaign session.
  TCampaignSession* session = f_Rooms.Session;
  menu_File = Named(addMenu(QString()), u"menu_File");
  act_OpenCampaign = menu_File->addAction(QString(), session, &TCampaignSession::ChooseCampaignFolder);
  act_OpenCampaign->setShortcut(QKeySequence::Open);
  // The recent-campaigns submenu belongs to the session; the menu only shows it.
  menu_File->addMenu(session->RecentMenu());
  act_GameFolder = menu_File->addAction(QString(), session, &TCampaignSession::ChooseGameFolder);
  menu_File->addSeparator();
  act_OpenPicture = menu_File->addAction(QString(), session, &TCampaignSession::OpenPicture);
  act_SavePicture = menu_File->addAction(QString(), session, &TCampaignSession::SavePicture);
  menu_File->addSeparator();
  act_SaveResources = menu_File->addAction(QString(), session, [session] { session->Save(); });
  act_SaveResources->setShortcut(QKeySequence::Save);
  act_Backups = menu_File->addAction(QString(), session, &TCampaignSession::ChooseBackup);
  menu_File->addSeparator();
  // Quit closes the window instead of ending the application directly, so the window's own closing
  // runs.
  act_Quit = menu_File->addAction(QString(), window, &QWidget::close);
  act_Quit->setShortcut(QKeySequence::Quit);
  // QuitRole lets the platform move Quit to its usual place.
  act_Quit->setMenuRole(QAction::QuitRole);
}

void TMainMenu::CreateEditMenu() {
  TTypeFinder* finder = f_Rooms.Finder;
  menu_Edit = Named(addMenu(QString()), u"menu_Edit");
  // Undo and redo go through UndoStep, which does nothing without a document.
  act_Undo = menu_Edit->addAction(QString(), this, [this] { UndoStep(false); });
  act_Undo->setShortcuts(QKeySequence::Undo);
  act_Redo = menu_Edit->addAction(QString(), this, [this] { UndoStep(true); });
  act_Redo->setShortcuts(RedoKeys());
  menu_Edit->addSeparator();
  act_GoToCell = menu_Edit->addAction(QString(), this, &TMainMenu::GoToCellWanted);
  act_GoToCell->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  // Searches for the type currently chosen in the palette, read at the moment the action triggers.
  act_FindType =
      menu_Edit->addAction(QString(), this, [this] { f_Rooms.Finder->Search(f_Rooms.Palette->ChosenType()); });
  // StepAndShow(false) steps forward through the found cells and StepAndShow(true) steps backward.
  act_FindNext = menu_Edit->addAction(QString(), finder, [finder] { finder->StepAndShow(false); });
  act_FindNext->setShortcut(QKeySequence(Qt::Key_F3));
  act_FindPrevious = menu_Edit->addAction(QString(), finder, [finder] { finder->StepAndShow(true); });
  act_FindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  act_ClearFound = menu_Edit->addAction(QString(), finder, &TTypeFinder::Clear);
}

void TMainMenu::CreateViewMenu() {
  menu_View = Named(addMenu(QString()), u"menu_View");
  act_Overview = menu_View->addAction(QString());
  act_Overview->setCheckable(true);
  // Without an engine the overview starts on; with one, its stored choice decides.
  act_Overview->setChecked(Engine ? Engine->ShowsOverview() : true);
  TOverviewBox* overview = f_Rooms.MapView->Overview();
  // The overview learns the starting state before the connection exists, so no toggled signal is
  // needed to set it.
  overview->SetWanted(act_Overview->isChecked());
  connect(act_Overview, &QAction::toggled, overview, [overview](bool on) {
    if (Engine)
      Engine->SetShowsOverview(on);
    overview->SetWanted(on);
  });
  act_ResIcons = menu_View->addAction(QString());
  act_ResIcons->setCheckable(true);
  // Without an engine the icons start off.
  act_ResIcons->setChecked(Engine && Engine->ShowsResIcons());
  connect(act_ResIcons, &QAction::toggled, this, &TMainMenu::ResIconsToggled);
  // The trade tint's action is made and translated by the tint itself; the menu only lists it.
  menu_View->addAction(f_Rooms.Tint->TradeAction());
  act_RegionsHaving = menu_View->addAction(QString(), this, &TMainMenu::RegionsHavingWanted);
  menu_View->addSeparator();
  CreateBlockItems();
  menu_View->addSeparator();
  TResourceTool* tool = f_Rooms.Tool;
  act_QuantityUp = menu_View->addAction(QString(), tool, [tool] { tool->ChangeQuantity(1); });
  // Key_Equal is bound as well because it is the unshifted key that carries + on many keyboards.
  act_QuantityUp->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
  act_QuantityDown = menu_View->addAction(QString(), tool, [tool] { tool->ChangeQuantity(-1); });
  act_QuantityDown->setShortcut(QKeySequence(Qt::Key_Minus));
}

// The quantity block of a remastered strategy file that the map shows.
void TMainMenu::CreateBlockItems() {
  // A QActionGroup is exclusive by default, so at most one of the three blocks is checked.
  auto* blocks = new QActionGroup(this);
  // Each entry pairs the member that receives the action with the block that action shows.
  const std::pair<QAction**, TShownBlock> items[] = {{&act_BlockEnabled, TShownBlock::Enabled},
                                                     {&act_BlockDisabled, TShownBlock::Disabled},
                                                     {&act_BlockBoth, TShownBlock::Both}};
  for (const auto& [action, block] : items) {
    *action = menu_View->addAction(QString(), this, [this, shown = block] {
      if (f_Document)
        f_Document->ShowBlock(shown);
    });
    (*action)->setCheckable(true);
    blocks->addAction(*action);
  }
}

// Gives each action an object name so that it can be found by name with findChild.
void TMainMenu::NameActions() {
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
}

// The check state of the Resource icons item is the single record of whether icons are drawn.
bool TMainMenu::ShowsResIcons() const { return act_ResIcons->isChecked(); }

// The map commands wait for a map; undo, redo and the blocks follow it.
void TMainMenu::SetDocument(TMapDocument* document) {
  f_Document = document;
  if (document) {
    // The stack's signals keep the Undo and Redo items current; a replaced map refreshes the block
    // items.
    QUndoStack* stack = &document->UndoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
      connect(stack, signal, this, &TMainMenu::UpdateUndoTexts);
    // indexChanged also covers a step after which canUndo stays true but the step's text changes.
    connect(stack, &QUndoStack::indexChanged, this, &TMainMenu::UpdateUndoTexts);
    connect(document, &TMapDocument::MapReplaced, this, &TMainMenu::UpdateBlockItems);
  }
  // These commands need a map, so they are enabled exactly when there is a document.
  for (QAction* action : {act_OpenPicture, act_SavePicture, act_SaveResources, act_Backups, act_GoToCell, act_FindType,
                          act_FindNext, act_FindPrevious, act_ClearFound})
    action->setEnabled(document != nullptr);
  // The undo items and block items are refreshed for the new document, or set empty and disabled
  // when there is none.
  UpdateUndoTexts();
  UpdateBlockItems();
}

// Sets every menu and item text for the current language.
void TMainMenu::Retranslate() {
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
  // The trade tint translates its own action.
  f_Rooms.Tint->Retranslate();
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
  // Both calls rebuild texts that combine translated words with the stack's step or the block's
  // name, so they must run after the items above have their texts.
  UpdateUndoTexts();
  UpdateBlockItems();
}

// The items name the step they would take back or make again.
void TMainMenu::UpdateUndoTexts() {
  // Without a document both items are disabled and read plainly "Undo" and "Redo".
  const QUndoStack* stack = f_Document ? &f_Document->UndoStack() : nullptr;
  const bool canUndo = stack && stack->canUndo();
  const bool canRedo = stack && stack->canRedo();
  act_Undo->setEnabled(canUndo);
  // A step whose undoText is "Place iron" shows as "Undo: Place iron".
  act_Undo->setText(canUndo ? tr("Undo: %1").arg(stack->undoText()) : tr("Undo"));
  act_Redo->setEnabled(canRedo);
  act_Redo->setText(canRedo ? tr("Redo: %1").arg(stack->redoText()) : tr("Redo"));
}

void TMainMenu::UpdateBlockItems() {
  const TMap* map = f_Document ? &f_Document->Map() : nullptr;
  const bool blocks = map && map->HasBlocks();
  // A map without blocks counts as Both, but the checks below still leave all three items
  // unchecked and disabled.
  const TShownBlock shown = blocks ? map->ShownBlock() : TShownBlock::Both;
  for (QAction* action : {act_BlockEnabled, act_BlockDisabled, act_BlockBoth})
    action->setEnabled(blocks);
  act_BlockEnabled->setChecked(blocks && shown == TShownBlock::Enabled);
  act_BlockDisabled->setChecked(blocks && shown == TShownBlock::Disabled);
  act_BlockBoth->setChecked(blocks && shown == TShownBlock::Both);
  // The item for the shown block lends its text to the status message.
  const QAction* checked = shown == TShownBlock::Enabled    ? act_BlockEnabled
                           : shown == TShownBlock::Disabled ? act_BlockDisabled
                                                            : act_BlockBoth;
  // The quantity keys work only while the document allows editing quantities.
  const bool quantities = f_Document && f_Document->QuantitiesEditable();
  act_QuantityUp->setEnabled(quantities);
  act_QuantityDown->setEnabled(quantities);
  // Mnemonic markers are removed, so "&With quantities" gives "Block: With quantities". Without
  // blocks, an empty text is sent.
  emit BlockShown(blocks ? tr("Block: %1").arg(checked->text().remove(u'&')) : QString(), quantities);
}

// The document shows the step's cell (StepApplied) and refreshes the check.
void TMainMenu::UndoStep(bool redo) {
  // With no document there is no stack to step.
  if (!f_Document)
    return;
  if (redo)
    f_Document->UndoStack().redo();
  else
    f_Document->UndoStack().undo();
}
