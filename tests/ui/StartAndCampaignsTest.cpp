// SPDX-License-Identifier: MIT
// Starting the program, opening campaigns and the strategy file's warnings.
#include "WindowTestTools.h"
#include "model/Res.h"

#include <QStatusBar>

#include <QMessageBox>
#include <QTimer>

class TStartAndCampaignsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void startWithoutCampaign_data();
  void startWithoutCampaign();
  void strategyWarningsAreBoxes();
  void programStopsWithoutResourceNames();
  void openCampaignFromTheMenu();
  void anotherCampaignAfterAFailedLoad();
  void gameFolderGivesTheTypeList();
  void strategyWarningsCanBeSkipped();
  void versionAndAboutBox();
};

// One version everywhere: the program's --version (which needs no display)
// and the About box of the Help menu, which also names the Qt it runs on and
// the settings file, for bug reports.
void TStartAndCampaignsTest::versionAndAboutBox() {
  QProcess version;
  version.start(QStringLiteral(CARAVAN_EDITOR), {QStringLiteral("--version")});
  QVERIFY(version.waitForFinished(30000));
  QCOMPARE(version.exitCode(), 0);
  // One line, ended as the system ends lines.
  QCOMPARE(QString::fromUtf8(version.readAllStandardOutput()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
           QStringLiteral("caravan " CARAVAN_VERSION "\n"));

  TWindowHarness h;
  auto* about = h.Child<QAction>("act_About");
  QVERIFY(h.Child<QMenu>("menu_Help")->actions().contains(about));
  QCOMPARE(about->text(), QStringLiteral("О программе..."));
  QString shown;
  QTimer::singleShot(0, h.Window.get(), [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  about->trigger();
  for (const QString& part :
       {QStringLiteral("Caravan " CARAVAN_VERSION), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("Настройки: ") + QDir::toNativeSeparators(Engine->OptionsPath())})
    QVERIFY2(shown.contains(part), qPrintable(shown));
}

// The window's texts are asserted as a Russian user sees them, the default.
void TStartAndCampaignsTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TStartAndCampaignsTest::startWithoutCampaign_data() {
  QTest::addColumn<bool>("withStrat");
  QTest::addColumn<QString>("dir");
  QTest::addColumn<QString>("named"); // what the message names
  QTest::newRow("no descr_strat.txt") << false << QString() << QStringLiteral("descr_strat.txt");
  QTest::newRow("no such folder") << true << QStringLiteral("/no/such/campaign") << QStringLiteral("/no/such/campaign");
}

void TStartAndCampaignsTest::startWithoutCampaign() {
  QFETCH(bool, withStrat);
  QFETCH(QString, dir);
  QFETCH(QString, named);
  TWindowHarness h({.WithStrat = withStrat, .CampaignDir = dir});
  QVERIFY(h.Window->isVisible());
  QCOMPARE(h.Window->ActiveMap(), nullptr);
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY2(h.Dialogs.Errors[0].contains(QDir::toNativeSeparators(named)), qPrintable(h.Dialogs.Errors[0]));
  QCOMPARE(h.Child<TRegionListBox>("lbx_Regions")->Count(), 0);
  QCOMPARE(h.Pic()->size(), QSize(0, 0));
  // The palette is there; the commands do nothing; the wheel changes only the box.
  QCOMPARE(int(h.Window->ResImgs().size()), 10);
  const QString title = h.Window->windowTitle();
  for (const char* button :
       {"btn_OpenPicture", "btn_SavePicture", "btn_Texts", "btn_AddRandomRess", "btn_CreateOutsideRessVisible"})
    Click(h.Child<QPushButton>(button));
  QCOMPARE(h.Dialogs.PictureDialogs, 0);
  QVERIFY(!h.Texts->isVisible());
  h.TurnWheel(120);
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), QStringLiteral("7"));
  QCOMPARE(h.Window->windowTitle(), title);
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  // The failure stays in the status bar; only the File menu's campaign items work.
  QVERIFY(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(QDir::toNativeSeparators(named)));
  QVERIFY(h.Child<QAction>("act_OpenCampaign")->isEnabled());
  for (const char* action : {"act_OpenPicture", "act_SavePicture", "act_SaveResources", "act_Undo", "act_Redo"})
    QVERIFY2(!h.Child<QAction>(action)->isEnabled(), action);
}

void TStartAndCampaignsTest::strategyWarningsAreBoxes() {
  TWindowHarness h({.StratText = QStringLiteral("resource\twine,\tx,\t1\r\nresource\tiron,\t3,\t2\r\n")});
  QCOMPARE(h.Dialogs.Warnings.size(), 1);
  QVERIFY(h.Dialogs.Warnings[0].contains(QStringLiteral("Ошибка чтения числа")));
  // Reading went on after the warning.
  QCOMPARE(h.CellRess(3, 2), QStringList{QStringLiteral("iron")});
  QVERIFY(h.Dialogs.Errors.isEmpty());
}

void TStartAndCampaignsTest::programStopsWithoutResourceNames() {
  // The program reads its reference files from its own folder: a copy of it
  // in an empty folder has no resources.txt.
  QTemporaryDir folder;
  const QString program = folder.filePath(QFileInfo(QStringLiteral(CARAVAN_EDITOR)).fileName());
  QVERIFY(QFile::copy(QStringLiteral(CARAVAN_EDITOR), program));
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  run.setProcessEnvironment(environment);
  run.start(program, {});
  QVERIFY(run.waitForFinished(30000));
  QCOMPARE(run.exitStatus(), QProcess::NormalExit);
  QCOMPARE(run.exitCode(), 1);
  QVERIFY(QString::fromLocal8Bit(run.readAllStandardError()).contains(QStringLiteral("resources.txt")));

  // A language the program lacks stops it before anything is read, with a
  // message in the default language.
  for (const QStringList& arguments :
       {QStringList{u"--lang"_s, u"xx"_s}, QStringList{u"--lang=xx"_s}, QStringList{u"--lang"_s}}) {
    run.start(program, arguments);
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 2);
    const QString error = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(error.contains(u"--lang: нужен один из языков ru, en"_s), qPrintable(error));
  }
}

void TStartAndCampaignsTest::openCampaignFromTheMenu() {
  TWindowHarness h;
  TEngine* first = Engine;
  QTemporaryDir other;
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga"})
    QVERIFY(QFile::copy(h.Scope->Path(QString::fromLatin1(name)), other.filePath(QString::fromLatin1(name))));
  WriteFile(other.filePath(u"descr_strat.txt"_s), "resource\tamber,\t6,\t2\r\n");
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));

  // A folder without a campaign: a message, and the old campaign stays with its edits.
  h.Dialogs.CampaignFolders = {u"/no/such/campaign"_s};
  h.Child<QAction>("act_OpenCampaign")->trigger();
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(h.Dialogs.Errors[0].contains(QDir::toNativeSeparators(u"/no/such/campaign"_s)));
  QVERIFY(h.Dialogs.Questions.isEmpty());
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});

  // Cancelled at the question: nothing changes.
  QVERIFY(!h.Window->OpenCampaign(other.path()));
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QCOMPARE(Engine, first);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});

  h.Dialogs.SaveChoices = {TSaveChoice::Discard};
  h.Dialogs.CampaignFolders = {other.path()};
  h.Child<QAction>("act_OpenCampaign")->trigger();
  QVERIFY(h.Window->Document());
  QVERIFY(Engine != first);
  QVERIFY(h.Window->windowTitle().contains(QDir::toNativeSeparators(other.path())));
  QCOMPARE(h.CellRess(6, 2), QStringList{u"amber"_s});
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(!h.Window->Document()->IsModified());
  QVERIFY(!h.Child<QAction>("act_Undo")->isEnabled());
  // A fresh catalogue: the name the old strategy file did not have is not in
  // the old one, and the palette is rebuilt from resources.txt.
  QVERIFY(!first->ResNameHasEng(u"amber"_s, false));
  QVERIFY(Engine->ResNameHasEng(u"amber"_s, false));
  QCOMPARE(int(h.Window->ResImgs().size()), 4 + 6);
  QCOMPARE(h.Window->Instrument(), 0);
  // The discarded edits were not written.
  QCOMPARE(ReadFile(h.Scope->Path(u"descr_strat.txt"_s)), kStratAsWritten);

  // The recent campaigns, latest first, reopen from the submenu.
  const QStringList recent = Engine->RecentCampaigns();
  QCOMPARE(recent.size(), 2);
  QCOMPARE(recent[0], QDir::cleanPath(QFileInfo(other.path()).absoluteFilePath()));
  auto* menu = h.Window->findChild<QMenu*>(u"menu_Recent"_s);
  QCOMPARE(menu->actions().size(), 2);
  menu->actions()[1]->trigger();
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  QCOMPARE(Engine->RecentCampaigns()[0], recent[1]);

  // The settings chosen while a campaign of the menu is open go on in the
  // first catalogue, the one the program writes at its end.
  Engine->SetColorCur(Rgb(1, 2, 3));
  const QStringList latest = Engine->RecentCampaigns();
  h.Window.reset();
  QCOMPARE(Engine, &h.Scope->engine());
  QCOMPARE(Engine->RecentCampaigns(), latest);
  QCOMPARE(Engine->ColorCur(), Rgb(1, 2, 3));
}

void TStartAndCampaignsTest::anotherCampaignAfterAFailedLoad() {
  TWindowHarness h({.CampaignDir = u"/no/such/campaign"_s});
  QCOMPARE(h.Window->Document(), nullptr);
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  QVERIFY(h.Dialogs.Questions.isEmpty());
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  QVERIFY(h.Child<QAction>("act_SaveResources")->isEnabled());
  QCOMPARE(h.Child<TRegionListBox>("lbx_Regions")->Text(0), u"Все регионы"_s);
}

// The harness's campaign has no type list: the game's, chosen from the File
// menu, decides what "create missing" places, and placing its hidden type
// is said at once.
void TStartAndCampaignsTest::gameFolderGivesTheTypeList() {
  TWindowHarness h;
  QTemporaryDir game;
  WriteFile(game.filePath(u"data/descr_sm_resources.txt"_s),
            "{\n  \"resources\": [\n    \"wine\": { },\n    \"silk\": { },\n"
            "    \"rome\": { \"subtype\": \"hidden\" },\n  ],\n}\n");
  auto* status = h.Child<QStatusBar>("StatusBar");

  // A folder without the list is refused and changes nothing.
  h.Dialogs.GameFolders = {h.Scope->Folder()};
  h.Child<QAction>("act_GameFolder")->trigger();
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(Engine->GameFolder().isEmpty());
  QVERIFY(!Engine->HasModResNames());

  h.Dialogs.GameFolders = {game.path()};
  h.Child<QAction>("act_GameFolder")->trigger();
  QCOMPARE(Engine->GameFolder(), game.path());
  QVERIFY(Engine->HasModResNames()); // the campaign was opened again with the game's list
  TMap& map = *h.Window->ActiveMap();
  h.Child<TRegionListBox>("lbx_Regions")->SetRowSelected(0);
  Click(h.Child<QPushButton>("btn_CreateOutsideRessVisible"));
  QStringList placed;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i)
    placed << map.GetResVisible(i)->Eng();
  QCOMPARE(placed, (QStringList{u"wine"_s, u"silk"_s})); // iron is not the game's
  QVERIFY2(status->currentMessage().endsWith(u": iron"_s), qPrintable(status->currentMessage()));

  const TResName* rome = Engine->ResNameByEng(u"rome");
  QVERIFY(rome && !rome->Visible());
  h.Window->SetInstrument(int16_t(6 + rome->Id()));
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(0, 0));
  QVERIFY2(status->currentMessage().startsWith(u"rome — скрытый вид"_s), qPrintable(status->currentMessage()));
}

// Skipping at the first box leaves the other faulty lines unshown; the check
// lists every one of them.
void TStartAndCampaignsTest::strategyWarningsCanBeSkipped() {
  // The finding texts in the language of their source.
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  const auto russian = qScopeGuard([] { SetInterfaceLanguage(DefaultLanguage()); });
  QString strat;
  for (int i = 0; i < 300; ++i)
    strat += QStringLiteral("resource\twine,\tx,\t%1\r\n").arg(i);
  strat += QStringLiteral("resource\tiron,\t3,\t2\r\n");
  TWindowHarness h({.StratText = strat}, false);
  h.Dialogs.SkipRestOfWarnings = true;
  h.Show();
  QCOMPARE(h.Dialogs.Warnings.size(), 1);
  QCOMPARE(h.CellRess(3, 2), QStringList{QStringLiteral("iron")});
  const QAbstractItemModel* rows = h.Child<TCheckPage>("CheckPage")->Table()->model();
  int lines = 0;
  for (int r = 0; r < rows->rowCount(); ++r)
    lines += rows->index(r, 3).data().toString().startsWith(QStringLiteral("descr_strat.txt line ")) ? 1 : 0;
  QCOMPARE(lines, 300);
}

QTEST_MAIN(TStartAndCampaignsTest)
#include "StartAndCampaignsTest.moc"
