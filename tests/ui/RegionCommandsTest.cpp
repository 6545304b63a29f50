// SPDX-License-Identifier: MIT
// The region page's commands and the text window.
#include "WindowTestTools.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>

class TRegionCommandsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void randomCountTexts_data();
  void randomCountTexts();
  void missingResources();
  void textWindowKeepsItsCopy();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TRegionCommandsTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TRegionCommandsTest::randomCountTexts_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("placed"); // -1: every free cell of the region
  QTest::newRow("0.5") << QStringLiteral("0.5") << 0;
  QTest::newRow("1.5") << QStringLiteral("1.5") << 2;
  QTest::newRow("2.5") << QStringLiteral("2.5") << 2;
  QTest::newRow("40000") << QStringLiteral("40000") << -1;
  QTest::newRow("a word") << QStringLiteral("many") << 0;
  QTest::newRow("negative") << QStringLiteral("-3") << 0;
}

void TRegionCommandsTest::randomCountTexts() {
  QFETCH(QString, count);
  QFETCH(int, placed);
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  TRegion* alpha = map.GetCell(0, 0)->Region();
  TRegion* beta = map.GetCell(7, 0)->Region();
  int freeCells = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 5; ++y)
      freeCells += map.GetCell(x, y)->CanAddRes() ? 1 : 0;
  QCOMPARE(freeCells, 4 * 5 - 2); // the city and the wine cell are taken

  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  int alphaItem = -1;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Region(i) == alpha)
      alphaItem = i;
  list->SetRowSelected(alphaItem);
  auto* edit = h.Child<QLineEdit>("edt_AddRandomRess");
  edit->setText(count);
  const int before = RessIn(map, alpha);
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(RessIn(map, alpha) - before, placed < 0 ? freeCells : placed);
  QCOMPARE(RessIn(map, beta), 0);
  // The summary of the selected region is shown again.
  QCOMPARE(RegionMemoText(h),
           alpha->PrintString(true, true, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TRegionCommandsTest::missingResources() {
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  QCOMPARE(list->Text(0), QStringLiteral("Все регионы"));
  list->SetRowSelected(0);
  auto* status = h.Child<QStatusBar>("StatusBar");
  Click(h.Child<QPushButton>("btn_CreateOutsideRessVisible"));
  // Alpha lacked iron (its wine is placed), Beta lacked silk.
  // The sea's row is selected too, and left out: the status line says so.
  const QString leftOut =
      u" Пропущена 1 выбранная строка: море и цвета, которых нет в descr_regions.txt, ресурсов не получают."_s;
  QCOMPARE(map.ResVisibleCount(), 3);
  QCOMPARE(status->currentMessage(), u"Поставлено 2 ресурса."_s + leftOut);
  Click(h.Child<QPushButton>("btn_CreateOutsideRessVisible"));
  QCOMPARE(map.ResVisibleCount(), 3);
  QCOMPARE(status->currentMessage(), u"Поставлено 0 ресурсов."_s + leftOut);
  // "Add" says how many it placed, in the plural form of the number.
  h.Child<QLineEdit>("edt_AddRandomRess")->setText(u"1"_s); // in each of the two land regions
  int32_t before = map.ResVisibleCount();
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(map.ResVisibleCount() - before, 2);
  QCOMPARE(status->currentMessage(), u"Поставлено 2 ресурса."_s + leftOut);
  list->SetRowSelected(0, false);
  for (int i = 1; i < list->Count(); ++i)
    list->SetRowSelected(i, list->Text(i).contains(u"Alpha"_s));
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(status->currentMessage(), u"Поставлен 1 ресурс."_s);
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  const auto russian = qScopeGuard([] { SetInterfaceLanguage(DefaultLanguage()); });
  before = map.ResVisibleCount();
  Click(h.Child<QPushButton>("btn_AddRandomRess"));
  QCOMPARE(status->currentMessage(), u"1 resource placed."_s);
}

void TRegionCommandsTest::textWindowKeepsItsCopy() {
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  const auto lines = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
  QVERIFY(!h.Texts->isVisible());
  Click(h.Child<QPushButton>("btn_Texts"));
  QVERIFY(h.Texts->isVisible());
  const QString strat = lines(map.DescrStrat());
  QVERIFY(strat.contains(QStringLiteral("resource\twine,\t2,\t1")));
  QCOMPARE(h.Texts->RegionsMemo()->toPlainText(), lines(map.DescrRegions()));
  QCOMPARE(h.Texts->StratMemo()->toPlainText(), strat);

  h.Window->SetInstrument(7);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 2));
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(h.Texts->StratMemo()->toPlainText(), strat);
  Click(h.Child<QPushButton>("btn_Texts"));
  QCOMPARE(h.Texts->StratMemo()->toPlainText(), lines(map.DescrStrat()));
  QVERIFY(h.Texts->StratMemo()->toPlainText().contains(QStringLiteral("resource\tiron,\t5,\t2")));
  QVERIFY(!h.Texts->StratMemo()->toPlainText().contains(QStringLiteral("wine")));

  // Escape closes it, and so does its Close button.
  h.Texts->activateWindow();
  QTest::keyClick(h.Texts->StratMemo(), Qt::Key_Escape);
  QVERIFY(!h.Texts->isVisible());
  Click(h.Child<QPushButton>("btn_Texts"));
  QVERIFY(h.Texts->isVisible());
  auto* close = h.Texts->findChild<QPushButton*>(u"btn_Close"_s);
  QCOMPARE(close->text(), u"Закрыть"_s);
  Click(close);
  QVERIFY(!h.Texts->isVisible());
}

QTEST_MAIN(TRegionCommandsTest)
#include "RegionCommandsTest.moc"
