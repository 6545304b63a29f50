// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"

#include <QString>
#include <optional>

// One entry of the resource-name catalogue: the name as the game's files write
// it, its Russian display name, its colour on the map, whether resources of
// this name are shown, and what the campaign's type list says of it.
class TResName {
public:
  TResName(int16_t n_Id, const QString& n_Eng, TColor n_Color, const QString& n_Rus)
      : f_Id(n_Id), f_Eng(n_Eng), f_Rus(n_Rus), f_Color(n_Color) {}

  int16_t Id() const { return f_Id; }
  const QString& Eng() const { return f_Eng; }
  const QString& Rus() const { return f_Rus; }
  TColor Color() const { return f_Color; }
  bool Visible() const { return f_Visible; }
  // The trade value of one resource of this type, as the campaign's
  // descr_sm_resources.txt gives it; none when the list gives none or does
  // not list the type.
  std::optional<int32_t> TradeValue() const { return f_TradeValue; }
  // The icon path as the campaign's type list writes it; empty when none.
  const QString& IconPath() const { return f_IconPath; }
  // "silk (Шёлк)", or just "silk" without a Russian name.
  QString Full() const;
  // As the window names it: Full() in Russian, the English name alone in
  // any other interface language.
  QString Shown() const;

private:
  friend class TEngine;
  int16_t f_Id;
  QString f_Eng;
  QString f_Rus;
  TColor f_Color;
  bool f_Visible = false;
  std::optional<int32_t> f_TradeValue;
  QString f_IconPath;
};
