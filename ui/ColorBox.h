// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QComboBox>

// A colour box: the fifty named colours with a swatch each, and one custom
// entry at the top for a colour that has no name (from Options.ini); the
// names read in the interface language. It takes
// the wheel only when it has the focus: turned over it in passing, the wheel
// zooms the map and leaves the colour alone.
class TColorBox : public QComboBox {
  Q_OBJECT
public:
  explicit TColorBox(QWidget* parent = nullptr);

  // Selects the colour, adding it as the custom entry when no entry has it.
  void SetSelected(TColor color);
  TColor Selected() const;
  int IndexOf(TColor color) const;

protected:
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  bool f_HasCustom = false;
};
