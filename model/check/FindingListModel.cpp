// SPDX-License-Identifier: MIT
#include "model/check/FindingListModel.h"

#include "model/Region.h"
#include "model/check/MapCheck.h"

#include <QCoreApplication>
#include <algorithm>

// Replaces every row in one model reset, so attached views and any sorting proxy drop their rows
// and read them again; the copied list comes ordered errors first, then warnings, then notes.
void TFindingListModel::Reset(const TMapCheck& check) {
  beginResetModel();
  f_Rows = check.Findings();
  endResetModel();
}

void TFindingListModel::Clear() {
  beginResetModel();
  f_Rows.clear();
  endResetModel();
}

void TFindingListModel::Update(const TMapCheck& check, const std::vector<uint64_t>& groups) {
  // A sorted copy lets stale() find each row's group by binary search, so deciding which rows go
  // costs about the row count times the log of the group count.
  std::vector<uint64_t> sorted = groups;
  std::sort(sorted.begin(), sorted.end());
  const auto stale = [&](int at) { return std::binary_search(sorted.begin(), sorted.end(), f_Rows[size_t(at)].Group); };
  // From the end, one removal per run of stale rows: the rows of a group
  // stand together, apart from those a reset put among other severities.
  int row = int(f_Rows.size());
  // Walking from the end keeps the numbers of rows still to visit valid after each erase. For
  // example, with rows grouped A, B, B, A, C and groups {B}, rows 1 to 2 go in a single removal.
  while (row > 0) {
    if (!stale(row - 1)) {
      --row;
      continue;
    }
    const int last = row - 1;
    while (row > 0 && stale(row - 1))
      --row;
    beginRemoveRows(QModelIndex(), row, last);
    f_Rows.erase(f_Rows.begin() + row, f_Rows.begin() + last + 1);
    endRemoveRows();
  }
  // New findings are collected group by group in ascending group number and go in as one block at
  // the end, so they need not follow severity order. A group that now has no findings adds
  // nothing, and when nothing is added no insert signal is sent.
  std::vector<TFinding> added;
  for (const uint64_t group : sorted) {
    std::vector<TFinding> findings = check.FindingsOf(group);
    added.insert(added.end(), std::make_move_iterator(findings.begin()), std::make_move_iterator(findings.end()));
  }
  if (added.empty())
    return;
  const int first = int(f_Rows.size());
  beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
  f_Rows.insert(f_Rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  endInsertRows();
}

int TFindingListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(f_Rows.size()); }

int TFindingListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TFindingListModel::data(const QModelIndex& index, int role) const {
  // Also turns away an index a view still holds for a row that Update has removed.
  if (!index.isValid() || index.row() >= rowCount())
    return QVariant();
  const TFinding& finding = At(index.row());
  // The custom roles and the tooltip answer for every column of the row.
  if (role == kSeverityRole)
    return int(finding.Severity);
  if (role == kCellRole)
    return finding.HasCell ? QVariant(finding.Cell) : QVariant();
  if (role == kRuleRole)
    return int(finding.Rule);
  // The row's text says what is wrong where (and stands whole under the
  // table); the tooltip what the rule asks for and what to do.
  if (role == Qt::ToolTipRole)
    return RuleAdvice(finding.Rule);
  if (role != Qt::DisplayRole)
    return QVariant();
  // Only the display role reaches this point; an unknown column gives an empty value.
  switch (index.column()) {
  case kSeverityColumn:
    return SeverityName(finding.Severity);
  case kCellColumn:
    return finding.HasCell ? QStringLiteral("%1,%2").arg(finding.Cell.x()).arg(finding.Cell.y()) : QString();
  case kRegionColumn:
    return finding.Region ? finding.Region->Name() : QString();
  case kTextColumn:
    return finding.Text();
  }
  return QVariant();
}

QVariant TFindingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  switch (section) {
  case kSeverityColumn:
    return QCoreApplication::translate("MapCheck", "Severity");
  case kCellColumn:
    return QCoreApplication::translate("MapCheck", "Cell");
  case kRegionColumn:
    return QCoreApplication::translate("MapCheck", "Region");
  case kTextColumn:
    return QCoreApplication::translate("MapCheck", "Finding");
  }
  return QVariant();
}

// Row texts are made by Describe when they are read, so reporting every cell as changed is enough
// for views to read them in the new language. The empty case is skipped because index(-1, …) would
// be invalid.
void TFindingListModel::Retranslate() {
  if (!f_Rows.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}
