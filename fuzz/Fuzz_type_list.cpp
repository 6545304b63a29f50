// SPDX-License-Identifier: MIT
// descr_sm_resources.txt from the fuzzer's bytes, in either form.
#include "FuzzSupport.h"

#include "catalogue/ModResources.h"
#include "catalogue/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const TModResource& type : ParseModResources(DecodeTextLines(Bytes(data, size)))) {
    // A name must survive a resource line; a trade value is never negative.
    if (type.Name.isEmpty() || type.Name.contains(u',') || type.Name.contains(u';') || type.Name.contains(u' '))
      __builtin_trap();
    if (type.TradeValue && *type.TradeValue < 0)
      __builtin_trap();
    if (type.Icon.contains(u'\n') || type.Icon.contains(u'\r'))
      __builtin_trap();
  }
  return 0;
}
