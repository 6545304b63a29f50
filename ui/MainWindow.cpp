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
#include "ui/CampaignSession.h"
#include "ui/CheckPage.h"
#include "ui/EconomyPage.h"
#include "ui/MainMenu.h"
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

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The window's starting client size and the palette's width; the constructor resizes the window to
// the first two and gives the regions page the width left beside the palette.
constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 681;
constexpr int kPaletteWidth = 185;

} // namespace

TMainWindow::TMainWindow(TTextsWindow* n_Texts, const QString& n_CampaignDir, QWidget* parent)
    : QWidget(parent, Qt::Window), f_Texts(n_Texts) {
  setObjectName(QStringLiteral("MainWindow"));
  // The session gets a maker of map looks that reads the map view's scale and the options bar's
  // frame settings at each call; f_MapView and f_OptionsBar are only set further down, so the
  // maker can be used only once the constructor has made them.
  f_Session = new TCampaignSession(this, n_CampaignDir, [this] {
    // The bounds 0 and 255 match the range of the uint8_t the scale is cast to.
    return TMapLook::Of(*Engine, uint8_t(ClampRound32(f_MapView->Scale(), 0, 255)), f_OptionsBar->Frames(),
                        f_OptionsBar->ResourceFrames());
  });
  // DocumentGoing makes every view let go of the old document before it is released;
  // DocumentChanged then hands the new one to every view.
  connect(f_Session, &TCampaignSession::DocumentGoing, this, &TMainWindow::DocumentGoing);
  connect(f_Session, &TCampaignSession::DocumentChanged, this, &TMainWindow::DocumentChanged);
  connect(f_Session, &TCampaignSession::CampaignNamed, this, &TMainWindow::ShowCampaignName);
  setFont(WindowFont());
  // The window background takes the button face colour, and autofill makes Qt fill the window with
  // that palette role.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  // The session existed before CampaignNamed was connected, so a name it already holds would never
  // reach the caption by the signal; it is shown here once.
  ShowCampaignName(f_Session->CampaignName());

  // The tab order is relied on: indexes 0 to 4 are map, resources, check, economy and
  // requirements, as RetranslateUi titles them, and setCurrentIndex(0) elsewhere means the map
  // page.
  f_Pages = Named(new QTabWidget(this), u"Pages");
  // Over the palette the wheel scrolls the palette.
  f_MapView = new TMapView([this](QWidget* widget) { return f_Palette && f_Palette->HoldsRows(widget); }, f_Pages);
  // A wheel zoom on the map is passed to the options bar so that its scale box shows the scale the
  // map now uses.
  connect(f_MapView, &TMapView::ScaleWheeled, this, [this](int scale) { f_OptionsBar->SetScale(scale); });
  connect(f_MapView, &TMapView::Status, this, &TMainWindow::ShowStatus);
  f_Pages->addTab(f_MapView, QString());
  // At the starting size the regions page gets 1008 − 185 = 823 by 681 pixels.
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
  // Shared by the check and economy pages and the type finder: the map page comes to the front
  // first, so the scroll to the cell happens on the page the user sees.
  const auto showCell = [this](QPoint cell) {
    f_Pages->setCurrentIndex(0);
    ShowCell(cell);
  };
  connect(f_CheckPage, &TCheckPage::CellActivated, this, showCell);
  connect(f_EconomyPage, &TEconomyPage::CellActivated, this, showCell);
  f_Pages->setCurrentIndex(0);

  // The finder works on the map view's picture; it is made before the palette, which takes it by
  // reference.
  f_TypeFinder = new TTypeFinder(f_MapView->Picture(), this);
  f_Palette = new TPaletteBox(*f_TypeFinder, this);
  connect(f_Palette, &TPaletteBox::InstrumentChanged, this, &TMainWindow::InstrumentChanged);
  connect(f_Palette, &TPaletteBox::Status, this, &TMainWindow::ShowStatus);
  connect(f_Palette, &TPaletteBox::LanguageChosen, this, &TMainWindow::ChooseLanguage);
  connect(f_Palette, &TPaletteBox::FindRequested, this, [this] { f_TypeFinder->Search(f_Palette->ChosenType()); });
  connect(f_Palette, &TPaletteBox::ClearFoundRequested, f_TypeFinder, &TTypeFinder::Clear);

  f_OptionsBar = new TOptionsBar(this);
  // Opening and saving the picture go straight to the session; the window is not involved.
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
  // The resources box and the tint are linked both ways: a choice in either is shown by the other.
  connect(f_RegionsPage->ResourcesBox(), &TRegionResourcesBox::HavingChosen, f_Tint, &TMapTint::ShowHaving);
  connect(f_Tint, &TMapTint::HavingChanged, f_RegionsPage->ResourcesBox(), &TRegionResourcesBox::ShowHaving);
  connect(f_RequirementsPage, &TRequirementsPage::RequirementChosen, f_Tint, &TMapTint::ShowRequirement);
  // The tool reads the chosen instrument from the palette and the quantities from the economy
  // model.
  f_Tool = new TResourceTool(f_MapView->Picture(), *f_Palette, f_EconomyPage->Model(), StatusBar, this);
  connect(f_Tool, &TResourceTool::Status, this, &TMainWindow::ShowStatus);
  connect(f_Session, &TCampaignSession::Status, this, &TMainWindow::ShowStatus);
  // The tool is given the map view's pan object.
  f_Tool->SetPan(f_MapView->Pan());
  lbl_Block = Label(StatusBar, u"lbl_Block");
  StatusBar->addPermanentWidget(lbl_Block);
  // Added last, the unsaved-edits mark stands at the far right of the status bar.
  StatusBar->addPermanentWidget(lbl_Modified);
  // The menu gets the session and the parts it commands, so it must come after all of them.
  f_Menu = new TMainMenu({f_Session, f_TypeFinder, f_Palette, f_MapView, f_Tint, f_Tool}, this);
  connect(f_Menu, &TMainMenu::GoToCellWanted, this, &TMainWindow::GoToCellClick);
  connect(f_Menu, &TMainMenu::RegionsHavingWanted, this, [this] {
    f_Pages->setCurrentWidget(f_RegionsPage);
    f_RegionsPage->ResourcesBox()->FocusHaving();
  });
  connect(f_Menu, &TMainMenu::ResIconsToggled, this, &TMainWindow::ShowResIcons);
  // The block label shows the quantity block's text, and the options bar's quantity control is
  // enabled only when that block's quantities can be edited.
  connect(f_Menu, &TMainMenu::BlockShown, this, [this](const QString& text, bool quantitiesEditable) {
    lbl_Block->setText(text);
    f_OptionsBar->SetQuantityEnabled(quantitiesEditable);
  });

  // The pages take all spare width beside the palette; below the menu bar the upper part takes all
  // spare height, above the options bar and the status bar.
  auto* upper = new QHBoxLayout;
  upper->setContentsMargins(0, 0, 0, 0);
  upper->setSpacing(0);
  upper->addWidget(f_Pages, 1);
  upper->addWidget(f_Palette);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->setSpacing(0);
  whole->setMenuBar(f_Menu);
  whole->addLayout(upper, 1);
  whole->addWidget(f_OptionsBar);
  whole->addWidget(StatusBar);
  // Called only once everything it touches exists: the tabs, the session, the menu and the
  // unsaved-edits mark.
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

// nullptr when no document is open.
TMap* TMainWindow::ActiveMap() const { return f_Document ? &f_Document->Map() : nullptr; }

// ---- Showing the window: the palette and the map ----

void TMainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // showEvent comes again each time the window is shown after being hidden; f_Shown makes the
  // first-show work run only once.
  if (f_Shown)
    return;
  f_Shown = true;
  FormShow();
}

void TMainWindow::FormShow() {
  // The frame controls are enabled only above scale 2: at 2 they are off, at 3 they are on.
  f_MapView->StartScale(f_OptionsBar->Scale());
  const double s = f_MapView->Scale();
  f_OptionsBar->SetFrameControlsEnabled(s > 2);
  f_OptionsBar->ShowColors(*Engine);
  // The campaign opens last, so the session's look maker already finds the map view's starting
  // scale.
  f_Session->OpenFirst();
}

void TMainWindow::ChooseLanguage(const QString& code) {
  // With no engine in force, only the interface language changes.
  if (Engine)
    Engine->SetLanguage(code);
  // Skipped when the code is already in force, which avoids a needless LanguageChange.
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
  // UpdateModified rewrites the unsaved-edits mark in the new language.
  f_Session->Retranslate();
  f_Menu->Retranslate();
  UpdateModified();
}

// Every view lets go of the document before it goes.
void TMainWindow::DocumentGoing() {
  // Every view drops its pointer before f_Document is cleared and the icons are freed.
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
  f_Menu->SetDocument(nullptr);
  f_Document = nullptr;
  // The map was handed a raw pointer to these icons by ShowResIcons; they are freed only after
  // every view has let go.
  f_Icons.reset();
}

void TMainWindow::DocumentChanged(TMapDocument* document) {
  // Set first, because ShowResIcons below tests f_Document and gives its map the icons.
  f_Document = document;
  if (document) {
    f_MapView->SetDocument(document);
    f_RegionsPage->SetDocument(document);
    f_CheckPage->SetDocument(document);
    // The icons are built for this campaign's folders before ShowResIcons decides, from the menu's
    // toggle, whether the map gets them.
    f_Icons =
        std::make_unique<TResIcons>(TIconFolders::Of(document->Location(), Engine->Folder(), Engine->GameFolder()));
    ShowResIcons(f_Menu->ShowsResIcons());
    f_EconomyPage->SetDocument(document);
    f_RequirementsPage->SetDocument(document);
    f_Tint->SetDocument(document);
    f_Tool->SetDocument(document);
    f_OptionsBar->SetDocument(document);
    f_TypeFinder->SetDocument(document);
    f_Palette->SetSearchable(true);
    connect(document, &TMapDocument::ModifiedChanged, this, &TMainWindow::UpdateModified);
    connect(document, &TMapDocument::StepApplied, this, &TMainWindow::ShowCell);
  }
  // The menu and the unsaved-edits mark are updated even when no document opened, so they show the
  // empty state.
  f_Menu->SetDocument(document);
  UpdateModified();
  // The palette lists the catalogue in force: the campaign's, or the first
  // one when it did not open.
  f_Palette->Build();
}

void TMainWindow::ShowResIcons(bool on) {
  // The choice is kept in the engine, when there is one, even with no document open.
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
  // With no chosen type, or no economy page yet, nothing is ranked.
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
  // Needs both an open document and a texts window; otherwise the command does nothing.
  if (!f_Document || !f_Texts)
    return;
  const TMap* map = &f_Document->Map();
  f_Texts->RegionsMemo()->SetText(map->DescrRegions());
  f_Texts->StratMemo()->SetText(map->DescrStrat());
  f_Texts->show();
  f_Texts->raise();
  f_Texts->activateWindow();
}

void TMainWindow::UpdateModified() {
  // The mark is empty when no document is open or it has no edits.
  lbl_Modified->setText(f_Document && f_Document->IsModified() ? tr("Unsaved edits") : QString());
}

// Selects the cell and scrolls the map so that it stands in the view's centre.
void TMainWindow::ShowCell(QPoint cell) { f_MapView->ShowCell(cell); }

// The map page scrolled to the region's settlement; a region without one
// (a colour no description names, or a settlement not drawn) has nowhere to go.
void TMainWindow::ShowRegion(int index) {
  // Each step tests for null, so a missing document, region or capital leaves the current page
  // unchanged.
  const TRegion* region = f_Document ? f_Document->RegionList().Region(index) : nullptr;
  const TCell* capital = region ? region->Capital() : nullptr;
  if (!f_Document || !capital)
    return;
  f_Pages->setCurrentIndex(0);
  ShowCell(QPoint(capital->x(), capital->y()));
}

// The cell the user names, shown on the map page.
void TMainWindow::GoToCellClick() {
  // An empty optional leaves the page and the status message as they were.
  if (const std::optional<QPoint> cell = f_MapView->AskForCell()) {
    f_Pages->setCurrentIndex(0);
    ShowCell(*cell);
    // A message left from earlier work no longer fits the new view.
    StatusBar->clearMessage();
  }
}

// ---- Campaigns and the strategy file ----

void TMainWindow::closeEvent(QCloseEvent* event) {
  // When the session will not discard the edits, ignoring the event keeps the window open.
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
  // The memos held the previous campaign's texts; they stay empty until ShowTextsClick fills them
  // from the new map.
  f_Texts->RegionsMemo()->SetText(QString());
  f_Texts->StratMemo()->SetText(QString());
}
