// SPDX-License-Identifier: MIT
#include "ui/MapView.h"

#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "ui/CellText.h"
#include "ui/Dialogs.h"
#include "ui/MakeWidget.h"
#include "ui/MapPan.h"
#include "ui/MapPicture.h"
#include "ui/MapScrollArea.h"
#include "ui/OverviewBox.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

TMapView::TMapView(std::function<bool(QWidget*)> scrollsItself, QWidget* parent)
    : QWidget(parent), f_ScrollsItself(std::move(scrollsItself)) {
  setObjectName(QStringLiteral("MapPage"));
  scbx_Image = Named(new TMapScrollArea(this), u"scbx_Image");
  scbx_Image->setWidgetResizable(false);
  Pic = Named(new TMapPicture, u"Pic");
  // A click on the map takes the keyboard from the number boxes, whose own
  // Ctrl+Z would otherwise hide the map's undo.
  Pic->setFocusPolicy(Qt::ClickFocus);
  scbx_Image->setWidget(Pic);
  f_Overview = new TOverviewBox(scbx_Image, Pic);
  scbx_Image->SetOverlay(f_Overview);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scbx_Image);
  // The wheel zooms wherever the mouse is over the window, before the control
  // under it scrolls; so the view watches the wheel events of all controls.
  qApp->installEventFilter(this);
  // Its filter comes after the view's and so sees events first: Space over
  // the map pans even while the palette, which types names, has the keyboard.
  f_Pan = new TMapPan(scbx_Image, Pic, this);
}

TMapView::~TMapView() {
  qApp->removeEventFilter(this);
  // Its filter refers to the view, which goes with the children.
  delete f_Pan;
  f_Pan = nullptr;
}

void TMapView::SetDocument(TMapDocument* document) {
  f_Document = document;
  f_Zoom.ForgetPlace();
  Pic->SetDocument(document);
  f_Overview->SetDocument(document);
}

void TMapView::StartScale(double scale) {
  f_Zoom.RestartWheel();
  f_Zoom.SetScale(scale);
}

void TMapView::SetScale(double scale) {
  f_Zoom.SetScale(scale);
  if (!f_Document)
    return;
  const QWidget* viewport = scbx_Image->viewport();
  SetScaleAnchored(int16_t(ClampRound32(f_Zoom.Scale(), 1, 255)),
                   f_Zoom.Anchor().value_or(QPointF(viewport->width() / 2.0, viewport->height() / 2.0)),
                   !f_Zoom.Anchor());
}

bool TMapView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != window())
    return QWidget::eventFilter(watched, event);
  // Qt passes a wheel event the control under the mouse ignores on to its
  // parents as copies that are no longer spontaneous, with the original's time
  // and place; the zoom must count the turn once.
  const auto* wheel = static_cast<QWheelEvent*>(event);
  const bool copy = !wheel->spontaneous() && wheel->timestamp() == f_LastWheelTimestamp &&
                    wheel->globalPosition() == f_LastWheelPosition;
  if (wheel->spontaneous()) {
    f_LastWheelTimestamp = wheel->timestamp();
    f_LastWheelPosition = wheel->globalPosition();
  }
  // Over the map the zoom keeps the point under the mouse where it is, and
  // the view must not scroll besides: the event ends here. Elsewhere the
  // control under the mouse scrolls as well.
  QWidget* viewport = scbx_Image->viewport();
  auto* widget = static_cast<QWidget*>(watched);
  if (f_ScrollsItself && f_ScrollsItself(widget))
    return false;
  const bool overMap = widget == viewport || viewport->isAncestorOf(widget);
  if (overMap)
    f_Zoom.SetAnchor(viewport->mapFromGlobal(wheel->globalPosition()));
  if (!copy)
    if (const std::optional<int> scale = f_Zoom.Wheel(wheel->angleDelta().y()))
      emit ScaleWheeled(*scale);
  f_Zoom.SetAnchor(std::nullopt);
  return overMap;
}

// The map at the new scale, scrolled so that the picture point under
// `anchor` (in the view's coordinates) shows the same place of the map. The
// view's centre moves when the scroll bars come and go; it is still the centre.
void TMapView::SetScaleAnchored(int16_t scale, QPointF anchor, bool centred) {
  TMap& map = f_Document->Map();
  QScrollBar* horizontal = scbx_Image->horizontalScrollBar();
  QScrollBar* vertical = scbx_Image->verticalScrollBar();
  const auto scrolled = [&] { return QPoint(horizontal->value(), vertical->value()); };
  const double before = map.Scale();
  const QPointF place = f_Zoom.PlaceAt(anchor, centred, before, QPointF(Pic->pos()), scrolled());
  map.SetScale(scale);
  if (map.Scale() == before)
    return;
  const QPointF scroll = place * map.Scale() - anchor;
  horizontal->setValue(qRound(scroll.x()));
  vertical->setValue(qRound(scroll.y()));
  f_Zoom.KeepPlace(anchor, place, scrolled(), centred);
}

// Selects the cell and scrolls the map so that it stands in the view's centre.
void TMapView::ShowCell(QPoint cell) {
  if (!f_Document)
    return;
  TMap& map = f_Document->Map();
  if (cell.x() < 0 || cell.y() < 0 || cell.x() >= map.Width() || cell.y() >= map.Height())
    return;
  map.SetSel(cell);
  const int s = map.Scale();
  const int half = s / 2;
  // Centred in the view, as far as the scroll range allows: a cell at the
  // view's edge is easily missed.
  const QWidget* viewport = scbx_Image->viewport();
  scbx_Image->horizontalScrollBar()->setValue(cell.x() * s + half - viewport->width() / 2);
  scbx_Image->verticalScrollBar()->setValue((map.Height() - 1 - cell.y()) * s + half - viewport->height() / 2);
  Pic->Mark(QRect(cell.x() * s, (map.Height() - 1 - cell.y()) * s, s, s));
}

std::optional<QPoint> TMapView::AskForCell() {
  if (!f_Document)
    return std::nullopt;
  const TMap& map = f_Document->Map();
  const QPoint sel = map.Sel();
  const QString text = AskCellText(this, sel.x() >= 0 ? CellText(sel) : QString());
  if (text.isNull())
    return std::nullopt;
  const std::optional<QPoint> cell = ParseCellText(text);
  if (!cell) {
    emit Status(tr("\"%1\" names no cell: type X,Y, for example 12,34.").arg(text));
    return std::nullopt;
  }
  if (cell->x() < 0 || cell->y() < 0 || cell->x() >= map.Width() || cell->y() >= map.Height()) {
    emit Status(
        tr("The map has no cell %1: it is %2 x %3 cells.").arg(CellText(*cell)).arg(map.Width()).arg(map.Height()));
    return std::nullopt;
  }
  return cell;
}
