// SPDX-License-Identifier: MIT
// The Region resources box and the regions-having tint follow the document:
// an edit of a resource line made in the box, its undo and its redo reach
// the box's rows, the tint on the map and the legend's count alike.
#include "WindowTestTools.h"

#include "model/RegionResources.h"

#include <QTreeWidget>

class TRegionResourcesWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void theBoxAndTheTintFollowEditsAndUndo();
  void aPickedNameShowsWhatItUnlocksAndCloses();
};

void TRegionResourcesWindowTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

namespace {

void ClickRow(TRegionListBox* list, int row) {
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

int RowOf(const TRegionListBox* list, const QString& region) {
  for (int row = 1; row < list->Count(); ++row)
    if (list->Region(row) && list->Region(row)->Name() == region)
      return row;
  return -1;
}

// The box's rows: name and kind, and the holders when that column is shown.
QStringList Rows(const QTreeWidget* tree) {
  QStringList rows;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree->topLevelItem(i);
    QString row = item->text(0) + u' ' + item->text(1);
    if (!tree->isColumnHidden(2))
      row += u' ' + item->text(2);
    rows << row;
  }
  return rows;
}

QTreeWidgetItem* Item(const QTreeWidget* tree, const QString& name) {
  const auto found = tree->findItems(name, Qt::MatchExactly, 0);
  return found.isEmpty() ? nullptr : found.first();
}

} // namespace

void TRegionResourcesWindowTest::theBoxAndTheTintFollowEditsAndUndo() {
  TWindowHarness h;
  auto* pages = h.Child<QTabWidget>("Pages");
  pages->setCurrentIndex(1);
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* tree = h.Child<QTreeWidget>("tree_RegionResources");
  auto* name = h.Child<QLineEdit>("edt_RegionResource");
  auto* add = h.Child<QPushButton>("btn_AddRegionResource");
  auto* legend = h.Child<QLabel>("lbl_HavingLegend");
  auto* having = h.Child<QComboBox>("cmb_RegionsHaving");
  const auto fill = [&](QPoint cell) {
    return RenderWholeMap(*h.Window->ActiveMap()).pixelColor(h.CellPoint(cell.x(), cell.y())).rgb() & 0xFFFFFF;
  };
  const QPoint alphaCell(0, 0), betaCell(7, 0);
  const uint32_t holding = BgrToRgb(THavingTint::kHolding), lacking = BgrToRgb(THavingTint::kLacking);
  const uint32_t alphaPlain = fill(alphaCell);

  ClickRow(list, RowOf(list, u"Alpha"_s));
  QCOMPARE(Rows(tree), QStringList({u"wine видимый"_s, u"iron видимый"_s}));

  // A name nothing declares is added, and marked so.
  name->setText(u"Capital"_s);
  Click(add);
  QCOMPARE(Rows(tree), QStringList({u"wine видимый"_s, u"iron видимый"_s, u"Capital не объявлен"_s}));

  // One click on a name tints its holders; the legend counts them.
  Click(tree->viewport(), Qt::LeftButton, tree->visualItemRect(Item(tree, u"iron"_s)).center());
  QCOMPARE(having->currentText(), u"iron"_s);
  QVERIFY(legend->isVisibleTo(h.Window.get()));
  QCOMPARE(legend->text(), u"Регионы с iron: 1"_s);
  QCOMPARE(fill(alphaCell), holding);
  QCOMPARE(fill(betaCell), lacking);

  // Beta gets iron too; with both regions selected, each name says how
  // many hold it.
  ClickRow(list, RowOf(list, u"Beta"_s));
  name->setText(u"IRON"_s);
  Click(add);
  QCOMPARE(Rows(tree), QStringList({u"silk видимый"_s, u"iron видимый"_s}));
  QCOMPARE(fill(betaCell), holding);
  QCOMPARE(legend->text(), u"Регионы с iron: 2"_s);
  ClickRow(list, 0);
  QCOMPARE(Rows(tree), QStringList({u"wine видимый 1 из 2"_s, u"iron видимый 2 из 2"_s, u"Capital не объявлен 1 из 2"_s,
                                    u"silk видимый 1 из 2"_s}));

  // The undo takes Beta's iron off the tint, the count and the box; the
  // redo brings it back.
  Key(h, Qt::Key_Z);
  QCOMPARE(fill(betaCell), lacking);
  QCOMPARE(legend->text(), u"Регионы с iron: 1"_s);
  QCOMPARE(Rows(tree), QStringList({u"wine видимый 1 из 2"_s, u"iron видимый 1 из 2"_s, u"Capital не объявлен 1 из 2"_s,
                                    u"silk видимый 1 из 2"_s}));
  Key(h, Qt::Key_Y);
  QCOMPARE(fill(betaCell), holding);
  QCOMPARE(legend->text(), u"Регионы с iron: 2"_s);

  // The remove button takes the picked name off the selected lines.
  tree->setCurrentItem(Item(tree, u"iron"_s));
  Click(h.Child<QPushButton>("btn_RemoveRegionResource"));
  QCOMPARE(legend->text(), u"Регионы с iron: 0"_s);
  QCOMPARE(fill(alphaCell), lacking);
  Key(h, Qt::Key_Z);
  QCOMPARE(legend->text(), u"Регионы с iron: 2"_s);

  // The land trade tint puts this one away, and the map's own colours come
  // back when that goes too.
  h.Child<QAction>("act_TradeTint")->trigger();
  QVERIFY(!legend->isVisibleTo(h.Window.get()));
  QCOMPARE(having->currentText(), QString());
  h.Child<QAction>("act_TradeTint")->trigger();
  QCOMPARE(fill(alphaCell), alphaPlain);

  // Saving writes both edited lines into descr_regions.txt, each with the
  // separator the file uses, and says so.
  const QString regions = h.Window->Document()->RegionResources().Script().Text()->FileName();
  Key(h, Qt::Key_S);
  QVERIFY2(h.Child<QStatusBar>("StatusBar")->currentMessage().contains(u"строк ресурсов изменено: 2"_s),
           qPrintable(h.Child<QStatusBar>("StatusBar")->currentMessage()));
  QFile file(regions);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.contains("\r\n\twine, iron, Capital\r\n\t5\r\n"));
  QVERIFY(bytes.contains("\r\n\tsilk, iron\r\n\t5\r\n"));
}

// A level that capital opens and a recruit line it closes, each with the
// regions that can meet it, following an edit and its undo.
void TRegionResourcesWindowTest::aPickedNameShowsWhatItUnlocksAndCloses() {
  TCampaignSetup setup;
  setup.Buildings = "hidden_resources capital\r\n"
                    "building keep\r\n{\r\n\tlevels hall\r\n\t{\r\n"
                    "\t\thall requires factions { all, } and hidden_resource capital\r\n"
                    "\t\t{\r\n\t\t\tcapability\r\n\t\t\t{\r\n"
                    "\t\t\t\trecruit \"guard\" 0 requires not hidden_resource capital\r\n"
                    "\t\t\t}\r\n\t\t}\r\n\t}\r\n}\r\n";
  TWindowHarness h(setup);
  h.Child<QTabWidget>("Pages")->setCurrentIndex(1);
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* tree = h.Child<QTreeWidget>("tree_RegionResources");
  auto* unlocks = h.Child<QTreeWidget>("tree_Unlocks");
  const auto rows = [&] {
    QStringList texts;
    for (int i = 0; i < unlocks->topLevelItemCount(); ++i) {
      QStringList cells;
      for (int column = 0; column < 4; ++column)
        cells << unlocks->topLevelItem(i)->text(column);
      texts << cells.join(u" / "_s);
    }
    return texts;
  };
  ClickRow(list, RowOf(list, u"Alpha"_s));
  tree->setCurrentItem(Item(tree, u"wine"_s));
  QVERIFY(!unlocks->isVisibleTo(h.Window.get())); // no requirement names wine

  h.Child<QLineEdit>("edt_RegionResource")->setText(u"capital"_s);
  Click(h.Child<QPushButton>("btn_AddRegionResource"));
  tree->setCurrentItem(Item(tree, u"capital"_s));
  QVERIFY(unlocks->isVisibleTo(h.Window.get()));
  QCOMPARE(rows(), QStringList({u"уровень / keep / hall / 1"_s, u"закрывает recruit \"guard\" / keep / hall / 1"_s}));

  // All regions selected: Beta gets capital too, and no region can recruit
  // the guard any more.
  ClickRow(list, 0);
  tree->setCurrentItem(Item(tree, u"capital"_s));
  h.Child<QLineEdit>("edt_RegionResource")->setText(u"capital"_s);
  Click(h.Child<QPushButton>("btn_AddRegionResource"));
  QCOMPARE(rows(), QStringList({u"уровень / keep / hall / 2"_s, u"закрывает recruit \"guard\" / keep / hall / 0"_s}));
  Key(h, Qt::Key_Z);
  QCOMPARE(rows(), QStringList({u"уровень / keep / hall / 1"_s, u"закрывает recruit \"guard\" / keep / hall / 1"_s}));

  // The Requirements page lists both with the same counts; filtered to the
  // unmet, it follows the edit that leaves none able to recruit the guard.
  auto* pages = h.Child<QTabWidget>("Pages");
  pages->setCurrentWidget(h.Child<QWidget>("RequirementsPage"));
  auto* table = h.Child<QTableView>("tbl_Requirements");
  const auto tableRows = [&] {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table->model()->columnCount(); ++column)
        cells << table->model()->index(row, column).data().toString();
      texts << cells.join(u" / "_s);
    }
    return texts;
  };
  QCOMPARE(tableRows(), QStringList({u"keep / hall / level / factions { all, } and hidden_resource capital / 1"_s,
                                     u"keep / hall / recruit \"guard\" / not hidden_resource capital / 1"_s}));
  h.Child<QCheckBox>("chb_UnmetOnly")->setChecked(true);
  QCOMPARE(tableRows(), QStringList());
  Key(h, Qt::Key_Y);
  QCOMPARE(tableRows(), QStringList({u"keep / hall / recruit \"guard\" / not hidden_resource capital / 0"_s}));
  h.Child<QCheckBox>("chb_UnmetOnly")->setChecked(false);

  // A click on the level's row tints the regions able to meet it.
  Click(table->viewport(), Qt::LeftButton, table->visualRect(table->model()->index(0, 0)).center());
  auto* legend = h.Child<QLabel>("lbl_HavingLegend");
  QVERIFY(legend->isVisibleTo(h.Window.get()));
  QCOMPARE(legend->text(), u"Регионы, способные выполнить level (keep, hall): 2"_s);
  const auto fill = [&](QPoint cell) {
    return RenderWholeMap(*h.Window->ActiveMap()).pixelColor(h.CellPoint(cell.x(), cell.y())).rgb() & 0xFFFFFF;
  };
  QCOMPARE(fill({7, 0}), BgrToRgb(THavingTint::kHolding));
  Key(h, Qt::Key_Z); // Beta's capital goes
  QCOMPARE(fill({7, 0}), BgrToRgb(THavingTint::kLacking));
  QCOMPARE(legend->text(), u"Регионы, способные выполнить level (keep, hall): 1"_s);

  // Taking capital off Alpha loses the level there (the guard it opens is
  // no loss): the user is asked first, and a No leaves the line as it is.
  pages->setCurrentIndex(1);
  ClickRow(list, RowOf(list, u"Alpha"_s));
  tree->setCurrentItem(Item(tree, u"capital"_s));
  Click(h.Child<QPushButton>("btn_RemoveRegionResource"));
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QCOMPARE(h.Dialogs.Questions.last(),
           u"Удаление «capital» оставит 1 требование export_descr_buildings.txt невыполненным в регионах, которые "
           "выполняют его сейчас. Удалить?\nуровень — keep, уровень hall: 1 регион"_s);
  QVERIFY(Item(tree, u"capital"_s));
  h.Dialogs.LoseRequirements = {true};
  tree->setCurrentItem(Item(tree, u"capital"_s));
  Click(h.Child<QPushButton>("btn_RemoveRegionResource"));
  QCOMPARE(h.Dialogs.Questions.size(), 2);
  QVERIFY(!Item(tree, u"capital"_s));
  // Without capital on any line nothing more can be lost: wine goes unasked.
  tree->setCurrentItem(Item(tree, u"wine"_s));
  Click(h.Child<QPushButton>("btn_RemoveRegionResource"));
  QCOMPARE(h.Dialogs.Questions.size(), 2);
  QVERIFY(!Item(tree, u"wine"_s));
}

QTEST_MAIN(TRegionResourcesWindowTest)
#include "RegionResourcesWindowTest.moc"
