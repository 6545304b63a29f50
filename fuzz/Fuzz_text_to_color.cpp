// SPDX-License-Identifier: MIT
// Colour texts from the fuzzer's bytes; and every colour's text reads back as
// the same colour.
#include "FuzzSupport.h"

#include "catalogue/Colors.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)TextToColor(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), 0x123456);
  if (size >= 4) {
    TColor c;
    std::memcpy(&c, data, 4);
    if (TextToColor(ColorToText(c), c ^ 1) != c)
      __builtin_trap();
  }
  return 0;
}
