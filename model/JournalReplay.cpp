// SPDX-License-Identifier: MIT
#include "model/JournalReplay.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "model/EditJournal.h"
#include "model/JournalRecords.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/RegionResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// The "Journal" context matches that of the QT_TRANSLATE_NOOP marks, so the marked texts find
// their translations.
QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

QString CellText(int x, int y) { return QStringLiteral("%1,%2").arg(x).arg(y); }

// Applies journal records to the document one by one. f_History tracks how many document steps
// each journal step made. f_Base is the document history index at construction, and the journal's
// steps count from it. Files must run before Take, because Type reads the flag that Files sets.
class TReplayer {
public:
  TReplayer(TMapDocument& document, TJournalReplay& report)
      : f_Document(document), f_Report(report), f_Base(document.UndoStack().index()) {}

  void Files(const TJournalFile& journal) {
    for (const TJournalFile::TFile& file : journal.Files) {
      // A file of the same size and time is taken as the same, as a build
      // tool takes it: reading 5 MB again would double a replay's time.
      const QFileInfo info(file.Path);
      // A file without a recorded time is always hashed again.
      if (file.Time && info.size() == file.Size && info.lastModified().toMSecsSinceEpoch() == file.Time)
        continue;
      // A file that cannot be read now gives "-1" and "-", so it counts as changed unless the
      // journal stamped it the same way.
      const QStringList now = FileStamp(file.Path);
      if (now[0].toLongLong() != file.Size || now[1].toLatin1() != file.Hash)
        f_Report.ChangedFiles.append(file.Path);
    }
    // Types are checked against the mod's list only when the resources file among the campaign
    // files changed.
    f_TypeListChanged = f_Report.ChangedFiles.contains(f_Document.Location().ModResources);
  }

  // Why the replay cannot go on; empty while it can.
  const QString& Stop() const { return f_Stop; }

  // Replays one record: empty when it did what it recorded, else why not.
  QString Take(const QStringList& f) {
    using namespace JournalRecord;
    // Every edit kind goes through Stepped, so the history gains a step even when nothing applied.
    const QString& kind = f.front();
    if (kind == kPlace)
      return Stepped(Place(f));
    if (kind == kErase)
      return Stepped(Erase(f));
    if (kind == kQuantity)
      return Stepped(Quantity(f));
    if (kind == kFill)
      return Stepped(Fill(f));
    if (kind == kLines)
      return Stepped(Lines(f));
    if (kind == kNet) {
      QStringList skipped;
      // ApplyNet's count of document steps becomes one journal step; its skipped entries become
      // one reason.
      f_History.Pushed(f_Document.ApplyNet(f, &skipped));
      return skipped.join(QStringLiteral("; "));
    }
    if (kind == kIndex) {
      // The empty return is not a success: the caller checks Stop before the reason.
      if (!f_History.MoveTo(f[1].toInt())) { // the journal no longer tells the history: nothing after it holds
        f_Stop = Tr(QT_TRANSLATE_NOOP("Journal", "the journal names step %1 of %2 recorded"))
                     .arg(f[1])
                     .arg(f_History.Count());
        return QString();
      }
      // Example: f_Base 10 and f_Below {0,3,4} at index 1 give setIndex(13).
      f_Document.UndoStack().setIndex(f_Base + f_History.StackIndex());
      return QString();
    }
    if (kind == kBlock) {
      f_Document.ShowBlock(*BlockOfWord(f[1]));
      return QString();
    }
    // Any other kind is taken as a picture record.
    return Picture(f);
  }

private:
  // A step that made nothing still counts, so that the undo records after
  // it find their steps.
  QString Stepped(std::pair<bool, QString> done) {
    // A step that applied made one document step; one that did not made none. That 0 keeps
    // StackIndex in line for later index records.
    f_History.Pushed(done.first ? 1 : 0);
    return done.second;
  }

  bool OnMap(int x, int y) const { return f_Document.Map().GetCell(x, y) != nullptr; }

  // The type by name; nullptr, with the reason, when the campaign no longer
  // has it or no longer lists it.
  TResName* Type(const QString& eng, QString& why) {
    // Nulls are cached too, so an unknown type is looked up once.
    auto known = f_Names.find(eng); // a journal names a few types thousands of times
    if (known == f_Names.end())
      known = f_Names.insert(eng, Engine->ResNameByEng(eng));
    TResName* name = *known;
    if (!name)
      why = Tr(QT_TRANSLATE_NOOP("Journal", "the campaign does not know the type %1")).arg(eng);
    else if (f_TypeListChanged && Engine->HasModResNames() && !Engine->ModListsResName(name))
      why = Tr(QT_TRANSLATE_NOOP("Journal", "the campaign's type list no longer lists %1")).arg(eng);
    return why.isEmpty() ? name : nullptr;
  }

  // Checks run in order: the cell first, then the type, then the placing. A false from PlaceRes is
  // reported as the type standing there already.
  std::pair<bool, QString> Place(const QStringList& f) {
    const int x = f[1].toInt(), y = f[2].toInt();
    QString why;
    if (!OnMap(x, y))
      return {false, Tr(QT_TRANSLATE_NOOP("Journal", "cell %1 is off the map")).arg(CellText(x, y))};
    TResName* name = Type(f[3], why);
    if (!name)
      return {false, why};
    if (!f_Document.PlaceRes(int16_t(x), int16_t(y), name, f[4].toInt()))
      return {false, Tr(QT_TRANSLATE_NOOP("Journal", "%1 stands on cell %2 already")).arg(f[3], CellText(x, y))};
    return {true, QString()};
  }

  std::pair<bool, QString> Erase(const QStringList& f) {
    const int x = f[1].toInt(), y = f[2].toInt();
    if (!OnMap(x, y))
      return {false, Tr(QT_TRANSLATE_NOOP("Journal", "cell %1 is off the map")).arg(CellText(x, y))};
    if (!f_Document.EraseCell(int16_t(x), int16_t(y)))
      return {false, Tr(QT_TRANSLATE_NOOP("Journal", "cell %1 holds no resource to erase")).arg(CellText(x, y))};
    return {true, QString()};
  }

  // There is no map check here. Any false from SetQuantity is reported as no such resource on the
  // cell.
  std::pair<bool, QString> Quantity(const QStringList& f) {
    const int x = f[1].toInt(), y = f[2].toInt();
    QString why;
    TResName* name = Type(f[3], why);
    if (!name)
      return {false, why};
    if (!f_Document.SetQuantity(int16_t(x), int16_t(y), name->Id(), f[4].toInt()))
      return {false, Tr(QT_TRANSLATE_NOOP("Journal", "cell %1 holds no %2 whose quantity could change"))
                         .arg(CellText(x, y), f[3])};
    return {true, QString()};
  }

  // Groups of NAME X Y AMOUNT start at field 3. The placeable ones go into one PlaceFilled call,
  // and the rest give reasons. A partial fill returns true with reasons, so the report lists it as
  // skipped.
  std::pair<bool, QString> Fill(const QStringList& f) {
    std::vector<TMapDocument::TPlacement> placed;
    QStringList left;
    for (qsizetype i = 3; i + 3 < f.size(); i += 4) {
      const int x = f[i + 1].toInt(), y = f[i + 2].toInt();
      QString why;
      TResName* name = OnMap(x, y) ? Type(f[i], why) : nullptr;
      if (!OnMap(x, y))
        why = Tr(QT_TRANSLATE_NOOP("Journal", "cell %1 is off the map")).arg(CellText(x, y));
      if (name)
        placed.push_back({name->Id(), int16_t(x), int16_t(y), f[i + 3].toInt()});
      else
        left.append(why);
    }
    // The mode is "create" or else add, and field 2 is the fill's quantity.
    const bool pushed = !placed.empty() && f_Document.PlaceFilled(f[1] == u"create", f[2].toInt(), placed);
    if (!pushed && left.isEmpty())
      left.append(Tr(QT_TRANSLATE_NOOP("Journal", "nothing it placed could be placed again")));
    return {pushed, left.join(QStringLiteral("; "))};
  }

  // Regions are found by resource line name from field 4. NAME is field 2; TO (field 3) is used
  // only by replace.
  std::pair<bool, QString> Lines(const QStringList& f) {
    std::vector<const TRegion*> regions;
    QStringList gone;
    for (qsizetype i = 4; i < f.size(); ++i) {
      if (const TRegionResources::TLine* line = f_Document.RegionResources().LineNamed(f[i]))
        regions.push_back(line->Region);
      else
        gone.append(Tr(QT_TRANSLATE_NOOP("Journal", "region %1 no longer exists")).arg(f[i]));
    }
    TMapDocument::TRegionEdit edit;
    if (f[1] == u"add")
      edit = f_Document.AddRegionResource(regions, f[2]);
    else if (f[1] == u"remove")
      edit = f_Document.RemoveRegionResource(regions, f[2]);
    else
      edit = f_Document.ReplaceRegionResource(regions, f[2], f[3]);
    for (const TRegion* region : edit.Refused)
      gone.append(Tr(QT_TRANSLATE_NOOP("Journal", "the block of %1 has no resource line now")).arg(region->Name()));
    // An edit that changed nothing and had no missing region still gets a reason, so it is not
    // counted as applied.
    if (!edit.Changed && gone.isEmpty())
      gone.append(Tr(QT_TRANSLATE_NOOP("Journal", "the resource lines hold that edit already")));
    return {edit.Changed, gone.join(QStringLiteral("; "))};
  }

  // A changed picture file is named, but it is read anyway. If reading throws, its message is the
  // reason, and the history and base stay as they were.
  QString Picture(const QStringList& f) {
    const QStringList now = FileStamp(f[1]);
    if (now[0] != f[2] || now[1] != f[3])
      f_Report.ChangedFiles.append(f[1]);
    try {
      f_Document.LoadMapRegionsFromFile(f[1]);
    } catch (const TFileError& error) {
      return error.Message();
    }
    f_History.Clear();
    // Later journal steps count from the document's history index 0.
    f_Base = 0;
    return QString();
  }

  TMapDocument& f_Document;
  TJournalReplay& f_Report;
  TJournalHistory f_History;
  QHash<QString, TResName*> f_Names;
  int f_Base; // the document's history index where the journal's begins
  bool f_TypeListChanged = false;
  QString f_Stop;
};

} // namespace

// report.Stop starts as where reading stopped. It is replaced when the replay itself stops at an
// earlier record.
TJournalReplay ReplayJournal(TMapDocument& document, const TJournalFile& journal, int records) {
  TJournalReplay report;
  report.Stop = journal.Stop;
  // The document's own journal begins again once the edits are made: they
  // go into it as one step, and the replay records nothing twice.
  const bool keeping = document.KeepsJournal();
  // Ending the journal first keeps the replayed edits from being written a second time.
  // KeepJournal then begins it again from the result.
  if (keeping)
    document.EndJournal();
  TReplayer replayer(document, report);
  replayer.Files(journal);
  // A negative count means all records; otherwise the count is capped at the number read.
  const size_t count = records < 0 ? journal.Records.size() : std::min(journal.Records.size(), size_t(records));
  for (size_t i = 0; i < count; ++i) {
    const TJournalFile::TRecord& record = journal.Records[i];
    const QString why = replayer.Take(record.Fields);
    // Stop is checked first, because a failed index record returns an empty reason.
    if (!replayer.Stop().isEmpty()) {
      report.Stop = TJournalFile::TStop{record.Line, replayer.Stop(), false};
      break;
    }
    if (why.isEmpty())
      ++report.Applied;
    else
      report.Skipped.push_back({record.Line, why});
  }
  if (keeping)
    document.KeepJournal(document.JournalRoot());
  return report;
}

// The lines come in order: changed files, then skipped records, then the stop.
QStringList TJournalReplay::Lines() const {
  QStringList lines;
  for (const QString& file : ChangedFiles)
    lines.append(
        Tr(QT_TRANSLATE_NOOP("Journal", "%1 changed since the journal began.")).arg(QDir::toNativeSeparators(file)));
  for (const TSkipped& skipped : Skipped)
    lines.append(Tr(QT_TRANSLATE_NOOP("Journal", "Line %1 no longer applies: %2.")).arg(skipped.Line).arg(skipped.Why));
  if (Stop)
    lines.append(Tr(QT_TRANSLATE_NOOP("Journal", "Line %1 was not replayed, nor anything after it: %2."))
                     .arg(Stop->Line)
                     .arg(Stop->Reason));
  return lines;
}
