// SPDX-License-Identifier: MIT
// Saving keeps the history straight: whatever was saved at a step of the
// history is what saving gives again when undo or redo comes back to that
// step, byte for byte, erased lines included (they come back where they
// stood, not after the last resource line).
#include "CampaignOnDisk.h"
#include "catalogue/Text.h"
#include "model/ErasedLines.h"
#include "model/StratWriter.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
#include <map>

namespace {

const QByteArray kStrat = "; the north\r\n"
                          "resource\twine,\t0,\t0\r\n"
                          "resource\tiron,\t1,\t0 ; by the river\r\n"
                          "; the south\r\n"
                          "resource\tsilk,\t2,\t1\r\n"
                          "resource  silk, 3 ,2\r\n"
                          "resource\tdogs,\t2,\t2\r\n"
                          "resource\tiron,\t3,\t0\r\n"
                          "\r\n"
                          "faction\tx\r\n";

QByteArray Utf16(const QString& text) {
  return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE)(text);
}

// Runs the actions, one word each: "E2,1" erases a cell, "P1,1,silk" places,
// "R" adds a random resource to every region, "C" creates the missing ones,
// "S" saves. Gives the file's bytes saved at each step of the history.
std::map<int, QByteArray> RunActions(TCampaignOnDisk& campaign, const QString& actions) {
  std::map<int, QByteArray> saved{{0, ReadFile(campaign.Strat)}};
  TMapDocument& doc = *campaign;
  for (const QString& action : actions.split(u' ', Qt::SkipEmptyParts)) {
    const QStringList args = action.mid(1).split(u',');
    const auto at = [&](int i) { return int16_t(args[i].toInt()); };
    switch (action[0].toLatin1()) {
    case 'E':
      EXPECT_TRUE(doc.EraseCell(at(0), at(1))) << qPrintable(action);
      break;
    case 'P':
      EXPECT_TRUE(doc.PlaceRes(at(0), at(1), Engine->ResNameByEng(args[2]))) << qPrintable(action);
      break;
    case 'R':
      doc.SelectRegionRows({0});
      EXPECT_TRUE(doc.AddRandomRess(1, false, false));
      break;
    case 'C':
      doc.SelectRegionRows({0});
      EXPECT_TRUE(doc.CreateOutsideRessVisible());
      break;
    case 'S':
      doc.WriteStrat();
      saved[doc.UndoStack().index()] = ReadFile(campaign.Strat);
      break;
    default:
      ADD_FAILURE() << "unknown action " << qPrintable(action);
    }
  }
  return saved;
}

// Saves at the step of the history the stack is at: the file must be what
// was saved there before, if anything was.
void SaveAndCompare(TCampaignOnDisk& campaign, std::map<int, QByteArray>& saved) {
  campaign->WriteStrat();
  const int index = campaign->UndoStack().index();
  const QByteArray now = ReadFile(campaign.Strat);
  if (const auto it = saved.find(index); it != saved.end())
    EXPECT_EQ(now, it->second) << "at step " << index;
  else
    saved[index] = now;
}

} // namespace

TEST(SaveHistory, SavingAfterUndoOrRedoGivesTheFileSavedAtThatStep) {
  struct Row {
    const char* name;
    QByteArray strat;
    QString actions;
  };
  const Row rows[] = {
      {"three erasures apart", kStrat, u"E0,0 E2,1 E3,0 S"_s},
      {"a line and the one after it", kStrat, u"E0,0 E1,0 S"_s},
      {"the line after first, then the one before it", kStrat, u"E1,0 E0,0 S"_s},
      {"the line after saved away first", kStrat, u"E1,0 S E0,0 S"_s},
      {"the line before saved away first", kStrat, u"E0,0 S E1,0 S"_s},
      {"a cell of two lines, two silk lines apart", kStrat, u"E2,1 E3,2 E3,0 S"_s},
      {"a hidden name's line", kStrat, u"E2,2 S"_s},
      {"placements", kStrat, u"P1,1,silk S P0,2,wine P3,1,iron S"_s},
      {"a placement erased after it was saved", kStrat, u"P1,1,silk S E1,1 S"_s},
      {"an erased resource placed again", kStrat, u"E0,0 S P0,0,wine S"_s},
      {"batches", kStrat, u"E0,0 E3,0 S C S R S"_s},
      {"all of them", kStrat, u"E0,0 P0,0,iron S E3,0 C S E2,1 R S E1,0 S"_s},
      {"the first line and a last line without a line end",
       "resource\twine,\t0,\t0\r\n; between\nresource\tiron,\t3,\t0", u"E0,0 E3,0 S"_s},
      {"UTF-16", Utf16(u"; север\r\nresource\twine,\t0,\t0\r\nresource\tiron,\t1,\t0\r\nresource\tsilk,\t2,\t1\r\n"_s),
       u"E1,0 E0,0 S E2,1 S"_s},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const uint64_t seed : {1u, 7u}) {
      SeedRandom(seed);
      TCampaignOnDisk campaign(row.strat);
      std::map<int, QByteArray> saved = RunActions(campaign, row.actions);
      ASSERT_FALSE(HasFailure());
      QUndoStack& stack = campaign->UndoStack();
      // Down to the file as read, saving at every step; up again; down again.
      while (stack.canUndo()) {
        stack.undo();
        SaveAndCompare(campaign, saved);
      }
      EXPECT_EQ(ReadFile(campaign.Strat), row.strat);
      while (stack.canRedo()) {
        stack.redo();
        SaveAndCompare(campaign, saved);
      }
      while (stack.canUndo()) {
        stack.undo();
        SaveAndCompare(campaign, saved);
      }
      EXPECT_EQ(ReadFile(campaign.Strat), row.strat);
    }
  }
}

TEST(SaveHistory, ErasedLinesComeBackAtTheirPlaceNotAfterTheLastResourceLine) {
  TCampaignOnDisk campaign(kStrat);
  ASSERT_TRUE(campaign->EraseCell(0, 0));
  ASSERT_TRUE(campaign->EraseCell(2, 1));
  ASSERT_TRUE(campaign->EraseCell(3, 0));
  campaign->WriteStrat();
  EXPECT_EQ(ReadFile(campaign.Strat), QByteArray("; the north\r\nresource\tiron,\t1,\t0 ; by the river\r\n"
                                                 "; the south\r\nresource  silk, 3 ,2\r\nresource\tdogs,\t2,\t2\r\n"
                                                 "\r\nfaction\tx\r\n"));
  for (int i = 0; i < 3; ++i)
    campaign->UndoStack().undo();
  const TMapDocument::TWritten written = campaign->WriteStrat();
  EXPECT_EQ(written.Added, 3);
  EXPECT_EQ(written.Kept, 3);
  EXPECT_EQ(ReadFile(campaign.Strat), kStrat);
}

// A line whose place is gone from the file (here: the file was read again,
// so its lines are new to the writer) goes where new lines go, in its own
// bytes.
TEST(SaveHistory, ALineWhosePlaceIsGoneGoesToTheInsertionPoint) {
  const QByteArray strat = "; the north\r\nresource   wine, 0,0 ; old\r\nresource\tiron,\t3,\t0\r\nfaction\tx\r\n";
  TCampaignOnDisk campaign(strat);
  TErasedLines erased;
  TResName* wine = Engine->ResNameByEng(u"wine"_s);
  erased.Note(*campaign->StratScript(), {{wine->Id(), 0, 0}});
  ASSERT_EQ(erased.LinesOf(wine->Id(), 0, 0, TResBlock::Outside).size(), 1u);
  WriteFile(campaign.Strat, "; the north\r\nresource\tiron,\t3,\t0\r\nfaction\tx\r\n");
  campaign.Reopen();
  ASSERT_TRUE(campaign->PlaceRes(0, 0, wine));
  EXPECT_EQ(RewriteStrat(*campaign->StratScript(), campaign->Map(), &erased).Bytes,
            QByteArray("; the north\r\nresource\tiron,\t3,\t0\r\nresource   wine, 0,0 ; old\r\nfaction\tx\r\n"));
  // Without the erased lines: the produced form, at the same place.
  EXPECT_EQ(RewriteStrat(*campaign->StratScript(), campaign->Map()).Bytes,
            QByteArray("; the north\r\nresource\tiron,\t3,\t0\r\nresource\twine,\t0,\t0\r\nfaction\tx\r\n"));
}
