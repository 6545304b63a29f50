// SPDX-License-Identifier: MIT
#include "ui/UpDown.h"

#include "catalogue/Text.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace {

QToolButton* Arrow(Qt::ArrowType type, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(type);
  // Holding an arrow keeps stepping; NoFocus leaves the keyboard focus in the buddy edit.
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

} // namespace

TUpDown::TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent)
    : QWidget(parent), f_Buddy(buddy), f_Min(min), f_Max(max), f_Up(Arrow(Qt::UpArrow, this)),
      f_Down(Arrow(Qt::DownArrow, this)) {
  connect(f_Up, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(f_Down, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

// Read anew from the buddy's text each time, so nothing is kept here and typing needs no syncing.
int TUpDown::Position() const { return ClampRound32(ReadLeadingNumber(f_Buddy->text()), f_Min, f_Max); }

// Clamped again after the step: with max 99, Up on "99" stays 99. The text is rewritten as a bare
// number.
void TUpDown::StepBy(int step) { f_Buddy->setText(QString::number(std::clamp(Position() + step, f_Min, f_Max))); }

void TUpDown::resizeEvent(QResizeEvent*) {
  // On an odd height the lower arrow gets the extra pixel: 21 gives 10 and 11.
  const int half = height() / 2;
  f_Up->setGeometry(0, 0, width(), half);
  f_Down->setGeometry(0, half, width(), height() - half);
}
