// SPDX-License-Identifier: MIT
// Reading descr_regions.txt: one block of lines per region.
#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"

#include <QVarLengthArray>
#include <utility>

// What one block of descr_regions.txt gives, with the values a block takes
// when the file ends before their lines. The resource line is a view of the
// file's text, which outlives the block.
struct TRegionBlock {
  QString Name, LegionName, CapitalName, FactionName, RebelName;
  TColor Color = kVoidColor;
  QStringView Resources;
  int32_t ResourcesLine = -1; // the line of Resources; -1 before it
  int16_t Triumph = 5;
  int16_t FarmingLevel = 5;
};

namespace {

// The line of a region's block that the next line of content is read as. A
// block's second line is the legion's name only in files that give legions,
// and after the farming level comes either a religions line or the next
// block's name.
enum class TBlockLine {
  Name,
  LegionOrCapital,
  Capital,
  Faction,
  Rebels,
  Color,
  Resources,
  Triumph,
  FarmingLevel,
  ReligionsOrName
};

// The words of a line: a colour's three numbers, or a few religions with
// their believers; longer lines take the heap.
using TWords = QVarLengthArray<QStringView, 8>;

// Maximal runs of characters other than blanks and tabs.
TWords Words(QStringView text) {
  TWords words;
  qsizetype from = -1;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool blank = i == text.size() || IsBlank(text[i]);
    if (blank && from >= 0) {
      words.append(text.sliced(from, i - from));
      from = -1;
    } else if (!blank && from < 0) {
      from = i;
    }
  }
  return words;
}

// "legion: Name" gives Name; any other line gives a null string.
QString LegionName(QStringView content) {
  const qsizetype colon = content.indexOf(u':');
  if (colon < 0 || !EqualsAsciiAnyCase(TrimmedOfBlanks(content.first(colon)), u"legion"))
    return QString();
  QString name = TrimmedOfBlanks(content.sliced(colon + 1)).toString();
  return name.isNull() ? QStringLiteral("") : name;
}

// "R G B": each of the first three words adds its rounded value when above 0.
TColor ColorLine(QStringView content) {
  const TWords words = Words(content);
  TColor color = 0;
  for (int i = 0; i < 3 && i < words.size(); ++i) {
    double v = ReadLeadingNumber(words[i]);
    if (v > 255)
      v = 255;
    if (v > 0)
      color += TColor(RoundHalfEven(v)) << (8 * i);
  }
  return color;
}

int16_t BlockNumber(QStringView content) { return ClampRound16(ReadLeadingNumber(content), 0, 32767); }

// The words of a religion line: between the braces of "religions { ... }",
// or all words of the line.
TWords ReligionWords(QStringView content) {
  const qsizetype open = content.indexOf(u'{') + 1; // counted from 1, 0 when none
  const qsizetype close = content.indexOf(u'}') + 1;
  if (open >= 10 && close > open && EqualsAsciiAnyCase(TrimmedOfBlanks(content.first(open - 1)), u"religions"))
    return Words(content.sliced(open, close - open - 1));
  return Words(content);
}

// A number of believers; a decimal comma counts as a point.
int32_t Citizens(QStringView word) {
  const double v =
      word.contains(u',') ? ReadLeadingNumber(word.toString().replace(u',', u'.')) : ReadLeadingNumber(word);
  return ClampRound32(v, INT32_MIN, INT32_MAX);
}

} // namespace

void TMap::LoadDescrRegions(const QStringList& lines) {
  LoadDescrRegions(QList<QStringView>(lines.begin(), lines.end()));
}

namespace {

// Walks the blocks of descr_regions.txt: `described` takes each block once
// its farming level is read (or the file ends inside it) and gives its
// region or nullptr; `religions` takes a religions line of that region.
template <typename Described, typename Religions>
void WalkBlocks(const QList<QStringView>& lines, Described described, Religions religions) {
  TBlockLine slot = TBlockLine::Name;
  TRegionBlock block;
  TRegion* region = nullptr; // the region of the last complete block
  for (qsizetype lineNo = 0; lineNo < lines.size(); ++lineNo) {
    const QStringView content = LineContent(lines[lineNo]);
    if (content.isEmpty())
      continue;
    switch (slot) {
    case TBlockLine::Name:
      block = TRegionBlock();
      block.Name = content.toString();
      slot = TBlockLine::LegionOrCapital;
      break;
    case TBlockLine::LegionOrCapital:
      block.LegionName = LegionName(content);
      if (block.LegionName.isNull()) {
        block.CapitalName = content.toString();
        slot = TBlockLine::Faction;
      } else {
        slot = TBlockLine::Capital;
      }
      break;
    case TBlockLine::Capital:
      block.CapitalName = content.toString();
      slot = TBlockLine::Faction;
      break;
    case TBlockLine::Faction:
      block.FactionName = content.toString();
      slot = TBlockLine::Rebels;
      break;
    case TBlockLine::Rebels:
      block.RebelName = content.toString();
      slot = TBlockLine::Color;
      break;
    case TBlockLine::Color:
      block.Color = ColorLine(content);
      slot = TBlockLine::Resources;
      break;
    case TBlockLine::Resources:
      block.Resources = content;
      block.ResourcesLine = int32_t(lineNo);
      slot = TBlockLine::Triumph;
      break;
    case TBlockLine::Triumph:
      block.Triumph = BlockNumber(content);
      slot = TBlockLine::FarmingLevel;
      break;
    case TBlockLine::FarmingLevel:
      block.FarmingLevel = BlockNumber(content);
      region = described(block);
      slot = TBlockLine::ReligionsOrName;
      break;
    case TBlockLine::ReligionsOrName: {
      const TWords words = ReligionWords(content);
      if (words.size() >= 2 && words.size() % 2 == 0) {
        religions(region, words);
        slot = TBlockLine::Name;
      } else {
        // Not a religion line: the next block's name.
        block = TRegionBlock();
        block.Name = content.toString();
        slot = TBlockLine::LegionOrCapital;
      }
      break;
    }
    }
  }
  // A file that ends inside a block still describes that region.
  if (slot != TBlockLine::Name && slot != TBlockLine::ReligionsOrName)
    described(block);
}

// What the script keeps of a block: where its resource line is and the names on it.
TRegionsScript::TBlock ScriptBlock(const TRegionBlock& block, TRegion* region) {
  TRegionsScript::TBlock kept{
      region, block.ResourcesLine, block.ResourcesLine >= 0 && !IsLoneNumber(block.Resources), block.Name, {}};
  for (const QStringView name : ResourceLineNames(block.Resources))
    kept.Names.append(name.toString());
  return kept;
}

// The lines of a file as the reader walks them: views into `text`, or into
// `own` for a file whose decoding at once would not give the script's lines.
QList<QStringView> ScriptLines(const TStratScript& script, QString& text, QStringList& own) {
  text = DecodeText(script.Bytes());
  QList<QStringView> lines = SplitLines(text);
  if (lines.size() != script.LineCount()) {
    for (int32_t i = 0; i < script.LineCount(); ++i)
      own.append(script.LineText(i));
    lines = QList<QStringView>(own.begin(), own.end());
  }
  return lines;
}

} // namespace

void TMap::LoadDescrRegions(const QList<QStringView>& lines) {
  if (!f_RegionsScript)
    f_RegionsScript = std::make_unique<TRegionsScript>();
  WalkBlocks(
      lines, [this](const TRegionBlock& block) { return CreateDescribedRegion(block); },
      [this](TRegion* region, const TWords& words) {
        for (qsizetype i = 0; region && i < words.size(); i += 2) {
          const int16_t id = Engine->RelNameIdByName(words[i], false);
          if (id >= 0) {
            region->f_ReligionRegIds.push_back(id);
            region->f_ReligionRegCitizens.push_back(Citizens(words[i + 1]));
          }
        }
        f_RegionsScript->SetHasReligions();
      });
}

void TMap::LoadDescrRegionsFromFile(const QString& FileName) {
  // The bytes are kept, for the writer of the resource lines; the reader
  // walks the text decoded at once, whose lines are the script's lines.
  auto script = std::make_unique<TStratScript>(TStratScript::ReadFile(FileName));
  QString text;
  QStringList own;
  const QList<QStringView> lines = ScriptLines(*script, text, own);
  f_RegionsScript = std::make_unique<TRegionsScript>(std::move(script));
  LoadDescrRegions(lines);
}

std::unique_ptr<TRegionsScript> ReadRegionLines(const QString& path) {
  auto script = std::make_unique<TRegionsScript>(std::make_unique<TStratScript>(TStratScript::ReadFile(path)));
  QString text;
  QStringList own;
  const QList<QStringView> lines = ScriptLines(*script->Text(), text, own);
  TRegionsScript& kept = *script;
  WalkBlocks(
      lines,
      [&kept](const TRegionBlock& block) -> TRegion* {
        kept.AddBlock(ScriptBlock(block, nullptr));
        return nullptr;
      },
      [&kept](TRegion*, const TWords&) { kept.SetHasReligions(); });
  return script;
}

TRegion* TMap::CreateDescribedRegion(const TRegionBlock& block) {
  if (RegionCount() >= kMaxCount16) {
    if (!std::exchange(f_RegionsCapped, true))
      Warn(QStringLiteral("descr_regions.txt describes more than %1 regions; \"%2\" and the ones after it are skipped.")
               .arg(kMaxCount16)
               .arg(block.Name));
    return nullptr;
  }
  TRegion* region = InsertRegionByColor(block.Name, block.LegionName, block.CapitalName, block.FactionName,
                                        block.RebelName, block.Color, block.Triumph, block.FarmingLevel);
  const QList<QStringView> names = ResourceLineNames(block.Resources);
  region->f_ResLists.reserve(size_t(names.size()));
  for (const QStringView piece : names) {
    TResName* name = Engine->FindOrAddResName(piece, QString());
    if (!name)
      continue;
    region->f_ResLists.push_back(std::make_unique<TResList>(region, name, true));
    TResList* list = region->f_ResLists.back().get();
    if (!list->Visible()) {
      f_RessInvisible.push_back(std::make_unique<TRes>(list));
      list->f_Ress.push_back(f_RessInvisible.back().get());
    }
  }
  f_RegionsScript->AddBlock(ScriptBlock(block, region));
  return region;
}

QList<QStringView> ResourceLineNames(QStringView content) {
  QList<QStringView> names;
  for (const QStringView piece : content.tokenize(u','))
    if (const QStringView name = TrimmedOfBlanks(piece); !name.isEmpty())
      names.append(name);
  return names;
}

bool IsLoneNumber(QStringView content) {
  const QStringView text = TrimmedOfBlanks(content);
  if (text.isEmpty())
    return false;
  for (const QChar c : text)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}
