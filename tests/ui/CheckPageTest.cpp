// SPDX-License-Identifier: MIT
// The check page.
#include "WindowTestTools.h"

class TCheckPageTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void checkPageFollowsEditsAndShowsTheCell();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TCheckPageTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

// The harness's campaign: Beta has no settlement (an error at its first
// cell), Alpha lacks iron and Beta silk (two notes). An edit changes the list
// at once; activating a finding selects its cell on the map page.
void TCheckPageTest::checkPageFollowsEditsAndShowsTheCell() {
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

  // Iron on wine's cell: a crowded cell (a note: the game takes it), and
  // Alpha lacks nothing now.
  Click(h.Form1->ResImgs()[7]);
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(2, 1));
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(0), QStringLiteral("Error|4,0|Beta"));
  QCOMPARE(row(1), QStringLiteral("Note|2,1|Alpha"));
  QCOMPARE(row(2), QStringLiteral("Note|4,0|Beta"));

  page->SeverityFilter()->setCurrentIndex(2); // warnings only
  QCOMPARE(rows->rowCount(), 0);
  page->SeverityFilter()->setCurrentIndex(0);
  // The rules that have findings, each with its count.
  QComboBox* rules = page->RuleFilter();
  QStringList listed;
  for (int i = 0; i < rules->count(); ++i)
    listed << rules->itemText(i);
  QCOMPARE(listed, (QStringList{u"All rules"_s, u"No settlement (1)"_s, u"Several resources on a cell (1)"_s,
                                u"Described resource not placed (1)"_s}));
  rules->setCurrentIndex(2);
  QCOMPARE(rows->rowCount(), 1);
  // The whole text in a tooltip and under the table.
  const QString whole = rows->index(0, 3).data().toString();
  QCOMPARE(rows->index(0, 3).data(Qt::ToolTipRole).toString(), whole);
  page->Table()->setCurrentIndex(rows->index(0, 0));
  QCOMPARE(page->findChild<QLabel*>(u"lbl_Finding"_s)->text(), whole);
  auto* pages = h.Child<QTabWidget>("PageControl1");
  pages->setCurrentWidget(page);
  emit page->Table()->activated(rows->index(0, 3));
  QCOMPARE(h.Form1->ActiveMap()->Sel(), QPoint(2, 1));
  QCOMPARE(pages->currentIndex(), 0);

  // The eraser empties the cell: the crowded cell goes, Alpha's notes come
  // back, and with its rule gone the filter shows every rule again.
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(rules->currentIndex(), 0);
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(1), QStringLiteral("Note|1,2|Alpha"));
  QVERIFY(rows->index(1, 3).data().toString().contains(QStringLiteral("wine, iron")));
}

QTEST_MAIN(TCheckPageTest)
#include "CheckPageTest.moc"
