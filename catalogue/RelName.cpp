// SPDX-License-Identifier: MIT
#include "catalogue/RelName.h"

#include "catalogue/Engine.h"

// Clamps the id into 0..RelNameHigh(): with a high of 5, an id of -3 becomes 0 and 9 becomes 5. A
// negative high gives -1 for any id.
TReligion::TReligion(int16_t n_Id) {
  const int16_t high = Engine->RelNameHigh();
  if (high < 0)
    f_Id = -1;
  else if (n_Id < 0)
    f_Id = 0;
  else if (n_Id > high)
    f_Id = high;
  else
    f_Id = n_Id;
}

const TRelName* TReligion::RelName() const { return Engine->GetRelName(f_Id); }

namespace {
// Calls the given TRelName getter through a member pointer on the entry RelName() finds, copying
// its text, or gives an empty string when there is no entry.
template <typename Get> QString Field(const TReligion& religion, Get get) {
  const TRelName* entry = religion.RelName();
  return entry ? (entry->*get)() : QString();
}
} // namespace

QString TReligion::Name() const { return Field(*this, &TRelName::Name); }
QString TReligion::PipPositive() const { return Field(*this, &TRelName::PipPositive); }
QString TReligion::PipNegative() const { return Field(*this, &TRelName::PipNegative); }
QString TReligion::Pip() const { return Field(*this, &TRelName::Pip); }
QString TReligion::LabelReligion() const { return Field(*this, &TRelName::LabelReligion); }
QString TReligion::LabelUnrest() const { return Field(*this, &TRelName::LabelUnrest); }
QString TReligion::LabelOrder() const { return Field(*this, &TRelName::LabelOrder); }
