// SPDX-License-Identifier: MIT
#include "ui/CellText.h"

#include <QRegularExpression>

std::optional<QPoint> ParseCellText(const QString& text) {
  // Each number has an optional minus and at most six digits, and one comma, semicolon or space
  // separates them, so " -3 ; 40 " gives (-3,40) and "12 34" gives (12,34).
  static const QRegularExpression pattern(QStringLiteral(R"(^\s*(-?\d{1,6})\s*[,; ]\s*(-?\d{1,6})\s*$)"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

QString CellText(QPoint cell) { return QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y()); }
