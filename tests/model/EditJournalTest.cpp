// SPDX-License-Identifier: MIT
// The edit journal: every edit, undo and redo is written as it happens, and
// replaying the journal onto the campaign brings back the same map, lines
// and history; what no longer applies, a cut record, a newer version and a
// full disk are each told, never passed over.
#include "model/EditJournal.h"
#include "CampaignOnDisk.h"
#include "JournalHarness.h"
#include "catalogue/Text.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "model/JournalReplay.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Quantities on the lines, so that quantity edits are kept.
const QByteArray kStrat = "; start\r\n"
                          "resource\twine,\t3,\t0,\t0\r\n"
                          "resource\tiron,\t2,\t3,\t0\r\n"
                          "faction\tx\r\n";

// The remastered edition's two quantity blocks.
const QByteArray kBlocks = "campaign\timperial\n"
                           "resource_quantity_enabled\n"
                           "resource\twine,\t2,\t0,\t0\n"
                           "resource\tiron,\t3,\t3,\t2\n"
                           "end\n"
                           "resource_quantity_disabled\n"
                           "resource\twine,\t1,\t0,\t0\n"
                           "resource\tiron,\t1,\t3,\t2\n"
                           "end\n"
                           "faction\tnorthmen\n";

// Looks an English name up in the catalogue; the callers dereference the result, so the name must
// be known.
TResName* Name(const char16_t* eng) { return Engine->ResNameByEng(QString::fromUtf16(eng)); }

// Gives the regions in the order of the document's region resource lines, so a line edit can be
// applied to every region.
std::vector<const TRegion*> AllRegions(const TMapDocument& doc) {
  std::vector<const TRegion*> regions;
  for (const TRegionResources::TLine& line : doc.RegionResources().Lines())
    regions.push_back(line.Region);
  return regions;
}

struct TScenario {
  const char* Name;
  std::function<void(TCampaignOnDisk&)> Edit;
  // false: the journal began again and holds the edits before as one step;
  // the map comes back, and the files written hold the same lines, though
  // a line put back may stand elsewhere.
  bool HistoryWhole;
  // Block scenarios pass kBlocks here in place of kStrat.
  QByteArray Strat = kStrat;
};

// Built once and shared by every test that replays these edits.
const std::vector<TScenario>& Scenarios() {
  static const std::vector<TScenario> scenarios = {
      {"places, erasures, quantities, undo and redo",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 7);
         c->EraseCell(0, 0);
         // In kStrat iron stands at 3,0 with quantity 2; this sets it to 9.
         c->SetQuantity(3, 0, Name(u"iron")->Id(), 9);
         c->PlaceRes(2, 2, Name(u"wine"), 4);
         c->UndoStack().undo();
         // The two undos take back the wine place and the quantity, and the redo brings the
         // quantity back.
         c->UndoStack().undo();
         c->UndoStack().redo();
         c->PlaceRes(0, 2, Name(u"dogs"), 1); // the step undone goes
       },
       true},
      {"fills",
       [](TCampaignOnDisk& c) {
         c->SelectRegionRows({0});
         // Adds resources to the selected region's rows and then creates any missing ones, each as
         // its own step.
         c->AddRandomRess(2, true, false);
         c->CreateOutsideRessVisible();
         c->UndoStack().undo();
         c->UndoStack().redo();
       },
       true},
      {"resource lines",
       [](TCampaignOnDisk& c) {
         c->AddRegionResource(AllRegions(*c), u"dogs"_s);
         c->ReplaceRegionResource(AllRegions(*c), u"wine"_s, u"silk"_s);
         c->RemoveRegionResource(AllRegions(*c), u"iron"_s);
         // Undoes only the removal of iron.
         c->UndoStack().undo();
       },
       true},
      {"a save, then undo past it",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 2);
         c->EraseCell(3, 0);
         // Writes the strategy file, so the journal holds edits made both before and after a save.
         c->WriteStrat();
         c->PlaceRes(2, 1, Name(u"wine"), 5);
         c->UndoStack().undo();
         c->UndoStack().undo(); // before the save: the journal begins again
         c->PlaceRes(0, 1, Name(u"iron"), 6);
       },
       false},
      {"a save of every kind of edit, then undo past it",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 2);             // undone: a line of the file to erase
         c->SetQuantity(3, 0, Name(u"iron")->Id(), 9);    // undone: a quantity back
         c->EraseCell(0, 0);                              // undone: a resource to place again
         c->AddRegionResource(AllRegions(*c), u"dogs"_s); // undone: resource lines back
         c->WriteStrat();
         for (int i = 0; i < 4; ++i)
           c->UndoStack().undo();
       },
       false},
      {"quantity blocks: placements, a quantity, another block, a fill",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 5);
         c->SetQuantity(3, 2, Name(u"iron")->Id(), 7);
         // Switches the shown quantity block; the erase and fill that follow apply to that block.
         c->ShowBlock(TShownBlock::Disabled);
         c->EraseCell(0, 0);
         c->SelectRegionRows({0});
         c->AddRandomRess(1, false, false);
         c->UndoStack().undo();
         c->UndoStack().redo();
       },
       true, kBlocks},
      {"quantity blocks: a save, then undo past it",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 5);
         c->SetQuantity(3, 2, Name(u"iron")->Id(), 7);
         c->EraseCell(0, 0);
         c->WriteStrat();
         for (int i = 0; i < 3; ++i)
           c->UndoStack().undo();
       },
       false, kBlocks},
      {"the strategy file read again",
       [](TCampaignOnDisk& c) {
         c->PlaceRes(1, 1, Name(u"silk"), 2);
         c->SetQuantity(0, 0, Name(u"wine")->Id(), 8);
         // The file on disk changes outside the document, and the reload takes in a dogs line at
         // 2,2 that no journal record made.
         WriteFile(c.Strat, kStrat + "resource\tdogs,\t1,\t2,\t2\r\n");
         c->ReloadStrat();
         c->EraseCell(2, 2);
       },
       false},
  };
  return scenarios;
}

// The journal the document writes now, as read back.
TJournalFile JournalOf(const TMapDocument& doc) { return TJournalFile::Read(doc.Journal()->Path()); }

} // namespace

TEST(EditJournal, ReplayingTheJournalGivesTheSameMapLinesAndHistory) {
  for (const TScenario& scenario : Scenarios()) {
    SCOPED_TRACE(scenario.Name);
    TCampaignOnDisk campaign(scenario.Strat);
    const QString root = campaign.Dir.path() + u"/journals"_s;
    campaign->KeepJournal(root);
    scenario.Edit(campaign);
    // State taken with or without the history, according to HistoryWhole.
    const QString edited = DocumentState(*campaign, scenario.HistoryWhole);
    const int index = campaign->UndoStack().index(), count = campaign->UndoStack().count();
    const TJournalFile journal = JournalOf(*campaign);
    ASSERT_FALSE(journal.Stop) << journal.Stop->Reason.toStdString();
    // Saves in some scenarios rewrite the strategy file, so the replay starts from the bytes as
    // they stand now.
    const QByteArray onDisk = ReadBytes(campaign.Strat);

    TCampaignOnDisk fresh(onDisk); // the files as the crash left them
    const QString before = DocumentState(*fresh);
    // The shown block is kept so it can be put back after undoing everything.
    const TShownBlock shown = fresh->Map().ShownBlock();
    const TJournalReplay report = ReplayJournal(*fresh, journal);
    // An empty report: nothing was skipped and nothing stopped the replay.
    EXPECT_TRUE(report.Lines().isEmpty()) << report.Lines().join(u'\n').toStdString();
    EXPECT_EQ(DocumentState(*fresh, scenario.HistoryWhole).toStdString(), edited.toStdString());
    // A restored map is unsaved, so the document must count as modified.
    EXPECT_TRUE(fresh->IsModified());
    if (scenario.HistoryWhole) {
      EXPECT_EQ(fresh->UndoStack().index(), index);
      EXPECT_EQ(fresh->UndoStack().count(), count);
      fresh->UndoStack().setIndex(0); // every restored edit undoes
      fresh->ShowBlock(shown);        // the block shown is no step
      EXPECT_EQ(DocumentState(*fresh).toStdString(), before.toStdString());
    }
  }
}

TEST(EditJournal, AJournalCutInItsLastRecordRestoresTheWholeRecordsAndNamesTheCutOne) {
  TCampaignOnDisk campaign(kStrat);
  campaign->KeepJournal(campaign.Dir.path() + u"/journals"_s);
  Scenarios()[0].Edit(campaign);
  const QByteArray bytes = ReadBytes(campaign->Journal()->Path());
  const TJournalFile whole = TJournalFile::Parse(bytes);
  const int records = int(whole.Records.size());
  // The bytes end with a newline, so searching back from size - 2 finds the newline that ends the
  // record before; one past it is where the last record starts.
  const qsizetype lastStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;

  TCampaignOnDisk reference(kStrat);
  // The reference applies every record but the last.
  ReplayJournal(*reference, whole, records - 1);
  const QString expected = DocumentState(*reference);

  // Each cut leaves the last record partial: a cut at lastStart would leave only whole records,
  // and one at size would keep the last record whole.
  for (qsizetype cut = lastStart + 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    const TJournalFile journal = TJournalFile::Parse(bytes.left(cut));
    ASSERT_TRUE(journal.Stop);
    EXPECT_TRUE(journal.Stop->Cut);
    // The stop names the line of the record that was cut.
    EXPECT_EQ(journal.Stop->Line, whole.Records.back().Line);
    EXPECT_EQ(int(journal.Records.size()), records - 1);
    TCampaignOnDisk fresh(kStrat);
    const TJournalReplay report = ReplayJournal(*fresh, journal);
    EXPECT_EQ(report.Applied, records - 1);
    EXPECT_EQ(DocumentState(*fresh), expected);
    ASSERT_EQ(report.Lines().size(), 1);
    // The single report line names that record's line number.
    EXPECT_TRUE(report.Lines()[0].contains(QString::number(whole.Records.back().Line)));
  }
}

TEST(EditJournal, WhatNoLongerAppliesToAChangedCampaignIsListedAndTheRestReplayed) {
  TCampaignOnDisk campaign(kStrat);
  campaign->KeepJournal(campaign.Dir.path() + u"/journals"_s);
  campaign->PlaceRes(3, 2, Name(u"silk"), 1); // column 3 goes below
  campaign->PlaceRes(1, 1, Name(u"dogs"), 1);
  campaign->EraseCell(3, 0);
  campaign->PlaceRes(0, 1, Name(u"silk"), 1);
  TJournalFile journal = JournalOf(*campaign);
  // A type the catalogue no longer knows, as a journal from another catalogue would name it.
  journal.Records.push_back({99, {u"place"_s, u"0"_s, u"2"_s, u"spices"_s, u"1"_s}});

  // The mod's next version: a map one column narrower.
  campaign.Document.reset();
  const auto a = int32_t(TCampaignOnDisk::kA), b = int32_t(TCampaignOnDisk::kB);
  // A 3 by 3 picture: column 3, which the first and third records use, no longer exists.
  WriteFile(campaign.Folder + u"map_regions.tga"_s, MakeTga(3, 3, {a, a, b, a, a, b, a, a, b}));
  WriteFile(campaign.Folder + u"map_features.tga"_s, MakeTga(3, 3, std::vector<int32_t>(9, 0)));
  campaign.Reopen();
  TCampaignOnDisk& narrower = campaign;
  const TJournalReplay report = ReplayJournal(*narrower, journal);

  QStringList changed;
  for (const QString& file : report.ChangedFiles)
    changed.append(QFileInfo(file).fileName());
  EXPECT_EQ(changed, (QStringList{u"map_regions.tga"_s, u"map_features.tga"_s}));
  // Three records are skipped: the place at 3,2, the erase at 3,0 and the spices record.
  ASSERT_EQ(report.Skipped.size(), 3u);
  EXPECT_EQ(report.Skipped[0].Line, journal.Records[0].Line);
  EXPECT_TRUE(report.Skipped[0].Why.contains(u"3,2"_s)) << report.Skipped[0].Why.toStdString();
  EXPECT_EQ(report.Skipped[1].Line, journal.Records[2].Line); // the erased cell is off the map too
  EXPECT_EQ(report.Skipped[2].Line, 99);
  EXPECT_TRUE(report.Skipped[2].Why.contains(u"spices"_s));
  // Only dogs at 1,1 and silk at 0,1 are applied.
  EXPECT_EQ(report.Applied, 2);
  EXPECT_EQ(narrower.CellRess(1, 1), QStringList{u"dogs"_s});
  EXPECT_EQ(narrower.CellRess(0, 1), QStringList{u"silk"_s});
}

TEST(EditJournal, ANewerVersionOrAMalformedRecordIsNeverReplayedPast) {
  const QByteArray head = "caravan-journal\t1\nstarted\t2026-12-14T10:00:00.000Z\ncampaign\t/c\n";
  const struct {
    const char* Name;
    QByteArray Bytes;
    int StopLine;
    int Applied;
  } cases[] = {
      {"newer version", "caravan-journal\t2\nplace\t1\t1\tsilk\t1\n", 1, 0},
      {"not a journal", "hello\n", 1, 0},
      {"unknown record", head + "place\t1\t1\tsilk\t1\nteleport\t1\t1\nplace\t2\t1\tsilk\t1\n", 5, 1},
      {"a number that is none", head + "place\t1\t1\tsilk\t1\nerase\tx\t1\nplace\t2\t1\tsilk\t1\n", 5, 1},
      {"a bad escape", head + "place\t1\t1\tsi\\qlk\t1\n", 4, 0},
      {"an undo past the steps", head + "place\t1\t1\tsilk\t1\nindex\t5\nplace\t2\t1\tsilk\t1\n", 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCampaignOnDisk campaign(kStrat);
    const TJournalReplay report = ReplayJournal(*campaign, TJournalFile::Parse(c.Bytes));
    ASSERT_TRUE(report.Stop);
    EXPECT_EQ(report.Stop->Line, c.StopLine);
    EXPECT_EQ(report.Applied, c.Applied);
    // The third record of each case would place silk at 2,1, so an empty cell shows nothing past
    // the stop was applied.
    EXPECT_TRUE(campaign.CellRess(2, 1).isEmpty()) << "nothing after the stop";
    EXPECT_TRUE(report.Lines().back().contains(QString::number(c.StopLine)));
  }
}

TEST(EditJournal, ASaveOrACleanCloseEndsTheJournalAndOnlyAWindowThatIsGoneLeavesOne) {
  TCampaignOnDisk campaign(kStrat);
  const QString root = campaign.Dir.path() + u"/journals"_s;
  const TJournalFolder folder(campaign->JournalCampaign(), root);
  campaign->KeepJournal(root);
  // Keeping a journal alone writes nothing; the file begins with the first change.
  EXPECT_EQ(campaign->Journal(), nullptr) << "opening writes no journal";
  campaign->PlaceRes(1, 1, Name(u"silk"), 1);
  const QString first = campaign->Journal()->Path();
  EXPECT_TRUE(folder.Abandoned().isEmpty()) << "a live window's journal is not offered";

  campaign->WriteStrat();
  EXPECT_FALSE(QFile::exists(first)) << "the save ended it";
  EXPECT_EQ(campaign->Journal(), nullptr) << "until the next change";
  campaign->EraseCell(1, 1);
  const QString second = campaign->Journal()->Path();
  EXPECT_NE(second, first);
  // Only the erase made after the save counts.
  EXPECT_EQ(JournalOf(*campaign).EditsInEffect(), 1);

  // A second window on the same campaign keeps its own.
  TEditJournal other(campaign->JournalCampaign(), {}, folder.NewJournalPath());
  // Each call to NewJournalPath gives a path of its own.
  EXPECT_NE(other.Path(), second);
  EXPECT_TRUE(folder.Abandoned().isEmpty());

  campaign.Document.reset(); // a clean close
  EXPECT_FALSE(QFile::exists(second));
  // The one file left is the second window's, which is still open.
  EXPECT_EQ(QDir(folder.Folder()).entryList({u"*.journal"_s}).size(), 1);
}

#ifdef Q_OS_UNIX
// A file size limit stands for a full disk: the write fails part way.
TEST(EditJournal, AFullDiskIsToldOnceAndEditingGoesOn) {
  TCampaignOnDisk campaign(kStrat);
  campaign->KeepJournal(campaign.Dir.path() + u"/journals"_s);
  QStringList told;
  QObject::connect(&*campaign, &TMapDocument::JournalFailed, [&told](const QString& why) { told.append(why); });
  // The first edit creates the file, so its size is known for the limit below.
  campaign->EraseCell(0, 0); // the journal's file is made
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  // The limit leaves room for only 40 more bytes, so a later write fails part way through.
  limit.rlim_cur = rlim_t(QFileInfo(campaign->Journal()->Path()).size() + 40);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  int placed = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y)
      placed += campaign->PlaceRes(int16_t(x), int16_t(y), Name(u"dogs"), 1);
  // The old limit is put back before the checks run.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(placed, 12) << "every edit was made";
  // Several writes fail, but the failure is reported once.
  EXPECT_EQ(told.size(), 1);
  EXPECT_TRUE(campaign->Journal()->Failed());
  const TJournalFile journal = JournalOf(*campaign);
  EXPECT_GE(journal.Records.size(), 1u);
  // Some records are written before the limit is reached, and not all twelve.
  EXPECT_LT(journal.Records.size(), 12u);
}
#endif

// A field may hold what the format uses itself (a picture's path can):
// it comes back as it was written.
TEST(EditJournal, FieldsComeBackAsWritten) {
  // The fields hold a backslash, a tab, a newline and a carriage return, which the format must
  // escape.
  const QStringList fields{u"picture"_s, u"C:\\maps\\tab\there\nnew\rline.tga"_s, u"12"_s, u"-"_s};
  // The header line comes first, so Parse accepts the bytes as a journal.
  QByteArray bytes = TJournalFile::Line({u"caravan-journal"_s, u"1"_s});
  bytes += TJournalFile::Line(fields);
  // Exactly two newlines: escaping keeps each record on one line.
  EXPECT_EQ(bytes.count('\n'), 2) << "one line a record";
  const TJournalFile journal = TJournalFile::Parse(bytes);
  ASSERT_FALSE(journal.Stop);
  ASSERT_EQ(journal.Records.size(), 1u);
  EXPECT_EQ(journal.Records[0].Fields, fields);
}
