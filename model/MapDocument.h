// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/FileError.h"
#include "model/CampaignFolder.h"
#include "model/Controls.h"
#include "model/Region.h"
#include "model/RegionsWriter.h"
#include "model/ResAt.h"
#include "model/StratWriter.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TEditCommand;
class TEditJournal;
class TEngine;
class TMap;
class TMapCheck;
class TRegion;
class TRegionListModel;
class TRegionResources;
class TRequirements;
class TRes;
class TResName;

// descr_strat.txt or descr_regions.txt changed on disk since it was read:
// writing would lose the other version unless the user says so.
class TFileChangedError : public TFileError {
public:
  using TFileError::TFileError;
};

// One open campaign: the map, descr_strat.txt as read, the history of edits,
// whether there are edits not yet written, the map check kept up to date,
// and the region list with its selection. The window and the command line
// edit through it, so that every edit is a step of the history; the views
// read it and follow its signals, and learn of a change no other way, so
// that an edit, an undo, a redo and another picture reach every view alike.
class TMapDocument : public QObject {
  Q_OBJECT
public:
  // Takes over the map and the strategy file it read.
  explicit TMapDocument(std::unique_ptr<TMap> map, QObject* parent = nullptr);
  // As a campaign is opened: also the catalogue made for it (nullptr when the
  // caller keeps one), which goes after the map, and where its files are.
  TMapDocument(std::unique_ptr<TMap> map, std::unique_ptr<TEngine> catalogue, TCampaignLocation location,
               QObject* parent = nullptr);
  ~TMapDocument() override;

  TMap& Map() const { return *f_Map; }
  // The catalogue made for this campaign, nullptr when the document was given
  // a map read with a catalogue it does not own.
  TEngine* Catalogue() const { return f_Catalogue.get(); }
  // Where the campaign's files are; empty for a map given without them.
  const TCampaignLocation& Location() const { return f_Location; }
  // nullptr when the map's resource lines did not come from a file.
  const TStratScript* StratScript() const { return f_Script.get(); }
  QUndoStack& UndoStack() { return f_UndoStack; }
  // The interface language changed: every step of the history is named
  // again in it, the region list's texts follow, and LanguageChanged tells
  // the views.
  void Retranslate();

  // ---- Regions ----
  // The region list (row 0 "All regions", then the regions in the map's
  // order) and which of its rows are selected. A list widget shows them;
  // the fills and the region description act on the selection.
  TRegionListModel& RegionList() const { return *f_RegionList; }
  QItemSelectionModel& RegionSelection() const { return *f_RegionSelection; }
  // Selects these rows of the region list alone.
  void SelectRegionRows(const std::vector<int>& rows);
  // Whether row 0, every region, is selected.
  bool AllRegionsSelected() const;
  // The regions the selection stands for, in list order: every region when
  // row 0 is selected.
  std::vector<TRegion*> SelectedRegions() const;
  // The region description of the selection.
  QString RegionsDescription() const;
  // The check of the map as it is now, run in whole at the first call.
  const TMapCheck& Check() const;

  // Edits not yet written into descr_strat.txt.
  bool IsModified() const { return f_EditedOutsideHistory || !f_UndoStack.isClean(); }

  // ---- Edits ----
  // Each edit that changes something becomes one step of the history; each
  // returns whether it changed something.
  // A new resource takes the quantity given, or NewQuantity() (in a script
  // whose lines carry quantities).
  bool PlaceRes(int16_t x, int16_t y, TResName* name, int32_t quantity = -1);
  bool EraseCell(int16_t x, int16_t y);
  // The quantity of the resource of that name on cell (x, y): in a script
  // with quantity blocks in the blocks the map edits (QuantitiesEditable
  // says when it can).
  bool SetQuantity(int16_t x, int16_t y, int16_t nameId, int32_t quantity);
  bool AddRandomRess(int16_t count, bool unique, bool exceptSilk);
  bool CreateOutsideRessVisible();
  // The quantity of new resources, 1 to 99.
  int32_t NewQuantity() const { return f_NewQuantity; }
  void SetNewQuantity(int32_t quantity) { f_NewQuantity = quantity; }
  // Whether quantities can be seen and changed: the resource lines carry
  // them, and the map does not show the block the game reads when its
  // quantities are off (where they mean nothing).
  bool QuantitiesEditable() const;
  // Shows another quantity block; the history stays, as its steps know the
  // blocks they changed.
  void ShowBlock(TShownBlock shown);

  // ---- The resource lines of descr_regions.txt ----
  // Each described region's resource line as read and as edited, with the
  // names the campaign declares (its type list and the hidden_resources
  // line of export_descr_buildings.txt).
  const TRegionResources& RegionResources() const { return *f_RegionLines; }
  // What an edit of resource lines did: whether it changed a line (then it
  // is one step of the history), and the regions it left alone because
  // their block lacks the resource line.
  struct TRegionEdit {
    bool Changed = false;
    std::vector<const TRegion*> Refused;
  };
  // Adds the name to the line of each region that lacks it (in the declared
  // spelling when declared; "none" gives way to it).
  TRegionEdit AddRegionResource(const std::vector<const TRegion*>& regions, const QString& name);
  // Takes the name off the line of each region that holds it (every time it
  // stands there); a line left without names says none.
  TRegionEdit RemoveRegionResource(const std::vector<const TRegion*>& regions, const QString& name);
  // Puts `to` in the place of `from` on the line of each region that holds
  // `from`; where `to` stands already, `from` only goes.
  TRegionEdit ReplaceRegionResource(const std::vector<const TRegion*>& regions, const QString& from, const QString& to);
  // The message for the regions an edit left alone, in the interface language.
  static QString RefusalText(const std::vector<const TRegion*>& refused);
  // The requirements of export_descr_buildings.txt that name resources,
  // read when first asked for (none without the file).
  const TRequirements& Requirements() const;

  // Reads another region picture: the resources stay, the history goes (its
  // steps know the cells of the old picture); its edits stay unsaved.
  void LoadMapRegionsFromFile(const QString& fileName);

  // ---- descr_strat.txt ----
  // What writing would produce now.
  TStratRewrite Rewrite() const;
  // What writing would make of descr_regions.txt.
  TRegionsRewrite RewriteRegions() const;
  // Whether a file on disk is no longer the one that was read (its size,
  // time or content changed, or it is gone): descr_strat.txt, or
  // descr_regions.txt once it has edits to write.
  bool ChangedOnDisk() const;
  // Those files, descr_strat.txt first.
  QStringList FilesChangedOnDisk() const;
  struct TWritten {
    bool Written = false; // false: nothing had changed, the file was not touched
    int32_t Kept = 0;
    int32_t Removed = 0;
    int32_t Added = 0;
    bool RegionsWritten = false; // descr_regions.txt was written too
    int32_t RegionLines = 0;     // its resource lines changed
  };
  // Writes the edits into the file. Before the first write the file as read
  // is kept beside it as descr_strat.txt.bak, and every version a write
  // replaces joins the file's versions in the user's data folder
  // (TBackupStore). Throws TFileChangedError when
  // the file changed on disk (unless `overwrite`: then the version found on
  // disk becomes the .bak), and TFileError when the file cannot be written or
  // a name has no codes in its code page; the file and the edits stay then.
  // Edited resource lines of descr_regions.txt are written in the same act,
  // kept and backed up alike, after descr_strat.txt: when that second write
  // fails, descr_strat.txt gets back the bytes it had, and the error says so.
  TWritten WriteStrat(bool overwrite = false);

  // What reading the file again did with the edits not yet written.
  struct TReapplied {
    int32_t Applied = 0;
    // Edits the file as it is now makes pointless: resources to erase that
    // it no longer places, resources to place that it places already.
    std::vector<TResAt> NotErased;
    std::vector<TResAt> NotPlaced;
  };
  // Reads descr_strat.txt again as it is on disk (another editor changed it)
  // and makes the edits not yet written on it: the resources placed and
  // erased since it was last read or written, matched by name and cell as
  // the writer matches them. They become one step of the history, which
  // loses the steps before (they were steps on the old file); the map then
  // differs from the file by exactly those edits. Throws TFileError when the
  // file cannot be read; the map and the history stay then. When
  // descr_regions.txt changed on disk too, its resource lines are read
  // again and the unsaved edits of them made on the new lines, as one more
  // step.
  TReapplied ReloadStrat();

  // ---- The edit journal (EditJournal.h) ----
  // Keeps a journal of the unsaved edits from now on, in the journals of
  // this campaign under `root` (empty: the user's data folder's). The file
  // is made at the first change (opening a campaign reads no file twice),
  // at once when there are unsaved edits already. A save ends it, and the
  // next change begins the next; a change the journal cannot tell as steps
  // (the strategy file read again, an undo past the journal's first step)
  // begins the next with the unsaved edits as one step. Throws TFileError
  // when the journal cannot be made.
  void KeepJournal(const QString& root = QString());
  // The journal being written, nullptr before the first change and when none is kept.
  const TEditJournal* Journal() const { return f_Journal.get(); }
  bool KeepsJournal() const { return f_KeepingJournal; }
  // The edits are given up or saved and the document goes: its journal goes.
  void EndJournal();
  // The root given to KeepJournal.
  const QString& JournalRoot() const { return f_JournalRoot; }
  // The folder of descr_strat.txt, which names the campaign's journals.
  QString JournalCampaign() const;

  // A journal record, made when asked for (JournalRecords.h).
  using TRecordMaker = std::function<QStringList()>;

  // For replaying a journal: what a fill placed, placed again in that order
  // as one step (quantity: the new resources' quantity in the blocks).
  struct TPlacement {
    int16_t NameId;
    int16_t x;
    int16_t y;
    int32_t Amount;
  };
  bool PlaceFilled(bool create, int32_t quantity, const std::vector<TPlacement>& placed);
  // The unsaved edits a journal began with (its "net" record's fields),
  // made as steps; gives how many steps, and in `skipped` what no longer
  // applies.
  int ApplyNet(const QStringList& fields, QStringList* skipped);

signals:
  // The journal cannot be written (the reason given): edits are not kept
  // against a crash until the next save. Said once a journal.
  void JournalFailed(const QString& reason);
  void ModifiedChanged(bool modified);
  // The map's picture has a new size (in pixels at the map's scale), and
  // is to be drawn whole.
  void PictureResized(QSize size);
  // These pixels of the map's picture are to be drawn again.
  void PictureChanged(QRect rect);
  // Other rows of the region list are selected.
  void RegionSelectionChanged();
  // The interface language changed; texts the document makes follow it.
  void LanguageChanged();
  // Resources were placed or erased on these cells, by an edit, an undo or a
  // redo (several steps at once when the history jumps). The check is up to
  // date when this comes.
  void CellsChanged(const std::vector<QPoint>& cells);
  // Another region picture was read, or the strategy file read again: every
  // cell and region may differ.
  void MapReplaced();
  // An undo or a redo applied the step that changed this cell (for a step
  // over many cells, the first): the cell the user is shown.
  void StepApplied(QPoint cell);
  // The check's findings of these groups were made anew: they replace every
  // finding of the same groups (TMapCheck::FindingsOf).
  void CheckUpdated(const std::vector<uint64_t>& groups);
  // The whole check was run again.
  void CheckRedone();
  // The resource lines of these regions changed, by an edit, an undo, a redo
  // or a jump through the history; the check is up to date when this comes.
  void RegionResourcesChanged(const std::vector<const TRegion*>& regions);

private:
  // Writes the record into the journal, then pushes the step; neither when
  // there is no step.
  bool Push(std::unique_ptr<TEditCommand> step, const TRecordMaker& record = {});
  // Makes the record and writes it, only while a journal is kept.
  void Record(const TRecordMaker& record);
  // Makes the journal's file at the first change.
  void JournalBeforeChange();
  // The files hold the edits: the journal goes, the next change begins the next.
  void JournalSaved();
  // A new journal, beginning with the unsaved edits when there are some; the
  // one before goes once the new one holds them.
  void BeginJournal();
  void JournalMoved(int index);
  QStringList NetRecord() const;
  QStringList FillRecord(bool create, int32_t before) const;
  bool PlaceInBlocks(int16_t x, int16_t y, TResName* name, int32_t quantity);
  bool EraseInBlocks(int16_t x, int16_t y);
  // The resources an operation of the map placed, put into the blocks it edits.
  bool PlacedIntoBlocks(int32_t before, std::function<QString()> name, const TRecordMaker& record = {});
  void MapRebuilt();
  TReapplied ReloadBlocks(std::unique_ptr<TStratScript> again);
  // Replaces the script (and the map's resources) with the file read again; no view is told yet.
  void TakeScriptReadAgain(std::unique_ptr<TStratScript> again);
  void SetEditedOutsideHistory(bool edited);
  void HistoryMoved(int index);
  void Recheck(const std::vector<QPoint>& cells);
  TRegionEdit EditRegionLines(const std::vector<const TRegion*>& regions,
                              const std::function<QStringList(const QStringList&)>& edit, std::function<QString()> name,
                              QStringList record);
  bool RegionsChangedOnDisk() const;
  void WriteRegions(TRegionsRewrite rewrite, bool changedOnDisk);
  void ReloadRegionLines();
  TReapplied ReloadStratLines();

  // The map tells its picture of changes; the document passes them on as
  // signals, and to the picture the map was made with, if any.
  class TPictureRelay : public IMapPicture {
  public:
    TPictureRelay(TMapDocument& document, IMapPicture* next) : f_Document(document), f_Next(next) {}
    void SetPictureSize(int width, int height) override;
    void PictureChanged(const QRect& rect) override;

  private:
    TMapDocument& f_Document;
    IMapPicture* f_Next;
  };

  std::unique_ptr<TEngine> f_Catalogue; // the map holds its names: it goes last
  TCampaignLocation f_Location;
  std::unique_ptr<TMap> f_Map;
  std::unique_ptr<TPictureRelay> f_Picture;
  std::unique_ptr<TRegionListModel> f_RegionList;
  std::unique_ptr<QItemSelectionModel> f_RegionSelection;
  std::unique_ptr<TStratScript> f_Script;
  std::unique_ptr<TRegionResources> f_RegionLines;
  QUndoStack f_UndoStack;
  // Edits that no step of the history holds any more: the history was
  // cleared, and QUndoStack::clear() makes a stack clean.
  bool f_EditedOutsideHistory = false;
  bool f_BackupMade = false;
  bool f_RegionsBackupMade = false;
  mutable std::unique_ptr<TMapCheck> f_Check;
  mutable std::unique_ptr<TRequirements> f_Requirements;
  // The history's index as the views last saw it: the steps between it and
  // the new index are the ones applied or taken back.
  int f_SeenIndex = 0;
  bool f_Pushing = false;
  bool f_Clearing = false;
  // The resource lines that erasures took out of the file, for the writes
  // after an undo.
  TErasedLines f_Erased;
  int32_t f_NewQuantity = 1;

  std::unique_ptr<TEditJournal> f_Journal;
  bool f_KeepingJournal = false;
  QString f_JournalRoot;
  // The history's steps the journal tells: from the index it began at to
  // the last step pushed since; a move out of them begins another journal.
  int f_JournalFirst = 0;
  int f_JournalKnown = 0;
  int f_JournalNet = 0;  // 1 when the journal began with the unsaved edits
  QString f_PicturePath; // the region picture read last, if another was
};
