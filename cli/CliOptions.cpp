// SPDX-License-Identifier: MIT
#include "cli/CliOptions.h"
#include "model/CampaignFolder.h"

#include "catalogue/FileError.h"
#include "catalogue/Language.h"
#include "catalogue/Text.h"
#include "model/CampaignFolder.h"
#include "model/ProtectedFiles.h"

#include <QFileInfo>
#include <QImageWriter>
#include <limits>
#include <optional>

namespace {

using TKind = TCliStep::TKind;
using TOut = TCliOutput::TKind;

// Parses a whole number after trimming blanks at both ends and accepts it only inside lo..hi. With
// 0..32767, " 40 " gives 40, while "", "4x", "1e3" and "-1" give none. Every numeric option gets
// its limits through this.
std::optional<int64_t> Integer(const QString& text, int64_t lo, int64_t hi) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok);
  if (!ok || v < lo || v > hi)
    return std::nullopt;
  return int64_t(v);
}

// Every refused argument ends here. The TUsageError leaves ParseCliArguments at once, so a caller
// never gets options that were only partly parsed.
[[noreturn]] void Fail(const QString& message) { throw TUsageError(message); }

// Reads the arguments one at a time; an option may carry its value after "="
// or as the next argument.
class TArgs {
public:
  explicit TArgs(const QStringList& arguments) : f_Args(arguments) {}
  bool AtEnd() const { return f_Next >= f_Args.size(); }
  // Takes the next argument as the option. Only a "--" argument is split at its first "=":
  // "--scale=8" gives "--scale" and holds "8" for Value, while "-h=1" stays whole and is reported
  // unknown. Clearing the held value otherwise keeps one option's inline value from reaching the
  // next.
  QString Option() {
    QString arg = f_Args[f_Next++];
    const qsizetype eq = arg.indexOf(u'=');
    if (arg.startsWith(QStringLiteral("--")) && eq > 0) {
      f_Inline = arg.mid(eq + 1);
      arg.truncate(eq);
    } else {
      f_Inline.reset();
    }
    return arg;
  }
  // The held inline value comes first and is used up. Otherwise the next argument is taken
  // whatever it looks like, so "--campaign --print strat" makes "--print" the folder and "strat"
  // an unknown argument. With nothing left, the option fails with "needs a value".
  QString Value(const QString& option) {
    if (f_Inline) {
      const QString v = *f_Inline;
      f_Inline.reset();
      return v;
    }
    if (AtEnd())
      Fail(TCliOptions::tr("%1 needs a value.").arg(option));
    return f_Args[f_Next++];
  }
  // Still true at the end of the loop body only when the option never asked for its value, as in
  // "--write=yes"; ParseCliArguments refuses such an option.
  bool HasUnusedValue() const { return f_Inline.has_value(); }

private:
  QStringList f_Args;
  // Index of the argument Option or Value takes next; it only grows.
  qsizetype f_Next = 0;
  // The text after "=" of the latest option, kept until Value takes it or the next Option clears
  // it.
  std::optional<QString> f_Inline;
};

// "X,Y" with both in the 16-bit range of cell and pixel coordinates.
std::pair<int16_t, int16_t> Pair16(const QString& option, const QString& text) {
  // Splits at every comma, so "1,2,3" gives three parts and is refused. Each part is trimmed by
  // Integer, so " 4, 5" passes as 4 and 5. One message covers every fault.
  const QStringList parts = text.split(u',');
  std::optional<int64_t> x, y;
  if (parts.size() == 2) {
    x = Integer(parts[0], -32768, 32767);
    y = Integer(parts[1], -32768, 32767);
  }
  if (!x || !y)
    Fail(TCliOptions::tr("%1 wants two whole numbers X,Y from -32768 to 32767, not \"%2\".").arg(option, text));
  return {int16_t(*x), int16_t(*y)};
}

// "all" in any letter case stands for item 0 alone. Otherwise each comma-separated part must be 0
// to 32767 and is kept in the given order, repeats included: "3,5,3" gives 3, 5, 3, while "3,,5"
// fails on its empty part.
TCliStep Select(const QString& text) {
  TCliStep step{TKind::Select};
  if (text.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0) {
    step.Items = {0};
    return step;
  }
  for (const QString& part : text.split(u',')) {
    const auto item = Integer(part, 0, 32767);
    if (!item)
      Fail(TCliOptions::tr("--select wants \"all\" or list items N,M,... (0 and up), not \"%1\".").arg(text));
    step.Items.push_back(int(*item));
  }
  return step;
}

// A quantity of a resource line: 1 to 99.
int32_t Quantity(const QString& option, const QString& text) {
  const auto v = Integer(text, 1, 99);
  if (!v)
    Fail(TCliOptions::tr("%1 wants a quantity from 1 to 99, not \"%2\".").arg(option, text));
  return int32_t(*v);
}

// X,Y,NAME and a fourth piece, the quantity, optional unless `needed`.
TCliStep CellAndName(TKind kind, const QString& option, const QString& text, bool needed) {
  // Finds the first three commas. The text before the second goes to Pair16, the name lies between
  // the second and third (or runs to the end) and is trimmed, and the rest is the quantity.
  // "40,41,gold,3" has commas at 2, 5 and 10, giving X 40, Y 41, name "gold" and quantity 3. A
  // fourth comma lands in the quantity text and fails there.
  const qsizetype first = text.indexOf(u',');
  const qsizetype second = first < 0 ? -1 : text.indexOf(u',', first + 1);
  const qsizetype third = second < 0 ? -1 : text.indexOf(u',', second + 1);
  // Fewer than two commas leaves no name. --quantity also needs the third comma, while --place may
  // stop at the name and then leaves the step's Quantity untouched.
  if (second < 0 || (needed && third < 0))
    Fail(kind == TKind::Place ? TCliOptions::tr("--place wants X,Y,NAME or X,Y,NAME,N, not \"%1\".").arg(text)
                              : TCliOptions::tr("--quantity wants X,Y,NAME,N, not \"%1\".").arg(text));
  TCliStep step{kind};
  std::tie(step.X, step.Y) = Pair16(option, text.left(second));
  step.Name = (third < 0 ? text.mid(second + 1) : text.mid(second + 1, third - second - 1)).trimmed();
  if (third >= 0)
    step.Quantity = Quantity(option, text.mid(third + 1));
  return step;
}

// The name arrives trimmed, so only an empty name, or a blank, tab, comma or semicolon inside it,
// is refused: "40,41,red wine" fails. Whether the catalogue knows the name is not checked here.
TCliStep Place(const TCliStep& parsed) {
  TCliStep step = parsed;
  // The name must survive being written into a resource line and read back.
  static const QString kForbidden = QStringLiteral(" \t,;");
  const bool usable = !step.Name.isEmpty() &&
                      std::none_of(step.Name.begin(), step.Name.end(), [](QChar c) { return kForbidden.contains(c); });
  if (!usable)
    Fail(TCliOptions::tr("--place: \"%1\" is no resource name (one word without commas).").arg(step.Name));
  return step;
}

// REGION,+NAME or REGION,-NAME: a name a resource line can carry.
TCliStep RegionResource(const QString& text) {
  // Splits at the last comma, so the region part may itself hold commas: "A,B,+wine" gives region
  // "A,B" and adds "wine". Without any comma, both parts are empty and the step is refused.
  const qsizetype comma = text.lastIndexOf(u',');
  TCliStep step{TKind::RegionResource};
  step.Region = comma < 0 ? QString() : text.left(comma).trimmed();
  const QString change = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
  // Remove comes from a leading "-". A leading "+" is accepted only by the check below, so
  // "Latium,wine" is refused because its change starts with neither sign.
  step.Remove = change.startsWith(u'-');
  step.Name = change.mid(1);
  static const QString kForbidden = QStringLiteral(" \t,;\"");
  // The name must also be free of blanks, tabs, commas, semicolons and double quotes. It may not
  // be "none" in any letter case, the word the help text gives for an emptied line.
  const bool usable =
      !step.Name.isEmpty() && (change.startsWith(u'+') || step.Remove) &&
      std::none_of(step.Name.begin(), step.Name.end(), [](QChar c) { return kForbidden.contains(c); }) &&
      step.Name.compare(u"none", Qt::CaseInsensitive) != 0;
  if (step.Region.isEmpty() || !usable)
    Fail(TCliOptions::tr("--region-resource wants REGION,+NAME or REGION,-NAME (NAME one word, not none), not \"%1\".")
             .arg(text));
  return step;
}

TCliStep Block(const QString& text) {
  TCliStep step{TKind::Block};
  // Trimmed and lowered first, so " Both " counts as both.
  const QString what = text.trimmed().toLower();
  if (what == u"enabled")
    step.Block = TShownBlock::Enabled;
  else if (what == u"disabled")
    step.Block = TShownBlock::Disabled;
  else if (what == u"both")
    step.Block = TShownBlock::Both;
  else
    Fail(TCliOptions::tr("--block wants enabled, disabled or both, not \"%1\".").arg(text));
  return step;
}

// Narrows the checked value to int16_t, so callers must keep lo and hi inside -32768..32767. The
// callers here ask for 0..32767, 1..256 and 0..kMaxRoads.
int16_t Bounded(const QString& option, const QString& text, int lo, int hi) {
  const auto v = Integer(text, lo, hi);
  if (!v)
    Fail(TCliOptions::tr("%1 wants a whole number from %2 to %3, not \"%4\".").arg(option).arg(lo).arg(hi).arg(text));
  return int16_t(*v);
}

TCliOutput Print(const QString& text) {
  // Names are matched in lower case, so "STRAT" works. For hover only the prefix is matched that
  // way; the coordinates are read from the original text after its six characters, so
  // "Hover:10,20" gives XX 10 and YY 20.
  const QString what = text.toLower();
  if (what == u"strat")
    return {TOut::Strat};
  if (what == u"regions")
    return {TOut::Regions};
  if (what == u"memo")
    return {TOut::Memo};
  if (what == u"list")
    return {TOut::List};
  if (what == u"economy")
    return {TOut::Economy};
  if (what == u"trade")
    return {TOut::Trade};
  if (what == u"region-resources")
    return {TOut::RegionResources};
  if (what == u"requirements")
    return {TOut::Requirements};
  if (what.startsWith(QStringLiteral("hover:"))) {
    TCliOutput out{TOut::Hover};
    std::tie(out.XX, out.YY) = Pair16(QStringLiteral("--print hover:"), text.mid(6));
    return out;
  }
  // Fail never returns, so no return is needed after it.
  Fail(TCliOptions::tr("--print wants strat, regions, list, memo, economy, trade, region-resources, requirements or "
                       "hover:XX,YY, not \"%1\".")
           .arg(text));
}

bool CanWrite(const QString& file) {
  // The extension is lowered and compared as Latin-1 bytes with the formats Qt can write, and
  // "tga" is accepted beside them. So "map.PNG" passes whenever Qt lists png.
  const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
  return suffix == "tga" || QImageWriter::supportedImageFormats().contains(suffix);
}

TCliOutput Render(const QString& file) {
  // The file name is kept exactly as given. Whether it may be written is decided only after every
  // argument has been read, in RefuseProtectedRenders.
  TCliOutput out{TOut::Render};
  out.File = file;
  return out;
}

// A picture is never saved over a file that the campaign or the program
// reads, nor beside an entry of its name in another letter case, and only in
// a format that can be written: refused with the arguments, before anything
// is loaded or written. The first is said first, whatever the file's
// extension.
void RefuseProtectedRenders(const TCliOptions& options) {
  // An empty --campaign means the program's folder, the default the help text gives.
  const QString dir = options.Campaign.isEmpty() ? ProgramFolder() : options.Campaign;
  TCampaignFiles files;
  try {
    files = FindCampaign(dir, options.Strat).Files;
  } catch (const TFileError&) {
    // The campaign will not load and the run will say why; the files that
    // stand in its place are spared all the same.
    files = TCampaignFiles::InFolder(dir);
    // As in the FindCampaign call, a --strat file takes the strategy file's place among the files
    // that are spared.
    if (!options.Strat.isEmpty())
      files.DescrStrat = options.Strat;
  }
  // Built once and shared by every --render output.
  const TProtectedFiles protectedFiles(files, ProgramFolder());
  for (const TCliOutput& output : options.Outputs) {
    if (output.Kind != TOut::Render)
      continue;
    // Each render passes three checks in order: it may not replace a protected file, may not clash
    // in letter case with an existing entry, and must name a writable format. An empty name skips
    // the first two checks and fails on the third.
    const QString protecting = output.File.isEmpty() ? QString() : protectedFiles.Protecting(output.File);
    if (!protecting.isEmpty())
      Fail(TCliOptions::tr("--render: \"%1\" would replace %2, which the campaign or the program reads; "
                           "save the picture elsewhere.")
               .arg(output.File, protecting));
    if (const QString taken = output.File.isEmpty() ? QString() : NameTakenInOtherCase(output.File); !taken.isEmpty())
      Fail(TCliOptions::tr("--render: \"%1\" differs only in letter case from %2, which is already there; Windows "
                           "and the game would take the two for one file: save the picture under another name.")
               .arg(output.File, taken));
    if (output.File.isEmpty() || !CanWrite(output.File))
      Fail(TCliOptions::tr("--render: cannot write pictures of the kind \"%1\" names; use .png, .bmp or .tga.")
               .arg(output.File));
  }
}

// A flag that belongs to the --add-random it follows.
TCliStep& LastAddRandom(std::vector<TCliStep>& steps, const QString& flag) {
  // Walks back to the latest --add-random, past any other steps in between: "--add-random 4 --seed
  // 1 --unique" marks that add-random as unique. A flag given before any --add-random is refused.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (it->Kind == TKind::AddRandom)
      return *it;
  Fail(TCliOptions::tr("%1 belongs to an --add-random before it.").arg(flag));
}

} // namespace

// Returns a pointer into Steps, valid only while Steps is unchanged, or nullptr when no --seed was
// given.
const TCliStep* TCliOptions::FirstSeed() const {
  for (const TCliStep& step : Steps)
    if (step.Kind == TKind::Seed)
      return &step;
  return nullptr;
}

// Arguments are handled one at a time. Settings such as --campaign, --strat, --lang and --game
// keep the last one given, while steps and outputs are appended in order. Render targets are
// checked only after the loop, because the campaign folder and --strat that decide the protected
// files may come after --render.
TCliOptions ParseCliArguments(const QStringList& arguments) {
  TCliOptions options;
  TArgs args(arguments);
  while (!args.AtEnd()) {
    const QString option = args.Option();
    // The lambda reads a value only when a branch calls it. A flag such as --write therefore
    // leaves an inline "=value" unused, and the check at the end of the loop catches it.
    const auto value = [&] { return args.Value(option); };
    // "-h" is the only short option. "-h=1" never matches it, because Option splits only "--"
    // arguments.
    if (option == u"--help" || option == u"-h") {
      options.Help = true;
    } else if (option == u"--version") {
      options.Version = true;
    } else if (option == u"--lang") {
      options.Language = value();
      // Checked at once, before any later argument is read.
      if (!IsInterfaceLanguage(options.Language))
        Fail(TCliOptions::tr("--lang wants one of %1, not \"%2\".")
                 .arg(InterfaceLanguages().join(QStringLiteral(", ")), options.Language));
    } else if (option == u"--campaign") {
      options.Campaign = value();
    } else if (option == u"--strat") {
      options.Strat = value();
    } else if (option == u"--game") {
      options.Game = value();
      // The folder must exist, and GameTypeList must find a type list in it; an empty result
      // refuses the folder.
      if (!QFileInfo(options.Game).isDir())
        Fail(TCliOptions::tr("--game: the folder \"%1\" does not exist.").arg(options.Game));
      if (GameTypeList(options.Game).isEmpty())
        Fail(TCliOptions::tr("--game: \"%1\" holds no data/descr_sm_resources.txt.").arg(options.Game));
    } else if (option == u"--select") {
      options.Steps.push_back(Select(value()));
    } else if (option == u"--place") {
      options.Steps.push_back(Place(CellAndName(TKind::Place, option, value(), false)));
    } else if (option == u"--quantity") {
      options.Steps.push_back(CellAndName(TKind::Quantity, option, value(), true));
    } else if (option == u"--region-resource") {
      options.Steps.push_back(RegionResource(value()));
    } else if (option == u"--block") {
      options.Steps.push_back(Block(value()));
    } else if (option == u"--erase") {
      TCliStep step{TKind::Erase};
      // --erase takes only the cell, with the same X,Y rules as --place.
      std::tie(step.X, step.Y) = Pair16(option, value());
      options.Steps.push_back(step);
    } else if (option == u"--create-missing") {
      options.Steps.push_back({TKind::CreateMissing});
    } else if (option == u"--recover") {
      options.Steps.push_back({TKind::Recover});
    } else if (option == u"--add-random") {
      TCliStep step{TKind::AddRandom};
      // From 0 to 32767; 0 is accepted.
      step.Count = Bounded(option, value(), 0, 32767);
      options.Steps.push_back(step);
    } else if (option == u"--unique") {
      // Changes the step already stored rather than adding one, so the step keeps the place of its
      // --add-random in Steps.
      LastAddRandom(options.Steps, option).Unique = true;
    } else if (option == u"--with-silk") {
      LastAddRandom(options.Steps, option).WithSilk = true;
    } else if (option == u"--seed") {
      TCliStep step{TKind::Seed};
      bool ok = false;
      const QString text = value();
      // The whole unsigned 64-bit range is allowed; text that does not parse, such as "7.5" or
      // "seven", is refused.
      step.Seed = text.trimmed().toULongLong(&ok);
      if (!ok)
        Fail(TCliOptions::tr("--seed wants a whole number from 0 to %1, not \"%2\".")
                 .arg(std::numeric_limits<uint64_t>::max())
                 .arg(text));
      options.Steps.push_back(step);
    } else if (option == u"--scale") {
      TCliStep step{TKind::Scale};
      // Pixels per cell, 1 to 256.
      step.Count = Bounded(option, value(), 1, 256);
      options.Steps.push_back(step);
    } else if (option == u"--no-border") {
      options.Steps.push_back({TKind::NoBorder});
    } else if (option == u"--no-res-border") {
      options.Steps.push_back({TKind::NoResBorder});
    } else if (option == u"--icons") {
      options.Steps.push_back({TKind::Icons});
    } else if (option == u"--roads") {
      // Not a step: it sets the trade assumptions for the whole run, and the last --roads wins.
      options.Trade.Roads = Bounded(option, value(), 0, TTradeAssumptions::kMaxRoads);
    } else if (option == u"--without-trade-rights") {
      options.Trade.TradeRights = false;
    } else if (option == u"--print") {
      options.Outputs.push_back(Print(value()));
    } else if (option == u"--write") {
      options.Outputs.push_back({TOut::Write});
    } else if (option == u"--diff") {
      options.Outputs.push_back({TOut::Diff});
    } else if (option == u"--force") {
      // A flag for the whole run, whatever its position, unlike the steps.
      options.Force = true;
    } else if (option == u"--check") {
      options.Outputs.push_back({TOut::Check});
    } else if (option == u"--render") {
      options.Outputs.push_back(Render(value()));
    } else if (option == u"--find") {
      TCliOutput out{TOut::Find};
      // The name is only trimmed here, and an empty name is not refused at this point.
      out.Name = value().trimmed();
      options.Outputs.push_back(out);
    } else {
      Fail(TCliOptions::tr("unknown argument \"%1\".").arg(option));
    }
    // After each option, an "=value" that nothing took means the option takes no value. So
    // "--help=1" is refused even though --help itself was recognised.
    if (args.HasUnusedValue())
      Fail(TCliOptions::tr("%1 takes no value.").arg(option));
  }
  RefuseProtectedRenders(options);
  return options;
}

// Reads the raw arguments without TArgs or any checks, so the first --lang wins here while
// ParseCliArguments keeps the last. "--lang=" gives an empty string, and so does a --lang with
// nothing after it.
QString CliLanguageArgument(const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i].startsWith(QStringLiteral("--lang=")))
      return arguments[i].mid(7);
    if (arguments[i] == u"--lang" && i + 1 < arguments.size())
      return arguments[i + 1];
  }
  return QString();
}

QString CliUsageLine() {
  // Translated in the same TCliOptions context as CliHelp, whose first section repeats this first
  // line.
  return TCliOptions::tr("Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]\n"
                         "Try caravan-cli --help for the full list.\n");
}

// The sections are only marked for translation where they are defined. QT_TRANSLATE_NOOP leaves
// each text as written, and tr looks each one up when CliHelp runs, so the interface language
// current at that moment applies.
QString CliHelp() {
  // In sections, so that a new option adds or changes one section and its
  // translation alone.
  static const char* const kSections[] = {
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "Loads a campaign map as the editor does, edits its resources and prints the\n"
                                       "texts the editor shows or saves its picture. Of the campaign's files only\n"
                                       "descr_strat.txt and the resource lines of descr_regions.txt are ever\n"
                                       "written, and only with --write.\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "The reference files Options.ini, resources.txt and descr_beliefs.txt are read\n"
                                       "from the folder of this program; Options.ini is never written. The map starts\n"
                                       "at scale 6 with both frame switches on.\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "Messages, this text and the texts of the region list, the region memo and\n"
                                       "the hover line are in the interface language: the Language key of the\n"
                                       "Interface section of Options.ini (ru when missing), or --lang for one run:\n"
                                       "  --lang ru|en       the language of this run\n"
                                       "The strategy lines and the region summary never change with it.\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Campaign:\n"
                        "  --campaign DIR     a folder holding descr_regions.txt, map_regions.tga,\n"
                        "                     map_features.tga and descr_strat.txt; or a mod's data/\n"
                        "                     folder (world/maps/base/ and world/maps/campaign/*/);\n"
                        "                     or the folder above data/. Default: this program's folder.\n"
                        "                     A mod's descr_sm_resources.txt adds its resource types.\n"
                        "  --strat FILE       read the resource lines from FILE instead of the\n"
                        "                     campaign's descr_strat.txt\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "  --game DIR         the game's folder: a campaign without a type list of its\n"
                        "                     own uses DIR/data/descr_sm_resources.txt, unless a folder\n"
                        "                     above the campaign holds one. Default: the GameFolder key\n"
                        "                     of the Interface section of Options.ini.\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Steps, run in the order given:\n"
                        "  --select all       select the list item \"All regions\" (every region)\n"
                        "  --select N,M,...   select these region list items (item 0 is \"All regions\";\n"
                        "                     --print list shows the items)\n"
                        "  --place X,Y,NAME   place resource NAME on cell X,Y (columns from the left,\n"
                        "                     rows from the bottom; the name's letter case does not matter)\n"
                        "  --erase X,Y        remove every resource from cell X,Y\n"
                        "  --create-missing   in the selected regions, place the resources their\n"
                        "                     description names but the map lacks, on free cells\n"
                        "  --add-random N     place N random resources in each selected region\n"
                        "    --unique         ... no name twice, and none the region already has\n"
                        "    --with-silk      ... silk among them (left out otherwise)\n"
                        "  --seed S           seed the random generator here; the first --seed also\n"
                        "                     seeds it before loading, so runs repeat exactly\n"
                        "  --scale S          pixels per cell, 1 to 256 (default 6)\n"
                        "  --no-border        no frames around cells without resources\n"
                        "  --no-res-border    no frames around cells with resources\n"
                        "  --recover          replay the unsaved edits that a window on this campaign\n"
                        "                     kept in its journal and ended without saving: prints\n"
                        "                     each record and what no longer applies; --write then\n"
                        "                     saves them and the journal goes\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Steps for the resource lines of descr_regions.txt (written by --write, shown by\n"
                        "--diff, like the placements):\n"
                        "  --region-resource REGION,+NAME  add NAME to the resource line of REGION\n"
                        "  --region-resource REGION,-NAME  take NAME off it (a line left empty says none)\n"
                        "                     A name already there, or not there, changes nothing; an\n"
                        "                     unknown region, or one whose block lacks the line, exits 2\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "Steps for the remastered edition's descr_strat.txt, which holds the resources\n"
                                       "twice, in resource_quantity_enabled (read when the game's resource quantities\n"
                                       "are on) and resource_quantity_disabled (when they are off):\n"
                                       "  --block B          the block the later steps and the outputs use: enabled,\n"
                                       "                     disabled or both (placements go into each block lacking\n"
                                       "                     the resource, erasures empty the cell in both, the\n"
                                       "                     outputs show the enabled block). Default: both when the\n"
                                       "                     blocks place the same resources, else enabled.\n"
                                       "  --place X,Y,NAME,N place with quantity N, 1 to 99 (in the disabled block 1)\n"
                                       "  --quantity X,Y,NAME,N  give resource NAME on cell X,Y quantity N, 1 to 99;\n"
                                       "                     refused (exit 2) while only the disabled block is used\n"
                                       "                     and in a file whose resource lines carry no quantities\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "  --icons            at 16 pixels a cell and more, draw each resource as its\n"
                        "                     type's icon over the cell's colour, as the editor's\n"
                        "                     \"Resource icons\" does: the icon the campaign's type list\n"
                        "                     names (under the folder above the mod's data/, then the\n"
                        "                     game folder), else images/resources/NAME.tga beside this\n"
                        "                     program, else the square of the type's colour\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Outputs, after every step, in the order given (texts go to stdout as UTF-8\n"
                        "with CR LF line ends; a text that does not end with a line break gets one):\n"
                        "  --print strat      the descr_strat.txt resource lines, grouped by region\n"
                        "  --print regions    the summary of the described regions\n"
                        "  --print list       the region list items, one per line, item 0 first\n"
                        "  --print memo       the region text of the selection, as the list box shows it\n"
                        "  --print hover:XX,YY  the hover line of picture pixel XX,YY (from the top left)\n"
                        "  --print economy    CSV of each described region's resources, one line per\n"
                        "                     region and shown type: region,type,count,quantity,value\n"
                        "                     (value: quantity x the trade value of the campaign's\n"
                        "                     descr_sm_resources.txt, empty when it gives none)\n"
                        "  --print trade      CSV of the land trade each described land region earns\n"
                        "                     from each bordering one, as the game pays it:\n"
                        "                     region,neighbour,resources,population,income; it\n"
                        "                     assumes no governor, trade buildings, war, plague or\n"
                        "                     siege; sea trade is not estimated\n"
                        "  --print region-resources  CSV of every name on the regions' resource lines\n"
                        "                     of descr_regions.txt, in the file's order:\n"
                        "                     region,resource,kind; kind is none, visible (a visible\n"
                        "                     type of the campaign's type list, or of resources.txt\n"
                        "                     without one), hidden (declared hidden there or on the\n"
                        "                     hidden_resources line of export_descr_buildings.txt)\n"
                        "                     or undeclared\n"
                        "  --print requirements  CSV of the requirements of export_descr_buildings.txt\n"
                        "                     that name resources, in the file's order:\n"
                        "                     building,level,gates,clause,regions; regions counts the\n"
                        "                     described regions that can meet the clause (its\n"
                        "                     resource terms judged, the other terms unknown)\n"
                        "  --roads N          road level 0 to 3 for --print trade (default 0)\n"
                        "  --without-trade-rights  --print trade as if the owners had no trade rights\n"
                        "  --find NAME        every placed resource of type NAME, one a line,\n"
                        "                     \"X,Y REGION QUANTITY\", in the order of the strategy\n"
                        "                     lines; a name no list knows exits with 2\n"
                        "  --render FILE      save the drawn picture; the extension names the format\n"
                        "                     (.png, .bmp, .tga and the others Qt writes); its size\n"
                        "                     goes to stderr first, and a picture over 2048 MB is\n"
                        "                     refused with the largest scale that fits; a file the\n"
                        "                     campaign or the program reads is refused (exit 2)\n"
                        "  --check            check the map for what would break the campaign: one\n"
                        "                     finding a line, \"error X,Y Region: text\" (\"-\" for no\n"
                        "                     cell or no region name), errors first, then warnings,\n"
                        "                     then notes; the first word is always error, warning or\n"
                        "                     note, in every language\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "Writing descr_strat.txt (the one read, or the --strat FILE):\n"
                                       "  --write            write the edits of the steps into the file: lines of\n"
                                       "                     erased resources go, new resources come after the last\n"
                                       "                     resource line, every other byte stays; the file as read\n"
                                       "                     is kept as descr_strat.txt.bak. One line on stderr tells\n"
                                       "                     the lines kept, removed and added. With no edit the file\n"
                                       "                     is not touched. A file that changed on disk since it was\n"
                                       "                     read is not written (exit 1) unless --force is given;\n"
                                       "                     the version found on disk then becomes the .bak.\n"
                                       "                     Every version a write replaces is also kept in the\n"
                                       "                     user's data folder (caravan/backups, the last 20).\n"
                                       "  --force            with --write: overwrite a file that changed on disk\n"
                                       "  --diff             print, without writing, a unified diff of what --write\n"
                                       "                     would change (nothing when nothing would)\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "  --help             this text\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "  --version          the version of the program\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "Warnings about faulty resource lines go to stderr.\n"
                                       "Exit codes: 0 done; 1 a file could not be read or written, or descr_strat.txt\n"
                                       "changed on disk before --write (the message names the file); 2 bad arguments\n"
                                       "(--place also refuses a name the catalogue does not know and a cell off the\n"
                                       "map); 3 --check found an error.\n"),
      QT_TRANSLATE_NOOP("TCliOptions",
                        "Examples:\n"
                        "  caravan-cli --campaign mymod --print strat > lines.txt\n"
                        "  caravan-cli --campaign mymod --seed 7 --select 3,5 --add-random 4 --unique \\\n"
                        "              --print strat --render map.png\n"
                        "  caravan-cli --campaign mymod --erase 12,34 --place 40,41,wine --diff\n"
                        "  caravan-cli --campaign mymod --select all --create-missing --write\n"
                        "  caravan-cli --campaign mymod --check || echo \"the map has errors\"\n"),
      QT_TRANSLATE_NOOP("TCliOptions", "  caravan-cli --campaign remastered --block both --place 40,41,gold,3 \\\n"
                                       "              --quantity 12,34,iron,2 --diff\n"),
  };
  QStringList texts;
  for (const char* section : kSections)
    texts.append(TCliOptions::tr(section));
  // Each section already ends with a line break, so joining with another one leaves a blank line
  // between sections.
  return texts.join(u'\n');
}
