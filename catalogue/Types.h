// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A colour as the game's tools write it: $00BBGGRR, red in the lowest byte.
// Values $FF0000nn stand for a display colour of the desktop (index nn); they
// come only from the settings. Colours are compared as signed 32-bit numbers.
using TColor = int32_t;

// A region without a colour; it sorts after every real colour.
inline constexpr TColor kVoidColor = 0x7FFFFFFF;
inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kWhite = 0xFFFFFF;

// Counts and indexes that the game's files cap at 16 bits.
inline constexpr int kMaxCount16 = 32767;

inline constexpr uint8_t RedOf(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
inline constexpr uint8_t GreenOf(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
inline constexpr uint8_t BlueOf(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
inline constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// $00BBGGRR as the screen's $00RRGGBB (the order of Qt's QRgb, without alpha).
inline constexpr uint32_t BgrToRgb(TColor c) {
  return (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | BlueOf(c);
}
