// SPDX-License-Identifier: MIT
#pragma once

#include "model/Trade.h"

#include "model/StratBlocks.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

// One editing step of the command line; steps run in the order given.
struct TCliStep {
  enum class TKind {
    Select,
    Place,
    Erase,
    CreateMissing,
    AddRandom,
    Seed,
    Scale,
    NoBorder,
    NoResBorder,
    Block,
    Quantity,
    Icons,
    RegionResource,
    Recover
  };
  TKind Kind;
  std::vector<int> Items{}; // Select: list box items (item 0 is "Все регионы", every region)
  int16_t X = 0;            // Place, Erase: the cell
  int16_t Y = 0;
  QString Name{};                        // Place, Quantity: the resource name
  int32_t Quantity = -1;                 // Place (-1: none given), Quantity: 1 to 99
  TShownBlock Block = TShownBlock::Both; // Block
  int16_t Count = 0;                     // AddRandom: resources per region; Scale: the scale
  bool Unique = false;                   // AddRandom
  bool WithSilk = false;                 // AddRandom
  uint64_t Seed = 0;                     // Seed
  QString Region{};                      // RegionResource: the region's name
  bool Remove = false;                   // RegionResource: -NAME (else +NAME)
};

// One output; outputs come after every step, in the order given.
struct TCliOutput {
  enum class TKind {
    Strat,
    Regions,
    List,
    Memo,
    Hover,
    Render,
    Write,
    Diff,
    Check,
    Economy,
    Trade,
    Find,
    RegionResources,
    Requirements
  };
  TKind Kind;
  int16_t XX = 0; // Hover: a pixel of the picture
  int16_t YY = 0;
  QString File{}; // Render
  QString Name{}; // Find: the resource type
};

struct TCliOptions {
  bool Help = false;
  bool Version = false;
  QString Language;        // --lang; empty: the Language key of Options.ini
  QString Campaign;        // empty: the program's folder
  QString Strat;           // empty: the campaign's own descr_strat.txt
  QString Game;            // --game; empty: the GameFolder key of Options.ini
  bool Force = false;      // --write overwrites a strategy file that changed on disk
  TTradeAssumptions Trade; // --roads, --without-trade-rights
  std::vector<TCliStep> Steps;
  std::vector<TCliOutput> Outputs;

  // The seed of the first --seed, if any: it also seeds the generator before
  // the campaign loads, so new names get the same colours on every run.
  const TCliStep* FirstSeed() const;

  // The command line's messages and --help are translated in this context.
  Q_DECLARE_TR_FUNCTIONS(TCliOptions)
};

// Arguments the command line cannot take; the program exits with code 2.
class TUsageError : public std::runtime_error {
public:
  explicit TUsageError(const QString& message) : std::runtime_error(message.toStdString()), f_Message(message) {}
  const QString& Message() const { return f_Message; }

private:
  QString f_Message;
};

// The arguments after the program's name. Throws TUsageError.
TCliOptions ParseCliArguments(const QStringList& arguments);
// The value of --lang among the arguments, checked or not; empty without one.
// The language is set before the arguments are read, so that their errors
// speak it.
QString CliLanguageArgument(const QStringList& arguments);

// The text of --help.
QString CliHelp();
// The short reminder printed after a usage error.
QString CliUsageLine();
