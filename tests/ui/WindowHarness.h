// SPDX-License-Identifier: MIT
#pragma once

#include "tests/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/TextsWindow.h"

#include <QPoint>
#include <QString>
#include <memory>

class TMapPicture;

// How the small campaign of a window test is laid out.
struct TCampaignSetup {
  bool WithStrat = true;     // write descr_strat.txt
  QString StratText = {};    // replaces the usual resource lines when not empty
  QString CampaignDir = {};  // the folder the window is told; empty = the program's folder
  QString ScaleText = {};    // typed into the scale box before the window shows
  QByteArray TypeList = {};  // the campaign's descr_sm_resources.txt when not empty
  QByteArray Buildings = {}; // the campaign's export_descr_buildings.txt when not empty
  QPoint River{-1, -1};      // a river cell of map_features.tga, when on the map
};

// A program folder with resources.txt, the palette's icons and a small
// campaign: 8 x 6 cells, the top row sea, the left half Alpha (with a city at
// (1, 2)), the right half Beta. The main window is made on it with the message
// boxes and picture dialogs recorded instead of shown.
class TWindowHarness {
public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 6;
  static constexpr int32_t kAlpha = Rgb(200, 0, 0);
  static constexpr int32_t kBeta = Rgb(0, 200, 0);
  static constexpr int32_t kSea = Rgb(41, 140, 233);

  explicit TWindowHarness(const TCampaignSetup& setup = {}, bool show = true);
  ~TWindowHarness();

  // Shows the main window and waits until it is on the (offscreen) screen.
  void Show();

  template <typename T> T* Child(const char* name) const { return Window->findChild<T*>(QString::fromLatin1(name)); }
  TMapPicture* Pic() const;
  // The middle pixel of cell (x, y) at the map's current scale.
  QPoint CellPoint(int x, int y) const;
  // The English names of the resources on cell (x, y), in order.
  QStringList CellRess(int x, int y) const;
  // Replaces the scale box's text as typing would.
  void TypeScale(const QString& text) const;
  // One turn of the wheel over the map at `at` (in the picture's
  // coordinates), delivered as the system delivers it.
  void TurnWheel(int delta, QPointF at = QPointF(2, 2)) const;

  std::unique_ptr<TEngineScope> Scope;
  TDialogRecorder Dialogs;
  std::unique_ptr<TTextsWindow> Texts;
  std::unique_ptr<TMainWindow> Window;
};
