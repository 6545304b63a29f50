// SPDX-License-Identifier: MIT
// The remastered edition's strategy file with both resource quantity blocks,
// driven from the command line: the block chosen, placements with a
// quantity, quantities changed, written and read back.
#include "tests/cli/CliHarness.h"

using namespace clitest;

namespace {

// A remastered strategy file with the two blocks holding different quantities (2 and 3 enabled, 1
// and 1 disabled), so each test can tell which block an edit reached; each line reads type,
// quantity, x, y, and the trailing faction line must survive every rewrite unchanged.
const QString kBlocks = QStringLiteral("resource_quantity_enabled\n"
                                       "resource\twine,\t2,\t0,\t0\n"
                                       "resource\tsilk,\t3,\t2,\t0\n"
                                       "end\n"
                                       "resource_quantity_disabled\n"
                                       "resource\twine,\t1,\t0,\t0\n"
                                       "resource\tsilk,\t1,\t2,\t0\n"
                                       "end\n"
                                       "faction\tx\n");

// Each test gets a fresh program folder holding a campaign whose strategy file starts as kBlocks.
class CliBlocks : public testing::Test {
protected:
  TProgram program;
  // The declaration order matters: members are initialised in that order, so program must exist
  // before campaign reads its folder, and campaign before strat.
  QString campaign = program.Folder() + QStringLiteral("campaign");
  QString strat = campaign + QStringLiteral("/descr_strat.txt");
  void SetUp() override { WriteSmallCampaign(campaign, campaign, kBlocks); }
  // Takes the arguments by value so the campaign flag can be put in front without touching the
  // caller's list.
  TRun Run(QStringList arguments) const {
    arguments.prepend(campaign);
    arguments.prepend(QStringLiteral("--campaign"));
    return program.Run(arguments);
  }
};

// Splits on single spaces only, so no argument may contain a space.
QStringList Args(const char* text) { return QString::fromUtf8(text).split(u' '); }

TEST_F(CliBlocks, EditsInBothBlocksAreWrittenAndReadBack) {
  // With --block both, the quantity edit reaches wine in both blocks (2 and 1 become 5), while the
  // placement takes its quantity 4 only in the enabled block and 1 in the disabled one.
  const TRun first = Run(Args("--block both --place 2,2,iron,4 --quantity 0,0,wine,5 --write --print strat"));
  ASSERT_EQ(first.Code, 0) << first.Show();
  EXPECT_FALSE(first.ErrText().contains(QStringLiteral("error"))) << first.Show();
  EXPECT_EQ(QString::fromUtf8(ReadFile(strat)).toStdString(), "resource_quantity_enabled\n"
                                                              "resource\twine,\t5,\t0,\t0\n"
                                                              "resource\tsilk,\t3,\t2,\t0\n"
                                                              "resource\tiron,\t4,\t2,\t2\n"
                                                              "end\n"
                                                              "resource_quantity_disabled\n"
                                                              "resource\twine,\t5,\t0,\t0\n"
                                                              "resource\tsilk,\t1,\t2,\t0\n"
                                                              "resource\tiron,\t1,\t2,\t2\n"
                                                              "end\n"
                                                              "faction\tx\n");
  // A second run without edits reads the file just written, so equal output shows the write and
  // the read agree.
  const TRun second = Run(Args("--print strat"));
  ASSERT_EQ(second.Code, 0) << second.Show();
  EXPECT_EQ(second.OutText().toStdString(), first.OutText().toStdString());
  EXPECT_TRUE(first.OutText().contains(QStringLiteral("resource\tiron,\t4,\t2,\t2"))) << first.Show();
  // The other block, with its own quantities.
  const TRun disabled = Run(Args("--block disabled --print strat"));
  EXPECT_TRUE(disabled.OutText().contains(QStringLiteral("resource\tsilk,\t1,\t2,\t0"))) << disabled.Show();
  EXPECT_TRUE(disabled.OutText().contains(QStringLiteral("resource\tiron,\t1,\t2,\t2"))) << disabled.Show();
}

TEST_F(CliBlocks, TheDiffShowsOnlyTheLinesOfTheBlockUsed) {
  // Only the enabled block is edited: silk at 2,0 goes from 3 to 7 and wine at 0,0 is erased,
  // while the disabled block's wine line stays out of the diff.
  const TRun run = Run(Args("--block enabled --quantity 2,0,silk,7 --erase 0,0 --diff"));
  ASSERT_EQ(run.Code, 0) << run.Show();
  QStringList changed;
  // The --- and +++ lines are file headers, not changed lines, so they are skipped.
  for (const QString& line : run.OutText().split(u'\n'))
    if ((line.startsWith(u'-') || line.startsWith(u'+')) && !line.startsWith(QStringLiteral("---")) &&
        !line.startsWith(QStringLiteral("+++")))
      changed << line;
  EXPECT_EQ(changed,
            (QStringList{QStringLiteral("-resource\twine,\t2,\t0,\t0"), QStringLiteral("-resource\tsilk,\t3,\t2,\t0"),
                         QStringLiteral("+resource\tsilk,\t7,\t2,\t0")}));
}

TEST_F(CliBlocks, BadQuantitiesAndBlocksAreRefused) {
  // Quantities 0 and 100 are out of range, a missing or non-numeric quantity is refused, and the
  // disabled block takes neither quantity edits nor placements with a quantity.
  const char* const rows[] = {
      "--quantity 0,0,wine,0",
      "--quantity 0,0,wine,100",
      "--quantity 0,0,wine",
      "--place 1,1,wine,x",
      "--block sideways",
      "--block disabled --quantity 0,0,wine,5",
      "--block disabled --place 1,1,wine,5",
      "--quantity 1,1,wine,5", // no wine on that cell
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    const TRun run = Run(Args(row));
    EXPECT_EQ(run.Code, 2) << run.Show();
  }
  // None of the refused runs may have changed the file.
  EXPECT_EQ(QString::fromUtf8(ReadFile(strat)), kBlocks);
}

TEST_F(CliBlocks, AFileWithoutBlocksTakesQuantitiesOnlyWhenItsLinesCarryThem) {
  WriteSmallCampaign(campaign, campaign, QStringLiteral("resource\twine,\t2,\t0,\t0\nresource\tsilk,\t3,\t2,\t0\n"));
  // A file without blocks has no block to choose, so --block both is refused.
  EXPECT_EQ(Run(Args("--block both")).Code, 2);
  const TRun run = Run(Args("--quantity 0,0,wine,9 --place 1,1,iron,4 --write"));
  ASSERT_EQ(run.Code, 0) << run.Show();
  // The placed iron is written with its quantity, as the other lines carry one.
  EXPECT_EQ(ReadFile(strat), QByteArray("resource\twine,\t9,\t0,\t0\nresource\tsilk,\t3,\t2,\t0\n"
                                        "resource\tiron,\t4,\t1,\t1\n"));
  // A line without a quantity field leaves nothing to change, so the quantity edit is refused.
  WriteSmallCampaign(campaign, campaign, QStringLiteral("resource\twine,\t0,\t0\n"));
  EXPECT_EQ(Run(Args("--quantity 0,0,wine,9")).Code, 2);
}

} // namespace
