// SPDX-License-Identifier: MIT
#include "ui/RegionsPage.h"

#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "ui/MakeWidget.h"
#include "ui/RegionListBox.h"
#include "ui/RegionResourcesBox.h"
#include "ui/TextMemo.h"
#include "ui/UpDown.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Pixel sizes for the first layout: the width of the region list, the height of the fill panel and
// the height of the resources box.
constexpr int kRegionListWidth = 201;
constexpr int kFillPanelHeight = 99;
constexpr int kResourcesBoxHeight = 230;
} // namespace

TRegionsPage::TRegionsPage(int width, int height, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RegionsPage"));
  // The horizontal splitter holds the list panel on the left and a vertical splitter on the right.
  // The vertical one stacks the description, the resources box and the fill panel.
  f_ListSplitter = Named(new QSplitter(Qt::Horizontal, this), u"RegionListSplitter");
  lbx_Regions = Named(new TRegionListBox, u"lbx_Regions");
  f_TextSplitter = Named(new QSplitter(Qt::Vertical), u"RegionTextSplitter");
  f_TextSplitter->setHandleWidth(3);
  memo_Regions = Named(new TTextMemo, u"memo_Regions");
  f_ResourcesBox = new TRegionResourcesBox;
  f_TextSplitter->addWidget(memo_Regions);
  f_TextSplitter->addWidget(f_ResourcesBox);
  // CreateFillPanel creates the fill buttons that the connects below use, so it must run before
  // them.
  f_TextSplitter->addWidget(CreateFillPanel());
  // Only the description grows when the page grows.
  f_TextSplitter->setStretchFactor(0, 1);
  // No pane can be dragged down to nothing.
  f_TextSplitter->setChildrenCollapsible(false);

  // The filter stands above the list it narrows.
  auto* regions = Named(new QWidget, u"RegionListPanel");
  edt_RegionFilter = Named(new QLineEdit(regions), u"edt_RegionFilter");
  edt_RegionFilter->setClearButtonEnabled(true);
  auto* regionsLayout = new QVBoxLayout(regions);
  regionsLayout->setContentsMargins(0, 0, 0, 0);
  regionsLayout->setSpacing(2);
  regionsLayout->addWidget(edt_RegionFilter);
  regionsLayout->addWidget(lbx_Regions, 1);
  f_ListSplitter->addWidget(regions);
  f_ListSplitter->addWidget(f_TextSplitter);
  f_ListSplitter->setStretchFactor(1, 1);
  f_ListSplitter->setChildrenCollapsible(false);
  // With a width of 1000, the list gets 201 and the right side gets 799.
  f_ListSplitter->setSizes({kRegionListWidth, width - kRegionListWidth});
  // With a height of 700, the panes ask for 470, 230 and 99.
  f_TextSplitter->setSizes({height - kResourcesBoxHeight, kResourcesBoxHeight, kFillPanelHeight});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(f_ListSplitter);

  connect(edt_RegionFilter, &QLineEdit::textChanged, lbx_Regions, &TRegionListBox::SetFilter);
  connect(lbx_Regions, &TRegionListBox::RegionActivated, this, &TRegionsPage::RegionActivated);
  connect(btn_AddRandomRess, &QPushButton::clicked, this, &TRegionsPage::AddRandomClick);
  connect(btn_CreateOutsideRessVisible, &QPushButton::clicked, this, &TRegionsPage::CreateMissingClick);
  RetranslateUi();
}

QWidget* TRegionsPage::CreateFillPanel() {
  auto* panel = Named(new QWidget, u"FillPanel");
  // The minimum equals the height asked for in setSizes, so the splitter cannot squeeze the
  // buttons below it.
  panel->setMinimumHeight(kFillPanelHeight);
  btn_AddRandomRess = Button(panel, u"btn_AddRandomRess");
  // The count starts at 6.
  edt_AddRandomRess = Edit(panel, u"edt_AddRandomRess", QStringLiteral("6"), 41);
  updn_AddRandomRess = Named(new TUpDown(edt_AddRandomRess, 1, 100, panel), u"updn_AddRandomRess");
  updn_AddRandomRess->setFixedWidth(16);
  lbl_edt_AddRandomRess = Label(panel, u"lbl_edt_AddRandomRess");
  chb_AddRandomRessUnique = CheckBox(panel, u"chb_AddRandomRessUnique", false);
  // "except silk" starts checked and "unique" starts unchecked.
  chb_AddRandomRessExceptSilk = CheckBox(panel, u"chb_AddRandomRessExceptSilk", true);
  btn_CreateOutsideRessVisible = Button(panel, u"btn_CreateOutsideRessVisible");
  // The count with its arrows reads as one phrase: "Добавить [6] ресурсов".
  auto* count = new QHBoxLayout;
  count->setSpacing(0);
  count->addWidget(edt_AddRandomRess);
  count->addWidget(updn_AddRandomRess);
  count->addSpacing(4);
  count->addWidget(lbl_edt_AddRandomRess);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(btn_AddRandomRess, 0, 0);
  grid->addLayout(count, 0, 1);
  grid->addWidget(chb_AddRandomRessUnique, 0, 2);
  grid->addWidget(chb_AddRandomRessExceptSilk, 1, 2);
  // The last button spans the three used columns and keeps its own width.
  grid->addWidget(btn_CreateOutsideRessVisible, 2, 0, 1, 3, Qt::AlignLeft);
  // The empty fourth column and fourth row take the spare space, so the controls stay packed at
  // the top left.
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
  return panel;
}

void TRegionsPage::SetDocument(TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  lbx_Regions->SetDocument(document);
  // The list and the resources box follow the document on their own. The page itself only keeps
  // the description current.
  f_ResourcesBox->SetDocument(document);
  if (document) {
    connect(document, &TMapDocument::CellsChanged, this, &TRegionsPage::ShowDescription);
    connect(document, &TMapDocument::MapReplaced, this, &TRegionsPage::ShowDescription);
    connect(document, &TMapDocument::RegionSelectionChanged, this, &TRegionsPage::ShowDescription);
    connect(document, &TMapDocument::LanguageChanged, this, &TRegionsPage::ShowDescription);
    connect(document, &TMapDocument::RegionResourcesChanged, this, &TRegionsPage::ShowDescription);
  }
  ShowDescription();
}

// With every region selected the text runs to hundreds of kilobytes on a
// real-size campaign, and setting it takes tens of milliseconds: it is made
// while the page is seen, and once when the page is shown again, not after
// every click on the map.
void TRegionsPage::ShowDescription() {
  // With no document, the memo is cleared and the stale flag is reset, so showEvent does nothing.
  if (!f_Document) {
    f_DescriptionStale = false;
    memo_Regions->clear();
    return;
  }
  // A hidden page only marks the text stale, and showEvent makes it later.
  f_DescriptionStale = !isVisible();
  if (!f_DescriptionStale)
    memo_Regions->SetText(f_Document->RegionsDescription());
}

void TRegionsPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (f_DescriptionStale)
    ShowDescription();
}

void TRegionsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

void TRegionsPage::RetranslateUi() {
  btn_AddRandomRess->setText(tr("Add"));
  lbl_edt_AddRandomRess->setText(tr("resources"));
  chb_AddRandomRessUnique->setText(tr("unique"));
  chb_AddRandomRessExceptSilk->setText(tr("except silk"));
  btn_CreateOutsideRessVisible->setText(tr("Create the resources missing from the map"));
  edt_RegionFilter->setPlaceholderText(tr("Filter regions"));
}

void TRegionsPage::AddRandomClick() {
  if (!f_Document)
    return;
  // The count is read from the edit and clamped to 0..32767. Text that gives no positive number
  // places nothing.
  const int16_t n = ClampRound16(ReadLeadingNumber(edt_AddRandomRess->text()), 0, 32767);
  if (n <= 0)
    return;
  // The count placed is taken from the map before and after. For example, 120 before and 126 after
  // reports "6 resources placed."
  const int32_t before = f_Document->Map().ResVisibleCount();
  f_Document->AddRandomRess(n, chb_AddRandomRessUnique->isChecked(), chb_AddRandomRessExceptSilk->isChecked());
  emit Status(PlacedText(f_Document->Map().ResVisibleCount() - before) + NotFilledText());
}

void TRegionsPage::CreateMissingClick() {
  if (!f_Document)
    return;
  const int32_t before = f_Document->Map().ResVisibleCount();
  f_Document->CreateOutsideRessVisible();
  QString status = PlacedText(f_Document->Map().ResVisibleCount() - before) + NotFilledText();
  // Types that the campaign's type list lacks are named after the counts.
  const QStringList skipped = TMap::UnlistedMissingTypes(f_Document->SelectedRegions());
  if (!skipped.isEmpty())
    status += u' ' +
              tr("Not created, the campaign's type list lacks these types: %1").arg(skipped.join(QStringLiteral(", ")));
  emit Status(status);
}

// %n chooses the plural form for the count.
QString TRegionsPage::PlacedText(int count) { return tr("%n resource(s) placed.", "", count); }

QString TRegionsPage::NotFilledText() const {
  // This reads f_Document without a check; both callers return early when it is null.
  const int skipped = TMap::RegionsNotFilled(f_Document->SelectedRegions());
  if (skipped == 0)
    return QString();
  return u' ' + tr("%n selected row(s) left out: the sea and colours that descr_regions.txt does not describe get no "
                   "resources.",
                   "", skipped);
}
