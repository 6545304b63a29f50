// SPDX-License-Identifier: MIT
#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/IniFile.h"
#include "catalogue/SettingsLocation.h"
#include "catalogue/Text.h"

#include "tests/TestSupport.h"

#include "tests/catalogue/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// High byte FF with the display colour index below it, as in ColorsTest.
constexpr TColor Sys(uint32_t index) { return TColor(0xFF000000u | index); }

// A program folder of its own for each test.
class ProgramFolderFixture {
public:
  // The folder text ends in '/', the same form TEngineScope passes to the engine.
  QString Folder() const { return f_Dir.path() + u'/'; }
  QString Path(const QString& name) const { return f_Dir.filePath(name); }
  void Put(const QString& name, const QByteArray& bytes) const { WriteFile(Path(name), bytes); }
  // The engine does not start without resources.txt (see EngineStartup).
  void PutResources() const { Put(u"resources.txt"_s, Utf8Bom(u"wine\tВино\nsilk\n"_s)); }
  // Each call makes a new engine on the same folder. Its destruction writes Options.ini (the first
  // test shows that nothing is written before), so tests drop or reset the pointer to end a run.
  std::unique_ptr<TEngine> Start() const { return std::make_unique<TEngine>(Folder()); }
  // Empty when there is no file, since ReadFile gives an empty array then.
  QByteArray Options() const { return ReadFile(Path(u"Options.ini"_s)); }

private:
  QTemporaryDir f_Dir;
};

// Blank lines are dropped, so comparisons do not depend on where the writer leaves empty lines.
QStringList NonBlankLines(const QByteArray& bytes) {
  QStringList lines = DecodeTextLines(bytes);
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines;
}

// With no Options.ini the defaults apply. DWidthMax is twice WidthMax plus one (4096 gives 8193),
// and the file appears only once the engine is destroyed, holding every key of both sections in a
// fixed order.
TEST(EngineSettings, WithoutOptionsIniDefaultsApplyAndAreWrittenInOrder) {
  const ProgramFolderFixture program;
  program.PutResources();
  {
    const auto engine = program.Start();
    EXPECT_EQ(engine->WidthMax(), 4096);
    EXPECT_EQ(engine->HeightMax(), 2048);
    EXPECT_EQ(engine->DWidthMax(), 8193);
    EXPECT_EQ(engine->DHeightMax(), 4097);
    EXPECT_EQ(engine->PathCampaign(), QString());
    EXPECT_EQ(engine->Scale(), 6);
    EXPECT_FALSE(engine->IsBorder());
    EXPECT_TRUE(engine->IsResBorder());
    EXPECT_EQ(engine->ColorSea(), 0xE98C29);
    EXPECT_EQ(engine->ColorCur(), 0x00FFFF);
    EXPECT_EQ(engine->ColorSel(), 0x008000);
    EXPECT_EQ(engine->ColorBorder(), 0x000000);
    EXPECT_EQ(engine->ColorResBorder(), 0xFFFFFF);
    EXPECT_EQ(engine->ColorMultiResBorder(), 0x0000FF);
    EXPECT_FALSE(QFileInfo::exists(program.Path(u"Options.ini"_s))) << "written before shutdown";
  }
  // ColorSea's value has no name in the table, so it is written as components; the other colours
  // are written as names.
  EXPECT_EQ(NonBlankLines(program.Options()),
            (QStringList{u"[Map]"_s, u"WidthMax=4096"_s, u"HeightMax=2048"_s, u"PathCampaign="_s, u"[Interface]"_s,
                         u"Scale=6"_s, u"IsBorder=0"_s, u"IsResBorder=1"_s, u"ColorSea=41 140 233"_s,
                         u"ColorCur=clYellow"_s, u"ColorSel=clGreen"_s, u"ColorBorder=clBlack"_s,
                         u"ColorResBorder=clWhite"_s, u"ColorMultiResBorder=clRed"_s}));
}

// One key of Options.ini: how it reads at start-up and how it is written back.
struct SettingCase {
  const char* Name;
  const char16_t *Section, *Key, *Value;
  // An int64_t result lets int16 sizes and signed 32-bit colours share one field; the colour
  // $FFFFFFFF is -1 here.
  int64_t (*Get)(const TEngine&);
  int64_t Expected;
  // The text expected after "Key=" in the file once the engine has shut down.
  const char16_t* Written;
};

int64_t GetWidthMax(const TEngine& e) { return e.WidthMax(); }
int64_t GetHeightMax(const TEngine& e) { return e.HeightMax(); }
int64_t GetScale(const TEngine& e) { return e.Scale(); }
int64_t GetIsBorder(const TEngine& e) { return e.IsBorder(); }
int64_t GetIsResBorder(const TEngine& e) { return e.IsResBorder(); }
int64_t GetColorSea(const TEngine& e) { return e.ColorSea(); }
int64_t GetColorCur(const TEngine& e) { return e.ColorCur(); }
int64_t GetColorSel(const TEngine& e) { return e.ColorSel(); }
int64_t GetColorBorder(const TEngine& e) { return e.ColorBorder(); }
int64_t GetColorResBorder(const TEngine& e) { return e.ColorResBorder(); }
int64_t GetColorMultiResBorder(const TEngine& e) { return e.ColorMultiResBorder(); }

// gtest then prints a case by its name, not as raw bytes, in failure messages.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.Name; }

class EngineSettingTest : public ::testing::TestWithParam<SettingCase> {};

// Options.ini holds just the one key. The canonical line must appear exactly once, which shows
// that the rewrite replaces the line rather than adding a second.
TEST_P(EngineSettingTest, ReadsAndWritesBackInCanonicalForm) {
  const SettingCase& c = GetParam();
  const ProgramFolderFixture program;
  program.PutResources();
  const QString section = QString::fromUtf16(c.Section), key = QString::fromUtf16(c.Key);
  program.Put(u"Options.ini"_s,
              Utf8Bom(u'[' + section + u"]\r\n"_s + key + u'=' + QString::fromUtf16(c.Value) + u"\r\n"_s));
  auto engine = program.Start();
  EXPECT_EQ(c.Get(*engine), c.Expected);
  engine->Shutdown();
  const QStringList lines = DecodeTextLines(program.Options());
  EXPECT_EQ(lines.count(key + u'=' + QString::fromUtf16(c.Written)), 1)
      << NonBlankLines(program.Options()).join(u" | "_s).toStdString();
}

// A bad colour falls back to the key's own default, not to 0 ("10 20" gives clGreen for ColorSel).
// A size reads as decimal or as 0x or $ hex, keeps only its low 16 bits (70000 - 65536 = 4464) and
// is not range-checked at start, unlike the setters. A switch is true when non-zero, and text
// gives its default.
const SettingCase kSettingCases[] = {
    {"ColorNameWithBlanksAndSmallLetters", u"Interface", u"ColorCur", u" clyellow ", GetColorCur, 0x00FFFF,
     u"clYellow"},
    {"CommaComponents", u"Interface", u"ColorSel", u"0,128,0", GetColorSel, 0x008000, u"clGreen"},
    {"SemicolonComponents", u"Interface", u"ColorSel", u"0;128;0", GetColorSel, 0x008000, u"clGreen"},
    {"ComponentsWithoutName", u"Interface", u"ColorSel", u"10 20 30", GetColorSel, 0x1E140A, u"10 20 30"},
    {"TwoComponents", u"Interface", u"ColorSel", u"10 20", GetColorSel, 0x008000, u"clGreen"},
    {"ComponentAbove255", u"Interface", u"ColorSel", u"300 0 0", GetColorSel, 0x008000, u"clGreen"},
    {"ComponentNotWhole", u"Interface", u"ColorSel", u"1.5 2 3", GetColorSel, 0x008000, u"clGreen"},
    {"ComponentNegative", u"Interface", u"ColorSel", u"-1 0 0", GetColorSel, 0x008000, u"clGreen"},
    {"EmptyColour", u"Interface", u"ColorSel", u"", GetColorSel, 0x008000, u"clGreen"},
    {"DisplayColourHex", u"Interface", u"ColorSea", u"$FF000005", GetColorSea, Sys(5), u"clWindow"},
    {"LargestDecimal", u"Interface", u"ColorSea", u"4294967295", GetColorSea, -1, u"$FFFFFFFF"},
    {"AboveRgbDecimal", u"Interface", u"ColorSea", u"16777216", GetColorSea, 0x01000000, u"$01000000"},
    {"NegativeDecimal", u"Interface", u"ColorSea", u"-1", GetColorSea, 0xE98C29, u"41 140 233"},
    {"NineHexDigits", u"Interface", u"ColorSea", u"$123456789", GetColorSea, 0x23456789, u"$23456789"},
    {"BorderName", u"Interface", u"ColorBorder", u"CLWHITE", GetColorBorder, 0xFFFFFF, u"clWhite"},
    {"ResBorderEmpty", u"Interface", u"ColorResBorder", u"", GetColorResBorder, 0xFFFFFF, u"clWhite"},
    {"MultiResBorderTwoWords", u"Interface", u"ColorMultiResBorder", u"dark red", GetColorMultiResBorder, 0x0000FF,
     u"clRed"},
    {"WidthNotANumber", u"Map", u"WidthMax", u"abc", GetWidthMax, 4096, u"4096"},
    {"WidthHex0x", u"Map", u"WidthMax", u"0x100", GetWidthMax, 256, u"256"},
    {"HeightHexDollar", u"Map", u"HeightMax", u"$20", GetHeightMax, 32, u"32"},
    {"HeightWithoutRangeCheck", u"Map", u"HeightMax", u"-3", GetHeightMax, -3, u"-3"},
    {"WidthKeepsLow16Bits", u"Map", u"WidthMax", u"70000", GetWidthMax, 4464, u"4464"},
    {"ScaleZeroKeptAtStart", u"Interface", u"Scale", u"0", GetScale, 0, u"0"},
    {"ScaleLargeKeptAtStart", u"Interface", u"Scale", u"300", GetScale, 300, u"300"},
    {"BorderTwoIsTrue", u"Interface", u"IsBorder", u"2", GetIsBorder, 1, u"1"},
    {"BorderMinusOneIsTrue", u"Interface", u"IsBorder", u"-1", GetIsBorder, 1, u"1"},
    {"ResBorderZero", u"Interface", u"IsResBorder", u"0", GetIsResBorder, 0, u"0"},
    {"ResBorderTextGivesDefault", u"Interface", u"IsResBorder", u"yes", GetIsResBorder, 1, u"1"},
};

// Each Name becomes the test's name suffix; gtest takes only letters, digits and underscores
// there, and no two may be the same.
INSTANTIATE_TEST_SUITE_P(Keys, EngineSettingTest, ::testing::ValuesIn(kSettingCases),
                         [](const ::testing::TestParamInfo<SettingCase>& row) { return std::string(row.param.Name); });

// The interface language: read from its key, written back only when the file
// had the key or another language was chosen, so that a file without it stays
// as it was.
TEST(EngineSettings, LanguageKeyIsReadAndWrittenBackOnlyWhenItMatters) {
  struct Case {
    const char* Name;
    const char* Options; // nullptr: no Options.ini
    const char* Chosen;  // nullptr: nothing chosen during the run
    const char16_t* Read;
    const char* WrittenLine; // nullptr: no Language line after the run
  };
  // ChosenEnglish reads ru yet writes en. UnknownGivesRussian writes ru because the file had the
  // key. ChosenUnknown: "xx" is not taken, so nothing is written.
  const Case cases[] = {
      {"Missing", nullptr, nullptr, u"ru", nullptr},
      {"MissingKey", "[Interface]\r\nScale=6\r\n", nullptr, u"ru", nullptr},
      {"English", "[Interface]\r\nLanguage=en\r\n", nullptr, u"en", "Language=en"},
      {"BlanksAndCapitals", "[interface]\r\nlanguage= EN \r\n", nullptr, u"en", "Language=en"},
      {"UnknownGivesRussian", "[Interface]\r\nLanguage=de\r\n", nullptr, u"ru", "Language=ru"},
      {"ChosenEnglish", nullptr, "en", u"ru", "Language=en"},
      {"ChosenBackToRussian", "[Interface]\r\nLanguage=en\r\n", "ru", u"en", "Language=ru"},
      {"ChosenUnknown", nullptr, "xx", u"ru", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ProgramFolderFixture program;
    program.PutResources();
    if (c.Options)
      program.Put(u"Options.ini"_s, c.Options);
    // LanguageSetting reads the folder's file without an engine, and it must agree with what the
    // engine reads itself.
    EXPECT_EQ(TEngine::LanguageSetting(program.Folder()), QString::fromUtf16(c.Read));
    auto engine = program.Start();
    EXPECT_EQ(engine->Language(), QString::fromUtf16(c.Read));
    if (c.Chosen)
      engine->SetLanguage(QString::fromLatin1(c.Chosen));
    engine->Shutdown();
    const QStringList lines = NonBlankLines(program.Options());
    // Matched without regard to case, so a key left in the file's own spelling ("language= EN") is
    // still found and fails the comparison.
    const auto language = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
      return line.startsWith(u"language"_s, Qt::CaseInsensitive);
    });
    if (c.WrittenLine) {
      ASSERT_NE(language, lines.end());
      EXPECT_EQ(*language, QString::fromLatin1(c.WrittenLine));
    } else {
      EXPECT_EQ(language, lines.end());
    }
  }
}

// The View menu's two switches: the overview (on unless the file says 0)
// and the resource icons (off unless the file says 1). Each key is written
// back only when the file had it or its switch left the default.
TEST(EngineSettings, ViewSwitchesAreReadAndWrittenBackOnlyWhenTheyMatter) {
  struct Case {
    const char* Name;
    const char* Options;  // nullptr: no Options.ini
    int SetOverview;      // -1: left as read
    int SetIcons;         // -1: left as read
    bool Overview, Icons; // as read
    const char* Written;  // the Overview and ResourceIcons lines after the run, joined by " "
  };
  // "Both chosen" has no file and moves each switch off its default, so both keys appear. "Text
  // gives the default" reads text as the defaults and, because the file had the keys, writes them
  // back as 1 and 0.
  const Case cases[] = {
      {"Missing", nullptr, -1, -1, true, false, ""},
      {"Both chosen", nullptr, 0, 1, true, false, "Overview=0 ResourceIcons=1"},
      {"Chosen back", "[Interface]\r\nOverview=0\r\nResourceIcons=1\r\n", 1, 0, false, true,
       "Overview=1 ResourceIcons=0"},
      {"Kept as read", "[Interface]\r\nOverview=1\r\nResourceIcons=0\r\n", -1, -1, true, false,
       "Overview=1 ResourceIcons=0"},
      {"Text gives the default", "[Interface]\r\nOverview=no\r\nResourceIcons=yes\r\n", -1, -1, true, false,
       "Overview=1 ResourceIcons=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ProgramFolderFixture program;
    program.PutResources();
    if (c.Options)
      program.Put(u"Options.ini"_s, c.Options);
    auto engine = program.Start();
    EXPECT_EQ(engine->ShowsOverview(), c.Overview);
    EXPECT_EQ(engine->ShowsResIcons(), c.Icons);
    if (c.SetOverview >= 0)
      engine->SetShowsOverview(c.SetOverview == 1);
    if (c.SetIcons >= 0)
      engine->SetShowsResIcons(c.SetIcons == 1);
    engine->Shutdown();
    // Only these two keys, in file order, joined; an empty text means neither was written.
    QStringList written;
    for (const QString& line : NonBlankLines(program.Options()))
      if (line.startsWith(u"Overview"_s) || line.startsWith(u"ResourceIcons"_s))
        written.append(line);
    EXPECT_EQ(written.join(u' '), QString::fromLatin1(c.Written));
  }
}

// Backslashes, Cyrillic letters and the blank survive the round trip; reading back through
// TIniFile keeps the check independent of the file's encoding.
TEST(EngineSettings, PathCampaignIsCarriedAsWritten) {
  const ProgramFolderFixture program;
  program.PutResources();
  program.Put(u"Options.ini"_s, Utf8Bom(u"[Map]\r\nPathCampaign=C:\\Games\\Кампания 1\r\n"_s));
  auto engine = program.Start();
  EXPECT_EQ(engine->PathCampaign(), u"C:\\Games\\Кампания 1"_s);
  engine->Shutdown();
  EXPECT_EQ(TIniFile(program.Path(u"Options.ini"_s)).ReadString(u"Map"_s, u"PathCampaign"_s, QString()),
            u"C:\\Games\\Кампания 1"_s);
}

// The file is in Windows-1251. Expected back: the same encoding, comments and unknown keys; a
// section's missing keys added after its last key (HeightMax before the blank line in [Map]);
// ColorSea under [Other] untouched; the colour name in canonical case; and a CRLF added to the
// last line.
TEST(EngineSettings, RoundTripKeepsUnrelatedLinesAndComments) {
  const ProgramFolderFixture program;
  program.PutResources();
  program.Put(u"Options.ini"_s, Cp1251(u"; Редактор ресурсов\r\n"
                                       "[Map]\r\n"
                                       "; sizes in cells\r\n"
                                       "WidthMax=100\r\n"
                                       "Unknown=keep me\r\n"
                                       "\r\n"
                                       "[Other]\r\n"
                                       "ColorSea=clRed\r\n"
                                       "[Interface]\r\n"
                                       "Scale=3\r\n"
                                       "ColorCur=clyellow"_s));
  // The engine is made and destroyed at once; its destruction writes the file.
  program.Start().reset();
  EXPECT_EQ(program.Options(), QByteArray(Cp1251(u"; Редактор ресурсов\r\n"
                                                 "[Map]\r\n"
                                                 "; sizes in cells\r\n"
                                                 "WidthMax=100\r\n"
                                                 "Unknown=keep me\r\n"
                                                 "HeightMax=2048\r\n"
                                                 "PathCampaign=\r\n"
                                                 "\r\n"
                                                 "[Other]\r\n"
                                                 "ColorSea=clRed\r\n"
                                                 "[Interface]\r\n"
                                                 "Scale=3\r\n"
                                                 "ColorCur=clYellow\r\n"
                                                 "IsBorder=0\r\n"
                                                 "IsResBorder=1\r\n"
                                                 "ColorSea=41 140 233\r\n"
                                                 "ColorSel=clGreen\r\n"
                                                 "ColorBorder=clBlack\r\n"
                                                 "ColorResBorder=clWhite\r\n"
                                                 "ColorMultiResBorder=clRed\r\n"_s)));
}

// Two '[' lines show that no second section was added for "[INTERFACE]" or "[map]", and one line
// per key shows the keys were replaced in place. The checks ignore case because the spelling of a
// rewritten key is not asserted.
TEST(EngineSettings, SectionsAndKeysMatchWithoutRegardToCase) {
  const ProgramFolderFixture program;
  program.PutResources();
  program.Put(u"Options.ini"_s, "[INTERFACE]\r\nCOLORSEL=0,128,0\r\n[map]\r\nwidthmax=100\r\n");
  auto engine = program.Start();
  EXPECT_EQ(engine->ColorSel(), 0x008000);
  EXPECT_EQ(engine->WidthMax(), 100);
  engine->Shutdown();
  const QStringList lines = NonBlankLines(program.Options());
  const auto count = [&](const QString& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const QString& l) { return l.startsWith(prefix, Qt::CaseInsensitive); });
  };
  EXPECT_EQ(count(u"["_s), 2) << lines.join(u" | "_s).toStdString();
  EXPECT_EQ(count(u"ColorSel="_s), 1);
  EXPECT_EQ(count(u"WidthMax="_s), 1);
  EXPECT_TRUE(lines.contains(u"ColorSel=clGreen"_s, Qt::CaseInsensitive));
  EXPECT_TRUE(lines.contains(u"WidthMax=100"_s, Qt::CaseInsensitive));
}

TEST(EngineSettings, PropertyWritesFollowTheirRules) {
  using Setter = void (TEngine::*)(int16_t);
  using Getter = int16_t (TEngine::*)() const;
  const struct {
    const char* Name;
    Setter Set;
    Getter Get;
    int16_t Value, Expected;
  } cases[] = {
      {"WidthMax 1 ignored", &TEngine::SetWidthMax, &TEngine::WidthMax, 1, 4096},
      {"WidthMax 16384 ignored", &TEngine::SetWidthMax, &TEngine::WidthMax, 16384, 4096},
      {"WidthMax -5 ignored", &TEngine::SetWidthMax, &TEngine::WidthMax, -5, 4096},
      {"WidthMax 16383", &TEngine::SetWidthMax, &TEngine::WidthMax, 16383, 16383},
      {"WidthMax 2", &TEngine::SetWidthMax, &TEngine::WidthMax, 2, 2},
      {"HeightMax 1 ignored", &TEngine::SetHeightMax, &TEngine::HeightMax, 1, 2048},
      {"HeightMax 16384 ignored", &TEngine::SetHeightMax, &TEngine::HeightMax, 16384, 2048},
      {"HeightMax 16383", &TEngine::SetHeightMax, &TEngine::HeightMax, 16383, 16383},
      {"DWidthMax 4 ignored", &TEngine::SetDWidthMax, &TEngine::WidthMax, 4, 4096},
      {"DWidthMax 5", &TEngine::SetDWidthMax, &TEngine::WidthMax, 5, 2},
      {"DWidthMax 6", &TEngine::SetDWidthMax, &TEngine::WidthMax, 6, 3},
      {"DWidthMax 8193", &TEngine::SetDWidthMax, &TEngine::WidthMax, 8193, 4096},
      {"DWidthMax 32767", &TEngine::SetDWidthMax, &TEngine::WidthMax, 32767, 16383},
      {"DHeightMax 4 ignored", &TEngine::SetDHeightMax, &TEngine::HeightMax, 4, 2048},
      {"DHeightMax 5", &TEngine::SetDHeightMax, &TEngine::HeightMax, 5, 2},
      {"DHeightMax -1 ignored", &TEngine::SetDHeightMax, &TEngine::HeightMax, -1, 2048},
      {"Scale 0", &TEngine::SetScale, &TEngine::Scale, 0, 1},
      {"Scale -5", &TEngine::SetScale, &TEngine::Scale, -5, 1},
      {"Scale 1", &TEngine::SetScale, &TEngine::Scale, 1, 1},
      {"Scale 256", &TEngine::SetScale, &TEngine::Scale, 256, 256},
      {"Scale 300", &TEngine::SetScale, &TEngine::Scale, 300, 256},
  };
  // A new engine for each case, so an ignored value leaves the default. WidthMax and HeightMax
  // take 2 to 16383. DWidthMax sets WidthMax to its half rounded down (5 gives 2, 6 gives 3, 32767
  // gives 16383) and ignores 4 and below. Scale is clamped to 1..256 rather than ignored.
  for (const auto& c : cases) {
    const ProgramFolderFixture program;
    program.PutResources();
    auto engine = program.Start();
    (engine.get()->*c.Set)(c.Value);
    EXPECT_EQ((engine.get()->*c.Get)(), c.Expected) << c.Name;
  }
  const ProgramFolderFixture program;
  program.PutResources();
  auto engine = program.Start();
  engine->SetWidthMax(16383);
  engine->SetHeightMax(3);
  // Twice the size plus one: 16383 gives 32767, and 3 gives 7.
  EXPECT_EQ(engine->DWidthMax(), 32767);
  EXPECT_EQ(engine->DHeightMax(), 7);
  // With no map loaded, index 0 and a negative index both give null.
  EXPECT_EQ(engine->GetMap(0), nullptr);
  EXPECT_EQ(engine->GetMap(-1), nullptr);
}

// ---- Start-up failure ----

QString StartFailure(const ProgramFolderFixture& program) {
  try {
    program.Start();
  } catch (const TFileError& error) {
    return error.Message();
  }
  ADD_FAILURE() << "the engine started";
  return {};
}

TEST(EngineStartup, WithoutResourcesTxtFailsNamingItAndWritesOptionsBackWhole) {
  const QByteArray options =
      "; kept comment\r\n[Map]\r\nWidthMax=100\r\n[Other]\r\nx=y\r\n[Interface]\r\nColorSel=0;128;0\r\n";
  // With a null array no Options.ini is put, so both a missing file and an existing one are tried.
  for (const QByteArray& before : {QByteArray(), options}) {
    // What a run that starts and ends normally leaves behind.
    const ProgramFolderFixture normal;
    normal.PutResources();
    if (!before.isNull())
      normal.Put(u"Options.ini"_s, before);
    normal.Start().reset();

    const ProgramFolderFixture failing;
    if (!before.isNull())
      failing.Put(u"Options.ini"_s, before);
    // The failing folder lacks resources.txt.
    EXPECT_TRUE(StartFailure(failing).contains(u"resources.txt"_s));
    // A failed start still writes the whole settings file, byte for byte what a normal run leaves.
    EXPECT_EQ(failing.Options(), normal.Options());
    // Not empty: the file is written even when there was none before.
    EXPECT_FALSE(failing.Options().isEmpty());
  }
}

TEST(EngineStartup, UnreadableFilesFailNamingThem) {
  const ProgramFolderFixture beliefs;
  beliefs.PutResources();
  // A folder in place of the file cannot be read as a file, whatever the user's rights, root
  // included.
  ASSERT_TRUE(QDir(beliefs.Folder()).mkdir(u"descr_beliefs.txt"_s));
  EXPECT_TRUE(StartFailure(beliefs).contains(u"descr_beliefs.txt"_s));

  const ProgramFolderFixture resources;
  ASSERT_TRUE(QDir(resources.Folder()).mkdir(u"resources.txt"_s));
  EXPECT_TRUE(StartFailure(resources).contains(u"resources.txt"_s));
}

TEST(EngineStartup, TheStartFailureIsReportedEvenWhenOptionsCannotBeWritten) {
  const ProgramFolderFixture program;
  ASSERT_TRUE(QDir(program.Folder()).mkdir(u"Options.ini"_s));
  // The error still names resources.txt, so failing to write the settings does not hide the start
  // error, and the folder stays as it was.
  EXPECT_TRUE(StartFailure(program).contains(u"resources.txt"_s));
  EXPECT_TRUE(QFileInfo(program.Path(u"Options.ini"_s)).isDir());
}

TEST(EngineShutdown, UnwritableOptionsFailsNamingIt) {
  const ProgramFolderFixture program;
  program.PutResources();
  ASSERT_TRUE(QDir(program.Folder()).mkdir(u"Options.ini"_s));
  auto engine = program.Start();
  // The engine still starts, with the defaults.
  EXPECT_EQ(engine->WidthMax(), 4096) << "an unreadable Options.ini reads as defaults";
  try {
    // Shutdown throws a TFileError naming the file it could not write.
    engine->Shutdown();
    ADD_FAILURE() << "no error";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(u"Options.ini"_s)) << error.what();
  }
  engine.reset(); // the destructor must not try, or throw, again
  EXPECT_TRUE(QFileInfo(program.Path(u"Options.ini"_s)).isDir());
}

} // namespace

// The user's settings folder of the tests: a temporary one, so that the
// tester's own settings are neither read nor changed.
class UserSettingsScope {
public:
  // On Windows, the test mode of QStandardPaths sends the standard locations to test folders;
  // elsewhere, XDG_CONFIG_HOME points into a temporary folder.
  UserSettingsScope() {
#ifdef _WIN32
    QStandardPaths::setTestModeEnabled(true);
#else
    // qgetenv gives a null array when the variable is unset; the destructor then unsets it rather
    // than leaving it empty.
    f_Old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(f_Dir.path()));
#endif
  }
  ~UserSettingsScope() {
#ifdef _WIN32
    // The test-mode folder is not temporary, so it is removed here while UserFolder still points
    // to it, before test mode ends.
    QDir(TSettingsLocation::UserFolder()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
#else
    if (f_Old.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", f_Old);
#endif
  }
  // The file the engine uses when the program folder cannot be written.
  QString Options() const { return TSettingsLocation::UserFolder() + u"/Options.ini"_s; }
  // Lets every user make the settings folder there (see TAsOrdinaryUser).
  void OpenToEveryone() const { QFile::setPermissions(f_Dir.path(), QFile::Permissions(0x7777)); }

private:
  QTemporaryDir f_Dir;
  QByteArray f_Old;
};

// Root writes into every folder, whatever its permissions say: a test run as
// root runs the engine as the user nobody, as an installed program runs.
class TAsOrdinaryUser {
public:
  TAsOrdinaryUser() {
#ifndef _WIN32
    // Only root switches. The group goes first because, once the effective user is nobody, the
    // process may no longer change its group.
    if (geteuid() == 0)
      f_Switched = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
#endif
  }
  ~TAsOrdinaryUser() {
#ifndef _WIN32
    // The reverse order: back to root first, which restores the right to set the group.
    if (f_Switched && (seteuid(0) != 0 || setegid(0) != 0))
      std::abort(); // the remaining tests would run as another user
#endif
  }
  TAsOrdinaryUser(const TAsOrdinaryUser&) = delete;
  TAsOrdinaryUser& operator=(const TAsOrdinaryUser&) = delete;

private:
  static constexpr unsigned kNobody = 65534;
  // False when not run as root or when the switch failed; the destructor then leaves the ids
  // alone.
  bool f_Switched = false;
};

// An installed program cannot write its own folder: its settings go to the
// user's settings folder, keeping the lines of the file beside the program,
// and are read from there the next time. The file beside it stays as it was.
TEST(EngineSettings, AProgramFolderThatCannotBeWrittenSendsTheSettingsToTheUsersFolder) {
  const UserSettingsScope user;
#ifndef _WIN32
  EXPECT_TRUE(user.Options().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'))
      << user.Options().toStdString();
#endif
  const ProgramFolderFixture program;
  program.PutResources();
  const QByteArray shipped = "; shipped with the program\r\n[Map]\r\nWidthMax=100\r\n";
  program.Put(u"Options.ini"_s, shipped);
  // Read and execute but no write, for everyone; the files are made read-only too.
  const auto readOnly =
      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(program.Folder(), readOnly));
  for (const QString& file : {u"Options.ini"_s, u"resources.txt"_s})
    QFile::setPermissions(program.Path(file), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  // The user nobody must be able to make the settings folder inside the temporary folder.
  user.OpenToEveryone();
#ifdef _WIN32
  // Windows refuses by the folder's access list, which Wine does not keep
  // (it takes a folder's read-only mark for nothing, as Windows does): the
  // Windows build's test script checks this with caravan.exe run as another
  // user in a folder that user cannot write.
  if (QTemporaryFile probe(program.Path(u"probe.XXXXXX"_s)); probe.open())
    GTEST_SKIP() << "this user writes into read-only folders (Wine)";
#endif
  {
    const TAsOrdinaryUser ordinary;
    // Runs as nobody, so root's rights do not let the engine write the program folder.
    const auto engine = program.Start();
    // The settings are still read from the file beside the program.
    EXPECT_EQ(engine->WidthMax(), 100);
    EXPECT_EQ(engine->OptionsPath(), user.Options());
    engine->SetWidthMax(200);
    engine->SetLanguage(u"en"_s);
  }
  // The file beside the program is left byte for byte as shipped.
  EXPECT_EQ(program.Options(), shipped);
  const QByteArray written = ReadFile(user.Options());
  // The user's file starts with the shipped lines, with the changed value in place.
  EXPECT_TRUE(written.startsWith("; shipped with the program\r\n[Map]\r\nWidthMax=200\r\n")) << written.toStdString();
  {
    const TAsOrdinaryUser ordinary;
    // The next start reads the user's file, and LanguageSetting finds the chosen language there
    // too.
    EXPECT_EQ(program.Start()->WidthMax(), 200);
    EXPECT_EQ(TEngine::LanguageSetting(program.Folder()), u"en"_s);
  }

  // Once the folder can be written again, the file beside the program counts.
  ASSERT_TRUE(QFile::setPermissions(program.Folder(), readOnly | QFile::WriteOwner));
  // Run as the current user, with the folder writable, the file beside the program counts again.
  EXPECT_EQ(program.Start()->WidthMax(), 100);
}

// The recent campaigns: read as a list, written back joined, and absent from
// a file that never had them.
TEST(EngineSettings, RecentCampaignsAreKeptInTheInterfaceSection) {
  const ProgramFolderFixture program;
  program.PutResources();
  program.Put(u"Options.ini"_s, "[Interface]\r\nScale=6\r\n");
  {
    auto engine = program.Start();
    EXPECT_TRUE(engine->RecentCampaigns().isEmpty());
    // An empty list is not written when the file had no such key.
    engine->Shutdown();
    EXPECT_FALSE(program.Options().contains("RecentCampaigns"));
    // A second Shutdown on the same engine writes the file again with the new list.
    engine->SetRecentCampaigns({u"/games/Мод/data"_s, u"C:\\Games\\rome"_s});
    engine->Shutdown();
  }
  // The list is stored as one value, its entries joined by '|'.
  EXPECT_EQ(TIniFile(program.Path(u"Options.ini"_s)).ReadString(u"Interface"_s, u"RecentCampaigns"_s, QString()),
            u"/games/Мод/data|C:\\Games\\rome"_s);
  auto engine = program.Start();
  EXPECT_EQ(engine->RecentCampaigns(), (QStringList{u"/games/Мод/data"_s, u"C:\\Games\\rome"_s}));
  // Emptied: the key stays, empty, since the file had it.
  engine->SetRecentCampaigns({});
  engine->Shutdown();
  EXPECT_TRUE(program.Options().contains("RecentCampaigns="));
  // An empty value reads back as an empty list.
  EXPECT_TRUE(program.Start()->RecentCampaigns().isEmpty());
}
