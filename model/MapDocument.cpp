// SPDX-License-Identifier: MIT
#include "model/MapDocument.h"

#include "catalogue/Engine.h"
#include "model/EditCommands.h"
#include "model/Map.h"
#include "model/check/MapCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

// Past this many cells an edit is rechecked in one pass over every placed
// resource rather than cell by cell and region by region.
constexpr size_t kCellByCellRecheck = 64;

void WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw TFileError(QStringLiteral("Cannot write file \"%1\": %2").arg(path, file.errorString()));
}

} // namespace

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, QObject* parent)
    : TMapDocument(std::move(map), nullptr, TCampaignLocation(), parent) {}

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, std::unique_ptr<TEngine> catalogue, TCampaignLocation location,
                           QObject* parent)
    : QObject(parent), f_Catalogue(std::move(catalogue)), f_Location(std::move(location)), f_Map(std::move(map)),
      f_Script(f_Map->TakeStratScript()) {
  connect(&f_UndoStack, &QUndoStack::cleanChanged, this, [this] { emit ModifiedChanged(IsModified()); });
  connect(&f_UndoStack, &QUndoStack::indexChanged, this, &TMapDocument::HistoryMoved);
}

TMapDocument::~TMapDocument() {
  // The history refers to the map: it goes first, with no views to tell.
  f_Clearing = true;
  f_UndoStack.clear();
}

void TMapDocument::SetEditedOutsideHistory(bool edited) {
  const bool was = IsModified();
  f_EditedOutsideHistory = edited;
  if (IsModified() != was)
    emit ModifiedChanged(IsModified());
}

bool TMapDocument::Push(std::unique_ptr<TEditCommand> step) {
  if (!step)
    return false;
  f_Pushing = true;
  f_UndoStack.push(step.release());
  f_Pushing = false;
  return true;
}

// A push, an undo, a redo or a jump: the steps between the index the views
// saw and the new one changed the map (a push drops the steps above the
// index, which were undone already and changed nothing now).
void TMapDocument::HistoryMoved(int index) {
  if (f_Clearing)
    return;
  const int from = std::min(index, f_SeenIndex);
  const int to = std::max(index, f_SeenIndex);
  const bool undone = index < f_SeenIndex;
  f_SeenIndex = index;
  std::vector<QPoint> cells;
  for (int i = from; i < to; ++i)
    if (const auto* step = dynamic_cast<const TEditCommand*>(f_UndoStack.command(i))) {
      const std::vector<QPoint> stepCells = step->Cells();
      cells.insert(cells.end(), stepCells.begin(), stepCells.end());
    }
  Recheck(cells);
  emit CellsChanged(cells);
  if (f_Pushing || from == to)
    return;
  const auto* shown = dynamic_cast<const TEditCommand*>(f_UndoStack.command(undone ? index : index - 1));
  if (shown)
    emit StepApplied(shown->Cell());
}

const TMapCheck& TMapDocument::Check() const {
  if (!f_Check)
    f_Check = std::make_unique<TMapCheck>(*f_Map);
  return *f_Check;
}

// A check no one asked for yet is made when first asked for, as the map is then.
void TMapDocument::Recheck(const std::vector<QPoint>& cells) {
  if (cells.empty() || !f_Check)
    return;
  emit CheckUpdated(cells.size() > kCellByCellRecheck ? f_Check->RecheckResources() : f_Check->RecheckCells(cells));
}

bool TMapDocument::PlaceRes(int16_t x, int16_t y, TResName* name) { return Push(PlaceResCommand(*f_Map, x, y, name)); }

bool TMapDocument::EraseCell(int16_t x, int16_t y) { return Push(EraseCellCommand(*f_Map, x, y)); }

bool TMapDocument::AddRandomRess(int16_t count, bool unique, bool exceptSilk) {
  return Push(AddRandomRessCommand(*f_Map, count, unique, exceptSilk));
}

bool TMapDocument::CreateOutsideRessVisible() { return Push(CreateOutsideRessCommand(*f_Map)); }

void TMapDocument::LoadMapRegionsFromFile(const QString& fileName) {
  // A picture that cannot be read throws before the map changes.
  f_Map->LoadMapRegionsFromFile(fileName, true);
  if (IsModified())
    f_EditedOutsideHistory = true;
  f_Clearing = true;
  f_UndoStack.clear();
  f_Clearing = false;
  f_SeenIndex = 0;
  if (f_Check)
    f_Check->RecheckAll();
  emit MapReplaced();
  emit CheckRedone();
}

TStratRewrite TMapDocument::Rewrite() const {
  if (!f_Script)
    return TStratRewrite();
  return RewriteStrat(*f_Script, *f_Map);
}

bool TMapDocument::ChangedOnDisk() const {
  if (!f_Script)
    return false;
  const QFileInfo info(f_Script->FileName());
  if (!info.isFile() || info.size() != f_Script->ReadSize() || info.lastModified() != f_Script->ReadTime())
    return true;
  QFile file(f_Script->FileName());
  return !file.open(QIODevice::ReadOnly) || file.readAll() != f_Script->Bytes();
}

TMapDocument::TWritten TMapDocument::WriteStrat(bool overwrite) {
  if (!f_Script)
    throw TFileError(QStringLiteral("No descr_strat.txt was read for this map: there is nothing to write into."));
  const QString path = f_Script->FileName();
  TStratRewrite rewrite = Rewrite();
  if (!rewrite.Unencodable.isEmpty())
    throw TFileError(QStringLiteral("Cannot write \"%1\" into \"%2\": its code page has no letters for that name.")
                         .arg(rewrite.Unencodable, path));
  const bool changedOnDisk = ChangedOnDisk();
  if (changedOnDisk && !overwrite)
    throw TFileChangedError(QStringLiteral("\"%1\" changed on disk since it was read; nothing was written.").arg(path));
  TWritten written{false, rewrite.Kept, rewrite.Removed, rewrite.Added};
  if (!rewrite.Changed() && !changedOnDisk) {
    SetEditedOutsideHistory(false);
    f_UndoStack.setClean();
    return written;
  }

  // Neither version is lost: the one found on disk when it changed there,
  // else, once a run, the one that was read.
  const QString backup = path + QStringLiteral(".bak");
  if (changedOnDisk) {
    QFile found(path);
    if (found.exists()) {
      if (!found.open(QIODevice::ReadOnly))
        throw TFileError(QStringLiteral("Cannot read file \"%1\": %2").arg(path, found.errorString()));
      WriteWhole(backup, found.readAll());
      f_BackupMade = true;
    }
  } else if (!f_BackupMade) {
    WriteWhole(backup, f_Script->Bytes());
    f_BackupMade = true;
  }
  WriteWhole(path, rewrite.Bytes);

  const QFileInfo info(path);
  rewrite.Script->SetReadStamp(info.size(), info.lastModified());
  f_Script = std::move(rewrite.Script);
  written.Written = true;
  SetEditedOutsideHistory(false);
  f_UndoStack.setClean();
  return written;
}
