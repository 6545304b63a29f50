// SPDX-License-Identifier: MIT
// The resource lines of descr_regions.txt: where names are declared, the
// rules of the check, and the edits written back byte for byte.
#include "model/RegionResources.h"
#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/CampaignFolder.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MemoryControls.h"
#include "model/RequirementsTableModel.h"
#include "model/check/MapCheck.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TKind = TDeclaredNames::TKind;

namespace {

// ---- Where names are declared ----

struct TSourceCase {
  // One set of source files, given as text or nullptr, and the kind the declared names must give
  // each name in Kinds.
  const char* What;
  const char* TypeList;  // descr_sm_resources.txt; nullptr: the campaign has none
  const char* Buildings; // export_descr_buildings.txt; nullptr: none
  // name=kind pairs: v visible, h hidden, u undeclared, n none
  const char* Kinds;
};

// Lets gtest name each parameter by its What text in test output.
void PrintTo(const TSourceCase& c, std::ostream* os) { *os << c.What; }

class DeclaredNamesSources : public testing::TestWithParam<TSourceCase> {};

// Maps a kind to its letter in Kinds. Undeclared leaves the switch and falls to the final 'u',
// which any value outside the four cases also gets.
char KindLetter(TKind kind) {
  switch (kind) {
  case TKind::None:
    return 'n';
  case TKind::Visible:
    return 'v';
  case TKind::Hidden:
    return 'h';
  case TKind::Undeclared:
    break;
  }
  return 'u';
}

// Writes only the files the case gives, builds the catalogue from the engine folder and the type
// list (an empty path when there is none), and reads the buildings file. Each name of Kinds is
// paired again with the letter of its found kind, so the joined text equals Kinds only if every
// name gets the expected kind; e.g. "rome=h" is rebuilt as "rome=" plus
// KindLetter(KindOf("rome")).
TEST_P(DeclaredNamesSources, GiveEachNameItsKind) {
  const TSourceCase& c = GetParam();
  TEngineScope scope(u"wine\tВино\niron\tЖелезо\ndogs\tСобаки\n"_s);
  QString list, buildings;
  if (c.TypeList) {
    list = scope.Path(u"descr_sm_resources.txt"_s);
    WriteFile(list, c.TypeList);
  }
  if (c.Buildings) {
    buildings = scope.Path(u"export_descr_buildings.txt"_s);
    WriteFile(buildings, c.Buildings);
  }
  TEngine catalogue(scope.Folder(), list, false);
  const TEngineInForce inForce(&catalogue);
  const TDeclaredNames declared = TDeclaredNames::Read(buildings);
  QStringList got;
  for (const QString& pair : QString::fromUtf8(c.Kinds).split(u' ')) {
    const QString name = pair.section(u'=', 0, 0);
    got.append(name + u'=' + QChar::fromLatin1(KindLetter(declared.KindOf(name))));
  }
  EXPECT_EQ(got.join(u' ').toStdString(), c.Kinds);
}

// Without a type list, dogs comes out hidden and wine visible. A type list that does not name wine
// or dogs leaves them undeclared. Names match in any letter case (CAPITAL, Capital). Only the
// first uncommented hidden_resources line counts, so frontier on a later line stays undeclared,
// and none has its own kind.
const TSourceCase kSourceCases[] = {
    {"the hidden_resources line, with resources.txt standing in for a type list", nullptr,
     "; buildings\r\nhidden_resources capital Rome\t; the capitals\r\nbuilding core\r\n",
     "capital=h CAPITAL=h rome=h wine=v dogs=h gold=u none=n"},
    {"a commented line declares nothing; the first uncommented one counts", nullptr,
     ";;hidden_resources capital\n  hidden_resources rome\nhidden_resources frontier\n",
     "capital=u rome=h frontier=u wine=v"},
    {"classic hidden types", "type gold\ntrade_value 5\ntype capital\nhidden\n", nullptr,
     "gold=v capital=h wine=u dogs=u"},
    {"keyed hidden subtypes",
     "{\"resources\": [\n \"gold\": {\"subtype\": \"mineable\"},\n \"capital\": {\"subtype\": \"hidden\"},\n]}\n",
     nullptr, "gold=v Capital=h wine=u"},
    {"a type list and the hidden_resources line",
     "{\"resources\": [\n \"gold\": {\"subtype\": \"mineable\"},\n \"capital\": {\"subtype\": \"hidden\"},\n]}\n",
     "hidden_resources frontier,gold\n", "gold=v capital=h frontier=h wine=u"},
    {"a buildings file without the line", nullptr, "building core\n{\n}\n", "wine=v iron=v dogs=h capital=u"},
    {"the catalogue alone", nullptr, nullptr, "wine=v dogs=h capital=u none=n"},
};

// Runs GiveEachNameItsKind once for each row of kSourceCases.
INSTANTIATE_TEST_SUITE_P(Sources, DeclaredNamesSources, testing::ValuesIn(kSourceCases));

TEST(DeclaredNames, TheHiddenLineIsFoundOnTheBytesWhereverItStands) {
  struct TCase {
    QByteArray Bytes;
    int32_t Line; // 0: none
    const char* Names;
  };
  const TCase cases[] = {
      {"hidden_resources a b\n", 1, "a|b"}, {"\xEF\xBB\xBF; x\r\n\r\n\tHIDDEN_RESOURCES a,b , c;d\r\n", 3, "a|b|c"},
      {"a\rb\rhidden_resources z", 3, "z"}, {"hidden_resourcesX a\nhidden_resources\n", 2, ""},
      {";hidden_resources a\n", 0, ""},     {"", 0, ""},
  };
  for (const TCase& c : cases) {
    const auto line = TDeclaredNames::FindHiddenLine(c.Bytes);
    // ASSERT so that a missing line ends the case before line is dereferenced.
    ASSERT_EQ(line.has_value(), c.Line > 0) << c.Bytes.toStdString();
    if (line) {
      EXPECT_EQ(line->Line, c.Line) << c.Bytes.toStdString();
      EXPECT_EQ(line->Names.join(u'|').toStdString(), c.Names) << c.Bytes.toStdString();
    }
  }
}

// ---- A campaign on disk whose descr_regions.txt is given ----

constexpr TColor kA = Rgb(10, 20, 30);
// Regions writes these same colours as text ("10 20 30", "40 50 60") in each block, so
// descr_regions.txt matches the picture.
constexpr TColor kB = Rgb(40, 50, 60);

// Region_A holds columns 0 and 1 of a 4 x 3 map, Region_B columns 2 and 3.
QByteArray Block(const QByteArray& name, const QByteArray& color, const QByteArray& line, const QByteArray& eol,
                 bool religions = false) {
  // A block holds the name, town, faction, rebels and colour, then the resource line, then 5 and
  // 3, and optionally a religions line. Only a null line (QByteArray()) leaves the resource line
  // out.
  QByteArray block = name + eol + "\tTown" + eol + "\tfaction" + eol + "\trebels" + eol + "\t" + color + eol;
  if (!line.isNull())
    block += line + eol;
  block += "\t5" + eol + "\t3" + eol;
  if (religions)
    block += "\treligions { sunfaith 100 }" + eol;
  return block;
}

// A comment line, then the two blocks with one blank line between them. Without lastEnd the final
// line end is chopped, so the file ends right after B's last line.
QByteArray Regions(const QByteArray& lineA, const QByteArray& lineB, const QByteArray& eol = "\r\n",
                   bool lastEnd = true, bool religions = false) {
  QByteArray bytes = "; regions" + eol + Block("Region_A", "10 20 30", lineA, eol, religions) + eol +
                     Block("Region_B", "40 50 60", lineB, eol, religions);
  if (!lastEnd)
    bytes.chop(eol.size());
  return bytes;
}

class TRegionsCampaign {
public:
  // Writes a small campaign into a temporary folder: the given descr_regions.txt, a 4 x 3 region
  // picture, an all-zero features picture, a strategy file with one wine line and, if given, the
  // buildings file. FindCampaign then locates them, and the document is built on a map read with
  // the memory picture and warnings. Pixel 1,1 has colour 0, which neither region uses.
  explicit TRegionsCampaign(const QByteArray& regions, const QByteArray& buildings = QByteArray()) {
    QDir().mkpath(Folder);
    WriteFile(Folder + u"descr_regions.txt"_s, regions);
    const auto a = int32_t(kA), b = int32_t(kB);
    WriteFile(Folder + u"map_regions.tga"_s, MakeTga(4, 3, {a, a, b, b, a, 0, b, b, a, a, b, b}));
    WriteFile(Folder + u"map_features.tga"_s, MakeTga(4, 3, std::vector<int32_t>(12, 0)));
    WriteFile(Folder + u"descr_strat.txt"_s, "resource\twine,\t0,\t0\r\n");
    if (!buildings.isNull())
      WriteFile(Folder + u"export_descr_buildings.txt"_s, buildings);
    TCampaignLocation location = FindCampaign(Folder);
    Document =
        std::make_unique<TMapDocument>(std::make_unique<TMap>(QString(), &Picture, uint8_t(6), true, true, 0, 0xFFFFFF,
                                                              0xFF, 0xFFFF, 0x8000, location.Files, &Warnings),
                                       nullptr, location);
  }
  // Drops the document before the picture, warnings and engine scope it was built with.
  ~TRegionsCampaign() { Document.reset(); }

  TMapDocument& operator*() const { return *Document; }
  TMapDocument* operator->() const { return Document.get(); }
  // A linear search of the region-resource lines by exact name. It returns nullptr when no line's
  // region has that name.
  const TRegion* Region(QStringView name) const {
    for (const TRegionResources::TLine& line : Document->RegionResources().Lines())
      if (line.Region->Name() == name)
        return line.Region;
    return nullptr;
  }
  QByteArray RegionsFile() const { return ReadBytes(Folder + u"descr_regions.txt"_s); }
  QByteArray StratFile() const { return ReadBytes(Folder + u"descr_strat.txt"_s); }
  // The names of the region's described lists, as the memo and "create missing" see them.
  QStringList Described(QStringView name) const {
    // Counts only lists marked IsInDescrRegions, so a resource that is placed but not on the line
    // is left out. The name must be a region of the file.
    QStringList names;
    const TRegion* region = Region(name);
    for (int16_t i = 0; i < region->ResListCount(); ++i)
      if (region->GetResList(i)->IsInDescrRegions())
        names.append(region->GetResList(i)->Eng());
    return names;
  }

  TEngineScope Engine{u"wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n"_s};
  QTemporaryDir Dir;
  // Folder ends in '/', so file names are appended to it directly.
  QString Folder = Dir.path() + u"/campaign/"_s;
  TMemoryPicture Picture;
  TMemoryWarnings Warnings;
  std::unique_ptr<TMapDocument> Document;
};

// '+' adds Name, '-' removes it, '~' replaces it with To.
TMapDocument::TRegionEdit Edit(TMapDocument& doc, const TRegion* region, char op, const QString& name,
                               const QString& to = QString()) {
  // Any op other than '+' or '-' is taken as a replace with to.
  if (op == '+')
    return doc.AddRegionResource({region}, name);
  if (op == '-')
    return doc.RemoveRegionResource({region}, name);
  return doc.ReplaceRegionResource({region}, name, to);
}

// ---- Write-back ----

struct TWriteCase {
  // One edit on one region's line, with the whole new line expected for that region.
  const char* What;
  QByteArray LineA, LineB;
  QByteArray Eol;
  bool LastEnd;
  char Region; // 'A' or 'B'
  char Op;
  const char16_t* Name;
  const char16_t* To;
  QByteArray Written; // the edited region's new line
};

void PrintTo(const TWriteCase& c, std::ostream* os) { *os << c.What; }

class RegionLineWrite : public testing::TestWithParam<TWriteCase> {};

// The edit must change the model. A save must then write descr_regions.txt with exactly one region
// line changed, and the file must equal Regions rebuilt with that line, so every other byte stays,
// line ends and a missing last line end included. No cell changed, so the strategy file keeps its
// bytes, and the document is no longer modified.
TEST_P(RegionLineWrite, ChangesOnlyTheSpanOfTheNames) {
  const TWriteCase& c = GetParam();
  TRegionsCampaign campaign(Regions(c.LineA, c.LineB, c.Eol, c.LastEnd));
  const TRegion* region = campaign.Region(c.Region == 'A' ? u"Region_A" : u"Region_B");
  ASSERT_TRUE(
      Edit(*campaign, region, c.Op, QString::fromUtf16(c.Name), c.To ? QString::fromUtf16(c.To) : QString()).Changed);
  const TMapDocument::TWritten written = campaign->WriteStrat();
  EXPECT_TRUE(written.RegionsWritten);
  EXPECT_EQ(written.RegionLines, 1);
  const QByteArray expected =
      c.Region == 'A' ? Regions(c.Written, c.LineB, c.Eol, c.LastEnd) : Regions(c.LineA, c.Written, c.Eol, c.LastEnd);
  EXPECT_EQ(campaign.RegionsFile().toStdString(), expected.toStdString());
  EXPECT_FALSE(campaign->IsModified());
  EXPECT_EQ(campaign.StratFile(), "resource\twine,\t0,\t0\r\n"); // nothing to write there
}

// In "\twine , iron,dogs,fish" a bare ',' occurs twice and " , " once, so silk joins with ','. A
// one-name line has no separator of its own and takes the file's, " ," from B's line. Names match
// in any letter case (Iron removes iron), and a declared name keeps its declared spelling (Dogs is
// written dogs). Removing the last name writes none, and an added name replaces none while the tab
// and comment stay.
const TWriteCase kWriteCases[] = {
    {"add with the line's separator", "\twine, iron", "\tsilk", "\r\n", true, 'A', '+', u"silk", nullptr,
     "\twine, iron, silk"},
    {"separators between untouched names stay", "\tspices , elephants, coal, dogs", "\tsilk", "\r\n", true, 'A', '-',
     u"coal", nullptr, "\tspices , elephants, dogs"},
    {"an added name takes the separator the line uses most", "\twine , iron,dogs,fish", "\tsilk", "\n", true, 'A', '+',
     u"silk", nullptr, "\twine , iron,dogs,fish,silk"},
    {"add with a bare comma", "\twine,iron", "\tsilk", "\n", true, 'A', '+', u"silk", nullptr, "\twine,iron,silk"},
    {"a single name takes the file's most common separator", "\twine", "\tsilk ,iron", "\n", true, 'A', '+', u"SILK",
     nullptr, "\twine ,silk"},
    {"a trailing comma stays", "\twine, iron,", "\tsilk", "\r\n", true, 'A', '+', u"dogs", nullptr,
     "\twine, iron, dogs,"},
    {"a comment after the line stays", "  wine, iron ; the best ones", "\tsilk", "\r\n", true, 'A', '-', u"Iron",
     nullptr, "  wine ; the best ones"},
    {"none gives way to the first name", "\tnone\t;empty", "\tsilk", "\n", true, 'A', '+', u"iron", nullptr,
     "\tiron\t;empty"},
    {"removing the last name writes none", "\twine", "\tsilk", "\r\n", true, 'A', '-', u"wine", nullptr, "\tnone"},
    {"every copy of a removed name goes", "\twine, iron, wine", "\tsilk", "\n", true, 'A', '-', u"wine", nullptr,
     "\tiron"},
    {"replace keeps the place", "\twine, iron", "\tsilk", "\r\n", true, 'A', '~', u"wine", u"silk", "\tsilk, iron"},
    {"replace with a name already there", "\twine, iron", "\tsilk", "\n", true, 'A', '~', u"wine", u"iron", "\tiron"},
    {"the file without a last line end", "\twine", "\tsilk, iron", "\n", false, 'B', '-', u"silk", nullptr, "\tiron"},
    {"a declared name keeps its declared spelling", "\twine", "\tsilk", "\r\n", true, 'A', '+', u"Dogs", nullptr,
     "\twine, dogs"},
};

INSTANTIATE_TEST_SUITE_P(Lines, RegionLineWrite, testing::ValuesIn(kWriteCases));

// Each edit here changes nothing: IRON is already on A, wine and the placeholder none are not on
// B's line, a name with a blank is refused, and a replace needs its name on the line. Each returns
// Changed false and pushes no undo step.
TEST(RegionLineEdit, NoChangeIsNoStep) {
  TRegionsCampaign campaign(Regions("\twine, iron", "\tnone"));
  const TRegion* a = campaign.Region(u"Region_A");
  const TRegion* b = campaign.Region(u"Region_B");
  EXPECT_FALSE(campaign->AddRegionResource({a}, u"IRON"_s).Changed);
  EXPECT_FALSE(campaign->RemoveRegionResource({b}, u"wine"_s).Changed);
  EXPECT_FALSE(campaign->RemoveRegionResource({b}, u"none"_s).Changed);
  EXPECT_FALSE(campaign->AddRegionResource({a}, u"two words"_s).Changed);
  EXPECT_FALSE(campaign->ReplaceRegionResource({b}, u"wine"_s, u"silk"_s).Changed);
  EXPECT_EQ(campaign->UndoStack().count(), 0);
  EXPECT_FALSE(campaign->IsModified());
}

// One edit for A and B changes A's line only. It returns B as refused, its refusal text names
// Region_B, and the save leaves B's block without a line.
TEST(RegionLineEdit, ABlockWithoutItsLineIsRefusedAndLeftAsItIs) {
  // Region_B's block lacks the line: the reader takes the triumph value 5 as names.
  const QByteArray file = Regions("\twine", QByteArray());
  TRegionsCampaign campaign(file);
  const TRegion* a = campaign.Region(u"Region_A");
  const TRegion* b = campaign.Region(u"Region_B");
  const TMapDocument::TRegionEdit edit = campaign->AddRegionResource({a, b}, u"silk"_s);
  EXPECT_TRUE(edit.Changed);
  ASSERT_EQ(edit.Refused.size(), 1u);
  EXPECT_EQ(edit.Refused[0], b);
  EXPECT_TRUE(TMapDocument::RefusalText(edit.Refused).contains(u"Region_B"));
  campaign->WriteStrat();
  EXPECT_EQ(campaign.RegionsFile().toStdString(), Regions("\twine, silk", QByteArray()).toStdString());
}

// ---- Undo, redo and saving ----

struct TRoundCase {
  const char* What;
  QByteArray LineA;
  char Op;
  const char16_t* Name;
  const char16_t* To;
};

void PrintTo(const TRoundCase& c, std::ostream* os) { *os << c.What; }

class RegionLineRoundTrip : public testing::TestWithParam<TRoundCase> {};

// Edit, save, undo, save, redo, save. Each change must signal RegionResourcesChanged with exactly
// A. After undo the described lists are restored, the document is modified again and a save gives
// the original bytes; after redo the lists and bytes of the edit come back.
TEST_P(RegionLineRoundTrip, EditSaveUndoSaveGivesTheFileBack) {
  const TRoundCase& c = GetParam();
  const QByteArray original = Regions(c.LineA, "\tsilk, iron", "\n", false);
  TRegionsCampaign campaign(original);
  const TRegion* a = campaign.Region(u"Region_A");
  const QStringList described = campaign.Described(u"Region_A");
  // Each signal overwrites changed, so it holds the regions of the last one.
  std::vector<const TRegion*> changed;
  QObject::connect(campaign.Document.get(), &TMapDocument::RegionResourcesChanged,
                   [&changed](const std::vector<const TRegion*>& regions) { changed = regions; });

  ASSERT_TRUE(
      Edit(*campaign, a, c.Op, QString::fromUtf16(c.Name), c.To ? QString::fromUtf16(c.To) : QString()).Changed);
  EXPECT_EQ(changed, std::vector<const TRegion*>{a});
  campaign->WriteStrat();
  const QByteArray edited = campaign.RegionsFile();
  // ASSERT that the save changed the file, so the later equalities cannot pass on an edit that
  // wrote nothing.
  ASSERT_NE(edited, original);
  const QStringList editedLists = campaign.Described(u"Region_A");

  changed.clear();
  campaign->UndoStack().undo();
  EXPECT_EQ(changed, std::vector<const TRegion*>{a});
  EXPECT_EQ(campaign.Described(u"Region_A"), described);
  EXPECT_TRUE(campaign->IsModified());
  campaign->WriteStrat();
  EXPECT_EQ(campaign.RegionsFile().toStdString(), original.toStdString());

  campaign->UndoStack().redo();
  EXPECT_EQ(campaign.Described(u"Region_A"), editedLists);
  campaign->WriteStrat();
  EXPECT_EQ(campaign.RegionsFile().toStdString(), edited.toStdString());
}

const TRoundCase kRoundCases[] = {
    {"add to a line of mixed separators", "\twine , iron,dogs ;x", '+', u"silk", nullptr},
    {"remove the last name", "\twine", '-', u"wine", nullptr},
    {"replace on a line with a trailing comma", "\twine, iron,", '~', u"iron", u"silk"},
    {"add to none", "\tNone", '+', u"dogs", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Edits, RegionLineRoundTrip, testing::ValuesIn(kRoundCases));

// After adding dogs and removing wine, wine is still placed at 0,0, so its list stays, now
// invisible. setIndex(0) undoes both steps at once: wine is described again, no list is invisible,
// and the line holds wine alone.
TEST(RegionLineEdit, TheMapsDescribedListsFollowTheLine) {
  TRegionsCampaign campaign(Regions("\twine", "\tsilk"));
  const TRegion* a = campaign.Region(u"Region_A");
  ASSERT_TRUE(campaign->AddRegionResource({a}, u"dogs"_s).Changed);
  ASSERT_TRUE(campaign->RemoveRegionResource({a}, u"wine"_s).Changed);
  // wine stays placed at 0,0, so its list stays, no longer described.
  EXPECT_EQ(campaign.Described(u"Region_A"), QStringList{u"dogs"_s});
  EXPECT_TRUE(a->HasRes(u"wine"_s));
  EXPECT_EQ(a->ResInvisibleCount(), 1);
  campaign->UndoStack().setIndex(0);
  EXPECT_EQ(campaign.Described(u"Region_A"), QStringList{u"wine"_s});
  EXPECT_EQ(a->ResInvisibleCount(), 0);
  EXPECT_EQ(campaign->RegionResources().NamesOf(a), QStringList{u"wine"_s});
}

// The strategy file (0,0 erased) and descr_regions.txt (iron added) are both to be written. A
// folder named like the regions backup makes the second write fail. The thrown error must name
// descr_strat.txt, both files must keep their old bytes, and the document must stay modified.
TEST(RegionLineSave, AFailedSecondWritePutsTheFirstFileBack) {
  TRegionsCampaign campaign(Regions("\twine", "\tsilk"));
  ASSERT_TRUE(campaign->EraseCell(0, 0));
  ASSERT_TRUE(campaign->AddRegionResource({campaign.Region(u"Region_A")}, u"iron"_s).Changed);
  // The .bak of descr_regions.txt cannot be made: the second write fails.
  QDir().mkpath(campaign.Folder + u"descr_regions.txt.bak"_s);
  const QByteArray regions = campaign.RegionsFile();
  try {
    campaign->WriteStrat();
    // Reached only when WriteStrat returns instead of throwing.
    ADD_FAILURE() << "the write did not fail";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(u"descr_strat.txt"_s)) << error.Message().toStdString();
  }
  EXPECT_EQ(campaign.StratFile(), "resource\twine,\t0,\t0\r\n");
  EXPECT_EQ(campaign.RegionsFile(), regions);
  EXPECT_TRUE(campaign->IsModified());
  // Once the way is clear, one save writes both.
  QDir(campaign.Folder + u"descr_regions.txt.bak"_s).removeRecursively();
  const TMapDocument::TWritten written = campaign->WriteStrat();
  EXPECT_TRUE(written.Written);
  EXPECT_TRUE(written.RegionsWritten);
  // The strategy file held only the wine at 0,0, erased above, so it is written empty.
  EXPECT_EQ(campaign.StratFile(), "");
  EXPECT_EQ(campaign.RegionsFile(), Regions("\twine, iron", "\tsilk"));
}

// descr_regions.txt is replaced on disk after an unsaved edit. ChangedOnDisk turns true, and
// WriteStrat throws TFileChangedError instead of writing. ReloadStrat reads the new lines and
// makes the edit again, so iron follows wine and dogs, and B's new line is kept on save.
TEST(RegionLineSave, ARegionsFileChangedOnDiskIsNotOverwritten) {
  TRegionsCampaign campaign(Regions("\twine", "\tsilk"));
  ASSERT_TRUE(campaign->AddRegionResource({campaign.Region(u"Region_A")}, u"iron"_s).Changed);
  WriteFile(campaign.Folder + u"descr_regions.txt"_s, Regions("\twine, dogs", "\tsilk, wine"));
  EXPECT_TRUE(campaign->ChangedOnDisk());
  EXPECT_THROW(campaign->WriteStrat(), TFileChangedError);
  // Read again: the unsaved edit is made on the new line, as one step.
  campaign->ReloadStrat();
  EXPECT_FALSE(campaign->ChangedOnDisk());
  EXPECT_EQ(campaign->RegionResources().NamesOf(campaign.Region(u"Region_A")),
            (QStringList{u"wine"_s, u"dogs"_s, u"iron"_s}));
  campaign->WriteStrat();
  EXPECT_EQ(campaign.RegionsFile(), Regions("\twine, dogs, iron", "\tsilk, wine"));
}

// ---- The check ----

struct TCheckCase {
  const char* What;
  QByteArray LineA, LineB;
  QByteArray Buildings; // null: no export_descr_buildings.txt
  bool Religions;
  // Findings lists the region-line rules in "severity rule region" form, joined by "|".
  const char* Findings; // "severity rule region" for the rules of the resource lines, joined by "|"
};

void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.What; }

class RegionLineCheck : public testing::TestWithParam<TCheckCase> {};

// A short word for each rule of the resource lines; any other rule gives an empty word, and the
// check test skips it.
QString RuleWord(TFinding::TRule rule) {
  switch (rule) {
  case TFinding::TRule::UndeclaredName:
    return u"undeclared"_s;
  case TFinding::TRule::RepeatedName:
    return u"repeated"_s;
  case TFinding::TRule::NoResourceLine:
    return u"noline"_s;
  case TFinding::TRule::HiddenLineCap:
    return u"cap"_s;
  case TFinding::TRule::UnheldHidden:
    return u"unheld"_s;
  case TFinding::TRule::UnmetRequirement:
    return u"unmet"_s;
  case TFinding::TRule::BuildingsUnread:
    return u"unread"_s;
  default:
    return QString();
  }
}

// HiddenLine(2) is "hidden_resources h0 h1\r\n".
QByteArray HiddenLine(int count) {
  QByteArray line = "hidden_resources";
  for (int i = 0; i < count; ++i)
    line += " h" + QByteArray::number(i);
  return line + "\r\n";
}

// Collects "severity rule region" for the resource-line rules, with "-" when a finding has no
// region. Duplicates are removed, so a note repeated for several names appears once.
TEST_P(RegionLineCheck, FindsWhatTheGameWouldTripOn) {
  const TCheckCase& c = GetParam();
  TRegionsCampaign campaign(Regions(c.LineA, c.LineB, "\r\n", true, c.Religions), c.Buildings);
  QStringList found;
  for (const TFinding& finding : campaign->Check().Findings())
    if (const QString rule = RuleWord(finding.Rule); !rule.isEmpty())
      found.append(SeverityWord(finding.Severity) + u' ' + rule + u' ' +
                   (finding.Region ? finding.Region->Name() : u"-"_s));
  found.removeDuplicates(); // one note a name no region holds: told once here
  EXPECT_EQ(found.join(u'|').toStdString(), c.Findings);
}

// Capitol and GOLD match no declared name in any case, and capital is then held nowhere. Three
// spellings of wine make one warning. 64 hidden names pass, but 65 are an error with no religions
// line and a warning with one. Level l needs frontier, which no region holds. In the last case A
// holds capital and B holds silk, so no region meets "not silk and not capital".
const TCheckCase kCheckCases[] = {
    {"declared names only", "\twine, capital", "\tnone", "hidden_resources capital\n", false, ""},
    {"a name declared nowhere, in any letter case", "\twine, Capitol", "\tGOLD", "hidden_resources capital\n", false,
     "error undeclared Region_A|error undeclared Region_B|note unheld -"},
    {"a name twice on a line", "\twine, capital, Wine, wine", "\tsilk", "hidden_resources capital\n", false,
     "warning repeated Region_A"},
    {"a block without its line: no undeclared names", "\twine", QByteArray(), QByteArray(), false,
     "warning noline Region_B"},
    {"a declared hidden name no region holds", "\twine, capital", "\tsilk", "hidden_resources capital frontier ;x\n",
     false, "note unheld -"},
    {"64 names on the hidden_resources line", "\th0", "\th1", HiddenLine(64), false, "note unheld -"},
    {"65 in a campaign of the first game", "\th0", "\th1", HiddenLine(65), false, "error cap -|note unheld -"},
    {"65 in a campaign of the later game", "\th0", "\th1", HiddenLine(65), true, "warning cap -|note unheld -"},
    {"a requirement no region can meet", "\twine, capital", "\tsilk",
     "hidden_resources capital frontier\nbuilding b\n{\n levels l m\n {\n  l requires hidden_resource frontier\n"
     "  m requires factions { all, } and hidden_resource capital\n }\n}\n",
     false, "warning unmet -|note unheld -"},
    {"met through a resource placed, or closed by a name held", "\twine, capital", "\tsilk",
     "hidden_resources capital\nbuilding b\n{\n levels l m\n {\n  l requires resource wine and not hidden_resource "
     "gold\n  m requires not hidden_resource silk and not hidden_resource capital\n }\n}\n",
     false, "warning unmet -"},
};

INSTANTIATE_TEST_SUITE_P(Rules, RegionLineCheck, testing::ValuesIn(kCheckCases));

// 75 hidden names exceed the cap, and the cap finding's text names the count. None of h0 to h74 is
// on a line, so there are 75 unheld names. Adding h3 and gold to A gives 74 unheld and one
// undeclared. CheckUpdated must name A's region-line group, and undoing both steps restores the
// counts.
TEST(RegionLineCheck, TheCountIsNamedAndTheFindingsFollowEdits) {
  TRegionsCampaign campaign(Regions("\twine", "\tsilk", "\r\n", true, true), HiddenLine(75));
  const TMapCheck& check = campaign->Check();
  const auto cap = [&check] {
    for (const TFinding& finding : check.Findings())
      if (finding.Rule == TFinding::TRule::HiddenLineCap)
        return finding.Text();
    return QString();
  };
  EXPECT_TRUE(cap().contains(u"75"_s)) << cap().toStdString();
  // RuleCounts is indexed by the rule's enum value.
  const auto count = [&check](TFinding::TRule rule) { return check.RuleCounts()[size_t(rule)]; };
  EXPECT_EQ(count(TFinding::TRule::UnheldHidden), 75);
  const TRegion* a = campaign.Region(u"Region_A");
  std::vector<uint64_t> groups;
  QObject::connect(campaign.Document.get(), &TMapDocument::CheckUpdated,
                   [&groups](const std::vector<uint64_t>& made) { groups = made; });
  ASSERT_TRUE(campaign->AddRegionResource({a}, u"h3"_s).Changed);
  ASSERT_TRUE(campaign->AddRegionResource({a}, u"gold"_s).Changed);
  EXPECT_EQ(count(TFinding::TRule::UnheldHidden), 74);
  EXPECT_EQ(count(TFinding::TRule::UndeclaredName), 1);
  EXPECT_NE(std::find(groups.begin(), groups.end(), TMapCheck::RegionLineGroup(*a)), groups.end());
  campaign->UndoStack().setIndex(0);
  EXPECT_EQ(count(TFinding::TRule::UnheldHidden), 75);
  EXPECT_EQ(count(TFinding::TRule::UndeclaredName), 0);
}

// The requirement warnings follow edits of the lines and of the cells region
// by region, and always agree with a check made afresh.
TEST(RegionLineCheck, UnmetRequirementsFollowEditsAsAFreshCheckFindsThem) {
  // Level l needs frontier and level m needs iron placed or capital held. At the start no region
  // meets either, so two requirements are unmet.
  TRegionsCampaign campaign(Regions("\twine", "\tsilk"),
                            "hidden_resources capital frontier\nbuilding b\n{\n levels l m\n {\n"
                            "  l requires hidden_resource frontier\n"
                            "  m requires resource iron or hidden_resource capital\n }\n}\n");
  const TMapCheck& check = campaign->Check();
  const auto unmet = [&check] { return check.RuleCounts()[size_t(TFinding::TRule::UnmetRequirement)]; };
  // The requirements table, fed the edits as its page feeds it.
  TRequirementsTableModel table;
  // After Reset, the table changes only through the two connected signals, so any signal it misses
  // shows as a difference from freshTable.
  table.Reset(campaign.Document.get());
  QObject::connect(campaign.Document.get(), &TMapDocument::RegionResourcesChanged, &table,
                   &TRequirementsTableModel::Rejudge);
  QObject::connect(campaign.Document.get(), &TMapDocument::CellsChanged, &table,
                   &TRequirementsTableModel::RejudgeCells);
  // Joins the regions column of every row, one per level here. After frontier is added to A it
  // reads "1 0".
  const auto counts = [](const TRequirementsTableModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
      texts << model.index(row, TRequirementsTableModel::kRegionsColumn).data().toString();
    return texts.join(u' ');
  };
  // Builds a new check and a new table from the current document. Findings in the same order and
  // the same table column are required, so the kept results must equal a full recount.
  const auto agreesWithAFreshCheck = [&] {
    const TMapCheck fresh(campaign->Map(), &campaign->RegionResources(), &campaign->Requirements());
    QStringList kept, made;
    for (const TFinding& finding : check.Findings())
      kept << finding.Text();
    for (const TFinding& finding : fresh.Findings())
      made << finding.Text();
    TRequirementsTableModel freshTable;
    freshTable.Reset(campaign.Document.get());
    return kept == made && counts(table) == counts(freshTable);
  };
  const TRegion* a = campaign.Region(u"Region_A");
  EXPECT_EQ(unmet(), 2);
  QStringList texts;
  for (const TFinding& finding : check.Findings())
    texts << finding.Text();
  EXPECT_TRUE(texts.contains(u"здание b, уровень l: ни один описанный сухопутный регион не может выполнить «requires "
                             "hidden_resource frontier» (уровень, export_descr_buildings.txt, строка 6)"_s))
      << texts.join(u'\n').toStdString();

  EXPECT_EQ(counts(table), u"0 0"_s);
  // frontier on A meets level l: one requirement left, and the table reads 1 0.
  ASSERT_TRUE(campaign->AddRegionResource({a}, u"frontier"_s).Changed);
  EXPECT_EQ(unmet(), 1);
  EXPECT_EQ(counts(table), u"1 0"_s);
  EXPECT_TRUE(agreesWithAFreshCheck());
  TResName* iron = Engine->ResNameByEng(u"iron");
  ASSERT_NE(iron, nullptr);
  // iron at 3,0 in Region_B meets level m, and CellsChanged drives RejudgeCells, so the table
  // reads 1 1.
  ASSERT_TRUE(campaign->PlaceRes(3, 0, iron)); // in Region_B
  EXPECT_EQ(unmet(), 0);
  EXPECT_EQ(counts(table), u"1 1"_s);
  EXPECT_TRUE(agreesWithAFreshCheck());
  ASSERT_TRUE(campaign->EraseCell(3, 0));
  EXPECT_EQ(unmet(), 1);
  EXPECT_TRUE(agreesWithAFreshCheck());
  // setIndex(0) undoes all three steps, leaving two unmet requirements again.
  campaign->UndoStack().setIndex(0);
  EXPECT_EQ(unmet(), 2);
  EXPECT_TRUE(agreesWithAFreshCheck());
}

} // namespace
