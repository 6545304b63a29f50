// SPDX-License-Identifier: MIT
#include "WindowHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/Language.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapRenderer.h"
#include "model/Picture.h"
#include "ui/CheckPage.h"
#include "ui/ClickLabel.h"
#include "ui/ColorBox.h"
#include "ui/MapPicture.h"
#include "ui/PaletteIcon.h"
#include "ui/RegionListBox.h"
#include "ui/TextMemo.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QTableView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint()) {
  QTest::mouseClick(widget, button, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// The number of resources placed in a region.
int RessIn(TMap& map, TRegion* region) {
  int count = 0;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i)
    if (map.RegionByXY(map.GetResVisible(i)->x(), map.GetResVisible(i)->y()) == region)
      ++count;
  return count;
}

// "7 7 8" as a list of three texts.
QStringList Words(const char* text) { return QString::fromLatin1(text).split(u' '); }

} // namespace

class TMainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void paletteRowsAndInstruments();
  void mouseButtonsByInstrument_data();
  void mouseButtonsByInstrument();
  void placingTwiceAndBeside();
  void hoverNamesTheCell();
  void wheelSteps_data();
  void wheelSteps();
  void scaleBox_data();
  void scaleBox();
  void optionControlsReachTheMap();
  void randomCountTexts_data();
  void randomCountTexts();
  void missingResources();
  void textWindowKeepsItsCopy();
  void saveAndOpenRoundTrip();
  void saveAndOpenFailures();
  void startWithoutCampaign_data();
  void startWithoutCampaign();
  void strategyWarningsAreBoxes();
  void programStopsWithoutResourceNames();
  void languageSwitchesAtOnce();
  void textsFitTheirControls_data();
  void textsFitTheirControls();
  void textsFitAtOneAndAHalfScale();
  void chosenInstrumentRowIsHighlighted();
  void colourBoxesTakeTheWheelOnlyWithFocus();
  void pictureDialogsStartInTheCampaignFolder();
  void savingTellsThePictureSize();
  void undoAndRedoByKeys();
  void undoItemNamesTheStep();
  void saveWritesTheStrategyFile();
  void saveAsksWhenTheFileChangedOnDisk();
  void saveErrorKeepsTheEdits();
  void closingWithUnsavedEditsAsks_data();
  void closingWithUnsavedEditsAsks();
  void openCampaignFromTheMenu();
  void menusAndKeys();
  void undoScrollsToTheStep();
  void anotherCampaignAfterAFailedLoad();
  void checkPageFollowsEditsAndShowsTheCell();
  void strategyWarningsCanBeSkipped();
  void regionFilterNarrowsTheList();
  void activatingARegionShowsItsSettlement();
  void goToCellByKeys_data();
  void goToCellByKeys();
  void wheelZoomKeepsThePlaceUnderTheMouse();
  void typedScaleKeepsTheCentre();
  void paletteShowsOnlyTheCampaignsTypes();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TMainWindowTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TMainWindowTest::paletteRowsAndInstruments() {
  // A name the strategy file adds to the catalogue comes after the palette.
  TWindowHarness h({.StratText = QStringLiteral("resource\tsaffron,\t2,\t1\r\n")});
  const auto& icons = h.Form1->ResImgs();
  const auto& labels = h.Form1->ResLbls();
  QCOMPARE(Engine->ResNameCount(), 5);
  QCOMPARE(int(icons.size()), 4 + 6);
  QCOMPARE(int(labels.size()), 4 + 6);
  for (int i = 0; i < int(icons.size()); ++i) {
    // The icon's 16 x 16 client area at (4, 20i + 2), inside its frame.
    QCOMPARE(icons[size_t(i)]->geometry(), QRect(3, 20 * i + 1, 18, 18));
    QCOMPARE(labels[size_t(i)]->pos(), QPoint(28, 20 * i + 4));
  }
  QCOMPARE(labels[0]->text(), QStringLiteral("select (Выбор)"));
  QCOMPARE(labels[2]->text(), QStringLiteral("brush (Кисть)"));
  QCOMPARE(labels[5]->text(), QStringLiteral("port (Порт)"));
  QCOMPARE(labels[6]->text(), QStringLiteral("wine (Вино)"));
  QCOMPARE(labels[9]->text(), QStringLiteral("fish"));

  // select.png is 32 x 32 and is fitted; wine.tga is 20 x 20 and is not; the
  // brush has no icon and iron's is missing.
  QCOMPARE(icons[0]->Image().size(), QSize(16, 16));
  QCOMPARE(QColor(icons[0]->Image().pixel(8, 8)), QColor(Qt::red));
  QCOMPARE(icons[6]->Image().size(), QSize(20, 20));
  QCOMPARE(icons[6]->Image().pixel(0, 0), DisplayColor(Rgb(10, 20, 30)));
  QVERIFY(icons[2]->Image().isNull());
  QVERIFY(icons[7]->Image().isNull());

  const auto framed = [&] {
    QList<int> rows;
    for (int i = 0; i < int(icons.size()); ++i)
      if (icons[size_t(i)]->Framed())
        rows.append(i);
    return rows;
  };
  QCOMPARE(h.Form1->Instrument(), 0);
  QCOMPARE(framed(), QList<int>{0});
  Click(labels[7]);
  QCOMPARE(h.Form1->Instrument(), 7);
  QCOMPARE(framed(), QList<int>{7});
  Click(icons[2]);
  QCOMPARE(h.Form1->Instrument(), 2);
  QCOMPARE(framed(), QList<int>{2});
  Click(icons[9]);
  Click(labels[9]);
  QCOMPARE(h.Form1->Instrument(), 9);
  QCOMPARE(framed(), QList<int>{9});
}

void TMainWindowTest::mouseButtonsByInstrument_data() {
  QTest::addColumn<int>("instrument");
  QTest::addColumn<int>("button");
  QTest::addColumn<QStringList>("after"); // the resources on the wine cell (2, 1)
  QTest::addColumn<bool>("selects");
  const QStringList wine{QStringLiteral("wine")};
  const QStringList wineIron{QStringLiteral("wine"), QStringLiteral("iron")};
  QTest::newRow("iron, left: placed beside") << 7 << int(Qt::LeftButton) << wineIron << false;
  QTest::newRow("iron, right: emptied") << 7 << int(Qt::RightButton) << QStringList() << false;
  QTest::newRow("iron, middle: nothing") << 7 << int(Qt::MiddleButton) << wine << false;
  const char* base[] = {"select", "eraser", "brush", "sea", "city", "port"};
  for (int k = 0; k < 6; ++k) {
    QTest::addRow("%s, left: selects", base[k]) << k << int(Qt::LeftButton) << wine << true;
    QTest::addRow("%s, right: emptied", base[k]) << k << int(Qt::RightButton) << QStringList() << false;
    QTest::addRow("%s, middle: emptied", base[k]) << k << int(Qt::MiddleButton) << QStringList() << false;
  }
  QTest::newRow("none, left: selects") << -1 << int(Qt::LeftButton) << wine << true;
  QTest::newRow("none, middle: emptied") << -1 << int(Qt::MiddleButton) << QStringList() << false;
}

void TMainWindowTest::mouseButtonsByInstrument() {
  QFETCH(int, instrument);
  QFETCH(int, button);
  QFETCH(QStringList, after);
  QFETCH(bool, selects);
  TWindowHarness h;
  QCOMPARE(h.CellRess(2, 1), QStringList{QStringLiteral("wine")});
  h.Form1->SetInstrument(int16_t(instrument));
  Click(h.Pic(), Qt::MouseButton(button), h.CellPoint(2, 1));
  QCOMPARE(h.CellRess(2, 1), after);
  QCOMPARE(h.Form1->ActiveMap()->Sel(), selects ? QPoint(2, 1) : QPoint(-1, -1));
}

void TMainWindowTest::placingTwiceAndBeside() {
  TWindowHarness h;
  Click(h.Form1->ResLbls()[6]); // wine
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), QStringList{QStringLiteral("wine")});
  Click(h.Form1->ResImgs()[7]); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), (QStringList{QStringLiteral("wine"), QStringLiteral("iron")}));
  // Releasing the button outside the picture places nothing.
  QTest::mousePress(h.Pic(), Qt::LeftButton, {}, h.CellPoint(6, 3));
  QTest::mouseRelease(h.Pic(), Qt::LeftButton, {}, QPoint(h.Pic()->width() + 20, 5));
  QVERIFY(h.CellRess(6, 3).isEmpty());
}

void TMainWindowTest::hoverNamesTheCell() {
  TWindowHarness h;
  QVERIFY(h.Form1->windowTitle().contains(h.Form1->CampaignName()));
  QVERIFY(h.Form2->windowTitle().contains(h.Form1->CampaignName()));
  const QPoint at = h.CellPoint(2, 1);
  QTest::mouseMove(h.Pic(), at);
  QTRY_COMPARE(h.Form1->ActiveMap()->Cur(), QPoint(2, 1));
  QCOMPARE(h.Form1->windowTitle(), h.Form1->ActiveMap()->MouseMoveString(int16_t(at.x()), int16_t(at.y())));
  QVERIFY(h.Form1->windowTitle().contains(QStringLiteral("wine (Вино)")));
  QVERIFY(h.Form1->windowTitle().contains(QStringLiteral("Alpha|Alphaton")));
  // Moving with a button held changes no resource.
  QTest::mousePress(h.Pic(), Qt::RightButton, {}, h.CellPoint(3, 1));
  QTest::mouseMove(h.Pic(), at);
  QCOMPARE(h.CellRess(2, 1), QStringList{QStringLiteral("wine")});
}

void TMainWindowTest::wheelSteps_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QList<int>>("turns");
  QTest::addColumn<QStringList>("texts"); // the scale box after each turn
  QTest::addColumn<int>("mapScale");
  const QList<int> away4{120, 120, 120, 120};
  QTest::newRow("6, away four times") << QStringLiteral("6") << away4
                                      << Words("7 7 8 8") << 8;
  QTest::newRow("9, away") << QStringLiteral("9") << QList<int>{120} << Words("10") << 10;
  QTest::newRow("9, toward") << QStringLiteral("9") << QList<int>{-120} << Words("8") << 8;
  QTest::newRow("250, away and on") << QStringLiteral("250") << QList<int>{120, 120, 120, -120, -120}
                                    << Words("256 256 256 256 256") << 255;
  QTest::newRow("1 stays") << QStringLiteral("1") << QList<int>{-120, -120, 120}
                           << Words("1 1 1") << 1;
  QTest::newRow("between entries") << QStringLiteral("13") << QList<int>{-120} << Words("12") << 12;
  QTest::newRow("no number") << QStringLiteral("x") << QList<int>{120} << Words("1") << 1;
}

void TMainWindowTest::wheelSteps() {
  QFETCH(QString, start);
  QFETCH(QList<int>, turns);
  QFETCH(QStringList, texts);
  QFETCH(int, mapScale);
  TWindowHarness h;
  h.TypeScale(start);
  auto* edit = h.Child<QLineEdit>("edt_Scale");
  for (qsizetype i = 0; i < turns.size(); ++i) {
    h.TurnWheel(turns[i]);
    QCOMPARE(edit->text(), texts[i]);
  }
  QCOMPARE(int(h.Form1->ActiveMap()->Scale()), mapScale);
}

void TMainWindowTest::scaleBox_data() {
  QTest::addColumn<QString>("atStart"); // null: the window's own "6"
  QTest::addColumn<QString>("typed");   // null: nothing typed
  QTest::addColumn<bool>("borderControls");
  QTest::addColumn<int>("mapScale");
  QTest::newRow("start at 2") << QStringLiteral("2") << QString() << false << 2;
  QTest::newRow("start at 0") << QStringLiteral("0") << QString() << false << 6;
  QTest::newRow("start at -4") << QStringLiteral("-4") << QString() << false << 6;
  QTest::newRow("start at 300") << QStringLiteral("300") << QString() << true << 255;
  QTest::newRow("typed 2") << QString() << QStringLiteral("2") << false << 2;
  QTest::newRow("typed 3") << QString() << QStringLiteral("3") << true << 3;
  QTest::newRow("typed 2.5") << QString() << QStringLiteral("2.5") << false << 2;
  QTest::newRow("typed 3.5") << QString() << QStringLiteral("3.5") << true << 4;
  QTest::newRow("typed 0") << QString() << QStringLiteral("0") << false << 1;
  QTest::newRow("typed a word") << QString() << QStringLiteral("big") << false << 1;
  QTest::newRow("typed 1000") << QString() << QStringLiteral("1000") << true << 255;
  QTest::newRow("typed 12px") << QString() << QStringLiteral("12px") << true << 12;
}

void TMainWindowTest::scaleBox() {
  QFETCH(QString, atStart);
  QFETCH(QString, typed);
  QFETCH(bool, borderControls);
  QFETCH(int, mapScale);
  TWindowHarness h({.ScaleText = atStart});
  if (!typed.isNull())
    h.TypeScale(typed);
  QCOMPARE(h.Child<TColorBox>("clbx_Border")->isEnabled(), borderControls);
  QCOMPARE(h.Child<QCheckBox>("chb_Border")->isEnabled(), borderControls);
  QVERIFY(h.Child<TColorBox>("clbx_ResBorderColor")->isEnabled());
  QCOMPARE(int(h.Form1->ActiveMap()->Scale()), mapScale);
  QCOMPARE(h.Pic()->size(), QSize(8 * mapScale, 6 * mapScale));
}

void TMainWindowTest::optionControlsReachTheMap() {
  TWindowHarness h({}, false);
  // A colour without a name joins its box as a custom entry; a display colour
  // is drawn in the desktop's colour.
  Engine->SetColorCur(Rgb(1, 2, 3));
  Engine->SetColorBorder(TColor(0xFF00000F)); // button face
  h.Show();
  TMap& map = *h.Form1->ActiveMap();
  auto* cur = h.Child<TColorBox>("clbx_CurColor");
  QCOMPARE(cur->count(), 51);
  QCOMPARE(cur->currentIndex(), 0);
  QCOMPARE(cur->Selected(), Rgb(1, 2, 3));
  auto* border = h.Child<TColorBox>("clbx_Border");
  QCOMPARE(border->count(), 50);
  QCOMPARE(border->currentText(), QStringLiteral("BtnFace"));
  const QImage swatch = border->itemIcon(border->currentIndex()).pixmap(16, 12).toImage();
  QCOMPARE(swatch.pixel(8, 6), DisplayColor(TColor(0xFF00000F)));
  QCOMPARE(h.Child<TColorBox>("clbx_SelColor")->Selected(), Engine->ColorSel());
  QCOMPARE(map.ColorCur(), Rgb(1, 2, 3));

  auto* sel = h.Child<TColorBox>("clbx_SelColor");
  sel->setCurrentIndex(sel->IndexOf(0x0000FF));
  QCOMPARE(map.ColorSel(), TColor(0x0000FF));
  auto* res = h.Child<TColorBox>("clbx_ResBorderColor");
  res->setCurrentIndex(res->IndexOf(0xFF0000));
  QCOMPARE(map.ColorResBorder(), TColor(0xFF0000));
  border->setCurrentIndex(border->IndexOf(0x808080));
  QCOMPARE(map.ColorBorder(), TColor(0x808080));
  cur->setCurrentIndex(cur->IndexOf(0x00FF00));
  QCOMPARE(map.ColorCur(), TColor(0x00FF00));

  QVERIFY(map.IsBorder() && map.IsResBorder());
  Click(h.Child<QCheckBox>("chb_Border"));
  QVERIFY(!map.IsBorder());
  Click(h.Child<QCheckBox>("chb_ResBorder"));
  QVERIFY(!map.IsResBorder());

  // The arrows step the typed number.
  auto* arrows = h.Child<TUpDown>("updn_Scale");
  Click(arrows->UpButton());
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), QStringLiteral("7"));
  QCOMPARE(int(map.Scale()), 7);
  h.TypeScale(QStringLiteral("255"));
  Click(arrows->UpButton());
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), QStringLiteral("255"));
  // The options are the map's own: Options.ini keeps what it said.
  QCOMPARE(Engine->ColorCur(), Rgb(1, 2, 3));
}

void TMainWindowTest::randomCountTexts_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("placed"); // -1: every free cell of the region
  QTest::newRow("0.5") << QStringLiteral("0.5") << 0;
  QTest::newRow("1.5") << QStringLiteral("1.5") << 2;
  QTest::newRow("2.5") << QStringLiteral("2.5") << 2;
  QTest::newRow("40000") << QStringLiteral("40000") << -1;
  QTest::newRow("a word") << QStringLiteral("many") << 0;
  QTest::newRow("negative") << QStringLiteral("-3") << 0;
}

void TMainWindowTest::randomCountTexts() {
  QFETCH(QString, count);
  QFETCH(int, placed);
  TWindowHarness h;
  TMap& map = *h.Form1->ActiveMap();
  TRegion* alpha = map.GetPixel(0, 0)->Region();
  TRegion* beta = map.GetPixel(7, 0)->Region();
  int freeCells = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 5; ++y)
      freeCells += map.GetPixel(x, y)->CanAddRes() ? 1 : 0;
  QCOMPARE(freeCells, 4 * 5 - 2); // the city and the wine cell are taken

  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  int alphaItem = -1;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Region(i) == alpha)
      alphaItem = i;
  list->item(alphaItem)->setSelected(true);
  auto* edit = h.Child<QLineEdit>("edt_AddRandomRess");
  edit->setText(count);
  const int before = RessIn(map, alpha);
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(RessIn(map, alpha) - before, placed < 0 ? freeCells : placed);
  QCOMPARE(RessIn(map, beta), 0);
  // The summary of the selected region is shown again.
  QCOMPARE(h.Child<TTextMemo>("memo_Regions")->toPlainText(),
           alpha->PrintString(true, true, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TMainWindowTest::missingResources() {
  TWindowHarness h;
  TMap& map = *h.Form1->ActiveMap();
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  QCOMPARE(list->Text(0), QStringLiteral("Все регионы"));
  list->item(0)->setSelected(true);
  Click(h.Child<QPushButton>("btn_CreateOutsideRessVisible"));
  // Alpha lacked iron (its wine is placed), Beta lacked silk.
  QCOMPARE(map.ResVisibleCount(), 3);
  Click(h.Child<QPushButton>("btn_CreateOutsideRessVisible"));
  QCOMPARE(map.ResVisibleCount(), 3);
}

void TMainWindowTest::textWindowKeepsItsCopy() {
  TWindowHarness h;
  TMap& map = *h.Form1->ActiveMap();
  const auto lines = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
  QVERIFY(!h.Form2->isVisible());
  Click(h.Child<QPushButton>("BitBtn1"));
  QVERIFY(h.Form2->isVisible());
  const QString strat = lines(map.DescrStrat());
  QVERIFY(strat.contains(QStringLiteral("resource\twine,\t2,\t1")));
  QCOMPARE(h.Form2->Memo1()->toPlainText(), lines(map.DescrRegions()));
  QCOMPARE(h.Form2->Memo2()->toPlainText(), strat);

  h.Form1->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 2));
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(h.Form2->Memo2()->toPlainText(), strat);
  Click(h.Child<QPushButton>("BitBtn1"));
  QCOMPARE(h.Form2->Memo2()->toPlainText(), lines(map.DescrStrat()));
  QVERIFY(h.Form2->Memo2()->toPlainText().contains(QStringLiteral("resource\tiron,\t5,\t2")));
  QVERIFY(!h.Form2->Memo2()->toPlainText().contains(QStringLiteral("wine")));
}

void TMainWindowTest::saveAndOpenRoundTrip() {
  TWindowHarness h;
  TMap& map = *h.Form1->ActiveMap();
  QTemporaryDir out;
  h.Form1->SetInstrument(0);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 2)); // the selection is drawn too
  for (const char* name : {"map.tga", "map.png", "map.bmp"}) {
    const QString file = out.filePath(QString::fromLatin1(name));
    h.Dialogs.FileNames = {file};
    Click(h.Child<QPushButton>("btn_Save"));
    const TDecodedPicture saved = DecodePicture(file);
    const QImage drawn = RenderWholeMap(map);
    QCOMPARE(QSize(saved.Width, saved.Height), QSize(8 * 6, 6 * 6));
    for (int y = 0; y < saved.Height; ++y)
      for (int x = 0; x < saved.Width; ++x)
        QCOMPARE(DisplayColor(saved.At(x, y)), drawn.pixel(x, y));
  }
  QCOMPARE(out.filePath(QStringLiteral("map.tga")).endsWith(QStringLiteral(".tga")), true);
  QCOMPARE(ReadFile(out.filePath(QStringLiteral("map.png"))).left(4), QByteArray("\x89PNG"));

  // Another region picture: Beta takes the whole land.
  std::vector<int32_t> pixels;
  for (int row = 0; row < 6; ++row)
    for (int x = 0; x < 8; ++x)
      pixels.push_back(row == 0 ? TWindowHarness::kSea : TWindowHarness::kBeta);
  const QString other = out.filePath(QStringLiteral("other.tga"));
  WriteFile(other, MakeTga(8, 6, pixels));
  h.Dialogs.FileNames = {other};
  Click(h.Child<QPushButton>("btn_Open"));
  QCOMPARE(map.GetPixel(0, 0)->ColorMapRegions(), TWindowHarness::kBeta);
  QCOMPARE(map.GetPixel(0, 0)->Region(), map.GetPixel(7, 0)->Region());
  QImage shown(h.Pic()->size(), QImage::Format_RGB32);
  h.Pic()->render(&shown);
  QCOMPARE(shown.pixel(h.CellPoint(0, 0)), DisplayColor(TWindowHarness::kBeta));

  // Cancelled dialogs change nothing.
  h.Dialogs.FileNames.clear();
  Click(h.Child<QPushButton>("btn_Open"));
  Click(h.Child<QPushButton>("btn_Save"));
  QCOMPARE(h.Dialogs.PictureDialogs, 6);
  QVERIFY(h.Dialogs.Errors.isEmpty());
  QCOMPARE(map.GetPixel(0, 0)->ColorMapRegions(), TWindowHarness::kBeta);
}

void TMainWindowTest::saveAndOpenFailures() {
  TWindowHarness h;
  TMap& map = *h.Form1->ActiveMap();
  QTemporaryDir out;
  const QString junk = out.filePath(QStringLiteral("junk.tga"));
  WriteFile(junk, QByteArray("not a picture"));
  h.Dialogs.FileNames = {junk};
  Click(h.Child<QPushButton>("btn_Open"));
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(h.Dialogs.Errors[0].contains(junk));
  QCOMPARE(map.Width(), 8);

  // 200 x 200 cells at scale 255 would make a picture of 10 GB.
  WriteFile(junk, MakeTga(200, 200, std::vector<int32_t>(200 * 200, TWindowHarness::kAlpha)));
  h.Dialogs.FileNames = {junk};
  Click(h.Child<QPushButton>("btn_Open"));
  QCOMPARE(map.Width(), 200);
  h.TypeScale(QStringLiteral("255"));
  const QString big = out.filePath(QStringLiteral("big.png"));
  h.Dialogs.FileNames = {big};
  const int dialogs = h.Dialogs.PictureDialogs;
  Click(h.Child<QPushButton>("btn_Save"));
  QCOMPARE(h.Dialogs.Errors.size(), 2);
  QVERIFY(h.Dialogs.Errors[1].contains(QStringLiteral("51000 x 51000")));
  QVERIFY(h.Dialogs.Errors[1].contains(QStringLiteral("scale 115 or less fits")));
  // Refused before anything else: not even a file is asked for.
  QCOMPARE(h.Dialogs.PictureDialogs, dialogs);
  QVERIFY(!QFile::exists(big));

  h.TypeScale(QStringLiteral("1"));
  const QString unwritable = out.filePath(QStringLiteral("no/such/folder/map.png"));
  h.Dialogs.FileNames = {unwritable};
  Click(h.Child<QPushButton>("btn_Save"));
  QCOMPARE(h.Dialogs.Errors.size(), 3);
  QVERIFY(h.Dialogs.Errors[2].contains(unwritable));
}

void TMainWindowTest::startWithoutCampaign_data() {
  QTest::addColumn<bool>("withStrat");
  QTest::addColumn<QString>("dir");
  QTest::addColumn<QString>("named"); // what the message names
  QTest::newRow("no descr_strat.txt") << false << QString() << QStringLiteral("descr_strat.txt");
  QTest::newRow("no such folder") << true << QStringLiteral("/no/such/campaign") << QStringLiteral("/no/such/campaign");
}

void TMainWindowTest::startWithoutCampaign() {
  QFETCH(bool, withStrat);
  QFETCH(QString, dir);
  QFETCH(QString, named);
  TWindowHarness h({.WithStrat = withStrat, .CampaignDir = dir});
  QVERIFY(h.Form1->isVisible());
  QCOMPARE(h.Form1->ActiveMap(), nullptr);
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY2(h.Dialogs.Errors[0].contains(named), qPrintable(h.Dialogs.Errors[0]));
  QCOMPARE(h.Child<TRegionListBox>("lbx_Regions")->Count(), 0);
  QCOMPARE(h.Pic()->size(), QSize(0, 0));
  // The palette is there; the commands do nothing; the wheel changes only the box.
  QCOMPARE(int(h.Form1->ResImgs().size()), 10);
  const QString title = h.Form1->windowTitle();
  for (const char* button : {"btn_Open", "btn_Save", "BitBtn1", "btn_AddRandomRess", "btn_CreateOutsideRessVisible"})
    Click(h.Child<QPushButton>(button));
  QCOMPARE(h.Dialogs.PictureDialogs, 0);
  QVERIFY(!h.Form2->isVisible());
  h.TurnWheel(120);
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), QStringLiteral("7"));
  QCOMPARE(h.Form1->windowTitle(), title);
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  // The failure stays in the status bar; only the File menu's campaign items work.
  QVERIFY(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(named));
  QVERIFY(h.Child<QAction>("act_OpenCampaign")->isEnabled());
  for (const char* action : {"act_OpenPicture", "act_SavePicture", "act_SaveResources", "act_Undo", "act_Redo"})
    QVERIFY2(!h.Child<QAction>(action)->isEnabled(), action);
}

void TMainWindowTest::strategyWarningsAreBoxes() {
  TWindowHarness h({.StratText = QStringLiteral("resource\twine,\tx,\t1\r\nresource\tiron,\t3,\t2\r\n")});
  QCOMPARE(h.Dialogs.Warnings.size(), 1);
  QVERIFY(h.Dialogs.Warnings[0].contains(QStringLiteral("Ошибка чтения числа")));
  // Reading went on after the warning.
  QCOMPARE(h.CellRess(3, 2), QStringList{QStringLiteral("iron")});
  QVERIFY(h.Dialogs.Errors.isEmpty());
}

void TMainWindowTest::programStopsWithoutResourceNames() {
  // The program reads its reference files from its own folder: a copy of it
  // in an empty folder has no resources.txt.
  QTemporaryDir folder;
  const QString program = folder.filePath(QStringLiteral("caravan"));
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
  for (const QStringList& arguments : {QStringList{u"--lang"_s, u"xx"_s}, QStringList{u"--lang=xx"_s}, QStringList{u"--lang"_s}}) {
    run.start(program, arguments);
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 2);
    const QString error = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(error.contains(u"--lang: нужен один из языков ru, en"_s), qPrintable(error));
  }
}

// The texts of a few controls, in order: a button, a check box, a tab, the
// first palette row, a resource's palette row, the region list's item 0.
QStringList SomeTexts(const TWindowHarness& h) {
  return {h.Child<QPushButton>("btn_Open")->text(),
          h.Child<QCheckBox>("chb_AddRandomRessExcephSilk")->text(),
          h.Child<QTabWidget>("PageControl1")->tabText(0),
          h.Form1->ResLbls()[0]->text(),
          h.Form1->ResLbls()[6]->text(),
          h.Child<TRegionListBox>("lbx_Regions")->Text(0),
          h.Child<TRegionListBox>("lbx_Regions")->Text(3)};
}

// Qt posts QEvent::LanguageChange to the windows; the event loop delivers it.
void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

void TMainWindowTest::languageSwitchesAtOnce() {
  TWindowHarness h;
  const QStringList russian = {u"Открыть..."_s, u"кроме шелка"_s, u"Карта"_s, u"select (Выбор)"_s,
                               u"wine (Вино)"_s, u"Все регионы"_s, u"3: 41 140 233 Регион №4"_s};
  const QStringList english = {u"Open..."_s, u"except silk"_s, u"Map"_s, u"select"_s,
                               u"wine"_s, u"All regions"_s, u"3: 41 140 233 Region 4"_s};
  QCOMPARE(SomeTexts(h), russian);
  auto* choice = h.Child<QComboBox>("cmb_Language");
  QCOMPARE(choice->currentData().toString(), u"ru"_s);
  // Qt's own texts follow, when Qt's translations are installed.
  const auto cancel = [] { return QDialogButtonBox(QDialogButtonBox::Cancel).buttons().constFirst()->text(); };
  const QString russianCancel = cancel();

  choice->setCurrentIndex(choice->findData(u"en"_s));
  DeliverLanguageChange();
  QCOMPARE(SomeTexts(h), english);
  QCOMPARE(Engine->Language(), u"en"_s); // written to Options.ini at exit
  QCOMPARE(h.Child<QLabel>("lbl_Language")->text(), u"Язык / Language"_s);
  const QString englishCancel = cancel();
  QCOMPARE(englishCancel, u"Cancel"_s);

  choice->setCurrentIndex(choice->findData(u"ru"_s));
  DeliverLanguageChange();
  QCOMPARE(SomeTexts(h), russian);
  QCOMPARE(Engine->Language(), u"ru"_s);
  if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s))
    QCOMPARE(russianCancel, u"Отмена"_s);

  // A language set from elsewhere (--lang at start) shows in the choice.
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  DeliverLanguageChange();
  QCOMPARE(choice->currentData().toString(), u"en"_s);
  QCOMPARE(SomeTexts(h), english);
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
  DeliverLanguageChange();
}

void TMainWindowTest::textsFitTheirControls_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("ru") << u"ru"_s;
  QTest::newRow("en") << u"en"_s;
}

// At the default size every label, check box and button is at least as wide
// as its text needs, and the window keeps its size: with a menu bar and a
// status bar (some 25 pixels each) it fits a 1366 x 768 screen.
void TMainWindowTest::textsFitTheirControls() {
  QFETCH(QString, language);
  QVERIFY(SetInterfaceLanguage(language));
  TWindowHarness h;
  QCOMPARE(h.Form1->size(), QSize(1008, 681));
  QVERIFY(h.Form1->minimumSizeHint().width() <= 1008);
  QVERIFY(h.Form1->minimumSizeHint().height() + 50 <= 681);
  auto* pages = h.Child<QTabWidget>("PageControl1");
  for (int page : {0, 1}) {
    pages->setCurrentIndex(page);
    QCoreApplication::processEvents();
    for (QWidget* widget : h.Form1->findChildren<QWidget*>()) {
      // Labels, check boxes and buttons with a text (the arrows have none).
      const bool kind = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
      const QString text = widget->property("text").toString();
      if (!kind || text.isEmpty() || !widget->isVisible())
        continue;
      const QString name = widget->objectName().isEmpty() ? text : widget->objectName();
      QVERIFY2(widget->width() >= widget->sizeHint().width(),
               qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(widget->width()).arg(widget->sizeHint().width())));
      QVERIFY2(widget->height() >= widget->minimumSizeHint().height(), qPrintable(name));
    }
  }
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
}

// The same check at 150 % display scaling, which Qt takes only at start:
// this test program runs that check again in a process of its own.
void TMainWindowTest::textsFitAtOneAndAHalfScale() {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    QSKIP("already scaled");
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"QT_SCALE_FACTOR"_s, u"1.5"_s);
  environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  run.setProcessEnvironment(environment);
  run.start(QCoreApplication::applicationFilePath(), {u"textsFitTheirControls"_s});
  QVERIFY(run.waitForFinished(60000));
  QVERIFY2(run.exitCode() == 0, run.readAllStandardOutput().constData());
}

void TMainWindowTest::chosenInstrumentRowIsHighlighted() {
  TWindowHarness h;
  const auto& labels = h.Form1->ResLbls();
  QCOMPARE(h.Form1->HighlightedRow().top(), 0);
  Click(labels[7]);
  const QRect row = h.Form1->HighlightedRow();
  QCOMPARE(row.top(), 7 * 20);
  QCOMPARE(row.height(), 20);
  QVERIFY(row.contains(labels[7]->geometry()));
  QVERIFY(row.contains(h.Form1->ResImgs()[7]->geometry()));
  QCOMPARE(labels[7]->foregroundRole(), QPalette::HighlightedText);
  QCOMPARE(labels[0]->foregroundRole(), QPalette::WindowText);
  h.Form1->SetInstrument(-1);
  QVERIFY(h.Form1->HighlightedRow().isNull());
}

void TMainWindowTest::colourBoxesTakeTheWheelOnlyWithFocus() {
  TWindowHarness h;
  auto* box = h.Child<TColorBox>("clbx_SelColor");
  QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
  const auto turn = [&](ulong time) {
    const QPointF local(5, 5);
    QWheelEvent event(local, box->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(box, &event);
  };
  const int before = box->currentIndex();
  h.Child<QLineEdit>("edt_Scale")->setFocus();
  turn(5000);
  QCOMPARE(box->currentIndex(), before);
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), u"5"_s); // the wheel zoomed instead

  h.Form1->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.Form1.get()));
  box->setFocus();
  QVERIFY(box->hasFocus());
  turn(6000);
  QCOMPARE(box->currentIndex(), before + 1);
}

void TMainWindowTest::pictureDialogsStartInTheCampaignFolder() {
  QTemporaryDir campaign;
  {
    TWindowHarness beside;
    Click(beside.Child<QPushButton>("btn_Open"));
    Click(beside.Child<QPushButton>("btn_Save"));
    const QString folder = QFileInfo(beside.Scope->Path(u"map_regions.tga"_s)).absolutePath();
    QCOMPARE(beside.Dialogs.Folders, QStringList({folder, folder}));
    // The same campaign in a folder of its own.
    for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
      QVERIFY(QFile::copy(beside.Scope->Path(QString::fromLatin1(name)), campaign.filePath(QString::fromLatin1(name))));
  }
  TWindowHarness elsewhere({.CampaignDir = campaign.path()});
  QVERIFY(elsewhere.Form1->ActiveMap());
  Click(elsewhere.Child<QPushButton>("btn_Open"));
  Click(elsewhere.Child<QPushButton>("btn_Save"));
  const QString folder = QFileInfo(campaign.path()).absoluteFilePath();
  QCOMPARE(elsewhere.Dialogs.Folders, QStringList({folder, folder}));
}

void TMainWindowTest::savingTellsThePictureSize() {
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
  TWindowHarness h;
  QTemporaryDir out;
  const QString file = out.filePath(u"map.png"_s);
  h.Dialogs.FileNames = {file};
  Click(h.Child<QPushButton>("btn_Save"));
  auto* status = h.Child<QStatusBar>("StatusBar");
  QCOMPARE(status->currentMessage(), u"Рисунок 48 x 36 точек сохранён в %1."_s.arg(QDir::toNativeSeparators(file)));
  QVERIFY(QApplication::overrideCursor() == nullptr); // the busy cursor is gone again
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  h.Dialogs.FileNames = {file};
  Click(h.Child<QPushButton>("btn_Save"));
  QCOMPARE(status->currentMessage(), u"Saved a picture of 48 x 36 pixels to %1."_s.arg(QDir::toNativeSeparators(file)));
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
}

// ---- Undo, redo, saving the resources, campaigns ----

namespace {

// Shortcuts reach only the active window.
void Activate(const TWindowHarness& h) {
  h.Form1->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.Form1.get()));
}

void Key(const TWindowHarness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  QTest::keyClick(h.Form1.get(), key, modifiers);
}

QString ModifiedMark(const TWindowHarness& h) { return h.Child<QLabel>("lbl_Modified")->text(); }

// The place of the map under a point of the map's view, in cells from the
// picture's top left corner.
QPointF PlaceAt(const TWindowHarness& h, QPointF inView) {
  return (inView - QPointF(h.Pic()->pos())) / h.Form1->ActiveMap()->Scale();
}

// Whether two places differ by less than a pixel at the map's scale.
bool SamePlace(const TWindowHarness& h, QPointF a, QPointF b) {
  const double pixel = 1.0 / h.Form1->ActiveMap()->Scale();
  return std::abs(a.x() - b.x()) <= pixel && std::abs(a.y() - b.y()) <= pixel;
}

QString PlaceText(QPointF p) { return u"%1, %2"_s.arg(p.x()).arg(p.y()); }

const QByteArray kStratAsWritten = "; start of resources\r\nresource\twine,\t2,\t1\r\n";

} // namespace

void TMainWindowTest::undoAndRedoByKeys() {
  TWindowHarness h;
  Activate(h);
  TMapDocument& document = *h.Form1->Document();
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  h.Form1->SetInstrument(7); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QVERIFY(document.IsModified());
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);
  h.Form1->SetInstrument(0); // the undone step is selected, not the clicked cell
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(0, 0));

  Key(h, Qt::Key_Z);
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(5, 3));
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

void TMainWindowTest::undoItemNamesTheStep() {
  TWindowHarness h;
  auto* undo = h.Child<QAction>("act_Undo");
  auto* redo = h.Child<QAction>("act_Redo");
  QCOMPARE(undo->text(), u"Отменить"_s);
  QCOMPARE(redo->text(), u"Повторить"_s);
  h.Child<TRegionListBox>("lbx_Regions")->item(0)->setSelected(true);
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(undo->text(), u"Отменить: Добавить"_s);
  undo->trigger();
  QCOMPARE(undo->text(), u"Отменить"_s);
  QCOMPARE(redo->text(), u"Повторить: Добавить"_s);
  {
    const TLanguageScope english(u"en"_s);
    DeliverLanguageChange();
    // The step keeps the name it was given when it was made.
    QCOMPARE(redo->text(), u"Redo: Добавить"_s);
    QCOMPARE(h.Form1->findChild<QMenu*>(u"menu_Edit"_s)->title(), u"&Edit"_s);
  }
  DeliverLanguageChange();
  QCOMPARE(h.Form1->findChild<QMenu*>(u"menu_Edit"_s)->title(), u"&Правка"_s);
}

void TMainWindowTest::saveWritesTheStrategyFile() {
  TWindowHarness h;
  Activate(h);
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  QCOMPARE(ReadFile(strat), kStratAsWritten);
  TMapDocument& document = *h.Form1->Document();
  h.Form1->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(ReadFile(strat), kStratAsWritten); // nothing is written unasked
  Key(h, Qt::Key_S);
  QCOMPARE(ReadFile(strat), kStratAsWritten + "resource\tiron,\t5,\t3\r\n");
  QCOMPARE(ReadFile(strat + u".bak"_s), kStratAsWritten);
  QVERIFY(!document.IsModified());
  QCOMPARE(ModifiedMark(h), QString());
  QCOMPARE(h.Child<QStatusBar>("StatusBar")->currentMessage(),
           u"%1 записан: строк ресурсов оставлено 1, удалено 0, добавлено 1."_s.arg(QDir::toNativeSeparators(strat)));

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
  QVERIFY(h.Form1->SaveResources());
  QCOMPARE(ReadFile(strat), QByteArray("; start of resources\r\nresource\tiron,\t5,\t3\r\n"));
  QVERIFY(h.Dialogs.Errors.isEmpty());
  QVERIFY(h.Dialogs.Questions.isEmpty());
}

void TMainWindowTest::saveAsksWhenTheFileChangedOnDisk() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Form1->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  const QByteArray other = "; edited elsewhere\r\nresource\twine,\t2,\t1\r\n";
  WriteFile(strat, other);
  QVERIFY(!h.Form1->SaveResources()); // cancelled
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QVERIFY(h.Dialogs.Questions[0].contains(QDir::toNativeSeparators(strat)));
  QCOMPARE(ReadFile(strat), other);
  QVERIFY(h.Form1->Document()->IsModified());
  h.Dialogs.Overwrites = {true};
  QVERIFY(h.Form1->SaveResources());
  QCOMPARE(ReadFile(strat), kStratAsWritten + "resource\tiron,\t5,\t3\r\n");
  QCOMPARE(ReadFile(strat + u".bak"_s), other); // the version found on disk is kept
  QVERIFY(!h.Form1->Document()->IsModified());
}

void TMainWindowTest::saveErrorKeepsTheEdits() {
  TWindowHarness h;
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Form1->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  // A folder where the file was: even root cannot read or replace it.
  QVERIFY(QFile::remove(strat));
  QVERIFY(QDir().mkdir(strat));
  h.Dialogs.Overwrites = {true};
  QVERIFY(!h.Form1->SaveResources());
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY2(h.Dialogs.Errors[0].contains(strat), qPrintable(h.Dialogs.Errors[0]));
  QVERIFY(QFileInfo(strat).isDir());
  QVERIFY(h.Form1->Document()->IsModified());
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QCOMPARE(ModifiedMark(h), u"Есть несохранённые правки"_s);
}

void TMainWindowTest::closingWithUnsavedEditsAsks_data() {
  QTest::addColumn<bool>("edited");
  QTest::addColumn<int>("choice"); // a TSaveChoice
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("written");
  QTest::newRow("no edits: no question") << false << int(TSaveChoice::Cancel) << true << false;
  QTest::newRow("save") << true << int(TSaveChoice::Save) << true << true;
  QTest::newRow("discard") << true << int(TSaveChoice::Discard) << true << false;
  QTest::newRow("cancel") << true << int(TSaveChoice::Cancel) << false << false;
}

void TMainWindowTest::closingWithUnsavedEditsAsks() {
  QFETCH(bool, edited);
  QFETCH(int, choice);
  QFETCH(bool, closes);
  QFETCH(bool, written);
  TWindowHarness h;
  if (edited) {
    h.Form1->SetInstrument(7);
    Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  }
  h.Dialogs.SaveChoices = {TSaveChoice(choice)};
  QCOMPARE(h.Form1->close(), closes);
  QCOMPARE(h.Form1->isVisible(), !closes);
  QCOMPARE(h.Dialogs.Questions.size(), edited ? 1 : 0);
  const QByteArray strat = ReadFile(h.Scope->Path(u"descr_strat.txt"_s));
  QCOMPARE(strat.contains("iron"), written);
}

void TMainWindowTest::openCampaignFromTheMenu() {
  TWindowHarness h;
  TEngine* first = Engine;
  QTemporaryDir other;
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga"})
    QVERIFY(QFile::copy(h.Scope->Path(QString::fromLatin1(name)), other.filePath(QString::fromLatin1(name))));
  WriteFile(other.filePath(u"descr_strat.txt"_s), "resource\tamber,\t6,\t2\r\n");
  h.Form1->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));

  // A folder without a campaign: a message, and the old campaign stays with its edits.
  h.Dialogs.CampaignFolders = {u"/no/such/campaign"_s};
  h.Child<QAction>("act_OpenCampaign")->trigger();
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(h.Dialogs.Errors[0].contains(u"/no/such/campaign"_s));
  QVERIFY(h.Dialogs.Questions.isEmpty());
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});

  // Cancelled at the question: nothing changes.
  QVERIFY(!h.Form1->OpenCampaign(other.path()));
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QCOMPARE(Engine, first);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});

  h.Dialogs.SaveChoices = {TSaveChoice::Discard};
  h.Dialogs.CampaignFolders = {other.path()};
  h.Child<QAction>("act_OpenCampaign")->trigger();
  QVERIFY(h.Form1->Document());
  QVERIFY(Engine != first);
  QVERIFY(h.Form1->windowTitle().contains(QDir::toNativeSeparators(other.path())));
  QCOMPARE(h.CellRess(6, 2), QStringList{u"amber"_s});
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(!h.Form1->Document()->IsModified());
  QVERIFY(!h.Child<QAction>("act_Undo")->isEnabled());
  // A fresh catalogue: the name the old strategy file did not have is not in
  // the old one, and the palette is rebuilt from resources.txt.
  QVERIFY(!first->ResNameHasEng(u"amber"_s, false));
  QVERIFY(Engine->ResNameHasEng(u"amber"_s, false));
  QCOMPARE(int(h.Form1->ResImgs().size()), 4 + 6);
  QCOMPARE(h.Form1->Instrument(), 0);
  // The discarded edits were not written.
  QCOMPARE(ReadFile(h.Scope->Path(u"descr_strat.txt"_s)), kStratAsWritten);

  // The recent campaigns, latest first, reopen from the submenu.
  const QStringList recent = Engine->RecentCampaigns();
  QCOMPARE(recent.size(), 2);
  QCOMPARE(recent[0], QDir::cleanPath(QFileInfo(other.path()).absoluteFilePath()));
  auto* menu = h.Form1->findChild<QMenu*>(u"menu_Recent"_s);
  QCOMPARE(menu->actions().size(), 2);
  menu->actions()[1]->trigger();
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  QCOMPARE(Engine->RecentCampaigns()[0], recent[1]);
}

void TMainWindowTest::menusAndKeys() {
  TWindowHarness h;
  auto* bar = h.Child<QMenuBar>("MainMenu");
  QVERIFY(bar && bar->isVisible());
  QStringList titles;
  for (QAction* menu : bar->actions())
    titles.append(menu->text());
  QCOMPARE(titles, (QStringList{u"&Файл"_s, u"&Правка"_s}));
  QCOMPARE(h.Child<QAction>("act_SaveResources")->text(), u"Сохранить ресурсы"_s);
  QCOMPARE(h.Child<QAction>("act_SaveResources")->shortcut(), QKeySequence(QKeySequence::Save));
  QCOMPARE(h.Child<QAction>("act_Undo")->shortcut(), QKeySequence(QKeySequence::Undo));
  QVERIFY(h.Child<QAction>("act_Redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  QCOMPARE(h.Child<QAction>("act_Quit")->shortcut(), QKeySequence(QKeySequence::Quit));
  // The buttons stay beside the menu.
  for (const char* button : {"btn_Open", "btn_Save", "BitBtn1"})
    QVERIFY(h.Child<QPushButton>(button)->isVisible());
  // The menu bar and the status bar fit in the window's default size.
  QCOMPARE(h.Form1->size(), QSize(1008, 681));
  QVERIFY(h.Child<QStatusBar>("StatusBar")->geometry().bottom() < 681);
  QVERIFY(h.Child<QScrollArea>("scbx_Image")->height() > 400);
}

void TMainWindowTest::undoScrollsToTheStep() {
  // At scale 200 the map (1600 x 1200 pixels) is larger than its view.
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* view = h.Child<QScrollArea>("scbx_Image");
  h.Form1->SetInstrument(7);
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
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(0, 5));
  // A cell already in view does not move the map.
  const QPoint before = h.Pic()->pos();
  h.Child<QAction>("act_Redo")->trigger();
  QCOMPARE(h.CellRess(0, 5), QStringList{u"iron"_s});
  QCOMPARE(h.Pic()->pos(), before);
}

void TMainWindowTest::anotherCampaignAfterAFailedLoad() {
  TWindowHarness h({.CampaignDir = u"/no/such/campaign"_s});
  QCOMPARE(h.Form1->Document(), nullptr);
  QVERIFY(h.Form1->OpenCampaign(h.Scope->Folder()));
  QVERIFY(h.Dialogs.Questions.isEmpty());
  QCOMPARE(h.CellRess(2, 1), QStringList{u"wine"_s});
  QVERIFY(h.Child<QAction>("act_SaveResources")->isEnabled());
  QCOMPARE(h.Child<TRegionListBox>("lbx_Regions")->Text(0), u"Все регионы"_s);
}

// The harness's campaign: Beta has no settlement (an error at its first
// cell), Alpha lacks iron and Beta silk (two notes). An edit changes the list
// at once; activating a finding selects its cell on the map page.
void TMainWindowTest::checkPageFollowsEditsAndShowsTheCell() {
  // The finding texts in the language of their source.
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  const auto russian = qScopeGuard([] { SetInterfaceLanguage(DefaultLanguage()); });
  TWindowHarness h;
  auto* page = h.Child<TCheckPage>("CheckPage");
  QVERIFY(page);
  const QAbstractItemModel* rows = page->Table()->model();
  const auto row = [&](int r) {
    QStringList texts;
    for (int column = 0; column < 3; ++column)
      texts.append(rows->index(r, column).data().toString());
    return texts.join(u'|');
  };
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(0), QStringLiteral("Error|4,0|Beta"));
  QCOMPARE(row(1), QStringLiteral("Note|1,2|Alpha"));
  QCOMPARE(row(2), QStringLiteral("Note|4,0|Beta"));

  // Iron on wine's cell: a crowded cell, and Alpha lacks nothing now.
  Click(h.Form1->ResImgs()[7]);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(2, 1));
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(0), QStringLiteral("Error|4,0|Beta"));
  QCOMPARE(row(1), QStringLiteral("Warning|2,1|Alpha"));
  QCOMPARE(row(2), QStringLiteral("Note|4,0|Beta"));

  page->SeverityFilter()->setCurrentIndex(2); // warnings only
  QCOMPARE(rows->rowCount(), 1);
  auto* pages = h.Child<QTabWidget>("PageControl1");
  pages->setCurrentWidget(page);
  emit page->Table()->activated(rows->index(0, 3));
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(2, 1));
  QCOMPARE(pages->currentIndex(), 0);

  // The eraser empties the cell: the warning goes, Alpha's notes come back.
  page->SeverityFilter()->setCurrentIndex(0);
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(1), QStringLiteral("Note|1,2|Alpha"));
  QVERIFY(rows->index(1, 3).data().toString().contains(QStringLiteral("wine, iron")));
}

// Skipping at the first box leaves the other faulty lines unshown; the check
// lists every one of them.
void TMainWindowTest::strategyWarningsCanBeSkipped() {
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

QTEST_MAIN(TMainWindowTest)
#include "MainWindowTest.moc"

// Typing narrows the list by region or settlement name, whatever the case;
// item 0 stays, the indexes do not move, and a hidden region is no longer
// selected, so that the random placement skips it.
void TMainWindowTest::regionFilterNarrowsTheList() {
  TWindowHarness h;
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* filter = h.Child<QLineEdit>("edt_RegionFilter");
  QVERIFY(filter);
  const int count = list->Count();
  const auto shown = [&] {
    QStringList names;
    for (int i = 0; i < list->Count(); ++i)
      if (!list->item(i)->isHidden())
        names.append(i == 0 ? u"all"_s : list->Region(i)->IndNamed() >= 0 ? list->Region(i)->Name() : list->Text(i));
    return names;
  };
  list->item(1)->setSelected(true);
  list->item(2)->setSelected(true);
  QTest::keyClicks(filter, u"ALPHAT"_s); // part of the settlement's name
  QCOMPARE(shown(), (QStringList{u"all"_s, u"Alpha"_s}));
  QCOMPARE(list->Count(), count);
  QVERIFY(list->IsSelected(1));
  QVERIFY(!list->IsSelected(2));
  QCOMPARE(list->Region(2)->Name(), u"Beta"_s);
  // The memo follows the selection that is left.
  QVERIFY(!h.Child<TTextMemo>("memo_Regions")->toPlainText().contains(u"Beta"_s));

  filter->clear();
  QTest::keyClicks(filter, u"et"_s); // part of Beta's region name
  QCOMPARE(shown(), (QStringList{u"all"_s, u"Beta"_s}));
  QVERIFY(!list->IsSelected(1));
  filter->clear();
  QTest::keyClicks(filter, u"nowhere"_s);
  QCOMPARE(shown(), QStringList{u"all"_s});
  // The sea's colour no description names: its item text is all it has.
  const QString sea = list->Text(3);
  QVERIFY2(sea.startsWith(u"3: 41 140 233 "_s), qPrintable(sea));
  filter->clear();
  QTest::keyClicks(filter, u"41 140"_s);
  QCOMPARE(shown(), (QStringList{u"all"_s, sea}));
  filter->clear();
  QCOMPARE(shown(), (QStringList{u"all"_s, u"Alpha"_s, u"Beta"_s, sea}));
  // The placeholder says what the box is for, in the language of the window.
  QCOMPARE(filter->placeholderText(), u"Фильтр регионов"_s);
}

// Enter or a double click on a region takes the map page to its settlement,
// selected and in view; a region without a settlement leaves the page as is.
void TMainWindowTest::activatingARegionShowsItsSettlement() {
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* pages = h.Child<QTabWidget>("PageControl1");
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* view = h.Child<QScrollArea>("scbx_Image");
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  view->verticalScrollBar()->setValue(0);
  pages->setCurrentIndex(1);
  QTest::keyClicks(h.Child<QLineEdit>("edt_RegionFilter"), u"beta"_s);
  list->setCurrentRow(2);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(pages->currentIndex(), 1); // Beta has no settlement cell
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(-1, -1));

  h.Child<QLineEdit>("edt_RegionFilter")->clear();
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(1, 2));
  const QRect cell(200, 3 * 200, 200, 200); // cell (1, 2) in the picture
  QVERIFY(QRect(-h.Pic()->pos(), view->viewport()->size()).contains(cell));
}

// Ctrl+G asks for X,Y and selects that cell on the map page; a text that
// names no cell of the map changes nothing and says why in the status line.
void TMainWindowTest::goToCellByKeys_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QPoint>("sel");
  QTest::addColumn<QString>("status");
  QTest::newRow("cell") << u"3,4"_s << QPoint(3, 4) << QString();
  QTest::newRow("spaces") << u" 7 ;  0 "_s << QPoint(7, 0) << QString();
  QTest::newRow("corner") << u"0,5"_s << QPoint(0, 5) << QString();
  QTest::newRow("past the right edge") << u"8,1"_s << QPoint(-1, -1) << u"8,1"_s;
  QTest::newRow("negative") << u"-1,1"_s << QPoint(-1, -1) << u"-1,1"_s;
  QTest::newRow("one number") << u"12"_s << QPoint(-1, -1) << u"12"_s;
  QTest::newRow("no number") << u"x,y"_s << QPoint(-1, -1) << u"x,y"_s;
  QTest::newRow("cancelled") << QString() << QPoint(-1, -1) << QString();
}

void TMainWindowTest::goToCellByKeys() {
  QFETCH(QString, typed);
  QFETCH(QPoint, sel);
  QFETCH(QString, status);
  TWindowHarness h({.ScaleText = u"200"_s});
  Activate(h);
  auto* pages = h.Child<QTabWidget>("PageControl1");
  pages->setCurrentIndex(1);
  if (!typed.isNull())
    h.Dialogs.CellTexts.append(typed);
  QCOMPARE(h.Child<QAction>("act_GoToCell")->text(), u"Перейти к клетке..."_s);
  Key(h, Qt::Key_G);
  QVERIFY(h.Dialogs.CellTexts.isEmpty()); // the box was asked
  QCOMPARE(h.Form1->ActiveMap()->Sel(), sel);
  QCOMPARE(pages->currentIndex(), sel.x() >= 0 ? 0 : 1);
  const QString shown = h.Child<QStatusBar>("StatusBar")->currentMessage();
  if (status.isEmpty())
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
  else
    QVERIFY2(shown.contains(status), qPrintable(shown));
  if (sel.x() >= 0) {
    auto* view = h.Child<QScrollArea>("scbx_Image");
    const QRect cell(sel.x() * 200, (TWindowHarness::kHeight - 1 - sel.y()) * 200, 200, 200);
    QVERIFY(QRect(-h.Pic()->pos(), view->viewport()->size()).contains(cell));
  }
}

// The wheel over the map zooms about the mouse: the place under it stays
// under it, in and out again; the view itself does not scroll.
void TMainWindowTest::wheelZoomKeepsThePlaceUnderTheMouse() {
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* view = h.Child<QScrollArea>("scbx_Image");
  auto* edit = h.Child<QLineEdit>("edt_Scale");
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 3);
  const QPointF mouse(300.5, 200.5); // in the view
  const QPointF place = PlaceAt(h, mouse);
  const auto turn = [&](int delta) { h.TurnWheel(delta, mouse - QPointF(h.Pic()->pos())); };
  for (const auto& [delta, scale] : {std::pair{120, u"224"_s}, {-120, u"200"_s}, {-120, u"192"_s}}) {
    turn(delta);
    QCOMPARE(edit->text(), scale);
    QVERIFY2(SamePlace(h, PlaceAt(h, mouse), place), qPrintable(PlaceText(PlaceAt(h, mouse))));
    // Every second turn does not zoom, and now scrolls nothing either.
    const QPoint pos = h.Pic()->pos();
    turn(delta);
    QCOMPARE(edit->text(), scale);
    QCOMPARE(h.Pic()->pos(), pos);
  }
}

// A scale typed into the box keeps the place at the view's centre, even
// through the small scales its digits pass on the way (1 and 12 for 120),
// where the whole map fits into the view.
void TMainWindowTest::typedScaleKeepsTheCentre() {
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* view = h.Child<QScrollArea>("scbx_Image");
  // The middle of the map: at scale 120 too, the view can still centre it.
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
  const QPointF centre = QPointF(view->viewport()->width(), view->viewport()->height()) / 2;
  const QPointF place = PlaceAt(h, centre);
  QVERIFY(h.Pic()->pos() != QPoint(0, 0));
  h.TypeScale(u"120"_s);
  QCOMPARE(int(h.Form1->ActiveMap()->Scale()), 120);
  QVERIFY2(SamePlace(h, PlaceAt(h, centre), place), qPrintable(PlaceText(PlaceAt(h, centre))));
  // The arrows of the box are typing too.
  h.Child<TUpDown>("updn_Scale")->StepBy(1);
  QCOMPARE(int(h.Form1->ActiveMap()->Scale()), 121);
  QVERIFY2(SamePlace(h, PlaceAt(h, centre), place), qPrintable(PlaceText(PlaceAt(h, centre))));
}

// A campaign that lists its types lets the palette show only those, under
// the base instruments and without gaps; a chosen instrument that goes out
// of sight gives way to select.
void TMainWindowTest::paletteShowsOnlyTheCampaignsTypes() {
  TWindowHarness h;
  auto* only = h.Child<QCheckBox>("chb_OnlyCampaignTypes");
  QCOMPARE(only->text(), u"только типы кампании"_s);
  QVERIFY(!only->isEnabled()); // the harness's campaign lists no types
  WriteFile(h.Scope->Path(u"descr_sm_resources.txt"_s), QByteArray("type\twine\ntype\tfish\n"));
  QVERIFY(h.Form1->OpenCampaign(h.Scope->Folder()));
  QVERIFY(only->isEnabled());
  const auto shownRows = [&] {
    QStringList rows;
    const auto& labels = h.Form1->ResLbls();
    for (size_t i = 0; i < labels.size(); ++i)
      if (!labels[i]->isHidden())
        rows.append(u"%1@%2"_s.arg(i).arg(labels[i]->y()));
    return rows.join(u' ');
  };
  const QString all = u"0@4 1@24 2@44 3@64 4@84 5@104 6@124 7@144 8@164 9@184"_s;
  QCOMPARE(shownRows(), all);
  h.Form1->SetInstrument(7); // iron, which the campaign does not list
  only->setChecked(true);
  QCOMPARE(shownRows(), u"0@4 1@24 2@44 3@64 4@84 5@104 6@124 9@144"_s);
  QVERIFY(h.Form1->ResImgs()[7]->isHidden());
  QCOMPARE(h.Form1->Instrument(), 0);
  Click(h.Form1->ResLbls()[9]); // fish, in the eighth row now
  QCOMPARE(h.Form1->Instrument(), 9);
  QCOMPARE(h.Form1->HighlightedRow().top(), 140);
  only->setChecked(false);
  QCOMPARE(shownRows(), all);
  QCOMPARE(h.Form1->Instrument(), 9);
  QCOMPARE(h.Form1->HighlightedRow().top(), 180);
}
