// SPDX-License-Identifier: MIT
#include "catalogue/ModResources.h"
#include "catalogue/FileError.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Splits on '\n' only, so a "\r\n" line keeps its '\r' for the parser to handle.
QStringList Lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

// "name" or "name (hidden)" per type, to compare whole results at once.
QStringList Describe(const std::vector<TModResource>& types) {
  QStringList out;
  for (const TModResource& t : types)
    out.append(t.Hidden ? t.Name + QStringLiteral(" (hidden)") : t.Name);
  return out;
}

// One row of a table: what labels the case, text is the file content, and expected is the empty
// string when no type is found.
struct ParseCase {
  const char* what;
  const char* text;
  const char* expected; // names joined by "|"
};

// Found by gtest for the parameter type, so failures and test names show the description rather
// than the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class ModResourcesParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ModResourcesParse, GivesTheDeclaredTypes) {
  const QString expected = QString::fromUtf8(GetParam().expected);
  // Comparing the joined lists puts the whole result in one failure message, showing order as well
  // as missing names.
  EXPECT_EQ(Describe(ParseModResources(Lines(GetParam().text))).join(u'|').toStdString(), expected.toStdString())
      << GetParam().what;
}

// Classic form: a "type" keyword in any case starts a type. Trailing ';' comments and surrounding
// whitespace are dropped. A type with no name, two words or a comma gives nothing. A "hidden" line
// marks the current type, but not when commented out. JSON-like form: only entries of the
// resources list are types, in file order. An entry's own subtype "hidden", in any case, marks it,
// but a nested object's subtype does not. ';' inside a string stays text. Trailing commas are
// accepted, a broken string does not drop its entry, and other lists are ignored.
const ParseCase kParseCases[] = {
    {"classic blocks with comments",
     "; descr_sm_resources.txt\n"
     "type\t\tgold\t; the mines of the south\n"
     "trade_value\t20\n"
     "item\tresource_gold\n"
     "icon\tdata/icons/gold.tga\n"
     "has_mine\n"
     "\n"
     "TYPE amber\r\n"
     ";type\tcommented_out\n"
     "type\n"
     "type\tone two\n"
     "type\tbad,name\n"
     "   type   tea  \n",
     "gold|amber|tea"},
    {"classic blocks marking hidden types",
     "type\tcapital\nhidden\ntrade_value 0\n"
     "type\tgold\n;hidden\ntrade_value 20\n"
     "type\tfrontier\n  HIDDEN ; a border region\n",
     "capital (hidden)|gold|frontier (hidden)"},
    {"JSON-like list with hidden subtype, nested objects and trailing commas",
     ";; resources of the mod\n"
     "{\n"
     "  \"version\": 2,\n"
     "  \"resources\": [\n"
     "    \"gold\": {\n"
     "      \"subtype\": \"mineable\",\n"
     "      \"name\": \"Gold; the shiny kind\",\n"
     "      \"trade value\": 15,\n"
     "      \"icon\": { \"subtype\": \"hidden\" },\n"
     "    },\n"
     "    \"rome\": { \"subtype\": \"hidden\" }, ;; a capital, not a good\n"
     "    \"tea\": {\"subtype\":\"HIDDEN\",},\n"
     "    \"olive oil\": { \"subtype\": \"farmable\" },\n"
     "    \"silk\": {\n"
     "      \"name\": \"broken text,\n"
     "      \"trade value\": 30,\n"
     "    },\n"
     "  ],\n"
     "  \"others\": [ \"iron\": { } ],\n"
     "}\n",
     "gold|rome (hidden)|tea (hidden)|silk"},
    {"JSON-like keys outside the resources list are no types",
     "{ \"settings\": { \"type\": \"gold\" }, \"resources\": { \"amber\": {}, } }\n", "amber"},
    {"an empty file", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Forms, ModResourcesParse, testing::ValuesIn(kParseCases));

// "name=value@icon" per type ("-" for no value), for the values and icons.
QStringList DescribeValues(const std::vector<TModResource>& types) {
  QStringList out;
  for (const TModResource& t : types)
    out.append(t.Name + u'=' + (t.TradeValue ? QString::number(*t.TradeValue) : QStringLiteral("-")) + u'@' + t.Icon);
  return out;
}

class ModResourcesValues : public testing::TestWithParam<ParseCase> {};

TEST_P(ModResourcesValues, GivesEachTypesTradeValueAndIcon) {
  const QString expected = QString::fromUtf8(GetParam().expected);
  EXPECT_EQ(DescribeValues(ParseModResources(Lines(GetParam().text))).join(u'|').toStdString(), expected.toStdString())
      << GetParam().what;
}

// Classic form: values before the first type belong to no type. Comments after a value are cut,
// while an icon keeps its case, backslashes and inner spaces. Non-numeric, negative and fractional
// values give none. A rejected type (bad,name) takes its value with it. Iron ends with no value
// after its 0 is followed by a bare trade_value. JSON-like form: the key is "trade value", matched
// without regard to case. The top-level and nested values are ignored, 0 is kept, an icon must be
// a string, and escaped backslashes become single ones.
const ParseCase kValueCases[] = {
    {"classic blocks: whole values, missing, non-numeric, negative and fractional ones",
     "trade_value\t99\n"
     "icon\tdata/ui/orphan.tga\n"
     "type\tgold\n"
     "trade_value\t20 ; per load\n"
     "icon\tdata/ui/resources/resource_gold.tga\n"
     "type\tamber\n"
     "trade_value\tplenty\n"
     "ICON   Data\\UI\\Resources\\Amber Stone.TGA   ; case and backslashes as written\n"
     "type\ttea\n"
     "trade_value\t-3\n"
     "type\tsilk\n"
     "item\tresource_silk\n"
     "type\twine\n"
     "trade_value\t12.5\n"
     "type\tbad,name\n"
     "trade_value\t7\n"
     "type\tiron\n"
     "trade_value\t0\n"
     "trade_value\n",
     "gold=20@data/ui/resources/resource_gold.tga|amber=-@Data\\UI\\Resources\\Amber Stone.TGA|tea=-@|silk=-@|"
     "wine=-@|iron=-@"},
    {"keyed entries with comments, trailing commas and values of every kind",
     ";; the mod's goods\n"
     "{\n"
     "  \"trade value\": 99,\n"
     "  \"resources\": [\n"
     "    \"gold\": { \"subtype\": \"mineable\", ;; shiny\n"
     "      \"icon\": \"data/ui/resources/resource_gold.tga\",\n"
     "      \"tier\": 5, \"trade value\": 15, },\n"
     "    \"amber\": { \"trade value\": \"plenty\", \"icon\": { \"path\": \"x.tga\" }, },\n"
     "    \"tea\": { \"Trade Value\": -1, \"icon\": \"DATA\\\\UI\\\\tea.tga\" },\n"
     "    \"silk\": { \"subtype\": \"hidden\" },\n"
     "    \"iron\": { \"trade value\": 0 },\n"
     "    \"wine\": { \"trade value\": 8.5, \"extra\": { \"trade value\": 3 } },\n"
     "  ],\n"
     "}\n",
     "gold=15@data/ui/resources/resource_gold.tga|amber=-@|tea=-@DATA\\UI\\tea.tga|silk=-@|iron=0@|wine=-@"},
};

INSTANTIATE_TEST_SUITE_P(Forms, ModResourcesValues, testing::ValuesIn(kValueCases));

TEST(ModResourcesRead, MissingFileNamesIt) {
  try {
    // A missing file must throw TFileError, and the message must carry the path in native
    // separators.
    ReadModResources(QStringLiteral("/nonexistent/descr_sm_resources.txt"));
    FAIL() << "no error";
  } catch (const TFileError& error) {
    EXPECT_TRUE(
        error.Message().contains(QDir::toNativeSeparators(QStringLiteral("/nonexistent/descr_sm_resources.txt"))))
        << error.what();
  }
}

// The mod's types join the catalogue right after resources.txt, before the
// listed names are counted, so they are placed like any listed name.
TEST(ModResourcesEngine, TypesJoinTheListedNames) {
  // resources.txt gives wine, Gold and dogs at indexes 0 to 2. The mod's gold matches Gold without
  // regard to case and keeps its spelling and Russian name. Amber and Pigs follow at 3 and 4, and
  // AMBER repeats amber, so the count is 5.
  TEngineScope scope(QStringLiteral("wine\tВино\nGold\tЗолото\ndogs\n"));
  const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
  WriteFile(mod, "type\tgold\ntype\tamber\ntype\tPigs\ntype\tAMBER\n");
  TEngine engine(scope.Folder(), mod);
  ASSERT_EQ(engine.ResNameCount(), 5);
  EXPECT_EQ(engine.ResNameOpenCount(), 5);
  const TResName* gold = engine.GetResName(1);
  EXPECT_EQ(gold->Eng(), u"Gold");
  EXPECT_EQ(gold->Rus(), u"Золото");
  EXPECT_TRUE(gold->Visible());
  const TResName* amber = engine.GetResName(3);
  EXPECT_EQ(amber->Eng(), u"amber");
  EXPECT_TRUE(amber->Visible());
  EXPECT_TRUE(amber->Rus().isEmpty());
  // A newly joined type gets its own colour, distinct from one taken from resources.txt.
  EXPECT_NE(amber->Color(), engine.GetResName(0)->Color());
  // The campaign lists pigs as an ordinary type: shown like any other.
  EXPECT_EQ(engine.GetResName(4)->Eng(), u"Pigs");
  EXPECT_TRUE(engine.GetResName(4)->Visible());
  // dogs of resources.txt, which the campaign does not list, stay hidden.
  EXPECT_FALSE(engine.GetResName(2)->Visible());
  // Names met later in campaign files are hidden names, beyond the listed ones.
  TResName* copper = engine.FindOrAddResName(QStringLiteral("copper"), QString());
  EXPECT_EQ(engine.ResNameOpenCount(), 5);
  EXPECT_EQ(engine.ResNameHiddenCount(), 1);

  // Which types the campaign lists, for the map check.
  EXPECT_TRUE(engine.HasModResNames());
  const bool listed[] = {false, true, false, true, true};
  for (int16_t i = 0; i < 5; ++i)
    EXPECT_EQ(engine.ModListsResName(engine.GetResName(i)), listed[i]) << i;
  EXPECT_FALSE(engine.ModListsResName(copper));
  // Lookup trims the name and ignores case. An unknown name gives nullptr without adding one, so
  // the count is 6: the five plus copper.
  EXPECT_EQ(engine.ResNameByEng(QStringLiteral(" AMBER ")), engine.GetResName(3));
  EXPECT_EQ(engine.ResNameByEng(QStringLiteral("tin")), nullptr);
  EXPECT_EQ(engine.ResNameCount(), 6);
}

// The campaign's own list decides over resources.txt, both ways; the first
// listing of a type counts.
TEST(ModResourcesEngine, TheCampaignsListDecidesVisibility) {
  TEngineScope scope(QStringLiteral("wine\tВино\ndogs\tСобаки\nsilk\tШёлк\n"));
  const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
  // DOGS repeats dogs with subtype hidden; since the first listing counts, dogs stays visible.
  WriteFile(mod, "{\"resources\": [\n \"dogs\": {\"subtype\": \"farmable\"},\n \"wine\": {\"subtype\": \"hidden\"},\n"
                 " \"DOGS\": {\"subtype\": \"hidden\"},\n],}\n");
  TEngine engine(scope.Folder(), mod);
  EXPECT_FALSE(engine.GetResName(0)->Visible()); // wine, listed hidden
  EXPECT_TRUE(engine.GetResName(1)->Visible());  // dogs, listed ordinary first
  EXPECT_TRUE(engine.GetResName(2)->Visible());  // silk, not listed: as resources.txt has it
  EXPECT_FALSE(engine.ModListsResName(engine.GetResName(2)));
}

// The values reach the catalogue's entries; the first listing of a type
// counts, and a type the list does not name has none.
TEST(ModResourcesEngine, EntriesKeepTheListsValuesAndIcons) {
  TEngineScope scope(QStringLiteral("wine\tВино\nGold\tЗолото\n"));
  const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
  // GOLD repeats gold with other values, which are ignored; amber's non-numeric value gives none.
  WriteFile(mod, "type\tgold\ntrade_value\t20\nicon\tdata/ui/gold.tga\n"
                 "type\tamber\ntrade_value\tx\n"
                 "type\tGOLD\ntrade_value\t5\nicon\tdata/ui/other.tga\n");
  TEngine engine(scope.Folder(), mod);
  const TResName* wine = engine.ResNameByEng(u"wine");
  const TResName* gold = engine.ResNameByEng(u"gold");
  const TResName* amber = engine.ResNameByEng(u"amber");
  ASSERT_TRUE(wine && gold && amber);
  EXPECT_EQ(gold->TradeValue(), 20);
  EXPECT_EQ(gold->IconPath(), u"data/ui/gold.tga");
  EXPECT_EQ(amber->TradeValue(), std::nullopt);
  EXPECT_TRUE(amber->IconPath().isEmpty());
  EXPECT_EQ(wine->TradeValue(), std::nullopt);
}

// A file that names no type tells nothing about what the game knows.
TEST(ModResourcesEngine, AFileWithoutTypesListsNone) {
  // The default scope gives three names from resources.txt, so a mod's types start at index 3.
  TEngineScope scope;
  const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
  WriteFile(mod, "; nothing here\n");
  TEngine engine(scope.Folder(), mod);
  EXPECT_FALSE(engine.HasModResNames());
  EXPECT_FALSE(engine.ModListsResName(engine.GetResName(0)));
}

TEST(ModResourcesEngine, HiddenSubtypeJoinsInvisible) {
  TEngineScope scope;
  const QString mod = scope.Path(QStringLiteral("descr_sm_resources.txt"));
  // The byte order mark and the ";;" comment before the brace must not stop the JSON-like form
  // from being recognised.
  WriteFile(mod, Utf8Bom(QStringLiteral(";; types\n{\"resources\": [\n \"rome\": {\"subtype\": \"hidden\"},\n"
                                        " \"tea\": {\"subtype\": \"farmable\"},\n],}\n")));
  TEngine engine(scope.Folder(), mod);
  ASSERT_EQ(engine.ResNameCount(), 5);
  EXPECT_EQ(engine.GetResName(3)->Eng(), u"rome");
  EXPECT_FALSE(engine.GetResName(3)->Visible());
  EXPECT_EQ(engine.GetResName(4)->Eng(), u"tea");
  EXPECT_TRUE(engine.GetResName(4)->Visible());
}

TEST(ModResourcesEngine, UnreadableFileIsReportedAndStartUpGoesOn) {
  TEngineScope scope;
  const QString mod = scope.Path(QStringLiteral("missing/descr_sm_resources.txt"));
  // The failure is reported on stderr, naming the path in native separators, and the constructor
  // still returns; the catalogue keeps only the three names of resources.txt.
  testing::internal::CaptureStderr();
  TEngine engine(scope.Folder(), mod);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(QDir::toNativeSeparators(mod).toStdString()), std::string::npos) << err;
  EXPECT_EQ(engine.ResNameCount(), 3);
  EXPECT_EQ(engine.ResNameOpenCount(), 3);
}

} // namespace
