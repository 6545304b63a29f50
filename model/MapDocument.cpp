// SPDX-License-Identifier: MIT
#include "model/MapDocument.h"

#include "model/EditCommands.h"
#include "model/Map.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw TFileError(QStringLiteral("Cannot write file \"%1\": %2").arg(path, file.errorString()));
}

} // namespace

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, QObject* parent)
    : QObject(parent), f_Map(std::move(map)), f_Script(f_Map->TakeStratScript()) {
  connect(&f_UndoStack, &QUndoStack::cleanChanged, this, [this] { emit ModifiedChanged(IsModified()); });
  connect(&f_UndoStack, &QUndoStack::indexChanged, this, &TMapDocument::Edited);
}

TMapDocument::~TMapDocument() {
  // The history refers to the map: it goes first.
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
  f_UndoStack.push(step.release());
  return true;
}

bool TMapDocument::PlaceRes(int16_t x, int16_t y, TResName* name) { return Push(PlaceResCommand(*f_Map, x, y, name)); }

bool TMapDocument::EraseCell(int16_t x, int16_t y) { return Push(EraseCellCommand(*f_Map, x, y)); }

bool TMapDocument::AddRandomRess(int16_t count, bool unique, bool exceptSilk) {
  return Push(AddRandomRessCommand(*f_Map, count, unique, exceptSilk));
}

bool TMapDocument::CreateOutsideRessVisible() { return Push(CreateOutsideRessCommand(*f_Map)); }

void TMapDocument::LoadMapRegionsFromFile(const QString& fileName) {
  f_Map->LoadMapRegionsFromFile(fileName, true);
  if (IsModified())
    f_EditedOutsideHistory = true;
  f_UndoStack.clear();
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
