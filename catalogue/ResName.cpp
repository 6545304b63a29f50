// SPDX-License-Identifier: MIT
#include "catalogue/ResName.h"

QString TResName::Full() const {
  if (f_Rus.isEmpty())
    return f_Eng;
  return f_Eng + QStringLiteral(" (") + f_Rus + u')';
}
