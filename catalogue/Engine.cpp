// SPDX-License-Identifier: MIT
#include "catalogue/Engine.h"

#include "catalogue/Colors.h"
#include "catalogue/ConsoleText.h"
#include "catalogue/FileError.h"
#include "catalogue/IniFile.h"
#include "catalogue/Language.h"
#include "catalogue/ModResources.h"
#include "catalogue/Text.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

TEngine* Engine = nullptr;

namespace {

// Section and key names shared by ReadSettings, WriteSettings and the static readers, so all of
// them address the same lines.
const QString kMap = QStringLiteral("Map");
const QString kInterface = QStringLiteral("Interface");
const QString kLanguage = QStringLiteral("Language");
const QString kRecentCampaigns = QStringLiteral("RecentCampaigns");
const QString kGameFolder = QStringLiteral("GameFolder");
const QString kOverview = QStringLiteral("Overview");
const QString kResIcons = QStringLiteral("ResourceIcons");

struct ColorKey {
  const char16_t* Key;
  const char16_t* DefaultText;
};

// The six colour keys of the Interface section, in the order they are written.
const ColorKey kColorKeys[] = {
    {u"ColorSea", u"$E98C29"},    {u"ColorCur", u"clYellow"},      {u"ColorSel", u"clGreen"},
    {u"ColorBorder", u"clBlack"}, {u"ColorResBorder", u"clWhite"}, {u"ColorMultiResBorder", u"clRed"},
};

QString Key(const char16_t* key) { return QString::fromUtf16(key); }

// The code is trimmed and lower-cased first, so " EN " is tried as "en". Any code
// IsInterfaceLanguage rejects becomes DefaultLanguage().
QString LanguageOf(const TIniFile& ini) {
  const QString code = ini.ReadString(kInterface, kLanguage, DefaultLanguage()).trimmed().toLower();
  return IsInterfaceLanguage(code) ? code : DefaultLanguage();
}

} // namespace

// f_Settings is built from f_Folder, so f_Folder must be declared before f_Settings in the class.
// An empty folder means ProgramFolder().
TEngine::TEngine(const QString& folder, const QString& modResources, bool writesSettings)
    : f_Folder(folder.isEmpty() ? ProgramFolder() : folder), f_Settings(TSettingsLocation::For(f_Folder)),
      f_ModResources(modResources), f_WritesSettings(writesSettings) {
  // Settings are read before the catalogues load, so a load failure still has settings to write
  // back.
  ReadSettings();
  try {
    LoadRelNames();
    LoadResNames();
  } catch (...) {
    // As at shutdown, the settings read so far are written back before the
    // failure leaves the constructor.
    try {
      // An error while writing is printed rather than thrown, so the load error is the one that
      // leaves the constructor.
      Shutdown();
    } catch (const TFileError& error) {
      WriteConsoleText(stderr, error.Message() + u'\n');
    }
    throw;
  }
}

TEngine::~TEngine() {
  // Skips the write when Shutdown already ran, so the file is not written twice. Errors are
  // printed, because a destructor must not throw.
  if (f_ShutDown)
    return;
  try {
    Shutdown();
  } catch (const TFileError& error) {
    WriteConsoleText(stderr, error.Message() + u'\n');
  }
}

void TEngine::Shutdown() {
  // The flag is set before writing, so a write that throws is not tried again by the destructor.
  f_ShutDown = true;
  if (f_WritesSettings)
    WriteSettings();
}

// Copies the values together with their *InFile flags, so a later WriteSettings leaves out the
// same default keys the other engine would. The folder, settings location and catalogues are not
// copied.
void TEngine::TakeSettings(const TEngine& other) {
  f_WidthMax = other.f_WidthMax;
  f_HeightMax = other.f_HeightMax;
  f_PathCampaign = other.f_PathCampaign;
  f_Scale = other.f_Scale;
  f_IsBorder = other.f_IsBorder;
  f_IsResBorder = other.f_IsResBorder;
  f_ColorSea = other.f_ColorSea;
  f_ColorCur = other.f_ColorCur;
  f_ColorSel = other.f_ColorSel;
  f_ColorBorder = other.f_ColorBorder;
  f_ColorResBorder = other.f_ColorResBorder;
  f_ColorMultiResBorder = other.f_ColorMultiResBorder;
  f_Language = other.f_Language;
  f_LanguageInFile = other.f_LanguageInFile;
  f_RecentCampaigns = other.f_RecentCampaigns;
  f_RecentInFile = other.f_RecentInFile;
  f_GameFolder = other.f_GameFolder;
  f_GameFolderInFile = other.f_GameFolderInFile;
  f_ShowsOverview = other.f_ShowsOverview;
  f_OverviewInFile = other.f_OverviewInFile;
  f_ShowsResIcons = other.f_ShowsResIcons;
  f_ResIconsInFile = other.f_ResIconsInFile;
}

void TEngine::ReadSettings() {
  const TIniFile ini(f_Settings.ReadPath);
  // Integers go into their 16-bit fields as they are, without a range check.
  f_WidthMax = int16_t(ini.ReadInteger(kMap, QStringLiteral("WidthMax"), 4096));
  f_HeightMax = int16_t(ini.ReadInteger(kMap, QStringLiteral("HeightMax"), 2048));
  f_PathCampaign = ini.ReadString(kMap, QStringLiteral("PathCampaign"), QString());
  f_Scale = int16_t(ini.ReadInteger(kInterface, QStringLiteral("Scale"), 6));
  f_IsBorder = ini.ReadBool(kInterface, QStringLiteral("IsBorder"), false);
  f_IsResBorder = ini.ReadBool(kInterface, QStringLiteral("IsResBorder"), true);
  // Same order as kColorKeys. The loop pairs them by index.
  TColor* fields[] = {&f_ColorSea, &f_ColorCur, &f_ColorSel, &f_ColorBorder, &f_ColorResBorder, &f_ColorMultiResBorder};
  for (size_t i = 0; i < std::size(kColorKeys); ++i) {
    const QString fallbackText = Key(kColorKeys[i].DefaultText);
    // The default text is converted too, so an unreadable entry such as "ColorSea=abc" falls back
    // to $E98C29 and not to 0.
    const TColor fallback = TextToColor(fallbackText, 0);
    *fields[i] = TextToColor(ini.ReadString(kInterface, Key(kColorKeys[i].Key), fallbackText), fallback);
  }
  // The *InFile flags record whether a key was present, so WriteSettings adds optional keys only
  // when they were there already or now differ from their default.
  f_LanguageInFile = ini.HasKey(kInterface, kLanguage);
  f_Language = LanguageOf(ini);
  f_RecentInFile = ini.HasKey(kInterface, kRecentCampaigns);
  // A folder name cannot hold "|" on Windows, where the game runs.
  f_RecentCampaigns = ini.ReadString(kInterface, kRecentCampaigns, QString()).split(u'|', Qt::SkipEmptyParts);
  f_GameFolderInFile = ini.HasKey(kInterface, kGameFolder);
  f_GameFolder = ini.ReadString(kInterface, kGameFolder, QString());
  f_OverviewInFile = ini.HasKey(kInterface, kOverview);
  f_ShowsOverview = ini.ReadBool(kInterface, kOverview, true);
  f_ResIconsInFile = ini.HasKey(kInterface, kResIcons);
  f_ShowsResIcons = ini.ReadBool(kInterface, kResIcons, false);
}

void TEngine::WriteSettings() const {
  // The file read is the one changed, so that its other lines stay; it goes
  // to the user's folder when the program's folder cannot be written.
  TIniFile ini(f_Settings.ReadPath);
  // Loads the file at ReadPath but saves to WritePath, so keys this class does not know are
  // carried over.
  ini.SetPath(f_Settings.WritePath);
  if (f_Settings.InUserFolder)
    QDir().mkpath(TSettingsLocation::UserFolder());
  ini.WriteString(kMap, QStringLiteral("WidthMax"), QString::number(f_WidthMax));
  ini.WriteString(kMap, QStringLiteral("HeightMax"), QString::number(f_HeightMax));
  ini.WriteString(kMap, QStringLiteral("PathCampaign"), f_PathCampaign);
  ini.WriteString(kInterface, QStringLiteral("Scale"), QString::number(f_Scale));
  ini.WriteString(kInterface, QStringLiteral("IsBorder"), f_IsBorder ? QStringLiteral("1") : QStringLiteral("0"));
  ini.WriteString(kInterface, QStringLiteral("IsResBorder"), f_IsResBorder ? QStringLiteral("1") : QStringLiteral("0"));
  const TColor values[] = {f_ColorSea, f_ColorCur, f_ColorSel, f_ColorBorder, f_ColorResBorder, f_ColorMultiResBorder};
  for (size_t i = 0; i < std::size(kColorKeys); ++i)
    ini.WriteString(kInterface, Key(kColorKeys[i].Key), ColorToText(values[i]));
  // With the default language and no Language key in the file, no Language line is added.
  if (f_LanguageInFile || f_Language != DefaultLanguage())
    ini.WriteString(kInterface, kLanguage, f_Language);
  if (f_RecentInFile || !f_RecentCampaigns.isEmpty())
    ini.WriteString(kInterface, kRecentCampaigns, f_RecentCampaigns.join(u'|'));
  if (f_GameFolderInFile || !f_GameFolder.isEmpty())
    ini.WriteString(kInterface, kGameFolder, f_GameFolder);
  const auto flag = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
  // Overview defaults to true, so it is written when false or already present. ResourceIcons
  // defaults to false, so it is written when true or already present.
  if (f_OverviewInFile || !f_ShowsOverview)
    ini.WriteString(kInterface, kOverview, flag(f_ShowsOverview));
  if (f_ResIconsInFile || f_ShowsResIcons)
    ini.WriteString(kInterface, kResIcons, flag(f_ShowsResIcons));
  ini.Save();
}

QString TEngine::GameFolderSetting(const QString& folder) {
  // Static, so a folder's setting can be read without building an engine or loading catalogues.
  return TIniFile(TSettingsLocation::For(folder).ReadPath).ReadString(kInterface, kGameFolder, QString());
}

QString TEngine::LanguageSetting(const QString& folder) {
  return LanguageOf(TIniFile(TSettingsLocation::For(folder).ReadPath));
}

void TEngine::SetLanguage(const QString& v) { f_Language = IsInterfaceLanguage(v) ? v : DefaultLanguage(); }

void TEngine::SetWidthMax(int16_t v) {
  // Outside 2..16383 the value is ignored, not clamped.
  if (v >= 2 && v <= 16383)
    f_WidthMax = v; // no map is ever registered, so no map's width limits it
}

void TEngine::SetHeightMax(int16_t v) {
  if (v >= 2 && v <= 16383)
    f_HeightMax = v;
}

void TEngine::SetDWidthMax(int16_t v) {
  // Takes a doubled value and halves it: 9 gives 4. The lower bound 5 gives 2, and int16_t's top
  // value 32767 gives 16383, the same range SetWidthMax accepts.
  if (v >= 5)
    f_WidthMax = int16_t(v / 2);
}

void TEngine::SetDHeightMax(int16_t v) {
  if (v >= 5)
    f_HeightMax = int16_t(v / 2);
}

// Clamps into 1..256.
void TEngine::SetScale(int16_t v) { f_Scale = v <= 0 ? 1 : v > 256 ? 256 : v; }

TMap* TEngine::GetMap(int16_t Index) const {
  if (Index < 0 || size_t(Index) >= f_Maps.size())
    return nullptr;
  return f_Maps[size_t(Index)];
}

// ---- Religion catalogue ----

void TEngine::LoadRelNames() {
  f_RelNames.clear();
  const QString path = JoinPath(f_Folder, QStringLiteral("descr_beliefs.txt"));
  // A missing descr_beliefs.txt leaves the religion catalogue empty without an error.
  if (!QFileInfo::exists(path))
    return;
  f_TempSL1 = ReadTextLines(path);
  QStringList group;
  // Every seven non-empty content lines make one religion. A short last group is padded with empty
  // strings, so 16 lines give two full entries and a third with five empty fields. Each id is the
  // entry's position, which GetRelName relies on.
  auto flush = [&] {
    while (group.size() < 7)
      group.append(QString());
    if (f_RelNames.size() >= size_t(kMaxCount16)) {
      // The notice is added only if the last notice is not already this one, so a run of groups
      // past the limit gives one notice.
      if (f_Notices.isEmpty() || !f_Notices.last().startsWith(QStringLiteral("descr_beliefs.txt")))
        f_Notices.append(QStringLiteral("descr_beliefs.txt names more than %1 religions; the others are left out.")
                             .arg(kMaxCount16));
    } else
      f_RelNames.push_back(std::make_unique<TRelName>(int16_t(f_RelNames.size()), group[0], group[1], group[2],
                                                      group[3], group[4], group[5], group[6]));
    group.clear();
  };
  for (const QString& line : f_TempSL1) {
    const QStringView value = LineContent(line);
    if (value.isEmpty())
      continue;
    group.append(value.toString());
    if (group.size() == 7)
      flush();
  }
  if (!group.isEmpty())
    flush();
}

const TRelName* TEngine::GetRelName(int16_t Index) const {
  if (Index < 0 || Index > RelNameHigh())
    return nullptr;
  return f_RelNames[size_t(Index)].get();
}

int16_t TEngine::RelNameIdByName(QStringView n_RelNameName, bool CaseSensitive) const {
  for (const auto& entry : f_RelNames) {
    // Linear scan; the first match wins, and -1 means none.
    if (CaseSensitive ? entry->Name() == n_RelNameName : EqualFolded(entry->Name(), n_RelNameName))
      return entry->Id();
  }
  return -1;
}

// ---- Resource-name catalogue ----

void TEngine::LoadResNames() {
  // The three containers are cleared together because the index and the colour counts refer to
  // entries in f_ResNames.
  f_ResNames.clear();
  f_ResNameIndex.clear();
  f_ResNameColors.clear();
  f_TempSL1 = ReadTextLines(JoinPath(f_Folder, QStringLiteral("resources.txt")));
  for (const QString& line : f_TempSL1) {
    f_TempSL2 = SplitTabs(line);
    if (f_TempSL2.isEmpty())
      continue;
    const QString eng = TrimControls(f_TempSL2[0]);
    if (eng.isEmpty())
      continue;
    const QString rus = f_TempSL2.size() >= 2 ? TrimControls(f_TempSL2[1]) : QString();
    // A repeated English name returns the existing entry, whose Russian name is replaced when the
    // new one is non-empty. A null entry means the catalogue is full.
    TResName* entry = FindOrAddResName(eng, rus);
    if (!entry)
      continue;
    const QString lowered = AsciiLower(entry->f_Eng);
    // Dogs and pigs start hidden, in any ASCII case.
    entry->f_Visible = lowered != QStringLiteral("dogs") && lowered != QStringLiteral("pigs");
  }
  // Mod types load after resources.txt, so the mod's visibility overrides the dogs and pigs rule.
  LoadModResNames();
  // Records the count right after loading, before any names added later.
  f_ResNameOpenCount = ResNameCount();
}

// A mod's own types join the listed names, so they get a palette row, can be
// placed and are written in the produced lines. A type resources.txt already
// has keeps its spelling and Russian name. The campaign's own list decides
// what is shown: a type it lists as ordinary is visible even when it is dogs
// or pigs (Medieval-era mods place dogs on the map), one it lists as hidden
// is hidden; the first listing of a type counts, for its trade value and
// icon too.
void TEngine::LoadModResNames() {
  f_ModListed.clear();
  if (f_ModResources.isEmpty())
    return;
  std::vector<TModResource> types;
  try {
    // An unreadable mod list is reported and skipped, and the base catalogue stays as loaded.
    types = ReadModResources(f_ModResources);
  } catch (const TFileError& error) {
    WriteConsoleText(stderr, error.Message() + u'\n');
    return;
  }
  // Indexed by entry id. Only the first listing of a type sets its visibility, trade value and
  // icon.
  std::vector<bool> listed;
  for (const TModResource& type : types) {
    TResName* entry = FindOrAddResName(type.Name, QString());
    if (!entry)
      continue;
    const size_t id = size_t(entry->f_Id);
    if (id >= listed.size())
      listed.resize(id + 1, false);
    if (listed[id])
      continue;
    listed[id] = true;
    entry->f_Visible = !type.Hidden;
    entry->f_TradeValue = type.TradeValue;
    entry->f_IconPath = type.Icon;
  }
  // Padded to one flag per catalogue entry, and kept only if at least one type was listed.
  // Otherwise f_ModListed stays empty from the clear above.
  listed.resize(f_ResNames.size(), false);
  if (std::find(listed.begin(), listed.end(), true) != listed.end())
    f_ModListed = std::move(listed);
}

TResName* TEngine::GetResName(int16_t Index) const {
  if (Index < 0 || Index > ResNameHigh())
    return nullptr;
  return f_ResNames[size_t(Index)].get();
}

// Exact, case-sensitive match on the stored spelling with no trimming, unlike ResNameByEng.
const TResName* TEngine::FirstByEng(const QString& n_Eng) const {
  for (const auto& entry : f_ResNames)
    if (entry->f_Eng == n_Eng)
      return entry.get();
  return nullptr;
}

QString TEngine::ResNameRusByEng(const QString& n_Eng) const {
  const TResName* entry = FirstByEng(n_Eng);
  return entry ? entry->f_Rus : QString();
}

QString TEngine::ResNameFullByEng(const QString& n_Eng) const {
  const TResName* entry = FirstByEng(n_Eng);
  return entry ? entry->Full() : QString();
}

TColor TEngine::ResNameColorByEng(const QString& n_Eng) const {
  const TResName* entry = FirstByEng(n_Eng);
  // An unknown name gives 0x0000FF, which the colour table names clRed.
  return entry ? entry->f_Color : 0x0000FF;
}

QString TEngine::ResNameEngByRus(const QString& n_Rus) const {
  for (const auto& entry : f_ResNames)
    if (entry->f_Rus == n_Rus)
      return entry->f_Eng;
  return QString();
}

bool TEngine::ResNameHasEng(const QString& n_Eng, bool CaseSensitive) const {
  for (const auto& entry : f_ResNames)
    if (CaseSensitive ? entry->f_Eng == n_Eng : EqualFolded(entry->f_Eng, n_Eng))
      return true;
  return false;
}

bool TEngine::ResNameHasRus(const QString& n_Rus, bool CaseSensitive) const {
  for (const auto& entry : f_ResNames)
    if (CaseSensitive ? entry->f_Rus == n_Rus : EqualFolded(entry->f_Rus, n_Rus))
      return true;
  return false;
}

// Blanks are trimmed and the case folded, so " Wine " finds "wine".
TResName* TEngine::ResNameByEng(QStringView resEng) const { return FindResName(TrimmedOfBlanks(resEng)); }

TResName* TEngine::FindResName(QStringView trimmedEng) const {
  const auto found = [this](QStringView folded) {
    const auto it = f_ResNameIndex.find(folded);
    return it == f_ResNameIndex.end() ? nullptr : it->second;
  };
  // Skips the FoldCase copy when the text is already folded.
  return IsFolded(trimmedEng) ? found(trimmedEng) : found(FoldCase(trimmedEng));
}

TColor TEngine::FreshColor() const {
  for (;;) {
    // Draws again until the colour is neither kBlack nor kWhite and is not counted in
    // f_ResNameColors.
    const TColor r = Random(0x1000000);
    if (r == kBlack || r == kWhite)
      continue;
    if (!f_ResNameColors.contains(r))
      return r;
  }
}

TResName* TEngine::AddResName(const QString& eng, TColor color, const QString& rus) {
  // Ids are int16_t, so entries stop at kMaxCount16. Only one notice is added for a run of refused
  // names.
  if (f_ResNames.size() >= size_t(kMaxCount16)) {
    // Ids are 16-bit: the catalogue is full, and the name is taken as none.
    if (f_Notices.isEmpty() || !f_Notices.last().startsWith(QStringLiteral("The resource catalogue")))
      f_Notices.append(QStringLiteral("The resource catalogue holds %1 names, the most it can; \"%2\" and the "
                                      "names after it are left out.")
                           .arg(kMaxCount16)
                           .arg(eng));
    return nullptr;
  }
  f_ResNames.push_back(std::make_unique<TResName>(int16_t(f_ResNames.size()), eng, color, rus));
  TResName* entry = f_ResNames.back().get();
  // The index is keyed by the folded name. insert_or_assign makes the new entry replace any
  // earlier one under the same key.
  f_ResNameIndex.insert_or_assign(FoldCase(eng), entry);
  // Counts how many entries use each colour, so FreshColor avoids colours in use.
  ++f_ResNameColors[color];
  return entry;
}

// An existing name keeps its colour; a new one gets a fresh colour.
TResName* TEngine::FindOrAddResName(QStringView resEng, const QString& resRus) {
  const QStringView eng = TrimmedOfBlanks(resEng);
  if (TResName* entry = FindResName(eng)) {
    if (!resRus.isEmpty())
      entry->f_Rus = resRus;
    return entry;
  }
  if (eng.isEmpty())
    return nullptr;
  // When the catalogue is full, FreshColor is not called; AddResName only adds the notice and
  // returns nullptr.
  if (f_ResNames.size() >= size_t(kMaxCount16))
    return AddResName(eng.toString(), 0, resRus); // refused, with a notice
  return AddResName(eng.toString(), FreshColor(), resRus);
}

TResName* TEngine::FindOrAddResName(QStringView resEng, TColor resColor, const QString& resRus) {
  const QStringView eng = TrimmedOfBlanks(resEng);
  if (TResName* entry = FindResName(eng)) {
    if (!resRus.isEmpty())
      entry->f_Rus = resRus;
    // The old colour's count drops first and is removed at zero, so FreshColor may hand that
    // colour out again.
    if (--f_ResNameColors[entry->f_Color] == 0)
      f_ResNameColors.remove(entry->f_Color);
    entry->f_Color = resColor;
    ++f_ResNameColors[resColor];
    // Bumped on every recolouring through this overload.
    ++f_ResColorsGeneration;
    return entry;
  }
  if (eng.isEmpty())
    return nullptr;
  return AddResName(eng.toString(), resColor, resRus);
}
