// SPDX-License-Identifier: MIT
#include "ui/PaletteBox.h"

#include "catalogue/Engine.h"
#include "catalogue/Language.h"
#include "catalogue/Text.h"
#include "model/MapRenderer.h"
#include "ui/ClickLabel.h"
#include "ui/MakeWidget.h"
#include "ui/PaletteIcon.h"
#include "ui/TypeFinder.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kPanelWidth = 185;
constexpr int kRowPitch = 20;
// The colour of a type stands between its icon and its name.
constexpr QRect kSwatch(19, 2, 5, 14); // from the top left of the icon's frame

struct TBaseInstrument {
  const char* Label;    // translated in the context TPaletteBox
  const char16_t* Icon; // under images/; nullptr for none
};

// The brush has no icon of its own. In Russian the names read as the
// resources' do: "select (Выбор)". The eraser empties a cell with either
// button; the other base instruments select with the left one.
constexpr TBaseInstrument kBaseInstruments[] = {
    {QT_TRANSLATE_NOOP("TPaletteBox", "select"), u"select.png"},
    {QT_TRANSLATE_NOOP("TPaletteBox", "eraser"), u"eraser.png"},
    {QT_TRANSLATE_NOOP("TPaletteBox", "brush"), nullptr},
    {QT_TRANSLATE_NOOP("TPaletteBox", "sea"), u"sea.png"},
    {QT_TRANSLATE_NOOP("TPaletteBox", "city"), u"city.png"},
    {QT_TRANSLATE_NOOP("TPaletteBox", "port"), u"port.png"},
};

// Each language's own name, so that it can be found in any language.
QString LanguageName(const QString& code) {
  return code == u"en" ? QStringLiteral("English") : QStringLiteral("Русский");
}

// A type's colour in its palette row, as the map draws it.
QWidget* Swatch(QWidget* parent, QRgb color) {
  auto* swatch = Named(new QWidget(parent), u"PaletteSwatch");
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(color));
  swatch->setPalette(palette);
  swatch->setAutoFillBackground(true);
  swatch->resize(kSwatch.size());
  return swatch;
}

} // namespace

TPaletteBox::TPaletteBox(const TTypeFinder& finder, QWidget* parent) : QWidget(parent), f_Finder(finder) {
  setObjectName(QStringLiteral("PalettePanel"));
  setFixedWidth(kPanelWidth);
  scbx_Instruments = Named(new QScrollArea(this), u"scbx_Instruments");
  scbx_Instruments->installEventFilter(this);
  CreateLanguageChoice();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* languageRow = new QHBoxLayout;
  languageRow->setContentsMargins(4, 2, 2, 0);
  languageRow->addWidget(lbl_Language);
  languageRow->addWidget(cmb_Language, 1);
  layout->addLayout(languageRow);
  // On: a campaign with its own type list is offered only what the game
  // will take from it.
  chb_OnlyCampaignTypes = CheckBox(this, u"chb_OnlyCampaignTypes", true);
  chb_OnlyCampaignTypes->setEnabled(false); // until a campaign that lists its types is loaded
  connect(chb_OnlyCampaignTypes, &QCheckBox::toggled, this, &TPaletteBox::Layout);
  auto* typesRow = new QHBoxLayout;
  typesRow->setContentsMargins(4, 0, 2, 0);
  typesRow->addWidget(chb_OnlyCampaignTypes);
  layout->addLayout(typesRow);
  layout->addWidget(scbx_Instruments);
  btn_FindType = Button(this, u"btn_FindType");
  connect(btn_FindType, &QPushButton::clicked, this, &TPaletteBox::FindRequested);
  auto* findRow = new QHBoxLayout;
  findRow->setContentsMargins(4, 0, 2, 2);
  findRow->addWidget(btn_FindType);
  layout->addLayout(findRow);
  RetranslateUi();
}

void TPaletteBox::CreateLanguageChoice() {
  // Written in both languages, so that it can be found in either.
  lbl_Language = Named(new QLabel(QStringLiteral("Язык / Language"), this), u"lbl_Language");
  cmb_Language = Named(new QComboBox(this), u"cmb_Language");
  for (const QString& code : InterfaceLanguages())
    cmb_Language->addItem(LanguageName(code), code);
  cmb_Language->setCurrentIndex(cmb_Language->findData(InterfaceLanguage()));
  connect(cmb_Language, &QComboBox::currentIndexChanged, this,
          [this](int index) { emit LanguageChosen(cmb_Language->itemData(index).toString()); });
}

void TPaletteBox::Build() {
  // Only the names of resources.txt (and of the mod's own list) have rows:
  // names the campaign's files add later get none.
  const int count = Engine->ResNameOpenCount() + kBaseCount;
  // The scroll box deletes the rows of the campaign before.
  f_ResImgs.clear();
  f_ResLbls.clear();
  f_ResSwatches.clear();
  f_RowHighlight = nullptr;
  f_Instrument = -1;
  f_Rows = new QWidget;
  // The chosen row keeps the active colours when the window is not active
  // (after a dialog, say): a light grey bar under white text cannot be read.
  QPalette chosen = f_Rows->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    chosen.setColor(QPalette::Inactive, role, chosen.color(QPalette::Active, role));
  f_Rows->setPalette(chosen);
  f_Rows->setContextMenuPolicy(Qt::CustomContextMenu);
  f_Rows->installEventFilter(this);
  connect(f_Rows, &QWidget::customContextMenuRequested, this, &TPaletteBox::Menu);
  // In the scroll box before the rows are made, so that the labels size
  // themselves in the window's font, not in the application's.
  scbx_Instruments->setWidgetResizable(true);
  scbx_Instruments->setWidget(f_Rows);
  // The chosen instrument's whole row stands out, not only its icon's frame.
  f_RowHighlight = Named(new QWidget(f_Rows), u"PaletteHighlight");
  f_RowHighlight->setBackgroundRole(QPalette::Highlight);
  f_RowHighlight->setAutoFillBackground(true);
  f_RowHighlight->hide();
  f_ResImgs.assign(size_t(count), nullptr);
  f_ResLbls.assign(size_t(count), nullptr);
  f_ResSwatches.assign(size_t(count), nullptr);
  const QString images = JoinPath(Engine->Folder(), QStringLiteral("images/"));
  for (int i = 0; i < count; ++i) {
    auto* icon = new TPaletteIcon(f_Rows);
    // The icon's client area is 16 x 16 at (4, 20i + 2); the frame goes around it.
    icon->move(4 - 1, f_RowPitch * i + 2 - 1);
    if (i < kBaseCount) {
      if (const char16_t* file = kBaseInstruments[i].Icon)
        icon->Load(images + QString::fromUtf16(file), true);
    } else {
      const TResName* name = Engine->GetResName(int16_t(i - kBaseCount));
      icon->Load(images + QStringLiteral("resources/") + name->Eng() + QStringLiteral(".tga"), false);
      f_ResSwatches[size_t(i)] = Swatch(f_Rows, DisplayColor(name->Color()));
    }
    auto* label = new TClickLabel(QString(), f_Rows);
    label->move(28, f_RowPitch * i + 4);
    connect(icon, &TPaletteIcon::Clicked, this, [this, icon] { RowClicked(icon); });
    connect(label, &TClickLabel::Clicked, this, [this, label] { RowClicked(label); });
    f_ResImgs[size_t(i)] = icon;
    f_ResLbls[size_t(i)] = label;
  }
  SetTexts();
  f_Instrument = 0;
  SetInstrument(0);
}

void TPaletteBox::SetTexts() {
  if (!f_Rows)
    return;
  int width = 0;
  int height = 0;
  for (size_t i = 0; i < f_ResLbls.size(); ++i) {
    TClickLabel* label = f_ResLbls[i];
    if (int(i) < kBaseCount)
      label->setText(tr(kBaseInstruments[i].Label));
    else
      label->setText(Engine->GetResName(int16_t(int(i) - kBaseCount))->Shown());
    label->adjustSize();
    width = std::max(width, label->geometry().right() + 5);
    height = std::max(height, label->height());
  }
  f_RowsWidth = width;
  // The panel grows to the longest name (a long Russian name would be cut
  // at its edge otherwise), and never below the width it was drawn for.
  const int scrollBar = scbx_Instruments->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scbx_Instruments);
  setFixedWidth(std::max(kPanelWidth, width + scrollBar + 2 * scbx_Instruments->frameWidth()));
  // Rows are 20 pixels apart, as the layout was drawn for 8-point text; a
  // font whose text is taller than a row leaves 4 pixels above it, as there.
  f_RowPitch = std::max(kRowPitch, height + 4);
  Layout();
}

// With the switch on, a campaign that lists its types shows only those rows
// (and the base instruments), one under the other; the others come back in
// catalogue order when it is off.
void TPaletteBox::Layout() {
  chb_OnlyCampaignTypes->setEnabled(Engine && Engine->HasModResNames());
  if (!f_Rows)
    return;
  const bool only = chb_OnlyCampaignTypes->isChecked() && chb_OnlyCampaignTypes->isEnabled();
  int row = 0;
  for (size_t i = 0; i < f_ResImgs.size(); ++i) {
    const int id = int(i) - kBaseCount;
    const TResName* name = id < 0 ? nullptr : Engine->GetResName(int16_t(id));
    const bool shown = !name || !only || (Engine->ModListsResName(name) && name->Visible());
    f_ResImgs[i]->setHidden(!shown);
    f_ResLbls[i]->setHidden(!shown);
    if (f_ResSwatches[i])
      f_ResSwatches[i]->setHidden(!shown);
    if (!shown)
      continue;
    f_ResImgs[i]->move(4 - 1, f_RowPitch * row + 2 - 1);
    f_ResLbls[i]->move(28, f_RowPitch * row + 4);
    if (f_ResSwatches[i])
      f_ResSwatches[i]->move(f_ResImgs[i]->pos() + kSwatch.topLeft());
    ++row;
  }
  // The rows fill the scroll box's width, so that the highlight of the
  // chosen row spans it; longer names make it scroll.
  f_Rows->setMinimumSize(f_RowsWidth, f_RowPitch * row + 2);
  const bool chosenHidden =
      f_Instrument >= 0 && size_t(f_Instrument) < f_ResImgs.size() && f_ResImgs[size_t(f_Instrument)]->isHidden();
  SetInstrument(chosenHidden ? int16_t(0) : f_Instrument);
}

void TPaletteBox::SetInstrument(int16_t v) {
  if (f_Instrument >= 0 && size_t(f_Instrument) < f_ResImgs.size()) {
    f_ResImgs[size_t(f_Instrument)]->SetFramed(false);
    f_ResLbls[size_t(f_Instrument)]->setForegroundRole(QPalette::WindowText);
  }
  if (v >= 0 && size_t(v) < f_ResImgs.size()) {
    f_Instrument = v;
    f_ResImgs[size_t(v)]->SetFramed(true);
    f_ResLbls[size_t(v)]->setForegroundRole(QPalette::HighlightedText);
    f_RowHighlight->setGeometry(0, f_ResImgs[size_t(v)]->y() - 1, f_Rows->width(), f_RowPitch);
    f_RowHighlight->lower();
    f_RowHighlight->show();
  } else {
    f_Instrument = -1;
    if (f_RowHighlight)
      f_RowHighlight->hide();
  }
  emit InstrumentChanged();
}

QRect TPaletteBox::HighlightedRow() const {
  return f_RowHighlight && f_RowHighlight->isVisible() ? f_RowHighlight->geometry() : QRect();
}

bool TPaletteBox::HoldsRows(const QWidget* widget) const {
  return widget == scbx_Instruments || scbx_Instruments->isAncestorOf(widget);
}

void TPaletteBox::SetSearchable(bool searchable) { f_Searchable = searchable; }

const TResName* TPaletteBox::ChosenType() const {
  return f_Instrument >= kBaseCount ? Engine->GetResName(int16_t(f_Instrument - kBaseCount)) : nullptr;
}

QString TPaletteBox::InstrumentHint() const {
  if (f_Instrument == kEraser)
    return tr("Left or right click: empty the cell.");
  if (const TResName* name = ChosenType())
    return tr("Left click: place %1; right click: empty the cell.").arg(name->Eng());
  return tr("Left click: select the cell; right click: empty it.");
}

void TPaletteBox::RowClicked(QObject* sender) {
  for (size_t i = 0; i < f_ResImgs.size(); ++i) {
    if (f_ResImgs[i] == sender || f_ResLbls[i] == sender) {
      SetInstrument(int16_t(i));
      emit Status(InstrumentHint());
      scbx_Instruments->setFocus(); // for the keys of the palette
      return;
    }
  }
  SetInstrument(-1);
}

// Up and Down move the choice; typed letters choose the first row whose name
// starts with what was typed within the last second.
bool TPaletteBox::Key(const QKeyEvent& key) {
  const auto rows = int16_t(f_ResLbls.size());
  int16_t row = -1;
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
    const int16_t step = key.key() == Qt::Key_Up ? -1 : 1;
    row = f_Instrument < 0 ? 0 : int16_t(std::clamp<int>(f_Instrument + step, 0, rows - 1));
  } else if (!key.text().isEmpty() && key.text().at(0).isPrint()) {
    if (!f_Typing.isValid() || f_Typing.elapsed() > 1000)
      f_Typed.clear();
    f_Typing.start();
    f_Typed += key.text();
    for (int16_t i = 0; i < rows && row < 0; ++i)
      if (f_ResLbls[size_t(i)]->text().startsWith(f_Typed, Qt::CaseInsensitive))
        row = i;
    if (row < 0)
      return true;
  } else {
    return false;
  }
  if (row < 0 || row >= rows)
    return true;
  SetInstrument(row);
  scbx_Instruments->ensureWidgetVisible(f_ResLbls[size_t(row)]);
  emit Status(InstrumentHint());
  return true;
}

// The row under the mouse becomes the chosen one, as a click would choose it.
void TPaletteBox::Menu(QPoint pos) {
  for (size_t i = 0; i < f_ResImgs.size(); ++i) {
    const QWidget* icon = f_ResImgs[i];
    if (icon->isHidden() || pos.y() < icon->y() - 1 || pos.y() >= icon->y() - 1 + f_RowPitch)
      continue;
    SetInstrument(int16_t(i));
    QMenu menu(this);
    QAction* findType = menu.addAction(tr("Show all"), this, &TPaletteBox::FindRequested);
    findType->setEnabled(f_Searchable && ChosenType());
    if (f_Finder.Type())
      menu.addAction(tr("Hide the found marks"), this, &TPaletteBox::ClearFoundRequested);
    menu.exec(f_Rows->mapToGlobal(pos));
    return;
  }
}

bool TPaletteBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == f_Rows && event->type() == QEvent::Resize)
    SetInstrument(f_Instrument); // the highlight keeps the rows' width
  if (watched == scbx_Instruments && event->type() == QEvent::KeyPress)
    return Key(*static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void TPaletteBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  else if (event->type() == QEvent::FontChange)
    SetTexts(); // the labels take their new sizes, the rows their height
  QWidget::changeEvent(event);
}

void TPaletteBox::RetranslateUi() {
  btn_FindType->setText(tr("Show all"));
  btn_FindType->setToolTip(tr("Mark every placed resource of the chosen type on the map; F3 and Shift+F3 step "
                              "through them"));
  chb_OnlyCampaignTypes->setText(tr("only the campaign's types"));
  chb_OnlyCampaignTypes->setToolTip(tr("Show in the palette only the types the campaign lists in "
                                       "descr_sm_resources.txt"));
  const int language = cmb_Language->findData(InterfaceLanguage());
  if (language >= 0 && language != cmb_Language->currentIndex()) {
    const QSignalBlocker quiet(cmb_Language);
    cmb_Language->setCurrentIndex(language);
  }
  SetTexts();
}
