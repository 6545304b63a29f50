// SPDX-License-Identifier: MIT
// A region picture and a feature picture from the fuzzer's bytes. The first
// byte picks the decoder: TGA through stb, or Qt's readers.
#include "FuzzSupport.h"

#include "catalogue/FileError.h"
#include "model/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  const QString name = (data[0] & 1) ? QStringLiteral("map_regions.tga") : QStringLiteral("map_regions.png");
  TDecodedPicture picture;
  try {
    picture = DecodePictureData(Bytes(data + 1, size - 1), name);
  } catch (const TFileError&) {
    return 0;
  }
  if (int64_t(picture.Width) * picture.Height > 4'000'000)
    return 0; // a real map, not a fuzzing case: the cells alone would take the run's memory
  TFuzzMap fuzz;
  fuzz.Map->LoadMapRegions(picture, false);
  fuzz.Map->LoadMapFeatures(picture, false);
  fuzz.Map->LoadMapRegions(picture, true); // a second picture into the map
  TouchEverything(fuzz);
  return 0;
}
