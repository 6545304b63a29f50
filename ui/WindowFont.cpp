// SPDX-License-Identifier: MIT
#include "ui/WindowFont.h"

#include <QStringList>

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPointSize(8);
  return font;
}
