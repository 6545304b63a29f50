// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The font of both windows: Tahoma at 8 points, the size the window's layout
// was drawn for; where Tahoma is missing, a sans serif of similar width, so
// that the texts fit their fixed places.
QFont WindowFont();
