// SPDX-License-Identifier: MIT
#include "tests/cli/CliHarness.h"

#include "model/Picture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

using namespace clitest;

namespace {

// A program folder and the small campaign beside it, in a folder of its own.
class CliSmall : public testing::Test {
protected:
  // Each test gets a fresh temporary folder with the small campaign written into it, so edits and
  // --write runs in one test never reach another. The same folder is given as both of
  // WriteSmallCampaign's folder arguments.
  void SetUp() override {
    f_Campaign = f_CampaignDir.path();
    WriteSmallCampaign(f_Campaign, f_Campaign);
  }
  // Puts "--campaign <folder>" in front of the test's own arguments, so every run through this
  // helper reads the fixture's campaign unless the test names other files itself.
  TRun Run(QStringList arguments) const {
    arguments.prepend(f_Campaign);
    arguments.prepend(QStringLiteral("--campaign"));
    return f_Program.Run(arguments);
  }
  // Path of the campaign's strategy file. Tests compare its bytes and build from it the file names
  // the program prints in its messages.
  QString Strat() const { return f_Campaign + QStringLiteral("/descr_strat.txt"); }

  // The program under test. Its Folder() is where the language and write tests put Options.ini.
  TProgram f_Program;
  // Owns the campaign folder and removes it when the test ends; f_Campaign holds only its path.
  QTemporaryDir f_CampaignDir;
  QString f_Campaign;
};

// The printed texts follow the order of the --print arguments: strategy lines, region
// descriptions, the list, then one line per hover. Hover takes pixel coordinates at 6 pixels a
// cell, with y counted from the top. So 7,2 falls in cell 1,2, on iron, and 8,9 in cell 1,1, which
// holds no resource, so its name part is empty.
TEST_F(CliSmall, PrintsTheTextsTheEditorShows) {
  const TRun run =
      Run({QStringLiteral("--print"), QStringLiteral("strat"), QStringLiteral("--print"), QStringLiteral("regions"),
           QStringLiteral("--print"), QStringLiteral("list"), QStringLiteral("--print"), QStringLiteral("hover:7,2"),
           QStringLiteral("--print"), QStringLiteral("hover:8,9")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  // Region descriptions use CRLF lines and tab-indented fields. Their resource field lists names
  // only, without coordinates, as in Region_A's wine, iron and amber.
  const QString regions = QStringLiteral(
      "Region_A\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n\twine, iron, amber\r\n\t3\r\n\t4\r\n"
      "Region_B\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk, gold\r\n\t5\r\n\t6\r\n");
  // The third entry is the colour no region describes. It is listed under a numbered name in the
  // interface language, here the default, Russian.
  const QString list = QStringLiteral(
      "Все регионы\r\n1: 10 20 30 Region_A|Town_A\r\n2: 40 50 60 Region_B|Town_B\r\n3: 41 140 233 Регион №4\r\n");
  const QString hover = QStringLiteral("1,2 iron (Железо)  RGB=10 20 30 Region_A|Town_A\r\n"
                                       "1,1  RGB=0 0 0 Region_A|Town_A\r\n");
  // Comparing as std::string makes a failure print both texts in full.
  EXPECT_EQ(run.OutText().toStdString(), (kStratLines + regions + list + hover).toStdString());
}

TEST_F(CliSmall, ReaderWarningsGoToStderrWordForWord) {
  const TRun run = Run({QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QString expected =
      QStringLiteral("Ошибка формата в файле \"%1\" в строке 7:\r\nresources\twine,\t1,\t1\r\n"
                     "Ошибка чтения числа в файле \"%1\" в строке 8:\r\nresource\twine,\t1x,\t1\r\n"
                     "\"1X\" не является корректным целым числом.\r\n")
          .arg(QDir::toNativeSeparators(Strat()));
  EXPECT_EQ(run.ErrText().toStdString(), expected.toStdString());
  EXPECT_EQ(run.OutText(), kStratLines);
}

// Each --select value is a 1-based position in the region list, a comma list of positions, or
// "all". Only the start of each memo is compared, so later sections may change without breaking
// this test.
TEST_F(CliSmall, MemoFollowsTheSelection) {
  struct Case {
    const char* select;
    const char* memo;
  };
  // Case "2": Region_B covers 5 cells, has silk once at cell (2;0) and one port. Case "1,3":
  // Region_A (6 cells, one city) and the nameless region 3 (1 cell) follow a RegionSelectedCount
  // header, and region 3's name fields are empty. Case "all": the memo opens with the counts of
  // named and sea regions. The cell counts add up to the whole map: 6 + 5 + 1 = 12 cells.
  const Case cases[] = {
      {"2", "Region_B\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk 1 (2;0), gold\r\n\t5\r\n\t6"
            "\r\n\t;Pixels 5, Cities 0, Ports 1\r\n"},
      {"1,3", ";RegionSelectedCount=2\r\nRegion_A\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n"
              "\twine 1 (0;0), iron 1 (1;2), amber\r\n\t3\r\n\t4\r\n\t;Pixels 6, Cities 1, Ports 0\r\n"
              "\r\n\t\r\n\t\r\n\t\r\n\t41 140 233\r\n\t\r\n\t5\r\n\t5\r\n\t;Pixels 1, Cities 0, Ports 0\r\n"},
      {"all", ";RegionNamedCount=2 SeaCount1\r\n"},
  };
  // An ASSERT inside the loop ends the test at the first run that does not exit 0, leaving the
  // later cases unrun.
  for (const Case& c : cases) {
    const TRun run = Run(
        {QStringLiteral("--select"), QString::fromUtf8(c.select), QStringLiteral("--print"), QStringLiteral("memo")});
    ASSERT_EQ(run.Code, 0) << run.Show();
    EXPECT_TRUE(run.OutText().startsWith(QString::fromUtf8(c.memo))) << c.select << "\n" << run.Show();
  }
}

// Edits apply in argument order. "SILK" is stored lower-case as silk, and erasing 0,0 drops
// Region_A's wine. Wine placed on the sea cell 3,1 lands in the group captioned -1, the region
// without a name or town.
TEST_F(CliSmall, PlacesAndErasesByCell) {
  const TRun run =
      Run({QStringLiteral("--place"), QStringLiteral("0,2,SILK"), QStringLiteral("--erase"), QStringLiteral("0,0"),
           QStringLiteral("--place"), QStringLiteral("3,1,wine"), QStringLiteral("--erase"), QStringLiteral("5,5"),
           QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  // Each group opens with a comment caption "index: colour name|town". Its resource lines follow,
  // with a tab after the keyword and after each comma.
  EXPECT_EQ(run.OutText().toStdString(), ";0: 10 20 30 Region_A|Town_A\r\n"
                                         "resource\tiron,\t1,\t2\r\n"
                                         "resource\tsilk,\t0,\t2\r\n"
                                         ";1: 40 50 60 Region_B|Town_B\r\n"
                                         "resource\tsilk,\t2,\t0\r\n"
                                         ";-1: 41 140 233 |\r\n"
                                         "resource\twine,\t3,\t1\r\n");
}

// A type the campaign's own list lacks is placed as asked, with a warning:
// the game stops at start on its line.
TEST(Cli, PlacingATypeTheCampaignDoesNotListWarns) {
  // Built without arguments, so the run uses the harness's default resource table.
  const TProgram program;
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  // Writes a campaign type list naming only wine, which makes iron an unlisted type and wine a
  // listed one.
  WriteFile(dir.filePath(QStringLiteral("descr_sm_resources.txt")), QByteArray("type\twine\n"));
  const TRun run =
      program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"), dir.path(),
                   QStringLiteral("--place"), QStringLiteral("0,1,iron"), QStringLiteral("--place"),
                   QStringLiteral("0,0,wine"), QStringLiteral("--print"), QStringLiteral("strat")});
  // Iron still gets its line at 0,1, and only iron is named in the warning. The check that "wine"
  // is absent from stderr shows that listed types are placed silently.
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_TRUE(run.OutText().contains(QStringLiteral("iron,\t0,\t1"))) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("does not list \"iron\""))) << run.Show();
  EXPECT_FALSE(run.ErrText().contains(QStringLiteral("\"wine\""))) << run.Show();
}

// A listed name that is hidden (dogs, without a campaign type list saying
// otherwise) is placed, but the strategy lines leave it out: the script hears of it.
TEST(Cli, PlacingAHiddenNameIsTold) {
  // The program's resource table is kResources plus one line, which gives dogs a Russian display
  // name.
  const TProgram program(kResources + QStringLiteral("dogs\tСобаки\n"));
  QTemporaryDir dir;
  WriteSmallCampaign(dir.path(), dir.path());
  const TRun run = program.Run({QStringLiteral("--campaign"), dir.path(), QStringLiteral("--place"),
                                QStringLiteral("0,1,dogs"), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  // The output equals the untouched strategy lines, so the dog placed at 0,1 is not printed.
  EXPECT_EQ(run.OutText(), kStratLines);
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("«dogs» — скрытое имя ресурса"))) << run.Show();
  // This run leaves out --print and is checked only on stderr, where the English message quotes
  // the name in plain double quotes.
  const TRun english = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"),
                                    dir.path(), QStringLiteral("--place"), QStringLiteral("0,1,dogs")});
  EXPECT_TRUE(english.ErrText().contains(QStringLiteral("\"dogs\" is a hidden resource name"))) << english.Show();
}

// The strategy lines of a region, without the comment lines.
QStringList LinesOfRegion(const QString& strat, const QString& caption) {
  QStringList lines;
  bool in = false;
  // A line starting with ';' is a caption. Collecting is switched on only by the exact caption
  // given and off again at the next caption; non-comment lines in between are kept in order. A
  // caption that never appears gives an empty list.
  for (const QString& line : strat.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    if (line.startsWith(u';'))
      in = line == caption;
    else if (in)
      lines.append(line);
  }
  return lines;
}

// Erasing 0,0 leaves Region_A without wine. Then --create-missing, with Region_A selected, has to
// bring wine back onto the map.
TEST_F(CliSmall, CreatesMissingResourcesOnFreeCells) {
  const TRun run =
      Run({QStringLiteral("--erase"), QStringLiteral("0,0"), QStringLiteral("--select"), QStringLiteral("1"),
           QStringLiteral("--create-missing"), QStringLiteral("--print"), QStringLiteral("strat")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  const QStringList a = LinesOfRegion(run.OutText(), QStringLiteral(";0: 10 20 30 Region_A|Town_A"));
  // Exactly two lines are expected: the recreated wine first, then iron unchanged. So no other
  // type is added here.
  ASSERT_EQ(a.size(), 2) << run.Show();
  EXPECT_EQ(a[1], u"resource\tiron,\t1,\t2");
  // wine again, on a free cell of Region_A: not the city (1,1), not iron's (1,2).
  static const QRegularExpression wine(QStringLiteral("^resource\\twine,\\t(0,\\t[012]|1,\\t0)$"));
  EXPECT_TRUE(wine.match(a[0]).hasMatch()) << a[0].toStdString();
}

TEST_F(CliSmall, RandomResourcesRepeatWithASeedAndLeaveSilkOut) {
  const QStringList arguments = {QStringLiteral("--seed"),  QStringLiteral("11"),           QStringLiteral("--select"),
                                 QStringLiteral("1,2"),     QStringLiteral("--add-random"), QStringLiteral("2"),
                                 QStringLiteral("--print"), QStringLiteral("strat")};
  const TRun first = Run(arguments);
  ASSERT_EQ(first.Code, 0) << first.Show();
  // Two runs with seed 11 must give byte-identical stdout.
  EXPECT_EQ(first.Out, Run(arguments).Out);
  const QStringList a = LinesOfRegion(first.OutText(), QStringLiteral(";0: 10 20 30 Region_A|Town_A"));
  const QStringList b = LinesOfRegion(first.OutText(), QStringLiteral(";1: 40 50 60 Region_B|Town_B"));
  // Region_A has three free cells, Region_B two (gold, hidden, holds one).
  EXPECT_EQ(a.size(), 4) << first.Show();
  EXPECT_EQ(b.size(), 3) << first.Show();
  // Silk appears once, in Region_B's existing line, so random additions leave silk out by default.
  EXPECT_EQ(first.OutText().count(QStringLiteral("silk")), 1) << first.Show();

  // With --unique Region_A, which has wine and iron, may take only silk, and
  // only when silk is allowed.
  for (const bool withSilk : {false, true}) {
    // Three are asked for, but with --unique the region takes only types it does not yet hold. It
    // gets nothing without silk and just silk with it, so the count grows by 0 or 1 rather than 3.
    QStringList unique = {QStringLiteral("--select"), QStringLiteral("1"), QStringLiteral("--add-random"),
                          QStringLiteral("3"), QStringLiteral("--unique")};
    if (withSilk)
      unique << QStringLiteral("--with-silk");
    // operator<< appends to unique in place and passes the same list on to Run.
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
  // The format follows each file's extension: PNG, TGA and BMP.
  const QString png = out.path() + QStringLiteral("/map.png"), tga = out.path() + QStringLiteral("/map.tga");
  const QString plain = out.path() + QStringLiteral("/plain.bmp");
  // With the defaults, 6 pixels a cell and a border, the map is 4 × 6 = 24 pixels wide and 3 × 6 =
  // 18 high.
  ASSERT_EQ(Run({QStringLiteral("--render"), png, QStringLiteral("--render"), tga}).Code, 0);
  ASSERT_EQ(Run({QStringLiteral("--no-border"), QStringLiteral("--scale"), QStringLiteral("3"),
                 QStringLiteral("--render"), plain})
                .Code,
            0);
  const QImage image(png);
  ASSERT_EQ(image.size(), QSize(24, 18));
  // The TGA is read through DecodePicture and checked on the same pixels as the PNG.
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

// Hex SHA-256 of four campaign files in a fixed order, each followed by a space. Two results are
// equal only if none of these files changed. Pictures written into the folder are not among them.
QByteArray Checksums(const QString& folder) {
  QByteArray sums;
  for (const char* name : {"descr_regions.txt", "map_regions.tga", "map_features.tga", "descr_strat.txt"})
    sums += QCryptographicHash::hash(ReadFile(folder + u'/' + QString::fromUtf8(name)), QCryptographicHash::Sha256)
                .toHex() +
            ' ';
  return sums;
}

TEST_F(CliSmall, WritesTheCampaignFilesOnlyWithWrite) {
  const QByteArray before = Checksums(f_Campaign);
  // Every editing option together with --print and --render, but no --write. The campaign files
  // must keep their bytes even though stdout shows the changes and the picture is written into the
  // same folder.
  const TRun run =
      Run({QStringLiteral("--select"), QStringLiteral("all"), QStringLiteral("--erase"), QStringLiteral("0,0"),
           QStringLiteral("--place"), QStringLiteral("1,0,silk"), QStringLiteral("--create-missing"),
           QStringLiteral("--add-random"), QStringLiteral("5"), QStringLiteral("--print"), QStringLiteral("strat"),
           QStringLiteral("--render"), f_Campaign + QStringLiteral("/picture.png")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  EXPECT_NE(run.OutText(), kStratLines); // the run did edit
  EXPECT_EQ(Checksums(f_Campaign), before);
  // Nor are the settings written, on any run.
  EXPECT_FALSE(QFile::exists(f_Program.Folder() + QStringLiteral("Options.ini")));
  // Known settings content. The --write run below must leave it byte for byte, so settings are
  // neither rewritten nor reformatted.
  const QByteArray settings = "[Map]\r\nScale=9\r\n";
  WriteFile(f_Program.Folder() + QStringLiteral("Options.ini"), settings);
  // Only --write changes the checksums.
  ASSERT_EQ(Run({QStringLiteral("--erase"), QStringLiteral("0,0"), QStringLiteral("--write")}).Code, 0);
  EXPECT_EQ(ReadFile(f_Program.Folder() + QStringLiteral("Options.ini")), settings);
  EXPECT_NE(Checksums(f_Campaign), before);
}

TEST_F(CliSmall, WriteChangesOnlyTheEditedLinesAndSaysSo) {
  const QByteArray original = ReadFile(Strat());
  const QStringList edits = {QStringLiteral("--erase"), QStringLiteral("1,2"), QStringLiteral("--place"),
                             QStringLiteral("0,2,silk")};
  // --diff prints a unified diff of descr_strat.txt without touching the file. The text keeps the
  // file's LF line ends and its own spacing, and the lines the reader rejected stay in as context.
  const TRun diff = Run(edits + QStringList{QStringLiteral("--diff")});
  ASSERT_EQ(diff.Code, 0) << diff.Show();
  EXPECT_EQ(ReadFile(Strat()), original);
  const QString file = QDir::toNativeSeparators(Strat());
  // One hunk with 8 lines on each side. Iron's line at 1,2 is removed, and the new silk line is
  // added after gold, the last accepted line, ahead of the two faulty lines.
  EXPECT_EQ(diff.OutText().toStdString(),
            (QStringLiteral("--- %1\n+++ %1\n@@ -1,8 +1,8 @@\n ; start of the script\n resource\twine,\t0,\t0\n"
                            "-resource\tiron,\t1,\t2\n resource silk, 2, 0\n resource\tWine,\t0,\t0\n"
                            " resource\tgold,\t3,\t2\n+resource\tsilk,\t0,\t2\n resources\twine,\t1,\t1\n"
                            " resource\twine,\t1x,\t1\n")
                 .arg(file))
                .toStdString());

  const TRun write =
      Run(edits + QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--write")});
  ASSERT_EQ(write.Code, 0) << write.Show();
  // Of the file's accepted lines, wine, the space-separated silk, Wine and gold are kept (4), iron
  // is removed (1), and silk 0,2 is added (1). The duplicate Wine at 0,0 stays as written.
  EXPECT_TRUE(
      write.ErrText().contains(QStringLiteral("%1 written: 4 resource lines kept, 1 removed, 1 added.").arg(file)))
      << write.Show();
  // The previous content is kept as descr_strat.txt.bak.
  EXPECT_EQ(ReadFile(Strat() + QStringLiteral(".bak")), original);
  EXPECT_EQ(ReadFile(Strat()), QByteArray("; start of the script\nresource\twine,\t0,\t0\nresource silk, 2, 0\n"
                                          "resource\tWine,\t0,\t0\nresource\tgold,\t3,\t2\n"
                                          "resource\tsilk,\t0,\t2\nresources\twine,\t1,\t1\n"
                                          "resource\twine,\t1x,\t1\n"));
  // The same edits again change nothing: nothing is written, nothing printed by --diff.
  const QDateTime written = QFileInfo(Strat()).lastModified();
  // The file already holds these edits, so the diff is empty and stdout gets nothing. The
  // unchanged modification time shows that no write happened.
  const TRun again = Run(edits + QStringList{QStringLiteral("--diff"), QStringLiteral("--write")});
  ASSERT_EQ(again.Code, 0) << again.Show();
  EXPECT_TRUE(again.Out.isEmpty()) << again.Show();
  EXPECT_EQ(QFileInfo(Strat()).lastModified(), written);
}

TEST_F(CliSmall, WriteRefusesAFileThatCannotBeWritten) {
  // A file that changes while the run reads it cannot be staged here; a
  // folder in the place of the backup stops the first write of a run.
  const QByteArray original = ReadFile(Strat());
  // A folder at the backup's path makes the backup fail. The run must then exit 1, name the .bak
  // path, and leave descr_strat.txt as it was.
  QDir().mkpath(Strat() + QStringLiteral(".bak"));
  const TRun run = Run({QStringLiteral("--erase"), QStringLiteral("0,0"), QStringLiteral("--write")});
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("descr_strat.txt.bak"))) << run.Show();
  EXPECT_EQ(ReadFile(Strat()), original);
}

TEST_F(CliSmall, BadArgumentsExitWithTwo) {
  // Each row is an option and its value, where nullptr means the option is passed alone. The rows
  // cover malformed cells and numbers, out-of-range values, a value-taking option with nothing
  // after it, "=value" on a switch, and --unique or --with-silk on their own. They also cover an
  // unknown name (copper) and a cell past the map's width. Examples: --select 7 is past the three
  // regions, --scale allows neither 0 nor 257, and x 4 is past 4 columns.
  const char* cases[][2] = {
      {"--bogus", nullptr},
      {"positional", nullptr},
      {"--select", "1,x"},
      {"--select", "-1"},
      {"--select", "7"},
      {"--place", "1,2"},
      {"--place", "1,2,two words"},
      {"--place", "a,2,wine"},
      {"--erase", "1"},
      {"--erase", "1,99999"},
      {"--add-random", "-1"},
      {"--add-random", "40000"},
      {"--unique", nullptr},
      {"--with-silk", nullptr},
      {"--seed", "x"},
      {"--scale", "0"},
      {"--scale", "257"},
      {"--print", "everything"},
      {"--print", "hover:1"},
      {"--render", "map.xyz"},
      {"--no-border=1", nullptr},
      {"--print", nullptr},
      {"--campaign", nullptr},
      {"--lang", "de"},
      {"--lang", nullptr},
      {"--check=1", nullptr},
      {"--place", "1,2,copper"},
      {"--place", "4,0,wine"},
  };
  for (const auto& c : cases) {
    QStringList arguments = {QString::fromUtf8(c[0])};
    if (c[1])
      arguments << QString::fromUtf8(c[1]);
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Code, 2) << c[0] << " " << (c[1] ? c[1] : "") << "\n" << run.Show();
    // Exit code 2 comes with the usage text in the default language, Russian, on stderr and
    // nothing on stdout.
    EXPECT_TRUE(run.ErrText().contains(QStringLiteral("Вызов: caravan-cli"))) << run.Show();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Show();
  }
  // The same in English, whether --lang comes before the fault or after it.
  for (const QStringList& arguments :
       {QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--bogus")},
        QStringList{QStringLiteral("--bogus"), QStringLiteral("--lang=en")}}) {
    // --lang sets the language of the error message whether it is parsed before or after the
    // faulty argument, and the "--lang=en" form is accepted too.
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Code, 2) << run.Show();
    EXPECT_TRUE(run.ErrText().contains(QStringLiteral("unknown argument \"--bogus\"."))) << run.Show();
    EXPECT_TRUE(run.ErrText().contains(QStringLiteral("Usage: caravan-cli"))) << run.Show();
  }
}

// The Language key of Options.ini sets the language of a run and --lang
// overrides it; the texts the game reads never change with it.
TEST_F(CliSmall, LanguageFromTheSettingsOrTheArgument) {
  const QStringList print = {QStringLiteral("--print"),   QStringLiteral("list"),    QStringLiteral("--print"),
                             QStringLiteral("hover:7,2"), QStringLiteral("--print"), QStringLiteral("strat")};
  // The languages differ only in interface texts: the list heading, the nameless region's numbered
  // name, and iron's display name in hover. The strategy lines are identical.
  const QString russian =
      QStringLiteral("Все регионы\r\n1: 10 20 30 Region_A|Town_A\r\n2: 40 50 60 Region_B|Town_B\r\n"
                     "3: 41 140 233 Регион №4\r\n1,2 iron (Железо)  RGB=10 20 30 Region_A|Town_A\r\n") +
      kStratLines;
  const QString english = QStringLiteral("All regions\r\n1: 10 20 30 Region_A|Town_A\r\n2: 40 50 60 Region_B|Town_B\r\n"
                                         "3: 41 140 233 Region 4\r\n1,2 iron  RGB=10 20 30 Region_A|Town_A\r\n") +
                          kStratLines;
  const QString options = f_Program.Folder() + QStringLiteral("Options.ini");
  struct Case {
    const char* key; // nullptr: no Options.ini
    const char* argument;
    // A reference to russian or english, both of which outlive the cases array.
    const QString& expected;
  };
  // The Options.ini value is trimmed and case-insensitive, so " EN " gives English. An unknown
  // value such as de falls back to Russian, while --lang overrides the file either way.
  const Case cases[] = {
      {nullptr, nullptr, russian}, {"en", nullptr, english}, {" EN ", nullptr, english}, {"ru", nullptr, russian},
      {"de", nullptr, russian},    {"en", "ru", russian},    {nullptr, "en", english},
  };
  for (const Case& c : cases) {
    // Removes the previous case's file, so a nullptr key really means no Options.ini.
    QFile::remove(options);
    if (c.key)
      WriteFile(options, QByteArray("[Interface]\r\nLanguage=") + c.key + "\r\n");
    QStringList arguments = print;
    if (c.argument)
      arguments << QStringLiteral("--lang") << QString::fromLatin1(c.argument);
    const TRun run = Run(arguments);
    ASSERT_EQ(run.Code, 0) << run.Show();
    EXPECT_EQ(run.OutText().toStdString(), c.expected.toStdString())
        << (c.key ? c.key : "-") << " " << (c.argument ? c.argument : "-");
  }
  // --lang is for the run: the key stays as it was.
  WriteFile(options, "[Interface]\r\nLanguage=ru\r\n");
  // Only the side effect on Options.ini matters; the run's result is ignored.
  Run({QStringLiteral("--lang"), QStringLiteral("en")});
  EXPECT_TRUE(ReadFile(options).contains("Language=ru")) << ReadFile(options).toStdString();
}

// A large picture takes time: the size comes first, on stderr; one that cannot
// be held is refused before any work, with a scale that fits.
TEST_F(CliSmall, RenderSaysTheSizeOrRefuses) {
  QTemporaryDir out;
  const QString png = out.path() + QStringLiteral("/map.png");
  // The size line comes last on stderr, after the reader's warnings, in the language --lang chose.
  TRun run = Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--render"), png});
  ASSERT_EQ(run.Code, 0) << run.Show();
  // After the reader's warnings about the small campaign's faulty lines.
  EXPECT_TRUE(run.ErrText().endsWith(
      QStringLiteral("\r\ncaravan-cli: writing a picture of 24 x 18 pixels (1 MB) to %1\r\n").arg(png)))
      << run.Show();
  run = Run({QStringLiteral("--render"), png});
  EXPECT_TRUE(
      run.ErrText().endsWith(QStringLiteral("\r\ncaravan-cli: запись рисунка 24 x 18 точек (1 МБ) в %1\r\n").arg(png)))
      << run.Show();
  QFile::remove(png);

  // 100 x 100 cells at scale 255 make 25500 x 25500 pixels, 2.4 GB.
  QTemporaryDir big;
  WriteSmallCampaign(big.path(), big.path());
  // A 100 × 100 map filled with one region colour and empty features. At scale 255 that gives 100
  // × 255 = 25500 pixels a side.
  WriteFile(big.path() + QStringLiteral("/map_regions.tga"), MakeTga(100, 100, std::vector<int32_t>(10000, kA)));
  WriteFile(big.path() + QStringLiteral("/map_features.tga"), MakeTga(100, 100, std::vector<int32_t>(10000, 0)));
  run = f_Program.Run({QStringLiteral("--campaign"), big.path(), QStringLiteral("--scale"), QStringLiteral("255"),
                       QStringLiteral("--render"), png});
  // The picture is refused with exit 1 before any writing. The message names the size and the
  // largest scale that fits, 231, and neither a "запись" line nor a file appears.
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("25500 x 25500"))) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QStringLiteral("поместится масштаб 231 или меньше"))) << run.Show();
  EXPECT_FALSE(run.ErrText().contains(QStringLiteral("запись"))) << run.Show();
  EXPECT_FALSE(QFileInfo::exists(png));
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
  // The cases are a missing --strat file, a campaign folder that does not exist, an empty folder,
  // and a picture path inside a subfolder that does not exist.
  const Case cases[] = {
      {{QStringLiteral("--strat"), missingStrat}, missingStrat},
      {{QStringLiteral("--campaign"), badFolder}, badFolder},
      {{QStringLiteral("--campaign"), empty.path()}, empty.path()},
      {{QStringLiteral("--render"), unwritable}, unwritable},
  };
  for (const Case& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.Code, 1) << run.Show();
    const QString named = QDir::toNativeSeparators(c.named); // as the system writes paths
    EXPECT_TRUE(run.ErrText().contains(named)) << named.toStdString() << "\n" << run.Show();
  }
  // A campaign picture that is missing, and the program's own resources.txt.
  QFile::remove(f_Campaign + QStringLiteral("/map_features.tga"));
  // A run with no extra arguments still loads the campaign, so the missing map_features.tga makes
  // it exit 1.
  TRun run = Run({});
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QDir::toNativeSeparators(f_Campaign + QStringLiteral("/map_features.tga"))))
      << run.Show();
  // Rewrites the campaign files, restoring the removed picture, so the failure below can come only
  // from the program's resource table.
  WriteSmallCampaign(f_Campaign, f_Campaign);
  // Built with an empty QString. The run is expected to exit 1, naming resources.txt in bare's
  // folder.
  const TProgram bare{QString()};
  run = bare.Run({QStringLiteral("--campaign"), f_Campaign});
  EXPECT_EQ(run.Code, 1) << run.Show();
  EXPECT_TRUE(run.ErrText().contains(QDir::toNativeSeparators(bare.Folder() + QStringLiteral("resources.txt"))))
      << run.Show();
}

// The version is the build's, the CMake project's, in a form scripts compare.
TEST(Cli, VersionIsTheProjects) {
  const TProgram program;
  const TRun run = program.Run({QStringLiteral("--version")});
  ASSERT_EQ(run.Code, 0) << run.Show();
  // CARAVAN_VERSION is a string literal joined to the text at compile time. The regex accepts two
  // or three dot-separated numbers.
  EXPECT_EQ(run.OutText(), QStringLiteral("caravan-cli " CARAVAN_VERSION "\n"));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$")).match(QStringLiteral(CARAVAN_VERSION)).hasMatch());
}

TEST(Cli, HelpDocumentsEveryOptionInBothLanguages) {
  const TProgram program;
  const TRun russian = program.Run({QStringLiteral("--help")});
  const TRun english = program.Run({QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("en")});
  ASSERT_EQ(russian.Code, 0) << russian.Show();
  ASSERT_EQ(english.Code, 0) << english.Show();
  // Option names and fixed values such as ru|en and strat read the same in both languages, and
  // each must appear in each help text.
  for (const char* option :
       {"--lang ru|en",        "--campaign",      "--strat",       "--select all",    "--select N,M", "--erase X,Y",
        "--create-missing",    "--add-random N",  "--unique",      "--with-silk",     "--seed S",     "--scale S",
        "--no-border",         "--no-res-border", "--print strat", "--print regions", "--print list", "--print memo",
        "--print hover:XX,YY", "--print economy"}) {
    EXPECT_TRUE(russian.OutText().contains(QString::fromUtf8(option))) << option;
    EXPECT_TRUE(english.OutText().contains(QString::fromUtf8(option))) << option;
  }
  for (const char* option :
       {"--write", "--diff", "--force", "--check", "--version", "--region-resource", "--print region-resources"}) {
    EXPECT_TRUE(russian.OutText().contains(QString::fromUtf8(option))) << option;
    EXPECT_TRUE(english.OutText().contains(QString::fromUtf8(option))) << option;
  }
  // Placeholders are translated, such as NAME/ИМЯ and FILE/ФАЙЛ, so these texts are checked per
  // language.
  for (const char* text :
       {"--place X,Y,NAME", "--render FILE", "--find NAME", "Exit codes", "3 --check found an error"})
    EXPECT_TRUE(english.OutText().contains(QString::fromUtf8(text))) << text;
  for (const char* text : {"--place X,Y,ИМЯ", "--render ФАЙЛ", "--find ИМЯ", "Коды выхода"})
    EXPECT_TRUE(russian.OutText().contains(QString::fromUtf8(text))) << text;
}

} // namespace

namespace {

// --icons: a mod whose type list names wine's icon; iron's icon comes from
// the program's images/resources/; silk has none and stays a square.
TEST(CliIcons, RenderDrawsTheTypesIconsFromSixteenPixelsACell) {
  TProgram program;
  QTemporaryDir mod;
  const QString data = mod.path() + QStringLiteral("/data");
  QDir().mkpath(data + QStringLiteral("/world/maps/base"));
  QDir().mkpath(data + QStringLiteral("/world/maps/campaign/imperial_campaign"));
  QDir().mkpath(data + QStringLiteral("/ui/resources"));
  // The program's own icon folder, where iron's icon is found.
  QDir().mkpath(program.Folder() + QStringLiteral("images/resources"));
  // A mod's data tree: the base map in world/maps/base, and the campaign in the imperial_campaign
  // folder. The third argument is its resource text: wine 0,0, iron 1,2, silk 2,0.
  WriteSmallCampaign(data + QStringLiteral("/world/maps/base"),
                     data + QStringLiteral("/world/maps/campaign/imperial_campaign"),
                     QStringLiteral("resource\twine,\t0,\t0\nresource\tiron,\t1,\t2\nresource\tsilk,\t2,\t0\n"));
  // The icon line uses backslashes and mixed case while the file on disk is lower-case under
  // ui/resources, yet the render must still find it.
  WriteFile(data + QStringLiteral("/descr_sm_resources.txt"),
            "type\twine\nicon data\\UI\\Resources\\Resource_Wine.tga\ntype\tiron\ntype\tsilk\n");
  // Pixel values packed with red in the low byte, as the qRgb expectations below show. 1 | 2 << 8
  // | 250 << 16 reads back as qRgb(1, 2, 250).
  const int32_t wineIcon = 1 | 2 << 8 | 250 << 16, ironIcon = 250 | 3 << 8 | 4 << 16;
  WriteFile(data + QStringLiteral("/ui/resources/resource_wine.tga"),
            MakeTga(8, 8, std::vector<int32_t>(64, wineIcon)));
  WriteFile(program.Folder() + QStringLiteral("images/resources/iron.tga"),
            MakeTga(8, 8, std::vector<int32_t>(64, ironIcon)));
  QTemporaryDir out;
  // Renders with a fixed seed and converts to RGB32, so pixels compare directly with qRgb values.
  const auto render = [&](const QStringList& options, const QString& name) {
    const QString file = out.path() + u'/' + name;
    // One seed: the types not in resources.txt get the same colours each run.
    const TRun run = program.Run(
        QStringList{QStringLiteral("--campaign"), mod.path(), QStringLiteral("--seed"), QStringLiteral("1")} + options +
        QStringList{QStringLiteral("--render"), file});
    EXPECT_EQ(run.Code, 0) << run.Show();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  };
  const QImage icons =
      render({QStringLiteral("--scale"), QStringLiteral("16"), QStringLiteral("--icons")}, QStringLiteral("a.png"));
  const QImage squares = render({QStringLiteral("--scale"), QStringLiteral("16")}, QStringLiteral("b.png"));
  // The centre of cell (x, y) at 16 pixels a cell, with y flipped for the 3-row map. For example,
  // cell (1,2) gives (24, 8) and cell (0,0) gives (8, 40).
  const auto middle = [](int x, int y) { return QPoint(x * 16 + 8, (2 - y) * 16 + 8); };
  EXPECT_EQ(icons.pixel(middle(0, 0)), qRgb(1, 2, 250));
  EXPECT_EQ(icons.pixel(middle(1, 2)), qRgb(250, 3, 4));
  // Silk has no icon in either place, so it looks as in the square rendering. Wine's square
  // differs from its icon colour, which proves the icon was drawn.
  EXPECT_EQ(icons.pixel(middle(2, 0)), squares.pixel(middle(2, 0)));
  EXPECT_NE(squares.pixel(middle(0, 0)), qRgb(1, 2, 250));
  // The cell's top-left pixel belongs to the frame, which is the same with or without icons.
  EXPECT_EQ(icons.pixel(middle(0, 0) - QPoint(8, 8)), squares.pixel(middle(0, 0) - QPoint(8, 8))); // the frame
  // Below 16 pixels a cell the switch changes nothing.
  EXPECT_EQ(
      render({QStringLiteral("--scale"), QStringLiteral("15"), QStringLiteral("--icons")}, QStringLiteral("c.png")),
      render({QStringLiteral("--scale"), QStringLiteral("15")}, QStringLiteral("d.png")));
}

} // namespace
