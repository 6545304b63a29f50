// SPDX-License-Identifier: MIT
#include "cli/CliSession.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/MapCheck.h"
#include "model/MapRenderer.h"
#include "model/Picture.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void PrintError(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
  std::fflush(stderr);
}

// The reader's warnings have nobody to acknowledge them: each goes to stderr
// as it comes, and reading goes on.
class TStderrWarnings : public IWarningSink {
public:
  void Warning(const QString& text) override { PrintError(text + kCrLf); }
};

TCampaignLocation Locate(const TCliOptions& options) {
  return FindCampaign(options.Campaign.isEmpty() ? ProgramFolder() : options.Campaign, options.Strat);
}

// A text as the model made it, with a line break after it when it has none,
// so that several outputs do not run together.
QByteArray Lines(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (!bytes.isEmpty() && !bytes.endsWith('\n'))
    bytes += "\r\n";
  return bytes;
}

} // namespace

TCliSession::TCliSession(const TCliOptions& options)
    : f_Location(Locate(options)), f_PreviousEngine(Engine), f_Warnings(std::make_unique<TStderrWarnings>()) {
  if (const TCliStep* seed = options.FirstSeed())
    SeedRandom(seed->Seed);
  f_Engine = std::make_unique<TEngine>(QString(), f_Location.ModResources);
  Engine = f_Engine.get();
  // As the window does: scale 6, both frame switches on, colours of Options.ini.
  f_Map = std::make_unique<TMap>(f_Location.Files.MapRegions, &f_Picture, &f_List, &f_Memo, uint8_t(6), true, true,
                                 Engine->ColorBorder(), Engine->ColorResBorder(), Engine->ColorMultiResBorder(),
                                 Engine->ColorCur(), Engine->ColorSel(), f_Location.Files, f_Warnings.get());
}

TCliSession::~TCliSession() {
  f_Map.reset();
  f_Engine.reset(); // writes Options.ini back, as the editor does at its end
  Engine = f_PreviousEngine;
}

void TCliSession::Run(const TCliStep& step) {
  using TKind = TCliStep::TKind;
  switch (step.Kind) {
  case TKind::Select:
    return Select(step.Items);
  case TKind::Place:
    return Place(step);
  case TKind::Erase:
    if (TPixel* cell = f_Map->GetPixel(step.X, step.Y))
      cell->DeleteRess();
    return;
  case TKind::CreateMissing:
    f_Map->CreateOutsideRessVisible();
    return;
  case TKind::AddRandom:
    f_Map->AddRandomRess(step.Count, step.Unique, !step.WithSilk);
    return;
  case TKind::Seed:
    return SeedRandom(step.Seed);
  case TKind::Scale:
    return f_Map->SetScale(step.Count);
  case TKind::NoBorder:
    return f_Map->SetIsBorder(false);
  case TKind::NoResBorder:
    return f_Map->SetIsResBorder(false);
  }
}

// Each --select replaces the selection, as a click in the list box does.
void TCliSession::Select(const std::vector<int>& items) {
  for (int item : items)
    if (item >= f_List.Count())
      throw TUsageError(QStringLiteral("--select: the region list has items 0 to %1, not %2.")
                            .arg(f_List.Count() - 1)
                            .arg(item));
  for (int i = 0; i < f_List.Count(); ++i)
    f_List.Select(i, false);
  for (int item : items)
    f_List.Select(item);
  f_List.Clicked();
}

// A name the catalogue does not know is refused rather than added hidden:
// on the command line it is most likely a typo, not a new type.
void TCliSession::Place(const TCliStep& step) {
  if (!f_Map->GetPixel(step.X, step.Y))
    throw TUsageError(QCoreApplication::translate("CliSession",
                                                  "--place: cell %1,%2 is off the map, whose columns are 0 to %3 and "
                                                  "rows 0 to %4.")
                          .arg(step.X)
                          .arg(step.Y)
                          .arg(f_Map->Width() - 1)
                          .arg(f_Map->Height() - 1));
  TResName* name = Engine->ResNameByEng(step.Name);
  if (!name || name->Id() >= Engine->ResNameOpenCount())
    throw TUsageError(QCoreApplication::translate("CliSession",
                                                  "--place: \"%1\" is no resource name of resources.txt or of the "
                                                  "campaign's descr_sm_resources.txt.")
                          .arg(step.Name));
  const TRes* res = f_Map->AddResVisibleByXY(step.X, step.Y, name);
  // dogs and pigs are listed but hidden: the map holds the resource but the
  // strategy lines leave it out, which a script should hear.
  if (res && !res->ResName()->Visible())
    PrintError(QStringLiteral("caravan-cli: \"%1\" is a hidden resource name: placed at %2,%3 but not written in "
                              "the strategy lines.\r\n")
                   .arg(res->ResName()->Eng())
                   .arg(step.X)
                   .arg(step.Y));
}

QString TCliSession::ListItems() const {
  QString text;
  for (int i = 0; i < f_List.Count(); ++i)
    text += f_List.Text(i) + kCrLf;
  return text;
}

// One finding a line; the whole check runs on the map as the steps left it.
QString TCliSession::CheckLines() {
  QString text;
  for (const TFinding& finding : CheckMap(*f_Map)) {
    f_CheckFoundError = f_CheckFoundError || finding.Severity == TFinding::TSeverity::Error;
    text += FindingLine(finding) + kCrLf;
  }
  return text;
}

QByteArray TCliSession::Output(const TCliOutput& output) {
  using TKind = TCliOutput::TKind;
  switch (output.Kind) {
  case TKind::Strat:
    return Lines(f_Map->DescrStrat());
  case TKind::Regions:
    return Lines(f_Map->DescrRegions());
  case TKind::List:
    return Lines(ListItems());
  case TKind::Memo:
    f_Map->lbx_RegionsClick();
    return Lines(f_Memo.Text);
  case TKind::Hover:
    return Lines(f_Map->MouseMoveString(output.XX, output.YY));
  case TKind::Render:
    SavePicture(RenderWholeMap(*f_Map), output.File);
    return {};
  case TKind::Check:
    return Lines(CheckLines());
  }
  return {};
}
