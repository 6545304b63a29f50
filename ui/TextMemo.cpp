// SPDX-License-Identifier: MIT
#include "ui/TextMemo.h"

#include <QEvent>

namespace {
constexpr int kTabColumns = 8; // tab stops eight characters apart, as plain text editors set them
} // namespace

TTextMemo::TTextMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  UpdateTabStops();
}

void TTextMemo::SetText(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(lines);
}

void TTextMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    UpdateTabStops();
}

void TTextMemo::UpdateTabStops() { setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * kTabColumns); }
