// SPDX-License-Identifier: MIT
// Taking placed resources out of the map and putting them back, and the cells
// a second region picture or a resize takes off the grid.
#include "SmallMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kCity = kBlack;

enum : int16_t { kWine, kIron, kSilk, kGold };
const QString kResources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ngold\tЗолото\n");

// Every place a resource stands, by object: the map's placed resources, each
// region's lists with their resources, each cell's resources.
struct TLayout {
  std::vector<const void*> Map;
  std::vector<std::vector<const void*>> Lists; // per list: the list, then its resources
  std::vector<std::vector<const void*>> Cells; // per cell: its resources
  bool operator==(const TLayout&) const = default;
};

// A 4 x 3 map, rows from the top:
//   A A B B
//   A k B B      k: a city of A
//   A A B B
// Region_A's description names wine and iron; Region_B's silk.
class MapUndo : public ::testing::Test {
protected:
  TEngineScope engine{kResources};
  TSmallMap map{Description(), 4, 3, Regions()};
  TRegion* A = map.RegionAt(0, 0);

  static std::vector<TColor> Regions() { return {kA, kA, kB, kB, kA, kCity, kB, kB, kA, kA, kB, kB}; }
  static QStringList Description() {
    QStringList descr =
        RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine, iron"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("silk"));
    return descr;
  }
  TRes* Place(int x, int y, int16_t id) {
    return map->AddResVisibleByXY(int16_t(x), int16_t(y), Engine->GetResName(id));
  }
  // Region_A's lists end up wine, iron (described), gold, silk (placed); gold
  // has one resource, and cell (0, 2) holds wine and then gold.
  void PlaceSome() {
    Place(0, 2, kWine);
    Place(0, 2, kGold);
    Place(1, 2, kWine);
    Place(0, 0, kSilk);
    Place(1, 0, kIron);
    Place(2, 1, kSilk);
    Place(0, 1, kSilk);
  }
  TLayout Layout() const {
    TLayout layout;
    for (int32_t i = 0; i < map->ResVisibleCount(); ++i)
      layout.Map.push_back(map->GetResVisible(i));
    for (int16_t r = 0; r < map->RegionCount(); ++r)
      for (int16_t l = 0; l < map->GetRegion(r)->ResListCount(); ++l) {
        const TResList* list = map->GetRegion(r)->GetResList(l);
        layout.Lists.push_back({list});
        for (const TRes* res : list->Ress())
          layout.Lists.back().push_back(res);
      }
    for (int x = 0; x < map->Width(); ++x)
      for (int y = 0; y < map->Height(); ++y) {
        layout.Cells.emplace_back();
        for (int16_t i = 0; i < map->GetCell(x, y)->ResCount(); ++i)
          layout.Cells.back().push_back(map->GetCell(x, y)->GetRes(i));
      }
    return layout;
  }
  bool Refers(const TLayout& layout, const TRes* res) const {
    const auto in = [res](const std::vector<const void*>& v) { return std::find(v.begin(), v.end(), res) != v.end(); };
    return in(layout.Map) || std::any_of(layout.Lists.begin(), layout.Lists.end(), in) ||
           std::any_of(layout.Cells.begin(), layout.Cells.end(), in);
  }
};

TEST_F(MapUndo, EveryResourceTakenOutAndPutBackStandsWhereItStood) {
  PlaceSome();
  const TLayout before = Layout();
  const std::string descr = map->DescrStrat().toStdString();
  for (int32_t i = 0; i < map->ResVisibleCount(); ++i) {
    TRes* res = map->GetResVisible(i);
    TTakenRes taken = map->TakeOutResVisible(res);
    ASSERT_EQ(taken.Res.get(), res) << i;
    EXPECT_EQ(taken.InMap, i);
    EXPECT_EQ(map->ResVisibleCount(), int32_t(before.Map.size()) - 1);
    EXPECT_FALSE(Refers(Layout(), res)) << i;
    map.Picture.Changed.clear();
    EXPECT_EQ(map->PutBackResVisible(std::move(taken)), res);
    EXPECT_EQ(Layout(), before) << i;
    ASSERT_FALSE(map.Picture.Changed.empty()); // the cell was drawn again
    EXPECT_EQ(map.Picture.Changed.back(), QRect(res->x() * 6, (2 - res->y()) * 6, 6, 6));
  }
  EXPECT_EQ(map->DescrStrat().toStdString(), descr);
}

TEST_F(MapUndo, TheRecordTellsEveryPlace) {
  PlaceSome();
  TRes* gold = map->GetCell(0, 2)->GetRes(1);
  TResList* goldList = gold->ResList();
  ASSERT_EQ(A->GetResList(2), goldList);

  // Second in the map, first of its list, second on its cell; its list, the
  // third of Region_A's four, goes with it.
  const TTakenRes taken = map->TakeOutResVisible(gold);
  EXPECT_EQ(taken.InMap, 1);
  EXPECT_EQ(taken.InList, 0);
  EXPECT_EQ(taken.InCell, 1);
  EXPECT_EQ(taken.ListInRegion, 2);
  EXPECT_EQ(taken.List.get(), goldList);
  EXPECT_EQ(taken.Retired, nullptr);
  EXPECT_EQ(A->ResListCount(), 3);
  EXPECT_EQ(A->GetResList(2)->Eng(), u"silk");
  EXPECT_EQ(map->GetCell(0, 2)->ResCount(), 1);

  // A described list stays when its last resource goes.
  TRes* iron = map->GetCell(1, 0)->Res();
  const TTakenRes ironTaken = map->TakeOutResVisible(iron);
  EXPECT_EQ(ironTaken.List, nullptr);
  EXPECT_EQ(ironTaken.ListInRegion, -1);
  EXPECT_EQ(A->GetResList(1)->ResCount(), 0);
}

TEST_F(MapUndo, ListsThatLeftWithTheirLastResourcesComeBackInOrder) {
  PlaceSome();
  const TLayout before = Layout();
  // Region_A's silk list (two resources) goes after gold's; both come back.
  std::vector<TTakenRes> taken;
  for (const QPoint cell : {QPoint(0, 1), QPoint(0, 2), QPoint(0, 0)})
    for (TTakenRes& one : map->TakeOutCell(int16_t(cell.x()), int16_t(cell.y())))
      taken.push_back(std::move(one));
  EXPECT_EQ(A->ResListCount(), 2);
  for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    map->PutBackResVisible(std::move(*it));
  EXPECT_EQ(Layout(), before);
}

TEST_F(MapUndo, ACellIsEmptiedFromItsLastResourceAndRefilledInOrder) {
  PlaceSome();
  const TLayout before = Layout();
  TCell* cell = map->GetCell(0, 2);
  TRes* wine = cell->GetRes(0);
  TRes* gold = cell->GetRes(1);
  std::vector<TTakenRes> taken = map->TakeOutCell(0, 2);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].Res.get(), gold);
  EXPECT_EQ(taken[1].Res.get(), wine);
  EXPECT_FALSE(cell->HasRes());
  map->PutBackCell(std::move(taken));
  EXPECT_EQ(Layout(), before);
  EXPECT_TRUE(map->TakeOutCell(3, 0).empty());
  EXPECT_TRUE(map->TakeOutCell(9, 9).empty());
}

TEST_F(MapUndo, AResourceTheMapDoesNotHoldGivesAnEmptyRecord) {
  PlaceSome();
  TSmallMap other(Description(), 4, 3, Regions());
  TRes* foreign = other->AddResVisibleByXY(0, 0, Engine->GetResName(kWine));
  const TLayout before = Layout();
  EXPECT_EQ(map->TakeOutResVisible(foreign).Res, nullptr);
  EXPECT_EQ(map->TakeOutResVisible(map->GetResInvisible(0)).Res, nullptr); // described, not placed
  EXPECT_EQ(map->PutBackResVisible(TTakenRes()), nullptr);
  EXPECT_EQ(Layout(), before);
}

// After a second region picture the regions list the cells of the first; they
// keep the resources they held, and count them when free cells are sought.
TEST_F(MapUndo, CellsOffTheGridKeepTheirCountButNoErasedResource) {
  TRes* wine = Place(0, 0, kWine);
  TRes* iron = Place(0, 0, kIron);
  map->LoadMapRegions(TDecodedPicture{4, 3, Regions()}, false);
  const TCell* former = A->GetCell(0);
  ASSERT_NE(former, map->GetCell(0, 0));
  ASSERT_EQ(former->ResCount(), 2);

  std::vector<TTakenRes> taken = map->TakeOutCell(0, 0);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(former->ResCount(), 2);
  EXPECT_EQ(former->GetRes(0), nullptr);
  EXPECT_EQ(former->GetRes(1), nullptr);
  ASSERT_NE(taken[0].Retired, nullptr);
  EXPECT_EQ(*taken[0].Retired, (std::vector<std::pair<TCell*, int16_t>>{{A->GetCell(0), int16_t(1)}}));
  map->PutBackCell(std::move(taken));
  EXPECT_EQ(former->GetRes(0), wine);
  EXPECT_EQ(former->GetRes(1), iron);

  // Erasing for good leaves the count too: the cell is still not free.
  map->EraseByXXYY(0, 17);
  EXPECT_EQ(map->ResVisibleCount(), 0);
  EXPECT_EQ(former->ResCount(), 2);
  EXPECT_EQ(former->GetRes(1), nullptr);
  EXPECT_FALSE(former->CanAddRes());
}

TEST_F(MapUndo, PictureAfterPictureKeepsWhatRegionsListAndTheGrid) {
  Place(2, 2, kSilk);
  Place(0, 2, kWine);
  Place(0, 2, kIron);
  const std::vector<TCell*> cellsOfA(A->Pixels().begin(), A->Pixels().end());
  const TCell* capital = A->Capital();
  for (int i = 0; i < 3; ++i) {
    map->LoadMapRegions(TDecodedPicture{4, 3, Regions()}, false);
    // The new cells take up the resources; the cells of the picture before,
    // which no region lists, are freed with what they held.
    ASSERT_EQ(map->GetCell(2, 2)->ResCount(), 1);
    ASSERT_EQ(map->GetCell(0, 2)->ResCount(), 2);
  }
  // Erasing reaches the cells of the first picture, which Region_A lists.
  map->EraseByXXYY(0, 0);
  EXPECT_FALSE(map->GetCell(0, 2)->HasRes());
  EXPECT_EQ(A->GetCell(2)->ResCount(), 2);
  EXPECT_EQ(A->GetCell(2)->GetRes(0), nullptr);
  // A smaller picture leaves part of the last grid in place.
  map->LoadMapRegions(TDecodedPicture{2, 1, {kB, kB}}, false);
  EXPECT_EQ(map->GetCell(0, 0)->ColorMapRegions(), TColor(0xFFFFFFFF)); // the picture lacks the map's row 0
  EXPECT_EQ(map->GetCell(0, 2)->ColorMapRegions(), kA);
  EXPECT_EQ(map->GetCell(3, 0)->ColorMapRegions(), kB);
  EXPECT_EQ(map->GetCell(2, 2)->Res()->Eng(), u"silk");
  EXPECT_EQ(std::vector<TCell*>(A->Pixels().begin(), A->Pixels().end()), cellsOfA);
  EXPECT_EQ(capital->ColorMapRegions(), kCity);
  for (const TCell* cell : cellsOfA)
    EXPECT_EQ(cell->Region(), A);
  // A resize that shrinks retires cells too; a later resize grows back anew.
  map->Resize(2, 2, false);
  map->Resize(4, 3, false);
  EXPECT_EQ(map->GetCell(3, 2)->ColorMapRegions(), map->ColorSea());
  ASSERT_EQ(map->GetCell(2, 2)->ResCount(), 1);
  EXPECT_EQ(map->GetCell(2, 2)->Res()->Eng(), u"silk");
}

} // namespace
