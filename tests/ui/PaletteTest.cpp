// SPDX-License-Identifier: MIT
// The instrument palette: rows, icons, instruments and the mouse buttons.
#include "WindowTestTools.h"

#include "ui/PaletteIcon.h"

#include <QScrollArea>
#include <QTemporaryDir>

class TPaletteTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void paletteRowsAndInstruments();
  void mouseButtonsByInstrument_data();
  void mouseButtonsByInstrument();
  void keysChooseInThePalette();
  void chosenRowReadableInAnInactiveWindow();
  void wheelOverThePaletteScrollsIt();
  void placingTwiceAndBeside();
  void chosenInstrumentRowIsHighlighted();
  void paletteRowsGrowWithTheFont();
  void paletteShowsOnlyTheCampaignsTypes();
  void aTypeTheCampaignLacksIsAskedFor();
  void iconsKeepTheirTransparency();
  void legendShowsEachTypesMapColour();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TPaletteTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TPaletteTest::paletteRowsAndInstruments() {
  // A name the strategy file adds to the catalogue comes after the palette.
  TWindowHarness h({.StratText = QStringLiteral("resource\tsaffron,\t2,\t1\r\n")});
  const auto& icons = h.Window->ResImgs();
  const auto& labels = h.Window->ResLbls();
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
  QCOMPARE(h.Window->Instrument(), 0);
  QCOMPARE(framed(), QList<int>{0});
  Click(labels[7]);
  QCOMPARE(h.Window->Instrument(), 7);
  QCOMPARE(framed(), QList<int>{7});
  Click(icons[2]);
  QCOMPARE(h.Window->Instrument(), 2);
  QCOMPARE(framed(), QList<int>{2});
  Click(icons[9]);
  Click(labels[9]);
  QCOMPARE(h.Window->Instrument(), 9);
  QCOMPARE(framed(), QList<int>{9});
}

void TPaletteTest::mouseButtonsByInstrument_data() {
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
    if (k == 1) // the eraser empties with either button
      QTest::addRow("%s, left: emptied", base[k]) << k << int(Qt::LeftButton) << QStringList() << false;
    else
      QTest::addRow("%s, left: selects", base[k]) << k << int(Qt::LeftButton) << wine << true;
    QTest::addRow("%s, right: emptied", base[k]) << k << int(Qt::RightButton) << QStringList() << false;
    QTest::addRow("%s, middle: emptied", base[k]) << k << int(Qt::MiddleButton) << QStringList() << false;
  }
  QTest::newRow("none, left: selects") << -1 << int(Qt::LeftButton) << wine << true;
  QTest::newRow("none, middle: emptied") << -1 << int(Qt::MiddleButton) << QStringList() << false;
}

void TPaletteTest::mouseButtonsByInstrument() {
  QFETCH(int, instrument);
  QFETCH(int, button);
  QFETCH(QStringList, after);
  QFETCH(bool, selects);
  TWindowHarness h;
  QCOMPARE(h.CellRess(2, 1), QStringList{QStringLiteral("wine")});
  h.Window->SetInstrument(int16_t(instrument));
  Click(h.Pic(), Qt::MouseButton(button), h.CellPoint(2, 1));
  QCOMPARE(h.CellRess(2, 1), after);
  QCOMPARE(h.Window->ActiveMap()->Sel(), selects ? QPoint(2, 1) : QPoint(-1, -1));
}

// Up and Down move the choice; typing a name's first letters chooses it.
void TPaletteTest::keysChooseInThePalette() {
  TWindowHarness h;
  auto* palette = h.Child<QScrollArea>("scbx_Instruments");
  Click(h.Window->ResLbls()[6]); // wine
  QCOMPARE(h.Window->Instrument(), 6);
  QTest::keyClick(palette, Qt::Key_Down);
  QCOMPARE(h.Window->Instrument(), 7);
  QTest::keyClick(palette, Qt::Key_Up);
  QTest::keyClick(palette, Qt::Key_Up);
  QCOMPARE(h.Window->Instrument(), 5);
  QTest::keyClicks(palette, u"si"_s); // silk, not select
  QCOMPARE(h.Window->ResLbls()[size_t(h.Window->Instrument())]->text().left(4), u"silk"_s);
  QTest::keyClicks(palette, u"zz"_s); // after "si": nothing starts so, the choice stays
  QCOMPARE(h.Window->ResLbls()[size_t(h.Window->Instrument())]->text().left(4), u"silk"_s);
}

// The chosen row keeps its active colours in an inactive window.
void TPaletteTest::chosenRowReadableInAnInactiveWindow() {
  const QPalette original = QApplication::palette();
  QPalette grey = original;
  grey.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
  QApplication::setPalette(grey);
  const auto back = qScopeGuard([&original] { QApplication::setPalette(original); });
  TWindowHarness h;
  const QPalette row = h.Child<QWidget>("PaletteHighlight")->palette();
  QCOMPARE(row.color(QPalette::Inactive, QPalette::Highlight), row.color(QPalette::Active, QPalette::Highlight));
  QCOMPARE(row.color(QPalette::Inactive, QPalette::HighlightedText),
           row.color(QPalette::Active, QPalette::HighlightedText));
}

// The wheel over the palette scrolls the palette; it does not zoom the map.
void TPaletteTest::wheelOverThePaletteScrollsIt() {
  TWindowHarness h;
  auto* palette = h.Child<QScrollArea>("scbx_Instruments");
  QWidget* row = h.Window->ResLbls()[7];
  const QPointF local(3, 3);
  QWheelEvent event(local, row->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.setTimestamp(7000);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(row, &event);
  QCOMPARE(h.Child<QLineEdit>("edt_Scale")->text(), u"6"_s);
  QVERIFY(palette->verticalScrollBar()->maximum() == 0 || palette->verticalScrollBar()->value() > 0);
}

void TPaletteTest::placingTwiceAndBeside() {
  TWindowHarness h;
  Click(h.Window->ResLbls()[6]); // wine
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), QStringList{QStringLiteral("wine")});
  Click(h.Window->ResImgs()[7]); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), (QStringList{QStringLiteral("wine"), QStringLiteral("iron")}));
  // Releasing the button outside the picture places nothing.
  QTest::mousePress(h.Pic(), Qt::LeftButton, {}, h.CellPoint(6, 3));
  QTest::mouseRelease(h.Pic(), Qt::LeftButton, {}, QPoint(h.Pic()->width() + 20, 5));
  QVERIFY(h.CellRess(6, 3).isEmpty());
}

void TPaletteTest::chosenInstrumentRowIsHighlighted() {
  TWindowHarness h;
  const auto& labels = h.Window->ResLbls();
  QCOMPARE(h.Window->HighlightedRow().top(), 0);
  Click(labels[7]);
  const QRect row = h.Window->HighlightedRow();
  QCOMPARE(row.top(), 7 * 20);
  QCOMPARE(row.height(), 20);
  QVERIFY(row.contains(labels[7]->geometry()));
  QVERIFY(row.contains(h.Window->ResImgs()[7]->geometry()));
  QCOMPARE(labels[7]->foregroundRole(), QPalette::HighlightedText);
  QCOMPARE(labels[0]->foregroundRole(), QPalette::WindowText);
  h.Window->SetInstrument(-1);
  QVERIFY(h.Window->HighlightedRow().isNull());
}

// A campaign that lists its types lets the palette show only those, under
// the base instruments and without gaps; a chosen instrument that goes out
// of sight gives way to select.
void TPaletteTest::paletteShowsOnlyTheCampaignsTypes() {
  TWindowHarness h;
  auto* only = h.Child<QCheckBox>("chb_OnlyCampaignTypes");
  QCOMPARE(only->text(), u"только типы кампании"_s);
  QVERIFY(!only->isEnabled()); // the harness's campaign lists no types
  // On by default: a campaign with its own list is offered what the game takes.
  QVERIFY(only->isChecked());
  WriteFile(h.Scope->Path(u"descr_sm_resources.txt"_s), QByteArray("type\twine\ntype\tfish\n"));
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  QVERIFY(only->isEnabled());
  QVERIFY(only->isChecked());
  only->setChecked(false);
  const auto shownRows = [&] {
    QStringList rows;
    const auto& labels = h.Window->ResLbls();
    for (size_t i = 0; i < labels.size(); ++i)
      if (!labels[i]->isHidden())
        rows.append(u"%1@%2"_s.arg(i).arg(labels[i]->y()));
    return rows.join(u' ');
  };
  const QString all = u"0@4 1@24 2@44 3@64 4@84 5@104 6@124 7@144 8@164 9@184"_s;
  QCOMPARE(shownRows(), all);
  h.Window->SetInstrument(7); // iron, which the campaign does not list
  only->setChecked(true);
  QCOMPARE(shownRows(), u"0@4 1@24 2@44 3@64 4@84 5@104 6@124 9@144"_s);
  QVERIFY(h.Window->ResImgs()[7]->isHidden());
  QCOMPARE(h.Window->Instrument(), 0);
  Click(h.Window->ResLbls()[9]); // fish, in the eighth row now
  QCOMPARE(h.Window->Instrument(), 9);
  QCOMPARE(h.Window->HighlightedRow().top(), 140);
  only->setChecked(false);
  QCOMPARE(shownRows(), all);
  QCOMPARE(h.Window->Instrument(), 9);
  QCOMPARE(h.Window->HighlightedRow().top(), 180);
}

// A keyed list's hidden types stay out of the filtered palette; placing a
// type the list lacks asks once per type, names what the game does, and a
// "no" places nothing.
void TPaletteTest::aTypeTheCampaignLacksIsAskedFor() {
  TWindowHarness h;
  WriteFile(h.Scope->Path(u"descr_sm_resources.txt"_s),
            QByteArray("{ \"resources\": { \"wine\": {}, \"silk\": { \"subtype\": \"hidden\" }, } }\n"));
  QVERIFY(h.Window->OpenCampaign(h.Scope->Folder()));
  const auto& labels = h.Window->ResLbls();
  QVERIFY(!labels[6]->isHidden()); // wine
  QVERIFY(labels[7]->isHidden());  // iron: not listed
  QVERIFY(labels[8]->isHidden());  // silk: hidden
  h.Child<QCheckBox>("chb_OnlyCampaignTypes")->setChecked(false);
  Click(h.Window->ResImgs()[7]); // iron
  h.Dialogs.PlaceUnlisted = {false};
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 2));
  QCOMPARE(h.Dialogs.Questions.size(), 1);
  QVERIFY2(h.Dialogs.Questions.constLast().contains(u"iron"_s) &&
               h.Dialogs.Questions.constLast().contains(u"descr_sm_resources.txt"_s),
           qPrintable(h.Dialogs.Questions.constLast()));
  QVERIFY(h.CellRess(5, 2).isEmpty());
  h.Dialogs.PlaceUnlisted = {true};
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 2));
  QCOMPARE(h.CellRess(5, 2), QStringList{u"iron"_s});
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 2)); // asked once
  QCOMPARE(h.CellRess(6, 2), QStringList{u"iron"_s});
  QCOMPARE(h.Dialogs.Questions.size(), 2);
  Click(h.Window->ResImgs()[6]); // wine is listed: no question
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(6, 1));
  QCOMPARE(h.CellRess(6, 1), QStringList{u"wine"_s});
  QCOMPARE(h.Dialogs.Questions.size(), 2);
}

// Rows stay 20 pixels apart while the text fits them; a taller font makes
// them as tall as its text, so that no name is cut by the next row.
void TPaletteTest::paletteRowsGrowWithTheFont() {
  TWindowHarness h;
  const auto& icons = h.Window->ResImgs();
  const auto& labels = h.Window->ResLbls();
  QFont big = h.Window->font();
  big.setPointSize(24);
  h.Window->setFont(big);
  const int pitch = labels[1]->y() - labels[0]->y();
  QVERIFY2(pitch > 20, qPrintable(QString::number(pitch)));
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    QCOMPARE(labels[i + 1]->y() - labels[i]->y(), pitch);
    QVERIFY(labels[i]->geometry().bottom() < labels[i + 1]->y());
    QCOMPARE(labels[i]->height(), labels[i]->sizeHint().height());
    QCOMPARE(icons[i]->y(), labels[i]->y() - 3);
  }
  Click(labels[3]);
  QVERIFY(h.Window->HighlightedRow().contains(labels[3]->geometry()));
  // The panel widens to the longest name: none is cut at its edge.
  QCoreApplication::processEvents();
  const auto* box = h.Child<QScrollArea>("scbx_Instruments");
  for (const auto* label : labels)
    QVERIFY2(label->geometry().right() < box->viewport()->width(), qPrintable(label->text()));

  big.setPointSize(8);
  h.Window->setFont(big);
  QCOMPARE(labels[1]->y() - labels[0]->y(), 20);
  QCOMPARE(h.Window->HighlightedRow().height(), 20);
}

// Beside each type's icon stands the colour the map draws the type with, so
// that a colour on the map can be looked up at any scale; the base
// instruments, which are no types, have none.
void TPaletteTest::legendShowsEachTypesMapColour() {
  TWindowHarness h;
  TMap& map = *h.Window->ActiveMap();
  const auto& swatches = h.Window->ResSwatches();
  const auto& icons = h.Window->ResImgs();
  for (int i = 0; i < 6; ++i)
    QCOMPARE(swatches[size_t(i)], nullptr);
  for (int i = 6; i < int(swatches.size()); ++i) {
    QWidget* swatch = swatches[size_t(i)];
    QVERIFY(swatch && swatch->isVisible());
    // Between the icon and the name, within the row.
    QVERIFY(swatch->geometry().left() > icons[size_t(i)]->geometry().right());
    QVERIFY(swatch->geometry().right() < h.Window->ResLbls()[size_t(i)]->x());
    QVERIFY(h.Window->ResLbls()[size_t(i)]->geometry().intersects(QRect(0, swatch->y(), 1000, swatch->height())));
    // The type placed on a cell of its own, as the map draws it there.
    TResName* name = Engine->GetResName(int16_t(i - 6));
    const QPoint cell(i - 6, 3);
    QVERIFY(h.Window->Document()->PlaceRes(int16_t(cell.x()), int16_t(cell.y()), name));
    QImage drawn(1, 1, QImage::Format_RGB32);
    RenderMap(map, QRect(h.CellPoint(cell.x(), cell.y()), QSize(1, 1)), drawn);
    QCOMPARE(swatch->grab().toImage().pixel(2, 7), drawn.pixel(0, 0));
  }
  // The rows of the other types' colours differ, as the types do.
  QVERIFY(swatches[6]->grab().toImage().pixel(2, 7) != swatches[7]->grab().toImage().pixel(2, 7));
}

// A palette icon is read as the map's icons are: a TGA's clear pixels stay
// clear, and a cut one is no icon.
void TPaletteTest::iconsKeepTheirTransparency() {
  QTemporaryDir dir;
  QByteArray halfClear = MakeTga(2, 1, {Rgb(220, 180, 20), Rgb(220, 180, 20)}, TTgaKind::Plain32);
  halfClear[18 + 3] = 0; // the first pixel stored: the left one
  const QString path = dir.filePath(u"half.tga"_s);
  WriteFile(path, halfClear);
  TPaletteIcon icon;
  icon.Load(path, false);
  QCOMPARE(icon.Image().size(), QSize(2, 1));
  QCOMPARE(qAlpha(icon.Image().pixel(0, 0)), 0);
  QCOMPARE(icon.Image().pixel(1, 0), qRgb(220, 180, 20));

  const QString cut = dir.filePath(u"cut.tga"_s);
  WriteFile(cut, MakeTga(5, 4, std::vector<int32_t>(20, Rgb(1, 2, 3)), TTgaKind::Rle24).left(20));
  icon.Load(cut, false);
  QVERIFY(icon.Image().isNull());
}

QTEST_MAIN(TPaletteTest)
#include "PaletteTest.moc"
