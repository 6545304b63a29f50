// SPDX-License-Identifier: MIT
#include "model/MapDocument.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/BackupStore.h"
#include "model/EditCommands.h"
#include "model/Map.h"
#include "model/RegionListModel.h"
#include "model/TakenRes.h"
#include "model/check/MapCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

namespace {

// Past this many cells an edit is rechecked in one pass over every placed
// resource rather than cell by cell and region by region.
constexpr size_t kCellByCellRecheck = 64;

} // namespace

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, QObject* parent)
    : TMapDocument(std::move(map), nullptr, TCampaignLocation(), parent) {}

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, std::unique_ptr<TEngine> catalogue, TCampaignLocation location,
                           QObject* parent)
    : QObject(parent), f_Catalogue(std::move(catalogue)), f_Location(std::move(location)), f_Map(std::move(map)),
      f_Script(f_Map->TakeStratScript()) {
  f_Picture = std::make_unique<TPictureRelay>(*this, f_Map->Img());
  f_Map->SetImg(f_Picture.get());
  f_RegionList = std::make_unique<TRegionListModel>(*f_Map);
  f_RegionSelection = std::make_unique<QItemSelectionModel>(f_RegionList.get());
  connect(f_RegionSelection.get(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit RegionSelectionChanged(); });
  connect(&f_UndoStack, &QUndoStack::cleanChanged, this, [this] { emit ModifiedChanged(IsModified()); });
  connect(&f_UndoStack, &QUndoStack::indexChanged, this, &TMapDocument::HistoryMoved);
}

TMapDocument::~TMapDocument() {
  // The history refers to the map: it goes first, with no views to tell.
  f_Clearing = true;
  f_UndoStack.clear();
  f_Map->SetImg(nullptr);
  f_RegionSelection.reset();
}

void TMapDocument::TPictureRelay::SetPictureSize(int width, int height) {
  if (f_Next)
    f_Next->SetPictureSize(width, height);
  emit f_Document.PictureResized(QSize(width, height));
}

void TMapDocument::TPictureRelay::PictureChanged(const QRect& rect) {
  if (f_Next)
    f_Next->PictureChanged(rect);
  emit f_Document.PictureChanged(rect);
}

void TMapDocument::SelectRegionRows(const std::vector<int>& rows) {
  QItemSelection selection;
  for (int row : rows)
    if (row >= 0 && row < f_RegionList->rowCount()) {
      const QModelIndex index = f_RegionList->index(row);
      selection.select(index, index);
    }
  f_RegionSelection->select(selection, QItemSelectionModel::ClearAndSelect);
}

bool TMapDocument::AllRegionsSelected() const { return TRegionListModel::AllSelected(*f_RegionSelection); }

std::vector<TRegion*> TMapDocument::SelectedRegions() const {
  return f_RegionList->SelectedRegions(*f_RegionSelection);
}

QString TMapDocument::RegionsDescription() const { return f_RegionList->Description(*f_RegionSelection); }

void TMapDocument::SetEditedOutsideHistory(bool edited) {
  const bool was = IsModified();
  f_EditedOutsideHistory = edited;
  if (IsModified() != was)
    emit ModifiedChanged(IsModified());
}

void TMapDocument::Retranslate() {
  // The stack hands out its steps as const; they are ours, made by Push.
  for (int i = 0; i < f_UndoStack.count(); ++i)
    const_cast<TEditCommand*>(static_cast<const TEditCommand*>(f_UndoStack.command(i)))->Retranslate();
  f_RegionList->Retranslate();
  emit LanguageChanged();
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

bool TMapDocument::PlaceRes(int16_t x, int16_t y, TResName* name, int32_t quantity) {
  if (quantity < 0)
    quantity = f_NewQuantity;
  if (f_Map->HasBlocks())
    return PlaceInBlocks(x, y, name, quantity);
  return Push(PlaceResCommand(*f_Map, x, y, name, f_Map->WritesAmounts() ? quantity : -1));
}

namespace {

std::function<QString()> PlaceName(const TResName* name) {
  return [name] { return QCoreApplication::translate("EditCommands", "Place %1").arg(name->Shown()); };
}

} // namespace

// Into each block edited that lacks it: with the chosen quantity in the
// enabled block, 1 in the disabled one.
bool TMapDocument::PlaceInBlocks(int16_t x, int16_t y, TResName* name, int32_t quantity) {
  TBlockChange change{name->Id(), x, y, f_Map->Blocks().StateOf(name->Id(), x, y), {}};
  change.After = change.Before;
  for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled}) {
    if (!(f_Map->EditedBlocks() & BlockBit(block)) || change.After.Has(block))
      continue;
    change.After.Add(block, block == TResBlock::Enabled ? quantity : 1);
  }
  return Push(BlockCommand(*f_Map, {change}, PlaceName(name)));
}

// Every resource of the cell leaves the blocks edited, and the lines outside
// the blocks.
bool TMapDocument::EraseInBlocks(int16_t x, int16_t y) {
  const uint8_t erased = f_Map->EditedBlocks() | BlockBit(TResBlock::Outside);
  std::vector<TBlockChange> changes;
  if (f_Script) {
    std::vector<TResAt> keys;
    for (const TResBlocks::TEntry* entry : f_Map->Blocks().AtCell(x, y))
      keys.push_back({entry->NameId, x, y});
    f_Erased.Note(*f_Script, keys);
  }
  for (const TResBlocks::TEntry* entry : f_Map->Blocks().AtCell(x, y)) {
    TBlockChange change{entry->NameId, x, y, entry->State, entry->State};
    for (int b = 0; b < kResBlockCount; ++b)
      if (erased & (1u << b))
        change.After.Drop(TResBlock(b));
    changes.push_back(change);
  }
  return Push(BlockCommand(*f_Map, std::move(changes), [x, y] {
    return QCoreApplication::translate("EditCommands", "Erase cell %1,%2").arg(x).arg(y);
  }));
}

bool TMapDocument::PlacedIntoBlocks(int32_t before, std::function<QString()> name) {
  std::vector<TBlockChange> changes;
  for (int32_t i = before; i < f_Map->ResVisibleCount(); ++i) {
    const TRes* res = f_Map->GetResVisible(i);
    TBlockChange change{res->ResName()->Id(), res->x(), res->y(), {}, {}};
    change.Before = f_Map->Blocks().StateOf(change.NameId, change.x, change.y);
    change.After = change.Before;
    for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled})
      if ((f_Map->EditedBlocks() & BlockBit(block)) && !change.After.Has(block)) {
        change.After.Add(block, block == TResBlock::Enabled ? f_NewQuantity : 1);
      }
    changes.push_back(change);
  }
  for (const TBlockChange& c : changes)
    f_Map->SetBlockState(c.NameId, c.x, c.y, c.After);
  return Push(BlockCommandMade(*f_Map, std::move(changes), std::move(name)));
}

bool TMapDocument::QuantitiesEditable() const {
  return f_Map->WritesAmounts() && !(f_Map->HasBlocks() && f_Map->ShownBlock() == TShownBlock::Disabled);
}

// Under Both in both blocks (so equal blocks stay equal), and in a line
// outside the blocks at that cell.
bool TMapDocument::SetQuantity(int16_t x, int16_t y, int16_t nameId, int32_t quantity) {
  if (!QuantitiesEditable())
    return false;
  if (!f_Map->HasBlocks())
    return Push(QuantityCommand(*f_Map, x, y, nameId, quantity));
  TBlockChange change{nameId, x, y, f_Map->Blocks().StateOf(nameId, x, y), {}};
  change.After = change.Before;
  const uint8_t blocks = f_Map->EditedBlocks() | BlockBit(TResBlock::Outside);
  for (int b = 0; b < kResBlockCount; ++b)
    if ((blocks & (1u << b)) && (change.After.In & (1u << b)))
      change.After.Quantity[size_t(b)] = quantity;
  return Push(BlockCommand(*f_Map, {change}, [quantity, x, y] {
    return QCoreApplication::translate("EditCommands", "Quantity %1 at %2,%3").arg(quantity).arg(x).arg(y);
  }));
}

void TMapDocument::MapRebuilt() {
  if (f_Check)
    f_Check->RecheckAll();
  emit MapReplaced();
  emit CheckRedone();
}

void TMapDocument::ShowBlock(TShownBlock shown) {
  if (!f_Map->HasBlocks() || f_Map->ShownBlock() == shown)
    return;
  f_Map->ShowBlock(shown);
  MapRebuilt(); // MapReplaced tells the views, the block controls among them
}

bool TMapDocument::EraseCell(int16_t x, int16_t y) {
  if (f_Map->HasBlocks())
    return EraseInBlocks(x, y);
  if (const TPixel* cell = f_Map->GetPixel(x, y); cell && f_Script) {
    std::vector<TResAt> keys;
    for (int16_t i = 0; i < cell->ResCount(); ++i)
      if (const TRes* res = cell->GetRes(i))
        keys.push_back({res->ResName()->Id(), x, y});
    f_Erased.Note(*f_Script, keys);
  }
  return Push(EraseCellCommand(*f_Map, x, y));
}

bool TMapDocument::AddRandomRess(int16_t count, bool unique, bool exceptSilk) {
  if (f_Map->HasBlocks()) {
    const int32_t before = f_Map->ResVisibleCount();
    f_Map->AddRandomRess(SelectedRegions(), count, unique, exceptSilk);
    return PlacedIntoBlocks(before, [] { return QCoreApplication::translate("EditCommands", "Add"); });
  }
  return Push(AddRandomRessCommand(*f_Map, SelectedRegions(), count, unique, exceptSilk));
}

bool TMapDocument::CreateOutsideRessVisible() {
  if (f_Map->HasBlocks()) {
    const int32_t before = f_Map->ResVisibleCount();
    f_Map->CreateOutsideRessVisible(SelectedRegions());
    return PlacedIntoBlocks(before,
                            [] { return QCoreApplication::translate("EditCommands", "Create missing resources"); });
  }
  return Push(CreateOutsideRessCommand(*f_Map, SelectedRegions()));
}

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
  f_RegionList->MapReplaced();
  emit MapReplaced();
  emit CheckRedone();
}

TStratRewrite TMapDocument::Rewrite() const {
  if (!f_Script)
    return TStratRewrite();
  return RewriteStrat(*f_Script, *f_Map, &f_Erased);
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
    throw TFileError(QCoreApplication::translate(
        "Files", "No descr_strat.txt was read for this map: there is nothing to write into."));
  const QString path = f_Script->FileName();
  TStratRewrite rewrite = Rewrite();
  if (!rewrite.Unencodable.isEmpty())
    throw TFileError(QCoreApplication::translate(
                         "Files", "Cannot write \"%1\" into \"%2\": its code page has no letters for that name.")
                         .arg(rewrite.Unencodable, path));
  const bool changedOnDisk = ChangedOnDisk();
  if (changedOnDisk && !overwrite)
    throw TFileChangedError(
        QCoreApplication::translate("Files", "\"%1\" changed on disk since it was read; nothing was written.")
            .arg(path));
  TWritten written{false, rewrite.Kept, rewrite.Removed, rewrite.Added};
  if (!rewrite.Changed() && !changedOnDisk) {
    SetEditedOutsideHistory(false);
    f_UndoStack.setClean();
    return written;
  }

  // Neither version is lost: the one found on disk when it changed there,
  // else, once a run, the one that was read. Every version a write replaces
  // also joins the versions kept in the user's data folder.
  const QString backup = path + QStringLiteral(".bak");
  std::optional<QByteArray> replaced;
  if (!changedOnDisk) {
    replaced = f_Script->Bytes();
    if (!f_BackupMade)
      WriteBytes(backup, f_Script->Bytes());
    f_BackupMade = true;
  } else if (QFile::exists(path)) {
    replaced = ReadBytes(path);
    WriteBytes(backup, *replaced);
    f_BackupMade = true;
  }
  if (replaced)
    TBackupStore(path).Keep(*replaced);
  WriteBytes(path, rewrite.Bytes);

  const QFileInfo info(path);
  rewrite.Script->SetReadStamp(info.size(), info.lastModified());
  f_Script = std::move(rewrite.Script);
  written.Written = true;
  SetEditedOutsideHistory(false);
  f_UndoStack.setClean();
  return written;
}

namespace {

uint64_t Key(const TResAt& at) {
  return (uint64_t(uint16_t(at.NameId)) << 32) | (uint64_t(uint16_t(at.x)) << 16) | uint16_t(at.y);
}

TResAt At(const TRes& res) { return {res.ResName()->Id(), res.x(), res.y()}; }

} // namespace

// The history's steps know the resources of the old file: they go first.
void TMapDocument::TakeScriptReadAgain(std::unique_ptr<TStratScript> again) {
  f_Clearing = true;
  f_UndoStack.clear();
  f_Clearing = false;
  f_SeenIndex = 0;
  f_Map->ReloadRes(std::move(again));
  f_Script = f_Map->TakeStratScript();
  f_BackupMade = false; // the .bak is to keep the version read now
  SetEditedOutsideHistory(false);
}

TMapDocument::TReapplied TMapDocument::ReloadStrat() {
  if (!f_Script)
    throw TFileError(QCoreApplication::translate(
        "Files", "No descr_strat.txt was read for this map: there is nothing to read again."));
  auto again = std::make_unique<TStratScript>(TStratScript::ReadFile(f_Script->FileName()));
  if (f_Map->HasBlocks())
    return ReloadBlocks(std::move(again));

  // The edits not yet written, as the writer would see them: placed lines
  // whose resource is gone, resources without a line.
  std::unordered_set<uint64_t> inFile, onMap;
  for (const TStratScript::TPlacedLine& placed : f_Script->PlacedLines())
    inFile.insert(Key({placed.NameId, placed.x, placed.y}));
  std::vector<TResAt> place, erase;
  for (int32_t i = 0; i < f_Map->ResVisibleCount(); ++i) {
    const TResAt at = At(*f_Map->GetResVisible(i));
    onMap.insert(Key(at));
    if (!inFile.count(Key(at)))
      place.push_back(at);
  }
  std::unordered_set<uint64_t> seen;
  for (const TStratScript::TPlacedLine& placed : f_Script->PlacedLines()) {
    const TResAt at{placed.NameId, placed.x, placed.y};
    if (!onMap.count(Key(at)) && seen.insert(Key(at)).second)
      erase.push_back(at);
  }

  TakeScriptReadAgain(std::move(again));
  MapRebuilt();
  // The lines the erasures take out of the new file come back on undo.
  f_Erased.Note(*f_Script, erase);
  TReapplied result;
  std::unique_ptr<TEditCommand> step = EraseAndPlaceCommand(*f_Map, erase, place, &result.NotErased, &result.NotPlaced);
  result.Applied = int32_t(erase.size() + place.size() - result.NotErased.size() - result.NotPlaced.size());
  Push(std::move(step));
  return result;
}

namespace {

// What the file as last read or written says of one resource, in the form
// the blocks keep it.
using TFileStates = std::map<uint64_t, TBlockChange>; // in order, so that steps repeat

TFileStates FileStates(const TStratScript& script) {
  TFileStates states;
  for (const TStratScript::TPlacedLine& placed : script.PlacedLines()) {
    TBlockChange& state = states
                              .try_emplace(Key({placed.NameId, placed.x, placed.y}),
                                           TBlockChange{placed.NameId, placed.x, placed.y, {}, {}})
                              .first->second;
    if (!state.Before.Has(placed.Block))
      state.Before.Add(placed.Block, placed.Quantity);
    else
      state.Before.More[size_t(placed.Block)].push_back(placed.Quantity);
  }
  return states;
}

} // namespace

// The unsaved edits of a script with quantity blocks, block by block: the
// resources the blocks gained or lost and the quantities changed since the
// file was read, made again on the blocks as the file has them now.
TMapDocument::TReapplied TMapDocument::ReloadBlocks(std::unique_ptr<TStratScript> again) {
  TFileStates edits = FileStates(*f_Script);
  for (const TResBlocks::TEntry* entry : f_Map->Blocks().InOrder())
    edits.try_emplace(Key({entry->NameId, entry->x, entry->y}),
                      TBlockChange{entry->NameId, entry->x, entry->y, {}, {}});
  for (auto& [key, edit] : edits)
    edit.After = f_Map->Blocks().StateOf(edit.NameId, edit.x, edit.y);
  const TShownBlock shown = f_Map->ShownBlock();

  TakeScriptReadAgain(std::move(again));
  f_Map->ShowBlock(shown);
  MapRebuilt();

  TReapplied result;
  std::vector<TBlockChange> changes;
  for (const auto& [key, edit] : edits) {
    const TResBlocks::TState now = f_Map->Blocks().StateOf(edit.NameId, edit.x, edit.y);
    TBlockChange change{edit.NameId, edit.x, edit.y, now, now};
    bool erasedNothing = false, placedNothing = false;
    for (int b = 0; b < kResBlockCount; ++b) {
      const auto block = TResBlock(b);
      const bool was = edit.Before.Has(block), wanted = edit.After.Has(block);
      if (was && !wanted) {
        erasedNothing = erasedNothing || !now.Has(block);
        change.After.Drop(block);
      } else if (!was && wanted) {
        placedNothing = placedNothing || now.Has(block);
        change.After.Add(block, edit.After.QuantityIn(block));
        change.After.More[size_t(b)] = edit.After.MoreIn(block);
      } else if (was && wanted && now.Has(block) && edit.Before.QuantityIn(block) != edit.After.QuantityIn(block)) {
        change.After.Quantity[size_t(b)] = edit.After.QuantityIn(block);
      }
    }
    if (erasedNothing)
      result.NotErased.push_back({edit.NameId, edit.x, edit.y});
    if (placedNothing)
      result.NotPlaced.push_back({edit.NameId, edit.x, edit.y});
    if (!(change.Before == change.After))
      changes.push_back(change);
  }
  result.Applied = int32_t(changes.size());
  Push(BlockCommand(*f_Map, std::move(changes),
                    [] { return QCoreApplication::translate("EditCommands", "Unsaved edits made again"); }));
  return result;
}
