// SPDX-License-Identifier: MIT
#include "WindowHarness.h"

#include "catalogue/Engine.h"
#include "model/Map.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
  void checkPageFollowsEditsAndShowsTheCell();
  void strategyWarningsCanBeSkipped();
};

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
  Click(h.Child<QPushButton>("btn_Save"));
  QCOMPARE(h.Dialogs.Errors.size(), 2);
  QVERIFY(h.Dialogs.Errors[1].contains(QStringLiteral("scale")));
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
}

// The harness's campaign: Beta has no settlement (an error at its first
// cell), Alpha lacks iron and Beta silk (two notes). An edit changes the list
// at once; activating a finding selects its cell on the map page.
void TMainWindowTest::checkPageFollowsEditsAndShowsTheCell() {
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
