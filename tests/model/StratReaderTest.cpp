// SPDX-License-Identifier: MIT
// Reading the resource lines of descr_strat.txt: which lines place a resource,
// which are passed over, and the two warnings word for word.
#include "SmallMap.h"
#include "catalogue/FileError.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Only ever passed to LoadRes as the file name, so it appears in warnings; the expected texts pass
// it through QDir::toNativeSeparators, as the reader's warnings do.
const QString kStrat = QStringLiteral("C:/Games/campaign/descr_strat.txt");
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);

// Lets the rows be written as UTF-8 literals, Cyrillic included, and compared as QString.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Two regions on a 4 x 3 map: A holds columns 0 and 1, B columns 2 and 3.
class StratReader : public ::testing::Test {
protected:
  // The catalogue lists four names, one per line: English name, a tab, the shown name. Hidden and
  // unknown names are tested at the end of the file.
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};

  // The picture lists colours row by row from the top, and each row is kA, kA, kB, kB. So every
  // cell in columns 0 and 1 belongs to Region_A and every cell in columns 2 and 3 to Region_B.
  std::unique_ptr<TSmallMap> MakeMap() {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    return std::make_unique<TSmallMap>(descr, 4, 3,
                                       std::vector<TColor>{kA, kA, kB, kB, kA, kA, kB, kB, kA, kA, kB, kB});
  }

  // A fresh map that has read the given lines.
  std::unique_ptr<TSmallMap> Read(const QStringList& lines) {
    // Each call builds a new map, so no row's resources or warnings carry over into the next row.
    auto map = MakeMap();
    (*map)->LoadRes(lines, kStrat);
    return map;
  }
};

// Rebuilds the format warning word for word: file name, 1-based line number, CR LF, then the raw
// line. For example, the third line read gives "в строке 3".
QString FormatWarning(int lineNo, const QString& line) {
  return QStringLiteral("Ошибка формата в файле \"") + QDir::toNativeSeparators(kStrat) +
         QStringLiteral("\" в строке ") + QString::number(lineNo) + QStringLiteral(":\r\n") + line;
}

// Appends one quoted sentence per rejected number, in the order passed. Callers list the quantity
// before the coordinates, as the reader reports them.
QString NumberWarning(int lineNo, const QString& line, const QStringList& numbers) {
  QString text = QStringLiteral("Ошибка чтения числа в файле \"") + QDir::toNativeSeparators(kStrat) +
                 QStringLiteral("\" в строке ") + QString::number(lineNo) + QStringLiteral(":\r\n") + line;
  for (const QString& number : numbers)
    text += QStringLiteral("\r\n\"") + number + QStringLiteral("\" не является корректным целым числом.");
  return text;
}

// An amount of -1 means the line gave no quantity. With four numbers the first is the quantity and
// the last two are x and y. For example, "1, 0, 2" gives amount 1 at (0, 2). Whole-valued decimals
// pass, so 0.1e1 and 20E-1 give 1 and 2. 65537 and 65538 keep their low 16 bits: 65537 - 65536 = 1
// and 65538 - 65536 = 2.
TEST_F(StratReader, AcceptsEveryFormCampaignsWrite) {
  struct Row {
    const char* line;
    const char* eng;
    int x, y, amount;
  };
  const Row rows[] = {
      {"resource\twine,\t1,\t2", "wine", 1, 2, -1},
      {"RESOURCE\twine,\t1,\t2", "wine", 1, 2, -1},
      {"ReSoUrCe\twine,\t1,\t2", "wine", 1, 2, -1},
      {"resource\tWINE,\t1,\t2", "wine", 1, 2, -1}, // the catalogue's spelling wins
      {"resource\tiron, 3,\t0", "iron", 3, 0, -1},  // tabs and blanks mixed
      {"resource wine, 1, 0, 2", "wine", 0, 2, 1},  // blanks only, with a quantity
      {"resource\twine,\t7,\t3\t,\t1\t\t;\tPalma", "wine", 3, 1, 7},
      {"resource\tiron, 1,\t2,\t1", "iron", 2, 1, 1},
      {"resource\twine, 0, 1, 2", "wine", 1, 2, 0},
      {" \t resource\twine,\t1,\t2", "wine", 1, 2, -1}, // indented
      {"resource\twine,\t1,\t2,", "wine", 1, 2, -1},    // a trailing comma
      {"resource\twine,\t1,\t2\t;\tcomment", "wine", 1, 2, -1},
      {"resource\twine,\t1,\t2;x, y, z", "wine", 1, 2, -1}, // the comment may hold commas
      {"resource\twine\t,\t1\t,\t2", "wine", 1, 2, -1},     // blanks before the commas
      {"resource\t\twine,\t\t1,\t\t2", "wine", 1, 2, -1},   // doubled tabs
      {"resource\twine,\t+1,\t2.0", "wine", 1, 2, -1},
      {"resource\twine,\t0.1e1,\t20E-1", "wine", 1, 2, -1},
      {"resource\twine,\t65537,\t65538", "wine", 1, 2, -1}, // the low 16 bits
  };
  // For each row, the resource must be the only one placed, its cell must hold only it, and it
  // must share that cell's region. For example, (1, 2) lies in column 1 and so in Region_A.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    auto map = Read({U(row.line)});
    EXPECT_TRUE(map->Warnings.Texts.isEmpty()) << map->Warnings.Texts.join(u'|').toStdString();
    ASSERT_EQ((*map)->ResVisibleCount(), 1);
    const TRes* res = (*map)->GetResVisible(0);
    EXPECT_EQ(res->Eng(), U(row.eng));
    EXPECT_EQ(res->x(), row.x);
    EXPECT_EQ(res->y(), row.y);
    EXPECT_EQ(res->Amount(), row.amount);
    const TCell* cell = (*map)->GetCell(row.x, row.y);
    ASSERT_EQ(cell->ResCount(), 1);
    EXPECT_EQ(cell->Res(), res);
    EXPECT_EQ(res->Region(), cell->Region());
  }
}

// The reader claims a line only when its first word begins with "resource" in any case. "res",
// "resourc", "xresource" and comments are passed over silently, while "resources" warns (see the
// next test).
TEST_F(StratReader, PassesOverOtherStatementsWithoutAWord) {
  const char* lines[] = {
      "",
      "\t \t",
      "; resource\twine,\t1,\t2",
      ";resource\twine,\t1,\t2",
      "res\twine,\t1,\t2",
      "resourc wine, 1, 2",
      "xresource\twine,\t1,\t2",
      "\"resource\"\twine,\t1,\t2",
      "character\tresource, named character, 1, 2",
      "faction\tslave, ai_label slave_faction",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // Taken before each read to show that a passed-over line adds no name to the catalogue, unlike
    // an unknown resource name.
    const int16_t names = engine.engine().ResNameCount();
    auto map = Read({U(line)});
    EXPECT_TRUE(map->Warnings.Texts.isEmpty());
    EXPECT_EQ((*map)->ResVisibleCount(), 0);
    EXPECT_EQ(engine.engine().ResNameCount(), names);
  }
}

// A single trailing comma is accepted, but two commas give this warning. So do a first word that
// only begins with "resource", a missing name or comma, two or five numbers, an empty field, and a
// name with a blank.
TEST_F(StratReader, FaultyFormGivesTheFormatWarningAndPlacesNothing) {
  const char* lines[] = {
      "resources\twine,\t1,\t2",
      "resource_pool\twine, 1, 2",
      "RESOURCES wine, 1, 2",
      "resource;wine, 1, 2", // ";" does not end the first word
      "resource",
      "resource\t",
      "resource\t; wine,\t1,\t2",
      "resource\twine\t1,\t2", // a missing comma after the name
      "resource\twine,\t1",
      "resource\twine,\t1,\t",
      "resource\twine,\t1,\t2,\t3,\t4",
      "resource\twine,\t1,\t2,,",
      "resource\t,\t1,\t2",
      "resource,wine,1,2",
      "resource\twine,\t,\t2",
      "resource\twine,,1,2",
      "resource\tolive oil,\t1,\t2",
      "resource\tolive\toil,\t1,\t2",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    auto map = Read({U(line)});
    EXPECT_EQ(map->Warnings.Texts, QStringList{FormatWarning(1, U(line))});
    EXPECT_EQ((*map)->ResVisibleCount(), 0);
  }
}

// One warning per line lists every bad number. ASCII letters are quoted upper-cased as the reader
// sees them ("169d" becomes "169D"), while "2д" keeps its letter. Fractions, negatives, inner
// blanks, hex and 2147483648 are rejected, though 65537 passes. 1.25e1 is 12.5 and is quoted,
// while 1.2e1 is 12 and only "q" is.
TEST_F(StratReader, BadNumbersAreQuotedQuantityFirst) {
  struct Row {
    const char* line;
    std::vector<const char*> quotes;
  };
  const Row rows[] = {
      {"resource\twine,\t12.5,\t-3", {"12.5", "-3"}},
      {"resource wine, 2, 216, 169d", {"169D"}}, // raised as the reader sees it
      {"resource\twine,\t1 2,\t0", {"1 2"}},
      {"resource\twine,\t0x10,\t0", {"0X10"}},
      {"resource\twine,\t2147483648,\t0", {"2147483648"}},
      {"resource\twine,\t99999999999999999999,\t0", {"99999999999999999999"}},
      {"resource\twine,\t1e400,\t0", {"1E400"}},
      {"resource\twine,\t1.25e1,\tq", {"1.25E1", "Q"}},
      {"resource\twine,\t1.2e1,\tq", {"Q"}}, // 1.2e1 is the whole number 12
      {"resource\twine,\t1,\t2д", {"2д"}},   // only ASCII letters are raised
      {"resource\twine, x1, 2, 3", {"X1"}},
      {"resource\twine, -1, x, 3", {"-1", "X"}},
      {"resource\twine, 1.5, 1, y", {"1.5", "Y"}},
      {"resource\twine, a, b, c", {"A", "B", "C"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    QStringList quotes;
    for (const char* q : row.quotes)
      quotes.append(U(q));
    auto map = Read({U(row.line)});
    EXPECT_EQ(map->Warnings.Texts, QStringList{NumberWarning(1, U(row.line), quotes)});
    // Any bad number in a line places nothing from that line.
    EXPECT_EQ((*map)->ResVisibleCount(), 0);
  }
}

TEST_F(StratReader, WarningsNameFileAndLineAndReadingGoesOn) {
  auto map = Read({QStringLiteral("; descr_strat.txt"), QString(), QStringLiteral("resources\twine,\t1,\t2"),
                   QStringLiteral("resource\twine,\t12.5,\t-3"), QStringLiteral("resource\tiron,\t1,\t0")});
  // The second warning is spelled out literally rather than through NumberWarning, to pin the
  // exact text.
  const QStringList expected{
      FormatWarning(3, QStringLiteral("resources\twine,\t1,\t2")),
      QStringLiteral("Ошибка чтения числа в файле \"") + QDir::toNativeSeparators(kStrat) +
          QStringLiteral("\" в строке 4:\r\n"
                         "resource\twine,\t12.5,\t-3\r\n"
                         "\"12.5\" не является корректным целым числом.\r\n"
                         "\"-3\" не является корректным целым числом."),
  };
  EXPECT_EQ(map->Warnings.Texts, expected);
  ASSERT_EQ((*map)->ResVisibleCount(), 1);
  EXPECT_EQ((*map)->GetResVisible(0)->Eng(), u"iron");
}

// The second wine line names the same cell and adds no resource, so only two are placed. Iron on
// that cell is kept after wine, in the order of the lines.
TEST_F(StratReader, SameNameAtOneCellOnceAndNamesShareCells) {
  auto map = Read({QStringLiteral("resource\twine,\t1,\t2"), QStringLiteral("resource wine, 5, 1, 2"),
                   QStringLiteral("resource\tiron,\t1,\t2")});
  EXPECT_EQ((*map)->ResVisibleCount(), 2);
  const TCell* cell = (*map)->GetCell(1, 2);
  ASSERT_EQ(cell->ResCount(), 2);
  EXPECT_EQ(cell->GetRes(0)->Eng(), u"wine");
  EXPECT_EQ(cell->GetRes(1)->Eng(), u"iron");
}

// The unknown "Amber_X" joins the catalogue once, at index names, with its first spelling and not
// visible. "amber_x" matches it regardless of case, so both cells point to the one name.
TEST_F(StratReader, HiddenAndUnknownNamesArePlacedAndUnknownOnesKeepTheirSpelling) {
  const int16_t names = engine.engine().ResNameCount();
  auto map = Read({QStringLiteral("resource\tdogs,\t0,\t0"), QStringLiteral("resource\tAmber_X,\t1,\t0"),
                   QStringLiteral("resource\tamber_x,\t2,\t0")});
  EXPECT_TRUE(map->Warnings.Texts.isEmpty());
  ASSERT_EQ(engine.engine().ResNameCount(), names + 1);
  const TResName* amber = engine.engine().GetResName(names);
  EXPECT_EQ(amber->Eng(), u"Amber_X");
  EXPECT_FALSE(amber->Visible());
  EXPECT_EQ((*map)->GetCell(0, 0)->Res()->Eng(), u"dogs");
  EXPECT_EQ((*map)->GetCell(1, 0)->Res()->ResName(), amber);
  EXPECT_EQ((*map)->GetCell(2, 0)->Res()->ResName(), amber);
}

// x = 4 is one column past the 4-wide grid. y = 40000 wraps to 40000 - 65536 = -25536. Both
// resources go to the last region, which has kVoidColor, and the second has no cell.
TEST_F(StratReader, CoordinatesOffTheGridGoToTheVoidRegion) {
  auto map = Read({QStringLiteral("resource\twine,\t4,\t0"), QStringLiteral("resource\twine,\t0,\t40000")});
  ASSERT_EQ((*map)->ResVisibleCount(), 2);
  const TRegion* last = (*map)->GetRegion((*map)->RegionHigh());
  EXPECT_EQ(last->Color(), kVoidColor);
  EXPECT_EQ((*map)->GetResVisible(0)->Region(), last);
  EXPECT_EQ((*map)->GetResVisible(1)->Region(), last);
  EXPECT_EQ((*map)->GetResVisible(1)->y(), -25536);
  EXPECT_EQ((*map)->GetResVisible(1)->Cell(), nullptr);
  // One void region, announced once in the region list.
  EXPECT_EQ(map->List.Count(), 4);
  EXPECT_EQ(map->List.Text(3), u"3: void Регион №4");
}

TEST_F(StratReader, ReadsTheFileAsGivenAndNamesAMissingOne) {
  const QString path = engine.Path(QStringLiteral("descr_strat.txt"));
  WriteFile(path, Utf8Bom(QStringLiteral("campaign\tkethara\r\nresource\twine,\t1,\t2\r\nresources\tx\r\n")));
  auto map = MakeMap();
  (*map)->LoadResFromFile(path);
  EXPECT_EQ((*map)->ResVisibleCount(), 1);
  ASSERT_EQ(map->Warnings.Texts.size(), 1);
  EXPECT_EQ(map->Warnings.Texts[0], QStringLiteral("Ошибка формата в файле \"") + QDir::toNativeSeparators(path) +
                                        QStringLiteral("\" в строке 3:\r\nresources\tx"));

  const QString missing = engine.Path(QStringLiteral("nowhere/descr_strat.txt"));
  try {
    (*map)->LoadResFromFile(missing);
    FAIL() << "a missing file must not read as empty";
  } catch (const TFileError& e) {
    EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(missing))) << e.what();
  }
}

} // namespace
