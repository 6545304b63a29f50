// SPDX-License-Identifier: MIT
#pragma once

#include "model/ErasedLines.h"
#include "model/StratScript.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TMap;
class TRes;

// descr_strat.txt rewritten for the map as it is now. Lines whose resource is
// still on the map at its cell stay byte for byte, and so does every line
// that is no resource line the reader placed; lines whose resource was
// erased go; resources placed since are new lines in the produced text's
// form and order, after the file's last resource line; a resource whose
// line an erasure took out gets that line back, after the line it followed.
// In a script with quantity blocks the map's blocks decide instead: a line
// stays while its resource stands in its block, with only its quantity's
// digits changed when that changed, and a resource new to a block gets a
// line after the block's last resource line.
struct TStratRewrite {
  QByteArray Bytes;
  // The file as it will be after writing, with the lines of every resource.
  std::unique_ptr<TStratScript> Script;
  int32_t Kept = 0;    // resource lines kept
  int32_t Removed = 0; // resource lines removed
  int32_t Added = 0;   // resource lines added (new or put back)
  // A resource name that the file's code page has no codes for; nothing can
  // be written then.
  QString Unencodable;

  // What writing does, line by line: the old file's line index or, for an
  // added line, -1 with its text; a line put back is an erased one.
  struct TStep {
    // Requantify: the old line with other quantity digits, in place.
    enum class TKind : uint8_t { Keep, Remove, Add, PutBack, Requantify };
    TKind Kind;
    int32_t OldLine;
    QString Text{};                              // Add, PutBack and Requantify
    const TErasedLines::TLine* Erased = nullptr; // PutBack only
    // Add, PutBack and Requantify: the line as the new script will know it
    // (its index there is set on writing).
    TStratScript::TPlacedLine Placed{};
    // Requantify, and PutBack with another quantity: the new line without
    // its line end.
    QByteArray Bytes{};
  };
  std::vector<TStep> Steps;
  int32_t Requantified = 0; // resource lines whose quantity changed (among the kept ones)

  bool Changed() const { return Removed > 0 || Added > 0 || Requantified > 0; }
};

// `erased`, when given, holds the lines erasures took out of the file.
TStratRewrite RewriteStrat(const TStratScript& script, const TMap& map, const TErasedLines* erased = nullptr);

// A unified diff of the rewrite against the file as read: "---" and "+++"
// headers naming `label`, "@@" hunks with three lines of context, lines
// ending with LF. Empty when nothing changes.
QString UnifiedDiff(const TStratScript& script, const TStratRewrite& rewrite, const QString& label);
