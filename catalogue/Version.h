// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The version of both programs, the CMake project's: `--version`, the About
// box and the package names all show this one number.
inline QString CaravanVersion() { return QStringLiteral(CARAVAN_VERSION); }
