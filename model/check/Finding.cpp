// SPDX-License-Identifier: MIT
#include "model/check/Finding.h"

#include "model/Region.h"

#include <QCoreApplication>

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

QString RuleName(TFinding::TRule rule) {
  using R = TFinding::TRule;
  const char* name = "";
  switch (rule) {
  case R::StrayColor:
    name = QT_TRANSLATE_NOOP("MapCheck", "Colour no region has");
    break;
  case R::NoSettlement:
    name = QT_TRANSLATE_NOOP("MapCheck", "No settlement");
    break;
  case R::ManySettlements:
    name = QT_TRANSLATE_NOOP("MapCheck", "Several settlements");
    break;
  case R::ManyPorts:
    name = QT_TRANSLATE_NOOP("MapCheck", "Several ports");
    break;
  case R::UnknownType:
    name = QT_TRANSLATE_NOOP("MapCheck", "Type the game does not know");
    break;
  case R::NoCells:
    name = QT_TRANSLATE_NOOP("MapCheck", "Region without cells");
    break;
  case R::SameColor:
    name = QT_TRANSLATE_NOOP("MapCheck", "Colour given twice");
    break;
  case R::SameName:
    name = QT_TRANSLATE_NOOP("MapCheck", "Name given twice");
    break;
  case R::PortAwayFromSea:
    name = QT_TRANSLATE_NOOP("MapCheck", "Port away from the sea");
    break;
  case R::ResourceOffLand:
    name = QT_TRANSLATE_NOOP("MapCheck", "Resource off land");
    break;
  case R::ResourceOnReserved:
    name = QT_TRANSLATE_NOOP("MapCheck", "Resource on a settlement, port or feature");
    break;
  case R::CrowdedCell:
    name = QT_TRANSLATE_NOOP("MapCheck", "Several resources on a cell");
    break;
  case R::StratLine:
    name = QT_TRANSLATE_NOOP("MapCheck", "Strategy line not taken");
    break;
  case R::NotPlaced:
    name = QT_TRANSLATE_NOOP("MapCheck", "Described resource not placed");
    break;
  case R::HiddenType:
    name = QT_TRANSLATE_NOOP("MapCheck", "Hidden type placed");
    break;
  case R::BlockWithoutEnd:
    name = QT_TRANSLATE_NOOP("MapCheck", "Quantity block without end");
    break;
  case R::OneBlockOnly:
    name = QT_TRANSLATE_NOOP("MapCheck", "Resource in one quantity block only");
    break;
  case R::BadQuantity:
    name = QT_TRANSLATE_NOOP("MapCheck", "Quantity below 1");
    break;
  case R::RepeatedLine:
    name = QT_TRANSLATE_NOOP("MapCheck", "Resource placed by several lines");
    break;
  }
  return QCoreApplication::translate("MapCheck", name);
}

QString FindingLine(const TFinding& finding) {
  const QString cell =
      finding.HasCell ? QStringLiteral("%1,%2").arg(finding.Cell.x()).arg(finding.Cell.y()) : QStringLiteral("-");
  const QString region =
      finding.Region && !finding.Region->Name().isEmpty() ? finding.Region->Name() : QStringLiteral("-");
  return SeverityWord(finding.Severity) + u' ' + cell + u' ' + region + QStringLiteral(": ") + finding.Text();
}
