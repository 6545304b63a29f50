// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/RelName.h"
#include "catalogue/ResName.h"
#include "catalogue/SettingsLocation.h"
#include "catalogue/Types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class TMap;

// What the editor knows independently of any map: the settings of Options.ini,
// the resource-name catalogue (resources.txt) and the religion catalogue
// (descr_beliefs.txt). One instance, the global Engine, lives for the whole run.
class TEngine {
public:
  // Reads Options.ini, descr_beliefs.txt and resources.txt from `folder` (the
  // program's folder in the editor). Throws TFileError when resources.txt or
  // descr_beliefs.txt cannot be read; the settings read so far are written back.
  // `modResources`, when not empty, is a mod's descr_sm_resources.txt: its
  // types join the listed names after those of resources.txt. When it cannot be
  // read, a message naming it goes to stderr and start-up goes on.
  // `writesSettings` false: Options.ini is read and never written (the
  // command line changes no settings).
  explicit TEngine(const QString& folder = QString(), const QString& modResources = QString(),
                   bool writesSettings = true);
  // Writes the settings back unless Shutdown() already did.
  ~TEngine();
  TEngine(const TEngine&) = delete;
  TEngine& operator=(const TEngine&) = delete;

  // The shutdown write of Options.ini; throws TFileError naming the file.
  void Shutdown();

  const QString& Folder() const { return f_Folder; }
  // The Options.ini the settings are written to: beside the program, or in
  // the user's settings folder when the program's folder cannot be written
  // (see TSettingsLocation).
  QString OptionsPath() const { return f_Settings.WritePath; }

  // Settings.
  int16_t WidthMax() const { return f_WidthMax; }
  int16_t HeightMax() const { return f_HeightMax; }
  int16_t DWidthMax() const { return int16_t(2 * f_WidthMax + 1); }
  int16_t DHeightMax() const { return int16_t(2 * f_HeightMax + 1); }
  void SetWidthMax(int16_t v);
  void SetHeightMax(int16_t v);
  void SetDWidthMax(int16_t v);
  void SetDHeightMax(int16_t v);
  const QString& PathCampaign() const { return f_PathCampaign; }
  int16_t Scale() const { return f_Scale; }
  void SetScale(int16_t v);
  bool IsBorder() const { return f_IsBorder; }
  void SetIsBorder(bool v) { f_IsBorder = v; }
  bool IsResBorder() const { return f_IsResBorder; }
  void SetIsResBorder(bool v) { f_IsResBorder = v; }
  TColor ColorSea() const { return f_ColorSea; }
  void SetColorSea(TColor v) { f_ColorSea = v; }
  TColor ColorCur() const { return f_ColorCur; }
  void SetColorCur(TColor v) { f_ColorCur = v; }
  TColor ColorSel() const { return f_ColorSel; }
  void SetColorSel(TColor v) { f_ColorSel = v; }
  TColor ColorBorder() const { return f_ColorBorder; }
  void SetColorBorder(TColor v) { f_ColorBorder = v; }
  TColor ColorResBorder() const { return f_ColorResBorder; }
  void SetColorResBorder(TColor v) { f_ColorResBorder = v; }
  TColor ColorMultiResBorder() const { return f_ColorMultiResBorder; }
  void SetColorMultiResBorder(TColor v) { f_ColorMultiResBorder = v; }
  // The interface language chosen last ("ru" or "en"; key Language of the
  // Interface section, "ru" when missing or unknown). The key is written back
  // only when it was in the file or another language was chosen, so a file
  // without it stays as it was.
  const QString& Language() const { return f_Language; }
  // The same key read alone from the settings of the program in `folder`, for a program
  // that needs the language before the engine starts.
  static QString LanguageSetting(const QString& folder);
  void SetLanguage(const QString& v);
  // The campaign folders opened last, the latest first (key RecentCampaigns
  // of the Interface section, joined by "|"; written only when there are some
  // or the key was in the file).
  const QStringList& RecentCampaigns() const { return f_RecentCampaigns; }
  void SetRecentCampaigns(const QStringList& v) { f_RecentCampaigns = v; }
  // The game's own folder, whose data/descr_sm_resources.txt lists the types
  // of a campaign that has no list of its own (key GameFolder of the
  // Interface section; written only when set or in the file). Empty: none chosen.
  const QString& GameFolder() const { return f_GameFolder; }
  void SetGameFolder(const QString& v) { f_GameFolder = v; }
  // The same key read alone from the settings of the program in `folder`.
  static QString GameFolderSetting(const QString& folder);
  // The View menu's switches: the overview over the map view (key Overview
  // of the Interface section, on when missing) and the types' icons on the
  // map (key ResourceIcons, off when missing). Each key is written back only
  // when it was in the file or its switch left the default, so a file
  // without them stays as it was.
  bool ShowsOverview() const { return f_ShowsOverview; }
  void SetShowsOverview(bool v) { f_ShowsOverview = v; }
  bool ShowsResIcons() const { return f_ShowsResIcons; }
  void SetShowsResIcons(bool v) { f_ShowsResIcons = v; }
  // Every setting of `other` (not its catalogues): a catalogue made for
  // another campaign goes on with the settings of the run so far.
  void TakeSettings(const TEngine& other);

  // Scratch lists shared by the text readers.
  QStringList& TempSL1() { return f_TempSL1; }
  QStringList& TempSL2() { return f_TempSL2; }

  // No operation registers maps here, so this gives nullptr.
  TMap* GetMap(int16_t Index) const;

  // Resource-name catalogue.
  TResName* GetResName(int16_t Index) const;
  int16_t ResNameCount() const { return int16_t(f_ResNames.size()); }
  int16_t ResNameHigh() const { return int16_t(ResNameCount() - 1); }
  int16_t ResNameOpenCount() const { return f_ResNameOpenCount; }
  int16_t ResNameHiddenCount() const { return int16_t(ResNameCount() - f_ResNameOpenCount); }
  int16_t ResNameVisibleCount() const { return int16_t(f_ResNameOpenCount - 2); }
  int16_t ResNameInvisibleCount() const { return int16_t(ResNameCount() - f_ResNameOpenCount + 2); }
  QString ResNameRusByEng(const QString& n_Eng) const;
  QString ResNameFullByEng(const QString& n_Eng) const;
  TColor ResNameColorByEng(const QString& n_Eng) const;
  QString ResNameEngByRus(const QString& n_Rus) const;
  bool ResNameHasEng(const QString& n_Eng, bool CaseSensitive) const;
  bool ResNameHasRus(const QString& n_Rus, bool CaseSensitive) const;
  // The entry for resEng (blanks and tabs around it do not count, letter case
  // does not matter), added with a fresh colour when new; nullptr for an empty
  // name, and when the catalogue already holds 32767 names.
  TResName* FindOrAddResName(QStringView resEng, const QString& resRus);
  TResName* FindOrAddResName(QStringView resEng, TColor resColor, const QString& resRus);
  // The entry for resEng as FindOrAddResName finds it, without adding one;
  // nullptr when the catalogue lacks the name.
  TResName* ResNameByEng(QStringView resEng) const;
  // Whether the campaign lists its resource types in descr_sm_resources.txt
  // (the file was read and names at least one type): the game then knows
  // those types and no others.
  bool HasModResNames() const { return !f_ModListed.empty(); }
  // Whether descr_sm_resources.txt lists the entry's type.
  bool ModListsResName(const TResName* entry) const {
    return entry && size_t(entry->Id()) < f_ModListed.size() && f_ModListed[size_t(entry->Id())];
  }
  // Whether the game will know the type: when the campaign's type list is
  // known, a type listed there; otherwise a name of resources.txt, not one a
  // reader added.
  bool GameKnowsType(const TResName& entry) const {
    return HasModResNames() ? ModListsResName(&entry) : entry.Id() < f_ResNameOpenCount;
  }

  // What start-up or a reader had to leave out (a full catalogue), for the
  // window or the command line to show; each told once.
  const QStringList& Notices() const { return f_Notices; }
  // The notices not yet shown, handed over once (the map shows them as warnings).
  QStringList TakeNotices() { return std::exchange(f_Notices, QStringList()); }
  // Grows whenever an entry's colour changes, so that drawings made with the
  // old colours know they are out of date.
  uint32_t ResColorsGeneration() const { return f_ResColorsGeneration; }

  // Religion catalogue.
  const TRelName* GetRelName(int16_t Index) const;
  int16_t RelNameCount() const { return int16_t(f_RelNames.size()); }
  int16_t RelNameHigh() const { return int16_t(RelNameCount() - 1); }
  int16_t RelNameIdByName(QStringView n_RelNameName, bool CaseSensitive) const;

private:
  void ReadSettings();
  void WriteSettings() const;
  void LoadRelNames();
  void LoadResNames();
  void LoadModResNames();
  TResName* FindResName(QStringView trimmedEng) const;
  const TResName* FirstByEng(const QString& n_Eng) const;
  TColor FreshColor() const;
  TResName* AddResName(const QString& eng, TColor color, const QString& rus);

  QString f_Folder;
  TSettingsLocation f_Settings;
  QString f_ModResources;
  bool f_ShutDown = false;
  bool f_WritesSettings = true;

  int16_t f_WidthMax = 4096;
  int16_t f_HeightMax = 2048;
  QString f_PathCampaign;
  int16_t f_Scale = 6;
  bool f_IsBorder = false;
  bool f_IsResBorder = true;
  TColor f_ColorSea = 0xE98C29;
  TColor f_ColorCur = 0x00FFFF;
  TColor f_ColorSel = 0x008000;
  TColor f_ColorBorder = 0x000000;
  TColor f_ColorResBorder = 0xFFFFFF;
  TColor f_ColorMultiResBorder = 0x0000FF;
  QString f_Language;
  bool f_LanguageInFile = false;
  QStringList f_RecentCampaigns;
  bool f_RecentInFile = false;
  QString f_GameFolder;
  bool f_GameFolderInFile = false;
  bool f_ShowsOverview = true;
  bool f_OverviewInFile = false;
  bool f_ShowsResIcons = false;
  bool f_ResIconsInFile = false;
  QStringList f_TempSL1;
  QStringList f_TempSL2;
  std::vector<TMap*> f_Maps;
  std::vector<std::unique_ptr<TResName>> f_ResNames;
  int16_t f_ResNameOpenCount = 0;
  std::vector<bool> f_ModListed; // by entry id: listed in descr_sm_resources.txt; empty when it lists none
  std::vector<std::unique_ptr<TRelName>> f_RelNames;
  // Lookups by folded name and the colours in use: campaigns may bring
  // thousands of names, and a linear search per name would grow square.
  // The readers look names up as views of their lines; a name in small
  // letters already is found without a string of its own.
  struct TNameHash {
    using is_transparent = void;
    size_t operator()(QStringView name) const noexcept { return qHash(name); }
  };
  struct TNameEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
  };
  std::unordered_map<QString, TResName*, TNameHash, TNameEqual> f_ResNameIndex;
  QHash<TColor, int> f_ResNameColors; // how many entries have each colour
  QStringList f_Notices;
  uint32_t f_ResColorsGeneration = 0;
};

// The program's one engine; the program start creates it before any window.
extern TEngine* Engine;
