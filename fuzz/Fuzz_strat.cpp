// SPDX-License-Identifier: MIT
// descr_strat.txt from the fuzzer's bytes, read into a small map.
#include "FuzzSupport.h"

#include "catalogue/Text.h"
#include "model/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList descr{QStringLiteral("North"), QStringLiteral("Town"),    QStringLiteral("f"),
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
  return 0;
}
