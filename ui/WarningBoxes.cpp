// SPDX-License-Identifier: MIT
#include "ui/WarningBoxes.h"

#include "ui/Dialogs.h"

void TWarningBoxes::Warning(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  ShowWarningBox(f_Parent, lines);
}
