// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPushButton;
class QSplitter;
class TTextMemo;

// The text window: the region summary on the left, the produced strategy
// lines on the right, side by side to copy from. It is created hidden and shown
// without blocking the main window; Escape or its Close button hides it.
class TTextsWindow : public QWidget {
  Q_OBJECT
public:
  explicit TTextsWindow(QWidget* parent = nullptr);

  // The caption names the campaign the texts come from.
  void SetCampaign(const QString& name);

  TTextMemo* RegionsMemo() const { return f_RegionsMemo; }
  QSplitter* Splitter() const { return f_Splitter; }
  TTextMemo* StratMemo() const { return f_StratMemo; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QPushButton* f_Close;
  TTextMemo* f_RegionsMemo;
  QSplitter* f_Splitter;
  TTextMemo* f_StratMemo;
};
