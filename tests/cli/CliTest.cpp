// SPDX-License-Identifier: MIT
#include "tests/cli/CliHarness.h"

#include "model/Picture.h"

#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>

using namespace clitest;

namespace {

// A program folder and the small campaign beside it, in a folder of its own.
class CliSmall : public testing::Test {
protected:
  void SetUp() override {
    f_Campaign = f_CampaignDir.path();
    WriteSmallCampaign(f_Campaign, f_Campaign);
  }
  TRun Run(QStringList arguments) const {
    arguments.prepend(f_Campaign);
    arguments.prepend(QStringLiteral("--campaign"));
    return f_Program.Run(arguments);
  }
  QString Strat() const { return f_Campaign + QStringLiteral("/descr_strat.txt"); }

  TProgram f_Program;
  QTemporaryDir f_CampaignDir;
  QString f_Campaign;
};

TEST_F(CliSmall, PrintsTheTextsTheEditorShows) {
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("strat"), QStringLiteral("--print"),
                        QStringLiteral("regions"), QStringLiteral("--print"), QStringLiteral("list"),
                        QStringLiteral("--print"), QStringLiteral("hover:7,2"), QStringLiteral("--print"),
                        QStringLiteral("hover:8,9")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QString regions = QStringLiteral(
      "Region_A\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n\twine, iron, amber\r\n\t3\r\n\t4\r\n"
      "Region_B\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk, gold\r\n\t5\r\n\t6\r\n");
  const QString list = QStringLiteral(
      "Все регионы\r\n1: 10 20 30 Region_A|Town_A\r\n2: 40 50 60 Region_B|Town_B\r\n3: 41 140 233 Регион №4\r\n");
  const QString hover = QStringLiteral("1,2 iron (Железо)  RGB=10 20 30 Region_A|Town_A\r\n"
                                       "1,1  RGB=0 0 0 Region_A|Town_A\r\n");
  EXPECT_EQ(run.OutText().toStdString(), (kStratLines + regions + list + hover).toStdString());
}

TEST_F(CliSmall, ReaderWarningsGoToStderrWordForWord) {
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QString expected = QStringLiteral("Ошибка формата в файле \"%1\" в строке 7:\r\nresources\twine,\t1,\t1\r\n"
                                          "Ошибка чтения числа в файле \"%1\" в строке 8:\r\nresource\twine,\t1x,\t1\r\n"
                                          "\"1X\" не является корректным целым числом.\r\n")
                               .arg(Strat());
  EXPECT_EQ(run.ErrText().toStdString(), expected.toStdString());
  EXPECT_EQ(run.OutText(), kStratLines);
}

TEST_F(CliSmall, MemoFollowsTheSelection) {
  struct Case {
    const char* select;
    const char* memo;
  };
  const Case cases[] = {
      {"2", "Region_B\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk 1 (2;0), gold\r\n\t5\r\n\t6"
            "\r\n\t;Pixels 5, Cities 0, Ports 1\r\n"},
      {"1,3", ";RegionSelectedCount=2\r\nRegion_A\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n"
              "\twine 1 (0;0), iron 1 (1;2), amber\r\n\t3\r\n\t4\r\n\t;Pixels 6, Cities 1, Ports 0\r\n"
              "\r\n\t\r\n\t\r\n\t\r\n\t41 140 233\r\n\t\r\n\t5\r\n\t5\r\n\t;Pixels 1, Cities 0, Ports 0\r\n"},
      {"all", ";RegionNamedCount=2 SeaCount1\r\n"},
  };
  for (const Case& c : cases) {
    const TRun run = Run({QStringLiteral("--select"), QString::fromUtf8(c.select), QStringLiteral("--print"),
                          QStringLiteral("memo")});
    ASSERT_EQ(run.Code, 0) << run.Show();
    EXPECT_TRUE(run.OutText().startsWith(QString::fromUtf8(c.memo))) << c.select << "\n" << run.Show();
  }
}

TEST_F(CliSmall, PlacesAndErasesByCell) {
  const TRun run = Run({QStringLiteral("--place"), QStringLiteral("0,2,SILK"), QStringLiteral("--erase"),
                        QStringLiteral("0,0"), QStringLiteral("--place"), QStringLiteral("3,1,wine"),
                        QStringLiteral("--erase"), QStringLiteral("5,5"), QStringLiteral("--print"),
                        QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText().toStdString(), ";0: 10 20 30 Region_A|Town_A\r\n"
                                         "resource\tiron,\t1,\t2\r\n"
                                         "resource\tsilk,\t0,\t2\r\n"
                                         ";1: 40 50 60 Region_B|Town_B\r\n"
                                         "resource\tsilk,\t2,\t0\r\n"
                                         ";-1: 41 140 233 |\r\n"
                                         "resource\twine,\t3,\t1\r\n");
}

// A listed name that is hidden (dogs, without a campaign type list saying
// otherwise) is placed, but the strategy lines leave it out: the script hears of it.
TEST(Cli, PlacingAHiddenNameIsTold) {
  const TProgram program(kResources + QStringLiteral("dogs\tСобаки\n"));
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  const TRun run = program.Run({QStringLiteral("--campaign"), dir.path(), QStringLiteral("--place"),
                                QStringLiteral("0,1,dogs"), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_EQ(run.OutText(), kStratLines);
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("\"dogs\" is a hidden resource name"))) << run.Show();
}

// The strategy lines of a region, without the comment lines.
QStringList LinesOfRegion(const QString& strat, const QString& caption) {
  QStringList lines;
  bool in = false;
  for (const QString& line : strat.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    if (line.startsWith(u';'))
      in = line == caption;
    else if (in)
      lines.append(line);
  }
  return lines;
}

TEST_F(CliSmall, CreatesMissingResourcesOnFreeCells) {
  const TRun run = Run({QStringLiteral("--erase"), QStringLiteral("0,0"), QStringLiteral("--select"),
                        QStringLiteral("1"), QStringLiteral("--create-missing"), QStringLiteral("--print"),
                        QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QStringList a = LinesOfRegion(run.OutText(), QStringLiteral(";0: 10 20 30 Region_A|Town_A"));
  ASSERT_EQ(a.size(), 2) << run.Show();
  EXPECT_EQ(a[1], u"resource\tiron,\t1,\t2");
  // wine again, on a free cell of Region_A: not the city (1,1), not iron's (1,2).
  static const QRegularExpression wine(QStringLiteral("^resource\\twine,\\t(0,\\t[012]|1,\\t0)$"));
  EXPECT_TRUE(wine.match(a[0]).hasMatch()) << a[0].toStdString();
}

TEST_F(CliSmall, RandomResourcesRepeatWithASeedAndLeaveSilkOut) {
  const QStringList arguments = {QStringLiteral("--seed"),       QStringLiteral("11"),    QStringLiteral("--select"),
                                 QStringLiteral("1,2"),          QStringLiteral("--add-random"), QStringLiteral("2"),
                                 QStringLiteral("--print"),      QStringLiteral("strat")};
  const TRun first = Run(arguments);
  ASSERT_EQ(first.Code, 0) << first.Show();
  EXPECT_EQ(first.Out, Run(arguments).Out);
  const QStringList a = LinesOfRegion(first.OutText(), QStringLiteral(";0: 10 20 30 Region_A|Town_A"));
  const QStringList b = LinesOfRegion(first.OutText(), QStringLiteral(";1: 40 50 60 Region_B|Town_B"));
  // Region_A has three free cells, Region_B two (gold, hidden, holds one).
  EXPECT_EQ(a.size(), 4) << first.Show();
  EXPECT_EQ(b.size(), 3) << first.Show();
  EXPECT_EQ(first.OutText().count(QStringLiteral("silk")), 1) << first.Show();

  // With --unique Region_A, which has wine and iron, may take only silk, and
  // only when silk is allowed.
  for (const bool withSilk : {false, true}) {
    QStringList unique = {QStringLiteral("--select"), QStringLiteral("1"), QStringLiteral("--add-random"),
                          QStringLiteral("3"), QStringLiteral("--unique")};
    if (withSilk)
      unique << QStringLiteral("--with-silk");
    const TRun run = Run(unique << QStringLiteral("--print") << QStringLiteral("strat"));
    const QStringList lines = LinesOfRegion(run.OutText(), QStringLiteral(";0: 10 20 30 Region_A|Town_A"));
    ASSERT_EQ(lines.size(), withSilk ? 3 : 2) << run.Show();
    if (withSilk) {
      EXPECT_TRUE(lines[2].startsWith(QStringLiteral("resource\tsilk,\t"))) << run.Show();
    }
  }
}

TEST_F(CliSmall, RendersThePictureInTheFormatTheExtensionNames) {
  QTemporaryDir out;
  const QString png = out.path() + QStringLiteral("/map.png"), tga = out.path() + QStringLiteral("/map.tga");
  const QString plain = out.path() + QStringLiteral("/plain.bmp");
  ASSERT_EQ(Run({QStringLiteral("--render"), png, QStringLiteral("--render"), tga}).Code, 0);
  ASSERT_EQ(Run({QStringLiteral("--no-border"), QStringLiteral("--scale"), QStringLiteral("3"),
                 QStringLiteral("--render"), plain})
                .Code,
            0);
  const QImage image(png);
  ASSERT_EQ(image.size(), QSize(24, 18));
  const TDecodedPicture fromTga = DecodePicture(tga);
  ASSERT_EQ(fromTga.Width, 24);
  ASSERT_EQ(fromTga.Height, 18);
  // The sea cell (3, 1): framed in the border colour (black), filled with its colour.
  EXPECT_EQ(image.pixel(21, 9) & 0xFFFFFF, 0x298CE9u);
  EXPECT_EQ(image.pixel(18, 6) & 0xFFFFFF, 0u);
  EXPECT_EQ(fromTga.At(21, 9), TColor(kSea));
  EXPECT_EQ(fromTga.At(18, 6), TColor(0));
  // Without the frame and at scale 3 the cell is its colour to the edge.
  const QImage small(plain);
  ASSERT_EQ(small.size(), QSize(12, 9));
  EXPECT_EQ(small.pixel(9, 3) & 0xFFFFFF, 0x298CE9u);
}

QByteArray Checksums(const QString& folder) {
  QByteArray sums;
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
    sums += QCryptographicHash::hash(ReadFile(folder + u'/' + QString::fromUtf8(name)), QCryptographicHash::Sha256)
                .toHex() +
            ' ';
  return sums;
}

TEST_F(CliSmall, NeverWritesTheCampaignFiles) {
  const QByteArray before = Checksums(f_Campaign);
  const TRun run = Run({QStringLiteral("--select"), QStringLiteral("all"), QStringLiteral("--erase"),
                        QStringLiteral("0,0"), QStringLiteral("--place"), QStringLiteral("1,0,silk"),
                        QStringLiteral("--create-missing"), QStringLiteral("--add-random"), QStringLiteral("5"),
                        QStringLiteral("--print"), QStringLiteral("strat"), QStringLiteral("--render"),
                        f_Campaign + QStringLiteral("/picture.png")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_NE(run.OutText(), kStratLines); // the run did edit
  EXPECT_EQ(Checksums(f_Campaign), before);
}

TEST_F(CliSmall, BadArgumentsExitWithTwo) {
  const char* cases[][2] = {
      {"--bogus", nullptr},          {"positional", nullptr},      {"--select", "1,x"},
      {"--select", "-1"},            {"--select", "7"},            {"--place", "1,2"},
      {"--place", "1,2,two words"},  {"--place", "a,2,wine"},      {"--erase", "1"},
      {"--erase", "1,99999"},        {"--add-random", "-1"},       {"--add-random", "40000"},
      {"--unique", nullptr},         {"--with-silk", nullptr},     {"--seed", "x"},
      {"--scale", "0"},              {"--scale", "257"},           {"--print", "everything"},
      {"--print", "hover:1"},        {"--render", "map.xyz"},      {"--no-border=1", nullptr},
      {"--print", nullptr},          {"--campaign", nullptr},      {"--check=1", nullptr},
      {"--place", "1,2,copper"},     {"--place", "4,0,wine"},
  };
  for (const auto& c : cases) {
    QStringList arguments = {QString::fromUtf8(c[0])};
    if (c[1])
      arguments << QString::fromUtf8(c[1]);
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Code, 2) << c[0] << " " << (c[1] ? c[1] : "") << "\n" << run.Show();
    EXPECT_TRUE(run.ErrText().contains(QStringLiteral("Usage: caravan-cli"))) << run.Show();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  }
}

TEST_F(CliSmall, UnreadableFilesExitWithOneAndNameTheFile) {
  QTemporaryDir empty;
  const QString missingStrat = f_Campaign + QStringLiteral("/other_strat.txt");
  const QString badFolder = f_Campaign + QStringLiteral("/no such folder");
  const QString unwritable = empty.path() + QStringLiteral("/missing/map.png");
  struct Case {
    QStringList arguments;
    QString named;
  };
  const Case cases[] = {
      {{QStringLiteral("--strat"), missingStrat}, missingStrat},
      {{QStringLiteral("--campaign"), badFolder}, badFolder},
      {{QStringLiteral("--campaign"), empty.path()}, empty.path()},
      {{QStringLiteral("--render"), unwritable}, unwritable},
  };
  for (const Case& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.Code, 1) << run.Show();
    EXPECT_TRUE(run.ErrText().contains(c.named)) << c.named.toStdString() << "\n" << run.Show();
  }
  // A campaign picture that is missing, and the program's own resources.txt.
  QFile::remove(f_Campaign + QStringLiteral("/map_features.tga"));
  TRun run = Run({});
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(f_Campaign + QStringLiteral("/map_features.tga"))) << run.Show();
  WriteSmallCampaign(f_Campaign, f_Campaign);
  const TProgram bare{QString()};
  run = bare.Run({QStringLiteral("--campaign"), f_Campaign});
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(bare.Folder() + QStringLiteral("resources.txt"))) << run.Show();
}

TEST(Cli, HelpDocumentsEveryOption) {
  const TRun run = TProgram().Run({QStringLiteral("--help")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  for (const char* option : {"--campaign", "--strat", "--select all", "--select N,M", "--place X,Y,NAME",
                             "--erase X,Y", "--create-missing", "--add-random N", "--unique", "--with-silk",
                             "--seed S", "--scale S", "--no-border", "--no-res-border", "--print strat",
                             "--print regions", "--print list", "--print memo", "--print hover:XX,YY",
                             "--render FILE", "--check", "Exit codes", "3 --check found an error"})
    EXPECT_TRUE(run.OutText().contains(QString::fromUtf8(option))) << option;
}

} // namespace
