// SPDX-License-Identifier: MIT
// Every version of descr_strat.txt that a write replaces is kept in the
// user's data folder, the last 20 of each file, and can be put back.
#include "model/BackupStore.h"
#include "CampaignOnDisk.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kStrat = "; start\r\nresource\twine,\t0,\t0\r\nresource\tiron,\t3,\t2\r\nfaction\tx\r\n";

QList<QByteArray> Contents(const TBackupStore& store) {
  QList<QByteArray> all;
  for (const TBackupStore::TVersion& version : store.Versions())
    all.append(ReadFile(version.Path));
  return all;
}

} // namespace

TEST(BackupStore, EachWriteKeepsTheVersionItReplacesInTheUsersDataFolder) {
  TCampaignOnDisk campaign(kStrat);
  const TBackupStore store(campaign.Strat);
  // Under the data folder the test set, never the real one.
  EXPECT_TRUE(store.Folder().startsWith(campaign.Engine.DataHome())) << qPrintable(store.Folder());
  EXPECT_TRUE(store.Versions().empty());

  ASSERT_TRUE(campaign->EraseCell(0, 0));
  campaign->WriteStrat();
  const QByteArray first = ReadFile(campaign.Strat);
  ASSERT_TRUE(campaign->EraseCell(3, 2));
  campaign->WriteStrat();
  // As two runs of the command line: a new document each time.
  campaign.Reopen();
  ASSERT_TRUE(campaign->PlaceRes(1, 1, Engine->ResNameByEng(u"silk"_s)));
  campaign->WriteStrat();
  const QByteArray second = "; start\r\nfaction\tx\r\n";
  // The .bak holds the version the last run read; the store every one.
  EXPECT_EQ(ReadFile(campaign.Strat + u".bak"_s), second);
  EXPECT_EQ(Contents(store), (QList<QByteArray>{second, first, kStrat}));
  const std::vector<TBackupStore::TVersion> versions = store.Versions();
  const QDateTime now = QDateTime::currentDateTime();
  for (const TBackupStore::TVersion& version : versions)
    EXPECT_LE(qAbs(version.Time.secsTo(now)), 60);
  EXPECT_GE(versions[0].Time, versions[2].Time);

  // A write that changes nothing replaces nothing.
  campaign->WriteStrat();
  EXPECT_EQ(store.Versions().size(), 3u);
}

TEST(BackupStore, TheLastTwentyStayAndTheSameBytesAreKeptOnce) {
  TEngineScope engine;
  const QString file = engine.Path(u"descr_strat.txt"_s);
  const TBackupStore store(file);
  for (int i = 0; i < 25; ++i) {
    store.Keep(QByteArray::number(i));
    store.Keep(QByteArray::number(i)); // the newest already holds them
  }
  QList<QByteArray> expected;
  for (int i = 24; i >= 5; --i)
    expected.append(QByteArray::number(i));
  EXPECT_EQ(Contents(store), expected);
  EXPECT_EQ(QDir(store.Folder()).entryList(QDir::Files).size(), TBackupStore::kKept);
}

TEST(BackupStore, RestoringKeepsTheCurrentFileFirst) {
  TEngineScope engine;
  const QString file = engine.Path(u"descr_strat.txt"_s);
  const TBackupStore store(file);
  store.Keep("old");
  WriteFile(file, "current");
  store.Restore(store.Versions().back());
  EXPECT_EQ(ReadFile(file), QByteArray("old"));
  EXPECT_EQ(Contents(store), (QList<QByteArray>{"current", "old"}));
}

TEST(BackupStore, EachFileHasAFolderNamedFromItsPath) {
  TEngineScope engine;
  const QString a = engine.Path(u"a_b/c.txt"_s), b = engine.Path(u"a/b_c.txt"_s);
  WriteFile(a, "a");
  WriteFile(b, "b");
  const QString nameA = TBackupStore::FolderName(a);
  EXPECT_TRUE(nameA.contains(u"a_b_c.txt-"_s)) << qPrintable(nameA);
  EXPECT_TRUE(TBackupStore::FolderName(b).contains(u"a_b_c.txt-"_s));
  EXPECT_NE(nameA, TBackupStore::FolderName(b)); // same letters, other files
#ifndef Q_OS_WIN                                 // where QFile::link makes a shortcut, a file of its own
  // A link names the file it leads to.
  const QString link = engine.Path(u"link.txt"_s);
  ASSERT_TRUE(QFile::link(a, link));
  EXPECT_EQ(TBackupStore::FolderName(link), nameA);
#endif
  // A deep path is cut from the front, keeping the file's own name.
  const QString deep = engine.Path(QString(u"very_long_folder_name/"_s).repeated(12) + u"descr_strat.txt"_s);
  const QString name = TBackupStore::FolderName(deep);
  EXPECT_LE(name.size(), 120);
  EXPECT_TRUE(name.contains(u"very_long_folder_name_descr_strat.txt-"_s)) << qPrintable(name);
}

TEST(BackupStore, AStoreThatCannotBeWrittenStopsTheWriteAndNamesItsFolder) {
  TCampaignOnDisk campaign(kStrat);
  // A file where the data folder would be.
  const QString home = campaign.Engine.DataHome();
  QDir(home).removeRecursively();
  WriteFile(home, "not a folder");
  ASSERT_TRUE(campaign->EraseCell(0, 0));
  try {
    campaign->WriteStrat();
    ADD_FAILURE() << "written without its backup";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(home))) << qPrintable(error.Message());
  }
  EXPECT_EQ(ReadFile(campaign.Strat), kStrat);
  EXPECT_TRUE(campaign->IsModified());
}
