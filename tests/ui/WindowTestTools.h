// SPDX-License-Identifier: MIT
#pragma once

// Small helpers shared by the window tests.

#include "WindowHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/Language.h"
#include "model/Map.h"
#include "model/MapDocument.h"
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
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>

using namespace Qt::StringLiterals;

inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint()) {
  QTest::mouseClick(widget, button, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// The number of resources placed in a region.
inline int RessIn(TMap& map, TRegion* region) {
  int count = 0;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i)
    if (map.RegionByXY(map.GetResVisible(i)->x(), map.GetResVisible(i)->y()) == region)
      ++count;
  return count;
}

// "7 7 8" as a list of three texts.
inline QStringList Words(const char* text) { return QString::fromLatin1(text).split(u' '); }

// The texts of a few controls, in order: a button, a check box, a tab, the
// first palette row, a resource's palette row, the region list's item 0.
inline QStringList SomeTexts(const TWindowHarness& h) {
  return {h.Child<QPushButton>("btn_OpenPicture")->text(),
          h.Child<QCheckBox>("chb_AddRandomRessExceptSilk")->text(),
          h.Child<QTabWidget>("Pages")->tabText(0),
          h.Window->ResLbls()[0]->text(),
          h.Window->ResLbls()[6]->text(),
          h.Child<TRegionListBox>("lbx_Regions")->Text(0),
          h.Child<TRegionListBox>("lbx_Regions")->Text(3)};
}

// The region description as the user reads it: on the Resources page,
// which makes it again when it is shown.
inline QString RegionMemoText(const TWindowHarness& h) {
  h.Child<QTabWidget>("Pages")->setCurrentIndex(1);
  return h.Child<TTextMemo>("memo_Regions")->toPlainText();
}

// Qt posts QEvent::LanguageChange to the windows; the event loop delivers it.
inline void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// Shortcuts reach only the active window.
inline void Activate(const TWindowHarness& h) {
  h.Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.Window.get()));
}

inline void Key(const TWindowHarness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  QTest::keyClick(h.Window.get(), key, modifiers);
}

inline QString ModifiedMark(const TWindowHarness& h) { return h.Child<QLabel>("lbl_Modified")->text(); }

// The place of the map under a point of the map's view, in cells from the
// picture's top left corner.
inline QPointF PlaceAt(const TWindowHarness& h, QPointF inView) {
  return (inView - QPointF(h.Pic()->pos())) / h.Window->ActiveMap()->Scale();
}

// Whether two places differ by less than a pixel at the map's scale.
inline bool SamePlace(const TWindowHarness& h, QPointF a, QPointF b) {
  const double pixel = 1.0 / h.Window->ActiveMap()->Scale();
  return std::abs(a.x() - b.x()) <= pixel && std::abs(a.y() - b.y()) <= pixel;
}

inline QString PlaceText(QPointF p) { return u"%1, %2"_s.arg(p.x()).arg(p.y()); }

inline const QByteArray kStratAsWritten = "; start of resources\r\nresource\twine,\t2,\t1\r\n";
