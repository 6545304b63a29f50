// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class TRegion;

// One thing the map check found that would break the campaign, or that the
// editor's own rules would not have made: where it is, how bad, and why.
struct TFinding {
  enum class TSeverity : uint8_t { Error, Warning, Note };
  // Which rule found it; the window and the tests tell findings apart by it.
  enum class TRule : uint8_t {
    StrayColor,           // a picture colour no description names, not sea, black or white
    NoSettlement,         // a described land region without a black cell
    ManySettlements,      // a region with more than one black cell
    ManyPorts,            // a region with more than one white cell
    UnknownType,          // a placed resource of a type the game will not know
    NoCells,              // a described region whose colour the picture lacks
    SameColor,            // a description block with the colour of an earlier one
    SameName,             // a description block with the name of an earlier one
    PortAwayFromSea,      // a white cell without sea among its eight neighbours
    ResourceOffLand,      // a resource on sea or on a colour no description names
    ResourceOnReserved,   // a resource on a settlement, port or terrain-feature cell
    CrowdedCell,          // a cell holding more than one resource
    StratLine,            // a resource line of the strategy file the reader could not take as it stands
    NotPlaced,            // described resources of a region that no cell of it bears
    HiddenType,           // a resource of a hidden type placed in the editor, which is not written
    BlockWithoutEnd,      // a resource quantity block without its "end"
    OneBlockOnly,         // a resource placed in only one of the two quantity blocks
    BadQuantity,          // a resource quantity below 1
    RepeatedLine,         // a resource placed on its cell by more than one line of a block
    SettlementPopulation, // a settlement block of descr_strat.txt without a population or region
    UndeclaredName,       // a name on a region's resource line that nothing declares
    RepeatedName,         // a name twice on one resource line
    NoResourceLine,       // a block of descr_regions.txt without its resource line
    HiddenLineCap,        // more names on the hidden_resources line than the game reads
    UnheldHidden,         // a declared hidden resource that no region holds
    UnmetRequirement,     // a building requirement naming resources that no region can meet
    BuildingsUnread,      // export_descr_buildings.txt could not be read for its requirements
  };
  TSeverity Severity;
  TRule Rule;
  bool HasCell = false;
  QPoint Cell{};                   // column, row from the bottom; when HasCell
  const TRegion* Region = nullptr; // the region concerned, when one is
  // Makes the text of the fault and the rule it breaks from the values the
  // check saw, in the interface language of the moment: a finding made
  // before a language change reads in the new language.
  std::function<QString()> Describe{};
  // The group the finding was made in: the findings of one group are made
  // anew together (see TMapCheck).
  uint64_t Group = 0;

  QString Text() const { return Describe ? Describe() : QString(); }
};

// "error", "warning" or "note", the same in every interface language: scripts
// read it.
QString SeverityWord(TFinding::TSeverity severity);

// "Error", "Warning" or "Note" in the interface language, for the window.
QString SeverityName(TFinding::TSeverity severity);

// What the rule checks, in a few words of the interface language.
QString RuleName(TFinding::TRule rule);
// What the rule checks and what to do about a finding of it, in a sentence
// or two of the interface language: the tooltip of a finding, whose own text
// says what is wrong where.
QString RuleAdvice(TFinding::TRule rule);
// Every rule, in the order of TRule.
constexpr int kRuleCount = int(TFinding::TRule::BuildingsUnread) + 1;

// The finding as caravan-cli --check prints it: "error 12,34 Region_Name:
// text", "-" for a missing cell or a region without a name.
QString FindingLine(const TFinding& finding);
