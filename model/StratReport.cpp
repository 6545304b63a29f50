// SPDX-License-Identifier: MIT
#include "model/StratReport.h"

QString StratWarningText(const TStratReport& report) {
  const bool number = report.Kind == TStratReport::TKind::Number;
  QString text = number ? QStringLiteral("Ошибка чтения числа") : QStringLiteral("Ошибка формата");
  text += QStringLiteral(" в файле \"") + report.File + QStringLiteral("\" в строке ") + QString::number(report.Line) +
          QStringLiteral(":\r\n") + report.Text;
  for (const QString& bad : report.BadNumbers)
    text += QStringLiteral("\r\n\"") + bad + QStringLiteral("\" не является корректным целым числом.");
  return text;
}
