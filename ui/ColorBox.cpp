// SPDX-License-Identifier: MIT
#include "ui/ColorBox.h"

#include "catalogue/Colors.h"
#include "model/MapRenderer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <array>

namespace {

// The icon size is set to these same numbers in the constructor, so the box draws each swatch at
// its own size without scaling it.
constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 12;

// The fill uses DisplayColor of the value, not the raw value; the black frame is drawn one pixel
// short on each side so that the whole outline falls inside the pixmap.
QIcon Swatch(TColor color) {
  QPixmap pixmap(kSwatchWidth, kSwatchHeight);
  pixmap.fill(QColor::fromRgb(DisplayColor(color)));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kSwatchWidth - 1, kSwatchHeight - 1);
  return QIcon(pixmap);
}

// The names of the colours as the box shows them, without the "cl" of
// Options.ini; listed here for the translators.
[[maybe_unused]] constexpr std::array<const char*, 50> kShownNames{
    QT_TRANSLATE_NOOP("TColorBox", "Black"),
    QT_TRANSLATE_NOOP("TColorBox", "Maroon"),
    QT_TRANSLATE_NOOP("TColorBox", "Green"),
    QT_TRANSLATE_NOOP("TColorBox", "Olive"),
    QT_TRANSLATE_NOOP("TColorBox", "Navy"),
    QT_TRANSLATE_NOOP("TColorBox", "Purple"),
    QT_TRANSLATE_NOOP("TColorBox", "Teal"),
    QT_TRANSLATE_NOOP("TColorBox", "Gray"),
    QT_TRANSLATE_NOOP("TColorBox", "Silver"),
    QT_TRANSLATE_NOOP("TColorBox", "Red"),
    QT_TRANSLATE_NOOP("TColorBox", "Lime"),
    QT_TRANSLATE_NOOP("TColorBox", "Yellow"),
    QT_TRANSLATE_NOOP("TColorBox", "Blue"),
    QT_TRANSLATE_NOOP("TColorBox", "Fuchsia"),
    QT_TRANSLATE_NOOP("TColorBox", "Aqua"),
    QT_TRANSLATE_NOOP("TColorBox", "White"),
    QT_TRANSLATE_NOOP("TColorBox", "MoneyGreen"),
    QT_TRANSLATE_NOOP("TColorBox", "SkyBlue"),
    QT_TRANSLATE_NOOP("TColorBox", "Cream"),
    QT_TRANSLATE_NOOP("TColorBox", "MedGray"),
    QT_TRANSLATE_NOOP("TColorBox", "ScrollBar"),
    QT_TRANSLATE_NOOP("TColorBox", "Background"),
    QT_TRANSLATE_NOOP("TColorBox", "ActiveCaption"),
    QT_TRANSLATE_NOOP("TColorBox", "InactiveCaption"),
    QT_TRANSLATE_NOOP("TColorBox", "Menu"),
    QT_TRANSLATE_NOOP("TColorBox", "Window"),
    QT_TRANSLATE_NOOP("TColorBox", "WindowFrame"),
    QT_TRANSLATE_NOOP("TColorBox", "MenuText"),
    QT_TRANSLATE_NOOP("TColorBox", "WindowText"),
    QT_TRANSLATE_NOOP("TColorBox", "CaptionText"),
    QT_TRANSLATE_NOOP("TColorBox", "ActiveBorder"),
    QT_TRANSLATE_NOOP("TColorBox", "InactiveBorder"),
    QT_TRANSLATE_NOOP("TColorBox", "AppWorkSpace"),
    QT_TRANSLATE_NOOP("TColorBox", "Highlight"),
    QT_TRANSLATE_NOOP("TColorBox", "HighlightText"),
    QT_TRANSLATE_NOOP("TColorBox", "BtnFace"),
    QT_TRANSLATE_NOOP("TColorBox", "BtnShadow"),
    QT_TRANSLATE_NOOP("TColorBox", "GrayText"),
    QT_TRANSLATE_NOOP("TColorBox", "BtnText"),
    QT_TRANSLATE_NOOP("TColorBox", "InactiveCaptionText"),
    QT_TRANSLATE_NOOP("TColorBox", "BtnHighlight"),
    QT_TRANSLATE_NOOP("TColorBox", "3DDkShadow"),
    QT_TRANSLATE_NOOP("TColorBox", "3DLight"),
    QT_TRANSLATE_NOOP("TColorBox", "InfoText"),
    QT_TRANSLATE_NOOP("TColorBox", "InfoBk"),
    QT_TRANSLATE_NOOP("TColorBox", "HotLight"),
    QT_TRANSLATE_NOOP("TColorBox", "GradientActiveCaption"),
    QT_TRANSLATE_NOOP("TColorBox", "GradientInactiveCaption"),
    QT_TRANSLATE_NOOP("TColorBox", "MenuHighlight"),
    QT_TRANSLATE_NOOP("TColorBox", "MenuBar"),
};

// "clMoneyGreen" is shown as "MoneyGreen" (in the interface language).
QString ShownName(const char16_t* name) {
  // Names without the "cl" prefix are translated whole; the context "TColorBox" must match the
  // QT_TRANSLATE_NOOP entries above, or the lookup finds nothing and returns the English name.
  QString text = QString::fromUtf16(name);
  if (text.startsWith(QStringLiteral("cl")))
    text = text.mid(2);
  return QCoreApplication::translate("TColorBox", text.toUtf8().constData());
}

} // namespace

// StrongFocus lets a click or Tab give the box focus, and wheelEvent needs that focus before the
// wheel changes the colour; each item stores its colour as qint32 data, which IndexOf and Selected
// read back.
TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  for (const TColorName& entry : ColorNames())
    addItem(Swatch(entry.Value), ShownName(entry.Name), QVariant::fromValue<qint32>(entry.Value));
}

void TColorBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Once the custom entry is inserted it holds index 0 and pushes every named entry down by one;
    // its own text comes from ColorToText and is left untranslated.
    const int first = f_HasCustom ? 1 : 0;
    for (size_t i = 0; i < ColorNames().size(); ++i)
      setItemText(first + int(i), ShownName(ColorNames()[i].Name));
  }
  QComboBox::changeEvent(event);
}

// Gives -1 when no entry holds the colour; the custom entry matches too, because its data is the
// colour it shows.
int TColorBox::IndexOf(TColor color) const { return findData(QVariant::fromValue<qint32>(color)); }

void TColorBox::SetSelected(TColor color) {
  int index = IndexOf(color);
  // There is at most one custom entry: a second unnamed colour overwrites the icon, text and data
  // of the first instead of adding another row.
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

// Reads the current item's data, which is the named colour or the custom one alike.
TColor TColorBox::Selected() const { return currentData().value<qint32>(); }

void TColorBox::wheelEvent(QWheelEvent* event) {
  // Without focus the event is ignored, so Qt passes it to the parent widgets.
  if (hasFocus())
    QComboBox::wheelEvent(event);
  else
    event->ignore(); // on to the window, which zooms
}
