// SPDX-License-Identifier: MIT
// The map view: hover, wheel, scale, display options and finding a place.
#include "WindowTestTools.h"

#include <QStatusBar>

class TMapViewTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void hoverNamesTheCell();
  void placementSaysWhatTheMapDoesNotShow();
  void wheelSteps_data();
  void wheelSteps();
  void scaleBox_data();
  void scaleBox();
  void optionControlsReachTheMap();
  void colourBoxesTakeTheWheelOnlyWithFocus();
  void regionFilterNarrowsTheList();
  void activatingARegionShowsItsSettlement();
  void goToCellByKeys_data();
  void goToCellByKeys();
  void wheelZoomKeepsThePlaceUnderTheMouse();
  void typedScaleKeepsTheCentre();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TMapViewTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

// A placement that changes nothing, lands at sea or crowds a cell is said
// in the status bar: the map alone does not tell.
void TMapViewTest::placementSaysWhatTheMapDoesNotShow() {
  TWindowHarness h;
  auto* status = h.Child<QStatusBar>("StatusBar");
  const auto place = [&](int palette, int x, int y) {
    h.Window->SetInstrument(int16_t(palette));
    status->clearMessage(); // of the instrument's hint
    Click(h.Pic(), Qt::LeftButton, h.CellPoint(x, y));
    return status->currentMessage();
  };
  QCOMPARE(place(6, 2, 1), u"wine уже стоит на этой клетке."_s);
  QCOMPARE(place(7, 2, 1), u"iron поставлен на клетку, где уже есть 1 ресурс: карта показывает только последний."_s);
  QCOMPARE(place(8, 2, 1), u"silk поставлен на клетку, где уже есть 2 ресурса: карта показывает только последний."_s);
  QCOMPARE(place(6, 0, TWindowHarness::kHeight - 1), u"wine поставлен на клетку моря: игра ждёт ресурсы на суше."_s);
  QCOMPARE(place(6, 3, 2), QString()); // an empty land cell: nothing to say
  QCOMPARE(h.CellRess(3, 2), QStringList{u"wine"_s});
}

void TMapViewTest::hoverNamesTheCell() {
  TWindowHarness h;
  QVERIFY(h.Window->windowTitle().contains(h.Window->CampaignName()));
  QVERIFY(h.Texts->windowTitle().contains(h.Window->CampaignName()));
  const QPoint at = h.CellPoint(2, 1);
  QTest::mouseMove(h.Pic(), at);
  QTRY_COMPARE(h.Window->ActiveMap()->Cur(), QPoint(2, 1));
  QCOMPARE(h.Window->windowTitle(), h.Window->ActiveMap()->MouseMoveString(int16_t(at.x()), int16_t(at.y())));
  QVERIFY(h.Window->windowTitle().contains(QStringLiteral("wine (Вино)")));
  QVERIFY(h.Window->windowTitle().contains(QStringLiteral("Alpha|Alphaton")));
  // Moving with a button held changes no resource.
  QTest::mousePress(h.Pic(), Qt::RightButton, {}, h.CellPoint(3, 1));
  QTest::mouseMove(h.Pic(), at);
  QCOMPARE(h.CellRess(2, 1), QStringList{QStringLiteral("wine")});
}

void TMapViewTest::wheelSteps_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QList<int>>("turns");
  QTest::addColumn<QStringList>("texts"); // the scale box after each turn
  QTest::addColumn<int>("mapScale");
  const QList<int> away4{120, 120, 120, 120};
  QTest::newRow("6, away four times") << QStringLiteral("6") << away4 << Words("7 7 8 8") << 8;
  QTest::newRow("9, away") << QStringLiteral("9") << QList<int>{120} << Words("10") << 10;
  QTest::newRow("9, toward") << QStringLiteral("9") << QList<int>{-120} << Words("8") << 8;
  QTest::newRow("250, away and on") << QStringLiteral("250") << QList<int>{120, 120, 120, -120, -120}
                                    << Words("256 256 256 256 256") << 255;
  QTest::newRow("1 stays") << QStringLiteral("1") << QList<int>{-120, -120, 120} << Words("1 1 1") << 1;
  QTest::newRow("between entries") << QStringLiteral("13") << QList<int>{-120} << Words("12") << 12;
  QTest::newRow("no number") << QStringLiteral("x") << QList<int>{120} << Words("1") << 1;
}

void TMapViewTest::wheelSteps() {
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
  QCOMPARE(int(h.Window->ActiveMap()->Scale()), mapScale);
}

void TMapViewTest::scaleBox_data() {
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

void TMapViewTest::scaleBox() {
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
  QCOMPARE(int(h.Window->ActiveMap()->Scale()), mapScale);
  QCOMPARE(h.Pic()->size(), QSize(8 * mapScale, 6 * mapScale));
}

void TMapViewTest::optionControlsReachTheMap() {
  TWindowHarness h({}, false);
  // A colour without a name joins its box as a custom entry; a display colour
  // is drawn in the desktop's colour.
  Engine->SetColorCur(Rgb(1, 2, 3));
  Engine->SetColorBorder(TColor(0xFF00000F)); // button face
  h.Show();
  TMap& map = *h.Window->ActiveMap();
  auto* cur = h.Child<TColorBox>("clbx_CurColor");
  QCOMPARE(cur->count(), 51);
  QCOMPARE(cur->currentIndex(), 0);
  QCOMPARE(cur->Selected(), Rgb(1, 2, 3));
  auto* border = h.Child<TColorBox>("clbx_Border");
  QCOMPARE(border->count(), 50);
  QCOMPARE(border->currentText(), u"Кнопка"_s);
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

void TMapViewTest::colourBoxesTakeTheWheelOnlyWithFocus() {
  TWindowHarness h;
  auto* box = h.Child<TColorBox>("clbx_SelColor");
  QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
  const auto turn = [&](quint64 time) {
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

  h.Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.Window.get()));
  box->setFocus();
  QVERIFY(box->hasFocus());
  turn(6000);
  QCOMPARE(box->currentIndex(), before + 1);
}

// Typing narrows the list by region or settlement name, whatever the case;
// item 0 stays, the indexes do not move, and a hidden region is no longer
// selected, so that the random placement skips it.
void TMapViewTest::regionFilterNarrowsTheList() {
  TWindowHarness h;
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* filter = h.Child<QLineEdit>("edt_RegionFilter");
  QVERIFY(filter);
  const int count = list->Count();
  const auto shown = [&] {
    QStringList names;
    for (int i = 0; i < list->Count(); ++i)
      if (!list->isRowHidden(i))
        names.append(i == 0 ? u"all"_s : list->Region(i)->IndNamed() >= 0 ? list->Region(i)->Name() : list->Text(i));
    return names;
  };
  list->SetRowSelected(1);
  list->SetRowSelected(2);
  QTest::keyClicks(filter, u"ALPHAT"_s); // part of the settlement's name
  QCOMPARE(shown(), (QStringList{u"all"_s, u"Alpha"_s}));
  QCOMPARE(list->Count(), count);
  QVERIFY(list->IsSelected(1));
  QVERIFY(!list->IsSelected(2));
  QCOMPARE(list->Region(2)->Name(), u"Beta"_s);
  // The memo follows the selection that is left.
  QVERIFY(!RegionMemoText(h).contains(u"Beta"_s));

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
void TMapViewTest::activatingARegionShowsItsSettlement() {
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* pages = h.Child<QTabWidget>("Pages");
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  auto* view = h.Child<QScrollArea>("scbx_Image");
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  view->verticalScrollBar()->setValue(0);
  pages->setCurrentIndex(1);
  QTest::keyClicks(h.Child<QLineEdit>("edt_RegionFilter"), u"beta"_s);
  list->setCurrentIndex(list->model()->index(2, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(pages->currentIndex(), 1); // Beta has no settlement cell
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(-1, -1));

  h.Child<QLineEdit>("edt_RegionFilter")->clear();
  list->setCurrentIndex(list->model()->index(1, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(h.Window->ActiveMap()->Sel(), QPoint(1, 2));
  const QRect cell(200, 3 * 200, 200, 200); // cell (1, 2) in the picture
  QVERIFY(QRect(-h.Pic()->pos(), view->viewport()->size()).contains(cell));
}

// Ctrl+G asks for X,Y and selects that cell on the map page; a text that
// names no cell of the map changes nothing and says why in the status line.
void TMapViewTest::goToCellByKeys_data() {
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

void TMapViewTest::goToCellByKeys() {
  QFETCH(QString, typed);
  QFETCH(QPoint, sel);
  QFETCH(QString, status);
  TWindowHarness h({.ScaleText = u"200"_s});
  Activate(h);
  auto* pages = h.Child<QTabWidget>("Pages");
  pages->setCurrentIndex(1);
  if (!typed.isNull())
    h.Dialogs.CellTexts.append(typed);
  QCOMPARE(h.Child<QAction>("act_GoToCell")->text(), u"Перейти к клетке..."_s);
  Key(h, Qt::Key_G);
  QVERIFY(h.Dialogs.CellTexts.isEmpty()); // the box was asked
  QCOMPARE(h.Window->ActiveMap()->Sel(), sel);
  QCOMPARE(pages->currentIndex(), sel.x() >= 0 ? 0 : 1);
  const QString shown = h.Child<QStatusBar>("StatusBar")->currentMessage();
  if (status.isEmpty())
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
  else
    QVERIFY2(shown.contains(status), qPrintable(shown));
  if (sel.x() >= 0) {
    auto* view = h.Child<QScrollArea>("scbx_Image");
    const QRect cell(sel.x() * 200, (TWindowHarness::kHeight - 1 - sel.y()) * 200, 200, 200);
    const QRect inView(-h.Pic()->pos(), view->viewport()->size());
    QVERIFY(inView.contains(cell));
    // In the view's centre, unless the scroll bar stops at an end.
    const auto centred = [](int at, int centre, const QScrollBar* bar) {
      return qAbs(at - centre) <= 1 || bar->value() == bar->minimum() || bar->value() == bar->maximum();
    };
    QVERIFY(centred(cell.center().x(), inView.center().x(), view->horizontalScrollBar()));
    QVERIFY(centred(cell.center().y(), inView.center().y(), view->verticalScrollBar()));
    // A ring over the picture shows the cell, then fades.
    QVERIFY(h.Pic()->Marked().contains(cell));
    QVERIFY(QTest::qWaitFor([&] { return h.Pic()->Marked().isEmpty(); }, 5000));
  }
}

// The wheel over the map zooms about the mouse: the place under it stays
// under it, in and out again; the view itself does not scroll.
void TMapViewTest::wheelZoomKeepsThePlaceUnderTheMouse() {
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
void TMapViewTest::typedScaleKeepsTheCentre() {
  TWindowHarness h({.ScaleText = u"200"_s});
  auto* view = h.Child<QScrollArea>("scbx_Image");
  // The middle of the map: at scale 120 too, the view can still centre it.
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
  const QPointF centre = QPointF(view->viewport()->width(), view->viewport()->height()) / 2;
  const QPointF place = PlaceAt(h, centre);
  QVERIFY(h.Pic()->pos() != QPoint(0, 0));
  h.TypeScale(u"120"_s);
  QCOMPARE(int(h.Window->ActiveMap()->Scale()), 120);
  QVERIFY2(SamePlace(h, PlaceAt(h, centre), place), qPrintable(PlaceText(PlaceAt(h, centre))));
  // The arrows of the box are typing too.
  h.Child<TUpDown>("updn_Scale")->StepBy(1);
  QCOMPARE(int(h.Window->ActiveMap()->Scale()), 121);
  QVERIFY2(SamePlace(h, PlaceAt(h, centre), place), qPrintable(PlaceText(PlaceAt(h, centre))));
}

QTEST_MAIN(TMapViewTest)
#include "MapViewTest.moc"
