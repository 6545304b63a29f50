// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A placed resource as the strategy file's writer knows it: by its name's
// catalogue entry and its cell, never by the object, which erasing and undo
// replace.
struct TResAt {
  int16_t NameId;
  int16_t x;
  int16_t y;
};
