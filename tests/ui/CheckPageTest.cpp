// SPDX-License-Identifier: MIT
// The check page.
#include "WindowTestTools.h"

#include "model/check/FindingListModel.h"

#include <QStyle>

class TCheckPageTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void checkPageFollowsEditsAndShowsTheCell();
  void severityColumnShowsTheWholeWord();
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
  Click(h.Window->ResImgs()[7]);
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
  // The whole text under the table; over every cell of the row, what the
  // rule asks for and what to do.
  const QString whole = rows->index(0, 3).data().toString();
  page->Table()->setCurrentIndex(rows->index(0, 0));
  QCOMPARE(page->findChild<QLabel*>(u"lbl_Finding"_s)->text(), whole);
  for (int column = 0; column < 4; ++column) {
    const QString tip = rows->index(0, column).data(Qt::ToolTipRole).toString();
    QCOMPARE(tip, RuleAdvice(TFinding::TRule::CrowdedCell));
    QVERIFY2(tip != whole && tip.contains(u"only the last"_s), qPrintable(tip));
  }
  auto* pages = h.Child<QTabWidget>("Pages");
  pages->setCurrentWidget(page);
  emit page->Table()->activated(rows->index(0, 3));
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(2, 1));
  QCOMPARE(pages->currentIndex(), 0);

  // The eraser empties the cell: the crowded cell goes, Alpha's notes come
  // back, and with its rule gone the filter shows every rule again.
  Click(h.Pic(), Qt::RightButton, h.CellPoint(2, 1));
  QCOMPARE(rules->currentIndex(), 0);
  QCOMPARE(rows->rowCount(), 3);
  QCOMPARE(row(1), QStringLiteral("Note|1,2|Alpha"));
  QVERIFY(rows->index(1, 3).data().toString().contains(QStringLiteral("wine, iron")));
}

// The severity column holds the longest severity word of the language in
// force, whatever the rows held when it was fitted: the harness's campaign
// opens with an error and notes, and a warning comes with an edit; then the
// language changes under it. A cut word ends in "…" ("Преду…").
void TCheckPageTest::severityColumnShowsTheWholeWord() {
  struct Step {
    const char* language;
    const char* warning; // the severity column's text of the warning row
  };
  for (const Step& opened : {Step{"ru", "Предупреждение"}, Step{"en", "Warning"}}) {
    QVERIFY(SetInterfaceLanguage(QString::fromLatin1(opened.language)));
    const auto russian = qScopeGuard([] { SetInterfaceLanguage(DefaultLanguage()); });
    TWindowHarness h;
    auto* page = h.Child<TCheckPage>("CheckPage");
    h.Child<QTabWidget>("Pages")->setCurrentWidget(page);
    QTableView* table = page->Table();
    const QAbstractItemModel* rows = table->model();
    const auto warningRow = [&] {
      for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 0).data(TFindingListModel::kSeverityRole).toInt() == int(TFinding::TSeverity::Warning))
          return r;
      return -1;
    };
    // What the table's own measure of the rows asks for, and the word as
    // drawn in the cell: never cut.
    const auto check = [&](const QString& word) {
      const int row = warningRow();
      QVERIFY(row >= 0);
      QCOMPARE(rows->index(row, 0).data().toString(), word);
      table->scrollTo(rows->index(row, 0));
      const int wanted = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(0);
      QVERIFY2(table->columnWidth(0) >= wanted, qPrintable(u"%1 < %2"_s.arg(table->columnWidth(0)).arg(wanted)));
      const QFontMetrics metrics(table->font());
      const int side = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
      QVERIFY(table->columnWidth(0) > metrics.horizontalAdvance(word) + side);
    };
    QCOMPARE(warningRow(), -1);
    // Wine at sea: a warning.
    h.Window->SetInstrument(6);
    Click(h.Pic(), Qt::LeftButton, h.CellPoint(0, TWindowHarness::kHeight - 1));
    check(QString::fromUtf8(opened.warning));
    if (QTest::currentTestFailed())
      return;
    if (QString::fromLatin1(opened.language) != u"ru"_s) {
      QVERIFY(SetInterfaceLanguage(u"ru"_s));
      DeliverLanguageChange();
      check(u"Предупреждение"_s);
    }
  }
}

QTEST_MAIN(TCheckPageTest)
#include "CheckPageTest.moc"
