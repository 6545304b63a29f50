// SPDX-License-Identifier: MIT
// Opening a region picture and saving the drawn map.
#include "WindowTestTools.h"

#include <QDir>

// Each slot builds its own TWindowHarness, whose scripted dialogs return the names queued in
// Dialogs.FileNames (none means cancel) and record the errors, start folders, proposed names and
// the number of picture dialogs shown.
class TPictureFilesTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void saveAndOpenRoundTrip();
  void saveAndOpenFailures();
  void pictureDialogsStartInTheCampaignFolder();
  void theSaveDialogStartsBesideTheModWithANameOfItsOwn();
  void savingRefusesTheFilesTheCampaignOrTheProgramReads();
  void savingRefusesANameTheFolderHasInAnotherLetterCase();
  void savingTellsThePictureSize();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TPictureFilesTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

// Each saved picture is decoded again and compared pixel by pixel with the map rendered in memory,
// so the file holds exactly what the window draws, selection frame included.
void TPictureFilesTest::saveAndOpenRoundTrip() {
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  QTemporaryDir out;
  h.Window->SetInstrument(0);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 2)); // the selection is drawn too
  // The same save button writes each format; the file name, queued for the scripted dialog,
  // decides which.
  for (const char* name : {"map.tga", "map.png", "map.bmp"}) {
    const QString file = out.filePath(QString::fromLatin1(name));
    h.Dialogs.FileNames = {file};
    Click(h.Child<QPushButton>("btn_SavePicture"));
    const TDecodedPicture saved = DecodePicture(file);
    const QImage drawn = RenderWholeMap(map);
    // 8 by 6 cells at 6 pixels per cell make a picture of 48 x 36.
    QCOMPARE(QSize(saved.Width, saved.Height), QSize(8 * 6, 6 * 6));
    for (int y = 0; y < saved.Height; ++y)
      for (int x = 0; x < saved.Width; ++x)
        QCOMPARE(DisplayColor(saved.At(x, y)), drawn.pixel(x, y));
  }
  QCOMPARE(out.filePath(QStringLiteral("map.tga")).endsWith(QStringLiteral(".tga")), true);
  QCOMPARE(ReadFile(out.filePath(QStringLiteral("map.png"))).left(4), QByteArray("\x89PNG"));

  // Another region picture: Beta takes the whole land.
  std::vector<int32_t> pixels;
  // The first row of pixels given is sea and every other is Beta, so all land falls into a single
  // region.
  for (int row = 0; row < 6; ++row)
    for (int x = 0; x < 8; ++x)
      pixels.push_back(row == 0 ? TWindowHarness::kSea : TWindowHarness::kBeta);
  const QString other = out.filePath(QStringLiteral("other.tga"));
  WriteFile(other, MakeTga(8, 6, pixels));
  h.Dialogs.FileNames = {other};
  Click(h.Child<QPushButton>("btn_OpenPicture"));
  // Cells (0, 0) and (7, 0) sharing a region shows the opened picture was merged into one Beta
  // region, not kept from the old one.
  QCOMPARE(map.GetCell(0, 0)->ColorMapRegions(), TWindowHarness::kBeta);
  QCOMPARE(map.GetCell(0, 0)->Region(), map.GetCell(7, 0)->Region());
  QImage shown(h.Pic()->size(), QImage::Format_RGB32);
  h.Pic()->render(&shown);
  QCOMPARE(shown.pixel(h.CellPoint(0, 0)), DisplayColor(TWindowHarness::kBeta));

  // Cancelled dialogs change nothing.
  h.Dialogs.FileNames.clear();
  Click(h.Child<QPushButton>("btn_OpenPicture"));
  Click(h.Child<QPushButton>("btn_SavePicture"));
  // Six dialogs: three saves and one open above, then the cancelled open and save here.
  QCOMPARE(h.Dialogs.PictureDialogs, 6);
  QVERIFY(h.Dialogs.Errors.isEmpty());
  QCOMPARE(map.GetCell(0, 0)->ColorMapRegions(), TWindowHarness::kBeta);
}

void TPictureFilesTest::saveAndOpenFailures() {
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  QTemporaryDir out;
  const QString junk = out.filePath(QStringLiteral("junk.tga"));
  WriteFile(junk, QByteArray("not a picture"));
  h.Dialogs.FileNames = {junk};
  Click(h.Child<QPushButton>("btn_OpenPicture"));
  // Unreadable input gives exactly one error that names the file in the platform's separators, and
  // the map keeps its 8-cell width.
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(h.Dialogs.Errors[0].contains(QDir::toNativeSeparators(junk)));
  QCOMPARE(map.Width(), 8);

  // 200 x 200 cells at scale 255 would make a picture of 10 GB.
  WriteFile(junk, MakeTga(200, 200, std::vector<int32_t>(200 * 200, TWindowHarness::kAlpha)));
  h.Dialogs.FileNames = {junk};
  Click(h.Child<QPushButton>("btn_OpenPicture"));
  QCOMPARE(map.Width(), 200);
  h.TypeScale(QStringLiteral("255"));
  const QString big = out.filePath(QStringLiteral("big.png"));
  h.Dialogs.FileNames = {big};
  // The dialog count is taken before the click, to show that the oversized save is refused before
  // any file dialog opens.
  const int dialogs = h.Dialogs.PictureDialogs;
  Click(h.Child<QPushButton>("btn_SavePicture"));
  QCOMPARE(h.Dialogs.Errors.size(), 2);
  QVERIFY(h.Dialogs.Errors[1].contains(QStringLiteral("51000 x 51000")));
  QVERIFY(h.Dialogs.Errors[1].contains(QStringLiteral("поместится масштаб 115 или меньше")));
  // Refused before anything else: not even a file is asked for.
  QCOMPARE(h.Dialogs.PictureDialogs, dialogs);
  QVERIFY(!QFile::exists(big));

  // At scale 1 the picture is small, so the only failure left is the folder that does not exist.
  h.TypeScale(QStringLiteral("1"));
  const QString unwritable = out.filePath(QStringLiteral("no/such/folder/map.png"));
  h.Dialogs.FileNames = {unwritable};
  Click(h.Child<QPushButton>("btn_SavePicture"));
  QCOMPARE(h.Dialogs.Errors.size(), 3);
  QVERIFY(h.Dialogs.Errors[2].contains(QDir::toNativeSeparators(unwritable)));
}

// With the campaign beside the program's files, both dialogs start in the folder of
// map_regions.tga; the save dialog proposes that folder's name plus "_map.png".
void TPictureFilesTest::pictureDialogsStartInTheCampaignFolder() {
  QTemporaryDir campaign;
  {
    TWindowHarness beside;
    Click(beside.Child<QPushButton>("btn_OpenPicture"));
    Click(beside.Child<QPushButton>("btn_SavePicture"));
    const QString folder = QFileInfo(beside.Scope->Path(u"map_regions.tga"_s)).absolutePath();
    QCOMPARE(beside.Dialogs.Folders, QStringList({folder, folder}));
    // The open dialog proposes no name; the save dialog one of its own.
    QCOMPARE(beside.Dialogs.Names, QStringList({QString(), QFileInfo(folder).fileName() + u"_map.png"_s}));
    // The same campaign in a folder of its own.
    for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
      QVERIFY(QFile::copy(beside.Scope->Path(QString::fromLatin1(name)), campaign.filePath(QString::fromLatin1(name))));
  }
  // The first harness is gone by now; the copied four files make the same campaign, and both
  // dialogs must follow it to its own folder.
  TWindowHarness elsewhere({.CampaignDir = campaign.path()});
  QVERIFY(elsewhere.Window->ActiveMap());
  Click(elsewhere.Child<QPushButton>("btn_OpenPicture"));
  Click(elsewhere.Child<QPushButton>("btn_SavePicture"));
  const QString folder = QFileInfo(campaign.path()).absoluteFilePath();
  QCOMPARE(elsewhere.Dialogs.Folders, QStringList({folder, folder}));
}

// The status text is checked in Russian, then in English; the default language is set again at the
// end so the later slots still see Russian texts.
void TPictureFilesTest::savingTellsThePictureSize() {
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
  TWindowHarness h;
  QTemporaryDir out;
  const QString file = out.filePath(u"map.png"_s);
  h.Dialogs.FileNames = {file};
  Click(h.Child<QPushButton>("btn_SavePicture"));
  auto* status = h.Child<QStatusBar>("StatusBar");
  QCOMPARE(status->currentMessage(), u"Рисунок 48 x 36 точек сохранён в %1."_s.arg(QDir::toNativeSeparators(file)));
  // A save shows a busy cursor; no override cursor may stay on the application stack after it.
  QVERIFY(QApplication::overrideCursor() == nullptr); // the busy cursor is gone again
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  h.Dialogs.FileNames = {file};
  Click(h.Child<QPushButton>("btn_SavePicture"));
  QCOMPARE(status->currentMessage(), u"Saved a picture of 48 x 36 pixels to %1."_s.arg(QDir::toNativeSeparators(file)));
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
}

namespace {

// The harness's campaign laid out as a mod: mymod/data/world/maps/base and
// mymod/data/world/maps/campaign/imperial_campaign under `root`.
QString MakeMod(const TWindowHarness& beside, const QString& root) {
  const QString base = root + u"/mymod/data/world/maps/base/"_s;
  const QString campaign = root + u"/mymod/data/world/maps/campaign/imperial_campaign/"_s;
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga"})
    WriteFile(base + QString::fromLatin1(name), ReadFile(beside.Scope->Path(QString::fromLatin1(name))));
  // Only descr_strat.txt goes to the campaign folder, the other three to base, and the returned
  // path is the mod root above data/.
  WriteFile(campaign + u"descr_strat.txt"_s, ReadFile(beside.Scope->Path(u"descr_strat.txt"_s)));
  return root + u"/mymod"_s;
}

} // namespace

void TPictureFilesTest::theSaveDialogStartsBesideTheModWithANameOfItsOwn() {
  QTemporaryDir root;
  QString mod;
  {
    // The source harness only supplies the campaign's files and is destroyed when its block ends,
    // before the harness under test is built.
    const TWindowHarness source({}, false);
    mod = MakeMod(source, root.path());
  }
  // Opened through mod/data, the open dialog starts in base, where map_regions.tga lies, while the
  // save dialog starts in the mod root, beside data/, and names the picture after the campaign
  // folder imperial_campaign.
  TWindowHarness h({.CampaignDir = mod + u"/data"_s});
  QVERIFY(h.Window->ActiveMap());
  Click(h.Child<QPushButton>("btn_OpenPicture"));
  Click(h.Child<QPushButton>("btn_SavePicture"));
  const QString base = QFileInfo(mod + u"/data/world/maps/base"_s).absoluteFilePath();
  QCOMPARE(h.Dialogs.Folders, QStringList({base, QFileInfo(mod).absoluteFilePath()}));
  QCOMPARE(h.Dialogs.Names, QStringList({QString(), u"imperial_campaign_map.png"_s}));
  // The save dialog offers PNG first; the open dialog keeps TARGA.
  QCOMPARE(SavePictureFilters().constFirst(), u"Portable Network Graphics (*.png)"_s);
  // The open list keeps TARGA at index 7, and the save list has as many entries, so putting PNG
  // first adds no format.
  QCOMPARE(PictureFilters()[7], u"TARGA (*.tga)"_s);
  QCOMPARE(SavePictureFilters().size(), PictureFilters().size());
}

void TPictureFilesTest::savingRefusesTheFilesTheCampaignOrTheProgramReads() {
  QTemporaryDir root;
  QString mod;
  {
    const TWindowHarness source({}, false);
    mod = MakeMod(source, root.path());
  }
  // Every refused name below must give one more error naming that path, and leave the file as it
  // was, or absent if it did not exist.
  TWindowHarness h({.CampaignDir = mod});
  QVERIFY(h.Window->ActiveMap());
  const QString base = mod + u"/data/world/maps/base/"_s;
  // A symbolic link to base lets the test reach map_regions.tga under a second path, which must be
  // refused as well.
  QVERIFY(QFile::link(base, root.path() + u"/base_link"_s));
  const QStringList refused = {
      base + u"map_regions.tga"_s,
      base + u"map_features.tga"_s,
      root.path() + u"/base_link/map_regions.tga"_s, // through a link
      base + u"MAP_REGIONS.TGA"_s,                   // in other letters, in the mod's data/
      mod + u"/data/world/overview.png"_s,           // a new file in the mod's data/
      h.Scope->Path(u"images/select.png"_s),         // a palette icon
      h.Scope->Path(u"resources.txt"_s),
      mod + u"/data/world/maps/campaign/imperial_campaign/descr_strat.txt"_s,
      base + u"descr_regions.txt"_s,
  };
  for (const QString& file : refused) {
    // An empty array stands for a file that does not exist, so a refused new name must still be
    // absent afterwards.
    const QByteArray before = QFile::exists(file) ? ReadFile(file) : QByteArray();
    const int errors = int(h.Dialogs.Errors.size());
    h.Dialogs.FileNames = {file};
    Click(h.Child<QPushButton>("btn_SavePicture"));
    QCOMPARE(h.Dialogs.Errors.size(), errors + 1);
    QVERIFY2(h.Dialogs.Errors.constLast().contains(QDir::toNativeSeparators(file)),
             qPrintable(h.Dialogs.Errors.constLast()));
    QCOMPARE(QFile::exists(file) ? ReadFile(file) : QByteArray(), before);
  }
  // Only the last refusal's wording is checked; the loop above checks each error names its file.
  QVERIFY(h.Dialogs.Errors.constLast().startsWith(u"Рисунок не сохранён"_s));
  // Beside the mod's data/ it is saved.
  const QString free = mod + u"/imperial_campaign_map.png"_s;
  h.Dialogs.FileNames = {free};
  const int errors = int(h.Dialogs.Errors.size());
  Click(h.Child<QPushButton>("btn_SavePicture"));
  QCOMPARE(h.Dialogs.Errors.size(), errors);
  QCOMPARE(ReadFile(free).left(4), QByteArray("\x89PNG"));
}

// The harness's campaign has its four files in one folder, beside the
// program's: a picture named as one of them in other letters would be a
// second region picture on Linux, and so would be any other second spelling.
void TPictureFilesTest::savingRefusesANameTheFolderHasInAnotherLetterCase() {
  // An existing overview.png is the file a case-variant name would collide with on a
  // case-sensitive file system.
  TWindowHarness h;
  const QString older = h.Scope->Path(u"overview.png"_s);
  WriteFile(older, "older picture");
  // The folder listing is taken once; each refused save must leave it identical, so no second
  // spelling of any file appears.
  const QStringList before = QDir(h.Scope->Folder()).entryList(QDir::Files);
  struct Row {
    QString name;
    QString message; // how the error box starts
  };
  const QList<Row> rows = {
      {u"Map_Regions.TGA"_s, u"Рисунок не сохранён: "_s},
      {u"DESCR_STRAT.TXT"_s, u"Рисунок не сохранён: "_s},
      {u"Options.INI"_s, u"Рисунок не сохранён: "_s},
#ifndef Q_OS_WIN // where the file system takes both names for one file
      {u"Overview.png"_s, u"Рисунок не сохранён: в папке уже есть "_s},
#endif
  };
  for (const Row& row : rows) {
    const QString file = h.Scope->Path(row.name);
    const int errors = int(h.Dialogs.Errors.size());
    h.Dialogs.FileNames = {file};
    Click(h.Child<QPushButton>("btn_SavePicture"));
    QCOMPARE(h.Dialogs.Errors.size(), errors + 1);
    const QString& error = h.Dialogs.Errors.constLast();
    QVERIFY2(error.startsWith(row.message) && error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QCOMPARE(QDir(h.Scope->Folder()).entryList(QDir::Files), before);
  }
  // The refused Overview.png left the older file's contents untouched.
  QCOMPARE(ReadFile(older), QByteArray("older picture"));
  // Under its own name the picture replaces it.
  h.Dialogs.FileNames = {older};
  const int errors = int(h.Dialogs.Errors.size());
  Click(h.Child<QPushButton>("btn_SavePicture"));
  QCOMPARE(h.Dialogs.Errors.size(), errors);
  QCOMPARE(ReadFile(older).left(4), QByteArray("\x89PNG"));
}

QTEST_MAIN(TPictureFilesTest)
#include "PictureFilesTest.moc"
