// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

class TMapScrollArea;
class TMapDocument;
class TMapPan;
class TMapPicture;
class TOverviewBox;

// The "Map" page: the map's picture in a scrolled view, the overview in its
// corner, panning with Space and the keys, and the zoom: the scale the
// options bar's box gives, stepped by the wheel anywhere over the window,
// keeping the point under the mouse (or the view's centre) in place.
//
// Owns the view and the picture. Reads the document's map and changes only
// its scale and selected cell; asks the window for a scale with
// ScaleWheeled, as the scale box is the window's.
class TMapView : public QWidget {
  Q_OBJECT
public:
  // `scrollsItself` says of a control under the mouse that the wheel
  // scrolls it instead of zooming (the palette's rows).
  explicit TMapView(std::function<bool(QWidget*)> scrollsItself, QWidget* parent = nullptr);
  ~TMapView() override;

  TMapPicture* Picture() const { return Pic; }
  TOverviewBox* Overview() const { return f_Overview; }
  TMapPan* Pan() const { return f_Pan; }

  // The open campaign's document; nullptr when none is open. Another map
  // keeps nothing of the place the last zoom kept.
  void SetDocument(TMapDocument* document);
  // The scale as the scale box reads it (0 when it holds no number).
  double Scale() const { return f_Zoom.Scale(); }
  // The scale box's first scale, before a map is shown: the wheel starts
  // afresh.
  void StartScale(double scale);
  // Another scale from the scale box: the map follows.
  void SetScale(double scale);
  // Selects the cell and scrolls the map so that it stands in the view's centre.
  void ShowCell(QPoint cell);
  // Asks for "X,Y", starting from the selected cell: the cell named, or
  // nothing when the user cancels or names no cell of the map (which is said
  // with Status, so that the user can try again at once).
  std::optional<QPoint> AskForCell();

signals:
  // The wheel asks for this scale.
  void ScaleWheeled(int scale);
  // A line for the status bar.
  void Status(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void SetScaleAnchored(int16_t scale, QPointF anchor, bool centred);

  std::function<bool(QWidget*)> f_ScrollsItself;
  TMapDocument* f_Document = nullptr;
  TZoom f_Zoom;
  quint64 f_LastWheelTimestamp = 0; // of the last wheel event from the system
  QPointF f_LastWheelPosition;
  TMapScrollArea* scbx_Image;
  TMapPicture* Pic;
  TOverviewBox* f_Overview;
  TMapPan* f_Pan = nullptr; // Space and a drag, and the keys, move the map view
};
