// SPDX-License-Identifier: MIT
#include "ui/OverviewBox.h"

#include "model/Map.h"
#include "model/MapDocument.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kBorder = 1; // around the picture
constexpr int kMargin = 6; // from the view's corner, clear of its scroll bars
} // namespace

TOverviewBox::TOverviewBox(QScrollArea* view, QWidget* picture)
    : QWidget(view->viewport()), f_View(view), f_Viewport(view->viewport()), f_Picture(picture) {
  setObjectName(QStringLiteral("OverviewBox"));
  setCursor(Qt::CrossCursor);
  // Every pixel is drawn: the picture and its border.
  setAttribute(Qt::WA_OpaquePaintEvent);
  view->viewport()->installEventFilter(this);
  picture->installEventFilter(this);
  hide();
}

void TOverviewBox::SetDocument(TMapDocument* document) {
  for (const QMetaObject::Connection& connection : f_Connections)
    disconnect(connection);
  f_Connections.clear();
  f_Document = document;
  if (document) {
    f_Connections.push_back(connect(document, &TMapDocument::CellsChanged, this, &TOverviewBox::CellsChanged));
    f_Connections.push_back(connect(document, &TMapDocument::MapReplaced, this, &TOverviewBox::Rebuild));
  }
  Rebuild();
}

void TOverviewBox::SetWanted(bool wanted) {
  f_Wanted = wanted;
  Place();
}

void TOverviewBox::Rebuild() {
  if (f_Document)
    f_Overview.Rebuild(f_Document->Map());
  else
    f_Overview = TOverview();
  f_LastRedrawn = QRect();
  Place();
  update();
}

void TOverviewBox::CellsChanged(const std::vector<QPoint>& cells) {
  if (!f_Document)
    return;
  f_LastRedrawn = f_Overview.UpdateCells(f_Document->Map(), cells);
  if (!f_LastRedrawn.isEmpty())
    update(f_LastRedrawn.translated(kBorder, kBorder));
}

// In the view's bottom right corner; shown only with a map to show.
void TOverviewBox::Place() {
  const QImage& image = f_Overview.Image();
  const bool shown = f_Wanted && f_Document && !image.isNull();
  if (!shown) {
    hide();
    return;
  }
  const QSize size = image.size() + QSize(2 * kBorder, 2 * kBorder);
  const QWidget* viewport = f_View->viewport();
  setGeometry(
      QRect(QPoint(viewport->width() - size.width() - kMargin, viewport->height() - size.height() - kMargin), size));
  raise();
  show();
}

QRectF TOverviewBox::Framed() const {
  if (!f_Document || f_Overview.Image().isNull())
    return QRectF();
  const int s = f_Document->Map().Scale();
  const QRect seen = QRect(-f_Picture->pos(), f_View->viewport()->size()).intersected(f_Picture->rect());
  if (seen.isEmpty())
    return QRectF();
  const QRectF cells(double(seen.x()) / s, double(seen.y()) / s, double(seen.width()) / s, double(seen.height()) / s);
  return f_Overview.PixelsOf(cells).translated(kBorder, kBorder);
}

void TOverviewBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Shadow));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawImage(kBorder, kBorder, f_Overview.Image());
  // Dark and light, so that it shows on every region colour; at least a
  // few pixels across, so that a far zoom still shows where the view is.
  QRectF frame = Framed();
  if (frame.isEmpty())
    return;
  const QPointF centre = frame.center();
  frame.setWidth(std::max(frame.width(), 4.0));
  frame.setHeight(std::max(frame.height(), 4.0));
  frame.moveCenter(centre);
  painter.setClipRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
  painter.setPen(QPen(Qt::black, 3));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::yellow, 1));
  painter.drawRect(frame);
}

// The place under the mouse comes to the view's centre.
void TOverviewBox::CentreOn(QPointF pixel) {
  if (!f_Document || f_Overview.Image().isNull())
    return;
  const int s = f_Document->Map().Scale();
  const QPointF place = f_Overview.PlaceAt(pixel - QPointF(kBorder, kBorder)) * s;
  const QWidget* viewport = f_View->viewport();
  f_View->horizontalScrollBar()->setValue(qRound(place.x() - viewport->width() / 2.0));
  f_View->verticalScrollBar()->setValue(qRound(place.y() - viewport->height() / 2.0));
}

void TOverviewBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    CentreOn(event->position());
}

void TOverviewBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton)
    CentreOn(event->position());
}

bool TOverviewBox::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is compared as it was kept: while the window is torn down
  // the picture's last events come after the scroll area is no longer one.
  if (watched == f_Viewport && event->type() == QEvent::Resize)
    Place();
  else if (watched == f_Picture && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    update(); // the view shows another part of the map, or at another scale
  return QWidget::eventFilter(watched, event);
}
