// SPDX-License-Identifier: MIT
// descr_strat.txt from the fuzzer's bytes, read into a small map.
#include "FuzzSupport.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Picture.h"
#include "model/StratWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList descr{QStringLiteral("North"), QStringLiteral("Town"),     QStringLiteral("f"),
                          QStringLiteral("r"),     QStringLiteral("10 20 30"), QStringLiteral("wine, gold, dogs"),
                          QStringLiteral("5"),     QStringLiteral("5")};
  TFuzzMap fuzz;
  fuzz.Map->LoadDescrRegions(descr);
  TDecodedPicture picture{6, 5, std::vector<TColor>(30, 0x1E140A)};
  picture.Pixels[7] = kBlack;
  picture.Pixels[0] = 0xE98C29;
  fuzz.Map->LoadMapRegions(picture, false);
  fuzz.Map->LoadRes(DecodeTextLines(Bytes(data, size)), QStringLiteral("descr_strat.txt"));
  // What is written must read back to the same text.
  const QString written = fuzz.Map->DescrStrat();
  TFuzzMap again;
  again.Map->LoadDescrRegions(descr);
  again.Map->LoadMapRegions(picture, false);
  again.Map->LoadRes(DecodeTextLines(written.toUtf8()), QStringLiteral("again"));
  if (!again.Warnings.Texts.isEmpty())
    __builtin_trap();
  TouchEverything(fuzz);

  // Written back without an edit, the file is the same bytes; after some
  // cells are erased and a resource placed, it reads back as the map it was
  // written from.
  TFuzzMap scripted;
  scripted.Map->LoadDescrRegions(descr);
  scripted.Map->LoadMapRegions(picture, false);
  scripted.Map->LoadRes(std::make_unique<TStratScript>(Bytes(data, size), QStringLiteral("descr_strat.txt")));
  TMap& map = *scripted.Map;
  if (RewriteStrat(*map.StratScript(), map).Bytes != map.StratScript()->Bytes())
    __builtin_trap();
  if (map.HasBlocks()) {
    // A script with quantity blocks is edited in its blocks, as the document
    // edits it.
    std::vector<TResAt> erased;
    for (const TResBlocks::TEntry* entry : map.Blocks().InOrder())
      if ((entry->x + entry->y) % 2 == 0)
        erased.push_back({entry->NameId, entry->x, entry->y});
    for (const TResAt& at : erased)
      map.SetBlockState(at.NameId, at.x, at.y, {});
    const int16_t wine = Engine->FindOrAddResName(u"wine", QString())->Id();
    TResBlocks::TState state = map.Blocks().StateOf(wine, 3, 2);
    for (const TResBlock block : {TResBlock::Enabled, TResBlock::Disabled})
      if (map.EditedBlocks() & BlockBit(block) & ~state.In) {
        state.In |= BlockBit(block);
        state.Quantity[size_t(block)] = 1;
      }
    map.SetBlockState(wine, 3, 2, state);
  } else {
    for (int x = 0; x < map.Width(); ++x)
      for (int y = 0; y < map.Height(); ++y)
        if ((x + y) % 2 == 0)
          map.GetCell(x, y)->DeleteRess();
    map.AddResVisibleByXY(3, 2, u"wine", QString());
  }
  const TStratRewrite rewrite = RewriteStrat(*map.StratScript(), map);
  TFuzzMap reread;
  reread.Map->LoadDescrRegions(descr);
  reread.Map->LoadMapRegions(picture, false);
  reread.Map->LoadRes(std::make_unique<TStratScript>(rewrite.Bytes, QStringLiteral("descr_strat.txt")));
  if (reread.Map->DescrStrat() != map.DescrStrat())
    __builtin_trap();
  return 0;
}
