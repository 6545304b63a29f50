// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One religion of descr_beliefs.txt: its name and the six values that follow
// it in the file, kept as read.
class TRelName {
public:
  TRelName(int16_t n_Id, const QString& n_Name, const QString& n_PipPositive, const QString& n_PipNegative,
           const QString& n_Pip, const QString& n_LabelReligion, const QString& n_LabelUnrest,
           const QString& n_LabelOrder)
      : f_Id(n_Id), f_Name(n_Name), f_PipPositive(n_PipPositive), f_PipNegative(n_PipNegative), f_Pip(n_Pip),
        f_LabelReligion(n_LabelReligion), f_LabelUnrest(n_LabelUnrest), f_LabelOrder(n_LabelOrder) {}

  int16_t Id() const { return f_Id; }
  const QString& Name() const { return f_Name; }
  const QString& PipPositive() const { return f_PipPositive; }
  const QString& PipNegative() const { return f_PipNegative; }
  const QString& Pip() const { return f_Pip; }
  const QString& LabelReligion() const { return f_LabelReligion; }
  const QString& LabelUnrest() const { return f_LabelUnrest; }
  const QString& LabelOrder() const { return f_LabelOrder; }

private:
  int16_t f_Id;
  QString f_Name, f_PipPositive, f_PipNegative, f_Pip, f_LabelReligion, f_LabelUnrest, f_LabelOrder;
};

// A map's religion: the id of a catalogue entry, clamped into the catalogue
// when made (-1 only when the catalogue is empty).
class TReligion {
public:
  explicit TReligion(int16_t n_Id);

  int16_t Id() const { return f_Id; }
  const TRelName* RelName() const;
  // The entry's values, read anew on every use; empty without an entry.
  QString Name() const;
  QString PipPositive() const;
  QString PipNegative() const;
  QString Pip() const;
  QString LabelReligion() const;
  QString LabelUnrest() const;
  QString LabelOrder() const;

private:
  int16_t f_Id;
};
