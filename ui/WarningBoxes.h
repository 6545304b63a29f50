// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

class QWidget;

// The strategy reader's warnings as modal warning boxes over the main window.
// A file of hundreds of faulty lines would otherwise hold the user through
// hundreds of boxes: each box offers to skip the rest of the file's warnings
// (the map check still lists them all).
class TWarningBoxes : public IWarningSink {
public:
  explicit TWarningBoxes(QWidget* parent) : f_Parent(parent) {}
  void Warning(const QString& text) override;
  // Before the next file is read: its warnings are shown again.
  void StartFile() { f_Skipping = false; }

private:
  QWidget* f_Parent;
  bool f_Skipping = false;
};
