// SPDX-License-Identifier: MIT
#include "ui/EconomyPage.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/ResName.h"
#include "catalogue/Text.h"
#include "model/EconomyTableModel.h"
#include "model/EconomyTotalsModel.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/ProtectedFiles.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kSizingRows = 100;

// Builds a read-only table that selects whole rows and shows the proxy. The proxy sorts by the
// model's values under `sortRole`, not by the texts shown, so a column of numbers sorts as
// numbers.
QTableView* MakeTable(QWidget* parent, const char16_t* name, QSortFilterProxyModel* proxy, int sortRole) {
  auto* table = new QTableView(parent);
  table->setObjectName(QString::fromUtf16(name));
  proxy->setSortRole(sortRole);
  table->setModel(proxy);
  // In the model's order (the region list's, the catalogue's) until a
  // column is clicked.
  table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table->setSortingEnabled(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // The rows are never edited here: activating one (Enter or a double click) emits activated,
  // which the page turns into a jump to the region's settlement.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  // Fitting the columns to their texts looks at this many rows around the
  // visible ones, not at every region of a big campaign.
  table->verticalHeader()->setResizeContentsPrecision(kSizingRows);
  return table;
}

} // namespace

// The models and proxies are made first because MakeTable needs the proxies. Every widget is a
// child of the page, so Qt deletes them with it.
TEconomyPage::TEconomyPage(QWidget* parent) : QWidget(parent) {
  f_Model = new TEconomyTableModel(this);
  f_TotalsModel = new TEconomyTotalsModel(this);
  f_Proxy = new QSortFilterProxyModel(this);
  f_Proxy->setSourceModel(f_Model);
  // The text is looked for in the region's, the settlement's and the
  // resources' names alike.
  f_Proxy->setFilterKeyColumn(-1);
  f_Proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // This proxy only sorts: the filter text is connected to f_Proxy alone, so the totals table is
  // never narrowed by it.
  f_TotalsProxy = new QSortFilterProxyModel(this);
  f_TotalsProxy->setSourceModel(f_TotalsModel);

  edt_Filter = new QLineEdit(this);
  edt_Filter->setObjectName(QStringLiteral("edt_EconomyFilter"));
  edt_Filter->setClearButtonEnabled(true);
  btn_SaveCsv = new QPushButton(this);
  btn_SaveCsv->setObjectName(QStringLiteral("btn_SaveCsv"));
  lbl_Saved = new QLabel(this);
  lbl_Saved->setObjectName(QStringLiteral("lbl_Saved"));
  lbl_Totals = new QLabel(this);
  lbl_Totals->setObjectName(QStringLiteral("lbl_Totals"));
  tbl_Regions = MakeTable(this, u"tbl_Economy", f_Proxy, TEconomyTableModel::kSortRole);
  tbl_Totals = MakeTable(this, u"tbl_EconomyTotals", f_TotalsProxy, TEconomyTotalsModel::kSortRole);

  lbl_Roads = new QLabel(this);
  spn_Roads = new QSpinBox(this);
  spn_Roads->setObjectName(QStringLiteral("spn_Roads"));
  // The spin box limits the roads to 0 through TTradeAssumptions::kMaxRoads, so the model never
  // receives a count outside that range.
  spn_Roads->setRange(0, TTradeAssumptions::kMaxRoads);
  lbl_Roads->setBuddy(spn_Roads);
  chb_TradeRights = new QCheckBox(this);
  chb_TradeRights->setObjectName(QStringLiteral("chb_TradeRights"));
  chb_TradeRights->setChecked(true);
  lbl_TradeAssumptions = new QLabel(this);
  lbl_TradeAssumptions->setObjectName(QStringLiteral("lbl_TradeAssumptions"));
  lbl_TradeAssumptions->setWordWrap(true);
  lbl_Breakdown = new QLabel(this);
  lbl_Breakdown->setObjectName(QStringLiteral("lbl_Breakdown"));
  // The breakdown can be selected with the mouse so that its figures can be copied.
  lbl_Breakdown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Breakdown->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* top = new QHBoxLayout;
  top->addWidget(edt_Filter, 1);
  top->addWidget(lbl_Roads);
  top->addWidget(spn_Roads);
  top->addWidget(chb_TradeRights);
  top->addWidget(btn_SaveCsv);
  top->addWidget(lbl_Saved, 1);
  auto* regions = new QWidget(this);
  auto* regionsLayout = new QVBoxLayout(regions);
  regionsLayout->setContentsMargins(0, 0, 0, 0);
  regionsLayout->addWidget(tbl_Regions, 1);
  regionsLayout->addWidget(lbl_Breakdown);
  auto* totals = new QWidget(this);
  auto* totalsLayout = new QVBoxLayout(totals);
  totalsLayout->setContentsMargins(0, 0, 0, 0);
  totalsLayout->addWidget(lbl_Totals);
  totalsLayout->addWidget(tbl_Totals, 1);
  lbl_Ranking = new QLabel(this);
  cmb_RankedType = new QComboBox(this);
  cmb_RankedType->setObjectName(QStringLiteral("cmb_RankedType"));
  lst_Ranking = new QListWidget(this);
  lst_Ranking->setObjectName(QStringLiteral("lst_Ranking"));
  auto* ranking = new QWidget(this);
  auto* rankingLayout = new QVBoxLayout(ranking);
  rankingLayout->setContentsMargins(0, 0, 0, 0);
  auto* rankingTop = new QHBoxLayout;
  rankingTop->addWidget(lbl_Ranking);
  rankingTop->addWidget(cmb_RankedType, 1);
  rankingLayout->addLayout(rankingTop);
  rankingLayout->addWidget(lst_Ranking, 1);
  auto* bottom = new QSplitter(Qt::Horizontal, this);
  bottom->addWidget(totals);
  bottom->addWidget(ranking);
  // Neither pane can be dragged down to nothing; the same holds for the vertical splitter below.
  bottom->setChildrenCollapsible(false);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(regions);
  splitter->addWidget(bottom);
  // Extra height goes three parts to the regions table and its breakdown, one part to the totals
  // and the ranking.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lbl_TradeAssumptions);
  layout->addWidget(splitter, 1);

  // The typed text is matched literally, not as a pattern, in any column, ignoring case.
  connect(edt_Filter, &QLineEdit::textChanged, f_Proxy, &QSortFilterProxyModel::setFilterFixedString);
  connect(btn_SaveCsv, &QPushButton::clicked, this, &TEconomyPage::SaveCsv);
  connect(tbl_Regions, &QTableView::activated, this, &TEconomyPage::Activated);
  // The selection model exists only after MakeTable's setModel, so this connection must come after
  // it. ShowBreakdown takes no arguments and reads the current index itself.
  connect(tbl_Regions->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TEconomyPage::ShowBreakdown);
  connect(spn_Roads, &QSpinBox::valueChanged, this, &TEconomyPage::AssumptionsChanged);
  connect(cmb_RankedType, &QComboBox::currentIndexChanged, this, &TEconomyPage::ShowRanking);
  connect(lst_Ranking, &QListWidget::itemActivated, this, &TEconomyPage::RankingActivated);
  // A single click ranks the same as Enter or a double click, so one click on a ranked region goes
  // to its settlement.
  connect(lst_Ranking, &QListWidget::itemClicked, this, &TEconomyPage::RankingActivated);
  connect(chb_TradeRights, &QCheckBox::toggled, this, &TEconomyPage::AssumptionsChanged);
  // Sets every text and then calls Remake, which with no document yet clears the model and leaves
  // the type list empty.
  RetranslateUi();
}

TEconomyPage::~TEconomyPage() = default;

void TEconomyPage::SetDocument(const TMapDocument* document) {
  // Cuts every connection from the old document to this page, so its edits no longer reach the
  // model after the switch.
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (f_Document) {
    connect(f_Document, &TMapDocument::CellsChanged, this, &TEconomyPage::CellsChanged);
    connect(f_Document, &TMapDocument::MapReplaced, this, &TEconomyPage::Remake);
  }
  // The old message named a file of the previous campaign.
  lbl_Saved->clear();
  Remake();
}

// Rebuilds every row from the whole map. CellsChanged redoes only the rows an edit touched; this
// runs on a new document, a replaced map or a change of language.
void TEconomyPage::Remake() {
  if (f_Document)
    f_Model->Reset(f_Document->Map());
  else
    f_Model->Clear();
  // The columns are fitted only here, not on each edit, so the widths do not jump while the user
  // edits.
  tbl_Regions->resizeColumnsToContents();
  ShowTotals();
  ShowBreakdown();
  // FillRankedTypes ends with ShowRanking, so the ranking follows the new rows too.
  FillRankedTypes();
}

// The visible types with a trade value, in catalogue order: only they can
// pay anything.
void TEconomyPage::FillRankedTypes() {
  // The chosen type's id is kept so that it can be chosen again after the refill, for example
  // after a change of language.
  const QVariant chosen = cmb_RankedType->currentData();
  // Blocked so that clear and addItem do not rank once per item; ShowRanking runs once at the end.
  const QSignalBlocker quiet(cmb_RankedType);
  cmb_RankedType->clear();
  // With no engine or no document the loop never runs, and the combo box stays empty. Ids run from
  // 0 through ResNameHigh inclusive.
  for (int16_t i = 0; Engine && f_Document && i <= Engine->ResNameHigh(); ++i)
    if (const TResName* name = Engine->GetResName(i); name->Visible() && name->TradeValue().value_or(0) > 0)
      cmb_RankedType->addItem(name->Shown(), int(name->Id()));
  const int again = cmb_RankedType->findData(chosen);
  // A type no longer listed falls back to the first. With an empty combo box, index 0 does not
  // exist and the current index stays -1.
  cmb_RankedType->setCurrentIndex(again >= 0 ? again : 0);
  ShowRanking();
}

void TEconomyPage::ChooseRankedType(int16_t typeId) {
  // A type that is hidden or has no trade value is not in the combo box, so the choice stays as it
  // was. A change emits currentIndexChanged, which ranks again.
  if (const int i = cmb_RankedType->findData(int(typeId)); i >= 0)
    cmb_RankedType->setCurrentIndex(i);
}

void TEconomyPage::ShowRanking() {
  // Marked stale first, so a hidden page skips the work and showEvent ranks it when the page
  // appears.
  f_RankingStale = true;
  if (!isVisible())
    return;
  f_RankingStale = false;
  lst_Ranking->clear();
  const TTradeEstimate* trade = f_Model->Trade();
  // With no estimate or no type to rank, the list stays empty.
  if (!trade || cmb_RankedType->currentIndex() < 0)
    return;
  // Each change gives a region index into the estimate's Regions() and an amount. An amount of 3.5
  // shows as "+3.50" followed by two spaces and the region's name.
  for (const TTradeEstimate::TChange& change : trade->WherePaysMost(int16_t(cmb_RankedType->currentData().toInt()))) {
    const TRegion* region = trade->Regions()[size_t(change.Region)];
    auto* item = new QListWidgetItem(QString::asprintf("%+.2f", change.Amount) + QStringLiteral("  ") + region->Name(),
                                     lst_Ranking);
    // The region itself is stored so that activating the item can find its capital without looking
    // the name up again.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(region)));
  }
}

void TEconomyPage::RankingActivated(QListWidgetItem* item) {
  const auto* region = static_cast<const TRegion*>(item->data(Qt::UserRole).value<const void*>());
  // An item without a region, or a region without a capital, asks for nothing.
  if (const TCell* capital = region ? region->Capital() : nullptr)
    emit CellActivated(QPoint(capital->x(), capital->y()));
}

void TEconomyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Catches up on a ranking put off while the page was hidden.
  if (f_RankingStale)
    ShowRanking();
}

void TEconomyPage::CellsChanged(const std::vector<QPoint>& cells) {
  // Only the rows of the regions holding these cells are remade; the totals, the breakdown and the
  // ranking depend on them, so they follow.
  f_Model->CellsChanged(f_Document->Map(), cells);
  ShowTotals();
  ShowBreakdown();
  ShowRanking();
}

void TEconomyPage::AssumptionsChanged() {
  // The spin box and the check box both come here, and each change sends the pair together. The
  // label is refreshed to state what the estimate now assumes.
  f_Model->SetTradeAssumptions({spn_Roads->value(), chb_TradeRights->isChecked()});
  lbl_TradeAssumptions->setText(TradeAssumptionsText(f_Model->TradeAssumptions()));
  ShowBreakdown();
  ShowRanking();
}

// What each neighbour pays the region of the current row.
void TEconomyPage::ShowBreakdown() {
  const QModelIndex current = tbl_Regions->currentIndex();
  const TTradeEstimate* trade = f_Model->Trade();
  // The view's row is mapped through the proxy because sorting and the filter reorder the rows. If
  // sorting puts source row 5 at the top, current row 0 maps to 5.
  const int row = current.isValid() ? f_Proxy->mapToSource(current).row() : -1;
  // IndexOf gives the region's place in the estimate, or a negative value when it is not there;
  // either that or no current row shows the hint instead.
  const int32_t i = trade && row >= 0 ? trade->IndexOf(f_Model->Rows()[size_t(row)].Region) : -1;
  lbl_Breakdown->setText(i >= 0 ? TradeBreakdown(*trade, i)
                                : tr("Choose a region in the table to see what each neighbour pays it."));
}

void TEconomyPage::ShowTotals() {
  // The totals come from every row of the model, whatever the filter hides.
  f_TotalsModel->SetTotals(EconomyTotals(f_Model->Rows()));
  tbl_Totals->resizeColumnsToContents();
}

void TEconomyPage::Activated(const QModelIndex& index) {
  // The index belongs to the proxy, so it is mapped to the model's row before the row is read.
  const TEconomyRow& row = f_Model->Rows()[size_t(f_Proxy->mapToSource(index).row())];
  // A region without a capital emits nothing.
  if (const TCell* capital = row.Region->Capital())
    emit CellActivated(QPoint(capital->x(), capital->y()));
}

void TEconomyPage::SaveCsv() {
  if (!f_Document)
    return;
  const TCampaignFiles& campaign = f_Document->Location().Files;
  QString name = PictureSaveName(campaign);
  // The proposed name follows the picture's: "a_map.png" becomes "a_economy.csv". A name without
  // "_map.png" stays as it is.
  name.replace(QStringLiteral("_map.png"), QStringLiteral("_economy.csv"));
  const QString file = AskCsvFile(this, PictureSaveFolder(campaign), name);
  if (file.isEmpty())
    return;
  const QString shown = QDir::toNativeSeparators(file);
  // Refuses to overwrite any file that the campaign or the program reads. The message names both
  // files.
  if (const QString protecting = TProtectedFiles(campaign, Engine->Folder()).Protecting(file); !protecting.isEmpty()) {
    ShowErrorBox(this, tr("The table was not saved: %1 would replace %2, which the campaign or the program reads.")
                           .arg(shown, protecting));
    return;
  }
  // Refuses a name that differs from an existing file only in letter case, because Windows would
  // treat the two as one file.
  if (const QString taken = NameTakenInOtherCase(file); !taken.isEmpty()) {
    ShowErrorBox(this, tr("The table was not saved: the folder already has %1, whose name differs from %2 only in "
                          "letter case, and Windows would take the two for one file. Save it under another name, "
                          "or under that very name to replace it.")
                           .arg(taken, shown));
    return;
  }
  try {
    // The byte-order mark tells spreadsheet programs the file is UTF-8:
    // without it they read Cyrillic region names in the system's code page.
    WriteBytes(file, QByteArray("\xEF\xBB\xBF") + EconomyCsv(f_Model->Rows()).toUtf8());
    // Only a write that succeeded reports the path.
    lbl_Saved->setText(tr("Saved to %1.").arg(shown));
  } catch (const TFileError& error) {
    // On a failed write the error is shown in a box and the saved message stays as it was.
    ShowErrorBox(this, error.Message());
  }
}

void TEconomyPage::changeEvent(QEvent* event) {
  // Every text is set again on a change of language; other change events pass to QWidget
  // unchanged.
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

void TEconomyPage::RetranslateUi() {
  edt_Filter->setPlaceholderText(tr("Filter by region, settlement or resource"));
  btn_SaveCsv->setText(tr("Save CSV..."));
  lbl_Totals->setText(tr("Totals per type"));
  lbl_Roads->setText(tr("Roads:"));
  lbl_Ranking->setText(tr("Where one more pays most:"));
  chb_TradeRights->setText(tr("trade rights"));
  // The assumptions text is rebuilt from the model's values, not from the widgets.
  lbl_TradeAssumptions->setText(TradeAssumptionsText(f_Model->TradeAssumptions()));
  // The names of the types follow the language too.
  Remake();
}
