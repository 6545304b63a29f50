// SPDX-License-Identifier: MIT
// "Show all" of a palette type with its markers and F3, and the Economy page.
#include "WindowTestTools.h"

#include "model/MapRenderer.h"
#include "ui/EconomyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>

class TFindAndEconomyTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void showAllMarksThePlacesAndF3StepsThroughThem();
  void thePalettesMenuShowsAllOfItsRow();
  void economyPageFollowsEditsAndSavesCsv();
};

namespace {

// Wine in both regions, silk with a quantity in Beta.
const QString kStrat = QStringLiteral("resource\twine,\t2,\t2,\t1\r\n"
                                      "resource\twine,\t5,\t3\r\n"
                                      "resource\tsilk,\t3,\t6,\t1\r\n");
const QByteArray kTypeList = "type wine\ntrade_value 6\ntype silk\ntrade_value 10\ntype iron\ntrade_value -1\n";

TCampaignSetup Setup() {
  TCampaignSetup setup;
  setup.StratText = kStrat;
  setup.TypeList = kTypeList;
  return setup;
}

QString Status(const TWindowHarness& h) { return h.Child<QStatusBar>("StatusBar")->currentMessage(); }

// The colour shown on the marker's light ring around `cell`.
QColor MarkerColor(const TWindowHarness& h, QPoint cell) {
  const QPoint ring = h.Pic()->MarkerRect(cell).topLeft() + QPoint(1, 1);
  return h.Pic()->grab().toImage().pixelColor(ring);
}

QString Row(const QAbstractItemModel* rows, int row) {
  QStringList texts;
  for (int column = 0; column < rows->columnCount(); ++column)
    texts.append(rows->index(row, column).data().toString());
  return texts.join(u'|');
}

} // namespace

void TFindAndEconomyTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TFindAndEconomyTest::showAllMarksThePlacesAndF3StepsThroughThem() {
  TWindowHarness h(Setup());
  Activate(h);
  TMap& map = *h.Window->ActiveMap();
  h.Window->SetInstrument(6); // wine
  Click(h.Child<QPushButton>("btn_FindType"));
  QCOMPARE(h.Pic()->Markers(), (std::vector<QPoint>{{2, 1}, {5, 3}}));
  QCOMPARE(Status(h), u"wine: на карте 2, отмечены; F3 и Shift+F3 — переход по ним."_s);

  // Over the view at every scale, never in the saved picture.
  for (const QString& scale : {u"6"_s, u"2"_s, u"1"_s}) {
    h.TypeScale(scale);
    QCOMPARE(MarkerColor(h, {2, 1}), QColor(Qt::magenta));
    const QPoint ring = h.Pic()->MarkerRect({2, 1}).topLeft() + QPoint(1, 1);
    QVERIFY(RenderWholeMap(map).pixelColor(ring) != QColor(Qt::magenta));
  }
  h.TypeScale(u"6"_s);

  // F3 goes on round, Shift+F3 back; each place centred and selected.
  Key(h, Qt::Key_F3, Qt::NoModifier);
  QCOMPARE(map.Sel(), QPoint(2, 1));
  Key(h, Qt::Key_F3, Qt::NoModifier);
  QCOMPARE(map.Sel(), QPoint(5, 3));
  QCOMPARE(Status(h), u"wine: 2 из 2, клетка 5,3."_s);
  QVERIFY(h.Pic()->Marked().contains(h.CellPoint(5, 3)));
  Key(h, Qt::Key_F3, Qt::NoModifier);
  QCOMPARE(map.Sel(), QPoint(2, 1));
  Key(h, Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(map.Sel(), QPoint(5, 3));

  // The markers follow the edits and their undo, in the strategy lines' order.
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 2));
  QCOMPARE(h.Pic()->Markers(), (std::vector<QPoint>{{2, 1}, {5, 3}, {6, 2}}));
  QCOMPARE(Status(h), u"wine: на карте 3, отмечены; F3 и Shift+F3 — переход по ним."_s);
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(h.Pic()->Markers(), (std::vector<QPoint>{{5, 3}, {6, 2}}));
  Key(h, Qt::Key_Z);
  QCOMPARE(h.Pic()->Markers(), (std::vector<QPoint>{{2, 1}, {5, 3}, {6, 2}}));

  h.Child<QAction>("act_ClearFound")->trigger();
  QVERIFY(h.Pic()->Markers().empty());
  Key(h, Qt::Key_F3, Qt::NoModifier);
  QCOMPARE(Status(h), u"Переходить не по чему: сначала выберите тип в палитре и нажмите «Показать все»."_s);
}

// The row under the mouse is chosen and its menu's "Show all" marks its type;
// a type without placements says so.
void TFindAndEconomyTest::thePalettesMenuShowsAllOfItsRow() {
  TWindowHarness h(Setup());
  Activate(h);
  QWidget* palette = h.Window->ResImgs()[8]->parentWidget();
  const auto menuShowAll = [&](int row) {
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QCOMPARE(menu->actions().constFirst()->text(), u"Показать все"_s);
      menu->actions().constFirst()->trigger();
      menu->close();
    });
    emit palette->customContextMenuRequested(h.Window->ResImgs()[size_t(row)]->geometry().center());
  };
  menuShowAll(8); // silk
  QCOMPARE(h.Window->Instrument(), int16_t(8));
  QCOMPARE(h.Pic()->Markers(), (std::vector<QPoint>{{6, 1}}));
  menuShowAll(7); // iron
  QVERIFY(h.Pic()->Markers().empty());
  QCOMPARE(Status(h), u"iron: на карте нет ни одного."_s);
}

void TFindAndEconomyTest::economyPageFollowsEditsAndSavesCsv() {
  TWindowHarness h(Setup());
  // Opened as a campaign, so that its own type list gives the values (the
  // harness starts with the program's catalogue alone).
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  Activate(h);
  auto* pages = h.Child<QTabWidget>("Pages");
  auto* page = h.Child<TEconomyPage>("EconomyPage");
  QVERIFY(page);
  QCOMPARE(pages->tabText(pages->indexOf(page)), u"Экономика"_s);
  QCOMPARE(page->SaveButton()->text(), u"Сохранить CSV..."_s);
  const QAbstractItemModel* rows = page->Table()->model();
  const QAbstractItemModel* totals = page->Totals()->model();
  QCOMPARE(rows->rowCount(), 2);
  // Alpha lacks Beta's silk: 2 × 3 × 10; Beta holds wine, as Alpha does.
  QCOMPARE(Row(rows, 0), u"Alpha|Alphaton|1|2|12|60.00|wine (Вино) ×2"_s);
  QCOMPARE(Row(rows, 1), u"Beta|Betaton|2|4|36|0.00|wine (Вино) ×1, silk (Шёлк) ×3"_s);
  QCOMPARE(Row(totals, 0), u"wine (Вино)|2|3|18"_s);
  QCOMPARE(Row(totals, 1), u"silk (Шёлк)|1|3|30"_s);

  // An edit and its undo reach the page at once; iron has no value.
  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(Row(rows, 0), u"Alpha|Alphaton|2|3|12|60.00|wine (Вино) ×2, iron (Железо) ×1"_s);
  QCOMPARE(totals->rowCount(), 3);
  QCOMPARE(Row(totals, 1), u"iron (Железо)|1|1|"_s);
  Key(h, Qt::Key_Z);
  QCOMPARE(Row(rows, 0), u"Alpha|Alphaton|1|2|12|60.00|wine (Вино) ×2"_s);
  QCOMPARE(totals->rowCount(), 2);

  // The land trade and the breakdown of the chosen region follow an edit and
  // its undo; the roads and trade rights recompute at once.
  page->Table()->setCurrentIndex(rows->index(0, 0));
  QVERIFY2(page->Breakdown()->text().contains(u"от Beta: 60.00"_s), qPrintable(page->Breakdown()->text()));
  QVERIFY(page->Breakdown()->text().contains(u"silk (Шёлк) 60.00"_s));
  h.Window->SetInstrument(8); // silk into Alpha: Beta's silk pays it no more, Alpha's pays Beta nothing (it has silk)
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(rows->index(0, 5).data().toString(), u"0.00"_s);
  QVERIFY2(page->Breakdown()->text().contains(u"Beta: 0.00"_s), qPrintable(page->Breakdown()->text()));
  Key(h, Qt::Key_Z);
  QCOMPARE(rows->index(0, 5).data().toString(), u"60.00"_s);
  QVERIFY(page->Breakdown()->text().contains(u"Beta: 60.00"_s));
  page->Roads()->setValue(2);
  page->TradeRights()->setChecked(false);
  QCOMPARE(rows->index(0, 5).data().toString(), u"59.40"_s); // 60 × 3 × 0.33
  page->Roads()->setValue(0);
  page->TradeRights()->setChecked(true);

  // With silk chosen, the status line says what placing it under the mouse
  // would change: Alpha would lose what Beta's silk pays it; after the
  // placement the figures follow (nothing left to place there), and after
  // its undo they come back.
  auto* whatIf = h.Child<QLabel>("lbl_TradeWhatIf");
  QTest::mouseMove(h.Pic(), h.CellPoint(3, 1));
  QCOMPARE(whatIf->text(), u"Если поставить silk здесь: Alpha -60.00; итого -60.00"_s);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(whatIf->text(), QString());
  QTest::mouseMove(h.Pic(), h.CellPoint(2, 1));
  QCOMPARE(whatIf->text(), u"Если поставить silk здесь, сухопутная торговля не изменится."_s);
  Key(h, Qt::Key_Z);
  QCOMPARE(whatIf->text(), u"Если поставить silk здесь: Alpha -60.00; итого -60.00"_s);

  // The land trade tint, drawn by the map's renderer: Alpha (60) dark red,
  // Beta (0) pale; a placement that takes Alpha's trade away and its undo
  // reach it, and the legend gives the scale's end.
  const auto fill = [&](QPoint cell) {
    return RenderWholeMap(*h.Window->ActiveMap()).pixelColor(h.CellPoint(cell.x(), cell.y()));
  };
  const QColor alphaBefore = fill({0, 0});
  h.Child<QAction>("act_TradeTint")->trigger();
  QCOMPARE(fill({0, 0}), QColor(189, 0, 38));
  QCOMPARE(fill({7, 0}), QColor(255, 255, 178));
  QVERIFY(h.Child<QLabel>("lbl_TradeLegend")->text().contains(u"60.00"_s));
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 1));
  QCOMPARE(fill({0, 0}), QColor(255, 255, 178));
  Key(h, Qt::Key_Z);
  QCOMPARE(fill({0, 0}), QColor(189, 0, 38));
  h.Child<QAction>("act_TradeTint")->trigger();
  QCOMPARE(fill({0, 0}), alphaBefore);

  // Where one more silk (the palette's choice) pays most: in Beta it pays
  // Alpha 20; in Alpha it would cost Alpha what Beta's silk pays it. It
  // follows an edit; a click shows the region's settlement.
  pages->setCurrentWidget(page);
  QCOMPARE(page->RankedType()->currentText(), u"silk (Шёлк)"_s);
  const auto ranking = [&] {
    QStringList items;
    for (int i = 0; i < page->Ranking()->count(); ++i)
      items << page->Ranking()->item(i)->text();
    return items;
  };
  QCOMPARE(ranking(), (QStringList{u"+20.00  Beta"_s, u"-60.00  Alpha"_s}));
  h.Window->SetInstrument(6); // wine
  QCOMPARE(page->RankedType()->currentText(), u"wine (Вино)"_s);
  QCOMPARE(ranking(), (QStringList{u"+0.00  Alpha"_s, u"+0.00  Beta"_s}));
  h.Window->SetInstrument(8);
  emit page->Ranking()->itemClicked(page->Ranking()->item(1));
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(1, 2));

  // Sorted by value, filtered by a resource's or a settlement's name.
  page->Table()->sortByColumn(4, Qt::DescendingOrder); // the value
  QCOMPARE(rows->index(0, 0).data().toString(), u"Beta"_s);
  page->Filter()->setText(u"шёлк"_s); // as typed: the key clicks of the test take no Cyrillic letters
  QCOMPARE(rows->rowCount(), 1);
  QCOMPARE(rows->index(0, 0).data().toString(), u"Beta"_s);
  page->Filter()->clear();
  QTest::keyClicks(page->Filter(), u"ALPHATON"_s);
  QCOMPARE(rows->rowCount(), 1);

  // Activating a region shows its settlement on the map page.
  pages->setCurrentWidget(page);
  emit page->Table()->activated(rows->index(0, 2));
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(1, 2));

  // "Save CSV..." writes what caravan-cli --print economy prints, after a
  // UTF-8 byte-order mark for spreadsheet programs; never over a file the
  // campaign reads.
  QTemporaryDir out;
  const QString csv = out.path() + u"/economy.csv"_s;
  h.Dialogs.CsvFiles = {csv};
  Click(page->SaveButton());
  QCOMPARE(ReadFile(csv), QByteArray("\xEF\xBB\xBF"
                                     "region,type,count,quantity,value\r\n"
                                     "Alpha,wine,1,2,12\r\n"
                                     "Beta,wine,1,1,6\r\n"
                                     "Beta,silk,1,3,30\r\n"));
  const QString strat = h.Scope->Path(u"descr_strat.txt"_s);
  h.Dialogs.CsvFiles = {strat};
  Click(page->SaveButton());
  QCOMPARE(h.Dialogs.Errors.size(), 1);
  QVERIFY(h.Dialogs.Errors[0].contains(u"descr_strat.txt"_s));
  QCOMPARE(ReadFile(strat), kStrat.toUtf8());
}

QTEST_MAIN(TFindAndEconomyTest)
#include "FindAndEconomyTest.moc"
