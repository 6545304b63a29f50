// SPDX-License-Identifier: MIT
#include "ui/WarningBoxes.h"

#include "ui/Dialogs.h"

void TWarningBoxes::Warning(const QString& text) {
  if (f_Skipping)
    return;
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The box's answer becomes the skipping flag, so once the user skips, nothing more shows until
  // StartFile.
  f_Skipping = ShowWarningBoxOrSkip(f_Parent, lines);
}
