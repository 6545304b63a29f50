// SPDX-License-Identifier: MIT
#include "ui/WindowFont.h"

namespace {

// A function-local static, made on first use; it stays empty until SetWindowFontFamilies stores a
// list.
QStringList& ChosenFamilies() {
  static QStringList families;
  return families;
}

} // namespace

QStringList WindowFontFamilies() {
  return {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")};
}

QFont WindowFont() {
  QFont font;
  // An empty choice falls back to the default list, which is how passing an empty list restores
  // it.
  font.setFamilies(ChosenFamilies().isEmpty() ? WindowFontFamilies() : ChosenFamilies());
  font.setPointSize(8);
  return font;
}

void SetWindowFontFamilies(const QStringList& families) { ChosenFamilies() = families; }
