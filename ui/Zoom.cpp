// SPDX-License-Identifier: MIT
#include "ui/Zoom.h"

#include "catalogue/Text.h"

#include <array>
#include <cmath>

namespace {

// Strictly ascending, so in ZoomStep exactly one pair of neighbours brackets any scale lying
// between two entries.
constexpr std::array<int, 44> kZoom{1,   2,   3,   4,   5,   6,   7,   8,   10,  12,  14,  16,  20,  24, 25,
                                    28,  30,  32,  36,  40,  48,  50,  54,  60,  64,  72,  75,  80,  84, 96,
                                    100, 112, 125, 128, 144, 150, 160, 176, 192, 200, 224, 240, 250, 256};

} // namespace

int ZoomStep(int s, int wheelDelta) {
  // Entries 1 to 42 only: a scale of 1 or 256 finds no entry and stays.
  for (size_t i = 1; i + 1 < kZoom.size(); ++i) {
    if (s == kZoom[i]) {
      return wheelDelta > 0 ? kZoom[i + 1] : wheelDelta < 0 ? kZoom[i - 1] : s;
    }
    // Between two entries, e.g. s = 70 between 64 and 72: a positive delta gives 72, a negative
    // one 64.
    if (kZoom[i] < s && s < kZoom[i + 1])
      return wheelDelta > 0 ? kZoom[i + 1] : wheelDelta < 0 ? kZoom[i] : s;
  }
  return s;
}

double ReadRoundedNumber(const QString& text) {
  const double v = RoundHalfEven(ReadLeadingNumber(text));
  // A NaN from the reading becomes 0, so callers always get a plain number.
  return std::isnan(v) ? 0.0 : v;
}

std::optional<int> TZoom::Wheel(int delta) {
  // Runs -1, 0, 1, 0, 1 and so on: the event that makes it 0 steps, the one that makes it 1 is
  // swallowed.
  f_WheelEvents = f_WheelEvents >= 1 ? 0 : f_WheelEvents + 1;
  if (f_WheelEvents > 0)
    return std::nullopt;
  return ZoomStep(ClampRound32(f_Scale, 1, 256), delta);
}

QPointF TZoom::PlaceAt(QPointF anchor, bool centred, double before, QPointF picture, QPoint scroll) const {
  const bool samePlace =
      f_Kept && f_Kept->Scroll == scroll && (centred ? f_Kept->Centred : !f_Kept->Centred && f_Kept->View == anchor);
  // Otherwise the cell is the anchor's offset from the picture divided by the scale: anchor 300,
  // picture 100, scale 4 gives cell 50.
  return samePlace ? f_Kept->Cells : (anchor - picture) / before;
}
