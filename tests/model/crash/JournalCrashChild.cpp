// SPDX-License-Identifier: MIT
// Edits the small campaign at random with a journal kept, until it is
// killed (or a minute has passed): after each edit it appends to a side file how many journal records
// stand and a hash of the state they made. The journal crash test kills it
// at random moments and checks the journal against the side file.
//
//   caravan_journal_crash_child FOLDER JOURNALS SIDEFILE SEED
#include "../CampaignOnDisk.h"
#include "../JournalHarness.h"
#include "model/EditJournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <random>

namespace {

const QByteArray kStrat = "; start\r\n"
                          "resource\twine,\t3,\t0,\t0\r\n"
                          "resource\tiron,\t2,\t3,\t0\r\n"
                          "faction\tx\r\n";

const char16_t* const kNames[] = {u"wine", u"iron", u"silk", u"dogs"};

void Edit(TCampaignOnDisk& c, std::mt19937& rng) {
  auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
  TMapDocument& doc = *c;
  const auto x = int16_t(pick(4)), y = int16_t(pick(3));
  TResName* name = Engine->ResNameByEng(QString::fromUtf16(kNames[pick(4)]));
  switch (pick(10)) {
  case 0:
  case 1:
  case 2:
    doc.PlaceRes(x, y, name, 1 + pick(9));
    break;
  case 3:
    doc.EraseCell(x, y);
    break;
  case 4:
  case 5:
    doc.UndoStack().undo();
    break;
  case 6:
    doc.UndoStack().redo();
    break;
  case 7:
    doc.SelectRegionRows({1 + pick(2)});
    doc.AddRandomRess(int16_t(1 + pick(2)), false, false);
    break;
  case 8: {
    std::vector<const TRegion*> regions{doc.RegionResources().Lines()[size_t(pick(2))].Region};
    if (pick(2))
      doc.AddRegionResource(regions, name->Eng());
    else
      doc.RemoveRegionResource(regions, name->Eng());
    break;
  }
  default:
    doc.SetQuantity(x, y, name->Id(), 1 + pick(9));
    break;
  }
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5)
    return 2;
  TCampaignOnDisk campaign(kStrat, args[1]);
  campaign->KeepJournal(args[2]);
  QFile side(args[3]);
  if (!side.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return 1;
  std::mt19937 rng(args[4].toUInt());
  std::puts("ready");
  std::fflush(stdout);
  // Until killed; a minute at most, should no one kill it.
  QElapsedTimer alive;
  alive.start();
  while (alive.elapsed() < 60000) {
    Edit(campaign, rng);
    const QByteArray hash =
        QCryptographicHash::hash(DocumentState(*campaign).toUtf8(), QCryptographicHash::Sha1).toHex();
    const TEditJournal* journal = campaign->Journal(); // none before the first change
    side.write(QByteArray::number(journal ? journal->Records() : 0) + '\t' + hash + '\n');
  }
  return 0;
}
