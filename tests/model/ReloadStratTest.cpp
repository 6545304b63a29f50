// SPDX-License-Identifier: MIT
// descr_strat.txt changed on disk while the editor held edits: reading it
// again makes the edits on the new file, says which no longer apply, and
// keeps them undoable.
#include "CampaignOnDisk.h"
#include "catalogue/FileError.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kStrat = "; start\r\n"
                          "resource\twine,\t0,\t0\r\n"
                          "resource\tiron,\t3,\t0\r\n"
                          "faction\tx\r\n";
// Another editor's version: iron gone, wine at 0,2 and silk at 2,0 added.
const QByteArray kTheirs = "; start, edited elsewhere\r\n"
                           "resource\twine,\t0,\t0\r\n"
                           "resource\twine,\t0,\t2\r\n"
                           "resource\tsilk,\t2,\t0\r\n"
                           "faction\tx\r\n";

int16_t Id(const char16_t* name) { return Engine->ResNameByEng(QString::fromUtf16(name))->Id(); }

} // namespace

TEST(ReloadStrat, TheUnsavedEditsAreMadeOnTheNewFileAndThoseThatNoLongerApplyAreNamed) {
  TCampaignOnDisk campaign(kStrat);
  TMapDocument& doc = *campaign;
  ASSERT_TRUE(doc.EraseCell(0, 0));                                 // still applies
  ASSERT_TRUE(doc.PlaceRes(1, 1, Engine->ResNameByEng(u"silk"_s))); // still applies
  ASSERT_TRUE(doc.PlaceRes(0, 2, Engine->ResNameByEng(u"wine"_s))); // the file has it now
  ASSERT_TRUE(doc.EraseCell(3, 0));                                 // the file lost it
  WriteFile(campaign.Strat, kTheirs);
  ASSERT_TRUE(doc.ChangedOnDisk());

  const TMapDocument::TReapplied result = doc.ReloadStrat();
  EXPECT_EQ(result.Applied, 2);
  ASSERT_EQ(result.NotErased.size(), 1u);
  EXPECT_EQ(result.NotErased[0].NameId, Id(u"iron"));
  EXPECT_EQ(QPoint(result.NotErased[0].x, result.NotErased[0].y), QPoint(3, 0));
  ASSERT_EQ(result.NotPlaced.size(), 1u);
  EXPECT_EQ(result.NotPlaced[0].NameId, Id(u"wine"));
  EXPECT_EQ(QPoint(result.NotPlaced[0].x, result.NotPlaced[0].y), QPoint(0, 2));

  // The new file's resources, with the edits made on them.
  EXPECT_TRUE(campaign.CellRess(0, 0).isEmpty());
  EXPECT_EQ(campaign.CellRess(1, 1), QStringList{u"silk"_s});
  EXPECT_EQ(campaign.CellRess(0, 2), QStringList{u"wine"_s});
  EXPECT_EQ(campaign.CellRess(2, 0), QStringList{u"silk"_s});
  EXPECT_TRUE(campaign.CellRess(3, 0).isEmpty());
  EXPECT_FALSE(doc.ChangedOnDisk());
  EXPECT_TRUE(doc.IsModified());

  // One step of the history; undoing it gives the file as it is on disk.
  EXPECT_EQ(doc.UndoStack().count(), 1);
  doc.UndoStack().undo();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(campaign.CellRess(0, 0), QStringList{u"wine"_s});
  EXPECT_TRUE(campaign.CellRess(1, 1).isEmpty());
  EXPECT_FALSE(doc.WriteStrat().Written);
  doc.UndoStack().redo();
  EXPECT_TRUE(campaign.CellRess(0, 0).isEmpty());
  EXPECT_EQ(campaign.CellRess(1, 1), QStringList{u"silk"_s});

  // Written without a question, every byte of the other version kept but
  // for the edits; undone and written again, the other version comes back.
  const TMapDocument::TWritten written = doc.WriteStrat();
  EXPECT_EQ(written.Removed, 1);
  EXPECT_EQ(written.Added, 1);
  EXPECT_EQ(ReadFile(campaign.Strat), QByteArray("; start, edited elsewhere\r\n"
                                                 "resource\twine,\t0,\t2\r\n"
                                                 "resource\tsilk,\t2,\t0\r\n"
                                                 "resource\tsilk,\t1,\t1\r\n"
                                                 "faction\tx\r\n"));
  doc.UndoStack().undo();
  doc.WriteStrat();
  EXPECT_EQ(ReadFile(campaign.Strat), kTheirs);
}

TEST(ReloadStrat, AFileThatCannotBeReadLeavesTheMapAndTheHistory) {
  TCampaignOnDisk campaign(kStrat);
  ASSERT_TRUE(campaign->EraseCell(0, 0));
  ASSERT_TRUE(QFile::remove(campaign.Strat));
  EXPECT_THROW(campaign->ReloadStrat(), TFileError);
  EXPECT_TRUE(campaign.CellRess(0, 0).isEmpty());
  EXPECT_EQ(campaign.CellRess(3, 0), QStringList{u"iron"_s});
  EXPECT_EQ(campaign->UndoStack().count(), 1);
  EXPECT_TRUE(campaign->IsModified());
}

TEST(ReloadStrat, WithoutEditsTheMapFollowsTheFileAndNothingIsUnsaved) {
  TCampaignOnDisk campaign(kStrat);
  WriteFile(campaign.Strat, kTheirs);
  const TMapDocument::TReapplied result = campaign->ReloadStrat();
  EXPECT_EQ(result.Applied, 0);
  EXPECT_TRUE(result.NotErased.empty() && result.NotPlaced.empty());
  EXPECT_FALSE(campaign->IsModified());
  EXPECT_EQ(campaign->UndoStack().count(), 0);
  EXPECT_EQ(campaign.CellRess(2, 0), QStringList{u"silk"_s});
  EXPECT_TRUE(campaign.CellRess(3, 0).isEmpty());
  EXPECT_FALSE(campaign->WriteStrat().Written);
}

// A resource placed with a quantity keeps it when the edits are made on the
// file read again, as it would have been written.
TEST(ReloadStrat, APlacedResourceKeepsItsQuantity) {
  TCampaignOnDisk campaign("resource\twine,\t3,\t0,\t0\r\n");
  TMapDocument& doc = *campaign;
  ASSERT_TRUE(doc.PlaceRes(1, 1, Engine->ResNameByEng(u"silk"_s), 7));
  WriteFile(campaign.Strat, "; edited elsewhere\r\nresource\twine,\t3,\t0,\t0\r\n");
  doc.ReloadStrat();
  const TRes* silk = doc.Map().FindResAt(Id(u"silk"), 1, 1);
  ASSERT_NE(silk, nullptr);
  EXPECT_EQ(silk->Amount(), 7);
  EXPECT_TRUE(doc.Rewrite().Bytes.contains("resource\tsilk,\t7,\t1,\t1"));
}
