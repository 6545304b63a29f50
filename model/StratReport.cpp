// SPDX-License-Identifier: MIT
#include "model/StratReport.h"

#include <QCoreApplication>
#include <QDir>

QString StratWarningText(const TStratReport& report) {
  // Only Number gets the number heading; any other kind, Format included, gets the format one.
  const bool number = report.Kind == TStratReport::TKind::Number;
  QString text = number ? QCoreApplication::translate("TStratReport", "Number error in file \"%1\" at line %2:")
                        : QCoreApplication::translate("TStratReport", "Format error in file \"%1\" at line %2:");
  text = text.arg(QDir::toNativeSeparators(report.File)).arg(report.Line) + QStringLiteral("\r\n") + report.Text;
  // One more CR LF line follows for each bad number, in list order; an empty list adds none.
  for (const QString& bad : report.BadNumbers)
    text += QStringLiteral("\r\n") +
            QCoreApplication::translate("TStratReport", "\"%1\" is not a valid whole number.").arg(bad);
  return text;
}
