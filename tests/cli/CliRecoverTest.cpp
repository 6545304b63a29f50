// SPDX-License-Identifier: MIT
// caravan-cli --recover: the unsaved edits a window's journal kept, listed,
// replayed, and saved with --write, which ends the journal.
#include "catalogue/Text.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "tests/cli/CliHarness.h"

#include <QFile>

using namespace clitest;
using namespace Qt::StringLiterals;

namespace {

// Member order matters here: previous is declared first, so it holds the variable's value from
// before the constructor's qputenv, and Dir comes before Folder, so Folder takes a path that
// already exists.
class CliRecover : public testing::Test {
protected:
  CliRecover() {
    WriteSmallCampaign(Folder, Folder);
    // The child process inherits this environment, so its journals and backups stay in the test's
    // folder; the destructor puts the earlier value back.
    qputenv("CARAVAN_DATA_HOME", (Folder + u"/data"_s).toLocal8Bit());
  }
  ~CliRecover() override { qputenv("CARAVAN_DATA_HOME", previous); }
  TRun Run(QStringList arguments) const {
    arguments = QStringList{u"--lang"_s, u"en"_s, u"--campaign"_s, Folder} + arguments;
    return Program.Run(arguments);
  }
  // A journal left by a window that ended without saving: silk placed on
  // 1,0, a cell off the map erased.
  QString LeaveJournal() const {
    // The journal goes under the data folder set above, where --recover finds it.
    const QString path = TJournalFolder(Folder, Folder + u"/data/journals"_s).NewJournalPath();
    QByteArray bytes = TJournalFile::Line({u"caravan-journal"_s, u"1"_s});
    bytes += TJournalFile::Line({u"started"_s, u"2026-12-14T10:00:00.000Z"_s});
    bytes += TJournalFile::Line({u"place"_s, u"1"_s, u"0"_s, u"silk"_s, u"1"_s});
    bytes += TJournalFile::Line({u"erase"_s, u"9"_s, u"9"_s});
    WriteFile(path, bytes);
    return path;
  }
  QByteArray Strat() const { return ReadBytes(Folder + u"/descr_strat.txt"_s); }

  QByteArray previous = qgetenv("CARAVAN_DATA_HOME");
  TProgram Program;
  QTemporaryDir Dir;
  QString Folder = Dir.path();
};

TEST_F(CliRecover, ListsWhatItWouldReplayAndWritesOnlyWithWrite) {
  const QString journal = LeaveJournal();
  const QByteArray before = Strat();
  // Without --write the replay is only listed and printed.
  TRun run = Run({u"--recover"_s, u"--print"_s, u"strat"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.OutText().contains(u": 2 edits"_s)) << run.Show();
  EXPECT_TRUE(run.OutText().contains(u"line 3: place 1 0 silk 1"_s)) << run.Show();
  EXPECT_TRUE(run.OutText().contains(u"Line 4 no longer applies: cell 9,9 is off the map."_s)) << run.Show();
  EXPECT_TRUE(run.OutText().contains(u"resource\tsilk,\t1,\t0"_s)) << "the replayed map is printed";
  EXPECT_EQ(Strat(), before);
  // The journal survives a run that saved nothing, so the next run can still replay it.
  EXPECT_TRUE(QFile::exists(journal)) << "nothing was saved: the journal stays";

  // The same journal, now saved: the strategy file gains silk and the journal is removed.
  run = Run({u"--recover"_s, u"--write"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(Strat().contains("resource\tsilk,\t1,\t0")) << Strat().toStdString();
  EXPECT_FALSE(QFile::exists(journal)) << "the edits are saved: the journal went";

  // Nothing is left to replay, and the run still exits 0.
  run = Run({u"--recover"_s});
  EXPECT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(u"no journal"_s)) << run.Show();
}

} // namespace
