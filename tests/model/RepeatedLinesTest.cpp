// SPDX-License-Identifier: MIT
// Real strategy files place the same resource on the same cell more than
// once, in the classic form and inside the quantity blocks, with the same
// quantity or with others. The game places each copy, so every copy is kept:
// a line changes only when an edit touched its resource, and a save after
// undoing everything gives the file back byte for byte.
#include "CampaignOnDisk.h"
#include "catalogue/Cp1251.h"
#include "model/check/MapCheck.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TFile {
  const char* Name;
  QByteArray Bytes;
  // A cell whose resource stands on it more than once.
  int16_t x, y;
};

// The classic form: one line twice, word for word.
const QByteArray kClassic = "; the north\r\n"
                            "resource\tiron,\t2,\t0\r\n"
                            "resource\twine,\t0,\t1\r\n"
                            "resource\tiron,\t2,\t0\r\n"
                            "resource\tsilk,\t1,\t2 ; by the river\r\n"
                            "faction\tx\r\n";

// Lines with quantities outside any block, a repeat of another quantity.
const QByteArray kQuantities = "campaign\timperial\n"
                               "resource\twine,\t4,\t0,\t1\n"
                               "resource\tiron,\t1,\t2,\t0\n"
                               "resource\twine,\t1,\t0,\t1 ; again\n"
                               "resource\tsilk,\t3,\t1,\t2\n"
                               "faction\tx\n";

// Both quantity blocks repeat lines, with quantities that differ inside one
// block and between the blocks.
QByteArray Blocks() {
  return Cp1251(u"; Стратегия кампании\r\n"
                "campaign\timperial\r\n"
                "resource_quantity_enabled\r\n"
                "\tresource\tiron,\t1,\t2,\t0\r\n"
                "\tresource\twine,\t4,\t0,\t1 ; Поселение\r\n"
                "\tresource\twine,\t1,\t0,\t1\r\n"
                "\tresource\tiron,\t2,\t2,\t0\r\n"
                "\tresource\tsilk,\t3,\t1,\t2\r\n"
                "end\r\n"
                "resource_quantity_disabled\r\n"
                "\tresource\twine,\t1,\t0,\t1\r\n"
                "\tresource\twine,\t1,\t0,\t1\r\n"
                "\tresource\tiron,\t1,\t2,\t0\r\n"
                "\tresource\tsilk,\t1,\t1,\t2\r\n"
                "\tresource\tsilk,\t2,\t1,\t2\r\n"
                "end\r\n"
                "faction\tnorthmen\r\n"_s);
}

std::vector<TFile> Files() {
  return {{"classic", kClassic, 2, 0}, {"quantities", kQuantities, 0, 1}, {"blocks", Blocks(), 0, 1}};
}

void UndoAll(TMapDocument& doc) {
  while (doc.UndoStack().canUndo())
    doc.UndoStack().undo();
}

TResName* Name(const char16_t* eng) { return Engine->ResNameByEng(QString::fromUtf16(eng)); }

} // namespace

TEST(RepeatedLines, NoLineChangesThatNoEditTouched) {
  for (const TFile& file : Files()) {
    SCOPED_TRACE(file.Name);
    TCampaignOnDisk campaign(file.Bytes);
    // No edit: nothing to write.
    EXPECT_FALSE(campaign->Rewrite().Changed());
    EXPECT_FALSE(campaign->WriteStrat().Written);
    EXPECT_EQ(ReadFile(campaign.Strat), file.Bytes);

    // A placement elsewhere adds its line and changes no other.
    ASSERT_TRUE(campaign->PlaceRes(3, 2, Name(u"silk")));
    const TMapDocument::TWritten placed = campaign->WriteStrat();
    EXPECT_EQ(placed.Removed, 0);
    EXPECT_GE(placed.Added, 1);
    const QByteArray withPlacement = ReadFile(campaign.Strat);
    EXPECT_EQ(withPlacement.count('\n'), file.Bytes.count('\n') + placed.Added);
    for (const QByteArray& line : file.Bytes.split('\n'))
      EXPECT_TRUE(withPlacement.contains(line)) << line.constData();
    UndoAll(*campaign);
    campaign->WriteStrat();
    EXPECT_EQ(ReadFile(campaign.Strat), file.Bytes);

    // Every copy of the repeated cell goes with an erasure and comes back,
    // each at its own line with its own quantity.
    ASSERT_TRUE(campaign->EraseCell(file.x, file.y));
    campaign->WriteStrat();
    EXPECT_LT(ReadFile(campaign.Strat).size(), file.Bytes.size());
    UndoAll(*campaign);
    campaign->WriteStrat();
    EXPECT_EQ(ReadFile(campaign.Strat), file.Bytes);
  }
}

TEST(RepeatedLines, TheResourceKeepsEveryCopyAndAQuantityChangeTakesTheFirst) {
  struct Row {
    const char* name;
    QByteArray bytes;
    int16_t x, y;
    std::vector<int32_t> copies; // as the map shows them
    int32_t goods;
    QByteArray changed;   // the repeated cell's first line after its quantity became 9
    int32_t requantified; // lines changed: both blocks' first, when both are edited
  };
  const Row rows[] = {
      {"classic", kClassic, 2, 0, {-1, -1}, 2, {}, 0},
      {"quantities", kQuantities, 0, 1, {4, 1}, 5, "resource\twine,\t9,\t0,\t1\n", 1},
      {"blocks", Blocks(), 0, 1, {4, 1}, 5, "\tresource\twine,\t9,\t0,\t1 ; \xCF", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TCampaignOnDisk campaign(row.bytes);
    const TCell* cell = campaign->Map().GetCell(row.x, row.y);
    ASSERT_EQ(cell->ResCount(), 1); // placed once, by hand as by the file
    const TRes* res = cell->GetRes(0);
    ASSERT_EQ(res->CopyCount(), int32_t(row.copies.size()));
    for (int32_t i = 0; i < res->CopyCount(); ++i)
      EXPECT_EQ(res->CopyAmount(i), row.copies[size_t(i)]) << i;
    EXPECT_EQ(res->Goods(), row.goods);
    // Placing the type there again adds nothing.
    EXPECT_FALSE(campaign->PlaceRes(row.x, row.y, res->ResName()));
    if (row.changed.isEmpty())
      continue;
    ASSERT_TRUE(campaign->SetQuantity(row.x, row.y, res->ResName()->Id(), 9));
    EXPECT_EQ(campaign->Map().GetCell(row.x, row.y)->GetRes(0)->Goods(), 10);
    const TStratRewrite rewrite = campaign->Rewrite();
    EXPECT_EQ(rewrite.Requantified, row.requantified);
    EXPECT_EQ(rewrite.Removed, 0);
    EXPECT_EQ(rewrite.Added, 0);
    EXPECT_TRUE(rewrite.Bytes.contains(row.changed)) << rewrite.Bytes.constData();
  }
}

// Random edits, saves and block switches, then every edit undone: the file
// saved then is the file as read.
TEST(RepeatedLines, AnyEditsUndoneGiveTheFileBack) {
  const char16_t* const types[] = {u"wine", u"iron", u"silk"};
  for (const TFile& file : Files()) {
    SCOPED_TRACE(file.Name);
    for (uint32_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(seed);
      QRandomGenerator random(seed);
      TCampaignOnDisk campaign(file.Bytes);
      TMapDocument& doc = *campaign;
      QStringList done;
      for (int step = 0; step < 14; ++step) {
        const auto x = int16_t(random.bounded(4)), y = int16_t(random.bounded(3));
        switch (random.bounded(6)) {
        case 0:
        case 1:
          doc.PlaceRes(x, y, Name(types[random.bounded(3)]), random.bounded(1, 6));
          done << u"place %1,%2"_s.arg(x).arg(y);
          break;
        case 2:
          doc.EraseCell(x, y);
          done << u"erase %1,%2"_s.arg(x).arg(y);
          break;
        case 3:
          if (const TCell* cell = doc.Map().GetCell(x, y); cell && cell->HasRes())
            doc.SetQuantity(x, y, cell->Res()->ResName()->Id(), random.bounded(1, 9));
          done << u"quantity %1,%2"_s.arg(x).arg(y);
          break;
        case 4:
          doc.WriteStrat();
          done << u"save"_s;
          break;
        default:
          doc.ShowBlock(TShownBlock(random.bounded(3)));
          done << u"block"_s;
        }
      }
      UndoAll(doc);
      doc.WriteStrat();
      EXPECT_EQ(ReadFile(campaign.Strat), file.Bytes) << qPrintable(done.join(u", "_s));
    }
  }
}

TEST(RepeatedLines, TheCheckNotesARepeatedLineWithItsQuantities) {
  TCampaignOnDisk campaign(kQuantities);
  const std::vector<TFinding> findings = campaign->Check().Findings();
  const auto repeated = std::find_if(findings.begin(), findings.end(),
                                     [](const TFinding& f) { return f.Rule == TFinding::TRule::RepeatedLine; });
  ASSERT_NE(repeated, findings.end());
  EXPECT_EQ(repeated->Severity, TFinding::TSeverity::Note);
  EXPECT_EQ(repeated->Cell, QPoint(0, 1));
  EXPECT_TRUE(repeated->Text().contains(u"wine"_s)) << qPrintable(repeated->Text());
  EXPECT_TRUE(repeated->Text().contains(u"4"_s) && repeated->Text().contains(u"1"_s)) << qPrintable(repeated->Text());
  EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                          [](const TFinding& f) { return f.Rule == TFinding::TRule::RepeatedLine; }),
            1);
}
