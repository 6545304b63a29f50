// SPDX-License-Identifier: MIT
#include "catalogue/ResName.h"

#include "catalogue/Language.h"

QString TResName::Full() const {
  if (f_Rus.isEmpty())
    return f_Eng;
  return f_Eng + QStringLiteral(" (") + f_Rus + u')';
}

// ShowsRussianNames() is asked on every call, so a language change shows at once.
QString TResName::Shown() const { return ShowsRussianNames() ? Full() : f_Eng; }
