// SPDX-License-Identifier: MIT
// Writing the edits back into descr_strat.txt: only the lines of erased
// resources go, new resources come after the last resource line, every other
// byte stays.
#include "SmallMap.h"
#include "model/StratWriter.h"
#include "tests/catalogue/QtPrinters.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Two regions on a 4 x 3 map: A holds columns 0 and 1, B columns 2 and 3.
// The catalogue knows wine, iron, silk and dogs (hidden).
class StratRewrite : public ::testing::Test {
protected:
  // Tests fetch names by index in this order: 0 wine, 1 iron, 2 silk, 3 dogs. Dogs gets no line
  // when placed.
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};
  QTemporaryDir dir;

  // The bytes go to disk and are read through LoadResFromFile, so the map keeps the StratScript
  // that RewriteStrat later compares against.
  std::unique_ptr<TSmallMap> Load(const QByteArray& bytes) {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    auto map =
        std::make_unique<TSmallMap>(descr, 4, 3, std::vector<TColor>{kA, kA, kB, kB, kA, kA, kB, kB, kA, kA, kB, kB});
    const QString path = dir.filePath(QStringLiteral("descr_strat.txt"));
    WriteFile(path, bytes);
    (*map)->LoadResFromFile(path);
    return map;
  }
  static TStratRewrite Rewrite(const TSmallMap& map) { return RewriteStrat(*map->StratScript(), *map); }
  // A step on an existing line (OldLine >= 0) is shown by that line's text in the script. A new
  // line has no old line and carries its own Text.
  static QStringList Marked(const TStratRewrite& rewrite, TStratRewrite::TStep::TKind kind, const TSmallMap& map) {
    QStringList lines;
    for (const auto& step : rewrite.Steps)
      if (step.Kind == kind)
        lines << (step.OldLine >= 0 ? map->StratScript()->LineText(step.OldLine) : step.Text);
    return lines;
  }
};

using TKind = TStratRewrite::TStep::TKind;

// Puts the bytes FF FE in front of the UTF-16 LE text, so the file starts with the little-endian
// byte-order mark.
QByteArray Utf16Le(const QString& text) {
  return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE)(text);
}

// For each encoding and line-end style, an unedited rewrite must return the exact bytes with all 3
// lines kept. One erase and one placement then touch only their own two lines.
TEST_F(StratRewrite, EveryDialectComesBackByteForByteAndChangesOneLinePerEdit) {
  const QString body = U("; Стартовый сценарий\n"
                         "campaign\timperial\n"
                         "resource\twine,\t0,\t2\n"
                         "resource iron, 2, 1   ; a comment, with commas\n"
                         "  Resource\tsilk , 1,\t0 ,\t1\t;\tПальма\n"
                         "\n"
                         "faction\tnorthmen\n");
  struct Row {
    const char* name;
    QByteArray bytes;
  };
  QString crlf = body;
  crlf.replace(u'\n', QStringLiteral("\r\n"));
  const Row rows[] = {
      {"LF, Windows-1251", Cp1251(body)},
      {"CR LF, Windows-1251", Cp1251(crlf)},
      {"UTF-8 with a byte-order mark", Utf8Bom(crlf)},
      {"UTF-16 LE", Utf16Le(body)},
      {"no line end at the end", Cp1251(body.chopped(1))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto map = Load(row.bytes);
    ASSERT_EQ((*map)->ResVisibleCount(), 3);
    const TStratRewrite untouched = Rewrite(*map);
    EXPECT_FALSE(untouched.Changed());
    EXPECT_EQ(untouched.Bytes, row.bytes);
    EXPECT_EQ(untouched.Kept, 3);

    (*map)->GetCell(2, 1)->DeleteRess();                    // iron
    (*map)->AddResVisibleByXY(3, 0, Engine->GetResName(0)); // wine in region B
    const TStratRewrite edited = Rewrite(*map);
    EXPECT_EQ(Marked(edited, TKind::Remove, *map),
              QStringList{QStringLiteral("resource iron, 2, 1   ; a comment, with commas")});
    // The silk line carries a quantity, so the new line uses four pieces: quantity 1, x 3, y 0.
    EXPECT_EQ(Marked(edited, TKind::Add, *map), QStringList{QStringLiteral("resource\twine,\t1,\t3,\t0")});
    EXPECT_EQ(edited.Kept, 2);
    // Read back, the file gives the map's resources, and its other lines are
    // those of the original.
    auto again = Load(edited.Bytes);
    EXPECT_EQ(again->List.Count(), map->List.Count());
    EXPECT_EQ((*again)->DescrStrat(), (*map)->DescrStrat());
    EXPECT_EQ(again->Warnings.Texts, QStringList());
    EXPECT_EQ(QString(QStringLiteral("%1")).arg((*again)->StratScript()->LineCount()),
              QString(QStringLiteral("%1")).arg((*map)->StratScript()->LineCount()));
  }
}

// New lines go after the last resource line, in region order, with the file's own line end.
// Without resource lines they go before the first uncommented faction line, in any case and
// indented, or at the end. An empty file gets CR LF.
TEST_F(StratRewrite, NewLinesFollowTheLastResourceLineInTheProducedForm) {
  struct Row {
    const char* name;
    const char* file;
    const char* expected;
  };
  const Row rows[] = {
      {"after the last resource line, in region order",
       "campaign\r\nresource\tiron,\t3,\t2\r\nresource\twine,\t0,\t0\r\nscript\r\n",
       "campaign\r\nresource\tiron,\t3,\t2\r\nresource\twine,\t0,\t0\r\n"
       "resource\twine,\t1,\t1\r\nresource\tiron,\t2,\t2\r\nscript\r\n"},
      {"in the quantity form when the file has quantities", "resource\tiron,\t4,\t3,\t2\nfaction\tx\n",
       "resource\tiron,\t4,\t3,\t2\nresource\twine,\t1,\t1,\t1\nresource\tiron,\t1,\t2,\t2\nfaction\tx\n"},
      {"before the first faction in a file without resource lines",
       "campaign\n;faction\tnot this one\n  FACTION\tromans\nfaction\tgauls\n",
       "campaign\n;faction\tnot this one\nresource\twine,\t1,\t1\nresource\tiron,\t2,\t2\n  FACTION\tromans\n"
       "faction\tgauls\n"},
      {"at the end, after a last line without a line end", "campaign\nfactions",
       "campaign\nfactions\nresource\twine,\t1,\t1\nresource\tiron,\t2,\t2\n"},
      {"into an empty file", "", "resource\twine,\t1,\t1\r\nresource\tiron,\t2,\t2\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto map = Load(QByteArray(row.file));
    // Placed out of region order; a hidden name gets no line.
    (*map)->AddResVisibleByXY(2, 2, Engine->GetResName(1));
    (*map)->AddResVisibleByXY(1, 1, Engine->GetResName(0));
    (*map)->AddResVisibleByXY(0, 1, Engine->GetResName(3));
    const TStratRewrite rewrite = Rewrite(*map);
    EXPECT_EQ(rewrite.Bytes, QByteArray(row.expected));
    EXPECT_EQ(rewrite.Added, 2);
  }
}

// Erasing (0, 0) removes wine, its WINE duplicate and the hidden dogs on that cell, so Removed is
// 3. Lines that placed nothing on a cell stay: iron at (9, 9) off the grid, and the two rejected
// lines behind the two warnings.
TEST_F(StratRewrite, ErasingRemovesEveryLineOfTheCellAndKeepsEverythingElse) {
  const QByteArray file = "resource\twine,\t0,\t0\n"
                          "resource\tWINE,\t0,\t0\n"   // a second line for the same resource
                          "resource\tdogs,\t0,\t0\n"   // hidden, on the same cell
                          "resource\tdogs,\t3,\t1\n"   // hidden, elsewhere
                          "resource\tgrapes,\t1,\t1\n" // a name the catalogue lacks
                          "resource\tiron,\t9,\t9\n"   // off the map
                          "resource\tiron,\t1.5,\t1\n" // rejected
                          "resources\tiron,\t1,\t1\n"  // rejected
                          "resource\tsilk,\t2,\t2\n"
                          "campaign\tx\n";
  auto map = Load(file);
  ASSERT_EQ(map->Warnings.Texts.size(), 2);

  (*map)->GetCell(0, 0)->DeleteRess();
  TStratRewrite rewrite = Rewrite(*map);
  EXPECT_EQ(rewrite.Removed, 3);
  EXPECT_EQ(rewrite.Bytes, QByteArray("resource\tdogs,\t3,\t1\nresource\tgrapes,\t1,\t1\nresource\tiron,\t9,\t9\n"
                                      "resource\tiron,\t1.5,\t1\nresources\tiron,\t1,\t1\nresource\tsilk,\t2,\t2\n"
                                      "campaign\tx\n"));

  // Erasing every cell also removes dogs at (3, 1), the unknown grapes and silk. The off-grid iron
  // and the rejected lines still remain.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y)
      (*map)->GetCell(x, y)->DeleteRess();
  rewrite = Rewrite(*map);
  EXPECT_EQ(rewrite.Bytes, QByteArray("resource\tiron,\t9,\t9\nresource\tiron,\t1.5,\t1\nresources\tiron,\t1,\t1\n"
                                      "campaign\tx\n"));
  auto again = Load(rewrite.Bytes);
  EXPECT_EQ((*again)->ResVisibleCount(), (*map)->ResVisibleCount());
  EXPECT_EQ((*again)->DescrStrat(), (*map)->DescrStrat());
}

TEST_F(StratRewrite, AResourceErasedAndPlacedAgainKeepsItsLine) {
  // Erasing a resource and placing the same name on the same cell again leaves its original line,
  // spacing and comment unchanged.
  auto map = Load("resource   wine ,  1,   0, 0 ; mine\r\n");
  (*map)->GetCell(0, 0)->DeleteRess();
  (*map)->AddResVisibleByXY(0, 0, Engine->GetResName(0));
  const TStratRewrite rewrite = Rewrite(*map);
  EXPECT_FALSE(rewrite.Changed());
  EXPECT_EQ(rewrite.Bytes, QByteArray("resource   wine ,  1,   0, 0 ; mine\r\n"));
}

TEST_F(StratRewrite, ANameWithoutCodesInTheCodePageIsNamed) {
  auto map = Load("campaign\n");
  (*map)->AddResVisibleByXY(1, 1, U("木材"), QString());
  // A name new to the catalogue is hidden and gets no line; a listed one does.
  EXPECT_TRUE(Rewrite(*map).Unencodable.isEmpty());
  // While this scope lives, Engine answers from its catalogue, so GetResName(0) is 木材. It is
  // listed and so needs a line, and the rewrite names it in Unencodable.
  TEngineScope wood(QStringLiteral("木材\tДревесина\n"));
  auto other = Load("campaign\n");
  (*other)->AddResVisibleByXY(1, 1, Engine->GetResName(0));
  EXPECT_EQ(Rewrite(*other).Unencodable, U("木材"));
}

TEST_F(StratRewrite, TheDiffShowsEachChangeWithThreeLinesOfContext) {
  QByteArray file;
  for (int i = 1; i <= 12; ++i)
    file += "line " + QByteArray::number(i) + '\n';
  file += "resource\twine,\t0,\t0\nresource\tiron,\t2,\t0\nend\n";
  auto map = Load(file);
  (*map)->GetCell(0, 0)->DeleteRess();
  (*map)->AddResVisibleByXY(3, 2, Engine->GetResName(2));
  const TStratRewrite rewrite = Rewrite(*map);
  EXPECT_EQ(UnifiedDiff(*(*map)->StratScript(), rewrite, QStringLiteral("descr_strat.txt")).toStdString(),
            std::string("--- descr_strat.txt\n+++ descr_strat.txt\n"
                        "@@ -10,6 +10,6 @@\n line 10\n line 11\n line 12\n-resource\twine,\t0,\t0\n"
                        " resource\tiron,\t2,\t0\n+resource\tsilk,\t3,\t2\n end\n"));
  // A map reloaded from the same bytes with no edits gives an empty diff.
  EXPECT_EQ(UnifiedDiff(*(*map)->StratScript(), Rewrite(*Load(file)), QStringLiteral("x")), QString());
}

} // namespace
