// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

// The families the windows' font tries, in order: Tahoma, the size the
// window's layout was drawn for, then sans serifs of similar width that
// Windows and Linux systems supply, so that the texts fit their fixed places.
QStringList WindowFontFamilies();

// The font of both windows: 8 points of the first of WindowFontFamilies()
// the system has.
QFont WindowFont();

// Makes WindowFont() try `families` instead, for windows made afterwards
// (the layout tests check each family a machine has); empty restores the list.
void SetWindowFontFamilies(const QStringList& families);
