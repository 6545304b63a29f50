// SPDX-License-Identifier: MIT
// descr_regions.txt: small texts and the regions and list items they give.
#include "MapHarness.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <gtest/gtest.h>
#include <utility>

using namespace maptest;

namespace {

// Expected state of one region after reading. Each default is what a block that ends early leaves
// behind, as region B of EndRightAfterAName shows.
struct TRegionExpect {
  // Each string stays empty when its line is absent. Legion is set only by a legion: line,
  // whatever the key's case and the blanks around it; a line like legionary: X is read as the
  // capital instead.
  std::string Name, Legion, Capital, Faction, Rebel;
  // Stays void until a colour line is read.
  TColor Color = kVoidColor;
  // Worked values from TriumphAndFarmingNumbers: -3 gives 0, 40000 gives 32767, 7.5 gives 8, 6.5
  // gives 6, abc gives 0, " 12x" gives 12, and +4e1 gives 40.
  int16_t Triumph = 5, Farming = 5;
  // Empty and blank pieces are dropped and repeats are kept. So ",wine,,iron, ,WINE, silk ," gives
  // wine, iron, wine, silk, and PIGS becomes Pigs.
  std::vector<std::string> Lists; // resource names as the catalogue spells them
  // (religion index, citizens) pairs in line order. 12,5 gives 12, numbers past the int32 range
  // clamp to INT32_MAX or INT32_MIN, and atheism gives no pair.
  std::vector<std::pair<int16_t, int32_t>> Religions;
};

struct TDescrCase {
  const char* Name;
  // Lines are trimmed before the text from ; on is cut, so blanks before a ; stay: "r ;" gives "r
  // ", while "\t f\t" gives "f". Blank and comment-only lines are skipped, even inside a block.
  const char* Text;
  std::vector<TRegionExpect> Regions; // in file order
  std::vector<std::string> ByColour;  // region names in colour order
};

class DescrRegionsTest : public testing::TestWithParam<TDescrCase> {};

// Blocks are read by position: name, an optional legion line, settlement, faction, rebels, colour,
// resources, triumph, farming, then an optional religion line. A line in the religion place that
// does not read as pairs becomes the next block's name, as ReligionLinesThatAreNames shows.
TEST_P(DescrRegionsTest, GivesTheRegionsAndListItems) {
  // A catalogue of resource and religion names, in which the lists and the religion pairs are
  // looked up.
  TEngineScope scope(kResources, kBeliefs);
  const TDescrCase& c = GetParam();
  TMapHarness map;
  // Reads from the split lines, not from a file.
  map->LoadDescrRegions(Lines(QString::fromUtf8(c.Text)));

  ASSERT_EQ(map->RegionCount(), int16_t(c.Regions.size()));
  // The list box holds one item per region, plus a leading item for all regions that has no
  // region.
  ASSERT_EQ(map.List.Count(), int(c.Regions.size()) + 1);
  EXPECT_EQ(S(map.List.Text(0)), "Все регионы");
  EXPECT_EQ(map.List.Region(0), nullptr);
  // Counts hidden lists met in region and list order; each one's resource must be the map's next
  // invisible resource.
  int32_t hidden = 0;
  for (size_t i = 0; i < c.Regions.size(); ++i) {
    const TRegionExpect& want = c.Regions[i];
    // GetRegionNamed indexes regions in file order, unlike GetRegion below.
    const TRegion* r = map->GetRegionNamed(int16_t(i));
    ASSERT_NE(r, nullptr);
    SCOPED_TRACE(want.Name);
    EXPECT_EQ(r->IndNamed(), int16_t(i));
    EXPECT_EQ(S(r->Name()), want.Name);
    EXPECT_EQ(S(r->LegionName()), want.Legion);
    EXPECT_EQ(S(r->CapitalName()), want.Capital);
    EXPECT_EQ(S(r->FactionName()), want.Faction);
    EXPECT_EQ(S(r->RebelName()), want.Rebel);
    EXPECT_EQ(r->Color(), want.Color);
    EXPECT_EQ(r->Triumph(), want.Triumph);
    EXPECT_EQ(r->FarmingLevel(), want.Farming);

    std::vector<std::string> lists;
    for (int16_t k = 0; k < r->ResListCount(); ++k) {
      const TResList* list = r->GetResList(k);
      lists.push_back(S(list->Eng()));
      // Every list read from this file is marked as coming from descr_regions.
      EXPECT_TRUE(list->IsInDescrRegions());
      // A hidden name's list holds one unplaced resource, kept by the map too.
      ASSERT_EQ(list->ResCount(), list->Visible() ? 0 : 1) << S(list->Eng());
      if (!list->Visible()) {
        EXPECT_TRUE(list->GetRes(0)->Invisible());
        EXPECT_EQ(list->GetRes(0), map->GetResInvisible(hidden++));
      }
    }
    EXPECT_EQ(lists, want.Lists);

    std::vector<std::pair<int16_t, int32_t>> religions;
    for (int16_t k = 0; k < r->ReligionRegCount(); ++k)
      religions.emplace_back(r->GetReligionsRegId(k), r->GetReligionRegCitizens(k));
    EXPECT_EQ(religions, want.Religions);

    // The list item: n: colour name|settlement, n counting "Все регионы".
    const QString colour =
        want.Color == kVoidColor
            ? QStringLiteral("void")
            : QStringLiteral("%1 %2 %3").arg(RedOf(want.Color)).arg(GreenOf(want.Color)).arg(BlueOf(want.Color));
    // For FullBlock this is "1: 157 131 80 Varn|Varnhold"; a block with no colour line shows void.
    EXPECT_EQ(S(map.List.Text(int(i) + 1)),
              std::to_string(i + 1) + ": " + S(colour) + ' ' + want.Name + '|' + want.Capital);
    EXPECT_EQ(map.List.Region(int(i) + 1), r);
  }
  // The map holds no invisible resource beyond those of the hidden lists.
  EXPECT_EQ(map->ResInvisibleCount(), hidden);

  std::vector<std::string> byColour;
  // GetRegion(i) walks the regions in colour order, and each region's Ind is its place in that
  // order.
  for (int16_t i = 0; i < map->RegionCount(); ++i) {
    EXPECT_EQ(map->GetRegion(i)->Ind(), i);
    byColour.push_back(S(map->GetRegion(i)->Name()));
  }
  // ColourOrderAndEqualColours expects B (1 2 3), then A and C (both 9 9 9, kept in file order),
  // then D (0 0 200), then E, which has no colour.
  EXPECT_EQ(byColour, c.ByColour);
}

// One row of the table per region reads best.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, DescrRegionsTest,
    testing::Values(
        TDescrCase{"FullBlock",
                   "; the regions\n"
                   "Varn\n"
                   "\tlegion: Ashen_Lancers\n"
                   "\tVarnhold\n"
                   "\tkethari\n"
                   "\tMarsh_Brigands\n"
                   "\t157 131 80\n"
                   "\twine, iron\n"
                   "\t2\t; seat of the kethari\n"
                   "\t3\n"
                   "\treligions { sunfaith 50 oldgods 42 }\n",
                   {{"Varn", "Ashen_Lancers", "Varnhold", "kethari", "Marsh_Brigands", Rgb(157, 131, 80), 2, 3,
                     {"wine", "iron"}, {{0, 50}, {1, 42}}}},
                   {"Varn"}},
        TDescrCase{"NineLineBlocksFollowEachOther",
                   "A\nTownA\nfa\nra\n1 2 3\nwine\n5\n5\n"
                   "B\nTownB\nfb\nrb\n4 5 6\niron\n6\n7",
                   {{"A", "", "TownA", "fa", "ra", Rgb(1, 2, 3), 5, 5, {"wine"}, {}},
                    {"B", "", "TownB", "fb", "rb", Rgb(4, 5, 6), 6, 7, {"iron"}, {}}},
                   {"A", "B"}},
        TDescrCase{"LegionKeyInAnyCaseWithBlanks",
                   "A\n  LeGiOn  :  Iron Wardens  \nTownA\nfa\nra\n1 0 0\nwine\n5\n5\n"
                   "B\nlegionary: X\nfb\nrb\n2 0 0\nwine\n5\n5\n"
                   "C\nlegion:\nTownC\nfc\nrc\n3 0 0\nwine\n5\n5",
                   {{"A", "Iron Wardens", "TownA", "fa", "ra", Rgb(1, 0, 0), 5, 5, {"wine"}, {}},
                    {"B", "", "legionary: X", "fb", "rb", Rgb(2, 0, 0), 5, 5, {"wine"}, {}},
                    {"C", "", "TownC", "fc", "rc", Rgb(3, 0, 0), 5, 5, {"wine"}, {}}},
                   {"A", "B", "C"}},
        TDescrCase{"CommentsAndBlankLinesInsideABlock",
                   "Name  ; the name keeps its two blanks\n"
                   "\t\n"
                   "   ; a comment inside the block\n"
                   "\n"
                   "Town;after\n"
                   "\t f\t\n"
                   "r ;\n"
                   "1 2 3\n"
                   "wine\n"
                   "5\n"
                   "5",
                   {{"Name  ", "", "Town", "f", "r ", Rgb(1, 2, 3), 5, 5, {"wine"}, {}}},
                   {"Name  "}},
        TDescrCase{"ColourLines",
                   "A\nT\nf\nr\n300 -2 abc\nwine\n5\n5\n"
                   "B\nT\nf\nr\n10 20\nwine\n5\n5\n"
                   "C\nT\nf\nr\n0.4 254.5 7.5 99\nwine\n5\n5",
                   {{"A", "", "T", "f", "r", 255, 5, 5, {"wine"}, {}},
                    {"B", "", "T", "f", "r", Rgb(10, 20, 0), 5, 5, {"wine"}, {}},
                    {"C", "", "T", "f", "r", Rgb(0, 254, 8), 5, 5, {"wine"}, {}}},
                   {"A", "B", "C"}},
        TDescrCase{"TriumphAndFarmingNumbers",
                   "A\nT\nf\nr\n1 0 0\nwine\n-3\n40000\n"
                   "B\nT\nf\nr\n2 0 0\nwine\n7.5\n6.5\n"
                   "C\nT\nf\nr\n3 0 0\nwine\nabc\n 12x\n"
                   "D\nT\nf\nr\n4 0 0\nwine\n+4e1\n32767.5",
                   {{"A", "", "T", "f", "r", Rgb(1, 0, 0), 0, 32767, {"wine"}, {}},
                    {"B", "", "T", "f", "r", Rgb(2, 0, 0), 8, 6, {"wine"}, {}},
                    {"C", "", "T", "f", "r", Rgb(3, 0, 0), 0, 12, {"wine"}, {}},
                    {"D", "", "T", "f", "r", Rgb(4, 0, 0), 40, 32767, {"wine"}, {}}},
                   {"A", "B", "C", "D"}},
        TDescrCase{"ResourcePieces",
                   "A\nT\nf\nr\n1 0 0\n,wine,,iron, ,WINE, silk ,\n5\n5\n"
                   "B\nT\nf\nr\n2 0 0\ndogs, amber, PIGS,\t\n5\n5\n"
                   "C\nT\nf\nr\n3 0 0\n,\n5\n5",
                   {{"A", "", "T", "f", "r", Rgb(1, 0, 0), 5, 5, {"wine", "iron", "wine", "silk"}, {}},
                    {"B", "", "T", "f", "r", Rgb(2, 0, 0), 5, 5, {"dogs", "amber", "Pigs"}, {}},
                    {"C", "", "T", "f", "r", Rgb(3, 0, 0), 5, 5, {}, {}}},
                   {"A", "B", "C"}},
        TDescrCase{"ReligionPairs",
                   "A\nT\nf\nr\n1 0 0\nwine\n5\n5\n"
                   "religions { SunFaith 12,5 atheism 7 oldgods 3000000000 seaward -3000000000 }\n"
                   "B\nT\nf\nr\n2 0 0\nwine\n5\n5\n"
                   "religions{seaward 4}\n"
                   "C\nT\nf\nr\n3 0 0\nwine\n5\n5\n"
                   "oldgods 40\n"
                   "D\nT\nf\nr\n4 0 0\nwine\n5\n5\n"
                   "sunfaith 10 seaward 20\n"
                   "E\nT\nf\nr\n5 0 0\nwine\n5\n5\n"
                   "atheism 5\n"
                   "F\nT\nf\nr\n6 0 0\nwine\n5\n5",
                   {{"A", "", "T", "f", "r", Rgb(1, 0, 0), 5, 5, {"wine"}, {{0, 12}, {1, INT32_MAX}, {2, INT32_MIN}}},
                    {"B", "", "T", "f", "r", Rgb(2, 0, 0), 5, 5, {"wine"}, {{2, 4}}},
                    {"C", "", "T", "f", "r", Rgb(3, 0, 0), 5, 5, {"wine"}, {{1, 40}}},
                    {"D", "", "T", "f", "r", Rgb(4, 0, 0), 5, 5, {"wine"}, {{0, 10}, {2, 20}}},
                    {"E", "", "T", "f", "r", Rgb(5, 0, 0), 5, 5, {"wine"}, {}},
                    {"F", "", "T", "f", "r", Rgb(6, 0, 0), 5, 5, {"wine"}, {}}},
                   {"A", "B", "C", "D", "E", "F"}},
        // Lines in the religion place that hold no pairs name the next block.
        TDescrCase{"ReligionLinesThatAreNames",
                   "A\nT\nf\nr\n1 0 0\nwine\n5\n5\n"
                   "religions { }\nT\nf\nr\n2 0 0\nwine\n5\n5\n"
                   "religion { sunfaith 4 }\nT\nf\nr\n3 0 0\nwine\n5\n5\n"
                   "religions { sunfaith 5 oldgods }",
                   {{"A", "", "T", "f", "r", Rgb(1, 0, 0), 5, 5, {"wine"}, {}},
                    {"religions { }", "", "T", "f", "r", Rgb(2, 0, 0), 5, 5, {"wine"}, {}},
                    {"religion { sunfaith 4 }", "", "T", "f", "r", Rgb(3, 0, 0), 5, 5, {"wine"}, {}},
                    {"religions { sunfaith 5 oldgods }", "", "", "", "", kVoidColor, 5, 5, {}, {}}},
                   {"A", "religions { }", "religion { sunfaith 4 }", "religions { sunfaith 5 oldgods }"}},
        TDescrCase{"EndRightAfterAName",
                   "A\nT\nf\nr\n1 0 0\nwine\n5\n5\n\nB\n",
                   {{"A", "", "T", "f", "r", Rgb(1, 0, 0), 5, 5, {"wine"}, {}},
                    {"B", "", "", "", "", kVoidColor, 5, 5, {}, {}}},
                   {"A", "B"}},
        TDescrCase{"EndAfterTheLegion", "A\nlegion: L",
                   {{"A", "L", "", "", "", kVoidColor, 5, 5, {}, {}}}, {"A"}},
        TDescrCase{"EndAfterTheColour", "A\nT\nf\nr\n1 2 3\n",
                   {{"A", "", "T", "f", "r", Rgb(1, 2, 3), 5, 5, {}, {}}}, {"A"}},
        TDescrCase{"EndAfterTheTriumph", "A\nT\nf\nr\n1 2 3\nwine, dogs\n7",
                   {{"A", "", "T", "f", "r", Rgb(1, 2, 3), 7, 5, {"wine", "dogs"}, {}}}, {"A"}},
        TDescrCase{"EndAfterTheReligions", "A\nT\nf\nr\n1 2 3\nwine\n7\n8\noldgods 1\n\n; done\n",
                   {{"A", "", "T", "f", "r", Rgb(1, 2, 3), 7, 8, {"wine"}, {{1, 1}}}}, {"A"}},
        TDescrCase{"NothingButComments", "; nothing\n\n   ;\n", {}, {}},
        // Regions stand in colour order; equal colours keep the file's order.
        TDescrCase{"ColourOrderAndEqualColours",
                   "A\nT\nf\nr\n9 9 9\nwine\n5\n5\n"
                   "B\nT\nf\nr\n1 2 3\nwine\n5\n5\n"
                   "C\nT\nf\nr\n9 9 9\nwine\n5\n5\n"
                   "D\nT\nf\nr\n0 0 200\nwine\n5\n5\n"
                   "E",
                   {{"A", "", "T", "f", "r", Rgb(9, 9, 9), 5, 5, {"wine"}, {}},
                    {"B", "", "T", "f", "r", Rgb(1, 2, 3), 5, 5, {"wine"}, {}},
                    {"C", "", "T", "f", "r", Rgb(9, 9, 9), 5, 5, {"wine"}, {}},
                    {"D", "", "T", "f", "r", Rgb(0, 0, 200), 5, 5, {"wine"}, {}},
                    {"E", "", "", "", "", kVoidColor, 5, 5, {}, {}}},
                   {"B", "A", "C", "D", "E"}}),
    ByName());
// clang-format on

TEST(DescrRegionsReaderTest, ReadsTheFileWithItsEncodingAndNamesAMissingOne) {
  TEngineScope scope(kResources, kBeliefs);
  // The file is written into the scope's folder.
  const QString path = scope.Path(QStringLiteral("descr_regions.txt"));
  // UTF-8 with a byte-order mark and CR LF line ends, as the game's tools write.
  WriteFile(path,
            Utf8Bom(QStringLiteral("Вархольм\r\n\tВархольд\r\n\tf\r\n\tr\r\n\t1 2 3\r\n\tвино\r\n\t5\r\n\t5\r\n")));
  TMapHarness map(false);
  // The byte-order mark and the CR of each line end are dropped, the Cyrillic names read as UTF-8,
  // and the tab indents are trimmed.
  map->LoadDescrRegionsFromFile(path);
  ASSERT_EQ(map->RegionCount(), 1);
  EXPECT_EQ(S(map->GetRegion(0)->Name()), "Вархольм");
  // The one region is listed with its colour, name and settlement.
  EXPECT_EQ(S(map.List.Text(1)), "1: 1 2 3 Вархольм|Вархольд");

  TMapHarness other(false);
  const QString missing = scope.Path(QStringLiteral("no_such_descr_regions.txt"));
  // A missing file throws TFileError, whose message names the path with the platform's separators.
  try {
    other->LoadDescrRegionsFromFile(missing);
    // Reached only when no exception came.
    ADD_FAILURE() << "a missing file read without error";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(missing))) << S(error.Message());
  }
  // The list box was started before the file failed; no region came.
  EXPECT_EQ(S(other.Items()), std::vector<std::string>{"Все регионы"});
  // The failed read leaves no region.
  EXPECT_EQ(other->RegionCount(), 0);
}

} // namespace
