// SPDX-License-Identifier: MIT
#include "ui/EconomyPage.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/EconomyTableModel.h"
#include "model/EconomyTotalsModel.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/ProtectedFiles.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kSizingRows = 100;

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

TEconomyPage::TEconomyPage(QWidget* parent) : QWidget(parent) {
  f_Model = new TEconomyTableModel(this);
  f_TotalsModel = new TEconomyTotalsModel(this);
  f_Proxy = new QSortFilterProxyModel(this);
  f_Proxy->setSourceModel(f_Model);
  // The text is looked for in the region's, the settlement's and the
  // resources' names alike.
  f_Proxy->setFilterKeyColumn(-1);
  f_Proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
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

  auto* top = new QHBoxLayout;
  top->addWidget(edt_Filter, 1);
  top->addWidget(btn_SaveCsv);
  top->addWidget(lbl_Saved, 1);
  auto* totals = new QWidget(this);
  auto* totalsLayout = new QVBoxLayout(totals);
  totalsLayout->setContentsMargins(0, 0, 0, 0);
  totalsLayout->addWidget(lbl_Totals);
  totalsLayout->addWidget(tbl_Totals, 1);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(tbl_Regions);
  splitter->addWidget(totals);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter, 1);

  connect(edt_Filter, &QLineEdit::textChanged, f_Proxy, &QSortFilterProxyModel::setFilterFixedString);
  connect(btn_SaveCsv, &QPushButton::clicked, this, &TEconomyPage::SaveCsv);
  connect(tbl_Regions, &QTableView::activated, this, &TEconomyPage::Activated);
  RetranslateUi();
}

TEconomyPage::~TEconomyPage() = default;

void TEconomyPage::SetDocument(const TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (f_Document) {
    connect(f_Document, &TMapDocument::CellsChanged, this, &TEconomyPage::CellsChanged);
    connect(f_Document, &TMapDocument::MapReplaced, this, &TEconomyPage::Remake);
  }
  lbl_Saved->clear();
  Remake();
}

void TEconomyPage::Remake() {
  if (f_Document)
    f_Model->Reset(f_Document->Map());
  else
    f_Model->Clear();
  tbl_Regions->resizeColumnsToContents();
  ShowTotals();
}

void TEconomyPage::CellsChanged(const std::vector<QPoint>& cells) {
  f_Model->CellsChanged(f_Document->Map(), cells);
  ShowTotals();
}

void TEconomyPage::ShowTotals() {
  f_TotalsModel->SetTotals(EconomyTotals(f_Model->Rows()));
  tbl_Totals->resizeColumnsToContents();
}

void TEconomyPage::Activated(const QModelIndex& index) {
  const TEconomyRow& row = f_Model->Rows()[size_t(f_Proxy->mapToSource(index).row())];
  if (const TPixel* capital = row.Region->Capital())
    emit CellActivated(QPoint(capital->x(), capital->y()));
}

void TEconomyPage::SaveCsv() {
  if (!f_Document)
    return;
  const TCampaignFiles& campaign = f_Document->Location().Files;
  QString name = PictureSaveName(campaign);
  name.replace(QStringLiteral("_map.png"), QStringLiteral("_economy.csv"));
  const QString file = AskCsvFile(this, PictureSaveFolder(campaign), name);
  if (file.isEmpty())
    return;
  const QString shown = QDir::toNativeSeparators(file);
  if (const QString protecting = TProtectedFiles(campaign, Engine->Folder()).Protecting(file); !protecting.isEmpty()) {
    ShowErrorBox(this, tr("The table was not saved: %1 would replace %2, which the campaign or the program reads.")
                           .arg(shown, protecting));
    return;
  }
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
    lbl_Saved->setText(tr("Saved to %1.").arg(shown));
  } catch (const TFileError& error) {
    ShowErrorBox(this, error.Message());
  }
}

void TEconomyPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

void TEconomyPage::RetranslateUi() {
  edt_Filter->setPlaceholderText(tr("Filter by region, settlement or resource"));
  btn_SaveCsv->setText(tr("Save CSV..."));
  lbl_Totals->setText(tr("Totals per type"));
  // The names of the types follow the language too.
  Remake();
}
