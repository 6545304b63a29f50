// SPDX-License-Identifier: MIT
#include "ui/MapPan.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

TMapPan::TMapPan(QAbstractScrollArea* view, QWidget* picture, QObject* parent)
    : QObject(parent), f_View(view), f_Picture(picture) {
  // Space goes to whatever has the keyboard; the application sees it first.
  qApp->installEventFilter(this);
}

TMapPan::~TMapPan() { qApp->removeEventFilter(this); }

bool TMapPan::IsMap(const QObject* object) const {
  // The viewport counts as map because mouse events over the area beyond the picture go to it.
  return object == f_Picture || object == f_View || object == f_View->viewport();
}

bool TMapPan::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease: {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Space is judged for every widget, press and release alike, since the map may take it while
    // another widget has the keyboard.
    if (key->key() == Qt::Key_Space)
      return SpaceKey(watched, *key);
    // Scroll keys act only on a press and only while the map itself has the keyboard.
    return event->type() == QEvent::KeyPress && IsMap(watched) && ScrollKey(*key);
  }
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    return (watched == f_Picture || watched == f_View->viewport()) && Mouse(*static_cast<QMouseEvent*>(event));
  case QEvent::WindowDeactivate:
    // The release of a Space held while the window went away never comes.
    if (f_Held && watched == f_View->window()) {
      f_Held = false;
      ShowCursor();
    }
    return false;
  default:
    return false;
  }
}

bool TMapPan::SpaceKey(QObject* watched, const QKeyEvent& key) {
  if (key.type() == QEvent::KeyRelease) {
    // A release the map did not take passes on, so a text box keeps its own Space.
    if (!f_Held)
      return false;
    // Auto-repeat sends repeated release and press pairs while the key stays down; only a release
    // that is not a repeat ends the pan.
    if (!key.isAutoRepeat()) {
      f_Held = false;
      ShowCursor();
    }
    return true;
  }
  if (f_Held)
    return true; // held down: the key repeats
  // Space with Ctrl, Alt or Shift is left to others; the keypad modifier alone does not count.
  if (key.isAutoRepeat() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() != f_View->window())
    return false;
  // A box that takes text types the blank.
  if (widget->testAttribute(Qt::WA_InputMethodEnabled))
    return false;
  // Away from the map's widgets, Space is taken only while the mouse is over the viewport.
  if (!IsMap(widget) && !f_View->viewport()->underMouse())
    return false;
  f_Held = true;
  ShowCursor();
  return true;
}

bool TMapPan::Mouse(const QMouseEvent& mouse) {
  QScrollBar* horizontal = f_View->horizontalScrollBar();
  QScrollBar* vertical = f_View->verticalScrollBar();
  switch (mouse.type()) {
  case QEvent::MouseButtonPress:
    if (!f_Held)
      return false;
    // Only the first left press sets the anchor, so the drag is measured from where it began, with
    // the scroll values of that moment.
    if (mouse.button() == Qt::LeftButton && !f_Buttons.testFlag(Qt::LeftButton)) {
      f_From = mouse.globalPosition();
      f_Scrolled = QPoint(horizontal->value(), vertical->value());
    }
    // Every button pressed during the pan is recorded, so that its release is taken too.
    f_Buttons |= mouse.button();
    ShowCursor();
    return true;
  case QEvent::MouseMove:
    if (!f_Buttons.testFlag(Qt::LeftButton))
      return false;
    {
      // The map follows the mouse: dragging to the left shows what lies right.
      const QPoint moved = (mouse.globalPosition() - f_From).toPoint();
      horizontal->setValue(f_Scrolled.x() - moved.x());
      vertical->setValue(f_Scrolled.y() - moved.y());
    }
    return true;
  case QEvent::MouseButtonRelease:
    // A button pressed for the pan is released for it, whether Space is
    // still held or not: its release places and erases nothing.
    if (f_Buttons.testFlag(mouse.button())) {
      f_Buttons &= ~mouse.button();
      ShowCursor();
      return true;
    }
    // While Space is held, a release of a button not pressed for the pan is taken too.
    return f_Held;
  case QEvent::MouseButtonDblClick:
    return Active();
  default:
    return false;
  }
}

bool TMapPan::ScrollKey(const QKeyEvent& key) {
  // The keypad modifier is removed so that keypad arrows count as plain keys.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  QScrollBar* horizontal = f_View->horizontalScrollBar();
  QScrollBar* vertical = f_View->verticalScrollBar();
  const bool plain = modifiers == Qt::NoModifier;
  switch (key.key()) {
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down: {
    if (!plain)
      return false;
    const bool across = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
    (across ? horizontal : vertical)
        ->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
  case Qt::Key_PageUp:
  case Qt::Key_PageDown: {
    // Plain Page keys scroll vertically, and with Shift they scroll horizontally; any other
    // modifier passes the key on.
    if (!plain && modifiers != Qt::ShiftModifier)
      return false;
    (plain ? vertical : horizontal)
        ->triggerAction(key.key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                      : QAbstractSlider::SliderPageStepSub);
    return true;
  }
  case Qt::Key_Home:
  case Qt::Key_End:
    if (!plain)
      return false;
    // Home takes both bars to their minimum, the top left; End takes both to their maximum, the
    // bottom right.
    for (QScrollBar* bar : {horizontal, vertical})
      bar->triggerAction(key.key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                   : QAbstractSlider::SliderToMaximum);
    return true;
  default:
    return false;
  }
}

void TMapPan::ShowCursor() {
  for (QWidget* widget : {f_Picture, f_View->viewport()}) {
    // The closed hand while the left button drags, the open hand while Space alone is held, and
    // otherwise the widget's own cursor.
    if (f_Buttons.testFlag(Qt::LeftButton))
      widget->setCursor(Qt::ClosedHandCursor);
    else if (f_Held)
      widget->setCursor(Qt::OpenHandCursor);
    else
      widget->unsetCursor();
  }
}
