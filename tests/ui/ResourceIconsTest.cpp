// SPDX-License-Identifier: MIT
// Resources drawn as icons: the View menu's switch, what the view shows and
// what a saved picture holds.
#include "WindowTestTools.h"

#include "model/ResIcons.h"

class TResourceIconsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void offByDefaultThenTheViewAndTheSavedPictureShowThem();
  void theSwitchHoldsForTheNextCampaign();
};

namespace {

QAction* IconsAction(const TWindowHarness& h) { return h.Window->findChild<QAction*>(u"act_ResIcons"_s); }

// The harness's palette icon of wine is 20 x 20 pixels of this colour.
const QRgb kWineIcon = qRgb(10, 20, 30);

} // namespace

void TResourceIconsTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TResourceIconsTest::offByDefaultThenTheViewAndTheSavedPictureShowThem() {
  TWindowHarness h({.ScaleText = u"16"_s});
  TMap& map = *h.Window->ActiveMap();
  QAction* action = IconsAction(h);
  QVERIFY(action);
  QCOMPARE(action->text(), u"Значки ресурсов"_s);
  QVERIFY(!action->isChecked());
  QCOMPARE(map.Icons(), nullptr);
  const QPoint wine = h.CellPoint(2, 1);
  const QRgb square = DisplayColor(Engine->GetResName(0)->Color());
  QCOMPARE(h.Pic()->grab().toImage().pixel(wine), square);

  action->trigger();
  QVERIFY(map.Icons());
  QVERIFY(Engine->ShowsResIcons());
  QCOMPARE(map.Icons()->FileOf(*Engine->GetResName(0)), h.Scope->Path(u"images/resources/wine.tga"_s));
  const QImage view = h.Pic()->grab().toImage();
  QCOMPARE(view.pixel(wine), kWineIcon);
  // The frame of the cell stays.
  QCOMPARE(view.pixel(wine - QPoint(8, 8)), DisplayColor(Engine->ColorResBorder()));

  QTemporaryDir out;
  const QString file = out.filePath(u"map.png"_s);
  h.Dialogs.FileNames = {file};
  Click(h.Child<QPushButton>("btn_SavePicture"));
  const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(saved.size(), view.size());
  QCOMPARE(saved, view.convertToFormat(QImage::Format_RGB32));

  // Below 16 pixels a cell the square is back.
  h.TypeScale(u"15"_s);
  QCOMPARE(h.Pic()->grab().toImage().pixel(h.CellPoint(2, 1)), square);
}

void TResourceIconsTest::theSwitchHoldsForTheNextCampaign() {
  TWindowHarness h;
  IconsAction(h)->trigger();
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  QVERIFY(h.Window->ActiveMap()->Icons());
  IconsAction(h)->trigger();
  QCOMPARE(h.Window->ActiveMap()->Icons(), nullptr);
  QVERIFY(!Engine->ShowsResIcons());
}

QTEST_MAIN(TResourceIconsTest)
#include "ResourceIconsTest.moc"
