// SPDX-License-Identifier: MIT
// The records of an edit journal, one a line, fields separated by tabs. An
// edit is recorded by its result where chance made it, else by what was
// asked, which makes the same result on the same map:
//
//   place     X Y NAME QUANTITY      a resource placed (quantity -1: none)
//   erase     X Y                    every resource of a cell erased
//   quantity  X Y NAME QUANTITY      a placed resource's quantity
//   fill      add|create QUANTITY {NAME X Y AMOUNT}...
//                                    the resources a fill placed, in order
//   lines     add|remove|replace NAME TO REGION...
//                                    a name added to, removed from or
//                                    replaced in regions' resource lines
//   net       ENTRY...               the unsaved edits at the journal's start
//                                    (one step): E NAME X Y (erase),
//                                    P NAME X Y AMOUNT (place),
//                                    Q NAME X Y AMOUNT (quantity),
//                                    S NAME X Y IN Q0 Q1 Q2 M0 M1 M2 (a state
//                                    in the quantity blocks, M a list like
//                                    "5,7" or "-"), L REGION COUNT NAME...
//                                    (a resource line)
//   index     K                      undo, redo or a jump: K steps stand
//   block     enabled|disabled|both  another quantity block shown
//   picture   PATH SIZE SHA1         another region picture read; the
//                                    history starts again
#pragma once

#include "model/StratBlocks.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace JournalRecord {
inline const QString kPlace = QStringLiteral("place");
inline const QString kErase = QStringLiteral("erase");
inline const QString kQuantity = QStringLiteral("quantity");
inline const QString kFill = QStringLiteral("fill");
inline const QString kLines = QStringLiteral("lines");
inline const QString kNet = QStringLiteral("net");
inline const QString kIndex = QStringLiteral("index");
inline const QString kBlock = QStringLiteral("block");
inline const QString kPicture = QStringLiteral("picture");
} // namespace JournalRecord

// The record of another region picture read from `path`.
QStringList PictureRecord(const QString& path);
// The size and SHA-1 of a file, as the journal names them ("-1", "-" for
// a file that cannot be read).
QStringList FileStamp(const QString& path);
// A shown block as a block record names it, and back.
QString BlockWord(TShownBlock block);
std::optional<TShownBlock> BlockOfWord(const QString& word);

// Why the fields are no record of this version, in the interface language;
// empty when they are one.
QString JournalRecordProblem(const QStringList& fields);
// The number of fields of the net record's entry that starts at field i
// (its letter included); 0 for no entry this version knows. The fields
// themselves are not checked.
qsizetype NetEntrySize(const QStringList& fields, qsizetype i);
// Whether the record is a step of the history (an edit).
bool IsJournalStep(const QStringList& fields);

// The history as the journal tells it: the steps recorded, how many steps of
// the document's history each made when replayed (a step that no longer
// applies makes none, the unsaved edits at the start may make several), and
// how many stand.
class TJournalHistory {
public:
  // A step recorded: the steps above the index go, as an undo stack drops them.
  void Pushed(int stackSteps = 1);
  // K steps stand; false when fewer were recorded.
  bool MoveTo(int index);
  // Another region picture: the history starts again, its edits stay.
  void Clear();
  int Index() const { return f_Index; }
  int Count() const { return int(f_Below.size()) - 1; }
  // The document's history index that stands for Index().
  int StackIndex() const;
  // The edits in effect: those standing, with those before a picture.
  int InEffect() const { return f_Kept + f_Index; }
  // Follows one record (used to count, with every step making one).
  void Take(const QStringList& fields);

private:
  std::vector<int> f_Below{0}; // f_Below[i]: the document's steps the first i make
  int f_Index = 0;
  int f_Kept = 0;
};
