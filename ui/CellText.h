// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

// Cell coordinates as the user types them and the hover line shows them:
// "12,34", also with spaces or a semicolon between the numbers.
std::optional<QPoint> ParseCellText(const QString& text);
QString CellText(QPoint cell);
