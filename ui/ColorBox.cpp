// SPDX-License-Identifier: MIT
#include "ui/ColorBox.h"

#include "catalogue/Colors.h"
#include "model/MapRenderer.h"

#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

namespace {

constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 12;

QIcon Swatch(TColor color) {
  QPixmap pixmap(kSwatchWidth, kSwatchHeight);
  pixmap.fill(QColor::fromRgb(DisplayColor(color)));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kSwatchWidth - 1, kSwatchHeight - 1);
  return QIcon(pixmap);
}

// "clMoneyGreen" is shown as "MoneyGreen", the way colour boxes name them.
QString ShownName(const char16_t* name) {
  const QString text = QString::fromUtf16(name);
  return text.startsWith(QStringLiteral("cl")) ? text.mid(2) : text;
}

} // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  for (const TColorName& entry : ColorNames())
    addItem(Swatch(entry.Value), ShownName(entry.Name), QVariant::fromValue<qint32>(entry.Value));
}

int TColorBox::IndexOf(TColor color) const { return findData(QVariant::fromValue<qint32>(color)); }

void TColorBox::SetSelected(TColor color) {
  int index = IndexOf(color);
  if (index < 0) {
    if (f_HasCustom) {
      setItemIcon(0, Swatch(color));
      setItemText(0, ColorToText(color));
      setItemData(0, QVariant::fromValue<qint32>(color));
    } else {
      insertItem(0, Swatch(color), ColorToText(color), QVariant::fromValue<qint32>(color));
      f_HasCustom = true;
    }
    index = 0;
  }
  setCurrentIndex(index);
}

TColor TColorBox::Selected() const { return currentData().value<qint32>(); }

void TColorBox::wheelEvent(QWheelEvent* event) {
  if (hasFocus())
    QComboBox::wheelEvent(event);
  else
    event->ignore(); // on to the window, which zooms
}
