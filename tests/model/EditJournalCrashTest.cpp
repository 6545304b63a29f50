// SPDX-License-Identifier: MIT
// A window killed at any moment: a child process edits with a journal kept
// and is killed with SIGKILL at a random point; its journal must restore
// exactly the map its whole records made. tools/journal_soak.sh runs many
// more rounds than the test run does.
#include "CampaignOnDisk.h"
#include "JournalHarness.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "model/JournalReplay.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {

const QByteArray kStrat = "; start\r\n"
                          "resource\twine,\t3,\t0,\t0\r\n"
                          "resource\tiron,\t2,\t3,\t0\r\n"
                          "faction\tx\r\n";

// The last whole line of the side file: records standing, and the hash of
// the state they made; none before the first edit.
std::pair<int, QByteArray> LastSideEntry(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {0, {}};
  const QByteArray bytes = file.readAll();
  const qsizetype end = bytes.lastIndexOf('\n');
  if (end < 0)
    return {0, {}};
  const QByteArray line = bytes.mid(bytes.lastIndexOf('\n', end - 1) + 1, end - bytes.lastIndexOf('\n', end - 1) - 1);
  const QList<QByteArray> fields = line.split('\t');
  return {fields[0].toInt(), fields[1]};
}

QByteArray StateHash(const TMapDocument& doc) {
  return QCryptographicHash::hash(DocumentState(doc).toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace

#ifdef Q_OS_UNIX
TEST(EditJournalCrash, AJournalKilledAtAnyMomentRestoresTheMapItsWholeRecordsMade) {
  const int runs =
      qEnvironmentVariableIsSet("CARAVAN_CRASH_RUNS") ? qEnvironmentVariableIntValue("CARAVAN_CRASH_RUNS") : 200;
  QTemporaryDir work;
  const QString folder = work.path() + QStringLiteral("/campaign");
  std::mt19937 rng(20261214);
  int killedMidway = 0, recordsSeen = 0;
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE(run);
    const QString root = work.path() + QStringLiteral("/journals%1").arg(run);
    const QString side = work.path() + QStringLiteral("/side%1").arg(run);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), work.path()); // what the child leaves goes with the test
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(CARAVAN_JOURNAL_CHILD), {folder, root, side, QString::number(run)});
    ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    // A random number of edits in (each a side line of about 44 bytes), then
    // a random moment within the next ones: as many edits on a slow machine
    // (the sanitizers) as on a fast one.
    const qint64 edits = rng() % 300;
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    while (QFileInfo(side).size() < edits * 44 && !ended && waited.elapsed() < 20000)
      ended = child.waitForFinished(1);
    ASSERT_FALSE(ended) << "the child ended before it was killed: " << child.readAllStandardError().toStdString();
    QThread::usleep(rng() % 2000);
    child.kill(); // SIGKILL
    child.waitForFinished();
    killedMidway += child.exitStatus() == QProcess::CrashExit;

    const auto [records, hash] = LastSideEntry(side);
    recordsSeen += records;
    TCampaignOnDisk campaign(kStrat, folder);
    const QStringList journals = TJournalFolder(campaign->JournalCampaign(), root).Abandoned();
    if (journals.isEmpty() && records == 0)
      continue; // killed before its first edit: no journal was begun
    ASSERT_EQ(journals.size(), 1);
    const TJournalFile journal = TJournalFile::Read(journals.front());
    ASSERT_TRUE(!journal.Stop || journal.Stop->Cut) << journal.Stop->Reason.toStdString();
    ASSERT_GE(int(journal.Records.size()), records);

    const TJournalReplay upToSide = ReplayJournal(*campaign, journal, records);
    EXPECT_TRUE(upToSide.Skipped.empty());
    EXPECT_EQ(StateHash(*campaign), records ? hash : StateHash(*TCampaignOnDisk(kStrat, folder)));
    campaign.Reopen();
    const TJournalReplay whole = ReplayJournal(*campaign, journal); // one record more at most
    EXPECT_TRUE(whole.Skipped.empty());
    EXPECT_LE(whole.Applied, records + 1);
  }
  EXPECT_GT(killedMidway, runs * 9 / 10) << "the child must be killed while editing, not after";
  EXPECT_GT(recordsSeen, runs * 10) << "the journals must hold edits to check";
  std::printf("%d runs, %d records restored\n", runs, recordsSeen);
}
#endif
