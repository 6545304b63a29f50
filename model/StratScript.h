// SPDX-License-Identifier: MIT
#pragma once

#include "model/StratBlocks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

// descr_strat.txt as it was read: its bytes, its encoding and its lines, and
// which lines placed which resources. The writer copies every line it keeps
// from these bytes, so a file comes back exactly as it was wherever the user
// changed nothing.
class TStratScript {
public:
  // The encodings the game's text files come in: a byte-order mark selects
  // UTF-8 or UTF-16, otherwise the file is Windows-1251.
  enum class TEncoding : uint8_t { Windows1251, Utf8, Utf16LE, Utf16BE };

  // One line: where its text starts in the bytes, how long it is, and how many
  // bytes its line end takes (0 for a last line without one).
  struct TLine {
    uint32_t Offset;
    uint32_t Length;
    uint8_t EndLength;
  };

  // A resource line that placed a resource, or named one already placed at
  // its cell. The resource is known by its name's catalogue entry and its
  // cell, never by the object: a resource erased and placed again, or put
  // back by undo, still finds its line.
  struct TPlacedLine {
    int32_t Line; // index into the lines
    int16_t NameId;
    int16_t x;
    int16_t y;
    TResBlock Block = TResBlock::Outside;
    int32_t Quantity = -1; // as the line gave it; -1 for a line without one
  };

  TStratScript(QByteArray bytes, QString fileName);
  // Reads the file and notes its size and time; throws TFileError naming it.
  static TStratScript ReadFile(const QString& path);

  const QString& FileName() const { return f_FileName; }
  const QByteArray& Bytes() const { return f_Bytes; }
  TEncoding Encoding() const { return f_Encoding; }
  // The size and modification time the file had when it was read (invalid
  // time for a script that did not come from a file).
  qint64 ReadSize() const { return f_ReadSize; }
  const QDateTime& ReadTime() const { return f_ReadTime; }
  void SetReadStamp(qint64 size, const QDateTime& time) {
    f_ReadSize = size;
    f_ReadTime = time;
  }

  int32_t LineCount() const { return int32_t(f_Lines.size()); }
  const TLine& Line(int32_t i) const { return f_Lines[size_t(i)]; }
  // The line's bytes, without or with its line end.
  QByteArrayView LineBytes(int32_t i) const;
  QByteArrayView LineBytesWithEnd(int32_t i) const;
  QString LineText(int32_t i) const;
  // Bytes of the file's encoding as text.
  QString Decode(QByteArrayView bytes) const;
  // Which line this is, across writes: a line kept by a rewrite, or put back
  // after an erasure was undone, keeps its number; every other line gets a
  // number no line had before.
  uint32_t LineId(int32_t i) const { return f_LineIds[size_t(i)]; }
  // Gives the lines the numbers of the lines they were (one per line).
  void SetLineIds(std::vector<uint32_t> ids);
  // A number for a line that is new to every script.
  static uint32_t NewLineId();
  // Whether the line's first word may be the resource keyword. Most lines of
  // a script are other statements: they are told apart on the bytes, without
  // being decoded.
  bool MayBeResourceLine(int32_t i) const;

  // The bytes of the file's first line end (CR LF when it has none), which
  // added lines take.
  QByteArray LineEnd() const;
  // The text in the file's encoding; false in *ok when a character has no
  // code there.
  QByteArray Encode(QStringView text, bool* ok) const;
  // The bytes before the first line (a byte-order mark), and after the last
  // one (the odd byte of a UTF-16 file cut short).
  int BomSize() const { return f_BomSize; }
  QByteArrayView Tail() const { return QByteArrayView(f_Bytes).last(f_TailSize); }

  const std::vector<TPlacedLine>& PlacedLines() const { return f_Placed; }
  void AddPlacedLine(const TPlacedLine& placed) { f_Placed.push_back(placed); }

  // The resource quantity blocks of a remastered script, in file order; none
  // in an older one.
  const std::vector<TBlockSpan>& Blocks() const { return f_Blocks; }
  void SetBlocks(std::vector<TBlockSpan> blocks) { f_Blocks = std::move(blocks); }
  // Finds the blocks anew from the lines (the reader finds them as it reads).
  void FindBlocks();

private:
  void SplitLines();

  QString f_FileName;
  QByteArray f_Bytes;
  TEncoding f_Encoding = TEncoding::Windows1251;
  int f_BomSize = 0;
  int f_TailSize = 0;
  qint64 f_ReadSize = -1;
  QDateTime f_ReadTime;
  std::vector<TLine> f_Lines;
  std::vector<uint32_t> f_LineIds;
  std::vector<TPlacedLine> f_Placed;
  std::vector<TBlockSpan> f_Blocks;
};
