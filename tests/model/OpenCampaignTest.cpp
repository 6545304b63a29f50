// SPDX-License-Identifier: MIT
// Opening a campaign as both programs do: the files found from a mod's
// folder, a catalogue of the campaign's own made and owned by the document,
// the catalogue in force only while the map is read, and the errors naming
// the folder or file.
#include "model/OpenCampaign.h"
#include "SmallMap.h"
#include "catalogue/Text.h"
#include "model/MapDocument.h"
#include "model/Res.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TColor kA = Rgb(10, 20, 30);

// A mod laid out as the game lays it out, with a type list of its own that
// names amber, which resources.txt lacks.
class OpenCampaign : public ::testing::Test {
protected:
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\n")};
  QTemporaryDir dir;
  QString mod = dir.path() + QStringLiteral("/mod");
  TMemoryPicture picture;

  void SetUp() override {
    const QString base = mod + QStringLiteral("/data/world/maps/base/");
    WriteFile(base + QStringLiteral("descr_regions.txt"),
              RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"))
                  .join(u'\n')
                  .toUtf8());
    const auto a = int32_t(kA);
    WriteFile(base + QStringLiteral("map_regions.tga"), MakeTga(2, 2, {a, a, a, 0}));
    WriteFile(base + QStringLiteral("map_features.tga"), MakeTga(2, 2, std::vector<int32_t>(4, 0)));
    WriteFile(mod + QStringLiteral("/data/world/maps/campaign/imperial_campaign/descr_strat.txt"),
              "resource\tamber,\t0,\t1\r\n");
    WriteFile(mod + QStringLiteral("/data/descr_sm_resources.txt"), "type amber\r\ntype wine\r\n");
  }
  TOpenRequest Request() {
    TOpenRequest request;
    request.Folder = mod;
    request.ProgramFolder = engine.Folder();
    request.Views = {&picture, nullptr};
    return request;
  }
};

TEST_F(OpenCampaign, AModGetsACatalogueOfItsOwnThatTheDocumentKeeps) {
  TEngine* before = Engine;
  std::unique_ptr<TMapDocument> doc = ::OpenCampaign(Request());
  ASSERT_NE(doc->Catalogue(), nullptr);
  EXPECT_NE(doc->Catalogue(), before);
  EXPECT_EQ(Engine, before) << "the catalogue is in force only while the map is read";
  EXPECT_TRUE(doc->Catalogue()->ResNameHasEng(QStringLiteral("amber"), false));
  EXPECT_TRUE(doc->Catalogue()->ModListsResName(doc->Catalogue()->ResNameByEng(u"amber")));
  EXPECT_FALSE(before->ResNameHasEng(QStringLiteral("amber"), false));
  EXPECT_TRUE(doc->Location().Files.DescrStrat.endsWith(QStringLiteral("imperial_campaign/descr_strat.txt")));
  EXPECT_EQ(doc->Map().ResVisibleCount(), 1);

  // In force for as long as the program keeps it, then the one before.
  {
    const TEngineInForce open(doc->Catalogue());
    EXPECT_EQ(Engine, doc->Catalogue());
  }
  EXPECT_EQ(Engine, before);
}

TEST_F(OpenCampaign, ACatalogueGivenIsUsedAndLeftToItsOwner) {
  TOpenRequest request = Request();
  request.Catalogue = &engine.engine();
  std::unique_ptr<TMapDocument> doc = ::OpenCampaign(request);
  EXPECT_EQ(doc->Catalogue(), nullptr);
  EXPECT_TRUE(engine.engine().ResNameHasEng(QStringLiteral("amber"), false)) << "the strategy file's name joined it";
}

TEST_F(OpenCampaign, AFolderOrFileMissingIsNamedAndNothingStaysInForce) {
  TEngine* before = Engine;
  TOpenRequest request = Request();
  request.Folder = dir.path() + QStringLiteral("/no such mod");
  try {
    ::OpenCampaign(request);
    ADD_FAILURE() << "opened";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("no such mod"))) << error.Message().toStdString();
  }
  EXPECT_EQ(Engine, before);

  // A picture that cannot be decoded: the file is named.
  WriteFile(mod + QStringLiteral("/data/world/maps/base/map_regions.tga"), "not a picture");
  try {
    ::OpenCampaign(Request());
    ADD_FAILURE() << "opened";
  } catch (const TFileError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("map_regions.tga"))) << error.Message().toStdString();
  }
  EXPECT_EQ(Engine, before);
}

} // namespace

namespace {

// A game folder with its type list and a mod under its mods/ folder that has
// none of its own; the game lists only wine and amber of the catalogue's types.
class GameTypeList : public ::testing::Test {
protected:
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\nfish\tРыба\ngrain\tЗерно\n")};
  QTemporaryDir dir;
  QString game = dir.path() + QStringLiteral("/game");
  QString mod = game + QStringLiteral("/mods/mymod");
  TMemoryPicture picture;

  void SetUp() override {
    WriteMod(mod, QStringLiteral("wine, iron, silk, amber"));
    WriteFile(game + QStringLiteral("/data/descr_sm_resources.txt"), "type wine\r\ntype amber\r\ntype gold\r\n");
  }
  static void WriteMod(const QString& folder, const QString& described) {
    const QString base = folder + QStringLiteral("/data/world/maps/base/");
    WriteFile(base + QStringLiteral("descr_regions.txt"),
              RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, described).join(u'\n').toUtf8());
    const auto a = int32_t(kA);
    WriteFile(base + QStringLiteral("map_regions.tga"), MakeTga(4, 4, std::vector<int32_t>(16, a)));
    WriteFile(base + QStringLiteral("map_features.tga"), MakeTga(4, 4, std::vector<int32_t>(16, 0)));
    WriteFile(folder + QStringLiteral("/data/world/maps/campaign/imperial_campaign/descr_strat.txt"), "");
  }
  std::unique_ptr<TMapDocument> Open(const QString& folder, const QString& gameFolder = QString()) {
    TOpenRequest request;
    request.Folder = folder;
    request.ProgramFolder = engine.Folder();
    request.GameFolder = gameFolder;
    request.Views = {&picture, nullptr};
    return ::OpenCampaign(request);
  }
};

TEST_F(GameTypeList, AModWithoutAListUsesTheGamesFromAboveOrAsChosen) {
  EXPECT_EQ(FindCampaign(mod).ModResources, game + QStringLiteral("/data/descr_sm_resources.txt"));
  EXPECT_EQ(FindCampaign(mod).GameFolder, game);
  EXPECT_EQ(FindCampaign(mod + QStringLiteral("/data")).GameFolder, game);

  // A mod of its own list keeps it.
  WriteFile(mod + QStringLiteral("/data/descr_sm_resources.txt"), "type iron\r\n");
  EXPECT_EQ(FindCampaign(mod).ModResources, mod + QStringLiteral("/data/descr_sm_resources.txt"));
  EXPECT_TRUE(FindCampaign(mod).GameFolder.isEmpty());

  // Away from the game: the folder chosen, when it holds a list.
  const QString away = dir.path() + QStringLiteral("/away");
  WriteMod(away, QStringLiteral("wine"));
  EXPECT_TRUE(FindCampaign(away).ModResources.isEmpty());
  EXPECT_TRUE(FindCampaign(away, QString(), dir.path()).ModResources.isEmpty()) << "no data/ list there";
  EXPECT_EQ(FindCampaign(away, QString(), game).ModResources, game + QStringLiteral("/data/descr_sm_resources.txt"));
}

// Random placement and "create missing" take only the types the game knows,
// whatever the seed, and the ones left out are named.
TEST_F(GameTypeList, FillsPlaceOnlyTheTypesTheGameLists) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    std::unique_ptr<TMapDocument> doc = Open(mod);
    const TEngineInForce open(doc->Catalogue());
    doc->SelectRegionRows({0}); // all regions
    SeedRandom(seed);
    doc->AddRandomRess(8, false, false);
    doc->CreateOutsideRessVisible();
    ASSERT_GT(doc->Map().ResVisibleCount(), 0) << seed;
    for (int32_t i = 0; i < doc->Map().ResVisibleCount(); ++i) {
      const QString placed = doc->Map().GetResVisible(i)->Eng();
      EXPECT_TRUE(placed == u"wine" || placed == u"amber" || placed == u"gold") << seed << ": " << placed.toStdString();
    }
    EXPECT_EQ(TMap::UnlistedMissingTypes(doc->SelectedRegions()),
              (QStringList{QStringLiteral("iron"), QStringLiteral("silk")}))
        << seed;
    doc.reset();
  }
}

} // namespace
