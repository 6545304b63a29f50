// SPDX-License-Identifier: MIT
// The remastered edition's strategy file holds its resources twice, in the
// quantity blocks "resource_quantity_enabled" and "resource_quantity_disabled":
// they are read without warnings, shown one at a time, edited in the blocks
// chosen, and written back changing only the lines edited.
#include "SmallMap.h"
#include "model/EditCommands.h"
#include "model/MapDocument.h"
#include "model/StratWriter.h"
#include "model/check/MapCheck.h"
#include "tests/catalogue/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// kA and kB are the two region colours. Load paints every pixel of the 4 x 3 picture with one of
// them, so each cell belongs to Region_A or Region_B.
const TColor kA = Rgb(10, 20, 30);
const TColor kB = Rgb(40, 50, 60);

// Reads a UTF-8 literal into a QString, so the Cyrillic in the texts and expected rows survives
// until Cp1251 turns it into the file's bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Both blocks place the same resources, with other quantities.
const char* const kEqual = "; Стратегия кампании\n"
                           "campaign\timperial\n"
                           "resource_quantity_enabled\n"
                           "resource\twine,\t2,\t0,\t0\n"
                           "resource\tiron,\t3,\t3,\t2\t; Поселение\n"
                           "end\n"
                           "resource_quantity_disabled\n"
                           "resource\twine,\t1,\t0,\t0\n"
                           "resource\tiron,\t1,\t3,\t2\t; Поселение\n"
                           "end\n"
                           "faction\tnorthmen\n";

// The blocks differ: silk only with quantities on, iron only with them off;
// indented lines, blanks before commas, comments and blank lines inside.
const char* const kDiffer = "campaign\timperial\n"
                            "resource_quantity_enabled ; с количествами\n"
                            "\t; вино\n"
                            "\tresource  wine , 2 , 0 , 0 ; Settlement\n"
                            "\n"
                            "\tresource  silk , 7 , 1 , 1\n"
                            "end\n"
                            "RESOURCE_QUANTITY_DISABLED\n"
                            "  resource\twine,\t1,\t0,\t0\n"
                            "  resource\tiron,\t1,\t3,\t2\n"
                            "  ; конец\n"
                            "end\n"
                            "faction\tnorthmen\n";

// Only the disabled block is present, and the first test expects that block to be the one shown.
const char* const kOneBlock = "campaign\timperial\n"
                              "resource_quantity_disabled\n"
                              "resource\twine,\t1,\t0,\t0\n"
                              "end\n"
                              "faction\tnorthmen\n";

// Both blocks are present and empty, and the enabled one is indented. Nothing is shown, and an
// edit with Both shown puts a line inside each block, keeping the indentation of the keyword's
// block.
const char* const kEmpty = "campaign\timperial\n"
                           "  resource_quantity_enabled\n"
                           "  end\n"
                           "resource_quantity_disabled\n"
                           "end\n"
                           "faction\tnorthmen\n";

// The enabled block has no "end": it ends at the disabled keyword.
const char* const kNoEnd = "resource_quantity_enabled\n"
                           "resource\twine,\t2,\t0,\t0\n"
                           "resource_quantity_disabled\n"
                           "resource\twine,\t1,\t0,\t0\n"
                           "end\n"
                           "faction\tnorthmen\n";

// Two regions on a 4 x 3 map: A holds columns 0 and 1, B columns 2 and 3.
class QuantityBlocks : public ::testing::Test {
protected:
  // Declares the three resources, each as an English key, a tab and a displayed name. Name() finds
  // a resource by that key.
  TEngineScope engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\n")};
  QTemporaryDir dir;
  // Load builds small and moves its Map into doc. After that, small still carries the Warnings of
  // the read, which the first test checks.
  std::unique_ptr<TSmallMap> small;
  std::unique_ptr<TMapDocument> doc;

  // Map() and the tests' edits need a Load first, since doc is null until then.
  TMap& Map() const { return doc->Map(); }
  static TResName* Name(const char* eng) { return Engine->ResNameByEng(QString::fromLatin1(eng)); }

  // Resets doc first so a second Load in the same test starts from a fresh document. The colour
  // list runs row by row (index i is x = i % 4, y = i / 4), which gives columns 0 and 1 to A and
  // columns 2 and 3 to B on every row.
  void Load(const QByteArray& bytes) {
    doc.reset();
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    small =
        std::make_unique<TSmallMap>(descr, 4, 3, std::vector<TColor>{kA, kA, kB, kB, kA, kA, kB, kB, kA, kA, kB, kB});
    const QString path = dir.filePath(QStringLiteral("descr_strat.txt"));
    WriteFile(path, bytes);
    (*small)->LoadResFromFile(path);
    doc = std::make_unique<TMapDocument>(std::move(small->Map));
  }
  // Rewrite gives the bytes the strategy file would take from the current model, so tests compare
  // them with the bytes read or expected.
  QByteArray Written() const { return doc->Rewrite().Bytes; }
  // The shown resources as "name x,y quantity".
  QStringList Shown() const {
    QStringList shown;
    // Lists only the visible resources, those of the shown block, with the quantity they show;
    // sorting makes the order of the map's lists irrelevant, e.g. "wine 0,0 2".
    for (int32_t i = 0; i < Map().ResVisibleCount(); ++i) {
      const TRes* res = Map().GetResVisible(i);
      shown << QStringLiteral("%1 %2,%3 %4").arg(res->Eng()).arg(res->x()).arg(res->y()).arg(res->Amount());
    }
    shown.sort();
    return shown;
  }
  // Drops the document before the fixture's members, the engine scope and the temporary folder
  // among them, are destroyed.
  void TearDown() override { doc.reset(); }
};

// The file in the form of each row: line ends and code page.
struct TForm {
  const char* Name;
  // Turns the test's text into the exact bytes of the file for one form.
  QByteArray (*Bytes)(const QString& text);
};
// Every row runs in both forms, so reading and rewriting must keep a CR before each LF as well as
// bare LF line ends, in the Cp1251 code page.
const TForm kForms[] = {
    {"LF", [](const QString& text) { return Cp1251(text); }},
    {"CR LF", [](const QString& text) { return Cp1251(QString(text).replace(u'\n', QStringLiteral("\r\n"))); }},
};

// Each text must load with no warnings and show the expected block, and a rewrite with no edits
// must report no change and return exactly the bytes read. With equal blocks the shown quantities
// are the enabled block's (wine 2, iron 3).
TEST_F(QuantityBlocks, TheBlocksReadWithoutWarningsAndComeBackByteForByte) {
  struct Row {
    const char* Name;
    const char* Text;
    TShownBlock Shown;
    QStringList Resources;
  };
  const Row rows[] = {
      {"equal blocks", kEqual, TShownBlock::Both, {U("iron 3,2 3"), U("wine 0,0 2")}},
      {"blocks that differ", kDiffer, TShownBlock::Enabled, {U("silk 1,1 7"), U("wine 0,0 2")}},
      {"one block only", kOneBlock, TShownBlock::Disabled, {U("wine 0,0 1")}},
      {"empty blocks", kEmpty, TShownBlock::Both, {}},
      {"a block without end", kNoEnd, TShownBlock::Both, {U("wine 0,0 2")}},
  };
  // Five texts in two forms make ten runs; SCOPED_TRACE names the text and form of a failing run.
  for (const Row& row : rows)
    for (const TForm& form : kForms) {
      SCOPED_TRACE(std::string(row.Name) + ", " + form.Name);
      const QByteArray bytes = form.Bytes(U(row.Text));
      Load(bytes);
      EXPECT_EQ(small->Warnings.Texts, QStringList());
      EXPECT_EQ(Map().ShownBlock(), row.Shown);
      EXPECT_EQ(Shown(), row.Resources);
      const TStratRewrite untouched = doc->Rewrite();
      EXPECT_FALSE(untouched.Changed());
      EXPECT_EQ(untouched.Bytes, bytes);
    }
}

TEST_F(QuantityBlocks, ABlockWithoutEndIsAnErrorOfTheCheckAndEndsAtTheNextBlock) {
  Load(Cp1251(U(kNoEnd)));
  std::vector<TFinding> ends;
  for (const TFinding& finding : doc->Check().Findings())
    if (finding.Rule == TFinding::TRule::BlockWithoutEnd)
      ends.push_back(finding);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Severity, TFinding::TSeverity::Error);
  EXPECT_FALSE(RuleAdvice(ends[0].Rule).isEmpty());
  EXPECT_NE(RuleAdvice(ends[0].Rule), ends[0].Text());
  EXPECT_EQ(ends[0].Text().section(u':', 0, 0), QStringLiteral("descr_strat.txt, строка 1"))
      << ends[0].Text().toStdString();
  // The wine of the disabled block stands in that block only.
  EXPECT_TRUE(Map().Blocks().StateOf(Name("wine")->Id(), 0, 0).Has(TResBlock::Disabled));
  // Disabled wine reads 1 and enabled wine reads 2. So the enabled block stopped at the disabled
  // keyword and did not take the second wine line as its own.
  EXPECT_EQ(Map().Blocks().StateOf(Name("wine")->Id(), 0, 0).QuantityIn(TResBlock::Disabled), 1);
  EXPECT_EQ(Map().Blocks().StateOf(Name("wine")->Id(), 0, 0).QuantityIn(TResBlock::Enabled), 2);
}

// One placement, one erasure and one quantity change: exactly those lines
// differ, in the blocks the shown block edits.
TEST_F(QuantityBlocks, EditsChangeOnlyTheirLinesInTheBlocksEdited) {
  // Each row shows a block, then makes three edits and expects the whole file. A placement writes
  // its quantity into the enabled block and 1 into the disabled one. Blocks not edited are left
  // byte for byte, with their indentation, blanks before commas, comments and blank lines.
  struct Row {
    const char* Name;
    const char* Text;
    TShownBlock Shown;
    const char* Expected;
  };
  const Row rows[] = {
      {"equal blocks, both edited", kEqual, TShownBlock::Both,
       "; Стратегия кампании\n"
       "campaign\timperial\n"
       "resource_quantity_enabled\n"
       "resource\twine,\t5,\t0,\t0\n"
       "resource\tsilk,\t4,\t2,\t0\n"
       "end\n"
       "resource_quantity_disabled\n"
       "resource\twine,\t5,\t0,\t0\n"
       "resource\tsilk,\t1,\t2,\t0\n"
       "end\n"
       "faction\tnorthmen\n"},
      {"blocks that differ, the enabled one edited", kDiffer, TShownBlock::Enabled,
       "campaign\timperial\n"
       "resource_quantity_enabled ; с количествами\n"
       "\t; вино\n"
       "\tresource  wine , 5 , 0 , 0 ; Settlement\n"
       "\n"
       "\tresource  silk , 7 , 1 , 1\n"
       "\tresource\tsilk,\t4,\t2,\t0\n"
       "end\n"
       "RESOURCE_QUANTITY_DISABLED\n"
       "  resource\twine,\t1,\t0,\t0\n"
       "  resource\tiron,\t1,\t3,\t2\n"
       "  ; конец\n"
       "end\n"
       "faction\tnorthmen\n"},
      {"blocks that differ, the disabled one edited", kDiffer, TShownBlock::Disabled,
       "campaign\timperial\n"
       "resource_quantity_enabled ; с количествами\n"
       "\t; вино\n"
       "\tresource  wine , 2 , 0 , 0 ; Settlement\n"
       "\n"
       "\tresource  silk , 7 , 1 , 1\n"
       "end\n"
       "RESOURCE_QUANTITY_DISABLED\n"
       "  resource\twine,\t1,\t0,\t0\n"
       "  resource\tsilk,\t1,\t2,\t0\n"
       "  ; конец\n"
       "end\n"
       "faction\tnorthmen\n"},
      {"empty blocks", kEmpty, TShownBlock::Both,
       "campaign\timperial\n"
       "  resource_quantity_enabled\n"
       "  resource\tsilk,\t4,\t2,\t0\n"
       "  end\n"
       "resource_quantity_disabled\n"
       "resource\tsilk,\t1,\t2,\t0\n"
       "end\n"
       "faction\tnorthmen\n"},
  };
  for (const Row& row : rows)
    for (const TForm& form : kForms) {
      SCOPED_TRACE(std::string(row.Name) + ", " + form.Name);
      Load(form.Bytes(U(row.Text)));
      doc->ShowBlock(row.Shown);
      // Cell 2,0 lies in Region_B. silk is written with 4 in the enabled block and 1 in the
      // disabled one, whichever of them the shown block edits.
      doc->PlaceRes(2, 0, Name("silk"), 4);
      // Cell 3,2 holds iron only in the blocks that place it (both of kEqual, the disabled one of
      // kDiffer). Its line goes there, and other blocks stay as they were.
      doc->EraseCell(3, 2);
      doc->SetQuantity(0, 0, Name("wine")->Id(), 5);
      EXPECT_EQ(Written(), form.Bytes(U(row.Expected)));
    }
}

// The edits are made with Both shown, so each step touches both blocks. Undo and redo then work on
// both blocks even while a single block is shown. The disabled block shows silk with quantity 1,
// while the enabled block keeps its own silk 1,1 7 beside the new silk 2,0 4.
TEST_F(QuantityBlocks, UndoAndRedoUseTheBlocksOfTheStepWhateverBlockIsShown) {
  Load(Cp1251(U(kDiffer)));
  const QByteArray read = Written();
  doc->ShowBlock(TShownBlock::Both);
  ASSERT_TRUE(doc->PlaceRes(2, 0, Name("silk"), 4));
  ASSERT_TRUE(doc->SetQuantity(0, 0, Name("wine")->Id(), 9));
  const QByteArray edited = Written();
  doc->ShowBlock(TShownBlock::Disabled);
  EXPECT_EQ(Shown(), (QStringList{U("iron 3,2 1"), U("silk 2,0 1"), U("wine 0,0 9")}));
  doc->UndoStack().undo(); // the quantity, in both blocks
  EXPECT_EQ(Shown(), (QStringList{U("iron 3,2 1"), U("silk 2,0 1"), U("wine 0,0 1")}));
  doc->UndoStack().undo(); // the placement, from both blocks
  EXPECT_EQ(Shown(), (QStringList{U("iron 3,2 1"), U("wine 0,0 1")}));
  // Undoing both steps returns exactly the bytes first rewritten.
  EXPECT_EQ(Written(), read);
  doc->ShowBlock(TShownBlock::Enabled);
  doc->UndoStack().redo();
  doc->UndoStack().redo();
  EXPECT_EQ(Shown(), (QStringList{U("silk 1,1 7"), U("silk 2,0 4"), U("wine 0,0 9")}));
  EXPECT_EQ(Written(), edited);
}

// Another editor changed the file: the edits not yet saved are made again on
// it, block by block, as one step.
TEST_F(QuantityBlocks, AFileReadAgainGetsTheUnsavedEditsInTheirBlocks) {
  // Three unsaved edits are made, then the file is replaced on disk with a disabled-block silk
  // line added. ReloadStrat must apply all three edits to the new text, fail none, keep Both shown
  // and keep the other writer's line. A single undo then returns to that text, so the three edits
  // count as one step.
  Load(Cp1251(U(kEqual)));
  ASSERT_TRUE(doc->PlaceRes(2, 0, Name("silk"), 4));
  ASSERT_TRUE(doc->SetQuantity(0, 0, Name("wine")->Id(), 5));
  ASSERT_TRUE(doc->EraseCell(3, 2));
  // Only the disabled block's wine line has quantity 1, so the extra silk line is inserted in that
  // block alone.
  QString other = U(kEqual);
  other.replace(QStringLiteral("resource\twine,\t1,\t0,\t0\n"),
                QStringLiteral("resource\twine,\t1,\t0,\t0\nresource\tsilk,\t1,\t1,\t1\n"));
  // FileName is the path Load wrote, so this replaces the file under the open document.
  WriteFile(doc->StratScript()->FileName(), Cp1251(other));
  const TMapDocument::TReapplied reapplied = doc->ReloadStrat();
  EXPECT_EQ(reapplied.Applied, 3);
  EXPECT_TRUE(reapplied.NotErased.empty());
  EXPECT_TRUE(reapplied.NotPlaced.empty());
  EXPECT_EQ(Map().ShownBlock(), TShownBlock::Both);
  EXPECT_EQ(Written(), Cp1251(U("; Стратегия кампании\n"
                                "campaign\timperial\n"
                                "resource_quantity_enabled\n"
                                "resource\twine,\t5,\t0,\t0\n"
                                "resource\tsilk,\t4,\t2,\t0\n"
                                "end\n"
                                "resource_quantity_disabled\n"
                                "resource\twine,\t5,\t0,\t0\n"
                                "resource\tsilk,\t1,\t1,\t1\n"
                                "resource\tsilk,\t1,\t2,\t0\n"
                                "end\n"
                                "faction\tnorthmen\n")));
  doc->UndoStack().undo();
  EXPECT_EQ(Written(), Cp1251(other));
}

TEST_F(QuantityBlocks, TheCheckNotesResourcesOfOneBlockAndQuantitiesBelowOne) {
  // Turning silk's quantity to 0 gives one error at 1,1. silk at 1,1 is only in the enabled block
  // and iron at 3,2 only in the disabled one, so each gets a one-block note. wine stands in both
  // blocks and gets none.
  Load(Cp1251(U(kDiffer).replace(QStringLiteral("silk , 7"), QStringLiteral("silk , 0"))));
  QStringList found;
  for (const TFinding& finding : doc->Check().Findings())
    if (finding.Rule == TFinding::TRule::OneBlockOnly || finding.Rule == TFinding::TRule::BadQuantity) {
      EXPECT_FALSE(RuleAdvice(finding.Rule).isEmpty());
      EXPECT_NE(RuleAdvice(finding.Rule), finding.Text());
      found << QStringLiteral("%1 %2,%3 %4")
                   .arg(SeverityWord(finding.Severity))
                   .arg(finding.Cell.x())
                   .arg(finding.Cell.y())
                   .arg(finding.Rule == TFinding::TRule::OneBlockOnly ? U("one block") : U("quantity"));
    }
  // Sorting makes the expected list independent of the order the check reports findings in.
  found.sort();
  EXPECT_EQ(found, (QStringList{U("error 1,1 quantity"), U("note 1,1 one block"), U("note 3,2 one block")}));
}

} // namespace

// A line the writer added is a line of the file like the others: a quantity
// changed after it was written is written the next time, in a file with
// blocks and in one without.
TEST_F(QuantityBlocks, AQuantityChangedAfterItsLineWasWrittenIsWrittenNextTime) {
  // Runs once on a file without blocks and once on kEqual. silk is saved with 4, then set to 6 and
  // saved again. The file must hold the 6 line and no line with quantity 4, so the line the first
  // save added is updated, not left beside a new one.
  for (const char* text : {"resource\twine,\t2,\t0,\t0\nfaction\tnorthmen\n", kEqual}) {
    SCOPED_TRACE(text);
    Load(Cp1251(U(text)));
    ASSERT_TRUE(doc->PlaceRes(2, 0, Name("silk"), 4));
    doc->WriteStrat();
    ASSERT_TRUE(doc->SetQuantity(2, 0, Name("silk")->Id(), 6));
    EXPECT_TRUE(doc->WriteStrat().Written);
    // The same path Load wrote, read back from disk to see what the second save wrote.
    const QByteArray file = ReadFile(dir.filePath(QStringLiteral("descr_strat.txt")));
    EXPECT_TRUE(file.contains("resource\tsilk,\t6,\t2,\t0")) << file.toStdString();
    EXPECT_FALSE(file.contains("silk,\t4,")) << file.toStdString();
  }
}
