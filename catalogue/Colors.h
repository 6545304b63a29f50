// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <span>

// The colour texts of Options.ini and of the region texts.

struct TColorName {
  const char16_t* Name;
  TColor Value;
};

// The fifty named colours: twenty fixed ones, then thirty display colours
// ($FF000000 + the desktop's colour index; index $19 has no name).
std::span<const TColorName> ColorNames();

// "clYellow", "0,128,0", "41 140 233", "$E98C29", "4278190095"; Fallback for
// texts that are none of these.
TColor TextToColor(const QString& Text, TColor Fallback);
// The name when the colour has one, "$" and eight hex digits for values below 0
// or above $FFFFFF, else "R G B".
QString ColorToText(TColor Color);
// The last eight characters as hex digits; other characters count as 0.
int32_t HexTailToInt(const QString& Text);
