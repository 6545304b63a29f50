// SPDX-License-Identifier: MIT
// The edits as steps of an undo stack: what each step does and says, and a
// long random sequence of edits undone and redone, on the sample campaign and
// on generated maps, that must give back every text and look exactly.
#include "MapHarness.h"
#include "SmallMap.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/EditCommands.h"

#include <QFile>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <tuple>

using maptest::S;

namespace {

// Two land colours and the sea colour paint the fixture's grid, and the region descriptions use
// the same land colours as their region keys.
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kSea = Rgb(41, 140, 233);

// These ids index the catalogue built from kResources in its line order, so Name(kSilk) resolves
// to silk, as StepsNameTheActionAndTheCell checks.
enum : int16_t { kWine, kIron, kSilk, kGold, kSlaves, kDogs, kAmber };
// Each line gives an English name, a tab and a display name; a step's text shows both for a name
// the catalogue knows.
const QString kResources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ngold\tЗолото\nslaves\tРабы\n"
                                          "dogs\tСобаки\namber\tЯнтарь\n");

// A 4 x 2 map, rows from the top: A A B ~ over A k B ~ (k: A's city, ~: sea).
// Region_A's description names wine and iron, Region_B's silk.
class EditCommands : public ::testing::Test {
protected:
  // Members are built in declaration order, so the catalogue exists before the map reads its
  // descriptions, and the map is destroyed before the engine scope ends.
  TEngineScope engine{kResources};
  // The eight colours run left to right, top row first, as in the class comment; kBlack marks the
  // city cell.
  TSmallMap map{Description(), 4, 2, {kA, kA, kB, kSea, kA, kBlack, kB, kSea}};

  // Gives one description block per region, each with its town, colour and the resources it names.
  static QStringList Description() {
    QStringList descr =
        RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine, iron"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("silk"));
    return descr;
  }
  // Looks the id up in the global engine that the fixture's scope installed.
  static TResName* Name(int16_t id) { return Engine->GetResName(id); }
  // Gives each visible resource as "eng x,y" in the map's own order, so a comparison catches a
  // change of order as well as of content.
  QStringList Placed() const {
    QStringList placed;
    for (int32_t i = 0; i < map->ResVisibleCount(); ++i) {
      const TRes* res = map->GetResVisible(i);
      placed << QStringLiteral("%1 %2,%3").arg(res->Eng()).arg(res->x()).arg(res->y());
    }
    return placed;
  }
  // Selects one row of the region list and drops any other selection.
  void SelectOnly(int item) { map.List.SelectOnly(item); }
};

// Every row below is an edit that finds nothing to do: it must return null and leave the placed
// list exactly as before.
TEST_F(EditCommands, AnEditThatChangesNothingGivesNoStep) {
  // Wine is placed first so that the first two rows try to place it again.
  ASSERT_NE(PlaceResCommand(*map, 0, 1, Name(kWine)), nullptr);
  TRegionRows& list = map.List;
  struct Row {
    const char* Name;
    std::function<std::unique_ptr<TEditCommand>(TMap&)> Edit;
  };
  const Row rows[] = {
      {"the same resource again", [](TMap& m) { return PlaceResCommand(m, 0, 1, Name(kWine)); }},
      {"the same by its name", [](TMap& m) { return PlaceResCommand(m, 0, 1, u"WINE"); }},
      {"no name", [](TMap& m) { return PlaceResCommand(m, 0, 1, static_cast<TResName*>(nullptr)); }},
      {"an empty name", [](TMap& m) { return PlaceResCommand(m, 0, 1, u" "); }},
      {"an empty cell erased", [](TMap& m) { return EraseCellCommand(m, 0, 0); }},
      {"a cell off the grid erased", [](TMap& m) { return EraseCellCommand(m, 7, 0); }},
      {"no missing resource (the sea)",
       [&list](TMap& m) {
         // Row 3 is the sea, and with only it selected there is no missing resource to create.
         list.SelectOnly(3);
         return CreateOutsideRessCommand(m, list.Selected());
       }},
      {"no region selected",
       [&list](TMap& m) {
         // -1 clears the selection, so no region is selected.
         list.SelectOnly(-1);
         return AddRandomRessCommand(m, list.Selected(), 5, false, false);
       }},
  };
  // The list is taken again for each row, so a row that edits the map without returning a step is
  // caught on its own.
  for (const Row& row : rows) {
    const QStringList before = Placed();
    EXPECT_EQ(row.Edit(*map), nullptr) << row.Name;
    EXPECT_EQ(Placed(), before) << row.Name;
  }
}

TEST_F(EditCommands, StepsNameTheActionAndTheCell) {
  const auto place = PlaceResCommand(*map, 0, 1, Name(kSilk));
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(S(place->text()), "Поставить silk (Шёлк)");
  EXPECT_EQ(place->Cell(), QPoint(0, 1));
  const auto erase = EraseCellCommand(*map, 0, 1);
  ASSERT_NE(erase, nullptr);
  EXPECT_EQ(S(erase->text()), "Очистить клетку 0,1");
  EXPECT_EQ(erase->Cell(), QPoint(0, 1));

  SelectOnly(2); // Region_B: silk is missing, two free cells
  // Fixes the edits' own random choice of cell, so the cells checked below are the same on every
  // run.
  SeedRandom(3);
  const auto missing = CreateOutsideRessCommand(*map, map.List.Selected());
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(S(missing->text()), "Создать отсутствующие на карте ресурсы");
  // Cell() reports where the new resource went: the first visible resource, which must lie in the
  // selected region.
  EXPECT_EQ(missing->Cell(), QPoint(map->GetResVisible(0)->x(), map->GetResVisible(0)->y()));
  EXPECT_EQ(map->GetResVisible(0)->Region()->Name(), u"Region_B");
  // After the missing silk is placed, this adds one more resource, and it becomes the second
  // visible one.
  const auto add = AddRandomRessCommand(*map, map.List.Selected(), 5, false, false);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(S(add->text()), "Добавить");
  EXPECT_EQ(add->Cell(), QPoint(map->GetResVisible(1)->x(), map->GetResVisible(1)->y()));
}

TEST_F(EditCommands, PushingDoesNotRepeatTheEditAndUndoRedoSwapTheStates) {
  QUndoStack stack;
  // Each factory has already made its edit; pushing calls redo once, and the expected list shows
  // wine and gold once each, so that redo did not apply the edit again.
  stack.push(PlaceResCommand(*map, 0, 1, Name(kWine)).release());
  stack.push(PlaceResCommand(*map, 0, 1, Name(kGold)).release());
  // A second name in the same cell stands beside the first and does not replace it.
  EXPECT_EQ(Placed(), (QStringList{QStringLiteral("wine 0,1"), QStringLiteral("gold 0,1")}));
  stack.push(EraseCellCommand(*map, 0, 1).release());
  EXPECT_TRUE(Placed().isEmpty());
  // undoText is the text of the step on top of the stack, here the erase.
  EXPECT_EQ(S(stack.undoText()), "Очистить клетку 0,1");
  stack.undo();
  // Undoing the erase brings back both names in their former order.
  EXPECT_EQ(Placed(), (QStringList{QStringLiteral("wine 0,1"), QStringLiteral("gold 0,1")}));
  stack.undo();
  EXPECT_EQ(Placed(), QStringList{QStringLiteral("wine 0,1")});
  stack.redo();
  // The first redo puts gold back and the second erases the cell again.
  stack.redo();
  EXPECT_TRUE(Placed().isEmpty());
}

TEST_F(EditCommands, UndoneStepsKeepTheQuantityAndTheCatalogueKeepsNewNames) {
  // A strategy line gives name, quantity, x and y, so iron stands at 0,0 with quantity 4.
  map->LoadRes(QStringList{QStringLiteral("resource\tiron,\t4,\t0,\t0")}, QStringLiteral("descr_strat.txt"));
  const QString strat = map->DescrStrat();
  ASSERT_TRUE(strat.contains(u"iron,\t4,\t0,\t0")) << S(strat);
  QUndoStack stack;
  stack.push(EraseCellCommand(*map, 0, 0).release());
  stack.undo();
  // The restored line must carry the quantity 4, not a default.
  EXPECT_EQ(map->DescrStrat(), strat);

  const int16_t names = Engine->ResNameCount();
  // saffron is not in the catalogue, so the step adds a new name; its text shows the English name
  // alone because there is no display name to add.
  auto place = PlaceResCommand(*map, 2, 1, u"saffron");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(S(place->text()), "Поставить saffron");
  stack.push(place.release());
  EXPECT_EQ(Engine->ResNameCount(), names + 1);
  stack.undo();
  EXPECT_EQ(map->GetCell(2, 1)->ResCount(), 0);
  // Undo takes the resource off the cell but leaves the new name in the catalogue.
  EXPECT_EQ(Engine->ResNameCount(), names + 1);
  stack.redo();
  ASSERT_EQ(map->GetCell(2, 1)->ResCount(), 1);
  // The new name was appended, so its id equals the old count.
  EXPECT_EQ(map->GetCell(2, 1)->Res()->ResName(), Engine->GetResName(names));
}

TEST_F(EditCommands, UndoAndRedoGiveTheRegionDescriptionBack) {
  // Row 1 selects a single region, so the memo describes that region and changes when wine is
  // placed in one of its cells.
  SelectOnly(1);
  const QString empty = map.List.Description();
  QUndoStack stack;
  stack.push(PlaceResCommand(*map, 0, 1, Name(kWine)).release());
  const QString placed = map.List.Description();
  ASSERT_NE(placed, empty);
  stack.undo();
  EXPECT_EQ(map.List.Description(), empty);
  stack.redo();
  EXPECT_EQ(map.List.Description(), placed);
}

// ---- A random sequence of edits, undone and redone ----

// Everything the user sees of the map's resources: the two texts of the text
// window, the region memo as the steps leave it (all regions selected), the
// placed resources in the map's order, every cell's look, and the hover line
// and full look of every cell that holds a resource.
struct TSnapshot {
  // The two texts of the text window and the region memo.
  std::string Strat, Regions, Memo;
  std::vector<std::string> Placed;
  // One value for each cell of the grid, as CellLooks gives them.
  std::vector<uint32_t> Looks;
  // Keyed by x,y: the hover line, fill colour, frame colour and framed flag of each cell that
  // holds a resource.
  std::map<std::pair<int, int>, std::tuple<std::string, TColor, TColor, bool>> Cells;
  // The defaulted comparison checks every member, and ASSERT_EQ relies on it.
  bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snap(const TMap& map, const TRegionRows& rows) {
  // The three containers start empty and are filled below.
  TSnapshot snap{S(map.DescrStrat()), S(map.DescrRegions()), S(rows.Description()), {}, {}, {}};
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    snap.Placed.push_back(
        S(QStringLiteral("%1 %2,%3 %4").arg(res->Eng()).arg(res->x()).arg(res->y()).arg(res->Amount())));
    const TCell* cell = res->Cell();
    // A resource without a cell is still listed but has no cell fields.
    if (!cell)
      continue;
    const TCellLook look = map.CellLook(*cell);
    const int s = map.Scale();
    // MouseMoveString takes pixel coordinates: x times the scale, with the row flipped; on a map
    // 16 cells high, cell y 0 gives pixel row 15 times the scale.
    snap.Cells[{res->x(), res->y()}] = {S(map.MouseMoveString(res->x() * s, (map.Height() - 1 - res->y()) * s)),
                                        look.Fill, look.Frame, look.Framed};
  }
  const uint32_t* looks = map.CellLooks();
  // The buffer is read as Width times Height values, one for each cell.
  snap.Looks.assign(looks, looks + size_t(map.Width()) * size_t(map.Height()));
  return snap;
}

enum class TMapKind { Sample, Generated, GeneratedSecondPicture };

struct TSequenceCase {
  std::string Name;
  TMapKind Kind;
  // Seeds both the test's own generator and the edits' randomness, so each case replays the same
  // sequence.
  uint32_t Seed;
};

// The sample campaign's reference files, copied as they are into a temporary
// program folder (the engine writes Options.ini back there), and the engine
// made from them, the global one while it lives.
class TSampleEngine {
public:
  // The engine that was global before is kept so the destructor can put it back.
  TSampleEngine() : f_Previous(Engine) {
    for (const QString& file : {QStringLiteral("resources.txt"), QStringLiteral("descr_beliefs.txt")})
      EXPECT_TRUE(QFile::copy(QStringLiteral(CARAVAN_SOURCE_DIR "/sample/") + file, f_Dir.filePath(file)));
    // The path ends with a slash because the engine is handed a folder path.
    f_Engine = std::make_unique<TEngine>(f_Dir.path() + u'/');
    Engine = f_Engine.get();
  }
  // Runs before the members are destroyed, so the global never points at a destroyed engine.
  ~TSampleEngine() { Engine = f_Previous; }

private:
  // Declared first, so it is destroyed last, after the engine that writes into it.
  QTemporaryDir f_Dir;
  std::unique_ptr<TEngine> f_Engine;
  TEngine* f_Previous;
};

// The sample campaign, loaded as the editor loads it.
struct TSampleMap {
  // Declared before Map because Map is handed its address.
  TMemoryPicture Img;
  std::unique_ptr<TMap> Map =
      std::make_unique<TMap>(QString(), &Img, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF, 0x008000,
                             TCampaignFiles::InFolder(QStringLiteral(CARAVAN_SOURCE_DIR "/sample")));
  // Initialised after Map and built from it.
  TRegionRows List = Rows(*Map);
};

// A 24 x 16 generated map: a strip of sea on the left, six regions in blocks
// of 7 x 8 cells, each with a city in the middle, ports on the coast, a river
// down column 12; every region's description names wine, iron, silk and dogs;
// 40 resources from strategy lines, some with quantities, two names to a cell
// here and there.
struct TGeneratedMap {
  // Scope is declared before Map, so the catalogue is kResources by the time the descriptions and
  // strategy lines are read.
  explicit TGeneratedMap(bool b_SecondPicture) : Scope{kResources}, Map(Description(), 24, 16, Regions(), Features()) {
    // A fixed seed makes the same map for every case; only the edit sequence varies with the
    // case's seed.
    std::mt19937 rng(7);
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
      // x runs from 3 to 23, which keeps resources off the sea columns and the coast column 2.
      const int x = 3 + int(rng() % 21), y = int(rng() % 16);
      const QString name = Engine->GetResName(int16_t(rng() % 7))->Eng();
      // Every third line (i % 3 == 0) carries a quantity of 1 + i % 4: i = 0 gives 1, i = 3 gives
      // 4, i = 6 gives 3.
      lines << (i % 3 ? QStringLiteral("resource\t%1,\t%2,\t%3").arg(name).arg(x).arg(y)
                      : QStringLiteral("resource\t%1,\t%2,\t%3,\t%4").arg(name).arg(1 + i % 4).arg(x).arg(y));
      // For i = 0, 5, 10 and so on (eight times in all), amber goes on the same cell, giving two
      // names to that cell.
      if (i % 5 == 0)
        lines << QStringLiteral("resource\tamber,\t%1,\t%2").arg(x).arg(y);
    }
    Map->LoadRes(lines, QStringLiteral("descr_strat.txt"));
    // Loads the region picture a second time; the sequence test treats the cells of such a picture
    // as belonging to no region.
    if (b_SecondPicture)
      Map->LoadMapRegions(TDecodedPicture{24, 16, Regions()}, true);
  }
  // Region r gets red 20 + 30r: r 0 gives (20, 60, 90) and r 5 gives (170, 60, 90).
  static TColor ColorOf(int r) { return Rgb(20 + 30 * r, 60, 90); }
  static QStringList Description() {
    QStringList descr;
    for (int r = 0; r < 6; ++r)
      descr += RegionBlock(QStringLiteral("Region_%1").arg(r), QStringLiteral("Town_%1").arg(r), ColorOf(r),
                           QStringLiteral("wine, iron, silk, dogs"));
    return descr;
  }
  static std::vector<TColor> Regions() {
    std::vector<TColor> pixels;
    for (int row = 0; row < 16; ++row)
      for (int x = 0; x < 24; ++x) {
        // (x - 3) / 7 gives blocks 0 to 2 for x 3 to 23, and truncation gives 0 for x below 3;
        // rows 8 to 15 add 3. For example, x 17 and row 10 give 2 + 3 = 5.
        const int r = std::min(2, (x - 3) / 7) + 3 * (row / 8);
        // Columns 0 and 1 are sea; column 2 is white on rows 1, 5, 9 and 13 and takes the region
        // colour elsewhere.
        pixels.push_back(x < 2 ? kSea : x == 2 ? (row % 4 == 1 ? kWhite : ColorOf(r)) : ColorOf(r));
        // The middle of each block (x 6, 13 and 20) on rows 4 and 12 is black, marking the cities.
        if (x >= 3 && (x - 3) % 7 == 3 && row % 8 == 4)
          pixels.back() = kBlack;
      }
    return pixels;
  }
  static std::vector<TColor> Features() {
    // Zero everywhere except column 12, which is 0xFF0000 on every row.
    std::vector<TColor> pixels(24 * 16, 0);
    for (int row = 0; row < 16; ++row)
      pixels[size_t(row) * 24 + 12] = 0xFF0000;
    return pixels;
  }
  TEngineScope Scope;
  TSmallMap Map;
};

class EditSequence : public ::testing::TestWithParam<TSequenceCase> {};

TEST_P(EditSequence, EveryStepUndoesAndRedoesExactly) {
  const TSequenceCase& param = GetParam();
  // Only the chosen kind is built; the pointers are declared engine first, so the sample map is
  // destroyed while its engine is still the global one.
  std::unique_ptr<TSampleEngine> sampleEngine;
  std::unique_ptr<TSampleMap> sample;
  std::unique_ptr<TGeneratedMap> generated;
  TMap* map = nullptr;
  TRegionRows* list = nullptr;
  if (param.Kind == TMapKind::Sample) {
    sampleEngine = std::make_unique<TSampleEngine>();
    sample = std::make_unique<TSampleMap>();
    map = sample->Map.get();
    list = &sample->List;
  } else {
    generated = std::make_unique<TGeneratedMap>(param.Kind == TMapKind::GeneratedSecondPicture);
    map = generated->Map.Map.get();
    list = &generated->Map.List;
  }
  // The sequence picks existing resources to edit, so it needs at least one.
  ASSERT_GT(map->ResVisibleCount(), 0);

  std::mt19937 rng(param.Seed);
  SeedRandom(param.Seed);
  // pick(0) returns 0 instead of taking a remainder by zero.
  const auto pick = [&rng](int n) { return n > 0 ? int(rng() % uint32_t(n)) : 0; };
  // The memo shows every region while the snapshots are compared.
  const auto showAll = [&] { list->SelectOnly(0); };
  // Clears the selection, now and then adds row 0 (every region), then adds one to three region
  // rows from 1 to Count - 1; the same row may be picked twice.
  const auto selectSome = [&] {
    list->SelectOnly(-1);
    if (pick(25) == 0) // every region now and then: the map must not grow so fast that the texts get slow
      list->Select(0);
    for (int n = 1 + pick(3); n > 0; --n)
      list->Select(1 + pick(list->Count() - 1));
  };
  // Falls back to a random cell when there is no resource to pick.
  const auto resourceCell = [&] {
    const TRes* res = map->GetResVisible(pick(map->ResVisibleCount()));
    return res ? QPoint(res->x(), res->y()) : QPoint(pick(map->Width()), pick(map->Height()));
  };

  QUndoStack stack;
  // before[k] is the snapshot taken just before step k was pushed, so its size always equals the
  // number of steps.
  std::vector<TSnapshot> before;
  std::map<std::string, int> made; // steps made, by kind
  showAll();
  for (int edit = 0; edit < 200; ++edit) {
    const TSnapshot snap = Snap(*map, *list);
    std::unique_ptr<TEditCommand> step;
    std::string kind;
    // Of 100 outcomes, 35 place, 5 place by name, 30 erase, 15 add random and 15 create missing.
    const int dice = pick(100);
    if (dice < 35) {
      // One time in three the place lands on a cell that already holds a resource, so names pile
      // up in a cell.
      const QPoint cell = pick(3) == 0 ? resourceCell() : QPoint(pick(map->Width()), pick(map->Height()));
      step = PlaceResCommand(*map, int16_t(cell.x()), int16_t(cell.y()),
                             Engine->GetResName(int16_t(pick(Engine->ResNameCount()))));
      kind = "place";
    } else if (dice < 40) {
      const QPoint cell = resourceCell();
      // Either a new name Good_0 to Good_2 or WINE, which differs from the catalogue's wine only
      // in case.
      const QString name = pick(2) ? QStringLiteral("Good_%1").arg(pick(3)) : QStringLiteral("WINE");
      step = PlaceResCommand(*map, int16_t(cell.x()), int16_t(cell.y()), name);
      kind = "place by name";
    } else if (dice < 70) {
      const QPoint cell = pick(4) ? resourceCell() : QPoint(pick(map->Width()), pick(map->Height()));
      const TCell* pixel = map->GetCell(cell.x(), cell.y());
      // The kind is decided before the step is made, since the step erases the resources being
      // counted.
      kind = pixel && pixel->ResCount() > 1 ? "erase several" : "erase";
      step = EraseCellCommand(*map, int16_t(cell.x()), int16_t(cell.y()));
    } else if (dice < 85) {
      selectSome();
      step = AddRandomRessCommand(*map, list->Selected(), int16_t(1 + pick(5)), pick(2) == 0, pick(2) == 0);
      kind = "add random";
    } else {
      selectSome();
      step = CreateOutsideRessCommand(*map, list->Selected());
      kind = "create missing";
    }
    // The memo depends on the selection, so every region is selected again before comparing; the
    // change of selection is not a step.
    showAll();
    if (!step) {
      // An edit that gives no step must leave every part of the snapshot unchanged.
      ASSERT_EQ(Snap(*map, *list), snap) << "edit " << edit << " (" << kind << ") changed the map but gave no step";
      continue;
    }
    ++made[kind];
    before.push_back(snap);
    stack.push(step.release());
  }
  const TSnapshot last = Snap(*map, *list);
  if (param.Kind == TMapKind::GeneratedSecondPicture) {
    // The grid's cells of a second picture belong to no region: only erasing
    // changes anything there, and it must reach the regions' former cells.
    EXPECT_GT(made["erase"] + made["erase several"], 20);
    EXPECT_GT(made["erase several"], 0);
  } else {
    for (const char* kind : {"place", "place by name", "erase", "erase several", "add random", "create missing"})
      EXPECT_GT(made[kind], 0) << kind;
  }

  // The count-down form stops after k 0 without the unsigned index wrapping; after undoing step k
  // the map must equal before[k].
  for (size_t k = before.size(); k-- > 0;) {
    stack.undo();
    ASSERT_EQ(Snap(*map, *list), before[k]) << "undoing step " << k << ": " << S(stack.command(int(k))->text());
  }
  // Redoing step k - 1 must give the state taken before step k.
  for (size_t k = 1; k < before.size(); ++k) {
    stack.redo();
    ASSERT_EQ(Snap(*map, *list), before[k]) << "redoing step " << k - 1;
  }
  // The last redo must give the state the sequence ended with.
  stack.redo();
  EXPECT_EQ(Snap(*map, *list), last);
}

// ByName names each instance by its case's Name field.
INSTANTIATE_TEST_SUITE_P(, EditSequence,
                         ::testing::Values(TSequenceCase{"Sample_1", TMapKind::Sample, 1},
                                           TSequenceCase{"Sample_2", TMapKind::Sample, 2},
                                           TSequenceCase{"Sample_3", TMapKind::Sample, 20240611},
                                           TSequenceCase{"Generated_1", TMapKind::Generated, 1},
                                           TSequenceCase{"Generated_2", TMapKind::Generated, 2},
                                           TSequenceCase{"Generated_3", TMapKind::Generated, 77},
                                           TSequenceCase{"SecondPicture_1", TMapKind::GeneratedSecondPicture, 1},
                                           TSequenceCase{"SecondPicture_2", TMapKind::GeneratedSecondPicture, 5}),
                         maptest::ByName());

} // namespace
