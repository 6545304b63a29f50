// SPDX-License-Identifier: MIT
// The document writes the edits into descr_strat.txt safely: nothing when
// nothing changed, a backup of the file as read, no overwriting of a file
// that changed on disk, and a failed write that loses neither the file nor
// the edits.
#include "model/MapDocument.h"
#include "SmallMap.h"
#include "catalogue/Text.h"
#include "model/EditCommands.h"
#include "model/check/MapCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The two region colours; the region picture's pixels are their int32 values, so each pixel
// belongs to region A or region B.
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
// Lines end in CRLF, and two resource lines sit between a comment line and a faction line: wine at
// cell 0,0 and iron at cell 3,2. The tests compare the written file byte by byte with edited forms
// of this text.
const QByteArray kStrat = "; start\r\nresource\twine,\t0,\t0\r\nresource\tiron,\t3,\t2\r\nfaction\tx\r\n";

// A 4 x 3 campaign in a folder of its own: region A holds columns 0 and 1, B
// columns 2 and 3.
class MapDocument : public ::testing::Test {
protected:
  // The catalogue lists wine, iron and silk in this order, and Name(i) looks resources up by that
  // index. So Name(2) is silk, which is why placing Name(2) at 1,1 writes
  // "resource\tsilk,\t1,\t1".
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\n")};
  // The temporary folder goes away with the fixture, so each test starts from freshly written
  // files.
  QTemporaryDir dir;
  QString folder = dir.path() + QStringLiteral("/campaign/");
  QString strat = folder + QStringLiteral("descr_strat.txt");
  TMemoryPicture picture;
  TMemoryWarnings warnings;
  // Open replaces it, and TearDown and the tests reset it before the catalogue or the campaign
  // folder goes.
  std::unique_ptr<TMapDocument> doc;

  void SetUp() override {
    WriteCampaign();
    Open();
  }
  // Writes all four campaign files. The failing-write test calls this again after it has removed
  // the folder.
  void WriteCampaign() {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    WriteFile(folder + QStringLiteral("descr_regions.txt"), descr.join(u'\n').toUtf8());
    const auto a = int32_t(kA), b = int32_t(kB);
    // Every row of the 4 x 3 picture is a, a, b, b, so columns 0 and 1 are region A and columns 2
    // and 3 are region B, whatever the row order.
    WriteFile(folder + QStringLiteral("map_regions.tga"), MakeTga(4, 3, {a, a, b, b, a, a, b, b, a, a, b, b}));
    WriteFile(folder + QStringLiteral("map_features.tga"), MakeTga(4, 3, std::vector<int32_t>(12, 0)));
    WriteFile(strat, kStrat);
  }
  void Open() {
    // Drops the previous document first, so the new one reads the files as they now are on disk.
    doc.reset();
    // The five colours follow the order the grid test checks: border, resource border, resource
    // border for several resources, current cell and selected cell.
    doc = std::make_unique<TMapDocument>(std::make_unique<TMap>(QString(), &picture, uint8_t(6), true, true, 0,
                                                                0xFFFFFF, 0xFF, 0xFFFF, 0x8000,
                                                                TCampaignFiles::InFolder(folder), &warnings));
  }
  void TearDown() override { doc.reset(); }
  // Indexes the active catalogue, so the result depends on which TEngineScope is current.
  TResName* Name(int i) const { return Engine->GetResName(int16_t(i)); }
};

TEST_F(MapDocument, WithoutAnEditNothingIsTouched) {
  const QDateTime before = QFileInfo(strat).lastModified();
  // Kept counts the resource lines left as they stood: wine and iron give 2.
  const TMapDocument::TWritten written = doc->WriteStrat();
  EXPECT_FALSE(written.Written);
  EXPECT_EQ(written.Kept, 2);
  EXPECT_EQ(ReadFile(strat), kStrat);
  EXPECT_EQ(QFileInfo(strat).lastModified(), before);
  EXPECT_FALSE(QFile::exists(strat + QStringLiteral(".bak")));

  // An edit taken back by undo changes nothing either.
  ASSERT_TRUE(doc->PlaceRes(1, 1, Name(2)));
  // Undo returns to the clean index, so the document counts as unmodified and writes nothing.
  doc->UndoStack().undo();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->WriteStrat().Written);
}

TEST_F(MapDocument, WritingKeepsTheFileAsReadOnceAndFollowsTheHistory) {
  // Erasing cell 0,0 removes the wine resource, so one resource line is dropped.
  ASSERT_TRUE(doc->EraseCell(0, 0));
  EXPECT_TRUE(doc->IsModified());
  TMapDocument::TWritten written = doc->WriteStrat();
  EXPECT_TRUE(written.Written);
  EXPECT_EQ(written.Removed, 1);
  EXPECT_EQ(ReadFile(strat), QByteArray("; start\r\nresource\tiron,\t3,\t2\r\nfaction\tx\r\n"));
  // The backup holds the bytes as first read, before this write.
  EXPECT_EQ(ReadFile(strat + QStringLiteral(".bak")), kStrat);
  EXPECT_FALSE(doc->IsModified());

  // Undo past the saved state is an edit again; the .bak of this run stays.
  doc->UndoStack().undo();
  // The saved index is now past the current one, so the document is modified again.
  EXPECT_TRUE(doc->IsModified());
  ASSERT_TRUE(doc->PlaceRes(1, 1, Name(2)));
  written = doc->WriteStrat();
  // Against the file as last written, which lacked the wine line, both the restored wine line and
  // the new silk line count as added, giving 2.
  EXPECT_EQ(written.Added, 2);
  // The erased line is back where it stood; the new one after the last resource line.
  EXPECT_EQ(ReadFile(strat),
            QByteArray("; start\r\nresource\twine,\t0,\t0\r\nresource\tiron,\t3,\t2\r\nresource\tsilk,\t1,\t1\r\n"
                       "faction\tx\r\n"));
  // The second write leaves the first write's backup in place, so it still holds the original
  // text.
  EXPECT_EQ(ReadFile(strat + QStringLiteral(".bak")), kStrat);
  // The written file is the one now read: writing again changes nothing.
  EXPECT_FALSE(doc->WriteStrat().Written);
  // After its own write the document treats the new file as the one it read, so its write alone
  // doesn't count as a change on disk.
  EXPECT_FALSE(doc->ChangedOnDisk());
}

TEST_F(MapDocument, AFileChangedOnDiskIsOverwrittenOnlyWhenAskedAndThenKept) {
  // Erasing cell 3,2 removes the iron resource.
  ASSERT_TRUE(doc->EraseCell(3, 2));
  const QByteArray theirs = kStrat + "resource\tsilk,\t1,\t1\r\n";
  // Someone else adds a silk line while the edit is pending.
  WriteFile(strat, theirs);
  EXPECT_TRUE(doc->ChangedOnDisk());
  // Without permission to overwrite, the write refuses. The file on disk and the pending edit both
  // survive.
  EXPECT_THROW(doc->WriteStrat(), TFileChangedError);
  EXPECT_EQ(ReadFile(strat), theirs);
  EXPECT_TRUE(doc->IsModified());

  // With overwrite allowed, the backup is taken of the file as it now stands on disk, the other
  // writer's version.
  EXPECT_TRUE(doc->WriteStrat(true).Written);
  EXPECT_EQ(ReadFile(strat + QStringLiteral(".bak")), theirs);
  // The output comes from the document's own copy of the file, so the silk line added on disk is
  // lost and only the iron line is removed.
  EXPECT_EQ(ReadFile(strat), QByteArray("; start\r\nresource\twine,\t0,\t0\r\nfaction\tx\r\n"));
}

TEST_F(MapDocument, AFileThatCannotBeWrittenStaysWholeAndTheEditsStay) {
  struct Row {
    const char* name;
    std::function<void(const QString& folder, const QString& strat)> spoil;
    // The first two rows change the file on disk, so the write must be allowed to overwrite before
    // it can reach the failing step. The third row leaves the file alone.
    bool overwrite;
  };
  const Row rows[] = {
      {"its folder is gone", [](const QString& f, const QString&) { QDir(f).removeRecursively(); }, true},
      {"a folder in its place",
       [](const QString&, const QString& s) {
         QFile::remove(s);
         QDir().mkpath(s);
       },
       true},
      {"a folder in the place of its backup",
       [](const QString&, const QString& s) { QDir().mkpath(s + QStringLiteral(".bak")); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a fresh campaign and document, because the row before it removed the whole
    // folder.
    WriteCampaign();
    Open();
    ASSERT_TRUE(doc->PlaceRes(1, 1, Name(2)));
    row.spoil(folder, strat);
    // Only the third row still leaves a file here; the content taken now must be unchanged after
    // the failed write.
    const QByteArray found = QFileInfo(strat).isFile() ? ReadFile(strat) : QByteArray();
    try {
      // A write that returns at all is a failure. The only accepted outcome is a TFileError whose
      // message names descr_strat.txt.
      doc->WriteStrat(row.overwrite);
      ADD_FAILURE() << "written";
    } catch (const TFileError& error) {
      EXPECT_TRUE(error.Message().contains(QStringLiteral("descr_strat.txt"))) << error.Message().toStdString();
    }
    EXPECT_TRUE(doc->IsModified());
    // In the backup case the file is still there and must be byte for byte the same, so the backup
    // failure stops the write before the file is touched.
    if (QFileInfo(strat).isFile()) {
      EXPECT_EQ(ReadFile(strat), found);
    }
    // The document goes before its folder, and the next row writes the folder anew.
    doc.reset();
    QDir(folder).removeRecursively();
  }
}

TEST_F(MapDocument, ANameWithoutCodesInTheCodePageIsRefusedByName) {
  // This catalogue replaces the fixture's for the rest of the test. Index 1 is now a name with
  // characters the file's code page has no codes for.
  TEngineScope wood(QStringLiteral("wine\tВино\n木材\tДревесина\n"));
  // Reopening binds the document to this catalogue.
  Open();
  ASSERT_TRUE(doc->PlaceRes(1, 1, Name(1)));
  try {
    doc->WriteStrat();
    ADD_FAILURE() << "written";
  } catch (const TFileError& error) {
    // The error names the resource that cannot be encoded.
    EXPECT_TRUE(error.Message().contains(QString::fromUtf8("木材"))) << error.Message().toStdString();
  }
  // The refusal comes before any backup or write, so neither file is touched.
  EXPECT_EQ(ReadFile(strat), kStrat);
  EXPECT_FALSE(QFile::exists(strat + QStringLiteral(".bak")));
  EXPECT_TRUE(doc->IsModified());
  doc.reset(); // before its catalogue goes
}

TEST_F(MapDocument, AnotherRegionPictureClearsTheHistoryAndKeepsTheEditsUnsaved) {
  ASSERT_TRUE(doc->PlaceRes(1, 1, Name(2)));
  // Reloading the region picture empties the undo stack but keeps the pending edit.
  doc->LoadMapRegionsFromFile(folder + QStringLiteral("map_regions.tga"));
  EXPECT_EQ(doc->UndoStack().count(), 0);
  EXPECT_TRUE(doc->IsModified());
  // Rewrite still finds the one silk line to add, although no history is left.
  EXPECT_EQ(doc->Rewrite().Added, 1);
  doc->WriteStrat();
  // Only a write makes the document clean again, since there is no saved index to return to.
  EXPECT_FALSE(doc->IsModified());
}

// What the document told its views, signal by signal.
struct THeard {
  // One entry per CellsChanged signal, holding the cells it named.
  std::vector<std::vector<QPoint>> Cells;
  // The step cell of each StepApplied signal, which comes only from undo, redo or a jump through
  // the history.
  std::vector<QPoint> Steps;
  int Updates = 0;
  int Redone = 0;
  int Replaced = 0;

  explicit THeard(const TMapDocument& doc) {
    QObject::connect(&doc, &TMapDocument::CellsChanged, [this](const std::vector<QPoint>& c) { Cells.push_back(c); });
    QObject::connect(&doc, &TMapDocument::StepApplied, [this](QPoint cell) { Steps.push_back(cell); });
    QObject::connect(&doc, &TMapDocument::CheckUpdated, [this](const std::vector<uint64_t>&) { ++Updates; });
    QObject::connect(&doc, &TMapDocument::CheckRedone, [this] { ++Redone; });
    QObject::connect(&doc, &TMapDocument::MapReplaced, [this] { ++Replaced; });
  }
};

// Turns findings into text so that two checks can be compared as lists.
QStringList Lines(const std::vector<TFinding>& findings) {
  QStringList lines;
  for (const TFinding& finding : findings)
    lines << FindingLine(finding);
  return lines;
}

// Lists the cells of the visible resources from index from on, that is, those appended after from
// was counted.
std::vector<QPoint> PlacedCells(const TMap& map, int32_t from) {
  std::vector<QPoint> cells;
  for (int32_t i = from; i < map.ResVisibleCount(); ++i)
    cells.emplace_back(map.GetResVisible(i)->x(), map.GetResVisible(i)->y());
  return cells;
}

// Every edit, undo, redo and jump through the history names the cells it
// changed, an undo or redo the step's cell besides, and the check the
// document keeps is then the check of the map as it is.
TEST_F(MapDocument, EveryChangeTellsItsCellsAndKeepsTheCheckCurrent) {
  const QStringList atStart = Lines(doc->Check().Findings());
  THeard heard(*doc);
  // The check the document keeps must equal a check computed afresh from the map.
  const auto expectCheckCurrent = [this](const char* when) {
    EXPECT_EQ(Lines(doc->Check().Findings()), Lines(CheckMap(doc->Map()))) << when;
  };

  ASSERT_TRUE(doc->PlaceRes(1, 1, Name(2)));
  ASSERT_TRUE(doc->EraseCell(0, 0));
  doc->SelectRegionRows({1});
  // A fixed seed makes the random placement repeatable.
  SeedRandom(5);
  const int32_t before = doc->Map().ResVisibleCount();
  // The three random resources form one edit and come in one CellsChanged signal.
  ASSERT_TRUE(doc->AddRandomRess(3, false, false));
  const std::vector<QPoint> added = PlacedCells(doc->Map(), before);
  // There were three edits, so there are three signals.
  ASSERT_EQ(heard.Cells.size(), 3U);
  EXPECT_EQ(heard.Cells[0], std::vector<QPoint>{QPoint(1, 1)});
  EXPECT_EQ(heard.Cells[1], std::vector<QPoint>{QPoint(0, 0)});
  EXPECT_EQ(heard.Cells[2], added);
  EXPECT_TRUE(heard.Steps.empty()) << "an edit the user made shows no cell";
  // One check update per edit.
  EXPECT_EQ(heard.Updates, 3);
  expectCheckCurrent("after the edits");

  doc->UndoStack().undo();
  EXPECT_EQ(heard.Cells.back(), added);
  // Undoing the random edit gives its first placed cell as the step cell.
  EXPECT_EQ(heard.Steps, std::vector<QPoint>{added.front()});
  doc->UndoStack().undo();
  EXPECT_EQ(heard.Cells.back(), std::vector<QPoint>{QPoint(0, 0)});
  EXPECT_EQ(heard.Steps.back(), QPoint(0, 0));
  expectCheckCurrent("after two undos");
  doc->UndoStack().redo();
  EXPECT_EQ(heard.Cells.back(), std::vector<QPoint>{QPoint(0, 0)});
  EXPECT_EQ(heard.Steps.back(), QPoint(0, 0));
  expectCheckCurrent("after a redo");

  // A jump to the start takes back both remaining steps at once.
  doc->UndoStack().setIndex(0);
  // After undo, undo and redo the history stands at index 2. Jumping to 0 takes back the erase and
  // the placement, and one signal names both cells.
  EXPECT_EQ(heard.Cells.back(), (std::vector<QPoint>{QPoint(1, 1), QPoint(0, 0)}));
  EXPECT_EQ(Lines(doc->Check().Findings()), atStart);

  const size_t cellsHeard = heard.Cells.size();
  // Loading the picture again replaces the map: one MapReplaced, one full recheck, and no cells
  // named.
  doc->LoadMapRegionsFromFile(folder + QStringLiteral("map_regions.tga"));
  EXPECT_EQ(heard.Replaced, 1);
  EXPECT_EQ(heard.Redone, 1);
  EXPECT_EQ(heard.Cells.size(), cellsHeard) << "clearing the history is no edit";
  expectCheckCurrent("after another picture");

  // A picture that cannot be read changes nothing and says nothing.
  EXPECT_THROW(doc->LoadMapRegionsFromFile(folder + QStringLiteral("missing.tga")), TFileError);
  EXPECT_EQ(heard.Replaced, 1);
}

} // namespace
