// SPDX-License-Identifier: MIT
// The strategy file's resource lines that the reader could not take as they
// stand: the game stops at a line it cannot read, and a line off the map or
// of a name it does not know places nothing it can use.
#include "model/check/CheckRules.h"

#include "model/Map.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using TKind = TStratReport::TKind;

// Turns the reports that the strategy file's reader left on the map into findings, one per report,
// in report order. CheckStratLines picks the rule and severity from each report's kind and points
// at a cell when the reported cell exists. The text is built later by ReportText from a copy of
// the report and the map size taken at check time; Quoted formats the bad numbers for it.
QString Quoted(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts)
    quoted.append(u'"' + text + u'"');
  return quoted.join(QStringLiteral(", "));
}

// For every kind, the place is the file's name without its folder plus the line number, and the
// line's own text is trimmed.
QString ReportText(const TStratReport& report, int mapWidth, int mapHeight) {
  const QString where =
      QCoreApplication::translate("MapCheck", "%1 line %2").arg(QFileInfo(report.File).fileName()).arg(report.Line);
  const QString line = report.Text.trimmed();
  switch (report.Kind) {
  case TKind::Format:
    return QCoreApplication::translate(
               "MapCheck",
               "%1: \"%2\" is no resource line of the form: resource NAME, X, Y (a quantity may come before X); "
               "the line places nothing")
        .arg(where, line);
  case TKind::Number:
    // Every bad number is quoted and the quoted numbers are joined with commas into the single %2.
    return QCoreApplication::translate("MapCheck",
                                       "%1: %2 is no whole number from 0 to 2147483647; the line \"%3\" places nothing")
        .arg(where, Quoted(report.BadNumbers), line);
  case TKind::OffMap:
    return QCoreApplication::translate(
               "MapCheck", "%1: cell %2,%3 lies off the map of %4 x %5 cells; the resource \"%6\" is on no cell")
        .arg(where)
        .arg(report.x)
        .arg(report.y)
        .arg(mapWidth)
        .arg(mapHeight)
        .arg(report.Name);
  case TKind::UnknownName:
    return QCoreApplication::translate(
               "MapCheck",
               "%1: the resource name \"%2\" is in no resource list; it was placed under a hidden type and is "
               "left out of the produced lines")
        .arg(where, report.Name);
  case TKind::NoBlockEnd:
    return QCoreApplication::translate("MapCheck",
                                       "%1: the block \"%2\" has no \"end\" before the next block or the first "
                                       "faction; it was read as ending there")
        .arg(where, line);
  case TKind::NoPopulation:
    // A report with no name means the settlement block named no region, so a separate text is used
    // for it.
    return report.Name.isEmpty()
               ? QCoreApplication::translate("MapCheck",
                                             "%1: the settlement block names no region; no settlement's population "
                                             "comes from it")
                     .arg(where)
               : QCoreApplication::translate("MapCheck",
                                             "%1: the settlement block of region \"%2\" gives no population the game "
                                             "can read; the land trade estimate counts none for it")
                     .arg(where, report.Name);
  case TKind::NoRegion:
    return QCoreApplication::translate("MapCheck",
                                       "%1: cell %2,%3 belongs to no region; the resource \"%4\" was not placed")
        .arg(where)
        .arg(report.x)
        .arg(report.y)
        .arg(report.Name);
  }
  // Reached only by a kind that no case matches; the place alone is shown.
  return where;
}

} // namespace

void CheckStratLines(const TMap& map, std::vector<TFinding>& out) {
  for (const TStratReport& report : map.StratReports()) {
    // Warning and StratLine by default; NoBlockEnd and NoPopulation take their own rules, and
    // NoBlockEnd is also raised to an error.
    TFinding finding{TFinding::TSeverity::Warning, TFinding::TRule::StratLine};
    if (report.Kind == TKind::NoBlockEnd)
      finding = {TFinding::TSeverity::Error, TFinding::TRule::BlockWithoutEnd};
    if (report.Kind == TKind::NoPopulation)
      finding = {TFinding::TSeverity::Warning, TFinding::TRule::SettlementPopulation};
    // Only these two kinds point at a cell, and only when the map has one at the reported point;
    // an off-map line has no cell to point at.
    if (report.Kind == TKind::UnknownName || report.Kind == TKind::NoRegion) {
      if (const TCell* cell = map.GetCell(report.x, report.y)) {
        finding.HasCell = true;
        finding.Cell = QPoint(report.x, report.y);
        finding.Region = cell->Region();
      }
    }
    // The report is copied into the closure, so the finding no longer depends on the map's list of
    // reports once it is made.
    finding.Describe = [report, width = map.Width(), height = map.Height()] {
      return ReportText(report, width, height);
    };
    out.push_back(std::move(finding));
  }
}
