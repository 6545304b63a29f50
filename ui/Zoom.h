// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The scales the mouse wheel steps through, and the reading of the scale box.

// The scale after one turn of the wheel from scale s (1 to 256): a turn away
// from the user (positive delta) goes to the next larger table value, a turn
// toward the user to the next smaller one; a scale between two values goes to
// the neighbour in the direction of the turn. 1 and 256, the ends of the table,
// stay where they are.
int ZoomStep(int s, int wheelDelta);

// The number at the start of the text, taken to the nearest integer with
// halves to the even neighbour; 0 when the text does not start with a number.
double ReadRoundedNumber(const QString& text);
