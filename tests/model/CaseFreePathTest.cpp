// SPDX-License-Identifier: MIT
#include "model/CaseFreePath.h"

#include "catalogue/FileError.h"
#include "model/CampaignFolder.h"

#include "tests/TestSupport.h"
#include "tests/catalogue/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One lookup: the files made in a fresh folder, the path asked for, and either the path expected
// back or, when Found is empty, the paths the error must quote.
struct TLookup {
  const char* What;
  QStringList OnDisk; // files made under the folder
  QString Asked;
  QString Found; // relative to the folder; empty when an error is expected
  QStringList NamedInError;
};

TEST(CaseFreePath, NamesMatchInAnyLetterCase) {
  // Each spelling is matched against the names on disk; where no file matches, the steps that
  // exist take the disk's case and the rest keep the case asked, as in Data/World/maps/base.
  const TLookup cases[] = {
      {"exact name", {u"data/descr_strat.txt"_s}, u"data/descr_strat.txt"_s, u"data/descr_strat.txt"_s, {}},
      {"every step in Windows case",
       {u"Data/World/Maps/Base/Map_Regions.tga"_s},
       u"data/world/maps/base/map_regions.tga"_s,
       u"Data/World/Maps/Base/Map_Regions.tga"_s,
       {}},
      {"capitals asked, small letters on disk", {u"descr_strat.txt"_s}, u"DESCR_STRAT.TXT"_s, u"descr_strat.txt"_s, {}},
      {"missing file: the rest as asked",
       {u"Data/World/other.txt"_s},
       u"data/world/maps/base/descr_regions.txt"_s,
       u"Data/World/maps/base/descr_regions.txt"_s,
       {}},
#ifndef Q_OS_WIN // where a second spelling opens the first file
      {"two files differing in case",
       {u"base/Descr_Strat.txt"_s, u"base/descr_strat.txt"_s},
       u"base/descr_strat.txt"_s,
       QString(),
       {u"base/Descr_Strat.txt"_s, u"base/descr_strat.txt"_s}},
      {"two folders differing in case",
       {u"Data/a.txt"_s, u"data/b.txt"_s},
       u"data/a.txt"_s,
       QString(),
       {u"Data"_s, u"data"_s}},
#endif
  };
  // A new temporary folder for each case keeps one case's files from matching another's.
  for (const TLookup& c : cases) {
    QTemporaryDir dir;
    for (const QString& file : c.OnDisk)
      WriteFile(dir.filePath(file), "x");
    // A non-empty Found means success: the result must be the folder joined with the spelling on
    // disk.
    if (!c.Found.isEmpty()) {
      EXPECT_EQ(FindIgnoringCase(dir.path(), c.Asked), dir.filePath(c.Found)) << c.What;
      continue;
    }
    try {
      FindIgnoringCase(dir.path(), c.Asked);
      ADD_FAILURE() << c.What << ": no error";
    } catch (const TFileError& error) {
      for (const QString& name : c.NamedInError)
        EXPECT_TRUE(error.Message().contains(u'«' + QDir::toNativeSeparators(dir.filePath(name)) + u'»'))
            << c.What << ": " << error.Message().toStdString();
    }
  }
}

// A mod copied from Windows: the campaign is found with the names on disk,
// the strategy file and the mod's types included.
TEST(CaseFreePath, AModInWindowsCaseIsFound) {
  QTemporaryDir dir;
  const QString base = dir.filePath(u"Mod/Data/World/Maps/Base/"_s);
  const QString strat = dir.filePath(u"Mod/Data/World/Maps/Campaign/Imperial_Campaign/Descr_Strat.txt"_s);
  // Every folder and file name differs in case from the lower-case names a lookup would ask for.
  for (const QString& name : {u"Descr_Regions.txt"_s, u"Map_Regions.tga"_s, u"MAP_FEATURES.TGA"_s})
    WriteFile(base + name, "x");
  WriteFile(strat, "x");
  WriteFile(dir.filePath(u"Mod/Data/Descr_SM_Resources.txt"_s), "x");
  // Both the mod's root and its Data folder lead to the same campaign files.
  for (const QString& given : {u"Mod"_s, u"Mod/Data"_s}) {
    const TCampaignLocation found = FindCampaign(dir.filePath(given));
    EXPECT_EQ(found.Files.DescrRegions, base + u"Descr_Regions.txt"_s) << given.toStdString();
    EXPECT_EQ(found.Files.MapRegions, base + u"Map_Regions.tga"_s);
    EXPECT_EQ(found.Files.MapFeatures, base + u"MAP_FEATURES.TGA"_s);
    EXPECT_EQ(found.Files.DescrStrat, strat);
    // The mod's own resource catalogue is found directly under Data, beside the World folder.
    EXPECT_EQ(found.ModResources, dir.filePath(u"Mod/Data/Descr_SM_Resources.txt"_s));
  }
}

} // namespace
