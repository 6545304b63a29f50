// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that reports a left click, for the palette's names.
class TClickLabel : public QLabel {
  Q_OBJECT
public:
  explicit TClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
  void Clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
