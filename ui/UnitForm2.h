// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPushButton;
class QSplitter;
class TTextMemo;

// The text window: the region summary on the left, the produced strategy
// lines on the right, side by side to copy from. It is created hidden and shown
// without blocking the main window; Escape or its Close button hides it.
class TForm2 : public QWidget {
  Q_OBJECT
public:
  explicit TForm2(QWidget* parent = nullptr);

  // The caption names the campaign the texts come from.
  void SetCampaign(const QString& name);

  TTextMemo* Memo1() const { return f_Memo1; }
  QSplitter* Splitter1() const { return f_Splitter1; }
  TTextMemo* Memo2() const { return f_Memo2; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QPushButton* f_Close;
  TTextMemo* f_Memo1;
  QSplitter* f_Splitter1;
  TTextMemo* f_Memo2;
};
