// SPDX-License-Identifier: MIT
#include "cli/CliSession.h"

#include "catalogue/ConsoleText.h"
#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Economy.h"
#include "model/FindByType.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "model/JournalReplay.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapRenderer.h"
#include "model/OpenCampaign.h"
#include "model/Picture.h"
#include "model/RegionListModel.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "model/ResIcons.h"
#include "model/Trade.h"
#include "model/check/MapCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void PrintError(const QString& text) { WriteConsoleText(stderr, text); }

// The reader's warnings have nobody to acknowledge them: each goes to stderr
// as it comes, and reading goes on.
class TStderrWarnings : public IWarningSink {
public:
  void Warning(const QString& text) override { PrintError(text + kCrLf); }
};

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
    : f_Options(options), f_Warnings(std::make_unique<TStderrWarnings>()) {
  if (const TCliStep* seed = options.FirstSeed())
    SeedRandom(seed->Seed);
  // As the window opens a campaign, with the colours of Options.ini; the
  // command line changes no settings: Options.ini is read, never written.
  TOpenRequest request;
  request.Folder = options.Campaign.isEmpty() ? ProgramFolder() : options.Campaign;
  request.Strat = options.Strat;
  request.GameFolder = options.Game.isEmpty() ? TEngine::GameFolderSetting(ProgramFolder()) : options.Game;
  request.Views = {&f_Picture, f_Warnings.get()};
  f_Document = OpenCampaign(request);
  f_GameFolder = request.GameFolder;
  f_Map = &f_Document->Map();
  f_InForce = std::make_unique<TEngineInForce>(f_Document->Catalogue());
  CheckFoundTypes();
}

// A type to find must be one a list knows, resources.txt or the campaign's
// own: refused before any output, as a typo would otherwise find nothing and
// say nothing. The steps cannot add names (--place refuses unknown ones).
void TCliSession::CheckFoundTypes() const {
  for (const TCliOutput& output : f_Options.Outputs) {
    if (output.Kind != TCliOutput::TKind::Find)
      continue;
    const TResName* type = Engine->ResNameByEng(output.Name);
    if (!type || type->Id() >= Engine->ResNameOpenCount())
      throw TUsageError(tr("--find: \"%1\" is no resource name of resources.txt or of the "
                           "campaign's descr_sm_resources.txt.")
                            .arg(output.Name));
  }
}

QString TCliSession::FoundLines(const QString& name) const {
  QString text;
  for (const TRes* res : PlacedOfType(*f_Map, *Engine->ResNameByEng(name)))
    text += FoundLine(*res) + kCrLf;
  return text;
}

// The map goes while its catalogue is still in force, then the one before
// is back.
TCliSession::~TCliSession() {
  f_Document.reset();
  f_InForce.reset();
}

void TCliSession::Run(const TCliStep& step) {
  using TKind = TCliStep::TKind;
  switch (step.Kind) {
  case TKind::Select:
    return Select(step.Items);
  case TKind::Place:
    return Place(step);
  case TKind::Erase:
    f_Document->EraseCell(step.X, step.Y);
    return;
  case TKind::CreateMissing:
    f_Document->CreateOutsideRessVisible();
    ReportUnlisted();
    return;
  case TKind::AddRandom:
    f_Document->AddRandomRess(step.Count, step.Unique, !step.WithSilk);
    return;
  case TKind::Seed:
    return SeedRandom(step.Seed);
  case TKind::Scale:
    return f_Map->SetScale(step.Count);
  case TKind::NoBorder:
    return f_Map->SetIsBorder(false);
  case TKind::NoResBorder:
    return f_Map->SetIsResBorder(false);
  case TKind::Icons:
    if (!f_Icons)
      f_Icons = std::make_unique<TResIcons>(TIconFolders::Of(f_Document->Location(), ProgramFolder(), f_GameFolder));
    return f_Map->SetIcons(f_Icons.get());
  case TKind::Block:
    return ShowBlock(step.Block);
  case TKind::Quantity:
    return SetQuantity(step);
  case TKind::RegionResource:
    return EditRegionResource(step);
  case TKind::Recover:
    return Recover();
  }
}

namespace {

// A record as the listing shows it: its fields, a long fill cut short.
QString RecordText(const QStringList& fields) {
  constexpr qsizetype kShown = 12;
  QString text = fields.mid(0, kShown).join(u' ');
  if (fields.size() > kShown)
    text += QStringLiteral(" ... (%1 fields)").arg(fields.size());
  return text;
}

} // namespace

// The newest journal no window holds: what it records, then what the
// replay could not make.
void TCliSession::Recover() {
  const QStringList abandoned = TJournalFolder(f_Document->JournalCampaign()).Abandoned();
  if (abandoned.isEmpty()) {
    PrintError(tr("caravan-cli: no journal of unsaved edits is kept for this campaign.") + kCrLf);
    return;
  }
  f_Recovered = abandoned.front();
  const TJournalFile journal = TJournalFile::Read(f_Recovered);
  QString text = tr("Journal %1, begun %2: %n edit(s) in effect.", nullptr, journal.EditsInEffect())
                     .arg(QDir::toNativeSeparators(f_Recovered), journal.Started.toString(Qt::ISODate)) +
                 kCrLf;
  for (const TJournalFile::TRecord& record : journal.Records)
    text += tr("line %1: %2").arg(record.Line).arg(RecordText(record.Fields)) + kCrLf;
  const TJournalReplay report = ReplayJournal(*f_Document, journal);
  for (const QString& line : report.Lines())
    text += line + kCrLf;
  WriteConsoleText(stdout, text);
}

// The region as descr_regions.txt names it, in any letter case when no
// block has the name as given.
void TCliSession::EditRegionResource(const TCliStep& step) {
  const TRegionResources& lines = f_Document->RegionResources();
  const TRegion* region = nullptr;
  for (const bool anyCase : {false, true})
    for (size_t i = 0; !region && i < lines.Lines().size(); ++i)
      if (lines.Lines()[i].Region->Name().compare(step.Region, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
        region = lines.Lines()[i].Region;
  if (!region)
    throw TUsageError(tr("--region-resource: descr_regions.txt describes no region \"%1\".").arg(step.Region));
  const TMapDocument::TRegionEdit edit = step.Remove ? f_Document->RemoveRegionResource({region}, step.Name)
                                                     : f_Document->AddRegionResource({region}, step.Name);
  if (!edit.Refused.empty())
    throw TUsageError(QStringLiteral("--region-resource: ") + TMapDocument::RefusalText(edit.Refused));
}

// One row a requirement that names resources; a file that cannot be read
// is said on the error stream and gives none.
QString TCliSession::RequirementRows() const {
  const QString& path = f_Document->Location().Buildings;
  const TRequirements requirements = path.isEmpty() ? TRequirements() : TRequirements::Read(path);
  if (!requirements.Error().isEmpty())
    PrintError(QStringLiteral("caravan-cli: ") + requirements.Error() + kCrLf);
  return RequirementsCsv(requirements, TRegionFacts(f_Document->RegionResources(), *f_Map));
}

// One row a name: region,resource,kind, in the order of the blocks and of
// each line.
QString TCliSession::RegionResourceRows() const {
  const TRegionResources& lines = f_Document->RegionResources();
  QString text = QStringLiteral("region,resource,kind") + kCrLf;
  for (const TRegionResources::TLine& line : lines.Lines()) {
    if (!line.Editable)
      continue;
    for (const QString& name : line.Names) {
      const char* kind = "undeclared";
      switch (lines.KindOf(name)) {
      case TDeclaredNames::TKind::None:
        kind = "none";
        break;
      case TDeclaredNames::TKind::Visible:
        kind = "visible";
        break;
      case TDeclaredNames::TKind::Hidden:
        kind = "hidden";
        break;
      case TDeclaredNames::TKind::Undeclared:
        break;
      }
      text += line.Region->Name() + u',' + name + u',' + QLatin1String(kind) + kCrLf;
    }
  }
  return text;
}

void TCliSession::ShowBlock(TShownBlock block) {
  if (!f_Map->HasBlocks())
    throw TUsageError(tr("--block: the strategy file has no resource quantity blocks."));
  f_Document->ShowBlock(block);
}

// Quantities mean something only in lines that carry them and, in a file
// with quantity blocks, in the block read with the game's quantities on.
void TCliSession::RefuseQuantity(const QString& option) const {
  if (!f_Map->WritesAmounts())
    throw TUsageError(tr("%1: the strategy file's resource lines carry no quantities.").arg(option));
  if (!f_Document->QuantitiesEditable())
    throw TUsageError(
        tr("%1: quantities are not changed while only the block resource_quantity_disabled is used (--block).")
            .arg(option));
}

TResName* TCliSession::KnownName(const QString& option, const QString& eng) const {
  TResName* name = Engine->ResNameByEng(eng);
  if (!name || name->Id() >= Engine->ResNameOpenCount())
    throw TUsageError(tr("%1: \"%2\" is no resource name of resources.txt or of the "
                         "campaign's descr_sm_resources.txt.")
                          .arg(option, eng));
  return name;
}

void TCliSession::SetQuantity(const TCliStep& step) {
  const QString option = QStringLiteral("--quantity");
  RefuseQuantity(option);
  const TResName* name = KnownName(option, step.Name);
  if (!f_Map->FindResAt(name->Id(), step.X, step.Y))
    throw TUsageError(
        tr("--quantity: cell %1,%2 holds no \"%3\" in the block used.").arg(step.X).arg(step.Y).arg(name->Eng()));
  f_Document->SetQuantity(step.X, step.Y, name->Id(), step.Quantity);
}

// Each --select replaces the selection, as a click in the list box does.
void TCliSession::Select(const std::vector<int>& items) {
  const int rows = f_Document->RegionList().rowCount();
  for (int item : items)
    if (item >= rows)
      throw TUsageError(tr("--select: the region list has items 0 to %1, not %2.").arg(rows - 1).arg(item));
  f_Document->SelectRegionRows(items);
}

// A name the catalogue does not know is refused rather than added hidden:
// on the command line it is most likely a typo, not a new type.
// The described types that "create missing" left out because the
// campaign's type list lacks them: the game would not start with them.
void TCliSession::ReportUnlisted() {
  const QStringList names = TMap::UnlistedMissingTypes(f_Document->SelectedRegions());
  if (!names.isEmpty())
    PrintError(tr("caravan-cli: not created, the campaign's type list lacks these types: %1")
                   .arg(names.join(QStringLiteral(", "))) +
               kCrLf);
}

void TCliSession::Place(const TCliStep& step) {
  if (!f_Map->GetCell(step.X, step.Y))
    throw TUsageError(tr("--place: cell %1,%2 is off the map, whose columns are 0 to %3 and "
                         "rows 0 to %4.")
                          .arg(step.X)
                          .arg(step.Y)
                          .arg(f_Map->Width() - 1)
                          .arg(f_Map->Height() - 1));
  TResName* name = KnownName(QStringLiteral("--place"), step.Name);
  if (step.Quantity >= 0)
    RefuseQuantity(QStringLiteral("--place"));
  f_Document->PlaceRes(step.X, step.Y, name, step.Quantity >= 0 ? step.Quantity : 1);
  // dogs and pigs are listed but hidden: the map holds the resource but the
  // strategy lines leave it out, which a script should hear.
  if (!name->Visible())
    PrintError(tr("caravan-cli: \"%1\" is a hidden resource name: placed at %2,%3 but not written in "
                  "the strategy lines.")
                   .arg(name->Eng())
                   .arg(step.X)
                   .arg(step.Y) +
               kCrLf);
  else if (Engine->HasModResNames() && !Engine->ModListsResName(name))
    PrintError(tr("caravan-cli: warning: the campaign's type list (descr_sm_resources.txt) does not list \"%1\": "
                  "placed at %2,%3, but the game stops at start on a resource line of a type it does not know.")
                   .arg(name->Eng())
                   .arg(step.X)
                   .arg(step.Y) +
               kCrLf);
}

void TCliSession::Render(const QString& file) {
  // Refused before any work when too large; otherwise the size goes first, as
  // a large picture takes seconds and gigabytes.
  const TPictureSize size = WholePictureSize(*f_Map);
  PrintError(tr("caravan-cli: writing a picture of %1 x %2 pixels (%3 MB) to %4")
                 .arg(size.Width)
                 .arg(size.Height)
                 .arg(size.Megabytes())
                 .arg(file) +
             kCrLf);
  SavePicture(RenderWholeMap(*f_Map), file);
}

QString TCliSession::ListItems() const {
  QString text;
  const TRegionListModel& list = f_Document->RegionList();
  for (int i = 0; i < list.rowCount(); ++i)
    text += list.data(list.index(i)).toString() + kCrLf;
  return text;
}

// One finding a line; the whole check runs on the map as the steps left it.
QString TCliSession::CheckLines() {
  QString text;
  for (const TFinding& finding : f_Document->Check().Findings()) {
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
    return Lines(f_Document->RegionsDescription());
  case TKind::Hover:
    return Lines(f_Map->MouseMoveString(output.XX, output.YY));
  case TKind::Render:
    Render(output.File);
    return {};
  case TKind::Write:
    Write();
    return {};
  case TKind::Diff:
    return Diff();
  case TKind::Check:
    return Lines(CheckLines());
  case TKind::Economy:
    return Lines(EconomyCsv(EconomyRows(*f_Map)));
  case TKind::Trade: {
    const TTradeEstimate trade(*f_Map, f_Map->Populations(), f_Options.Trade);
    return Lines(TradeCsv(trade));
  }
  case TKind::Find:
    return Lines(FoundLines(output.Name));
  case TKind::RegionResources:
    return Lines(RegionResourceRows());
  case TKind::Requirements:
    return Lines(RequirementRows());
  }
  return {};
}

void TCliSession::Write() {
  try {
    const TMapDocument::TWritten written = f_Document->WriteStrat(f_Options.Force);
    const QString file = QDir::toNativeSeparators(f_Document->StratScript()->FileName());
    const QString line =
        written.Written
            ? tr("caravan-cli: %1 written: %2 resource lines kept, %3 removed, %4 added.")
                  .arg(file)
                  .arg(written.Kept)
                  .arg(written.Removed)
                  .arg(written.Added)
            : tr("caravan-cli: %1 not written: nothing changed (%2 resource lines kept, 0 removed, 0 added).")
                  .arg(file)
                  .arg(written.Kept);
    PrintError(line + kCrLf);
    if (written.RegionsWritten)
      PrintError(tr("caravan-cli: %1 written: %n resource line(s) changed.", nullptr, written.RegionLines)
                     .arg(QDir::toNativeSeparators(f_Document->RegionResources().Script().Text()->FileName())) +
                 kCrLf);
    if (!f_Recovered.isEmpty()) { // its edits are in the files now
      TJournalFolder::Remove(f_Recovered);
      f_Recovered.clear();
    }
  } catch (const TFileChangedError& error) {
    throw TFileError(error.Message() + u' ' +
                     tr("Give --force to overwrite it (the version on disk is kept as .bak)."));
  }
}

QByteArray TCliSession::Diff() const {
  QString diff;
  if (const TStratScript* script = f_Document->StratScript())
    diff = UnifiedDiff(*script, f_Document->Rewrite(), QDir::toNativeSeparators(script->FileName()));
  if (const TStratScript* regions = f_Document->RegionResources().Script().Text())
    diff += RegionsDiff(*regions, f_Document->RewriteRegions(), QDir::toNativeSeparators(regions->FileName()));
  return diff.toUtf8();
}
