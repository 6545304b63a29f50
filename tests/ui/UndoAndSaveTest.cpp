// SPDX-License-Identifier: MIT
// Undo and redo, the menus, and saving the resources into the strategy file.
#include "WindowTestTools.h"

#include "model/BackupStore.h"
#include <QDir>

#include <QRegularExpression>

class TUndoAndSaveTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void undoAndRedoByKeys();
  void undoItemNamesTheStep();
  void saveWritesTheStrategyFile();
  void saveAsksWhenTheFileChangedOnDisk();
  void aFileChangedOnDiskIsReadAgainWithTheEdits();
  void backupsAreListedAndRestored();
  void saveErrorKeepsTheEdits();
  void closingWithUnsavedEditsAsks_data();
  void closingWithUnsavedEditsAsks();
  void menusAndKeys();
  void undoScrollsToTheStep();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TUndoAndSaveTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TUndoAndSaveTest::undoAndRedoByKeys() {
  TWindowHarness h;
  Activate(h);
  TMapDocument& document = *h.Window->Document();
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  h.Window->SetInstrument(7); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QVERIFY(document.IsModified());
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);
  h.Window->SetInstrument(0); // the undone step is selected, not the clicked cell
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(0, 0));

  Key(h, Qt::Key_Z);
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(5, 3));
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  Key(h, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QVERIFY(document.IsModified());
  // Both usual redo keys work.
  Key(h, Qt::Key_Z);
  Key(h, Qt::Key_Y);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});

  // An erasure by right click is a step too; a click that changes nothing is none.
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QVERIFY(h.CellRess(2, 1).isEmpty());
  const int steps = document.UndoStack().count();
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(document.UndoStack().count(), steps);
  Key(h, Qt::Key_Z);
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  Key(h, Qt::Key_Z);
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(!document.IsModified());
  QVERIFY(!h.Child<QAction>("act_Undo")->isEnabled());
}

void TUndoAndSaveTest::undoItemNamesTheStep() {
  TWindowHarness h;
  auto* undo = h.Child<QAction>("act_Undo");
  auto* redo = h.Child<QAction>("act_Redo");
  QCOMPARE(undo->text(), u"Отменить"_s);
  QCOMPARE(redo->text(), u"Повторить"_s);
  h.Child<TRegionListBox>("lbx_Regions")->SetRowSelected(0);
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(undo->text(), u"Отменить: Добавить"_s);
  undo->trigger();
  QCOMPARE(undo->text(), u"Отменить"_s);
  QCOMPARE(redo->text(), u"Повторить: Добавить"_s);
  {
    const TLanguageScope english(u"en"_s);
    DeliverLanguageChange();
    // The step is named again in the language of the moment.
    QCOMPARE(redo->text(), u"Redo: Add"_s);
    QCOMPARE(h.Window->findChild<QMenu*>(u"menu_Edit"_s)->title(), u"&Edit"_s);
  }
  DeliverLanguageChange();
  QCOMPARE(h.Window->findChild<QMenu*>(u"menu_Edit"_s)->title(), u"&Правка"_s);
  QCOMPARE(redo->text(), u"Повторить: Добавить"_s);
}

void TUndoAndSaveTest::saveWritesTheStrategyFile() {
  TWindowHarness h;
  Activate(h);
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  QCOMPARE(ReadFile(strat), kStratAsWritten);
  TMapDocument& document = *h.Window->Document();
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(ReadFile(strat), kStratAsWritten); // nothing is written unasked
  Key(h, Qt::Key_S);
  QCOMPARE(ReadFile(strat), kStratAsWritten + "resource\tiron,\t5,\t3\r\n");
  QCOMPARE(ReadFile(strat + u".bak"_s), kStratAsWritten);
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  QCOMPARE(h.Child<QStatusBar>("StatusBar")->currentMessage(),
           u"%1 записан: оставлена 1 строка ресурсов, удалено 0, добавлена 1."_s.arg(QDir::toNativeSeparators(strat)));

  // Undoing to before the save leaves unsaved edits; redoing back to it none.
  Key(h, Qt::Key_Z);
  QVERIFY(document.IsModified());
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);
  Key(h, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  // Saving with nothing changed touches nothing.
  const QDateTime written = QFileInfo(strat).lastModified();
  Key(h, Qt::Key_S);
  QCOMPARE(QFileInfo(strat).lastModified(), written);
  QVERIFY(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(u"не записан"_s));
  // Erasing the wine removes its line alone.
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QVERIFY(h.Window->SaveResources());
  QCOMPARE(ReadFile(strat), QByteArray("; start of resources\r\nresource\tiron,\t5,\t3\r\n"));
  QVERIFY(h.Dialogs.Errors.isEmpty());
  QVERIFY(h.Dialogs.Questions.isEmpty());
}

void TUndoAndSaveTest::saveAsksWhenTheFileChangedOnDisk() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  const QByteArray other = "; edited elsewhere\r\nresource\twine,\t2,\t1\r\n";
  WriteFile(strat, other);
  QVERIFY(!h.Window->SaveResources()); // cancelled
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QVERIFY(h.Dialogs.Questions[0].contains(QDir::toNativeSeparators(strat)));
  QCOMPARE(ReadFile(strat), other);
  QVERIFY(h.Window->Document()->IsModified());
  h.Dialogs.ChangedChoices = {TChangedChoice::Overwrite};
  QVERIFY(h.Window->SaveResources());
  QCOMPARE(ReadFile(strat), kStratAsWritten + "resource\tiron,\t5,\t3\r\n");
  QCOMPARE(ReadFile(strat + u".bak"_s), other); // the version found on disk is kept
  QVERIFY(!h.Window->Document()->IsModified());
}

void TUndoAndSaveTest::aFileChangedOnDiskIsReadAgainWithTheEdits() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Window->SetInstrument(7); // iron: still applies
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1)); // wine: the other version lost it
  const QByteArray other = "; edited elsewhere\r\nresource\tsilk,\t6,\t2\r\n";
  WriteFile(strat, other);
  h.Dialogs.ChangedChoices = {TChangedChoice::Reload};
  QVERIFY(!h.Window->SaveResources()); // the user sees the result before saving
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QCOMPARE(ReadFile(strat), other);
  QCOMPARE(h.CellRess(6, 2), QStringList{u"silk"_s});
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QVERIFY(h.CellRess(2, 1).isEmpty());
  QCOMPARE(h.Dialogs.Warnings.size(), 1);
  QVERIFY2(h.Dialogs.Warnings[0].contains(u"wine 2,1"_s), qPrintable(h.Dialogs.Warnings[0]));
  QVERIFY(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(u"прочитан заново"_s));
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);

  // The edits stay undoable, as one step; saving asks nothing now.
  QAction* undo = h.Child<QAction>("act_Undo");
  QVERIFY(undo->isEnabled());
  undo->trigger();
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(!h.Window->Document()->IsModified());
  h.Child<QAction>("act_Redo")->trigger();
  QVERIFY(h.Window->SaveResources());
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QCOMPARE(ReadFile(strat), other + "resource\tiron,\t5,\t3\r\n");
}

void TUndoAndSaveTest::backupsAreListedAndRestored() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  QAction* backups = h.Child<QAction>("act_Backups");
  QCOMPARE(backups->text(), u"Резервные копии..."_s);
  QVERIFY(backups->isEnabled());
  backups->trigger(); // none kept yet
  QCOMPARE(h.Dialogs.VersionLists.size(), 1);
  QVERIFY(h.Dialogs.VersionLists[0].isEmpty());

  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QVERIFY(h.Window->SaveResources());
  const QByteArray first = ReadFile(strat);
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QVERIFY(h.Window->SaveResources());
  const QByteArray second = ReadFile(strat);

  // Closed without a choice: nothing happens.
  backups->trigger();
  QCOMPARE(h.Dialogs.VersionLists.size(), 2);
  QCOMPARE(h.Dialogs.VersionLists[1].size(), 2);
  // When each was replaced, to the second, and its size.
  static const QRegularExpression line(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d, \\d+ байт(а|ов)?$"_s);
  QVERIFY2(line.match(h.Dialogs.VersionLists[1][0]).hasMatch(), qPrintable(h.Dialogs.VersionLists[1][0]));
  // The older one is the file as the window first found it: the original.
  const QString original = h.Dialogs.VersionLists[1][1];
  static const QRegularExpression originalLine(
      u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d, \\d+ байт(а|ов)? \\(оригинал"_s);
  QVERIFY2(originalLine.match(original).hasMatch(), qPrintable(original));
  QVERIFY(!h.Dialogs.VersionLists[1][0].contains(u"оригинал"_s));
  QCOMPARE(ReadFile(strat), second);

  // Chosen, the original is restored only once the user says so; cancelled,
  // nothing changes: the file, the map, the backups.
  const QList<QByteArray> keptBefore = [&] {
    QList<QByteArray> kept;
    for (const TBackupStore::TVersion& version : TBackupStore(strat).Versions())
      kept.append(ReadFile(version.Path));
    return kept;
  }();
  const qsizetype questions = h.Dialogs.Questions.size();
  h.Dialogs.VersionChoices = {1};
  h.Dialogs.RestoreAnswers = {false};
  backups->trigger();
  QCOMPARE(h.Dialogs.Questions.size(), questions + 1);
  const QString question = h.Dialogs.Questions.constLast();
  // It names the file, the original and when it was kept.
  QVERIFY2(question.contains(QDir::toNativeSeparators(strat)), qPrintable(question));
  QVERIFY2(question.contains(u"оригинал"_s), qPrintable(question));
  QVERIFY2(question.contains(original.left(19)), qPrintable(question));
  QCOMPARE(ReadFile(strat), second);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QList<QByteArray> keptNow;
  for (const TBackupStore::TVersion& version : TBackupStore(strat).Versions())
    keptNow.append(ReadFile(version.Path));
  QCOMPARE(keptNow, keptBefore);

  // The newer one names its own time, and is no original.
  h.Dialogs.VersionChoices = {0};
  backups->trigger();
  QVERIFY(h.Dialogs.Questions.constLast().contains(h.Dialogs.VersionLists.constLast()[0].left(19)));
  QVERIFY(!h.Dialogs.Questions.constLast().contains(u"оригинал"_s));
  QCOMPARE(ReadFile(strat), second);

  // Said yes: the file as the window read it.
  h.Dialogs.VersionChoices = {1};
  h.Dialogs.RestoreAnswers = {true};
  backups->trigger();
  QCOMPARE(ReadFile(strat), kStratAsWritten);
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(!h.Window->Document()->IsModified());
  QVERIFY(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(u"восстановлен"_s));
  // The file it replaced is kept first.
  QList<QByteArray> kept;
  for (const TBackupStore::TVersion& version : TBackupStore(strat).Versions())
    kept.append(ReadFile(version.Path));
  QCOMPARE(kept, (QList<QByteArray>{second, first, kStratAsWritten}));
  QVERIFY(h.Dialogs.Errors.isEmpty());
}

void TUndoAndSaveTest::saveErrorKeepsTheEdits() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  // A folder where the file was: even root cannot read or replace it.
  QVERIFY(QFile::remove(strat));
  QVERIFY(QDir().mkdir(strat));
  h.Dialogs.ChangedChoices = {TChangedChoice::Overwrite};
  QVERIFY(!h.Window->SaveResources());
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY2(h.Dialogs.Errors[0].contains(QDir::toNativeSeparators(strat)), qPrintable(h.Dialogs.Errors[0]));
  QVERIFY(QFileInfo(strat).isDir());
  QVERIFY(h.Window->Document()->IsModified());
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);
}

void TUndoAndSaveTest::closingWithUnsavedEditsAsks_data() {
  QTest::addColumn<bool>("edited");
  QTest::addColumn<int>("choice"); // a TSaveChoice
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("written");
  QTest::newRow("no edits: no question") << false << int(TSaveChoice::Cancel) << true << false;
  QTest::newRow("save") << true << int(TSaveChoice::Save) << true << true;
  QTest::newRow("discard") << true << int(TSaveChoice::Discard) << true << false;
  QTest::newRow("cancel") << true << int(TSaveChoice::Cancel) << false << false;
}

void TUndoAndSaveTest::closingWithUnsavedEditsAsks() {
  QFETCH(bool, edited);
  QFETCH(int, choice);
  QFETCH(bool, closes);
  QFETCH(bool, written);
  TWindowHarness h;
  if (edited) {
    h.Window->SetInstrument(7);
    Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  }
  h.Dialogs.SaveChoices = {TSaveChoice(choice)};
  QCOMPARE(h.Window->close(), closes);
  QCOMPARE(h.Window->isVisible(), !closes);
  QCOMPARE(h.Dialogs.Questions.size(), edited ? 1 : 0);
  const QByteArray strat = ReadFile(h.Scope->Path(u"descr_strat.txt"_s));
  QCOMPARE(strat.contains("iron"), written);
}

void TUndoAndSaveTest::menusAndKeys() {
  TWindowHarness h;
  auto* bar = h.Child<QMenuBar>("MainMenu");
  QVERIFY(bar && bar->isVisible());
  QStringList titles;
  for (QAction* menu : bar->actions())
    titles.append(menu->text());
  QCOMPARE(titles, (QStringList{u"&Файл"_s, u"&Правка"_s, u"&Вид"_s, u"&Справка"_s}));
  QCOMPARE(h.Child<QAction>("act_SaveResources")->text(), u"Сохранить ресурсы"_s);
  QCOMPARE(h.Child<QAction>("act_SaveResources")->shortcut(), QKeySequence(QKeySequence::Save));
  QCOMPARE(h.Child<QAction>("act_Undo")->shortcut(), QKeySequence(QKeySequence::Undo));
  QVERIFY(h.Child<QAction>("act_Redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  QCOMPARE(h.Child<QAction>("act_Quit")->shortcut(), QKeySequence(QKeySequence::Quit));
  // The buttons stay beside the menu.
  for (const char* button : {"btn_OpenPicture", "btn_SavePicture", "btn_Texts"})
    QVERIFY(h.Child<QPushButton>(button)->isVisible());
  // The menu bar and the status bar fit in the window's default size.
  QCOMPARE(h.Window->size(), QSize(1008, 681));
  QVERIFY(h.Child<QStatusBar>("StatusBar")->geometry().bottom() < 681);
  QVERIFY(h.Child<QScrollArea>("scbx_Image")->height() > 400);
}

void TUndoAndSaveTest::undoScrollsToTheStep() {
  // At scale 200 the map (1600 x 1200 pixels) is larger than its view.
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* view = h.Child<QScrollArea>("scbx_Image");
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(0, 5)); // the top left corner
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  const QRect cell(0, 0, 200, 200); // cell (0, 5) in the picture
  const auto shown = [&] {
    const QRect visible(-h.Pic()->pos(), view->viewport()->size());
    return visible.contains(cell);
  };
  QVERIFY(!shown());
  h.Child<QAction>("act_Undo")->trigger();
  QVERIFY(h.CellRess(0, 5).isEmpty());
  QVERIFY(shown());
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(0, 5));
  // A cell already in view does not move the map.
  const QPoint before = h.Pic()->pos();
  h.Child<QAction>("act_Redo")->trigger();
  QCOMPARE(h.CellRess(0, 5), QStringList{u"iron"_s});
  QCOMPARE(h.Pic()->pos(), before);
}

QTEST_MAIN(TUndoAndSaveTest)
#include "UndoAndSaveTest.moc"
