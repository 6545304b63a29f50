// SPDX-License-Identifier: MIT
// Opening a campaign as both programs do: the files found from a mod's
// folder, a catalogue of the campaign's own made and owned by the document,
// the catalogue in force only while the map is read, and the errors naming
// the folder or file.
#include "model/OpenCampaign.h"
#include "SmallMap.h"
#include "model/MapDocument.h"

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
  TMemoryRegionList list;
  TMemoryMemo memo;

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
    request.Views = {&picture, &list, &memo, nullptr};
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
