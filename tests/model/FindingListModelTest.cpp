// SPDX-License-Identifier: MIT
// The findings as a table: after an edit only the rows of the groups made
// anew change, and the table then holds what a whole check gives.
#include "MapHarness.h"
#include "SmallMap.h"

#include "catalogue/Text.h"
#include "model/check/FindingListModel.h"
#include "model/check/MapCheck.h"

#include <gtest/gtest.h>

using namespace maptest;

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kSea = Rgb(41, 140, 233);

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> Rows(const TFindingListModel& model) {
  std::vector<std::string> lines;
  for (int row = 0; row < model.rowCount(); ++row)
    lines.push_back(FindingLine(model.At(row)).toStdString());
  return Sorted(lines);
}

std::vector<std::string> Lines(const std::vector<TFinding>& findings) {
  std::vector<std::string> lines;
  for (const TFinding& finding : findings)
    lines.push_back(FindingLine(finding).toStdString());
  return Sorted(lines);
}

// A 3 x 2 map, rows from the top: A k ~ / A A ~; Region_A describes wine and
// silk; wine and iron share the cell (0, 0).
class FindingList : public testing::Test {
protected:
  TEngineScope scope{kResources};
  TSmallMap map{RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine, silk")),
                3,
                2,
                {kA, kBlack, kSea, kA, kA, kSea}};
  TFindingListModel model;
  int resets = 0, removed = 0, inserted = 0;

  void SetUp() override {
    map->LoadRes(QStringList{QStringLiteral("resource\twine,\t0,\t0"), QStringLiteral("resource\tiron,\t0,\t0")},
                 QStringLiteral("s.txt"));
    QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [this](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [this](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
  }
};

TEST_F(FindingList, FollowsEditsRowByRow) {
  TMapCheck check(*map);
  model.Reset(check);
  EXPECT_EQ(resets, 1);
  // The crowded cell and silk's note.
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Rows(model), Lines(check.Findings()));

  // Silk placed at sea: its note goes, a warning about the sea comes.
  map->AddResVisibleByXY(2, 0, Engine->GetResName(2));
  model.Update(check, check.RecheckCells({QPoint(2, 0)}));
  EXPECT_EQ(Rows(model), Lines(CheckMap(*map)));
  // Erasing the crowded cell: its warning goes, and wine's note comes.
  map->GetCell(0, 0)->DeleteRess();
  model.Update(check, check.RecheckCells({QPoint(0, 0)}));
  EXPECT_EQ(Rows(model), Lines(CheckMap(*map)));
  EXPECT_EQ(resets, 1);
  EXPECT_GT(removed, 0);
  EXPECT_GT(inserted, 0);
  EXPECT_EQ(model.rowCount(), inserted + 2 - removed);
}

// Random placement touches cells all over the map: one pass over the
// resources makes every resource group anew.
TEST_F(FindingList, FollowsEditsAllOverTheMap) {
  TMapCheck check(*map);
  model.Reset(check);
  SeedRandom(3);
  ASSERT_GT(map->CreateOutsideRessVisible(map.RegionAt(0, 0)), 0);
  model.Update(check, check.RecheckResources());
  EXPECT_EQ(Rows(model), Lines(CheckMap(*map)));
  EXPECT_EQ(Lines(check.Findings()), Lines(CheckMap(*map)));
  EXPECT_EQ(resets, 1);
}

TEST_F(FindingList, ShowsEachColumnAndRole) {
  const TLanguageScope english(QStringLiteral("en"));
  TMapCheck check(*map);
  model.Reset(check);
  ASSERT_EQ(model.columnCount(), 4);
  const auto at = [&](int row, int column, int role = Qt::DisplayRole) {
    return model.data(model.index(row, column), role);
  };
  std::vector<std::string> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
      texts.append(at(row, column).toString());
    rows.push_back(texts.join(u'|').toStdString());
    EXPECT_EQ(at(row, TFindingListModel::kSeverityColumn, TFindingListModel::kSeverityRole).toInt(),
              int(model.At(row).Severity));
    EXPECT_EQ(at(row, TFindingListModel::kCellColumn, TFindingListModel::kCellRole).toPoint(), model.At(row).Cell);
    EXPECT_EQ(at(row, TFindingListModel::kTextColumn, TFindingListModel::kRuleRole).toInt(), int(model.At(row).Rule));
    // Over each cell of the row, what the rule asks for: the text itself
    // stands in its column and under the table.
    for (int column = 0; column < model.columnCount(); ++column) {
      const QString tip = at(row, column, Qt::ToolTipRole).toString();
      EXPECT_EQ(tip, RuleAdvice(model.At(row).Rule)) << column;
      EXPECT_NE(tip, at(row, TFindingListModel::kTextColumn).toString());
    }
  }
  // Two rules, two tooltips.
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_NE(at(0, 0, Qt::ToolTipRole), at(1, 0, Qt::ToolTipRole));
  // The crowded cell (0, 0), then the note at the region's settlement.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Note|0,0|Region_A|cell holds 2 resources (wine, iron): the editor's random placement puts at "
                      "most one resource on a cell, and the map shows only the last",
                      "Note|1,1|Region_A|described resources not placed in the region: silk (creating the missing "
                      "resources would place them)"}));
  EXPECT_EQ(model.headerData(TFindingListModel::kTextColumn, Qt::Horizontal).toString(), u"Finding");
}

} // namespace
