// SPDX-License-Identifier: MIT
#pragma once

#include "model/Overview.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class QScrollArea;
class TMapDocument;

// The overview in a corner of the map view: the whole campaign small, with
// the part the view shows framed. A click or a drag there brings that place
// to the view's centre. It stays over the view (it does not scroll with the
// map) and is never part of the map's picture.
class TOverviewBox : public QWidget {
  Q_OBJECT
public:
  // Stands over `view`'s viewport, which shows `picture` (the map picture).
  TOverviewBox(QScrollArea* view, QWidget* picture);

  // The campaign shown; nullptr hides the box. Edits, undos and another
  // region picture reach it through the document's signals.
  void SetDocument(TMapDocument* document);
  // Whether the user wants it shown (the View menu).
  void SetWanted(bool wanted);
  bool Wanted() const { return f_Wanted; }

  const TOverview& Overview() const { return f_Overview; }
  // The framed part of the map, in the box's pixels.
  QRectF Framed() const;
  // The box's pixels the last edits redrew (for those who watch it).
  QRect LastRedrawn() const { return f_LastRedrawn; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Rebuild();
  void CellsChanged(const std::vector<QPoint>& cells);
  void Place();
  void CentreOn(QPointF pixel);

  QScrollArea* f_View;
  QWidget* f_Viewport;
  QWidget* f_Picture;
  QPointer<TMapDocument> f_Document;
  std::vector<QMetaObject::Connection> f_Connections;
  TOverview f_Overview;
  QRect f_LastRedrawn;
  bool f_Wanted = true;
};
