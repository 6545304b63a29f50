// SPDX-License-Identifier: MIT
#include "model/RequirementsTableModel.h"

#include "model/MapDocument.h"
#include "model/MeetingCounts.h"
#include "model/Requirements.h"

TRequirementsTableModel::TRequirementsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

TRequirementsTableModel::~TRequirementsTableModel() = default;

// Rebuilds all rows between beginResetModel and endResetModel, so views drop their old rows before
// f_Rows is refilled. The rows point into the document's clause vector, so they hold only while
// that vector is neither changed nor freed; a new document needs a new Reset.
void TRequirementsTableModel::Reset(const TMapDocument* document) {
  beginResetModel();
  f_Rows.clear();
  // The counts are dropped even when a document follows, so a null document leaves neither rows
  // nor counts.
  f_Meeting.reset();
  if (document) {
    for (const TRequirement& requirement : document->Requirements().Clauses())
      f_Rows.push_back(&requirement);
    f_Meeting =
        std::make_unique<TMeetingCounts>(document->Requirements(), document->RegionResources(), document->Map());
  }
  endResetModel();
}

// Only the clause indices that TMeetingCounts::Rejudge returns get a dataChanged, so the other
// rows are not redrawn.
void TRequirementsTableModel::Rejudge(const std::vector<const TRegion*>& regions) {
  if (f_Meeting)
    ShowChanged(f_Meeting->Rejudge(regions, false));
}

void TRequirementsTableModel::RejudgeCells(const std::vector<QPoint>& cells) {
  if (f_Meeting)
    ShowChanged(f_Meeting->RejudgeCells(cells));
}

// A clause index is also its row, since f_Rows holds the clauses in document order. Only the
// Regions column is signalled, because it is the one cell whose value comes from the counts.
void TRequirementsTableModel::ShowChanged(const std::vector<size_t>& clauses) {
  for (const size_t clause : clauses) {
    const QModelIndex count = index(int(clause), kRegionsColumn);
    emit dataChanged(count, count);
  }
}

const TRequirement* TRequirementsTableModel::Requirement(int row) const {
  return row >= 0 && size_t(row) < f_Rows.size() ? f_Rows[size_t(row)] : nullptr;
}

int TRequirementsTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(f_Rows.size());
}

int TRequirementsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TRequirementsTableModel::data(const QModelIndex& index, int role) const {
  // An invalid or out-of-range index gives a null requirement and so an empty variant. Past this
  // check f_Meeting is set, since rows exist only after Reset has made it.
  const TRequirement* requirement = Requirement(index.row());
  if (!requirement)
    return {};
  const auto row = size_t(index.row());
  // kCountRole answers with the number for any column, while DisplayRole gives it only in the
  // Regions column.
  if (role == kCountRole)
    return f_Meeting->Count(row);
  if (role == Qt::TextAlignmentRole && index.column() == kRegionsColumn)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case kBuildingColumn:
    return requirement->Building;
  case kLevelColumn:
    return requirement->Level;
  case kGatesColumn:
    return requirement->Gates;
  case kClauseColumn:
    return requirement->Clause;
  case kRegionsColumn:
    return f_Meeting->Count(row);
  default:
    return {};
  }
}

QVariant TRequirementsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  switch (section) {
  case kBuildingColumn:
    return tr("Building");
  case kLevelColumn:
    return tr("Level");
  case kGatesColumn:
    return tr("Gates");
  case kClauseColumn:
    return tr("Requires");
  case kRegionsColumn:
    return tr("Regions able");
  default:
    return {};
  }
}
