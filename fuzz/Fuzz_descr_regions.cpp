// SPDX-License-Identifier: MIT
// descr_regions.txt from the fuzzer's bytes, then a small picture over it.
#include "FuzzSupport.h"

#include "catalogue/Text.h"
#include "model/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFuzzMap fuzz;
  fuzz.Map->LoadDescrRegions(DecodeTextLines(Bytes(data, size)));
  // Colours of the first regions, a city and a port: binding runs over them.
  TDecodedPicture picture{4, 3, std::vector<TColor>(12, 0x8C29)};
  for (int i = 0; i < 8 && i < fuzz.Map->RegionCount(); ++i)
    picture.Pixels[size_t(i)] = fuzz.Map->GetRegion(int16_t(i))->Color();
  picture.Pixels[9] = kBlack;
  picture.Pixels[10] = kWhite;
  fuzz.Map->LoadMapRegions(picture, true);
  TouchEverything(fuzz);
  return 0;
}
