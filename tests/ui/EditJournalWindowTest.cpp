// SPDX-License-Identifier: MIT
// The window keeps a journal of its edits, and offers the edits of a window
// on the same campaign that ended without saving: Restore, Discard, Later.
#include "WindowTestTools.h"

#include "model/EditJournal.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"

#include <QFile>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

class TEditJournalWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void theEditsOfAWindowThatEndedAreOffered_data();
  void theEditsOfAWindowThatEndedAreOffered();
  void aJournalThatCannotBeWrittenIsToldOnce();
};

void TEditJournalWindowTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TEditJournalWindowTest::theEditsOfAWindowThatEndedAreOffered_data() {
  QTest::addColumn<int>("choice"); // a TJournalChoice
  QTest::addColumn<bool>("restored");
  QTest::addColumn<bool>("journalStays");
  QTest::newRow("restore") << int(TJournalChoice::Restore) << true << false;
  QTest::newRow("discard") << int(TJournalChoice::Discard) << false << false;
  QTest::newRow("later") << int(TJournalChoice::Later) << false << true;
}

void TEditJournalWindowTest::theEditsOfAWindowThatEndedAreOffered() {
  QFETCH(int, choice);
  QFETCH(bool, restored);
  QFETCH(bool, journalStays);
  TWindowHarness h;
  Activate(h);
  h.Window->SetInstrument(7); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 3));
  Key(h, Qt::Key_Z); // one edit stands
  const QString live = h.Window->Document()->Journal()->Path();
  QCOMPARE(TJournalFile::Read(live).EditsInEffect(), 1);

  // A window that was killed leaves its journal without a live lock.
  const QString left = TJournalFolder(h.Window->Document()->JournalCampaign()).NewJournalPath();
  QVERIFY(QFile::copy(live, left));
  h.Dialogs.SaveChoices = {TSaveChoice::Discard};
  h.Dialogs.JournalChoices = {TJournalChoice(choice)};
  const qsizetype asked = h.Dialogs.Questions.size();
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  QVERIFY2(!QFile::exists(live), "the edits given up ended their journal");
  QCOMPARE(h.Dialogs.Questions.size(), asked + 2); // save?, then restore?
  QVERIFY(h.Dialogs.Questions.back().contains(u'1'));

  TMapDocument& document = *h.Window->Document();
  QCOMPARE(h.CellRess(5, 3), restored ? QStringList{u"iron"_s} : QStringList{});
  QVERIFY(h.CellRess(6, 3).isEmpty());
  QCOMPARE(document.IsModified(), restored);
  QCOMPARE(QFile::exists(left), journalStays);
  if (restored) { // the restored edit undoes, and the new journal holds it
    QCOMPARE(TJournalFile::Read(document.Journal()->Path()).EditsInEffect(), 1);
    Key(h, Qt::Key_Z);
    QVERIFY(h.CellRess(5, 3).isEmpty());
  }
}

void TEditJournalWindowTest::aJournalThatCannotBeWrittenIsToldOnce() {
#ifdef Q_OS_UNIX
  TWindowHarness h;
  Activate(h);
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(1, 3)); // the journal's file is made
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  limit.rlim_cur = rlim_t(QFileInfo(h.Window->Document()->Journal()->Path()).size() + 10);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const qsizetype warned = h.Dialogs.Warnings.size();
  for (int x = 1; x < 7; ++x)
    Click(h.Pic(), Qt::LeftButton, h.CellPoint(x, 4));
  setrlimit(RLIMIT_FSIZE, &before);
  QCOMPARE(h.Dialogs.Warnings.size(), warned + 1);
  QCOMPARE(h.CellRess(6, 4), QStringList{u"iron"_s}); // editing went on
#else
  QSKIP("file size limits are a POSIX feature");
#endif
}

QTEST_MAIN(TEditJournalWindowTest)
#include "EditJournalWindowTest.moc"
