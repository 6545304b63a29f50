// SPDX-License-Identifier: MIT
// The resource lines the map produces for descr_strat.txt, and reading them back.
#include "SmallMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

const QString kStrat = QStringLiteral("descr_strat.txt");
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kC = Rgb(70, 80, 90); // no description block: a region of the picture only

// A 4 x 3 map: Region_A holds columns 0 and 1, Region_B column 2, and the
// undescribed region column 3. Region_B's description names the hidden dogs.
class StratWriter : public ::testing::Test {
protected:
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};

  std::unique_ptr<TSmallMap> Read(const QStringList& lines, TSmallSetup setup = {}) {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron, dogs"));
    auto map = std::make_unique<TSmallMap>(
        descr, 4, 3, std::vector<TColor>{kA, kA, kB, kC, kA, kA, kB, kC, kA, kA, kB, kC}, std::vector<TColor>{}, setup);
    (*map)->LoadRes(lines, kStrat);
    return map;
  }
};

const QStringList kMixedRegions{
    QStringLiteral("resource\tiron,\t2,\t0"), QStringLiteral("resource\twine,\t0,\t2"),
    QStringLiteral("resource\tsilk,\t1,\t1"), QStringLiteral("resource\twine,\t1,\t0"),
    QStringLiteral("resource\tdogs,\t3,\t1"), QStringLiteral("resource\tAmber_X,\t3,\t2"),
    QStringLiteral("resource\twine,\t9,\t0"),
};

TEST_F(StratWriter, GroupsByRegionInListOrderUnderCaptions) {
  auto map = Read(kMixedRegions);
  // Region_A's lists in their order (wine from the description, then silk),
  // each list's resources in the order placed; the picture-only region holds
  // hidden names only and writes nothing; the void region is written last.
  EXPECT_EQ((*map)->DescrStrat(), QStringLiteral(";0: 10 20 30 Region_A|Town_A\r\n"
                                                 "resource\twine,\t0,\t2\r\n"
                                                 "resource\twine,\t1,\t0\r\n"
                                                 "resource\tsilk,\t1,\t1\r\n"
                                                 ";1: 40 50 60 Region_B|Town_B\r\n"
                                                 "resource\tiron,\t2,\t0\r\n"
                                                 ";-1: void |\r\n"
                                                 "resource\twine,\t9,\t0\r\n"));
}

TEST_F(StratWriter, NoVisibleResourceGivesEmptyText) {
  EXPECT_EQ((*Read({}))->DescrStrat(), QString());
  EXPECT_EQ((*Read({QStringLiteral("resource\tdogs,\t2,\t1")}))->DescrStrat(), QString());
}

TEST_F(StratWriter, OneQuantityLineSwitchesEveryLineToFourPieces) {
  auto map = Read({QStringLiteral("resource\tiron,\t2,\t0"), QStringLiteral("resource wine, 3, 0, 2")});
  (*map)->AddResVisibleByXXYY(6, 6, Engine->GetResName(2)); // silk at (1, 1), placed by hand
  EXPECT_EQ((*map)->DescrStrat(), QStringLiteral(";0: 10 20 30 Region_A|Town_A\r\n"
                                                 "resource\twine,\t3,\t0,\t2\r\n"
                                                 "resource\tsilk,\t1,\t1,\t1\r\n"
                                                 ";1: 40 50 60 Region_B|Town_B\r\n"
                                                 "resource\tiron,\t1,\t2,\t0\r\n"));
}

// Placed resources of visible names: name, cell and region.
std::vector<std::tuple<QString, int, int, QString>> VisibleResources(const TMap& map) {
  std::vector<std::tuple<QString, int, int, QString>> out;
  for (int32_t i = 0; i < map.ResVisibleCount(); ++i) {
    const TRes* res = map.GetResVisible(i);
    if (res->ResName()->Visible())
      out.emplace_back(res->Eng(), res->x(), res->y(), res->Region()->Caption());
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(StratWriter, ProducedLinesReadBackToTheSameResourcesAndText) {
  const QStringList inputs[] = {
      kMixedRegions,
      {QStringLiteral("resource slaves, 1, 0, 0"), QStringLiteral("resource\twine,\t2,\t1\t,\t1\t; Palma"),
       QStringLiteral("resource\tiron,\t3,\t1"), QStringLiteral("resource\tsilk, 4,\t5"),
       QStringLiteral("resource wine, 7, 0, 1")},
  };
  for (const QStringList& input : inputs) {
    SCOPED_TRACE(input.join(u'|').toStdString());
    auto first = Read(input);
    const QString text = (*first)->DescrStrat();
    auto second = Read(text.split(QStringLiteral("\r\n")));
    EXPECT_TRUE(second->Warnings.Texts.isEmpty()) << second->Warnings.Texts.join(u'|').toStdString();
    EXPECT_EQ((*second)->DescrStrat(), text);
    EXPECT_EQ(VisibleResources(**second), VisibleResources(**first));
  }
}

} // namespace
