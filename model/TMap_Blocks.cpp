// SPDX-License-Identifier: MIT
// The quantity blocks of a remastered descr_strat.txt: every resource of
// both blocks is held apart (TResBlocks), and the map places those of the
// block it shows.
#include "catalogue/Engine.h"
#include "model/Map.h"

#include <algorithm>
#include <iterator>

// The blocks whose resources the map places: the shown block plus lines outside any block. Every
// shown choice other than Disabled, Both included, places the enabled block.
uint8_t TMap::ShownBlocks() const {
  const uint8_t outside = BlockBit(TResBlock::Outside);
  return f_Shown == TShownBlock::Disabled ? uint8_t(BlockBit(TResBlock::Disabled) | outside)
                                          : uint8_t(BlockBit(TResBlock::Enabled) | outside);
}

uint8_t TMap::EditedBlocks() const {
  // The blocks an edit writes to, limited to those the file has. For example, Both on a file with
  // only an enabled block gives just the Enabled bit.
  const uint8_t chosen = f_Shown == TShownBlock::Both      ? kBothBlocks
                         : f_Shown == TShownBlock::Enabled ? BlockBit(TResBlock::Enabled)
                                                           : BlockBit(TResBlock::Disabled);
  return uint8_t(chosen & f_Blocks.Present());
}

// A resource shown for its line outside the blocks has that line's quantity
// and copies.
void TMap::ShowState(TRes& res, const TResBlocks::TState& state) const {
  // The quantity block's own quantity and copies win when the state has them; otherwise the
  // outside line's are used.
  const TResBlock block = state.Has(QuantityBlock()) ? QuantityBlock() : TResBlock::Outside;
  res.SetAmount(state.QuantityIn(block));
  res.SetMoreCopies(state.MoreIn(block));
}

TRes* TMap::FindResAt(int16_t nameId, int16_t x, int16_t y) const {
  const auto matches = [&](const TRes* res) {
    return res && res->ResName()->Id() == nameId && res->x() == x && res->y() == y;
  };
  // On the grid, only the cell's resources are searched, and a cell with no match gives null. Only
  // off-grid points scan every visible resource.
  if (const TCell* cell = GetCell(x, y)) {
    for (int16_t i = 0; i < cell->ResCount(); ++i)
      if (matches(cell->GetRes(i)))
        return cell->GetRes(i);
    return nullptr;
  }
  for (const auto& res : f_RessVisible)
    if (matches(res.get()))
      return res.get();
  return nullptr;
}

bool TMap::SetBlockState(int16_t nameId, int16_t x, int16_t y, const TResBlocks::TState& state) {
  // The placed resource is made to match the state: added when the state's blocks meet the shown
  // ones, taken out when they do not. The result is false only when adding fails, and then the
  // state is not stored.
  const bool shown = state.In & ShownBlocks();
  TRes* res = FindResAt(nameId, x, y);
  if (shown && !res) {
    res = AddResVisibleByXY(x, y, Engine->GetResName(nameId));
    if (!res)
      return false;
  } else if (!shown && res) {
    DeleteResVisible(res);
    res = nullptr;
  }
  f_Blocks.Set(nameId, x, y, state);
  if (res) {
    ShowState(*res, state);
    // The entry is looked up after Set, so FromFile reflects the stored entry.
    if (const TResBlocks::TEntry* entry = f_Blocks.Find(nameId, x, y); entry && entry->FromFile)
      res->SetFromFile();
  }
  return true;
}

void TMap::ShowBlock(TShownBlock shown) {
  if (shown == f_Shown || !HasBlocks())
    return;
  f_Shown = shown;
  // All visible resources are taken out, then placed again in the blocks' order. The blocks
  // themselves keep every resource.
  while (ResVisibleCount() > 0)
    DeleteResVisible(GetResVisible(ResVisibleHigh()));
  for (const TResBlocks::TEntry* entry : f_Blocks.InOrder()) {
    if (!(entry->State.In & ShownBlocks()))
      continue;
    if (TRes* res = AddResVisibleByXY(entry->x, entry->y, Engine->GetResName(entry->NameId))) {
      ShowState(*res, entry->State);
      if (entry->FromFile)
        res->SetFromFile();
    }
  }
}

// Every line read well stands in the blocks; the map places those of the
// block shown first, in line order, with what placing them reports.
void TMap::FinishReadingBlocks(TStratReading& reading, TStratScript& script) {
  // Only the reports gathered so far become warnings. Reports added below, for a missing block end
  // or from placing, are only stored.
  for (const TStratReport& report : reading.Reports)
    Warn(StratWarningText(report));
  uint8_t present = 0;
  for (const TBlockSpan& span : script.Blocks()) {
    present |= BlockBit(span.Block);
    // A block with no end is reported at its keyword's line, counted from 1.
    if (span.End < 0)
      reading.Reports.push_back({TStratReport::TKind::NoBlockEnd,
                                 script.FileName(),
                                 span.Keyword + 1,
                                 script.LineText(span.Keyword),
                                 {},
                                 {}});
  }
  f_Blocks.SetPresent(present);
  std::vector<int16_t> ids;
  ids.reserve(reading.Lines.size());
  // ids runs alongside reading.Lines, with -1 for a line whose name found no room. The second pass
  // skips those lines.
  for (const TStratLine& line : reading.Lines) {
    const TResName* name = Engine->FindOrAddResName(line.Name, QString());
    ids.push_back(name ? name->Id() : int16_t(-1));
    if (!name)
      continue; // the catalogue is full: the line stays in the file, unplaced
    const int16_t id = name->Id();
    // -1 stands for a line with no quantity. A single line with a quantity makes the map write
    // quantities.
    const int32_t quantity = line.Amount ? *line.Amount : -1;
    if (line.Amount)
      f_WritesAmounts = true;
    TResBlocks::TState state = f_Blocks.StateOf(id, line.x, line.y);
    if (!state.Has(line.Block))
      state.Add(line.Block, quantity);
    else // the game places each copy: a repeated line is kept as one
      state.More[size_t(line.Block)].push_back(quantity);
    f_Blocks.Set(id, line.x, line.y, state, true);
    // LineNo counts from 1, and the script's placed lines count from 0.
    script.AddPlacedLine({line.LineNo - 1, id, line.x, line.y, line.Block, quantity});
  }
  // The shown block is chosen only after every line stands in the blocks.
  f_Shown = f_Blocks.DefaultShown();
  for (size_t i = 0; i < reading.Lines.size(); ++i) {
    const TStratLine& line = reading.Lines[i];
    if (!(BlockBit(line.Block) & ShownBlocks()) || ids[i] < 0)
      continue;
    PlaceStratLine(line, nullptr, reading.Reports);
    // Placing gives the line's own values; the stored state then overrides them with the first
    // line's quantity and the extra copies.
    if (TRes* res = FindResAt(ids[i], line.x, line.y))
      ShowState(*res, f_Blocks.StateOf(ids[i], line.x, line.y));
  }
  // The stable sort keeps reports of the same line in the order they were made.
  std::stable_sort(reading.Reports.begin(), reading.Reports.end(),
                   [](const TStratReport& a, const TStratReport& b) { return a.Line < b.Line; });
  f_StratReports.insert(f_StratReports.end(), std::make_move_iterator(reading.Reports.begin()),
                        std::make_move_iterator(reading.Reports.end()));
}
