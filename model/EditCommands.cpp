// SPDX-License-Identifier: MIT
#include "model/EditCommands.h"

#include "catalogue/Engine.h"
#include "model/Map.h"

#include <QCoreApplication>
#include <span>
#include <vector>

namespace {

// What one placement made: enough to make it again. A step of thousands of
// placements keeps a few bytes for each.
struct TPlaced {
  // Cell and name id are kept as the 16-bit values the map's placement calls take, so a replay
  // passes them back unchanged.
  int16_t x;
  int16_t y;
  int16_t NameId;
  int32_t Amount = -1; // the quantity it was given
};

// A placement appends its resource to the map's placed resources, to its
// list and to its cell, and a list it adds to the end of its region's lists.
// So the resources a step placed are the last ones everywhere while the map
// is as the step left it: taking them out from the last brings back the map
// before the step, and placing them again in their order the map after it,
// with no random draw.
void TakeOutPlaced(TMap& map, std::span<const TPlaced> placed) {
  // Walks the records from last to first. Each record must then be the resource at
  // ResVisibleHigh(), so deleting that one each time undoes the placements in reverse. Example:
  // placements A, B, C that went in last are taken out as C, then B, then A.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    TRes* res = map.GetResVisible(map.ResVisibleHigh());
    // In debug builds this checks the history rule from the header: the resource at the end must
    // be the one recorded, by cell and name. A mismatch means something outside the stack changed
    // the map's resources.
    Q_ASSERT(res && res->x() == it->x && res->y() == it->y && res->ResName()->Id() == it->NameId);
    map.DeleteResVisible(res);
  }
}

// Replays the records in their recorded order through the same map call a placement uses. A
// placement the map refuses gives null and is skipped. Each one placed gets back the quantity read
// from it when it was recorded.
void PlaceAgain(TMap& map, std::span<const TPlaced> placed) {
  for (const TPlaced& p : placed)
    if (TRes* res = map.AddResVisibleByXY(p.x, p.y, Engine->GetResName(p.NameId)))
      res->SetAmount(p.Amount);
}

// The resources placed since the map held `before` of them.
std::vector<TPlaced> PlacedSince(const TMap& map, int32_t before) {
  std::vector<TPlaced> placed;
  placed.reserve(size_t(map.ResVisibleCount() - before));
  // Reads the tail the placements appended, from index `before` to the count minus one. Example:
  // before 40 and count 43 give three records, for indices 40, 41 and 42.
  for (int32_t i = before; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    placed.push_back({res->x(), res->y(), res->ResName()->Id(), res->Amount()});
  }
  return placed;
}

// One placed resource as a step. Its text comes from a lambda, so it is made in the interface
// language each time the text is asked for. The lambda reads the captured name each time.
class TPlaceCommand : public TEditCommand {
public:
  TPlaceCommand(TMap& n_Map, const TPlaced& n_Placed, const TResName* n_Name)
      : TEditCommand(n_Map, QPoint(n_Placed.x, n_Placed.y),
                     [n_Name] { return QCoreApplication::translate("EditCommands", "Place %1").arg(n_Name->Shown()); }),
        f_Placed(n_Placed) {}

private:
  // {&f_Placed, 1} views the single record as a one-element span, so the helpers that serve many
  // placements serve this one too.
  void Undo() override { TakeOutPlaced(Map(), {&f_Placed, 1}); }
  void Redo() override { PlaceAgain(Map(), {&f_Placed, 1}); }
  TPlaced f_Placed;
};

// n_Placed must not be empty, since front() gives the step's cell. PlacedSinceCommand returns
// nullptr before it would build one from zero placements.
class TPlaceManyCommand : public TEditCommand {
public:
  TPlaceManyCommand(TMap& n_Map, std::vector<TPlaced> n_Placed, const char* n_Text)
      : TEditCommand(n_Map, QPoint(n_Placed.front().x, n_Placed.front().y),
                     [n_Text] { return QCoreApplication::translate("EditCommands", n_Text); }),
        f_Placed(std::move(n_Placed)) {}

  // Gives one cell per placement, in placement order, so a cell placed on twice appears twice.
  std::vector<QPoint> Cells() const override {
    std::vector<QPoint> cells;
    cells.reserve(f_Placed.size());
    for (const TPlaced& p : f_Placed)
      cells.emplace_back(p.x, p.y);
    return cells;
  }

private:
  void Undo() override { TakeOutPlaced(Map(), f_Placed); }
  void Redo() override { PlaceAgain(Map(), f_Placed); }
  std::vector<TPlaced> f_Placed;
};

// Erased resources are kept whole (with the quantity a strategy line gave
// them) and go back to the very places they left.
class TEraseCommand : public TEditCommand {
public:
  // n_Taken holds what EraseCellCommand already took from the cell; the step only keeps it for
  // Undo.
  TEraseCommand(TMap& n_Map, QPoint n_Cell, std::vector<TTakenRes> n_Taken)
      : TEditCommand(
            n_Map, n_Cell,
            [n_Cell] {
              return QCoreApplication::translate("EditCommands", "Erase cell %1,%2").arg(n_Cell.x()).arg(n_Cell.y());
            }),
        f_Taken(std::move(n_Taken)) {}

private:
  // PutBackCell takes the entries by move. Clearing afterwards leaves f_Taken empty until Redo
  // fills it again from the cell.
  void Undo() override {
    Map().PutBackCell(std::move(f_Taken));
    f_Taken.clear();
  }
  // Takes the cell out anew rather than reusing stored entries, so what is kept matches what Undo
  // put back. Cell() was built from 16-bit coordinates, so the casts lose nothing.
  void Redo() override { f_Taken = Map().TakeOutCell(int16_t(Cell().x()), int16_t(Cell().y())); }
  std::vector<TTakenRes> f_Taken;
};

// Takes out each listed resource found by name and cell, in the list's order. One not found is
// skipped, and it is reported in notErased when that is given. The result is in take-out order,
// which Undo walks in reverse.
std::vector<TTakenRes> TakeOut(TMap& map, const std::vector<TResAt>& erase, std::vector<TResAt>* notErased) {
  std::vector<TTakenRes> taken;
  for (const TResAt& at : erase) {
    TRes* res = map.FindResAt(at.NameId, at.x, at.y);
    if (res)
      taken.push_back(map.TakeOutResVisible(res));
    else if (notErased)
      notErased->push_back(at);
  }
  return taken;
}

// Taken out first, then placed: undoing takes the placed ones from the end
// and puts the taken ones back in reverse, which leaves the map as the file
// read it.
class TEraseAndPlaceCommand : public TEditCommand {
public:
  TEraseAndPlaceCommand(TMap& n_Map, QPoint n_Cell, std::vector<TResAt> n_Erase, std::vector<TTakenRes> n_Taken,
                        std::vector<TPlaced> n_Placed)
      : TEditCommand(n_Map, n_Cell,
                     [] { return QCoreApplication::translate("EditCommands", "Unsaved edits made again"); }),
        f_Erase(std::move(n_Erase)), f_Taken(std::move(n_Taken)), f_Placed(std::move(n_Placed)) {}

  // Lists erased cells first, then placed ones; a cell both erased and placed on appears twice.
  std::vector<QPoint> Cells() const override {
    std::vector<QPoint> cells;
    for (const TResAt& at : f_Erase)
      cells.emplace_back(at.x, at.y);
    for (const TPlaced& p : f_Placed)
      cells.emplace_back(p.x, p.y);
    return cells;
  }

private:
  // Order matters here. The placed resources come off first, while they are still the last ones as
  // TakeOutPlaced requires. Only then are the taken ones put back, last taken first.
  void Undo() override {
    TakeOutPlaced(Map(), f_Placed);
    for (auto it = f_Taken.rbegin(); it != f_Taken.rend(); ++it)
      Map().PutBackResVisible(std::move(*it));
    f_Taken.clear();
  }
  // Finds the resources to erase by name and cell again. f_Erase lists only those actually taken
  // the first time, so nullptr is passed for the not-erased report.
  void Redo() override {
    f_Taken = TakeOut(Map(), f_Erase, nullptr);
    PlaceAgain(Map(), f_Placed);
  }
  std::vector<TResAt> f_Erase; // those that were there
  std::vector<TTakenRes> f_Taken;
  std::vector<TPlaced> f_Placed;
};

// Keeps the two quantities, not the resource: each undo or redo finds the resource again by name
// and cell.
class TQuantityCommand : public TEditCommand {
public:
  TQuantityCommand(TMap& n_Map, QPoint n_Cell, int16_t n_NameId, int32_t n_Before, int32_t n_After)
      : TEditCommand(n_Map, n_Cell,
                     [n_Cell, n_After] {
                       return QCoreApplication::translate("EditCommands", "Quantity %1 at %2,%3")
                           .arg(n_After)
                           .arg(n_Cell.x())
                           .arg(n_Cell.y());
                     }),
        f_NameId(n_NameId), f_Before(n_Before), f_After(n_After) {}

private:
  // When no resource of that name stands on the cell, nothing changes.
  void Set(int32_t quantity) {
    if (TRes* res = Map().FindResAt(f_NameId, int16_t(Cell().x()), int16_t(Cell().y())))
      res->SetAmount(quantity);
  }
  void Undo() override { Set(f_Before); }
  void Redo() override { Set(f_After); }
  int16_t f_NameId;
  int32_t f_Before;
  int32_t f_After;
};

// Each change gives a resource a state in the blocks; the map shows it or
// not as the block shown then holds it. Applied in the same order both
// ways, so that a cell emptied and filled again keeps its order.
class TBlockCommand : public TEditCommand {
public:
  TBlockCommand(TMap& n_Map, std::vector<TBlockChange> n_Changes, std::function<QString()> n_Name)
      : TEditCommand(n_Map, QPoint(n_Changes.front().x, n_Changes.front().y), std::move(n_Name)),
        f_Changes(std::move(n_Changes)) {}

  std::vector<QPoint> Cells() const override {
    std::vector<QPoint> cells;
    cells.reserve(f_Changes.size());
    for (const TBlockChange& change : f_Changes)
      cells.emplace_back(change.x, change.y);
    return cells;
  }

private:
  void Undo() override {
    for (const TBlockChange& c : f_Changes)
      Map().SetBlockState(c.NameId, c.x, c.y, c.Before);
  }
  void Redo() override {
    for (const TBlockChange& c : f_Changes)
      Map().SetBlockState(c.NameId, c.x, c.y, c.After);
  }
  std::vector<TBlockChange> f_Changes;
};

// A null res means the map refused the placement. An unchanged count means the map returned a
// resource without adding one. In either case there is no step; otherwise the record is read from
// the returned resource.
std::unique_ptr<TEditCommand> PlacedCommand(TMap& map, int32_t before, const TRes* res) {
  if (!res || map.ResVisibleCount() == before)
    return nullptr;
  return std::make_unique<TPlaceCommand>(map, TPlaced{res->x(), res->y(), res->ResName()->Id(), res->Amount()},
                                         res->ResName());
}

} // namespace

// An unchanged count means nothing was placed. Otherwise the step records every resource from
// index `before` on.
std::unique_ptr<TEditCommand> PlacedSinceCommand(TMap& map, int32_t before, const char* text) {
  if (map.ResVisibleCount() == before)
    return nullptr;
  return std::make_unique<TPlaceManyCommand>(map, PlacedSince(map, before), text);
}

// The quantity is set only when a resource was really added, so one the map returns from the cell
// keeps its own quantity. A negative quantity leaves the new resource's default, which the step
// then records.
std::unique_ptr<TEditCommand> PlaceResCommand(TMap& map, int16_t x, int16_t y, TResName* name, int32_t quantity) {
  const int32_t before = map.ResVisibleCount();
  TRes* res = map.AddResVisibleByXY(x, y, name);
  if (res && quantity >= 0 && map.ResVisibleCount() > before)
    res->SetAmount(quantity);
  return PlacedCommand(map, before, res);
}

// The edit is made first, and the old value is kept for Undo. Example: asking for 500 on a
// resource holding 300 sets 500, and the step holds 300 before and 500 after. Asking for 300 again
// returns nullptr.
std::unique_ptr<TEditCommand> QuantityCommand(TMap& map, int16_t x, int16_t y, int16_t nameId, int32_t quantity) {
  TRes* res = map.FindResAt(nameId, x, y);
  if (!res || res->Amount() == quantity)
    return nullptr;
  const int32_t before = res->Amount();
  res->SetAmount(quantity);
  return std::make_unique<TQuantityCommand>(map, QPoint(x, y), nameId, before, quantity);
}

// The changes here are already on the map; only those that change nothing are dropped.
std::unique_ptr<TEditCommand> BlockCommandMade(TMap& map, std::vector<TBlockChange> changes,
                                               std::function<QString()> name) {
  std::erase_if(changes, [](const TBlockChange& c) { return c.Before == c.After; });
  if (changes.empty())
    return nullptr;
  return std::make_unique<TBlockCommand>(map, std::move(changes), std::move(name));
}

// Applies the changes in order. When change i fails, changes i-1 down to 0 are set back to Before,
// and nullptr is returned with the map as it was. Example: if changes 0 and 1 succeed and 2 fails,
// 1 and then 0 are undone.
std::unique_ptr<TEditCommand> BlockCommand(TMap& map, std::vector<TBlockChange> changes,
                                           std::function<QString()> name) {
  std::erase_if(changes, [](const TBlockChange& c) { return c.Before == c.After; });
  for (size_t i = 0; i < changes.size(); ++i) {
    const TBlockChange& c = changes[i];
    if (map.SetBlockState(c.NameId, c.x, c.y, c.After))
      continue;
    // The condition decrements before the body, so j runs from i-1 down to 0 and stops after 0
    // without wrapping the unsigned index.
    for (size_t j = i; j-- > 0;) // the ones made go back
      map.SetBlockState(changes[j].NameId, changes[j].x, changes[j].y, changes[j].Before);
    return nullptr;
  }
  return BlockCommandMade(map, std::move(changes), std::move(name));
}

// The count is read before placing, so PlacedCommand can tell a new resource from one the map gave
// back.
std::unique_ptr<TEditCommand> PlaceResCommand(TMap& map, int16_t x, int16_t y, QStringView eng) {
  const int32_t before = map.ResVisibleCount();
  return PlacedCommand(map, before, map.AddResVisibleByXY(x, y, eng, QString()));
}

// The cell is emptied now. An empty result means nothing stood there, so there is no step.
std::unique_ptr<TEditCommand> EraseCellCommand(TMap& map, int16_t x, int16_t y) {
  std::vector<TTakenRes> taken = map.TakeOutCell(x, y);
  if (taken.empty())
    return nullptr;
  return std::make_unique<TEraseCommand>(map, QPoint(x, y), std::move(taken));
}

// Random placements are recorded by what they produced, not by the draw, so Redo repeats exactly
// the same resources.
std::unique_ptr<TEditCommand> AddRandomRessCommand(TMap& map, const std::vector<TRegion*>& regions, int16_t n_Count,
                                                   bool b_IsUnique, bool b_ExceptSilk) {
  const int32_t before = map.ResVisibleCount();
  map.AddRandomRess(regions, n_Count, b_IsUnique, b_ExceptSilk);
  // QT_TRANSLATE_NOOP only marks the text and yields it unchanged. TPlaceManyCommand translates it
  // in the context "EditCommands" whenever the step's text is asked for.
  return PlacedSinceCommand(map, before, QT_TRANSLATE_NOOP("EditCommands", "Add"));
}

std::unique_ptr<TEditCommand> CreateOutsideRessCommand(TMap& map, const std::vector<TRegion*>& regions) {
  const int32_t before = map.ResVisibleCount();
  map.CreateOutsideRessVisible(regions);
  return PlacedSinceCommand(map, before, QT_TRANSLATE_NOOP("EditCommands", "Create missing resources"));
}

std::unique_ptr<TEditCommand> EraseAndPlaceCommand(TMap& map, const std::vector<TResAt>& erase,
                                                   const std::vector<TResAt>& place, std::vector<TResAt>* notErased,
                                                   std::vector<TResAt>* notPlaced,
                                                   const std::vector<int32_t>& amounts) {
  // Erasing comes before placing, so a resource both erased and placed on the same cell can be
  // placed again.
  std::vector<TTakenRes> taken = TakeOut(map, erase, notErased);
  std::vector<TResAt> erased;
  // Built from the entries actually taken, so resources reported in notErased are not in the step.
  for (const TTakenRes& one : taken)
    erased.push_back({one.Res->ResName()->Id(), one.Res->x(), one.Res->y()});
  const int32_t before = map.ResVisibleCount();
  for (size_t i = 0; i < place.size(); ++i) {
    const TResAt& at = place[i];
    const int32_t count = map.ResVisibleCount();
    // A resource of that name already on the cell counts as not placed, and nothing is added.
    // Otherwise the count before and after tells a real addition from a resource the map gave
    // back.
    TRes* res = map.FindResAt(at.NameId, at.x, at.y) ? nullptr
                                                     : map.AddResVisibleByXY(at.x, at.y, Engine->GetResName(at.NameId));
    if (!res || map.ResVisibleCount() == count) {
      if (notPlaced)
        notPlaced->push_back(at);
    } else if (i < amounts.size() && amounts[i] >= 0) {
      res->SetAmount(amounts[i]);
    }
  }
  // Records what the map now holds from `before` on, quantities just set included.
  std::vector<TPlaced> placed = PlacedSince(map, before);
  if (taken.empty() && placed.empty())
    return nullptr;
  // Uses the first placed cell, else the first erased one. Taken is non-empty whenever placed is
  // empty here, so erased is too.
  const QPoint cell =
      !placed.empty() ? QPoint(placed.front().x, placed.front().y) : QPoint(erased.front().x, erased.front().y);
  return std::make_unique<TEraseAndPlaceCommand>(map, cell, std::move(erased), std::move(taken), std::move(placed));
}
