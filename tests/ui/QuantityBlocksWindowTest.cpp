// SPDX-License-Identifier: MIT
// The window with a remastered strategy file: the View menu chooses the
// quantity block shown, the status bar names it and shows the quantities
// under the mouse, + and - change a quantity, and undo follows the blocks
// a step changed.
#include "WindowTestTools.h"

#include <QAction>

class TQuantityBlocksWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void theViewMenuSwitchesTheBlockAndUndoFollowsTheStep();
  void plusAndMinusChangeTheQuantityUnderTheMouse();
};

namespace {

// The blocks differ: iron on 5,3 only with the game's quantities off.
const QString kBlocks = u"resource_quantity_enabled\r\n"
                        "resource\twine,\t2,\t2,\t1\r\n"
                        "end\r\n"
                        "resource_quantity_disabled\r\n"
                        "resource\twine,\t1,\t2,\t1\r\n"
                        "resource\tiron,\t1,\t5,\t3\r\n"
                        "end\r\n"_s;

QString BlockLabel(const TWindowHarness& h) { return h.Child<QLabel>("lbl_Block")->text(); }
void Trigger(const TWindowHarness& h, const char* action) { h.Child<QAction>(action)->trigger(); }

} // namespace

void TQuantityBlocksWindowTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TQuantityBlocksWindowTest::theViewMenuSwitchesTheBlockAndUndoFollowsTheStep() {
  TWindowHarness h(TCampaignSetup{true, kBlocks});
  Activate(h);
  QCOMPARE(BlockLabel(h), u"Блок: с количествами"_s);
  QVERIFY(h.Child<QAction>("act_BlockEnabled")->isChecked());
  QVERIFY(h.CellRess(5, 3).isEmpty());
  QVERIFY(h.Dialogs.Warnings.isEmpty());

  Trigger(h, "act_BlockDisabled");
  QCOMPARE(BlockLabel(h), u"Блок: без количеств"_s);
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  QVERIFY(!h.Child<QLineEdit>("edt_Quantity")->isEnabled());

  // Placed under both blocks, taken back while only the disabled one is shown.
  Trigger(h, "act_BlockBoth");
  QCOMPARE(BlockLabel(h), u"Блок: оба блока"_s);
  h.Window->SetInstrument(8); // silk
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 3));
  QCOMPARE(h.CellRess(6, 3), QStringList{u"silk"_s});
  Trigger(h, "act_BlockDisabled");
  QCOMPARE(h.CellRess(6, 3), QStringList{u"silk"_s});
  Key(h, Qt::Key_Z);
  QVERIFY(h.CellRess(6, 3).isEmpty());
  Trigger(h, "act_BlockEnabled");
  QVERIFY(h.CellRess(6, 3).isEmpty());
  Key(h, Qt::Key_Y);
  QCOMPARE(h.CellRess(6, 3), QStringList{u"silk"_s});
}

void TQuantityBlocksWindowTest::plusAndMinusChangeTheQuantityUnderTheMouse() {
  TWindowHarness h(TCampaignSetup{true, kBlocks});
  Activate(h);
  QTest::mouseMove(h.Pic(), h.CellPoint(2, 1));
  QTRY_VERIFY(h.Pic()->underMouse());
  QCOMPARE(h.Child<QLabel>("lbl_Cell")->text(), u"2,1: wine 2"_s);
  Key(h, Qt::Key_Plus, Qt::NoModifier);
  Key(h, Qt::Key_Plus, Qt::NoModifier);
  Key(h, Qt::Key_Minus, Qt::NoModifier);
  QCOMPARE(h.Child<QLabel>("lbl_Cell")->text(), u"2,1: wine 3"_s);
  QCOMPARE(h.Window->Document()->UndoStack().count(), 3);
  Key(h, Qt::Key_Z);
  QCOMPARE(h.Child<QLabel>("lbl_Cell")->text(), u"2,1: wine 4"_s);
  // A double click opens the small editor of the quantity.
  h.Dialogs.Quantities = {7};
  QTest::mouseDClick(h.Pic(), Qt::LeftButton, Qt::NoModifier, h.CellPoint(2, 1));
  QCOMPARE(h.Child<QLabel>("lbl_Cell")->text(), u"2,1: wine 7"_s);
  QCOMPARE(h.Window->Document()->UndoStack().count(), 3);
  // A new resource takes the quantity of the box.
  h.Child<QLineEdit>("edt_Quantity")->setText(u"6"_s);
  h.Window->SetInstrument(8); // silk
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 3));
  const TRes* silk = h.Window->ActiveMap()->GetCell(6, 3)->Res();
  QVERIFY(silk);
  QCOMPARE(silk->Amount(), 6);
}

QTEST_MAIN(TQuantityBlocksWindowTest)
#include "QuantityBlocksWindowTest.moc"
