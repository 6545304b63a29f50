// SPDX-License-Identifier: MIT
// The map check: small campaigns with one planted fault each, checked for
// exactly the findings the fault gives; the sample campaign; and the update
// after an edit, which must give what a whole check of the edited map gives.
#include "MapHarness.h"
#include "SmallMap.h"

#include "model/check/MapCheck.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace maptest;

namespace {

using TSeverity = TFinding::TSeverity;
using TRule = TFinding::TRule;

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);
const TColor kC = Rgb(70, 80, 90);
const TColor kSea = Rgb(41, 140, 233);
const TColor kStray = Rgb(99, 99, 99);
const TColor kRiver = 0xFF0000;
const int kW = 6, kH = 4;

// A clean 6 x 4 campaign, rows from the top:
//   A A A B B ~
//   A k A B p ~     k (1,2): Region_A's settlement; p (4,2): Region_B's port
//   A A A B k ~     k (4,1): Region_B's settlement
//   A A A B B ~
// Region_A describes wine and iron, Region_B silk; the strategy lines place
// each once, on plain land cells.
const std::vector<TColor> kPicture = {kA, kA, kA, kB, kB,     kSea, kA, kBlack, kA, kB, kWhite, kSea,
                                      kA, kA, kA, kB, kBlack, kSea, kA, kA,     kA, kB, kB,     kSea};
const QStringList kCleanStrat = {QStringLiteral("resource\twine,\t0,\t0"), QStringLiteral("resource\tiron,\t2,\t0"),
                                 QStringLiteral("resource\tsilk,\t3,\t0")};

struct TPut {
  int x, y;
  TColor color;
};

struct TExpected {
  TSeverity Severity;
  TRule Rule;
  int x = -1, y = -1; // -1: no cell
};

struct TFaultCase {
  std::string Name;
  std::vector<TPut> Picture{};  // region picture colours changed
  std::vector<TPut> Features{}; // feature picture colours set
  QString ResourcesOfA{};       // Region_A's resources, when not wine and iron
  QStringList MoreBlocks{};     // description blocks after the two
  QStringList MoreStrat{};      // strategy lines after the clean ones
  QString ModTypes{};           // descr_sm_resources.txt, when the campaign has one
  std::vector<TExpected> Expected{};
};

std::vector<TColor> Changed(std::vector<TColor> picture, const std::vector<TPut>& puts) {
  for (const TPut& put : puts)
    picture[size_t((kH - 1 - put.y) * kW + put.x)] = put.color;
  return picture;
}

const TFaultCase kFaultCases[] = {
    {"Clean"},
    {"StrayColor", {{0, 3, kStray}}, {}, {}, {}, {}, {}, {{TSeverity::Error, TRule::StrayColor, 0, 3}}},
    {"NoSettlement", {{1, 2, kA}}, {}, {}, {}, {}, {}, {{TSeverity::Error, TRule::NoSettlement, 0, 0}}},
    {"TwoSettlements", {{0, 3, kBlack}}, {}, {}, {}, {}, {}, {{TSeverity::Error, TRule::ManySettlements, 0, 3}}},
    {"TwoPorts", {{4, 3, kWhite}}, {}, {}, {}, {}, {}, {{TSeverity::Error, TRule::ManyPorts, 4, 2}}},
    {"PortAwayFromSea",
     {{4, 2, kB}, {3, 2, kWhite}},
     {},
     {},
     {},
     {},
     {},
     {{TSeverity::Warning, TRule::PortAwayFromSea, 3, 2}}},
    // A name no resource list has: the placed resource and its line.
    {"UnknownType",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\tgold,\t2,\t1")},
     {},
     {{TSeverity::Error, TRule::UnknownType, 2, 1}, {TSeverity::Warning, TRule::StratLine, 2, 1}}},
    // The campaign lists its types: iron, in resources.txt, is not among them.
    {"TypeTheCampaignDoesNotList",
     {},
     {},
     {},
     {},
     {},
     QStringLiteral("type\twine\ntype\tsilk\n"),
     {{TSeverity::Error, TRule::UnknownType, 2, 0}}},
    {"ResourceAtSea",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\twine,\t5,\t0")},
     {},
     {{TSeverity::Warning, TRule::ResourceOffLand, 5, 0}}},
    {"ResourceOnStrayColor",
     {{0, 3, kStray}},
     {},
     {},
     {},
     {QStringLiteral("resource\twine,\t0,\t3")},
     {},
     {{TSeverity::Error, TRule::StrayColor, 0, 3}, {TSeverity::Warning, TRule::ResourceOffLand, 0, 3}}},
    {"TwoResourcesOnACell",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\tiron,\t0,\t0")},
     {},
     {{TSeverity::Note, TRule::CrowdedCell, 0, 0}}},
    {"ResourceOnASettlement",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\twine,\t1,\t2")},
     {},
     {{TSeverity::Note, TRule::ResourceOnReserved, 1, 2}}},
    {"ResourceOnARiver", {}, {{2, 0, kRiver}}, {}, {}, {}, {}, {{TSeverity::Note, TRule::ResourceOnReserved, 2, 0}}},
    {"RejectedLines",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\twine,\t1x,\t1"), QStringLiteral("resources\twine,\t1,\t1")},
     {},
     {{TSeverity::Warning, TRule::StratLine}, {TSeverity::Warning, TRule::StratLine}}},
    {"LineOffTheMap",
     {},
     {},
     {},
     {},
     {QStringLiteral("resource\twine,\t9,\t9")},
     {},
     {{TSeverity::Warning, TRule::StratLine}}},
    {"DescribedResourceNotPlaced",
     {},
     {},
     QStringLiteral("wine, iron, silk"),
     {},
     {},
     {},
     {{TSeverity::Note, TRule::NotPlaced, 1, 2}}},
    // A hidden type the file places keeps its line: nothing to say.
    {"HiddenTypeInTheFile", {}, {}, {}, {}, {QStringLiteral("resource\tdogs,\t1,\t0")}, {}, {}},
    // A hidden type is never created by the editor: no note for it.
    {"HiddenDescribedResourceNotPlaced", {}, {}, QStringLiteral("wine, iron, dogs")},
    {"DescribedRegionWithoutCells",
     {},
     {},
     {},
     RegionBlock(QStringLiteral("Region_C"), QStringLiteral("Town_C"), kC, QStringLiteral("dogs")),
     {},
     {},
     {{TSeverity::Error, TRule::NoSettlement}, {TSeverity::Warning, TRule::NoCells}}},
    {"TwoBlocksOneColor",
     {},
     {},
     {},
     RegionBlock(QStringLiteral("Region_C"), QStringLiteral("Town_C"), kB, QStringLiteral("dogs")),
     {},
     {},
     {{TSeverity::Error, TRule::NoSettlement},
      {TSeverity::Warning, TRule::NoCells},
      {TSeverity::Warning, TRule::SameColor}}},
    {"TwoBlocksOneName",
     {{0, 3, kC}},
     {},
     {},
     RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_C"), kC, QStringLiteral("dogs")),
     {},
     {},
     {{TSeverity::Error, TRule::NoSettlement, 0, 3}, {TSeverity::Warning, TRule::SameName, 0, 3}}},
};

class MapCheckFaults : public testing::TestWithParam<TFaultCase> {};

TEST_P(MapCheckFaults, GiveExactlyTheirFindings) {
  const TFaultCase& c = GetParam();
  TEngineScope scope(kResources);
  std::unique_ptr<TEngine> modEngine;
  TEngine* const previous = Engine;
  if (!c.ModTypes.isEmpty()) {
    const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
    WriteFile(mod, c.ModTypes.toUtf8());
    modEngine = std::make_unique<TEngine>(scope.Folder(), mod);
    Engine = modEngine.get();
  }
  QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA,
                                  c.ResourcesOfA.isEmpty() ? QStringLiteral("wine, iron") : c.ResourcesOfA);
  descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("silk"));
  descr += c.MoreBlocks;
  std::vector<TColor> features(size_t(kW * kH), 0);
  TSmallMap map(descr, kW, kH, Changed(kPicture, c.Picture), Changed(features, c.Features));
  map->LoadRes(kCleanStrat + c.MoreStrat, QStringLiteral("descr_strat.txt"));

  const std::vector<TFinding> findings = CheckMap(*map);
  std::string shown;
  for (const TFinding& finding : findings)
    shown += FindingLine(finding).toStdString() + "\n";
  ASSERT_EQ(findings.size(), c.Expected.size()) << shown;
  for (size_t i = 0; i < findings.size(); ++i) {
    SCOPED_TRACE(FindingLine(findings[i]).toStdString());
    EXPECT_EQ(findings[i].Severity, c.Expected[i].Severity);
    EXPECT_EQ(findings[i].Rule, c.Expected[i].Rule);
    EXPECT_EQ(findings[i].HasCell, c.Expected[i].x >= 0);
    if (findings[i].HasCell) {
      EXPECT_EQ(findings[i].Cell, QPoint(c.Expected[i].x, c.Expected[i].y));
    }
    EXPECT_FALSE(findings[i].Text().isEmpty());
    // The tooltip says what the rule asks for, not the finding again.
    EXPECT_FALSE(RuleAdvice(findings[i].Rule).isEmpty());
    EXPECT_NE(RuleAdvice(findings[i].Rule), findings[i].Text());
  }
  Engine = previous;
}

INSTANTIATE_TEST_SUITE_P(Small, MapCheckFaults, testing::ValuesIn(kFaultCases), ByName());

// Placed in the editor, a hidden type stays on the map and is left out of
// the file: a warning.
TEST(MapCheckHidden, ATypePlacedInTheEditorThatIsNotWritten) {
  TEngineScope scope(kResources);
  TSmallMap map(RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine")), 4, 2,
                {kA, kA, kA, kA, kBlack, kA, kA, kA});
  map->LoadRes(QStringList{QStringLiteral("resource\twine,\t1,\t0"), QStringLiteral("resource\tdogs,\t2,\t0")},
               QStringLiteral("descr_strat.txt"));
  ASSERT_TRUE(CheckMap(*map).empty());
  ASSERT_NE(map->AddResVisibleByXY(3, 1, Engine->ResNameByEng(u"dogs")), nullptr);
  const std::vector<TFinding> findings = CheckMap(*map);
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].Severity, TFinding::TSeverity::Warning);
  EXPECT_EQ(findings[0].Rule, TFinding::TRule::HiddenType);
  EXPECT_EQ(findings[0].Cell, QPoint(3, 1));
  EXPECT_FALSE(RuleAdvice(findings[0].Rule).isEmpty());
  EXPECT_NE(RuleAdvice(findings[0].Rule), findings[0].Text());
}

// Each rule has its own advice, in each language, apart from its short
// name: what it checks and what to do (the findings' own texts are compared
// with it where each rule's faults are planted, here and in
// QuantityBlocksTest).
TEST(MapCheckTexts, EachRuleSaysWhatItChecksAndWhatToDo) {
  QHash<QString, int> english;
  {
    const TLanguageScope language(QStringLiteral("en"));
    for (int rule = 0; rule < kRuleCount; ++rule)
      english.insert(RuleAdvice(TRule(rule)), rule);
  }
  const TLanguageScope language(QStringLiteral("ru"));
  QSet<QString> russian;
  for (int rule = 0; rule < kRuleCount; ++rule) {
    SCOPED_TRACE(rule);
    const QString advice = RuleAdvice(TRule(rule));
    EXPECT_GT(advice.size(), RuleName(TRule(rule)).size());
    EXPECT_FALSE(english.contains(advice)) << qPrintable(advice); // translated
    russian.insert(advice);
  }
  // One advice per rule, in both languages.
  EXPECT_EQ(english.size(), kRuleCount);
  EXPECT_EQ(russian.size(), kRuleCount);
}

// The texts state what is wrong, where and which rule it breaks. A 4 x 2
// map, rows from the top: A A S A / k A A k, S a stray colour.
TEST(MapCheckTexts, NameTheFaultAndTheRule) {
  const TLanguageScope english(QStringLiteral("en"));
  TEngineScope scope(kResources);
  TSmallMap map(RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine")), 4, 2,
                {kA, kA, kStray, kA, kBlack, kA, kA, kBlack});
  map->LoadRes(QStringList{QStringLiteral("resource\twine,\t2,\t1"), QStringLiteral("resource\twine,\t1,\t0x"),
                           QStringLiteral("resource\tcopper,\t9,\t0")},
               QStringLiteral("/some/where/descr_strat.txt"));
  QStringList lines;
  for (const TFinding& finding : CheckMap(*map))
    lines.append(FindingLine(finding));
  const QStringList expected = {
      QStringLiteral("error 2,1 -: colour 99 99 99 (1 cells, the first at 2,1) is no described region's colour: "
                     "every colour of the region picture must be a described region's, sea (red 41, green 140), "
                     "black (settlement) or white (port)"),
      QStringLiteral("error 0,0 Region_A: region has 2 settlement cells (0,0; 3,0): each region needs exactly one "
                     "settlement pixel (black)"),
      QStringLiteral("error - -: resource type \"copper\" is in no resource list (resources.txt): a placed resource "
                     "must be of a known type (at 9,0, off the map)"),
      QStringLiteral("warning - -: descr_strat.txt line 2: \"0X\" is no whole number from 0 to 2147483647; the line "
                     "\"resource\twine,\t1,\t0x\" places nothing"),
      QStringLiteral("warning - -: descr_strat.txt line 3: cell 9,0 lies off the map of 4 x 2 cells; the resource "
                     "\"copper\" is on no cell"),
      QStringLiteral("warning - -: descr_strat.txt line 3: the resource name \"copper\" is in no resource list; it "
                     "was placed under a hidden type and is left out of the produced lines"),
      QStringLiteral("warning 2,1 -: resource \"wine\" lies on a cell of no land region (colour 99 99 99, which no "
                     "description names): resources belong on the cells of described land regions"),
      QStringLiteral("note 0,0 Region_A: described resources not placed in the region: wine (creating the missing "
                     "resources would place them)"),
  };
  EXPECT_EQ(S(lines), S(expected));
}

TEST(MapCheckSample, GivesNoError) {
  const QString sample = QStringLiteral(CARAVAN_SOURCE_DIR "/sample");
  TEngineScope scope(QString::fromUtf8(ReadFile(sample + QStringLiteral("/resources.txt"))),
                     QString::fromUtf8(ReadFile(sample + QStringLiteral("/descr_beliefs.txt"))));
  TMemoryPicture img;
  TMemoryWarnings warnings;
  TMap map(QString(), &img, 6, true, true, 0, 0xFFFFFF, 0xFF, 0xFFFF, 0x8000, TCampaignFiles::InFolder(sample),
           &warnings);
  const TMapCheck check(map);
  std::string errors;
  for (const TFinding& finding : check.Findings())
    if (finding.Severity == TSeverity::Error)
      errors += FindingLine(finding).toStdString() + "\n";
  EXPECT_EQ(check.Count(TSeverity::Error), 0) << errors;
}

// An edit changes only the resources' findings: the update after it gives
// what a whole check of the edited map gives, and names the groups it made.
struct TEditCase {
  std::string Name;
  std::vector<QPoint> Erase{};
  std::vector<std::pair<QPoint, int16_t>> Place{}; // cell and catalogue id
};

const TEditCase kEditCases[] = {
    {"EraseTheOnlyWine", {{0, 0}}},
    {"PlaceAtSea", {}, {{{5, 0}, 0}}},
    {"CrowdACellAndPlaceOnTheSettlement", {}, {{{2, 0}, 0}, {{1, 2}, 2}}},
    {"PlaceAHiddenTypeThenEraseIt", {{3, 0}}, {{{3, 0}, 3}}},
    {"EraseEverything", {{0, 0}, {2, 0}, {3, 0}, {2, 1}}},
};

class MapCheckUpdate : public testing::TestWithParam<TEditCase> {};

TEST_P(MapCheckUpdate, GivesWhatAWholeCheckGives) {
  const TEditCase& c = GetParam();
  TEngineScope scope(kResources);
  QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
  descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("silk"));
  TSmallMap map(descr, kW, kH, Changed(kPicture, {{0, 3, kStray}}));
  map->LoadRes(kCleanStrat + QStringList{QStringLiteral("resource\tgold,\t2,\t1")}, QStringLiteral("s.txt"));
  TMapCheck check(*map);

  std::vector<QPoint> touched;
  for (const QPoint cell : c.Erase) {
    map->GetCell(cell.x(), cell.y())->DeleteRess();
    touched.push_back(cell);
  }
  for (const auto& [cell, id] : c.Place) {
    map->AddResVisibleByXY(int16_t(cell.x()), int16_t(cell.y()), Engine->GetResName(id));
    touched.push_back(cell);
  }
  const std::vector<uint64_t> groups = check.RecheckCells(touched);

  const auto lines = [](const std::vector<TFinding>& findings) {
    std::vector<std::string> out;
    for (const TFinding& finding : findings)
      out.push_back(FindingLine(finding).toStdString());
    return out;
  };
  EXPECT_EQ(lines(check.Findings()), lines(CheckMap(*map)));
  for (const QPoint cell : touched)
    EXPECT_NE(std::find(groups.begin(), groups.end(), TMapCheck::CellGroup(cell)), groups.end());
  for (const uint64_t group : groups)
    for (const TFinding& finding : check.FindingsOf(group))
      EXPECT_EQ(finding.Group, group);
}

INSTANTIATE_TEST_SUITE_P(Edits, MapCheckUpdate, testing::ValuesIn(kEditCases), ByName());

} // namespace
