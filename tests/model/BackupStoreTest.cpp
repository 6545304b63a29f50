// SPDX-License-Identifier: MIT
// Every version of descr_strat.txt that a write replaces is kept in the
// user's data folder, the last 20 of each file, and can be put back.
#include "model/BackupStore.h"
#include "CampaignOnDisk.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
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

// Beside the last twenty, the original: the first version kept.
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
  expected.append("0");
  EXPECT_EQ(Contents(store), expected);
  EXPECT_EQ(QDir(store.Folder()).entryList(QDir::Files).size(), TBackupStore::kKept + 1);
}

// The file as the program first found it is what a modder most wants back,
// and the one the rotation would drop first.
TEST(BackupStore, TheOriginalIsKeptPastEveryRotation) {
  TEngineScope engine;
  const QString file = engine.Path(u"descr_strat.txt"_s);
  const TBackupStore store(file);
  store.Keep("as found");
  for (int i = 1; i <= 2 * TBackupStore::kKept + 3; ++i)
    store.Keep(QByteArray::number(i));
  const std::vector<TBackupStore::TVersion> versions = store.Versions();
  ASSERT_EQ(versions.size(), size_t(TBackupStore::kKept + 1));
  EXPECT_EQ(ReadFile(versions.back().Path), QByteArray("as found"));
  for (size_t i = 0; i < versions.size(); ++i)
    EXPECT_EQ(versions[i].Original, i + 1 == versions.size()) << i;
  EXPECT_EQ(ReadFile(versions.front().Path), QByteArray::number(2 * TBackupStore::kKept + 3));
  // Its name says what it is; the others keep their plain names.
  EXPECT_TRUE(QFileInfo(versions.back().Path).fileName().endsWith(u"-original.txt"_s))
      << qPrintable(versions.back().Path);
  EXPECT_FALSE(QFileInfo(versions.front().Path).fileName().contains(u"original"_s));

  // Restoring it keeps the file as it is now as an ordinary version, and the
  // original stays the original.
  WriteFile(file, "edited");
  store.Restore(versions.back());
  EXPECT_EQ(ReadFile(file), QByteArray("as found"));
  const std::vector<TBackupStore::TVersion> after = store.Versions();
  ASSERT_EQ(after.size(), size_t(TBackupStore::kKept + 1));
  EXPECT_EQ(ReadFile(after.front().Path), QByteArray("edited"));
  EXPECT_FALSE(after.front().Original);
  EXPECT_TRUE(after.back().Original);
  EXPECT_EQ(ReadFile(after.back().Path), QByteArray("as found"));
}

// A store begun before originals were marked reads as it did, and gets no
// original later: its oldest version is not the file as first found.
TEST(BackupStore, AStoreWithoutAnOriginalStaysReadable) {
  TEngineScope engine;
  const QString file = engine.Path(u"descr_strat.txt"_s);
  const TBackupStore store(file);
  WriteFile(QDir(store.Folder()).filePath(u"20240501-093000-125-000.txt"_s), "older");
  WriteFile(QDir(store.Folder()).filePath(u"notes.txt"_s), "not a version");
  store.Keep("newer");
  const std::vector<TBackupStore::TVersion> versions = store.Versions();
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(ReadFile(versions[1].Path), QByteArray("older"));
  EXPECT_EQ(versions[1].Time, QDateTime(QDate(2024, 5, 1), QTime(9, 30, 0, 125), QTimeZone::utc()).toLocalTime());
  EXPECT_FALSE(versions[0].Original);
  EXPECT_FALSE(versions[1].Original);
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
