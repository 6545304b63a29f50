// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>

class QLabel;
class QStatusBar;
class TEconomyTableModel;
class TMapDocument;
class TMapPan;
class TMapPicture;
class TPaletteBox;
class TResName;

// What the mouse does on the map: the palette's instrument applied to the
// cell clicked (place the chosen type, erase, select), the quantity of a
// resource changed over its cell (+, -, a double click), and the cell under
// the mouse described in the status bar with what placing the chosen type
// there would do to land trade.
//
// Owns the cell field and the what-if line of the status bar. Edits only
// through the document, so that every edit is a step of its history; asks
// the user through the window's dialogs, says the rest with Status.
class TResourceTool : public QObject {
  Q_OBJECT
public:
  TResourceTool(TMapPicture* picture, const TPaletteBox& palette, const TEconomyTableModel& economy, QStatusBar* bar,
                QObject* parent);

  // The open campaign's document; nullptr when none is open.
  void SetDocument(TMapDocument* document);
  // While the map is panned, a double click is no edit.
  void SetPan(const TMapPan* pan) { f_Pan = pan; }
  // The quantity of the resource of the cell under the mouse: changed by
  // `delta`, or asked for in a small editor (delta 0). The chosen type when
  // the cell has it, else the cell's last.
  void ChangeQuantity(int delta);

signals:
  // A line for the status bar.
  void Status(const QString& text);

public slots:
  // The cell under the mouse and the quantity of each of its resources.
  void UpdateCellField();
  // What placing the chosen type on the cell under the mouse would change in
  // land trade.
  void UpdateTradeWhatIf();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void MouseMoved(int x, int y);
  void MouseReleased(Qt::MouseButton button, int x, int y);
  void PlaceChosen(int16_t x, int16_t y, TResName* name);
  bool ConfirmUnlisted(const TResName& name);

  TMapPicture* f_Picture;
  const TPaletteBox& f_Palette;
  const TEconomyTableModel& f_Economy;
  const TMapPan* f_Pan = nullptr;
  TMapDocument* f_Document = nullptr;
  QSet<int16_t> f_UnlistedAllowed; // types the campaign's list lacks that the user chose to place
  QLabel* lbl_Cell;
  QLabel* lbl_TradeWhatIf;
};
