// SPDX-License-Identifier: MIT
#include "model/check/Finding.h"

#include "model/Region.h"

#include <QCoreApplication>

// Turns a finding's severity and rule into text: fixed English words for the one-line report,
// translated names for display, and a translated name and advice for each rule. The rule texts are
// marked with QT_TRANSLATE_NOOP, which leaves each literal unchanged and only lets Qt's extraction
// tool collect it under the "MapCheck" context. The translation happens once, at the end of each
// function and with that same context, when the text is asked for. FindingLine joins the severity
// word, the cell, the region name and the finding's own text into one line.
QString SeverityWord(TFinding::TSeverity severity) {
  switch (severity) {
  case TFinding::TSeverity::Error:
    return QStringLiteral("error");
  case TFinding::TSeverity::Warning:
    return QStringLiteral("warning");
  case TFinding::TSeverity::Note:
    return QStringLiteral("note");
  }
  // Reached only for a value outside the three severities; the result is then empty.
  return QString();
}

// Unlike SeverityWord, these words are translated, because they are meant for display rather than
// for the fixed-form line.
QString SeverityName(TFinding::TSeverity severity) {
  switch (severity) {
  case TFinding::TSeverity::Error:
    return QCoreApplication::translate("MapCheck", "Error");
  case TFinding::TSeverity::Warning:
    return QCoreApplication::translate("MapCheck", "Warning");
  case TFinding::TSeverity::Note:
    return QCoreApplication::translate("MapCheck", "Note");
  }
  return QString();
}

QString RuleName(TFinding::TRule rule) {
  using R = TFinding::TRule;
  // Starts empty, so a rule that no case matches keeps the empty literal.
  const char* name = "";
  switch (rule) {
  case R::StrayColor:
    // QT_TRANSLATE_NOOP yields the literal unchanged; only the translate call at the end turns it
    // into the current language, so the context here and the one there must match.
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
  case R::SettlementPopulation:
    name = QT_TRANSLATE_NOOP("MapCheck", "Settlement without population");
    break;
  case R::UndeclaredName:
    name = QT_TRANSLATE_NOOP("MapCheck", "Undeclared region resource");
    break;
  case R::RepeatedName:
    name = QT_TRANSLATE_NOOP("MapCheck", "Region resource named twice");
    break;
  case R::NoResourceLine:
    name = QT_TRANSLATE_NOOP("MapCheck", "Region block without resource line");
    break;
  case R::HiddenLineCap:
    name = QT_TRANSLATE_NOOP("MapCheck", "Too many hidden resources");
    break;
  case R::UnheldHidden:
    name = QT_TRANSLATE_NOOP("MapCheck", "Hidden resource no region holds");
    break;
  case R::UnmetRequirement:
    name = QT_TRANSLATE_NOOP("MapCheck", "Requirement no region can meet");
    break;
  case R::BuildingsUnread:
    name = QT_TRANSLATE_NOOP("MapCheck", "Buildings file not read");
    break;
  }
  // Translated when called, so the name follows the language that is set at that moment.
  return QCoreApplication::translate("MapCheck", name);
}

// Follows the same pattern as RuleName: each rule's advice is a marked literal, translated on
// return. All findings of one rule share this advice, while their Describe texts differ.
QString RuleAdvice(TFinding::TRule rule) {
  using R = TFinding::TRule;
  const char* advice = "";
  switch (rule) {
  case R::StrayColor:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck",
        "Every colour of map_regions.tga must be a described region's, sea, black (a settlement) or white (a port). "
        "Paint these cells in a region's colour, or describe a region of this colour in descr_regions.txt.");
    break;
  case R::NoSettlement:
    advice = QT_TRANSLATE_NOOP("MapCheck", "Each land region needs exactly one black pixel in map_regions.tga, its "
                                           "settlement. Put one black pixel inside the region.");
    break;
  case R::ManySettlements:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck",
        "A region may have only one black pixel, its settlement. Paint all but one of them in the region's colour.");
    break;
  case R::ManyPorts:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "A region may have at most one white pixel, its port. Paint the others in the region's colour.");
    break;
  case R::UnknownType:
    advice = QT_TRANSLATE_NOOP("MapCheck", "The game stops at start-up on a resource of a type it does not know. Erase "
                                           "the resource, or add its type to the campaign's list of types.");
    break;
  case R::NoCells:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A region described in descr_regions.txt but without a pixel of its colour "
                                           "in map_regions.tga has no land. Paint its cells, or take its block out.");
    break;
  case R::SameColor:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "Each block of descr_regions.txt needs a colour of its own: the cells of a colour go to the first "
                    "block that has it. Give this block another colour and paint its cells in it.");
    break;
  case R::SameName:
    advice =
        QT_TRANSLATE_NOOP("MapCheck", "Each block of descr_regions.txt needs a name of its own. Rename this block.");
    break;
  case R::PortAwayFromSea:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A port (white pixel) must touch the sea among its eight neighbours, or no "
                                           "ship reaches it. Move it next to a sea cell.");
    break;
  case R::ResourceOffLand:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "Resources belong on the land cells of described regions. Erase this one, or place it on land.");
    break;
  // The game accepts such a resource, so this rule is raised as a note, and the advice asks for a
  // move only if the placement was not meant.
  case R::ResourceOnReserved:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "The game takes a resource on a settlement, port or terrain-feature cell, but the editor's random "
                    "placement keeps them off such cells. Move it if it was not meant to stand there.");
    break;
  case R::CrowdedCell:
    advice = QT_TRANSLATE_NOOP("MapCheck", "The game takes several resources on one cell, but the map shows only the "
                                           "last. Give each a cell of its own if they were not meant to share it.");
    break;
  case R::StratLine:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A resource line of descr_strat.txt that places nothing as it stands; "
                                           "writing keeps it as it is. Correct the line in the file, or take it out.");
    break;
  case R::NotPlaced:
    advice = QT_TRANSLATE_NOOP("MapCheck", "Each resource a region's description names should stand on a cell of the "
                                           "region. \"Create missing resources\" places them, or place them by hand.");
    break;
  case R::HiddenType:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A resource of a hidden type stays on the map but is not written into "
                                           "descr_strat.txt. Erase it, or place a visible type instead.");
    break;
  case R::BlockWithoutEnd:
    advice = QT_TRANSLATE_NOOP("MapCheck",
                               "A resource quantity block of descr_strat.txt must close with an \"end\" line; without "
                               "it the lines after it are read as the block's. Add the \"end\" line in the file.");
    break;
  case R::OneBlockOnly:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck",
        "A remastered campaign places its resources in both quantity blocks; this one is missing when the game's "
        "resource quantities are set the other way. Show both blocks and place it again, or erase it.");
    break;
  case R::BadQuantity:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "The game wants a resource quantity of at least 1. Set the quantity with + over the cell.");
    break;
  // Goes with the RepeatedLine note, which lists the quantity of each copy so that the lines can
  // be compared.
  case R::RepeatedLine:
    advice = QT_TRANSLATE_NOOP("MapCheck", "Each line places one more of the resource, and the game trades each. "
                                           "Keep the lines if that is meant; erase the cell and place one if not.");
    break;
  case R::SettlementPopulation:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A settlement block of descr_strat.txt needs a \"region NAME\" line and a "
                                           "\"population N\" line. Add the missing one in a text editor.");
    break;
  case R::UndeclaredName:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "A name on a region's resource line that neither the campaign's type list nor the "
                    "hidden_resources line of export_descr_buildings.txt declares is a classic cause of a crash at "
                    "start. Remove it from the region, replace it with a declared name, or declare it.");
    break;
  case R::RepeatedName:
    advice = QT_TRANSLATE_NOOP("MapCheck", "A region holds a resource once however often its line names it. Remove "
                                           "the name and add it once.");
    break;
  // Goes with the warning for a region line that is not editable; names on such a line are also
  // not counted as held by the unheld-hidden check.
  case R::NoResourceLine:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "After the colour line a block of descr_regions.txt needs its resource line (names, or none); "
                    "without it the triumph value is read in its place and the lines after it shift. Add the line "
                    "in a text editor; until then the region's resources are not edited here.");
    break;
  case R::HiddenLineCap:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "The first game reads at most 64 names of the hidden_resources line; the later game's mods "
                    "ship more, which the community reports to work. Take out names no requirement uses.");
    break;
  // Its finding carries no region or cell, because the hidden name it reports is held by no
  // region.
  case R::UnheldHidden:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "A hidden resource that no region's line holds makes the requirements naming it never met, "
                    "unless a script adds it while the campaign runs. Add it to the regions meant to have it, or "
                    "leave it if that is meant; never delete a declared hidden type the victory conditions use.");
    break;
  case R::UnmetRequirement:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "No region's resource line and no placed resource lets the building level, the recruit or "
                    "the bonus be had anywhere on this map, unless a script adds the resource while the campaign "
                    "runs. Add the name to the regions meant to have it (the Requirements page tints the regions "
                    "able to meet each requirement), or leave it if the campaign means it.");
    break;
  case R::BuildingsUnread:
    advice = QT_TRANSLATE_NOOP(
        "MapCheck", "The requirements of export_descr_buildings.txt could not be read, so what the resources "
                    "unlock is not judged. The game reads the file at start: mend it or restore it.");
    break;
  }
  // A rule that no case matches arrives here with the empty literal.
  return QCoreApplication::translate("MapCheck", advice);
}

// Fields are separated by single spaces, and the text follows ": ". For an error at cell 12,7 of a
// region named "North", the line starts "error 12,7 North: ". A finding with no cell, no region,
// or a region with an empty name shows "-" in that place.
QString FindingLine(const TFinding& finding) {
  const QString cell =
      finding.HasCell ? QStringLiteral("%1,%2").arg(finding.Cell.x()).arg(finding.Cell.y()) : QStringLiteral("-");
  const QString region =
      finding.Region && !finding.Region->Name().isEmpty() ? finding.Region->Name() : QStringLiteral("-");
  // Uses SeverityWord rather than SeverityName, so the leading word stays English whatever the
  // interface language is.
  return SeverityWord(finding.Severity) + u' ' + cell + u' ' + region + QStringLiteral(": ") + finding.Text();
}
