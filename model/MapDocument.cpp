// SPDX-License-Identifier: MIT
#include "model/MapDocument.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/BackupStore.h"
#include "model/EditCommands.h"
#include "model/EditJournal.h"
#include "model/JournalRecords.h"
#include "model/Map.h"
#include "model/RegionLineCommands.h"
#include "model/RegionListModel.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/TakenRes.h"
#include "model/UnsavedEdits.h"
#include "model/check/MapCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

namespace {

// Journal records of the edits, made only when a journal is kept.
TMapDocument::TRecordMaker PlaceRecord(int16_t x, int16_t y, const TResName* name, int32_t quantity) {
  return [=] {
    return QStringList{JournalRecord::kPlace, QString::number(x), QString::number(y), name->Eng(),
                       QString::number(quantity)};
  };
}

TMapDocument::TRecordMaker EraseRecord(int16_t x, int16_t y) {
  return [=] { return QStringList{JournalRecord::kErase, QString::number(x), QString::number(y)}; };
}

// Past this many cells an edit is rechecked in one pass over every placed
// resource rather than cell by cell and region by region.
constexpr size_t kCellByCellRecheck = 64;

} // namespace

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, QObject* parent)
    : TMapDocument(std::move(map), nullptr, TCampaignLocation(), parent) {}

TMapDocument::TMapDocument(std::unique_ptr<TMap> map, std::unique_ptr<TEngine> catalogue, TCampaignLocation location,
                           QObject* parent)
    : QObject(parent), f_Catalogue(std::move(catalogue)), f_Location(std::move(location)), f_Map(std::move(map)),
      f_Script(f_Map->TakeStratScript()), f_RegionLines(std::make_unique<TRegionResources>(
                                              f_Map->TakeRegionsScript(), TDeclaredNames::Read(f_Location.Buildings))) {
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
  EndJournal(); // closed cleanly: the edits were saved or given up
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

bool TMapDocument::Push(std::unique_ptr<TEditCommand> step, const TRecordMaker& record) {
  if (!step)
    return false;
  Record(record);
  f_Pushing = true;
  f_UndoStack.push(step.release());
  f_Pushing = false;
  f_JournalKnown = f_UndoStack.index();
  return true;
}

// A push, an undo, a redo or a jump: the steps between the index the views
// saw and the new one changed the map (a push drops the steps above the
// index, which were undone already and changed nothing now).
void TMapDocument::HistoryMoved(int index) {
  if (f_Clearing)
    return;
  if (!f_Pushing)
    JournalMoved(index);
  const int from = std::min(index, f_SeenIndex);
  const int to = std::max(index, f_SeenIndex);
  const bool undone = index < f_SeenIndex;
  f_SeenIndex = index;
  std::vector<QPoint> cells;
  std::vector<const TRegion*> regions;
  for (int i = from; i < to; ++i)
    if (const auto* step = dynamic_cast<const TEditCommand*>(f_UndoStack.command(i))) {
      const std::vector<QPoint> stepCells = step->Cells();
      cells.insert(cells.end(), stepCells.begin(), stepCells.end());
      const std::vector<const TRegion*> stepRegions = step->Regions();
      for (const TRegion* region : stepRegions)
        if (std::find(regions.begin(), regions.end(), region) == regions.end())
          regions.push_back(region);
    }
  Recheck(cells);
  if (!regions.empty() && f_Check)
    emit CheckUpdated(f_Check->RecheckRegionLines(regions));
  emit CellsChanged(cells);
  if (!regions.empty())
    emit RegionResourcesChanged(regions);
  if (f_Pushing || from == to)
    return;
  const auto* shown = dynamic_cast<const TEditCommand*>(f_UndoStack.command(undone ? index : index - 1));
  if (shown)
    emit StepApplied(shown->Cell());
}

const TRequirements& TMapDocument::Requirements() const {
  if (!f_Requirements)
    f_Requirements = std::make_unique<TRequirements>(
        f_Location.Buildings.isEmpty() ? TRequirements() : TRequirements::Read(f_Location.Buildings));
  return *f_Requirements;
}

const TMapCheck& TMapDocument::Check() const {
  // Without a buildings file nothing is known of what names a resource.
  if (!f_Check)
    f_Check = std::make_unique<TMapCheck>(*f_Map, f_RegionLines.get(),
                                          f_Location.Buildings.isEmpty() ? nullptr : &Requirements());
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
  return Push(PlaceResCommand(*f_Map, x, y, name, f_Map->WritesAmounts() ? quantity : -1),
              PlaceRecord(x, y, name, quantity));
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
  return Push(BlockCommand(*f_Map, {change}, PlaceName(name)), PlaceRecord(x, y, name, quantity));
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
  return Push(
      BlockCommand(*f_Map, std::move(changes),
                   [x, y] { return QCoreApplication::translate("EditCommands", "Erase cell %1,%2").arg(x).arg(y); }),
      EraseRecord(x, y));
}

bool TMapDocument::PlacedIntoBlocks(int32_t before, std::function<QString()> name, const TRecordMaker& record) {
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
  return Push(BlockCommandMade(*f_Map, std::move(changes), std::move(name)), record);
}

bool TMapDocument::QuantitiesEditable() const {
  return f_Map->WritesAmounts() && !(f_Map->HasBlocks() && f_Map->ShownBlock() == TShownBlock::Disabled);
}

// Under Both in both blocks (so equal blocks stay equal), and in a line
// outside the blocks at that cell.
bool TMapDocument::SetQuantity(int16_t x, int16_t y, int16_t nameId, int32_t quantity) {
  if (!QuantitiesEditable())
    return false;
  const auto record = [x, y, nameId, quantity] {
    return QStringList{JournalRecord::kQuantity, QString::number(x), QString::number(y),
                       Engine->GetResName(nameId)->Eng(), QString::number(quantity)};
  };
  if (!f_Map->HasBlocks())
    return Push(QuantityCommand(*f_Map, x, y, nameId, quantity), record);
  TBlockChange change{nameId, x, y, f_Map->Blocks().StateOf(nameId, x, y), {}};
  change.After = change.Before;
  const uint8_t blocks = f_Map->EditedBlocks() | BlockBit(TResBlock::Outside);
  for (int b = 0; b < kResBlockCount; ++b)
    if ((blocks & (1u << b)) && (change.After.In & (1u << b)))
      change.After.Quantity[size_t(b)] = quantity;
  return Push(
      BlockCommand(
          *f_Map, {change},
          [quantity, x, y] {
            return QCoreApplication::translate("EditCommands", "Quantity %1 at %2,%3").arg(quantity).arg(x).arg(y);
          }),
      record);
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
  Record([shown] { return QStringList{JournalRecord::kBlock, BlockWord(shown)}; });
  f_Map->ShowBlock(shown);
  MapRebuilt(); // MapReplaced tells the views, the block controls among them
}

bool TMapDocument::EraseCell(int16_t x, int16_t y) {
  if (f_Map->HasBlocks())
    return EraseInBlocks(x, y);
  if (const TCell* cell = f_Map->GetCell(x, y); cell && f_Script) {
    std::vector<TResAt> keys;
    for (int16_t i = 0; i < cell->ResCount(); ++i)
      if (const TRes* res = cell->GetRes(i))
        keys.push_back({res->ResName()->Id(), x, y});
    f_Erased.Note(*f_Script, keys);
  }
  return Push(EraseCellCommand(*f_Map, x, y), EraseRecord(x, y));
}

// The journal keeps what a fill placed, not how it chose.
bool TMapDocument::AddRandomRess(int16_t count, bool unique, bool exceptSilk) {
  const int32_t before = f_Map->ResVisibleCount();
  if (f_Map->HasBlocks()) {
    f_Map->AddRandomRess(SelectedRegions(), count, unique, exceptSilk);
    return PlacedIntoBlocks(
        before, [] { return QCoreApplication::translate("EditCommands", "Add"); },
        [this, before] { return FillRecord(false, before); });
  }
  std::unique_ptr<TEditCommand> step = AddRandomRessCommand(*f_Map, SelectedRegions(), count, unique, exceptSilk);
  return Push(std::move(step), [this, before] { return FillRecord(false, before); });
}

bool TMapDocument::CreateOutsideRessVisible() {
  const int32_t before = f_Map->ResVisibleCount();
  if (f_Map->HasBlocks()) {
    f_Map->CreateOutsideRessVisible(SelectedRegions());
    return PlacedIntoBlocks(
        before, [] { return QCoreApplication::translate("EditCommands", "Create missing resources"); },
        [this, before] { return FillRecord(true, before); });
  }
  std::unique_ptr<TEditCommand> step = CreateOutsideRessCommand(*f_Map, SelectedRegions());
  return Push(std::move(step), [this, before] { return FillRecord(true, before); });
}

namespace {

// A name a resource line can carry and the reader read back: one word,
// without commas, comments or quotes.
bool LineName(const QString& name) {
  return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
    return c.unicode() <= 0x20 || c == u',' || c == u';' || c == u'"';
  });
}

bool IsNone(const QString& name) { return name.compare(u"none", Qt::CaseInsensitive) == 0; }

// The names of a line without its "none".
QStringList Held(const QStringList& names) {
  QStringList held;
  for (const QString& name : names)
    if (!IsNone(name))
      held.append(name);
  return held;
}

// A line left without names says none.
QStringList Line(QStringList held) { return held.isEmpty() ? QStringList{QStringLiteral("none")} : held; }

bool Holds(const QStringList& names, const QString& name) {
  return std::any_of(names.begin(), names.end(), [&name](const QString& held) { return SameResourceName(held, name); });
}

// "Region_A, Region_B, Region_C and 4 more" for the name of a step.
QString RegionNames(const std::vector<TRegionLineChange>& changes) {
  QStringList names;
  for (size_t i = 0; i < changes.size() && i < 3; ++i)
    names.append(changes[i].Region->Name());
  QString text = names.join(QStringLiteral(", "));
  if (changes.size() > 3)
    text = QCoreApplication::translate("EditCommands", "%1 and %2 more").arg(text).arg(changes.size() - 3);
  return text;
}

} // namespace

TMapDocument::TRegionEdit TMapDocument::EditRegionLines(const std::vector<const TRegion*>& regions,
                                                        const std::function<QStringList(const QStringList&)>& edit,
                                                        std::function<QString()> name, QStringList record) {
  TRegionEdit result;
  std::vector<TRegionLineChange> changes;
  std::unordered_set<const TRegion*> seen;
  for (const TRegion* region : regions) {
    const TRegionResources::TLine* line = f_RegionLines->LineOf(region);
    if (!line || !seen.insert(region).second)
      continue;
    if (!line->Editable) {
      result.Refused.push_back(region);
      continue;
    }
    QStringList after = edit(line->Names);
    if (after != line->Names)
      changes.push_back({line->Region, line->Names, std::move(after)});
  }
  if (changes.empty())
    return result;
  const QString regionNames = RegionNames(changes);
  for (const TRegionLineChange& change : changes)
    record.append(change.Region->Name());
  result.Changed = Push(RegionLinesCommand(*f_Map, *f_RegionLines, std::move(changes),
                                           [name = std::move(name), regionNames] { return name().arg(regionNames); }),
                        [&record] { return record; });
  return result;
}

TMapDocument::TRegionEdit TMapDocument::AddRegionResource(const std::vector<const TRegion*>& regions,
                                                          const QString& name) {
  const QString trimmed = name.trimmed();
  if (!LineName(trimmed) || IsNone(trimmed))
    return {};
  const QString declared = f_RegionLines->Declared().Spelling(trimmed);
  const QString spelled = declared.isEmpty() ? trimmed : declared;
  return EditRegionLines(
      regions,
      [&spelled](const QStringList& names) {
        return Holds(names, spelled) ? names : Held(names) + QStringList{spelled};
      },
      [spelled] {
        return QCoreApplication::translate("EditCommands", "Add %1 to the resource lines of %2").arg(spelled);
      },
      {JournalRecord::kLines, QStringLiteral("add"), spelled, QString()});
}

TMapDocument::TRegionEdit TMapDocument::RemoveRegionResource(const std::vector<const TRegion*>& regions,
                                                             const QString& name) {
  const QString trimmed = name.trimmed();
  if (!LineName(trimmed) || IsNone(trimmed))
    return {};
  return EditRegionLines(
      regions,
      [&trimmed](const QStringList& names) {
        if (!Holds(names, trimmed))
          return names;
        QStringList kept;
        for (const QString& held : Held(names))
          if (!SameResourceName(held, trimmed))
            kept.append(held);
        return Line(kept);
      },
      [trimmed] {
        return QCoreApplication::translate("EditCommands", "Remove %1 from the resource lines of %2").arg(trimmed);
      },
      {JournalRecord::kLines, QStringLiteral("remove"), trimmed, QString()});
}

TMapDocument::TRegionEdit TMapDocument::ReplaceRegionResource(const std::vector<const TRegion*>& regions,
                                                              const QString& from, const QString& to) {
  const QString old = from.trimmed(), trimmed = to.trimmed();
  if (!LineName(old) || !LineName(trimmed) || IsNone(old))
    return {};
  if (IsNone(trimmed))
    return RemoveRegionResource(regions, old);
  const QString declared = f_RegionLines->Declared().Spelling(trimmed);
  const QString spelled = declared.isEmpty() ? trimmed : declared;
  return EditRegionLines(
      regions,
      [&old, &spelled](const QStringList& names) {
        if (!Holds(names, old))
          return names;
        // The new name takes the old one's first place; further copies of
        // the old name go, and so does the new one's own place if it had one.
        const bool had = Holds(names, spelled) && !SameResourceName(old, spelled);
        QStringList result;
        bool placed = false;
        for (const QString& held : Held(names)) {
          if (SameResourceName(held, old)) {
            if (!placed && !had)
              result.append(spelled);
            placed = true;
          } else {
            result.append(held);
          }
        }
        return Line(result);
      },
      [old, spelled] {
        return QCoreApplication::translate("EditCommands", "Replace %1 with %2 in the resource lines of %3")
            .arg(old, spelled, QStringLiteral("%1"));
      },
      {JournalRecord::kLines, QStringLiteral("replace"), old, spelled});
}

QString TMapDocument::RefusalText(const std::vector<const TRegion*>& refused) {
  QStringList names;
  for (const TRegion* region : refused)
    names.append(region->Name());
  return QCoreApplication::translate("Files",
                                     "The blocks of %1 in descr_regions.txt have no resource line (the line after "
                                     "the colour is the triumph value), so their resources are not edited; add the "
                                     "line in a text editor first.")
      .arg(names.join(QStringLiteral(", ")));
}

void TMapDocument::LoadMapRegionsFromFile(const QString& fileName) {
  // A picture that cannot be read throws before the map changes.
  f_Map->LoadMapRegionsFromFile(fileName, true);
  f_PicturePath = fileName;
  Record([&fileName] { return PictureRecord(fileName); }); // reads the picture again: only for a journal
  if (IsModified())
    f_EditedOutsideHistory = true;
  f_Clearing = true;
  f_UndoStack.clear();
  f_Clearing = false;
  f_SeenIndex = 0;
  f_JournalFirst = f_JournalKnown = f_JournalNet = 0;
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

namespace {

bool ScriptChangedOnDisk(const TStratScript& script) {
  const QFileInfo info(script.FileName());
  if (!info.isFile() || info.size() != script.ReadSize() || info.lastModified() != script.ReadTime())
    return true;
  QFile file(script.FileName());
  return !file.open(QIODevice::ReadOnly) || file.readAll() != script.Bytes();
}

// Keeps the version a write replaces: as the .bak once a run (`backupMade`),
// or always when it is the one found on disk, and among the file's versions
// in the user's data folder. Gives the bytes replaced, for putting back.
std::optional<QByteArray> KeepReplaced(const TStratScript& script, bool changedOnDisk, bool& backupMade) {
  const QString path = script.FileName();
  const QString backup = path + QStringLiteral(".bak");
  std::optional<QByteArray> replaced;
  if (!changedOnDisk) {
    replaced = script.Bytes();
    if (!backupMade)
      WriteBytes(backup, script.Bytes());
    backupMade = true;
  } else if (QFile::exists(path)) {
    replaced = ReadBytes(path);
    WriteBytes(backup, *replaced);
    backupMade = true;
  }
  if (replaced)
    TBackupStore(path).Keep(*replaced);
  return replaced;
}

} // namespace

TRegionsRewrite TMapDocument::RewriteRegions() const { return RewriteRegionLines(*f_RegionLines); }

bool TMapDocument::RegionsChangedOnDisk() const {
  const TStratScript* text = f_RegionLines->Script().Text();
  return text && text->ReadSize() >= 0 && ScriptChangedOnDisk(*text);
}

bool TMapDocument::ChangedOnDisk() const { return !FilesChangedOnDisk().isEmpty(); }

QStringList TMapDocument::FilesChangedOnDisk() const {
  QStringList files;
  if (f_Script && ScriptChangedOnDisk(*f_Script))
    files.append(f_Script->FileName());
  if (f_RegionLines->Edited() && RegionsChangedOnDisk())
    files.append(f_RegionLines->Script().Text()->FileName());
  return files;
}

TMapDocument::TWritten TMapDocument::WriteStrat(bool overwrite) {
  if (!f_Script)
    throw TFileError(QCoreApplication::translate(
        "Files", "No descr_strat.txt was read for this map: there is nothing to write into."));
  const QString path = f_Script->FileName();
  TStratRewrite rewrite = Rewrite();
  TRegionsRewrite regions = RewriteRegions();
  const QString regionsPath = regions.Changed() ? f_RegionLines->Script().Text()->FileName() : QString();
  for (const auto& [name, file] : {std::pair(rewrite.Unencodable, path), std::pair(regions.Unencodable, regionsPath)})
    if (!name.isEmpty())
      throw TFileError(QCoreApplication::translate(
                           "Files", "Cannot write \"%1\" into \"%2\": its code page has no letters for that name.")
                           .arg(name, file));
  const bool changedOnDisk = ScriptChangedOnDisk(*f_Script);
  const bool regionsChangedOnDisk = regions.Changed() && RegionsChangedOnDisk();
  if ((changedOnDisk || regionsChangedOnDisk) && !overwrite)
    throw TFileChangedError(
        QCoreApplication::translate("Files", "\"%1\" changed on disk since it was read; nothing was written.")
            .arg(changedOnDisk ? path : regionsPath));
  TWritten written{false, rewrite.Kept, rewrite.Removed, rewrite.Added};
  if (!rewrite.Changed() && !changedOnDisk && !regions.Changed()) {
    SetEditedOutsideHistory(false);
    f_UndoStack.setClean();
    JournalSaved();
    return written;
  }

  // Neither version is lost: the one found on disk when it changed there,
  // else, once a run, the one that was read. Every version a write replaces
  // also joins the versions kept in the user's data folder.
  std::optional<QByteArray> replaced;
  const bool stratWritten = rewrite.Changed() || changedOnDisk;
  if (stratWritten) {
    replaced = KeepReplaced(*f_Script, changedOnDisk, f_BackupMade);
    WriteBytes(path, rewrite.Bytes);
  }
  if (regions.Changed()) {
    try {
      written.RegionLines = int32_t(regions.Changes.size());
      WriteRegions(std::move(regions), regionsChangedOnDisk);
      written.RegionsWritten = true;
    } catch (const TFileError& error) {
      if (!stratWritten)
        throw;
      // One save is one act: the strategy file goes back as it was.
      QString message = error.Message() + u' ';
      try {
        if (replaced)
          WriteBytes(path, *replaced);
        else
          QFile::remove(path);
        // The bytes on disk are the ones read again: only their time is new.
        if (replaced && *replaced == f_Script->Bytes()) {
          const QFileInfo info(path);
          f_Script->SetReadStamp(info.size(), info.lastModified());
        }
        message += QCoreApplication::translate("Files", "\"%1\" was put back as it was before this save.")
                       .arg(QDir::toNativeSeparators(path));
      } catch (const TFileError& putBack) {
        message += putBack.Message() + u' ' +
                   QCoreApplication::translate("Files", "Its version before this save is kept as \"%1\".")
                       .arg(QDir::toNativeSeparators(path + QStringLiteral(".bak")));
      }
      throw TFileError(message);
    }
  }

  if (stratWritten) {
    const QFileInfo info(path);
    rewrite.Script->SetReadStamp(info.size(), info.lastModified());
    f_Script = std::move(rewrite.Script);
    written.Written = true;
  }
  SetEditedOutsideHistory(false);
  f_UndoStack.setClean();
  JournalSaved();
  return written;
}

void TMapDocument::WriteRegions(TRegionsRewrite rewrite, bool changedOnDisk) {
  const TStratScript& script = *f_RegionLines->Script().Text();
  const QString path = script.FileName();
  KeepReplaced(script, changedOnDisk, f_RegionsBackupMade);
  WriteBytes(path, rewrite.Bytes);
  const QFileInfo info(path);
  rewrite.Script->SetReadStamp(info.size(), info.lastModified());
  f_RegionLines->Written(std::move(rewrite.Script));
}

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
  const bool regions = RegionsChangedOnDisk();
  if (regions) // read first: a file that cannot be read leaves everything as it was
    ReadRegionLines(f_RegionLines->Script().Text()->FileName());
  TReapplied result = ReloadStratLines();
  if (regions)
    ReloadRegionLines();
  if (f_KeepingJournal) // the journal's files are the ones read now
    BeginJournal();
  return result;
}

// The regions' blocks as the map has them, matched with the blocks of the
// file read again: the same block in the same place, else the first block
// of the region's name not yet taken.
void TMapDocument::ReloadRegionLines() {
  std::unique_ptr<TRegionsScript> again = ReadRegionLines(f_RegionLines->Script().Text()->FileName());
  std::vector<TRegionsScript::TBlock> blocks = again->Blocks();
  const std::vector<TRegionResources::TLine> before = f_RegionLines->Lines();
  std::vector<bool> taken(blocks.size(), false);
  for (size_t i = 0; i < before.size(); ++i) {
    size_t k = i < blocks.size() && !taken[i] && blocks[i].Name == before[i].Region->Name() ? i : blocks.size();
    for (size_t j = 0; k == blocks.size() && j < blocks.size(); ++j)
      if (!taken[j] && blocks[j].Name == before[i].Region->Name())
        k = j;
    if (k < blocks.size()) {
      taken[k] = true;
      blocks[k].Region = before[i].Region;
    }
  }
  again->SetBlocks(std::move(blocks));
  f_RegionLines->ReadAgain(std::move(again));

  // The map's described lists follow the new file, with no step: the
  // history went with the strategy file read again.
  std::vector<TRegionLineChange> changes;
  for (const TRegionResources::TLine& old : before) {
    const TRegionResources::TLine* now = f_RegionLines->LineOf(old.Region);
    if (!now)
      continue;
    if (now->Read != old.Names) {
      std::vector<TResName*> entries;
      for (const QString& name : now->Read)
        if (TResName* entry = Engine->FindOrAddResName(name, QString()))
          entries.push_back(entry);
      f_Map->Redescribe(*old.Region, entries);
    }
    if (!now->Editable || old.Names == old.Read)
      continue;
    // The unsaved edit, made on the new line: the names it took off go,
    // the ones it added come at the end.
    QStringList names = Held(now->Read);
    for (const QString& name : Held(old.Read))
      if (!Holds(old.Names, name))
        names.removeIf([&name](const QString& held) { return SameResourceName(held, name); });
    for (const QString& name : Held(old.Names))
      if (!Holds(old.Read, name) && !Holds(names, name))
        names.append(name);
    if (Line(names) != now->Names)
      changes.push_back({old.Region, now->Names, Line(names)});
  }
  if (f_Check)
    f_Check->RecheckAll();
  emit CheckRedone();
  Push(RegionLinesCommand(*f_Map, *f_RegionLines, std::move(changes), [] {
    return QCoreApplication::translate("EditCommands", "Unsaved edits of resource lines made again");
  }));
}

TMapDocument::TReapplied TMapDocument::ReloadStratLines() {
  if (!f_Script)
    throw TFileError(QCoreApplication::translate(
        "Files", "No descr_strat.txt was read for this map: there is nothing to read again."));
  auto again = std::make_unique<TStratScript>(TStratScript::ReadFile(f_Script->FileName()));
  if (f_Map->HasBlocks())
    return ReloadBlocks(std::move(again));

  // The edits not yet written, as the writer would see them: placed lines
  // whose resource is gone, resources without a line.
  const TUnsavedEdits edits = UnsavedEdits(*f_Script, *f_Map);
  const std::vector<TResAt>& erase = edits.Erase;
  std::vector<TResAt> place;
  std::vector<int32_t> amounts;
  for (const TUnsavedEdits::TAmount& placed : edits.Place) {
    place.push_back(placed.At);
    amounts.push_back(placed.Amount);
  }

  TakeScriptReadAgain(std::move(again));
  MapRebuilt();
  // The lines the erasures take out of the new file come back on undo.
  f_Erased.Note(*f_Script, erase);
  TReapplied result;
  std::unique_ptr<TEditCommand> step =
      EraseAndPlaceCommand(*f_Map, erase, place, &result.NotErased, &result.NotPlaced, amounts);
  result.Applied = int32_t(erase.size() + place.size() - result.NotErased.size() - result.NotPlaced.size());
  Push(std::move(step));
  return result;
}

// The unsaved edits of a script with quantity blocks, block by block: the
// resources the blocks gained or lost and the quantities changed since the
// file was read, made again on the blocks as the file has them now.
TMapDocument::TReapplied TMapDocument::ReloadBlocks(std::unique_ptr<TStratScript> again) {
  const std::vector<TBlockChange> edits = UnsavedEdits(*f_Script, *f_Map).States;
  const TShownBlock shown = f_Map->ShownBlock();

  TakeScriptReadAgain(std::move(again));
  f_Map->ShowBlock(shown);
  MapRebuilt();

  TReapplied result;
  std::vector<TBlockChange> changes;
  for (const TBlockChange& edit : edits) {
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
