// SPDX-License-Identifier: MIT
#pragma once

#include "model/StratScript.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

class TRegion;

// descr_regions.txt as the reader read it: its bytes and lines (a
// TStratScript, which splits and decodes every text file of the game alike),
// and where each described region's resource line is. The writer of the
// resource lines copies every other byte from here.
class TRegionsScript {
public:
  // One block of the file that described a region.
  struct TBlock {
    TRegion* Region = nullptr;
    // The line the reader took as the resource line: the first line with
    // content after the colour line; -1 when the file ended before it.
    int32_t Line = -1;
    // False when the block lacks its resource line: the line after the colour
    // is a lone number, the triumph value, which the reader took as names.
    // Such a line is never written.
    bool HasLine = false;
    QString Name; // the region's name as the block gives it
    // The names the reader took from the line, as the file writes them
    // ("none" among them when the line says so).
    QStringList Names;
  };

  TRegionsScript() = default;
  // The file's text; the blocks are added as the reader meets them.
  explicit TRegionsScript(std::unique_ptr<TStratScript> text) : f_Text(std::move(text)) {}

  // nullptr when the description came as lines of text, not from a file.
  const TStratScript* Text() const { return f_Text.get(); }
  void SetText(std::unique_ptr<TStratScript> text) { f_Text = std::move(text); }
  const std::vector<TBlock>& Blocks() const { return f_Blocks; }
  void AddBlock(TBlock block) { f_Blocks.push_back(std::move(block)); }
  void SetBlocks(std::vector<TBlock> blocks) { f_Blocks = std::move(blocks); }
  // Whether any block gives a religions line: the later game's files do,
  // the first game's never.
  bool HasReligions() const { return f_HasReligions; }
  void SetHasReligions() { f_HasReligions = true; }

private:
  std::unique_ptr<TStratScript> f_Text;
  std::vector<TBlock> f_Blocks;
  bool f_HasReligions = false;
};

// The names of a resource line's content (the line up to a comment): the
// pieces between commas, blanks and tabs around them left out; an empty
// piece is no name, so a comma at the end only closes the list. The views
// point into `content`.
QList<QStringView> ResourceLineNames(QStringView content);

// The resource lines of a descr_regions.txt read again, as the map's reader
// finds them, with no regions made (the blocks name none). Throws
// TFileError naming the file.
std::unique_ptr<TRegionsScript> ReadRegionLines(const QString& path);

// Whether a line's content is a lone whole number, as the triumph value is:
// a block whose resource line is missing gives one where its names belong.
bool IsLoneNumber(QStringView content);
