// SPDX-License-Identifier: MIT
#include "ui/MainUnit.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/CampaignFolder.h"
#include "model/Map.h"
#include "model/MapRenderer.h"
#include "model/Picture.h"
#include "ui/CheckPage.h"
#include "ui/ClickLabel.h"
#include "ui/ColorBox.h"
#include "ui/Dialogs.h"
#include "ui/MapPicture.h"
#include "ui/PaletteIcon.h"
#include "ui/RegionListBox.h"
#include "ui/TextMemo.h"
#include "ui/UnitForm2.h"
#include "ui/UpDown.h"
#include "ui/WindowFont.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// The window's starting size. CreateRegionPage also splits this width between the region list and
// the right-hand panel, so changing it moves that split too.
constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 681;
// Fixed width of the palette panel, and the width CreateRegionPage takes off the client width when
// it sizes its splitter.
constexpr int kPaletteWidth = 185;
// Fixed height of the bottom panel; the buttons and colour boxes inside it are placed by absolute
// coordinates that fit this height.
constexpr int kBottomHeight = 41;
constexpr int kRegionListWidth = 201;
// Both the smallest height of the random-resources panel and its starting share of the vertical
// splitter.
constexpr int kRandomPanelHeight = 99;
// Vertical pitch of the palette rows: row i has its icon frame at y = 20i + 1 and its label at y =
// 20i + 4, so row 3 has them at 61 and 64.
constexpr int kPaletteRow = 20;

// One of the fixed rows at the top of the palette; its index in kBaseInstruments is the instrument
// number SetInstrument takes for it.
struct TBaseInstrument {
  const char16_t* Label;
  const char16_t* Icon; // under images/; nullptr for none
};

// The brush has no icon of its own.
constexpr TBaseInstrument kBaseInstruments[] = {
    {u"select (Выбор)", u"select.png"}, {u"eraser (Ластик)", u"eraser.png"}, {u"brush (Кисть)", nullptr},
    {u"sea (Море)", u"sea.png"},        {u"city (Город)", u"city.png"},      {u"port (Порт)", u"port.png"},
};

// Sets the object name and hands back the same pointer, so creating and naming fit in one
// expression, and findChild can later reach the control by that name.
template <typename T>
T* Named(T* widget, const char16_t* name) {
  widget->setObjectName(QString::fromUtf16(name));
  return widget;
}

// The parent owns the button, and its place is absolute, not laid out.
QPushButton* Button(QWidget* parent, const char16_t* name, const QString& text, QRect place) {
  auto* button = Named(new QPushButton(text, parent), name);
  button->setGeometry(place);
  return button;
}

// adjustSize runs after the text is set, so callers can read the label's real width at once;
// CreateBottomPanel uses it to right-align lbl_Scale.
QLabel* Label(QWidget* parent, const char16_t* name, const QString& text, QPoint place) {
  auto* label = Named(new QLabel(text, parent), name);
  label->move(place);
  label->adjustSize();
  return label;
}

// The state is set here, before CreateBottomPanel connects toggled, so the starting value never
// reaches OptionsChange.
QCheckBox* CheckBox(QWidget* parent, const char16_t* name, const QString& text, QRect place, bool checked) {
  auto* box = Named(new QCheckBox(text, parent), name);
  box->setGeometry(place);
  box->setChecked(checked);
  return box;
}

TColorBox* ColorBox(QWidget* parent, const char16_t* name, QRect place) {
  auto* box = Named(new TColorBox(parent), name);
  box->setGeometry(place);
  return box;
}

QLineEdit* Edit(QWidget* parent, const char16_t* name, const QString& text, QRect place) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  edit->setGeometry(place);
  return edit;
}

// Makes the folder absolute, removes "." and ".." parts and any trailing slash, and uses the
// platform's separators; on Windows, "data/../mod" read from C:\g becomes "C:\g\mod".
QString ShownFolder(const QString& dir) {
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(dir).absoluteFilePath()));
}

} // namespace

// Builds every control, but leaves the palette empty and the map unloaded; both wait for the first
// showEvent. An empty n_CampaignDir names the folder from Engine->Folder() instead.
TForm1::TForm1(TForm2* n_Form2, const QString& n_CampaignDir, QWidget* parent)
    : QWidget(parent, Qt::Window), f_Form2(n_Form2), f_CampaignDir(n_CampaignDir),
      f_CampaignName(ShownFolder(n_CampaignDir.isEmpty() ? Engine->Folder() : n_CampaignDir)) {
  setObjectName(QStringLiteral("Form1"));
  setFont(WindowFont());
  // The window's background takes the button face colour; autoFillBackground makes it actually
  // paint that colour.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setWindowTitle(QStringLiteral("Form1 — ") + f_CampaignName);
  // f_Form2 may be null; BitBtn1Click checks for that too.
  if (f_Form2)
    f_Form2->SetCampaign(f_CampaignName);

  PageControl1 = Named(new QTabWidget(this), u"PageControl1");
  PageControl1->addTab(CreateMapPage(), QStringLiteral("Карта"));
  PageControl1->addTab(CreateRegionPage(), QStringLiteral("Ресурсы"));
  // The check page is the third tab; activating one of its cells switches to the map tab and
  // centres that cell through ShowCell.
  f_CheckPage = Named(new TCheckPage(PageControl1), u"CheckPage");
  PageControl1->addTab(f_CheckPage, tr("Check"));
  connect(f_CheckPage, &TCheckPage::CellActivated, this, &TForm1::ShowCell);
  PageControl1->setCurrentIndex(0);

  // Holds the palette's scroll area; CreatePalette fills it when the window is first shown.
  Panel1 = Named(new QWidget(this), u"Panel1");
  Panel1->setFixedWidth(kPaletteWidth);
  scbx_Instruments = Named(new QScrollArea(Panel1), u"scbx_Instruments");
  auto* paletteLayout = new QVBoxLayout(Panel1);
  paletteLayout->setContentsMargins(0, 0, 0, 0);
  paletteLayout->addWidget(scbx_Instruments);

  // Must run before the layout below adds Panel2.
  CreateBottomPanel();

  // The tabs take all spare width, the palette keeps its fixed width at the right, and the bottom
  // panel spans both.
  auto* upper = new QHBoxLayout;
  upper->setContentsMargins(0, 0, 0, 0);
  upper->setSpacing(0);
  upper->addWidget(PageControl1, 1);
  upper->addWidget(Panel1);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->setSpacing(0);
  whole->addLayout(upper, 1);
  whole->addWidget(Panel2);
  resize(kClientWidth, kClientHeight);

  // Pic already exists because CreateMapPage ran above; its handlers return early until a map is
  // loaded.
  connect(Pic, &TMapPicture::MouseMoved, this, &TForm1::PicMouseMove);
  connect(Pic, &TMapPicture::MouseReleased, this, &TForm1::PicMouseUp);
  // The wheel zooms wherever the mouse is over the window, before the control
  // under it scrolls; so the window watches the wheel events of all controls.
  qApp->installEventFilter(this);
}

// Removes the application-wide filter the constructor installed, so no later wheel event is sent
// to this destroyed window.
TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  // The map refers to the list, the memo and the picture; it goes first.
  f_ActiveMap.reset();
}

// With widgetResizable off, the picture keeps the size the map gives it, and the area scrolls over
// it instead of stretching it.
QWidget* TForm1::CreateMapPage() {
  auto* page = Named(new QWidget, u"TabSheet1");
  scbx_Image = Named(new QScrollArea(page), u"scbx_Image");
  scbx_Image->setWidgetResizable(false);
  Pic = Named(new TMapPicture, u"Pic");
  scbx_Image->setWidget(Pic);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scbx_Image);
  return page;
}

// The region list sits at the left; the right side is split again, with the memo above the
// random-resources panel.
QWidget* TForm1::CreateRegionPage() {
  auto* page = Named(new QWidget, u"TabSheet2");
  Splitter1 = Named(new QSplitter(Qt::Horizontal, page), u"Splitter1");
  lbx_Regions = Named(new TRegionListBox, u"lbx_Regions");
  Splitter2 = Named(new QSplitter(Qt::Vertical), u"Splitter2");
  Splitter2->setHandleWidth(3);
  memo_Regions = Named(new TTextMemo, u"memo_Regions");

  auto* panel4 = Named(new QWidget, u"Panel4");
  panel4->setMinimumHeight(kRandomPanelHeight);
  btn_AddRandomRess = Button(panel4, u"btn_AddRandomRess", QStringLiteral("Добавить"), {99, 6, 75, 25});
  edt_AddRandomRess = Edit(panel4, u"edt_AddRandomRess", QStringLiteral("6"), {180, 8, 41, 21});
  updn_AddRandomRess = Named(new TUpDown(edt_AddRandomRess, 1, 100, panel4), u"updn_AddRandomRess");
  updn_AddRandomRess->setGeometry(221, 8, 16, 21);
  lbl_edt_AddRandomRess = Label(panel4, u"lbl_edt_AddRandomRess", QStringLiteral("ресурсов"), {240, 10});
  chb_AddRandomRessUnique =
      CheckBox(panel4, u"chb_AddRandomRessUnique", QStringLiteral("уникальных"), {292, 6, 97, 17}, false);
  // Checked at the start, unlike the check box above it.
  chb_AddRandomRessExcephSilk =
      CheckBox(panel4, u"chb_AddRandomRessExcephSilk", QStringLiteral("кроме шелка"), {292, 26, 97, 17}, true);
  btn_CreateOutsideRessVisible = Button(panel4, u"btn_CreateOutsideRessVisible",
                                        QStringLiteral("Создать отсутствующие на карте ресурсы"), {99, 49, 231, 25});

  Splitter2->addWidget(memo_Regions);
  Splitter2->addWidget(panel4);
  // Extra height goes to the memo; since no child can collapse, the panel keeps at least its
  // minimum height.
  Splitter2->setStretchFactor(0, 1);
  Splitter2->setChildrenCollapsible(false);
  auto* panel3 = Named(new QWidget, u"Panel3");
  auto* panel3Layout = new QVBoxLayout(panel3);
  panel3Layout->setContentsMargins(0, 0, 0, 0);
  panel3Layout->addWidget(Splitter2);
  Splitter1->addWidget(lbx_Regions);
  Splitter1->addWidget(panel3);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setChildrenCollapsible(false);
  // Starting widths: 201 for the list and 1008 - 185 - 201 = 622 for the rest.
  Splitter1->setSizes({kRegionListWidth, kClientWidth - kPaletteWidth - kRegionListWidth});
  // QSplitter shares out any difference from the real height in proportion to these values, so the
  // memo gets nearly all of it.
  Splitter2->setSizes({kClientHeight, kRandomPanelHeight});

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Splitter1);

  connect(btn_AddRandomRess, &QPushButton::clicked, this, &TForm1::btn_AddRandomRessClick);
  connect(btn_CreateOutsideRessVisible, &QPushButton::clicked, this, &TForm1::btn_CreateOutsideRessVisibleClick);
  return page;
}

void TForm1::CreateBottomPanel() {
  Panel2 = Named(new QWidget(this), u"Panel2");
  Panel2->setFixedHeight(kBottomHeight);
  btn_Open = Button(Panel2, u"btn_Open", QStringLiteral("Открыть..."), {2, 6, 63, 25});
  btn_Save = Button(Panel2, u"btn_Save", QStringLiteral("Сохранить..."), {67, 6, 74, 25});
  BitBtn1 = Button(Panel2, u"BitBtn1", QStringLiteral("Ресурсы..."), {143, 6, 75, 25});

  // Starting zoom of 6; FormShow reads this text before it creates the map.
  edt_Scale = Edit(Panel2, u"edt_Scale", QStringLiteral("6"), {272, 6, 25, 21});
  lbl_Scale = Label(Panel2, u"lbl_Scale", QStringLiteral("Масштаб:"), {0, 0});
  // Right-aligns the label 3 px left of the edit and centres it on the edit's 21 px height; a
  // label 50 x 13 lands at (219, 10).
  lbl_Scale->move(272 - 3 - lbl_Scale->width(), 6 + (21 - lbl_Scale->height()) / 2);
  lbl_Scale->setBuddy(edt_Scale);
  updn_Scale = Named(new TUpDown(edt_Scale, 1, 255, Panel2), u"updn_Scale");
  updn_Scale->setGeometry(297, 6, 16, 21);

  lbl_Border = Label(Panel2, u"lbl_Border", QStringLiteral("Цвет рамки"), {319, 2});
  clbx_Border = ColorBox(Panel2, u"clbx_Border", {319, 16, 145, 22});
  chb_Border = CheckBox(Panel2, u"chb_Border", QStringLiteral("рамка"), {416, 0, 48, 17}, true);
  lbl_ResBorderColor = Label(Panel2, u"lbl_ResBorderColor", QStringLiteral("Цвет ресурса"), {470, 2});
  clbx_ResBorderColor = ColorBox(Panel2, u"clbx_ResBorderColor", {470, 15, 145, 22});
  chb_ResBorder = CheckBox(Panel2, u"chb_ResBorder", QStringLiteral("рамка"), {567, 0, 48, 17}, true);
  lbl_CurColor = Label(Panel2, u"lbl_CurColor", QStringLiteral("Цвет курсора"), {621, 2});
  clbx_CurColor = ColorBox(Panel2, u"clbx_CurColor", {621, 15, 145, 22});
  lbl_SelColor = Label(Panel2, u"lbl_SelColor", QStringLiteral("Цвет выделения"), {772, 2});
  clbx_SelColor = ColorBox(Panel2, u"clbx_SelColor", {772, 15, 145, 22});
  // The check boxes overlap the top edge of their colour boxes; on top, they take the clicks.
  chb_Border->raise();
  chb_ResBorder->raise();

  connect(btn_Open, &QPushButton::clicked, this, &TForm1::btn_OpenClick);
  connect(btn_Save, &QPushButton::clicked, this, &TForm1::btn_SaveClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  // Fires on every keystroke and also on the setText in FormMouseWheel, so a wheel zoom reaches
  // the map through OptionsChange.
  connect(edt_Scale, &QLineEdit::textChanged, this, [this] { OptionsChange(edt_Scale); });
  for (QCheckBox* box : {chb_Border, chb_ResBorder})
    connect(box, &QCheckBox::toggled, this, [this, box] { OptionsChange(box); });
  // FormShow's SetSelected calls come before CreateMap, so any signal they cause finds no map and
  // changes nothing.
  for (TColorBox* box : {clbx_Border, clbx_ResBorderColor, clbx_CurColor, clbx_SelColor})
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { OptionsChange(box); });
}

// ---- Showing the window: the palette and the map ----

void TForm1::showEvent(QShowEvent* event) {
  // f_Shown means the palette and the map are built only on the first show, not again after the
  // window is hidden and shown.
  QWidget::showEvent(event);
  if (f_Shown)
    return;
  f_Shown = true;
  FormShow();
}

// The order matters: the palette must exist before SetInstrument indexes f_ResImgs, and the colour
// boxes are set before the map exists.
void TForm1::FormShow() {
  // -1 makes the first wheel event zoom: the increment gives 0, which is not above 0.
  i_MouseWheelCounter = -1;
  // "2" or less turns the border controls off; the scale is clamped to 0..255 to fit uint8_t, so
  // "300" gives 255.
  const double s = ReadRoundedNumber(edt_Scale->text());
  SetBorderControlsEnabled(s > 2);
  const auto scale = uint8_t(ClampRound32(s, 0, 255));
  CreatePalette();
  // SetInstrument first unframes the icon f_Instrument names, here icon 0, and then frames it.
  f_Instrument = 0;
  SetInstrument(0);
  clbx_Border->SetSelected(Engine->ColorBorder());
  clbx_ResBorderColor->SetSelected(Engine->ColorResBorder());
  clbx_CurColor->SetSelected(Engine->ColorCur());
  clbx_SelColor->SetSelected(Engine->ColorSel());
  CreateMap(scale);
}

void TForm1::CreatePalette() {
  // Must match the number of entries in kBaseInstruments, which fill rows 0 to 5.
  f_BaseInstrumentCount = 6;
  // Only the names of resources.txt (and of the mod's own list) have rows:
  // names the campaign's files add later get none.
  const int count = Engine->ResNameCount() + f_BaseInstrumentCount;
  auto* box = new QWidget;
  // Index i of both vectors is instrument number i; they are sized to the number of rows counted
  // above.
  f_ResImgs.assign(size_t(count), nullptr);
  f_ResLbls.assign(size_t(count), nullptr);
  const QString images = JoinPath(Engine->Folder(), QStringLiteral("images/"));
  int width = 0;
  for (int i = 0; i < count; ++i) {
    auto* icon = new TPaletteIcon(box);
    // The icon's client area is 16 x 16 at (4, 20i + 2); the frame goes around it.
    icon->move(4 - 1, kPaletteRow * i + 2 - 1);
    QString text;
    if (i < f_BaseInstrumentCount) {
      const TBaseInstrument& base = kBaseInstruments[i];
      text = QString::fromUtf16(base.Label);
      if (base.Icon)
        icon->Load(images + QString::fromUtf16(base.Icon), true);
    } else {
      // Catalogue entry i - 6, so row 8 shows entry 2.
      const TResName* name = Engine->GetResName(int16_t(i - f_BaseInstrumentCount));
      text = name->Full();
      icon->Load(images + QStringLiteral("resources/") + name->Eng() + QStringLiteral(".tga"), false);
    }
    auto* label = new TClickLabel(text, box);
    label->move(28, kPaletteRow * i + 4);
    label->adjustSize();
    // Tracks the right edge of the widest label, so the box is as wide as the longest name plus 4;
    // with 10 resources it is 16 rows, 322 px high.
    width = std::max(width, label->geometry().right() + 1);
    // The icon and the label of a row both go to ResClick, which finds the row by comparing
    // pointers.
    connect(icon, &TPaletteIcon::Clicked, this, [this, icon] { ResClick(icon); });
    connect(label, &TClickLabel::Clicked, this, [this, label] { ResClick(label); });
    f_ResImgs[size_t(i)] = icon;
    f_ResLbls[size_t(i)] = label;
  }
  box->resize(width + 4, kPaletteRow * count + 2);
  scbx_Instruments->setWidget(box);
}

// Clears the warnings' per-file state before reading. An empty f_CampaignDir reads the campaign in
// Engine->Folder(); any other value goes through FindCampaign.
void TForm1::CreateMap(uint8_t scale) {
  f_Warnings.StartFile();
  try {
    const TCampaignFiles files =
        f_CampaignDir.isEmpty() ? TCampaignFiles::InFolder(Engine->Folder()) : FindCampaign(f_CampaignDir).Files;
    // The map keeps pointers to the picture, the list and the memo, which is why the destructor
    // resets it first. Only a TFileError is caught here; if the constructor throws, f_ActiveMap
    // keeps its earlier value.
    f_ActiveMap = std::make_unique<TMap>(files.MapRegions, Pic, lbx_Regions, memo_Regions, scale,
                                         chb_Border->isChecked(), chb_ResBorder->isChecked(), Engine->ColorBorder(),
                                         Engine->ColorResBorder(), Engine->ColorMultiResBorder(), Engine->ColorCur(),
                                         Engine->ColorSel(), files, &f_Warnings);
    // The picture and the check page get plain pointers; f_ActiveMap stays the only owner.
    Pic->SetMap(f_ActiveMap.get());
    f_CheckPage->SetMap(f_ActiveMap.get());
  } catch (const TFileError& error) {
    // The half-read map is gone: so are the list items that referred to it.
    lbx_Regions->Clear();
    memo_Regions->clear();
    // A zero-sized picture leaves nothing to paint or scroll when no map is loaded.
    Pic->SetPictureSize(0, 0);
    ShowErrorBox(this, QStringLiteral("Карта не загружена: ") + error.Message());
  }
}

// Does nothing without a map or when GetPixel gives nothing for the cell. Rows count upward from
// the bottom: with Height 100 and scale 6, cell (10, 0) is centred at (63, 597), and margins of
// half the viewport bring it to the middle.
void TForm1::ShowCell(QPoint cell) {
  if (!f_ActiveMap || !f_ActiveMap->GetPixel(cell.x(), cell.y()))
    return;
  f_ActiveMap->SetSel(cell);
  PageControl1->setCurrentIndex(0);
  const int scale = f_ActiveMap->Scale();
  scbx_Image->ensureVisible(cell.x() * scale + scale / 2, (f_ActiveMap->Height() - 1 - cell.y()) * scale + scale / 2,
                            scbx_Image->viewport()->width() / 2, scbx_Image->viewport()->height() / 2);
}

// Only at scales above 2 pixels per cell can the border be turned on or have its colour picked.
void TForm1::SetBorderControlsEnabled(bool enabled) {
  clbx_Border->setEnabled(enabled);
  chb_Border->setEnabled(enabled);
}

// ---- The palette ----

void TForm1::SetInstrument(int16_t v) {
  // Unframes the old icon only when f_Instrument is a valid row. An out-of-range v, such as 500
  // with 30 rows, leaves -1 and no framed icon.
  if (f_Instrument >= 0 && size_t(f_Instrument) < f_ResImgs.size())
    f_ResImgs[size_t(f_Instrument)]->SetFramed(false);
  if (v >= 0 && size_t(v) < f_ResImgs.size()) {
    f_Instrument = v;
    f_ResImgs[size_t(v)]->SetFramed(true);
  } else {
    f_Instrument = -1;
  }
}

// Finds the row whose icon or label sent the click; a sender in no row clears the instrument to
// -1.
void TForm1::ResClick(QObject* Sender) {
  for (size_t i = 0; i < f_ResImgs.size(); ++i) {
    if (f_ResImgs[i] == Sender || f_ResLbls[i] == Sender) {
      SetInstrument(int16_t(i));
      return;
    }
  }
  SetInstrument(-1);
}

// ---- The mouse over the map ----

void TForm1::PicMouseMove(int X, int Y) {
  if (!f_ActiveMap)
    return;
  // The caption shows the map's text for the mouse position, replacing the campaign title set in
  // the constructor.
  setWindowTitle(f_ActiveMap->MouseMoveString(X, Y));
  f_ActiveMap->SetCurByXXYY(X, Y);
}

void TForm1::PicMouseUp(Qt::MouseButton Button, int X, int Y) {
  if (!f_ActiveMap)
    return;
  // Resource instruments: the left button puts resource f_Instrument - 6 at the cell, and the
  // right button erases it.
  if (f_Instrument >= f_BaseInstrumentCount) {
    if (Button == Qt::LeftButton)
      f_ActiveMap->AddResVisibleByXXYY(X, Y, int16_t(f_Instrument - f_BaseInstrumentCount));
    else if (Button == Qt::RightButton)
      f_ActiveMap->EraseByXXYY(X, Y);
  } else if (Button == Qt::LeftButton) {
    // Every base instrument, and -1, only selects on the left button; the early return skips the
    // check page because nothing was edited.
    f_ActiveMap->SetSelByXXYY(X, Y);
    return;
  } else if (Button == Qt::RightButton || Button == Qt::MiddleButton) {
    f_ActiveMap->EraseByXXYY(X, Y);
  }
  // The check page rechecks only the one cell under the mouse.
  f_CheckPage->CellsEdited({f_ActiveMap->CellByXXYY(X, Y)});
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Only wheel events over widgets in this window count; everything else goes to the default
  // filter.
  if (event->type() != QEvent::Wheel || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
    return QWidget::eventFilter(watched, event);
  // Qt passes a wheel event the control under the mouse ignores on to its
  // parents as copies that are no longer spontaneous, with the original's time
  // and place; the zoom must count the turn once.
  const auto* wheel = static_cast<QWheelEvent*>(event);
  // A copy is non-spontaneous and repeats the time and place of the last spontaneous event; any
  // other non-spontaneous wheel event still zooms.
  const bool copy = !wheel->spontaneous() && wheel->timestamp() == f_LastWheelTimestamp &&
                    wheel->globalPosition() == f_LastWheelPosition;
  // Only events from the system update the record that later copies are compared against.
  if (wheel->spontaneous()) {
    f_LastWheelTimestamp = wheel->timestamp();
    f_LastWheelPosition = wheel->globalPosition();
  }
  if (!copy)
    FormMouseWheel(wheel->angleDelta().y());
  // Not handled: the control under the mouse scrolls as well.
  return false;
}

// The counter cycles 0, 1, 0, 1…
void TForm1::FormMouseWheel(int WheelDelta) {
  if (++i_MouseWheelCounter > 1)
    i_MouseWheelCounter = 0;
  // Only every second event zooms: two notches of the wheel make one step of the table.
  if (i_MouseWheelCounter > 0)
    return;
  // Clamps to 1..256 before the step. The new value is only written to edt_Scale; its textChanged
  // sends it through OptionsChange, which rescales the map and updates the border controls for
  // that new value.
  const double s = ReadRoundedNumber(edt_Scale->text());
  SetBorderControlsEnabled(s > 2);
  const int scale = ZoomStep(ClampRound32(s, 1, 256), WheelDelta);
  edt_Scale->setText(QString::number(scale));
}

// ---- The option controls ----

void TForm1::OptionsChange(QObject* Sender) {
  // The scale edit is handled even without a map, so the border controls follow its value; the map
  // gets the value clamped to 1..255, so "0" gives 1.
  if (Sender == edt_Scale) {
    const double s = ReadRoundedNumber(edt_Scale->text());
    SetBorderControlsEnabled(s > 2);
    if (f_ActiveMap)
      f_ActiveMap->SetScale(int16_t(ClampRound32(s, 1, 255)));
    return;
  }
  // Every other control changes a map setting, so without a map it does nothing.
  if (!f_ActiveMap)
    return;
  if (Sender == chb_Border)
    f_ActiveMap->SetIsBorder(chb_Border->isChecked());
  else if (Sender == chb_ResBorder)
    f_ActiveMap->SetIsResBorder(chb_ResBorder->isChecked());
  else if (Sender == clbx_Border)
    f_ActiveMap->SetColorBorder(clbx_Border->Selected());
  else if (Sender == clbx_ResBorderColor)
    f_ActiveMap->SetColorResBorder(clbx_ResBorderColor->Selected());
  else if (Sender == clbx_CurColor)
    f_ActiveMap->SetColorCur(clbx_CurColor->Selected());
  else if (Sender == clbx_SelColor)
    f_ActiveMap->SetColorSel(clbx_SelColor->Selected());
}

// ---- The commands ----

void TForm1::btn_OpenClick() {
  // Does nothing without a map or when the dialog is cancelled.
  if (!f_ActiveMap)
    return;
  const QString file = AskPictureFile(this, TPictureDialog::Open);
  if (file.isEmpty())
    return;
  try {
    f_ActiveMap->LoadMapRegionsFromFile(file, true);
  } catch (const TFileError& error) {
    ShowErrorBox(this, error.Message());
  }
  // Runs even after a failed load, so the check page rereads whatever the map now holds.
  f_CheckPage->MapReread();
}

// Renders the whole map into a picture and writes it; a write error only shows a box.
void TForm1::btn_SaveClick() {
  if (!f_ActiveMap)
    return;
  const QString file = AskPictureFile(this, TPictureDialog::Save);
  if (file.isEmpty())
    return;
  try {
    SavePicture(RenderWholeMap(*f_ActiveMap), file);
  } catch (const TFileError& error) {
    ShowErrorBox(this, error.Message());
  }
}

// Needs both a map and the second window; it fills the second window's two memos with the map's
// descriptions, then shows it and brings it to the front.
void TForm1::BitBtn1Click() {
  if (!f_ActiveMap || !f_Form2)
    return;
  f_Form2->Memo1()->SetText(f_ActiveMap->DescrRegions());
  f_Form2->Memo2()->SetText(f_ActiveMap->DescrStrat());
  f_Form2->show();
  f_Form2->raise();
  f_Form2->activateWindow();
}

void TForm1::btn_AddRandomRessClick() {
  if (!f_ActiveMap)
    return;
  // Clamped to 0..32767 to fit int16_t; a count of 0 does nothing and does not notify the check
  // page.
  const int16_t n = ClampRound16(ReadLeadingNumber(edt_AddRandomRess->text()), 0, 32767);
  if (n > 0) {
    f_ActiveMap->AddRandomRess(n, chb_AddRandomRessUnique->isChecked(), chb_AddRandomRessExcephSilk->isChecked());
    f_CheckPage->ResourcesEdited();
  }
}

// Asks the map to create resources, then has the check page recheck the resources.
void TForm1::btn_CreateOutsideRessVisibleClick() {
  if (!f_ActiveMap)
    return;
  f_ActiveMap->CreateOutsideRessVisible();
  f_CheckPage->ResourcesEdited();
}
