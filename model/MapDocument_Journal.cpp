// SPDX-License-Identifier: MIT
// The document's edit journal: what each edit records, when a journal
// begins and ends, and the edits a replay makes that no window command
// makes (a fill's placements given, the unsaved edits a journal began with).
#include "catalogue/Engine.h"
#include "model/EditCommands.h"
#include "model/EditJournal.h"
#include "model/JournalFolder.h"
#include "model/JournalRecords.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/RegionLineCommands.h"
#include "model/RegionResources.h"
#include "model/UnsavedEdits.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Journal fields are decimal text; a 64-bit parameter lets every int16_t and int32_t field go
// through this one helper.
QString Number(int64_t n) { return QString::number(n); }

// An empty list is written as "-" so the field is never blank and a record's field count stays
// fixed, e.g. {3, 7} gives "3,7" and {} gives "-".
QString Numbers(const std::vector<int32_t>& list) {
  if (list.empty())
    return QStringLiteral("-");
  QStringList parts;
  for (const int32_t n : list)
    parts.append(Number(n));
  return parts.join(u',');
}

// The reverse of Numbers: "-" gives an empty list, "3,7" gives {3, 7}; a part that is not a number
// becomes 0 through toInt.
std::vector<int32_t> NumbersOf(const QString& text) {
  std::vector<int32_t> list;
  if (text != u"-")
    for (const QString& part : text.split(u','))
      list.push_back(part.toInt());
  return list;
}

// Records name resources by their English name rather than by id; the id must be one the global
// Engine knows.
QString EngOf(int16_t nameId) { return Engine->GetResName(nameId)->Eng(); }

} // namespace

// Uses the file the script was actually read from when there is one, and otherwise the location's
// descr_strat.txt; the folder of that file names the journal.
QString TMapDocument::JournalCampaign() const {
  const QString strat = f_Script ? f_Script->FileName() : f_Location.Files.DescrStrat;
  return QFileInfo(strat).absolutePath();
}

// With nothing unsaved, the journal file waits for the first change (JournalBeforeChange); with
// unsaved edits it is made now, so they are kept at once.
void TMapDocument::KeepJournal(const QString& root) {
  f_JournalRoot = root;
  f_KeepingJournal = true;
  if (IsModified())
    BeginJournal();
}

// Unlike JournalSaved, this also clears the keeping flag, so later changes write no journal at
// all.
void TMapDocument::EndJournal() {
  if (f_Journal)
    f_Journal->Done();
  f_Journal.reset();
  f_KeepingJournal = false;
}

// Before the first change the document is as its files: the journal begins
// with nothing but their fingerprints.
void TMapDocument::JournalBeforeChange() {
  if (f_KeepingJournal && !f_Journal)
    BeginJournal();
}

// Keeps f_KeepingJournal set, so the next Record begins a fresh journal from the saved files.
void TMapDocument::JournalSaved() {
  if (f_Journal)
    f_Journal->Done();
  f_Journal.reset();
}

// The record maker runs only while a journal is kept, so building a record costs nothing
// otherwise; the journal file is made before the first record is appended.
void TMapDocument::Record(const TRecordMaker& record) {
  if (!record || !f_KeepingJournal)
    return;
  JournalBeforeChange();
  if (f_Journal)
    f_Journal->Append(record());
}

// The journal opens with the campaign's files in a fixed order, then the picture read, the shown
// block and the unsaved edits; later records are steps on top of that start.
void TMapDocument::BeginJournal() {
  QStringList files;
  for (const QString& file : {f_Location.Files.DescrStrat, f_Location.Files.DescrRegions, f_Location.Files.MapRegions,
                              f_Location.Files.MapFeatures, f_Location.ModResources, f_Location.Buildings})
    if (!file.isEmpty())
      files.append(file);
  // Without a location, the strategy script's own file stands in for the list.
  if (files.isEmpty() && f_Script) // a map read without a campaign location
    files.append(f_Script->FileName());
  // The regions script is added only when the location does not already list descr_regions.txt, so
  // it is never named twice.
  if (const TStratScript* regions = f_RegionLines->Script().Text(); regions && f_Location.Files.DescrRegions.isEmpty())
    files.append(regions->FileName());
  const QString campaign = JournalCampaign();
  // An empty path is passed when KeepJournal got no root.
  auto journal = std::make_unique<TEditJournal>(
      campaign, files, f_JournalRoot.isEmpty() ? QString() : TJournalFolder(campaign, f_JournalRoot).NewJournalPath());
  connect(journal.get(), &TEditJournal::WriteFailed, this, &TMapDocument::JournalFailed);
  // The picture and the shown block are recorded before any edit, since the edits' cells and
  // quantities refer to them.
  if (!f_PicturePath.isEmpty())
    journal->Append(PictureRecord(f_PicturePath));
  if (f_Map->HasBlocks())
    journal->Append({JournalRecord::kBlock, BlockWord(f_Map->ShownBlock())});
  // f_JournalNet counts the net record as one step, which index records add in JournalMoved.
  f_JournalNet = 0;
  if (IsModified()) {
    journal->Append(NetRecord());
    f_JournalNet = 1;
  }
  // The new journal is written out before the old one is ended, so the unsaved edits are always
  // held by at least one journal.
  journal->Sync();
  if (f_Journal)
    f_Journal->Done(); // only now: the new one holds the edits
  f_Journal = std::move(journal);
  // Both bounds start at the current index: the journal covers no pushed steps yet.
  f_JournalFirst = f_JournalKnown = f_UndoStack.index();
}

// An undo, a redo or a jump among the steps the journal holds is recorded
// as the number of its steps that stand; a move past them begins another
// journal, from the unsaved edits as they are after it.
void TMapDocument::JournalMoved(int index) {
  if (!f_KeepingJournal)
    return;
  // A move below the journal's first step or beyond the last step it recorded cannot be told as a
  // count, so a new journal starts from the edits as they now stand.
  if (!f_Journal || index < f_JournalFirst || index > f_JournalKnown) {
    BeginJournal();
    return;
  }
  // E.g. a journal begun at index 5 with a net record (f_JournalNet 1) that sees an undo to index
  // 6 writes "2": the net step plus one pushed step.
  f_Journal->Append({JournalRecord::kIndex, Number(index - f_JournalFirst + f_JournalNet)});
}

// Records each resource the fill appended after index `before` as four fields, English name, x, y,
// amount, with the quantity for new resources up front; e.g. before 10 and 12 visible gives two
// entries.
QStringList TMapDocument::FillRecord(bool create, int32_t before) const {
  QStringList record{JournalRecord::kFill, create ? QStringLiteral("create") : QStringLiteral("add"),
                     Number(f_NewQuantity)};
  for (int32_t i = before; i < f_Map->ResVisibleCount(); ++i) {
    const TRes* res = f_Map->GetResVisible(i);
    record << res->Eng() << Number(res->x()) << Number(res->y()) << Number(res->Amount());
  }
  return record;
}

// Each entry starts with its letter: E erase, P place, Q quantity, S block state, L resource line.
// An S entry gives In, then one quantity and one Numbers field per block; an L entry gives its
// name count so a reader knows where the names end.
QStringList TMapDocument::NetRecord() const {
  QStringList record{JournalRecord::kNet};
  if (f_Script) {
    const TUnsavedEdits edits = UnsavedEdits(*f_Script, *f_Map);
    for (const TResAt& at : edits.Erase)
      record << QStringLiteral("E") << EngOf(at.NameId) << Number(at.x) << Number(at.y);
    for (const TUnsavedEdits::TAmount& placed : edits.Place)
      record << QStringLiteral("P") << EngOf(placed.At.NameId) << Number(placed.At.x) << Number(placed.At.y)
             << Number(placed.Amount);
    for (const TUnsavedEdits::TAmount& changed : edits.Quantity)
      record << QStringLiteral("Q") << EngOf(changed.At.NameId) << Number(changed.At.x) << Number(changed.At.y)
             << Number(changed.Amount);
    for (const TBlockChange& change : edits.States) {
      const TResBlocks::TState& s = change.After;
      record << QStringLiteral("S") << EngOf(change.NameId) << Number(change.x) << Number(change.y) << Number(s.In);
      for (const int32_t quantity : s.Quantity)
        record << Number(quantity);
      for (const std::vector<int32_t>& more : s.More)
        record << Numbers(more);
    }
  }
  // Only lines that differ from what was read are recorded.
  for (const TRegionResources::TLine& line : f_RegionLines->Lines())
    if (line.Names != line.Read)
      record << QStringLiteral("L") << line.Region->Name() << Number(line.Names.size()) << line.Names;
  return record;
}

// Placements AddResVisibleByXY refuses are skipped; when none stands, no step is pushed and the
// result is false.
bool TMapDocument::PlaceFilled(bool create, int32_t quantity, const std::vector<TPlacement>& placed) {
  const int32_t before = f_Map->ResVisibleCount();
  for (const TPlacement& p : placed)
    if (TRes* res = f_Map->AddResVisibleByXY(p.x, p.y, Engine->GetResName(p.NameId)))
      res->SetAmount(p.Amount);
  if (f_Map->ResVisibleCount() == before)
    return false;
  // The untranslated text is kept, and translated only when a name is asked for, so the step
  // follows the current interface language.
  const char* text =
      create ? QT_TRANSLATE_NOOP("EditCommands", "Create missing resources") : QT_TRANSLATE_NOOP("EditCommands", "Add");
  const TRecordMaker record = [this, create, before] { return FillRecord(create, before); };
  if (f_Map->HasBlocks()) {
    // The replayed quantity stands in f_NewQuantity only during PlacedIntoBlocks, and FillRecord
    // reads it from there; the user's setting comes back afterwards.
    const int32_t kept = std::exchange(f_NewQuantity, quantity);
    const bool pushed = PlacedIntoBlocks(
        before, [text] { return QCoreApplication::translate("EditCommands", text); }, record);
    f_NewQuantity = kept;
    return pushed;
  }
  return Push(PlacedSinceCommand(*f_Map, before, text), record);
}

namespace {

QString NoLongerText(const QString& what, const QString& why) {
  return QCoreApplication::translate("Journal", "%1: %2").arg(what, why);
}

// "wine 12,34": a resource as the report names it.
QString ResText(const QString& eng, int x, int y) { return QStringLiteral("%1 %2,%3").arg(eng).arg(x).arg(y); }

} // namespace

// Parsed as JournalRecordProblem checked it: each entry starts with its
// letter and has its fields.
int TMapDocument::ApplyNet(const QStringList& f, QStringList* skipped) {
  // A null `skipped` simply drops the reasons.
  auto skip = [skipped](const QString& what, const QString& why) {
    if (skipped)
      skipped->append(NoLongerText(what, why));
  };
  std::vector<TResAt> erase, place;
  std::vector<int32_t> amounts;
  std::vector<std::pair<TResAt, int32_t>> quantities;
  std::vector<TBlockChange> states;
  std::vector<TRegionLineChange> lines;
  // Index 0 is the record's kind; each entry's width comes from NetEntrySize, since L and S
  // entries vary in length.
  for (qsizetype i = 1; i < f.size(); i += NetEntrySize(f, i)) {
    const QString& kind = f[i];
    if (kind == u"L") {
      const QString& region = f[i + 1];
      // Names follow the letter, the region name and the count.
      const QStringList names = f.mid(i + 3, NetEntrySize(f, i) - 3);
      const TRegionResources::TLine* line = f_RegionLines->LineNamed(region);
      if (!line)
        skip(region, QCoreApplication::translate("Journal", "the campaign has no such region now"));
      else if (!line->Editable)
        skip(region, QCoreApplication::translate("Journal", "its block has no resource line now"));
      else if (line->Names != names)
        lines.push_back({line->Region, line->Names, names});
      continue;
    }
    TResName* name = Engine->ResNameByEng(f[i + 1]);
    // An unknown name gets id -1 here, but the entry is skipped below before that id is used.
    const TResAt at{name ? name->Id() : int16_t(-1), int16_t(f[i + 2].toInt()), int16_t(f[i + 3].toInt())};
    if (!name) {
      skip(ResText(f[i + 1], at.x, at.y),
           QCoreApplication::translate("Journal", "the campaign does not know the type"));
    } else if (kind == u"E") {
      erase.push_back(at);
    } else if (kind == u"P") {
      place.push_back(at);
      amounts.push_back(f[i + 4].toInt());
    } else if (kind == u"Q") {
      quantities.push_back({at, f[i + 4].toInt()});
    } else {
      // The state before is taken from the blocks as they are now, so an undo of this step
      // restores the current state.
      TBlockChange change{at.NameId, at.x, at.y, f_Map->Blocks().StateOf(at.NameId, at.x, at.y), {}};
      change.After.In = uint8_t(f[i + 4].toInt());
      for (int b = 0; b < kResBlockCount; ++b) {
        change.After.Quantity[size_t(b)] = f[i + 5 + b].toInt();
        change.After.More[size_t(b)] = NumbersOf(f[i + 8 + b]);
      }
      states.push_back(change);
    }
  }

  const auto name = [] { return QCoreApplication::translate("EditCommands", "Unsaved edits made again"); };
  int steps = 0;
  // The erased lines are noted before the erasures, for the writes after an undo.
  if (f_Script && !erase.empty())
    f_Erased.Note(*f_Script, erase);
  std::vector<TResAt> notErased, notPlaced;
  // Push returns whether a step was made, so `steps` counts only groups that changed something;
  // each quantity change below is a step of its own.
  steps += Push(EraseAndPlaceCommand(*f_Map, erase, place, &notErased, &notPlaced, amounts));
  for (const TResAt& at : notErased)
    skip(ResText(EngOf(at.NameId), at.x, at.y), QCoreApplication::translate("Journal", "the file no longer places it"));
  for (const TResAt& at : notPlaced)
    skip(ResText(EngOf(at.NameId), at.x, at.y),
         QCoreApplication::translate("Journal", "it is there already or cannot stand there"));
  for (const auto& [at, quantity] : quantities)
    steps += Push(QuantityCommand(*f_Map, at.x, at.y, at.NameId, quantity));
  steps += Push(BlockCommand(*f_Map, std::move(states), name));
  steps += Push(RegionLinesCommand(*f_Map, *f_RegionLines, std::move(lines), [] {
    return QCoreApplication::translate("EditCommands", "Unsaved edits of resource lines made again");
  }));
  return steps;
}
