// SPDX-License-Identifier: MIT
#include "model/check/Finding.h"

#include "model/Region.h"

QString SeverityWord(TFinding::TSeverity severity) {
  switch (severity) {
  case TFinding::TSeverity::Error:
    return QStringLiteral("error");
  case TFinding::TSeverity::Warning:
    return QStringLiteral("warning");
  case TFinding::TSeverity::Note:
    return QStringLiteral("note");
  }
  return QString();
}

QString FindingLine(const TFinding& finding) {
  const QString cell =
      finding.HasCell ? QStringLiteral("%1,%2").arg(finding.Cell.x()).arg(finding.Cell.y()) : QStringLiteral("-");
  const QString region =
      finding.Region && !finding.Region->Name().isEmpty() ? finding.Region->Name() : QStringLiteral("-");
  return SeverityWord(finding.Severity) + u' ' + cell + u' ' + region + QStringLiteral(": ") + finding.Text;
}
