// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QAbstractScrollArea;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Moving about the map without the scroll bars. Space held with the left
// button drags the map under the mouse, as in picture editors: an open hand
// while Space is held over the map, a closed one while dragging. While Space
// is held the buttons over the map place and erase nothing, so a drag never
// ends in an edit. With the keyboard on the map, the arrow keys scroll it a
// step, Page Up and Page Down a screen (with Shift, sideways), Home and End
// to its top left and bottom right corners.
//
// Space is the map's while the mouse is over the map or the map has the
// keyboard, unless the keyboard is in a box that takes text: there Space
// types a blank as ever.
class TMapPan : public QObject {
  Q_OBJECT
public:
  // Pans `view`, whose viewport shows `picture`; watches the application's
  // events for Space wherever the keyboard is.
  TMapPan(QAbstractScrollArea* view, QWidget* picture, QObject* parent = nullptr);
  ~TMapPan() override;

  // Whether the mouse over the map is the pan's now: Space held, or a button
  // pressed while it was and not yet released. A button's release then
  // edits nothing.
  bool Active() const { return f_Held || f_Buttons != Qt::NoButton; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool SpaceKey(QObject* watched, const QKeyEvent& key);
  bool Mouse(const QMouseEvent& mouse);
  bool ScrollKey(const QKeyEvent& key);
  bool IsMap(const QObject* object) const;
  void ShowCursor();

  QAbstractScrollArea* f_View;
  QWidget* f_Picture;
  bool f_Held = false;                       // Space is down, taken by the map
  Qt::MouseButtons f_Buttons = Qt::NoButton; // pressed over the map while Space was held
  QPointF f_From;                            // where the left button's drag began, on the screen
  QPoint f_Scrolled;                         // the scroll bars' values then
};
