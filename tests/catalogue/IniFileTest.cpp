// SPDX-License-Identifier: MIT
#include "catalogue/IniFile.h"
#include "catalogue/FileError.h"

#include "tests/TestSupport.h"

#include "tests/catalogue/QtPrinters.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder, removed with the fixture, so a file written by one case
// never reaches another test.
class IniFileTest : public ::testing::Test {
protected:
  QString Path() const { return f_Dir.filePath(u"Options.ini"_s); }
  // The raw bytes are written before the TIniFile is built, so each case parses exactly the bytes
  // it lists, with their encoding and line endings.
  TIniFile Load(const QByteArray& bytes) const {
    WriteFile(Path(), bytes);
    return TIniFile(Path());
  }
  // Every file in the folder, so that a leftover temporary file shows.
  QStringList Entries() const {
    // Hidden is included so that a dot-named temporary file left behind by a save would also
    // appear here.
    return QDir(f_Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir f_Dir;
};

TEST_F(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  // A key above any header (Orphan) belongs to no section. Spaces around keys, values and inside
  // brackets are trimmed. A line starting with ';' is skipped. Only the first '=' splits a line,
  // so Path keeps "a=b". An empty value is still a present key. Of Dup and dup, the first one read
  // counts.
  const TIniFile ini = Load("; settings of the editor\r\n"
                            "Orphan=1\r\n"
                            "[map]\r\n"
                            "WIDTHMAX = 100\r\n"
                            "  HeightMax=200  \r\n"
                            ";PathCampaign=commented out\r\n"
                            "Path=C:\\\xC8\xE3\xF0\xFB\\a=b\r\n"
                            "Scale=in Map\r\n"
                            "[ Interface ]\r\n"
                            "Scale=6\r\n"
                            "IsBorder=\r\n"
                            "Dup=1\r\n"
                            "dup=2\r\n"
                            "[Other]\r\n"
                            "WidthMax=999\r\n");
  // "none" doubles as the mark of an absent key: HasKey must be false exactly where ReadString
  // falls back to the default, so no real value in the table may be "none".
  const struct {
    const char16_t *Section, *Key, *Expected;
  } cases[] = {
      {u"Map", u"WidthMax", u"100"},      {u"MAP", u"widthmax", u"100"},        {u"Map", u"HeightMax", u"200"},
      {u"Map", u"PathCampaign", u"none"}, {u"Map", u"Path", u"C:\\Игры\\a=b"},  {u"Map", u"Scale", u"in Map"},
      {u"Interface", u"Scale", u"6"},     {u"interface", u"IsBorder", u""},     {u"Interface", u"Dup", u"1"},
      {u"Other", u"WidthMax", u"999"},    {u"Interface", u"WidthMax", u"none"}, {u"Missing", u"WidthMax", u"none"},
      {u"Map", u"Orphan", u"none"},
  };
  for (const auto& c : cases) {
    const QString section = QString::fromUtf16(c.Section), key = QString::fromUtf16(c.Key);
    EXPECT_EQ(ini.ReadString(section, key, u"none"_s), QString::fromUtf16(c.Expected))
        << section.toStdString() << '/' << key.toStdString();
    EXPECT_EQ(ini.HasKey(section, key), QStringView(c.Expected) != u"none")
        << section.toStdString() << '/' << key.toStdString();
  }
}

// Decimal takes an optional sign and surrounding spaces. Hex takes "$", "0x" or "0X". "$FFFFFFFF"
// gives -1, so hex wraps into 32 bits. Leftover characters, empty text, fractions, non-ASCII
// digits or a decimal beyond int32 all give the default, 77.
TEST_F(IniFileTest, IntegersAreDecimalOrHexAndAnythingElseGivesTheDefault) {
  const struct {
    const char* Value;
    int32_t Expected;
  } cases[] = {
      {"12", 12},  {"-7", -7},   {"+7", 7},      {" 42 ", 42},     {"007", 7},
      {"$10", 16}, {"$ff", 255}, {"0x100", 256}, {"0X1f", 31},     {"$FFFFFFFF", -1},
      {"0x", 77},  {"abc", 77},  {"12abc", 77},  {"", 77},         {"1.5", 77},
      {"$", 77},   {"1 2", 77},  {"$G", 77},     {"\xD9\xA3", 77}, {"99999999999", 77},
  };
  // Keys are K0, K1 and so on in table order, so the index ties each line to its case and to its
  // failure message.
  QByteArray text = "[S]\n";
  for (size_t i = 0; i < std::size(cases); ++i)
    text += "K" + QByteArray::number(qulonglong(i)) + '=' + cases[i].Value + '\n';
  // The text is written as UTF-8 with a mark, so the non-ASCII case is decoded as UTF-8.
  const TIniFile ini = Load(Utf8Bom(QString::fromUtf8(text)));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini.ReadInteger(u"S"_s, u"K"_s + QString::number(i), 77), cases[i].Expected)
        << '"' << cases[i].Value << '"';
  EXPECT_EQ(ini.ReadInteger(u"S"_s, u"Missing"_s, 77), 77);
}

// ReadBool reads through the integer rules: 2 and -1 are true and 0 is false. "yes" is no integer
// and gives the default, which is why Text is read with both defaults.
TEST_F(IniFileTest, BooleansAreIntegersAndAnyNonZeroIsTrue) {
  const TIniFile ini = Load("[S]\nTwo=2\nZero=0\nMinus=-1\nText=yes\n");
  EXPECT_TRUE(ini.ReadBool(u"S"_s, u"Two"_s, false));
  EXPECT_FALSE(ini.ReadBool(u"S"_s, u"Zero"_s, true));
  EXPECT_TRUE(ini.ReadBool(u"S"_s, u"Minus"_s, false));
  EXPECT_TRUE(ini.ReadBool(u"S"_s, u"Text"_s, true));
  EXPECT_FALSE(ini.ReadBool(u"S"_s, u"Text"_s, false));
  EXPECT_TRUE(ini.ReadBool(u"S"_s, u"Missing"_s, true));
}

// A replaced line is rewritten as "Key=Value", dropping its spaces. A new key follows the last key
// of its section, ahead of the blank line before the next header. A new section gets a blank line
// before it. An empty file gets CRLF; otherwise the file's own line ending is kept.
TEST_F(IniFileTest, WritingChangesOnlyTheLineItMust) {
  const struct {
    const char* Name;
    QByteArray Before;
    const char16_t *Section, *Key, *Value;
    QByteArray After;
  } cases[] = {
      {"existing key replaced in place", "; top\r\n[Map]\r\n; note\r\nWidthMax = 5\r\nHeightMax=2\r\n", u"Map",
       u"WidthMax", u"100", "; top\r\n[Map]\r\n; note\r\nWidthMax=100\r\nHeightMax=2\r\n"},
      {"missing key goes to the end of its section", "[Map]\nA=1\n\n[Interface]\nB=2\n", u"Map", u"C", u"3",
       "[Map]\nA=1\nC=3\n\n[Interface]\nB=2\n"},
      {"missing section goes to the end of the file", "; top\n[Map]\nA=1\n", u"Interface", u"B", u"2",
       "; top\n[Map]\nA=1\n\n[Interface]\nB=2\n"},
      {"an empty file gets the section", "", u"Map", u"A", u"1", "[Map]\r\nA=1\r\n"},
      {"an empty section gets the key", "[Map]\n", u"Map", u"A", u"1", "[Map]\nA=1\n"},
      {"a section named in a comment is no section", "; [Map] is below\n[Map]\n", u"Map", u"A", u"1",
       "; [Map] is below\n[Map]\nA=1\n"},
      {"a commented key is no key", "[Map]\n;A=1\n", u"Map", u"A", u"2", "[Map]\n;A=1\nA=2\n"},
      {"the same key of another section stays", "[Other]\nA=1\n[Map]\nA=1\n", u"Map", u"A", u"2",
       "[Other]\nA=1\n[Map]\nA=2\n"},
      {"an empty value is written", "[Map]\nPathCampaign=C:\\x\n", u"Map", u"PathCampaign", u"",
       "[Map]\nPathCampaign=\n"},
  };
  for (const auto& c : cases) {
    // Load rewrites Options.ini for every case, so each case starts from its Before bytes whatever
    // the previous Save left.
    TIniFile ini = Load(c.Before);
    ini.WriteString(QString::fromUtf16(c.Section), QString::fromUtf16(c.Key), QString::fromUtf16(c.Value));
    ini.Save();
    EXPECT_EQ(ReadFile(Path()), c.After) << c.Name;
  }
}

TEST_F(IniFileTest, WritingMatchesNamesWithoutRegardToCase) {
  TIniFile ini = Load("[MAP]\nwidthmax=1\n");
  ini.WriteString(u"Map"_s, u"WidthMax"_s, u"2"_s);
  ini.Save();
  // Either spelling of the key may stand; what counts is one key with the new value.
  const QByteArray after = ReadFile(Path());
  EXPECT_TRUE(after.startsWith("[MAP]\n")) << after.toStdString();
  // Lowercasing compares the names without regard to case, while startsWith pins the header
  // exactly as it was.
  EXPECT_EQ(after.toLower(), "[map]\nwidthmax=2\n");
}

// Only the changed line is encoded anew. Every other line must come back byte for byte in
// Windows-1251, in UTF-8 with a mark, and in UTF-8 without one.
TEST_F(IniFileTest, UnrelatedLinesKeepTheirBytesInEveryEncoding) {
  const QByteArray comment1251 = Cp1251(u"; Настройки редактора: Ёлка"_s);
  const struct {
    const char* Name;
    QByteArray Before, After;
  } cases[] = {
      {"Windows-1251", comment1251 + "\r\n[Map]\r\nWidthMax=1\r\n", comment1251 + "\r\n[Map]\r\nWidthMax=2\r\n"},
      {"UTF-8 with mark", Utf8Bom(u"; Шёлк\n[Map]\nWidthMax=1\n"_s), Utf8Bom(u"; Шёлк\n[Map]\nWidthMax=2\n"_s)},
      // An editor that saves UTF-8 without a mark: the bytes of "И" include $98,
      // which has no letter in Windows-1251, and must still come back unchanged.
      {"UTF-8 without mark", u"; Изменено\n[Map]\nWidthMax=1\n"_s.toUtf8(),
       u"; Изменено\n[Map]\nWidthMax=2\n"_s.toUtf8()},
  };
  for (const auto& c : cases) {
    TIniFile ini = Load(c.Before);
    ini.WriteString(u"Map"_s, u"WidthMax"_s, u"2"_s);
    ini.Save();
    EXPECT_EQ(ReadFile(Path()), c.After) << c.Name;
  }
}

TEST_F(IniFileTest, TextBeyondTheCodePageSwitchesTheFileToUtf8) {
  // Only the comment is non-ASCII, so the file reads as code page text without a mark.
  TIniFile ini = Load(Cp1251(u"; Ёлка\r\n[Map]\r\nPathCampaign=\r\n"_s));
  ini.WriteString(u"Map"_s, u"PathCampaign"_s, u"D:\\游戏\\Кампания"_s);
  ini.Save();
  // The new value has a character outside Windows-1251, so the whole file, the old comment
  // included, is saved as UTF-8 with a mark.
  EXPECT_EQ(ReadFile(Path()), Utf8Bom(u"; Ёлка\r\n[Map]\r\nPathCampaign=D:\\游戏\\Кампания\r\n"_s));
  // A fresh TIniFile reads the file again, checking that the saved mark makes the value read back
  // unchanged.
  EXPECT_EQ(TIniFile(Path()).ReadString(u"Map"_s, u"PathCampaign"_s, QString()), u"D:\\游戏\\Кампания"_s);
}

// Save is callable on a const object. Any exception other than TFileError propagates and fails the
// test. A Save that returns normally is recorded as a failure without stopping the test.
void ExpectSaveErrorNamesTheFile(const TIniFile& ini) {
  try {
    ini.Save();
    ADD_FAILURE() << "no error for " << ini.Path().toStdString();
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(u"Options.ini"_s)) << error.what();
  }
}

TEST_F(IniFileTest, SaveIntoAMissingFolderFailsNamingTheFile) {
  TIniFile ini(f_Dir.filePath(u"gone/Options.ini"_s));
  ini.WriteString(u"Map"_s, u"WidthMax"_s, u"1"_s);
  ExpectSaveErrorNamesTheFile(ini);
  // Save must not create the missing folder to make the write succeed.
  EXPECT_FALSE(QFileInfo::exists(f_Dir.filePath(u"gone"_s)));
}

TEST_F(IniFileTest, SaveOverAFolderFailsAndLeavesItAlone) {
  ASSERT_TRUE(QDir(f_Dir.path()).mkdir(u"Options.ini"_s));
  WriteFile(f_Dir.filePath(u"Options.ini/keep.txt"_s), "kept");
  TIniFile ini(Path());
  ini.WriteString(u"Map"_s, u"WidthMax"_s, u"1"_s);
  ExpectSaveErrorNamesTheFile(ini);
  EXPECT_TRUE(QFileInfo(Path()).isDir());
  EXPECT_EQ(ReadFile(f_Dir.filePath(u"Options.ini/keep.txt"_s)), "kept");
  // The directory in place of the file must stay whole, and no other entry may appear beside it.
  EXPECT_EQ(Entries(), QStringList{u"Options.ini"_s});
}

#ifndef _WIN32
// A file size limit binds every user, root included, and fails a write the way
// a full disk does. Windows has no such limit, so the case is tested here only.
class FileSizeLimit {
public:
  // SIGXFSZ is ignored first: by default, going past the limit ends the process, while ignored,
  // the write fails with an error that Save can report. Only the soft limit is lowered; the hard
  // limit is copied from f_Old.
  explicit FileSizeLimit(rlim_t bytes) {
    f_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &f_Old);
    rlimit limit = f_Old;
    limit.rlim_cur = bytes;
    // The constructor does not throw when setrlimit refuses; the test checks Active instead.
    f_Active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // The limit is restored before the handler, so no write under the lowered limit can raise the
  // signal with its default action.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &f_Old);
    std::signal(SIGXFSZ, f_OldHandler);
  }
  bool Active() const { return f_Active; }

private:
  rlimit f_Old{};
  void (*f_OldHandler)(int);
  bool f_Active = false;
};

TEST_F(IniFileTest, FailedSaveLeavesTheOldFileWhole) {
  // 200 comment lines of about 60 bytes each make roughly 12 KB, well past the 1024-byte limit, so
  // the rewrite cannot fit.
  QByteArray old = "[Map]\r\nWidthMax=1\r\n";
  for (int i = 0; i < 200; ++i)
    old += "; a long comment line that the editor must keep, number " + QByteArray::number(i) + "\r\n";
  TIniFile ini = Load(old);
  ini.WriteString(u"Map"_s, u"WidthMax"_s, u"2"_s);
  {
    // The scope confines the limit to the failing Save; the destructor lifts it before the checks
    // and the second Save.
    const FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active());
    ExpectSaveErrorNamesTheFile(ini);
  }
  // After the failure the old bytes are intact and no temporary file remains. The second Save then
  // succeeds with the same object, showing the unsaved change was kept.
  EXPECT_EQ(ReadFile(Path()), old);
  EXPECT_EQ(Entries(), QStringList{u"Options.ini"_s});
  ini.Save();
  EXPECT_TRUE(ReadFile(Path()).startsWith("[Map]\r\nWidthMax=2\r\n; a long comment"));
}
#endif

} // namespace
