// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Types.h"
#include "model/DeclaredNames.h"
#include "model/RegionsScript.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

class TRegion;

// The resource lines of descr_regions.txt: for each described region, its
// names as read and as edited, with the names the campaign declares. The
// document keeps it; the edits of the lines are steps of its history.
class TRegionResources {
public:
  struct TLine {
    TRegion* Region;
    // The script's line of the names; -1 when the block has none.
    int32_t Line;
    // False for a block without its resource line, which is never edited.
    bool Editable;
    QStringList Read;  // as the file has them
    QStringList Names; // as edited; "none" for a line that says so
  };

  TRegionResources(std::unique_ptr<TRegionsScript> script, TDeclaredNames declared);

  const TRegionsScript& Script() const { return *f_Script; }
  const TDeclaredNames& Declared() const { return f_Declared; }
  // The blocks' lines in file order.
  const std::vector<TLine>& Lines() const { return f_Lines; }
  // The line of a described region; nullptr for any other region.
  const TLine* LineOf(const TRegion* region) const;
  // The line of the first block of that name (as the file spells it); nullptr for none.
  const TLine* LineNamed(const QString& region) const;
  // The region's names as edited; none for a region without a line.
  QStringList NamesOf(const TRegion* region) const;
  TDeclaredNames::TKind KindOf(QStringView name) const { return f_Declared.KindOf(name); }
  // The regions whose line holds the name (any letter case), in file order.
  std::vector<const TRegion*> Holding(QStringView name) const;
  // Every name to choose from: the declared ones, then those only lines
  // hold, each once, "none" left out.
  QStringList AllNames() const;
  // The first game's campaigns: descr_regions.txt has no religions lines.
  bool IsFirstGame() const { return !f_Script->HasReligions(); }
  // Whether some line differs from the file.
  bool Edited() const;

  // The bytes the line had, without its line end, in a version of the file
  // read or written while it held these names; none when it never did. The
  // writer takes them, so that names brought back by an undo bring back the
  // line exactly.
  const QByteArray* KnownLine(int32_t line, const QStringList& names) const;

  // Gives the region's line these names (the edit steps do).
  void SetNames(const TRegion* region, const QStringList& names);
  // After a write: the lines as edited are the file's, read from `text`.
  void Written(std::unique_ptr<TStratScript> text);
  // The file read again: the lines of `script` replace those read before,
  // block by block for the same regions; the edits are gone.
  void ReadAgain(std::unique_ptr<TRegionsScript> script);

private:
  TLine* MutableLineOf(const TRegion* region);
  void Index();
  void Remember();

  std::unique_ptr<TRegionsScript> f_Script;
  TDeclaredNames f_Declared;
  std::vector<TLine> f_Lines;
  std::unordered_map<const TRegion*, size_t> f_ByRegion;
  // By line: the names it held in a version of the file, with its bytes then.
  std::unordered_map<int32_t, std::vector<std::pair<QStringList, QByteArray>>> f_Known;
};

// Whether two names are the same to the game: any letter case.
bool SameResourceName(QStringView a, QStringView b);

// A map view of some of the described regions, "regions having NAME" or
// "regions able to meet a requirement": the chosen regions in a strong
// colour, the other described ones pale, so that the chosen stand out from
// the map's own colours; and how many are chosen.
struct THavingTint {
  static constexpr TColor kHolding = Rgb(214, 96, 0);
  static constexpr TColor kLacking = Rgb(236, 236, 228);
  std::unordered_map<const TRegion*, TColor> ByRegion;
  int32_t Count = 0;
};
// `chosen` among `described`.
THavingTint HavingTint(const std::vector<const TRegion*>& described, const std::vector<const TRegion*>& chosen);
// The regions whose line holds the name, among those with a line.
THavingTint HavingTint(const TRegionResources& lines, QStringView name);
