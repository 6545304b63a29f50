// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

class QWidget;

// The strategy reader's warnings as modal warning boxes over the main window.
class TWarningBoxes : public IWarningSink {
public:
  explicit TWarningBoxes(QWidget* parent) : f_Parent(parent) {}
  void Warning(const QString& text) override;

private:
  QWidget* f_Parent;
};
