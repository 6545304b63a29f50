// SPDX-License-Identifier: MIT
#include "catalogue/Engine.h"
#include "catalogue/Text.h"

#include "tests/TestSupport.h"
#include "tests/catalogue/QtPrinters.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Holds the per-name values that come from the file. Id and Color are checked apart in
// ExpectCatalogueInvariants, since the file does not fix colours.
struct Entry {
  QString Eng, Rus;
  bool Visible;
};

// Entries are collected in id order, which is the order in which names first appeared.
std::vector<Entry> Entries(const TEngine& engine) {
  std::vector<Entry> entries;
  for (int16_t i = 0; i < engine.ResNameCount(); ++i) {
    const TResName* r = engine.GetResName(i);
    entries.push_back({r->Eng(), r->Rus(), r->Visible()});
  }
  return entries;
}

std::string Show(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& e : entries)
    out += "[" + e.Eng.toStdString() + " | " + e.Rus.toStdString() + (e.Visible ? " | visible] " : " | hidden] ");
  return out;
}

// EXPECT_EQ on std::vector<Entry> needs this operator. Because it sits in the same namespace as
// Entry, argument-dependent lookup finds it.
bool operator==(const Entry& a, const Entry& b) { return a.Eng == b.Eng && a.Rus == b.Rus && a.Visible == b.Visible; }

// Ids are positions; colours are pairwise different and neither black nor white.
void ExpectCatalogueInvariants(const TEngine& engine) {
  // A colour that is already in the set makes insert's second member false, which reports a shared
  // colour.
  std::set<TColor> colors;
  for (int16_t i = 0; i < engine.ResNameCount(); ++i) {
    const TResName* r = engine.GetResName(i);
    EXPECT_EQ(r->Id(), i);
    EXPECT_NE(r->Color(), kBlack) << r->Eng().toStdString();
    EXPECT_NE(r->Color(), kWhite) << r->Eng().toStdString();
    EXPECT_TRUE(colors.insert(r->Color()).second) << "colour of " << r->Eng().toStdString() << " taken";
  }
}

TEST(ResNameLoading, LinesGiveEntriesByTheTabRule) {
  const struct {
    const char* Name;
    const char16_t* Text;
    std::vector<Entry> Expected;
  } cases[] = {
      {"name alone", u"silk", {{u"silk"_s, {}, true}}},
      {"name and Russian name", u"silk\tШёлк", {{u"silk"_s, u"Шёлк"_s, true}}},
      {"dogs and pigs are hidden in any case",
       u"Dogs\npigs\nPIGS\nhotdogs",
       {{u"Dogs"_s, {}, false}, {u"pigs"_s, {}, false}, {u"hotdogs"_s, {}, true}}},
      {"no name, no entry", u"\tsilk\n   \n\n\x01\x1F\nwine", {{u"wine"_s, {}, true}}},
      {"an empty second field", u"wine\t\tВино", {{u"wine"_s, {}, true}}},
      {"a trailing tab", u"wine\t", {{u"wine"_s, {}, true}}},
      {"a later Russian name fills in", u"wine\nWine\tВино", {{u"wine"_s, u"Вино"_s, true}}},
      {"a later missing Russian name keeps", u"wine\tВино\nWINE", {{u"wine"_s, u"Вино"_s, true}}},
      {"a later Russian name replaces", u"wine\tВино\nwine\tВино красное", {{u"wine"_s, u"Вино красное"_s, true}}},
      {"fields are trimmed of control characters",
       u"  wine \x01\t \x02Вино  \tignored\tignored",
       {{u"wine"_s, u"Вино"_s, true}}},
      {"Cyrillic names fold", u"зерно\tЗерно\nЗЕРНО", {{u"зерно"_s, u"Зерно"_s, true}}},
      {"every line end",
       u"wine\r\nsilk\riron\n",
       {{u"wine"_s, {}, true}, {u"silk"_s, {}, true}, {u"iron"_s, {}, true}}},
      {"no comment syntax", u"; comment\n# hash", {{u"; comment"_s, {}, true}, {u"# hash"_s, {}, true}}},
      {"an empty file", u"", {}},
  };
  // The cases show the tab rule. Only the first two fields count. A line whose first field is
  // empty after trimming gives no entry. Names that fold to one another merge into the first
  // entry: a later Russian name fills in or replaces the earlier one, and a later line without one
  // keeps it. "Dogs" and "pigs" are hidden in any case, but "hotdogs" is not, so the whole name
  // must match.
  for (const auto& c : cases) {
    TEngineScope scope(QString::fromUtf16(c.Text));
    const TEngine& engine = scope.engine();
    EXPECT_EQ(Entries(engine), c.Expected) << c.Name << ": " << Show(Entries(engine));
    // Every name read from the file counts as open and none as hidden. Only names added later
    // through FindOrAddResName are counted as hidden (see HiddenNamesCountApartFromTheListedOnes).
    EXPECT_EQ(engine.ResNameOpenCount(), engine.ResNameCount()) << c.Name;
    EXPECT_EQ(engine.ResNameHiddenCount(), 0) << c.Name;
    ExpectCatalogueInvariants(engine);
  }
}

TEST(ResNameLoading, ByteOrderMarkOrCodePageDecodesTheRussianNames) {
  QStringEncoder utf16le(QStringConverter::Utf16LE), utf16be(QStringConverter::Utf16BE);
  const QString text = u"silk\tШёлк\r\nwine\tВино\r\n"_s;
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"Windows-1251", Cp1251(text)},
      {"UTF-8 with mark", Utf8Bom(text)},
      {"UTF-16 LE with mark", QByteArray("\xFF\xFE") + QByteArray(utf16le(text))},
      {"UTF-16 BE with mark", QByteArray("\xFE\xFF") + QByteArray(utf16be(text))},
  };
  // Unlike descr_beliefs.txt above, this file is also checked as UTF-16 LE. The Windows-1251 bytes
  // have no mark.
  for (const auto& c : cases) {
    QTemporaryDir dir;
    WriteFile(dir.filePath(u"resources.txt"_s), c.Bytes);
    const TEngine engine(dir.path());
    EXPECT_EQ(Entries(engine), (std::vector<Entry>{{u"silk"_s, u"Шёлк"_s, true}, {u"wine"_s, u"Вино"_s, true}}))
        << c.Name << ": " << Show(Entries(engine));
  }
}

TEST(ResNameLoading, FullNameAddsTheRussianNameInBrackets) {
  TEngineScope scope(u"silk\tШёлк\nwine"_s);
  // A name without a Russian name gives Eng() alone, with no empty brackets.
  EXPECT_EQ(scope.engine().GetResName(0)->Full(), u"silk (Шёлк)"_s);
  EXPECT_EQ(scope.engine().GetResName(1)->Full(), u"wine"_s);
}

TEST(ResNameLoading, ManyNamesAllGetTheirOwnColour) {
  QString text;
  for (int i = 0; i < 500; ++i)
    text += u"name"_s + QString::number(i) + u'\n';
  TEngineScope scope(text);
  // 500 names give the distinct-colour check in ExpectCatalogueInvariants enough entries to catch
  // a repeated colour.
  ASSERT_EQ(scope.engine().ResNameCount(), 500);
  ExpectCatalogueInvariants(scope.engine());
}

// The listed names of the tests below: two visible, two hidden by rule, and
// a name whose capital (U+0402) the catalogue folding leaves alone.
class ResNameCatalogueTest : public ::testing::Test {
protected:
  // The ids are wine 0, зерно 1, Dogs 2, pigs 3 and ђ 4. Of these, wine, зерно and ђ are visible,
  // and Dogs and pigs are hidden by the rule.
  ResNameCatalogueTest() : f_Scope(u"wine\tВино\nзерно\nDogs\npigs\nђ\tДерв\n"_s) {}
  TEngine& engine() { return f_Scope.engine(); }

  TEngineScope f_Scope;
};

TEST_F(ResNameCatalogueTest, FindOrAddFindsWithoutRegardToCaseAndSurroundingBlanks) {
  const TResName* wine = engine().GetResName(0);
  const TColor wineColor = wine->Color();
  const struct {
    const char16_t* Name;
    int16_t Id;
  } found[] = {
      {u"wine", 0}, {u"  WINE\t", 0}, {u"\t Wine ", 0}, {u"ЗЕРНО", 1}, {u"Зерно", 1}, {u"DOGS", 2}, {u"ђ", 4},
  };
  // Blanks and tabs are trimmed and the catalogue folding is applied before the search. Passing an
  // empty Russian name leaves the stored one in place, as the checks after the loop show.
  for (const auto& c : found) {
    const TResName* entry = engine().FindOrAddResName(QString::fromUtf16(c.Name), QString());
    ASSERT_NE(entry, nullptr) << QString::fromUtf16(c.Name).toStdString();
    EXPECT_EQ(entry->Id(), c.Id) << QString::fromUtf16(c.Name).toStdString();
  }
  EXPECT_EQ(engine().ResNameCount(), 5);
  EXPECT_EQ(wine->Eng(), u"wine"_s);
  EXPECT_EQ(wine->Rus(), u"Вино"_s);
  EXPECT_EQ(wine->Color(), wineColor);
  EXPECT_TRUE(wine->Visible());
  EXPECT_FALSE(engine().GetResName(2)->Visible()) << "a lookup must not change visibility";
}

TEST_F(ResNameCatalogueTest, FindOrAddAddsWhatTheFoldingDoesNotMatch) {
  const struct {
    const char16_t* Name;
    const char16_t* Stored;
  } added[] = {
      {u"Ђ", u"Ђ"},               // U+0402 does not fold to U+0452
      {u"\x01wine", u"\x01wine"}, // only blanks and tabs are trimmed
      {u" amber\t", u"amber"},
      {u"wines", u"wines"},
  };
  // An added name takes the next id, is stored trimmed of blanks and tabs, has no Russian name,
  // and is not visible. "\x01wine" keeps its control character, so it does not match "wine".
  for (const auto& c : added) {
    const int16_t before = engine().ResNameCount();
    const TResName* entry = engine().FindOrAddResName(QString::fromUtf16(c.Name), QString());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Id(), before);
    EXPECT_EQ(entry->Eng(), QString::fromUtf16(c.Stored));
    EXPECT_EQ(entry->Rus(), QString());
    EXPECT_FALSE(entry->Visible());
    EXPECT_EQ(engine().ResNameCount(), before + 1);
  }
  ExpectCatalogueInvariants(engine());
}

TEST_F(ResNameCatalogueTest, EmptyNamesGiveNothing) {
  for (const char16_t* name : {u"", u" ", u"\t \t"}) {
    // Both overloads give nullptr for a name that is empty after trimming. The Russian name passed
    // with it is not stored anywhere, as the ResNameHasRus check after the loop confirms.
    EXPECT_EQ(engine().FindOrAddResName(QString::fromUtf16(name), u"Пусто"_s), nullptr);
    EXPECT_EQ(engine().FindOrAddResName(QString::fromUtf16(name), 0x123456, u"Пусто"_s), nullptr);
  }
  EXPECT_EQ(engine().ResNameCount(), 5);
  EXPECT_FALSE(engine().ResNameHasRus(u"Пусто"_s, true));
}

TEST_F(ResNameCatalogueTest, HiddenNamesCountApartFromTheListedOnes) {
  EXPECT_EQ(engine().ResNameOpenCount(), 5);
  EXPECT_EQ(engine().ResNameHiddenCount(), 0);
  EXPECT_EQ(engine().ResNameVisibleCount(), 3);
  EXPECT_EQ(engine().ResNameInvisibleCount(), 2);
  // Adding "amber" leaves the open count at the five names from the file and raises the hidden
  // count to 1. Because the new name is not visible, it also joins Dogs and pigs among the
  // invisible names.
  engine().FindOrAddResName(u"amber"_s, QString());
  EXPECT_EQ(engine().ResNameOpenCount(), 5);
  EXPECT_EQ(engine().ResNameHiddenCount(), 1);
  EXPECT_EQ(engine().ResNameVisibleCount(), 3);
  EXPECT_EQ(engine().ResNameInvisibleCount(), 3);
  EXPECT_EQ(engine().ResNameHigh(), 5);
}

TEST_F(ResNameCatalogueTest, RussianNameIsStoredUntrimmedAndOnlyWhenGiven) {
  TResName* amber = engine().FindOrAddResName(u"amber"_s, QString());
  // The Russian name is stored exactly as given, blanks included. A later call with an empty
  // Russian name does not clear it.
  engine().FindOrAddResName(u"AMBER"_s, u" Янтарь "_s);
  EXPECT_EQ(amber->Rus(), u" Янтарь "_s);
  engine().FindOrAddResName(u"amber"_s, QString());
  EXPECT_EQ(amber->Rus(), u" Янтарь "_s);
}

TEST_F(ResNameCatalogueTest, GivenColourIsTakenAsIs) {
  const TColor wineColor = engine().GetResName(0)->Color();
  // The overload that takes a colour sets it even on an entry it finds, and even to black. Eng,
  // Rus and Visible stay as they were.
  TResName* wine = engine().FindOrAddResName(u"Wine"_s, kBlack, QString());
  ASSERT_EQ(wine, engine().GetResName(0));
  EXPECT_EQ(wine->Color(), kBlack);
  EXPECT_EQ(wine->Rus(), u"Вино"_s);
  EXPECT_EQ(wine->Eng(), u"wine"_s);
  EXPECT_TRUE(wine->Visible());

  TResName* ruby = engine().FindOrAddResName(u" ruby "_s, kWhite, u"Рубин"_s);
  ASSERT_NE(ruby, nullptr);
  EXPECT_EQ(ruby->Id(), 5);
  EXPECT_EQ(ruby->Eng(), u"ruby"_s);
  EXPECT_EQ(ruby->Color(), kWhite);
  EXPECT_EQ(ruby->Rus(), u"Рубин"_s);
  EXPECT_FALSE(ruby->Visible());

  // No check against the colours already taken.
  TResName* pearl = engine().FindOrAddResName(u"pearl"_s, wineColor, QString());
  EXPECT_EQ(pearl->Color(), wineColor);
}

TEST_F(ResNameCatalogueTest, FreshColourSkipsAColourAlreadyTaken) {
  // Find the colour the generator will draw first, give it to an entry, and
  // draw again from the same start: the new entry must get another colour.
  SeedRandom(2024);
  // Random(0x1000000) draws from 0 to 0xFFFFFF, the same 24-bit range a fresh colour comes from.
  // After the second SeedRandom(2024), the first draw is this value again.
  const TColor first = Random(0x1000000);
  engine().FindOrAddResName(u"taken"_s, first, QString());
  SeedRandom(2024);
  const TResName* amber = engine().FindOrAddResName(u"amber"_s, QString());
  ASSERT_NE(amber, nullptr);
  EXPECT_NE(amber->Color(), first);
  EXPECT_NE(amber->Color(), kBlack);
  EXPECT_NE(amber->Color(), kWhite);
}

TEST_F(ResNameCatalogueTest, FreshColourMayReuseAColourNoEntryHoldsAnyMore) {
  SeedRandom(2025);
  const TColor first = Random(0x1000000);
  TResName* moved = engine().FindOrAddResName(u"moved"_s, first, QString());
  // Setting another colour on "moved" releases `first`. With the same seed, amber then draws
  // `first` and keeps it, so the taken check looks only at the colours entries hold now.
  engine().FindOrAddResName(u"moved"_s, 0x010203, QString());
  ASSERT_EQ(moved->Color(), 0x010203);
  SeedRandom(2025);
  EXPECT_EQ(engine().FindOrAddResName(u"amber"_s, QString())->Color(), first);
}

TEST_F(ResNameCatalogueTest, LookupsByNameAreExactOrFoldedAsAsked) {
  const TColor wineColor = engine().GetResName(0)->Color();
  EXPECT_EQ(engine().ResNameRusByEng(u"wine"_s), u"Вино"_s);
  // These lookups are exact. "Wine" differs in case and "зерно" has no Russian name, so both give
  // an empty string.
  EXPECT_EQ(engine().ResNameRusByEng(u"Wine"_s), QString());
  EXPECT_EQ(engine().ResNameRusByEng(u"зерно"_s), QString());
  EXPECT_EQ(engine().ResNameFullByEng(u"wine"_s), u"wine (Вино)"_s);
  EXPECT_EQ(engine().ResNameFullByEng(u"зерно"_s), u"зерно"_s);
  EXPECT_EQ(engine().ResNameFullByEng(u" wine"_s), QString());
  EXPECT_EQ(engine().ResNameColorByEng(u"wine"_s), wineColor);
  // A name that is not found in an exact match gives 0x0000FF rather than a null colour.
  EXPECT_EQ(engine().ResNameColorByEng(u"WINE"_s), 0x0000FF);
  EXPECT_EQ(engine().ResNameColorByEng(u"amber"_s), 0x0000FF);
  EXPECT_EQ(engine().ResNameEngByRus(u"Вино"_s), u"wine"_s);
  EXPECT_EQ(engine().ResNameEngByRus(u"вино"_s), QString());
  // Searching with an empty Russian name matches the first entry whose Russian name is empty.
  EXPECT_EQ(engine().ResNameEngByRus(QString()), u"зерно"_s) << "the first entry without a Russian name";

  const struct {
    const char16_t* Name;
    bool Folded, Exact;
  } eng[] = {
      {u"wine", true, true}, {u"WINE", true, false}, {u"ЗЕРНО", true, false}, {u" wine", false, false},
      {u"Ђ", false, false},  {u"ђ", true, true},     {u"", false, false},     {u"pigs", true, true},
  };
  // HasEng follows the same split as RelNameIdByName. A blank around the name, or "Ђ" against the
  // stored "ђ", never matches.
  for (const auto& c : eng) {
    const QString name = QString::fromUtf16(c.Name);
    EXPECT_EQ(engine().ResNameHasEng(name, false), c.Folded) << name.toStdString();
    EXPECT_EQ(engine().ResNameHasEng(name, true), c.Exact) << name.toStdString();
  }
  EXPECT_TRUE(engine().ResNameHasRus(u"ВИНО"_s, false));
  EXPECT_FALSE(engine().ResNameHasRus(u"ВИНО"_s, true));
  EXPECT_TRUE(engine().ResNameHasRus(u"дерв"_s, false));
  // "дерв" matches "Дерв" only when folded, and the prefix "Вин" matches nothing, so the whole
  // name must match.
  EXPECT_FALSE(engine().ResNameHasRus(u"Вин"_s, false));
}

TEST_F(ResNameCatalogueTest, IndexOutOfRangeGivesNull) {
  EXPECT_EQ(engine().GetResName(-1), nullptr);
  EXPECT_EQ(engine().GetResName(engine().ResNameCount()), nullptr);
  // 32767 is the largest int16_t, far past the five entries.
  EXPECT_EQ(engine().GetResName(32767), nullptr);
  ASSERT_NE(engine().GetResName(engine().ResNameHigh()), nullptr);
  EXPECT_EQ(engine().GetResName(engine().ResNameHigh())->Eng(), u"ђ"_s);
}

} // namespace
