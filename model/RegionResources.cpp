// SPDX-License-Identifier: MIT
#include "model/RegionResources.h"

#include "catalogue/Text.h"
#include "model/Region.h"

#include <QSet>
#include <algorithm>

bool SameResourceName(QStringView a, QStringView b) { return EqualFolded(a, b); }

// A null script is replaced by an empty one. Names and Read start as the same list, and Line is -1
// for a block with no resource line.
TRegionResources::TRegionResources(std::unique_ptr<TRegionsScript> script, TDeclaredNames declared)
    : f_Script(script ? std::move(script) : std::make_unique<TRegionsScript>()), f_Declared(std::move(declared)) {
  for (const TRegionsScript::TBlock& block : f_Script->Blocks())
    f_Lines.push_back({block.Region, block.HasLine ? block.Line : -1, block.HasLine, block.Names, block.Names});
  Index();
  Remember();
}

// For each editable line within the text, keeps the line's bytes under the names it was read with,
// once per distinct name list. Entries build up across writes, and only ReadAgain clears them, so
// KnownLine can return the exact earlier text when names return to a known state.
void TRegionResources::Remember() {
  const TStratScript* text = f_Script->Text();
  if (!text)
    return;
  for (const TLine& line : f_Lines) {
    if (!line.Editable || line.Line >= text->LineCount())
      continue;
    auto& known = f_Known[line.Line];
    if (std::none_of(known.begin(), known.end(), [&line](const auto& seen) { return seen.first == line.Read; }))
      known.emplace_back(line.Read, text->LineBytes(line.Line).toByteArray());
  }
}

const QByteArray* TRegionResources::KnownLine(int32_t line, const QStringList& names) const {
  const auto it = f_Known.find(line);
  if (it == f_Known.end())
    return nullptr;
  for (const auto& [held, bytes] : it->second)
    if (held == names)
      return &bytes;
  return nullptr;
}

// try_emplace keeps the first index, so a region named by two blocks maps to the first block's
// line.
void TRegionResources::Index() {
  f_ByRegion.clear();
  for (size_t i = 0; i < f_Lines.size(); ++i)
    f_ByRegion.try_emplace(f_Lines[i].Region, i); // a region of two blocks: the first one's line
}

const TRegionResources::TLine* TRegionResources::LineOf(const TRegion* region) const {
  const auto it = f_ByRegion.find(region);
  return it == f_ByRegion.end() ? nullptr : &f_Lines[it->second];
}

// A linear search by exact, case-sensitive region name.
const TRegionResources::TLine* TRegionResources::LineNamed(const QString& region) const {
  const auto it = std::find_if(f_Lines.begin(), f_Lines.end(),
                               [&region](const TLine& line) { return line.Region->Name() == region; });
  return it == f_Lines.end() ? nullptr : &*it;
}

TRegionResources::TLine* TRegionResources::MutableLineOf(const TRegion* region) {
  const auto it = f_ByRegion.find(region);
  return it == f_ByRegion.end() ? nullptr : &f_Lines[it->second];
}

// A line that is not editable gives an empty list, as does a region with no line.
QStringList TRegionResources::NamesOf(const TRegion* region) const {
  const TLine* line = LineOf(region);
  return line && line->Editable ? line->Names : QStringList();
}

std::vector<const TRegion*> TRegionResources::Holding(QStringView name) const {
  std::vector<const TRegion*> regions;
  for (const TLine& line : f_Lines)
    if (line.Editable && std::any_of(line.Names.begin(), line.Names.end(),
                                     [name](const QString& held) { return SameResourceName(held, name); }))
      regions.push_back(line.Region);
  return regions;
}

// Declared names come first, then those on editable lines. Duplicates are detected after case
// folding, so the first spelling wins, and names whose kind is None are left out.
QStringList TRegionResources::AllNames() const {
  QStringList names;
  QSet<QString> seen;
  const auto add = [&](const QString& name) {
    if (KindOf(name) != TDeclaredNames::TKind::None && !seen.contains(FoldCase(name))) {
      seen.insert(FoldCase(name));
      names.append(name);
    }
  };
  for (const QString& name : f_Declared.Names())
    add(name);
  for (const TLine& line : f_Lines)
    if (line.Editable)
      for (const QString& name : line.Names)
        add(name);
  return names;
}

// True while any line's names differ from those last read or written.
bool TRegionResources::Edited() const {
  return std::any_of(f_Lines.begin(), f_Lines.end(), [](const TLine& line) { return line.Names != line.Read; });
}

// Does nothing for a region without a line or with a line that is not editable.
void TRegionResources::SetNames(const TRegion* region, const QStringList& names) {
  if (TLine* line = MutableLineOf(region); line && line->Editable)
    line->Names = names;
}

// The new text becomes the base: Read takes the current names, so Edited() is false afterwards,
// and the written lines are remembered.
void TRegionResources::Written(std::unique_ptr<TStratScript> text) {
  f_Script->SetText(std::move(text));
  for (TLine& line : f_Lines)
    line.Read = line.Names;
  Remember();
}

void TRegionResources::ReadAgain(std::unique_ptr<TRegionsScript> script) {
  f_Script = std::move(script);
  f_Lines.clear();
  f_Known.clear();
  for (const TRegionsScript::TBlock& block : f_Script->Blocks())
    if (block.Region)
      f_Lines.push_back({block.Region, block.HasLine ? block.Line : -1, block.HasLine, block.Names, block.Names});
  Index();
  Remember();
}

// Every described region starts as lacking, and chosen regions are set to holding, including
// chosen regions not among the described. Count is the size of the chosen list, duplicates
// included.
THavingTint HavingTint(const std::vector<const TRegion*>& described, const std::vector<const TRegion*>& chosen) {
  THavingTint tint;
  for (const TRegion* region : described)
    tint.ByRegion.emplace(region, THavingTint::kLacking);
  for (const TRegion* region : chosen)
    tint.ByRegion[region] = THavingTint::kHolding;
  tint.Count = int32_t(chosen.size());
  return tint;
}

// Every line's region is taken as described, whether or not the line is editable.
THavingTint HavingTint(const TRegionResources& lines, QStringView name) {
  std::vector<const TRegion*> described;
  for (const TRegionResources::TLine& line : lines.Lines())
    described.push_back(line.Region);
  return HavingTint(described, lines.Holding(name));
}
