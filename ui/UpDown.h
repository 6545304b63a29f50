// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows bound to an edit box. The edit keeps whatever text the
// user types (the handlers read it leniently); an arrow reads the number at the
// start of the text, keeps it in the range and steps it by one.
class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent = nullptr);

  int Position() const;
  void StepBy(int step);
  QToolButton* UpButton() const { return f_Up; }
  QToolButton* DownButton() const { return f_Down; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QLineEdit* f_Buddy;
  int f_Min;
  int f_Max;
  QToolButton* f_Up;
  QToolButton* f_Down;
};
