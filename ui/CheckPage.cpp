// SPDX-License-Identifier: MIT
#include "ui/CheckPage.h"

#include "model/MapDocument.h"
#include "model/check/FindingListModel.h"
#include "model/check/MapCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

constexpr int kSizingRows = 100;

// Findings without a cell first, then by column and row.
bool CellLess(const QModelIndex& left, const QModelIndex& right) {
  const QVariant a = left.data(TFindingListModel::kCellRole), b = right.data(TFindingListModel::kCellRole);
  if (!a.isValid() || !b.isValid())
    return !a.isValid() && b.isValid();
  const QPoint p = a.toPoint(), q = b.toPoint();
  return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
}

// Severity sorts errors first and filters on its number; the cell sorts by
// column, then row; the other columns by their text.
class TFindingProxy : public QSortFilterProxyModel {
public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // -1 shows every severity, every rule.
  void SetFilter(int severity, int rule) {
    if (severity == f_Severity && rule == f_Rule)
      return;
    f_Severity = severity;
    f_Rule = rule;
    invalidateFilter();
  }

protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex index = sourceModel()->index(row, TFindingListModel::kSeverityColumn, parent);
    return (f_Severity < 0 || index.data(TFindingListModel::kSeverityRole).toInt() == f_Severity) &&
           (f_Rule < 0 || index.data(TFindingListModel::kRuleRole).toInt() == f_Rule);
  }
  // Equal severities go by cell, so that the list keeps one order whatever
  // the order the findings came in.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    if (left.column() == TFindingListModel::kSeverityColumn) {
      const int a = left.data(TFindingListModel::kSeverityRole).toInt();
      const int b = right.data(TFindingListModel::kSeverityRole).toInt();
      if (a != b)
        return a < b;
      return CellLess(left.siblingAtColumn(TFindingListModel::kCellColumn),
                      right.siblingAtColumn(TFindingListModel::kCellColumn));
    }
    if (left.column() == TFindingListModel::kCellColumn)
      return CellLess(left, right);
    return QSortFilterProxyModel::lessThan(left, right);
  }

private:
  int f_Severity = -1;
  int f_Rule = -1;
};

// The severity's icon beside its name. The icons are made once: with an icon
// theme, each of the style's standard icons is a lookup through the theme's
// folders, far too slow to repeat for every row painted or measured.
class TIconModel : public TFindingListModel {
public:
  explicit TIconModel(QObject* parent) : TFindingListModel(parent) {
    const QStyle* style = QApplication::style();
    f_Icons = {style->standardIcon(QStyle::SP_MessageBoxCritical), style->standardIcon(QStyle::SP_MessageBoxWarning),
               style->standardIcon(QStyle::SP_MessageBoxInformation)};
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DecorationRole || index.column() != kSeverityColumn)
      return TFindingListModel::data(index, role);
    return f_Icons[size_t(index.data(kSeverityRole).toInt())];
  }
  const QIcon& Icon(TFinding::TSeverity severity) const { return f_Icons[size_t(severity)]; }

private:
  std::array<QIcon, 3> f_Icons;
};

} // namespace

TCheckPage::TCheckPage(QWidget* parent) : QWidget(parent) {
  f_Model = new TIconModel(this);
  f_Proxy = new TFindingProxy(this);
  f_Proxy->setSourceModel(f_Model);

  cmb_Severity = new QComboBox(this);
  cmb_Severity->setObjectName(QStringLiteral("cmb_Severity"));
  cmb_Severity->addItems({QString(), QString(), QString(), QString()});
  cmb_Rule = new QComboBox(this);
  cmb_Rule->setObjectName(QStringLiteral("cmb_Rule"));
  cmb_Rule->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  lbl_Finding = new QLabel(this);
  lbl_Finding->setObjectName(QStringLiteral("lbl_Finding"));
  lbl_Finding->setWordWrap(true);
  lbl_Finding->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Counts = new QLabel(this);
  lbl_Counts->setObjectName(QStringLiteral("lbl_Counts"));
  tbl_Findings = new QTableView(this);
  tbl_Findings->setObjectName(QStringLiteral("tbl_Findings"));
  tbl_Findings->setModel(f_Proxy);
  tbl_Findings->setSortingEnabled(true);
  tbl_Findings->sortByColumn(TFindingListModel::kSeverityColumn, Qt::AscendingOrder);
  tbl_Findings->setSelectionBehavior(QAbstractItemView::SelectRows);
  tbl_Findings->setSelectionMode(QAbstractItemView::SingleSelection);
  tbl_Findings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tbl_Findings->setWordWrap(false);
  tbl_Findings->verticalHeader()->hide();
  tbl_Findings->horizontalHeader()->setStretchLastSection(true);
  tbl_Findings->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Fitting the columns to their texts looks at this many rows around the
  // visible ones, not at every finding of a big campaign (a table counts the
  // rows it measures for a column by its vertical header).
  tbl_Findings->verticalHeader()->setResizeContentsPrecision(kSizingRows);

  auto* top = new QHBoxLayout;
  top->addWidget(cmb_Severity);
  top->addWidget(cmb_Rule);
  top->addWidget(lbl_Counts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tbl_Findings, 1);
  layout->addWidget(lbl_Finding);

  connect(cmb_Severity, &QComboBox::currentIndexChanged, this, &TCheckPage::Filter);
  connect(cmb_Rule, &QComboBox::currentIndexChanged, this, &TCheckPage::Filter);
  connect(tbl_Findings, &QTableView::activated, this, &TCheckPage::Activated);
  connect(tbl_Findings->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowWhole(current); });
  RetranslateUi();
}

TCheckPage::~TCheckPage() = default;

void TCheckPage::SetDocument(const TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (f_Document) {
    connect(f_Document, &TMapDocument::CheckRedone, this, &TCheckPage::CheckRedone);
    connect(f_Document, &TMapDocument::CheckUpdated, this, &TCheckPage::CheckUpdated);
  }
  CheckRedone();
}

void TCheckPage::CheckRedone() {
  if (f_Document)
    f_Model->Reset(f_Document->Check());
  else
    f_Model->Clear();
  tbl_Findings->resizeColumnsToContents();
  FitSeverityColumn();
  ShowCounts();
}

// The severity column takes the longest of the three words in the language
// of the moment, whatever the rows hold now: fitted to the rows alone, it cut
// a warning that came with a later edit or a language with longer words
// ("Преду..."). Measured as the table's delegate measures a cell: the style's
// size of an item with the icon and the word.
void TCheckPage::FitSeverityColumn() {
  QStyleOptionViewItem option;
  option.initFrom(tbl_Findings);
  option.widget = tbl_Findings;
  option.font = tbl_Findings->font();
  option.fontMetrics = QFontMetrics(option.font);
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  option.decorationPosition = QStyleOptionViewItem::Left;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  const QStyle* style = tbl_Findings->style();
  const int side = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tbl_Findings);
  const QSize iconSize = tbl_Findings->iconSize().isValid() ? tbl_Findings->iconSize() : QSize(side, side);
  const auto* model = static_cast<const TIconModel*>(f_Model);
  int width = tbl_Findings->horizontalHeader()->sectionSizeHint(TFindingListModel::kSeverityColumn);
  for (const auto severity : {TFinding::TSeverity::Error, TFinding::TSeverity::Warning, TFinding::TSeverity::Note}) {
    option.text = SeverityName(severity);
    option.icon = model->Icon(severity);
    option.decorationSize = option.icon.actualSize(iconSize);
    const int cell = style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), tbl_Findings).width();
    // The grid line takes a pixel of the column, as in the table's own fitting.
    width = std::max(width, cell + (tbl_Findings->showGrid() ? 1 : 0));
  }
  tbl_Findings->setColumnWidth(TFindingListModel::kSeverityColumn, width);
}

void TCheckPage::CheckUpdated(const std::vector<uint64_t>& groups) {
  f_Model->Update(f_Document->Check(), groups);
  ShowCounts();
}

void TCheckPage::Activated(const QModelIndex& index) {
  const QVariant cell = index.data(TFindingListModel::kCellRole);
  if (cell.isValid())
    emit CellActivated(cell.toPoint());
}

void TCheckPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    FitSeverityColumn();
  QWidget::changeEvent(event);
}

void TCheckPage::RetranslateUi() {
  const QStringList severities = {tr("All findings"), tr("Errors"), tr("Warnings"), tr("Notes")};
  for (int i = 0; i < severities.size(); ++i)
    cmb_Severity->setItemText(i, severities[i]);
  f_Model->Retranslate();
  FitSeverityColumn();
  ShowCounts();
  ShowWhole(tbl_Findings->currentIndex());
}

void TCheckPage::Filter() {
  static_cast<TFindingProxy*>(f_Proxy)->SetFilter(cmb_Severity->currentIndex() - 1,
                                                  cmb_Rule->currentIndex() < 0 ? -1 : cmb_Rule->currentData().toInt());
}

// The whole text of the finding, which the table's column may cut.
void TCheckPage::ShowWhole(const QModelIndex& index) {
  lbl_Finding->setText(index.isValid() ? index.siblingAtColumn(TFindingListModel::kTextColumn).data().toString()
                                       : QString());
}

// One entry per rule that has findings, with its count; the chosen rule
// stays chosen while it has any.
void TCheckPage::ShowRules() {
  const int chosen = cmb_Rule->currentIndex() < 0 ? -1 : cmb_Rule->currentData().toInt();
  const QSignalBlocker quiet(cmb_Rule);
  cmb_Rule->clear();
  cmb_Rule->addItem(tr("All rules"), -1);
  if (f_Document) {
    const std::array<int, kRuleCount> counts = f_Document->Check().RuleCounts();
    for (int rule = 0; rule < kRuleCount; ++rule)
      if (counts[size_t(rule)] > 0)
        cmb_Rule->addItem(tr("%1 (%2)").arg(RuleName(TFinding::TRule(rule))).arg(counts[size_t(rule)]), rule);
  }
  const int index = cmb_Rule->findData(chosen);
  cmb_Rule->setCurrentIndex(index < 0 ? 0 : index);
  Filter();
}

void TCheckPage::ShowCounts() {
  const auto count = [this](TFinding::TSeverity severity) {
    return f_Document ? f_Document->Check().Count(severity) : 0;
  };
  lbl_Counts->setText(tr("Errors: %1, warnings: %2, notes: %3")
                          .arg(count(TFinding::TSeverity::Error))
                          .arg(count(TFinding::TSeverity::Warning))
                          .arg(count(TFinding::TSeverity::Note)));
  ShowRules();
}
