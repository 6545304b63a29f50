// SPDX-License-Identifier: MIT
#include "model/JournalRecords.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace {

bool IsInt(const QString& text) {
  bool ok = false;
  text.toLongLong(&ok);
  return ok;
}

// Each listed position must exist and hold an integer; a position past the end fails rather than
// being read.
bool AllInts(const QStringList& fields, std::initializer_list<int> at) {
  for (const int i : at)
    if (i >= fields.size() || !IsInt(fields[i]))
      return false;
  return true;
}

// A list of numbers in an S entry: "-" or "5,7".
bool IsIntList(const QString& text) {
  if (text == u"-")
    return true;
  const QStringList parts = text.split(u',');
  return std::all_of(parts.begin(), parts.end(), IsInt);
}

// The net record's entries, from field 1: each starts with its letter.
bool NetEntriesWell(const QStringList& f) {
  // Walks the entries with NetEntrySize: an unknown letter gives 0 and fails the size test, and an
  // entry running past the end fails too. Example: net E a 1 2 P b 3 4 9 walks i = 1, 5, then 10,
  // which is the size, so it holds. A record with no entries holds as well.
  qsizetype i = 1;
  while (i < f.size()) {
    const QString& kind = f[i];
    const qsizetype size = NetEntrySize(f, i);
    if (size < 3 || i + size > f.size())
      return false;
    // An L entry's names are free text. Every other entry has X and Y at i+2 and i+3; after them
    // come P and Q's AMOUNT, or S's IN and Q0..Q2 as integers (k 4 to 7) and M0..M2 as lists (k 8
    // to 10).
    if (kind != u"L") {
      if (!IsInt(f[i + 2]) || !IsInt(f[i + 3]))
        return false;
      for (qsizetype k = 4; k < size; ++k)
        if (kind == u"S" && k >= 8 ? !IsIntList(f[i + k]) : !IsInt(f[i + k]))
          return false;
    }
    i += size;
  }
  return true;
}

// Checks the field count and the number fields of each kind, as in the header's table. Fill needs
// whole NAME X Y AMOUNT groups after its three fields. Lines needs at least one region after NAME
// and TO.
bool Well(const QStringList& f) {
  using namespace JournalRecord;
  const QString& kind = f.front();
  const auto n = f.size();
  if (kind == kPlace || kind == kQuantity)
    return n == 5 && AllInts(f, {1, 2, 4});
  if (kind == kErase)
    return n == 3 && AllInts(f, {1, 2});
  if (kind == kFill) {
    if (n < 3 || (f[1] != u"add" && f[1] != u"create") || !IsInt(f[2]) || (n - 3) % 4 != 0)
      return false;
    for (qsizetype i = 3; i < n; i += 4)
      if (!AllInts(f, {int(i + 1), int(i + 2), int(i + 3)}))
        return false;
    return true;
  }
  if (kind == kLines)
    return n >= 5 && (f[1] == u"add" || f[1] == u"remove" || f[1] == u"replace");
  if (kind == kNet)
    return NetEntriesWell(f);
  if (kind == kIndex)
    return n == 2 && AllInts(f, {1}) && f[1].toInt() >= 0;
  if (kind == kBlock)
    return n == 2 && BlockOfWord(f[1]).has_value();
  if (kind == kPicture)
    return n == 4 && AllInts(f, {2});
  return false;
}

} // namespace

// L reads its count from field i+2 only when that field exists. Example: L Coast 2 iron wine gives
// 3 + 2 = 5. A missing, unreadable or negative count gives 0.
qsizetype NetEntrySize(const QStringList& f, qsizetype i) {
  const QString& kind = f[i];
  if (kind == u"E")
    return 4; // E NAME X Y
  if (kind == u"P" || kind == u"Q")
    return 5; // and AMOUNT
  if (kind == u"S")
    return 11; // and IN, three quantities, three lists
  bool counted = false;
  const int count = i + 2 < f.size() ? f[i + 2].toInt(&counted) : 0;
  if (kind == u"L" && counted && count >= 0)
    return 3 + count; // L REGION COUNT NAME...
  return 0;
}

QStringList FileStamp(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {QStringLiteral("-1"), QStringLiteral("-")};
  // A fingerprint, not a seal: SHA-1 reads the 5 MB of a big campaign four
  // times faster than SHA-256 here.
  QCryptographicHash hash(QCryptographicHash::Sha1);
  // The hash is read straight from the open file. Its size is taken after reading.
  hash.addData(&file);
  return {QString::number(file.size()), QString::fromLatin1(hash.result().toHex())};
}

// Four fields: picture, PATH, SIZE and SHA1, the count the reader's check expects.
QStringList PictureRecord(const QString& path) { return QStringList{JournalRecord::kPicture, path} + FileStamp(path); }

QString BlockWord(TShownBlock block) {
  switch (block) {
  case TShownBlock::Enabled:
    return QStringLiteral("enabled");
  case TShownBlock::Disabled:
    return QStringLiteral("disabled");
  case TShownBlock::Both:
    break;
  }
  // Both, and any value the switch does not name, come out as "both".
  return QStringLiteral("both");
}

// Tries each known block's word, so any other word gives nullopt, and a block record holding it
// fails the check.
std::optional<TShownBlock> BlockOfWord(const QString& word) {
  for (const TShownBlock block : {TShownBlock::Enabled, TShownBlock::Disabled, TShownBlock::Both})
    if (BlockWord(block) == word)
      return block;
  return std::nullopt;
}

bool IsJournalStep(const QStringList& fields) {
  using namespace JournalRecord;
  const QString& kind = fields.front();
  // Index, block and picture records are not steps.
  return kind == kPlace || kind == kErase || kind == kQuantity || kind == kFill || kind == kLines || kind == kNet;
}

QString JournalRecordProblem(const QStringList& fields) {
  if (Well(fields))
    return QString();
  return QCoreApplication::translate("Journal", "\"%1\" is no record this version knows").arg(fields.front());
}

// Truncating to f_Index + 1 entries drops the undone steps. Example: f_Below {0,1,2,3} at index 1
// becomes {0,1,2} at index 2 after Pushed(1).
void TJournalHistory::Pushed(int stackSteps) {
  f_Below.resize(size_t(f_Index) + 1);
  f_Below.push_back(f_Below.back() + stackSteps);
  ++f_Index;
}

bool TJournalHistory::MoveTo(int index) {
  if (index > Count())
    return false;
  // f_Below keeps its entries, so a later MoveTo can redo them.
  f_Index = index;
  return true;
}

void TJournalHistory::Clear() {
  // The standing steps move to f_Kept, so InEffect still counts them. Example: index 3 adds 3 to
  // f_Kept.
  f_Kept += f_Index;
  f_Below.assign(1, 0);
  f_Index = 0;
}

// Example: a net step that made 3 document steps, then a place, give f_Below {0,3,4}; index 1
// gives 3.
int TJournalHistory::StackIndex() const { return f_Below[size_t(f_Index)]; }

void TJournalHistory::Take(const QStringList& fields) {
  if (IsJournalStep(fields))
    Pushed();
  else if (fields.front() == JournalRecord::kIndex)
    MoveTo(fields[1].toInt());
  else if (fields.front() == JournalRecord::kPicture)
    Clear();
}
