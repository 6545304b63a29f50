// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/RelName.h"
#include "catalogue/ResName.h"
#include "catalogue/Types.h"
#include "model/CampaignFiles.h"
#include "model/Cell.h"
#include "model/CellBlock.h"
#include "model/CellListArena.h"
#include "model/Controls.h"
#include "model/DPixel.h"
#include "model/DescribedLists.h"
#include "model/Populations.h"
#include "model/Region.h"
#include "model/RegionsScript.h"
#include "model/Res.h"
#include "model/ResBlocks.h"
#include "model/ResList.h"
#include "model/StratReport.h"
#include "model/StratScript.h"
#include "model/TakenRes.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct TDecodedPicture;
struct TRegionBlock;
class TResIcons;

// How one cell looks in the picture.
struct TCellLook {
  TColor Fill;
  TColor Frame;
  bool Framed;
};

// One loaded campaign map: the grid of cells, the doubled grid, the regions,
// the placed and listed resources and the map's religions. It tells its
// picture (Controls.h) which rectangles changed; everything else reads it.
class TMap {
public:
  // Reads the campaign: descr_regions.txt, map_regions.tga, map_features.tga
  // and descr_strat.txt, in that order, then repaints the whole map once.
  // FileName is accepted and not used. Throws TFileError when a file cannot be
  // read or decoded.
  TMap(const QString& FileName, IMapPicture* n_Img, uint8_t n_Scale, bool n_IsBorder, bool n_IsResBorder,
       TColor n_ColorBorder, TColor n_ColorResBorder, TColor n_ColorMultiResBorder, TColor n_ColorCur,
       TColor n_ColorSel, const TCampaignFiles& n_Campaign, IWarningSink* n_Warnings = nullptr);
  ~TMap();
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  // ---- Grid and queries ----
  int16_t Width() const { return f_Width; }
  int16_t Height() const { return f_Height; }
  int16_t DWidth() const { return int16_t(2 * f_Width + 1); }
  int16_t DHeight() const { return int16_t(2 * f_Height + 1); }
  int16_t WidthRes() const { return f_WidthRes; }
  int16_t HeightRes() const { return f_HeightRes; }
  TColor ColorSea() const { return f_ColorSea; }
  int16_t SeaPrimaryInd() const { return f_SeaPrimaryInd; }
  IMapPicture* Img() const { return f_Img; }
  // Another picture to tell of changes (the document's relay).
  void SetImg(IMapPicture* img) { f_Img = img; }

  TCell* GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= f_Width || y >= f_Height)
      return nullptr;
    return CellAt(size_t(x) * size_t(f_Height) + size_t(y));
  }
  TDPixel* GetDPixel(int u, int v) const;
  // The number x * Height + y of a grid cell told by its address alone, for
  // passes over every region's cells that would otherwise read each cell;
  // -1 once the map keeps a table of its cells (after a resize or another
  // picture) or for a cell outside the grid's one block.
  int64_t GridNumberOf(const TCell* cell) const {
    if (!f_Grid.empty() || !f_GridBlock)
      return -1;
    const auto offset = reinterpret_cast<uintptr_t>(cell) - reinterpret_cast<uintptr_t>(f_GridBlock);
    const uintptr_t n = offset / sizeof(TCell);
    return offset % sizeof(TCell) == 0 && n < size_t(f_Width) * size_t(f_Height) ? int64_t(n) : -1;
  }
  void Resize(int16_t NewWidth, int16_t NewHeight, bool IsRepaint);

  TRegion* GetRegion(int16_t Index) const;
  int16_t RegionCount() const { return int16_t(f_Regions.size()); }
  int16_t RegionHigh() const { return int16_t(RegionCount() - 1); }
  TRegion* GetRegionNamed(int16_t Index) const;
  int16_t RegionNamedCount() const;
  TRegion* SeaPrimary() const;
  int16_t SeaCount() const;
  int16_t LandCount() const;
  int16_t CoastalCount() const;
  int16_t InlandCount() const;
  // Placed resources are not capped by the game's files: counted in 32 bits.
  TRes* GetResVisible(int32_t Index) const;
  int32_t ResVisibleCount() const { return int32_t(f_RessVisible.size()); }
  int32_t ResVisibleHigh() const { return ResVisibleCount() - 1; }
  TRes* GetResInvisible(int32_t Index) const;
  int32_t ResInvisibleCount() const { return int32_t(f_RessInvisible.size()); }
  int32_t ResInvisibleHigh() const { return ResInvisibleCount() - 1; }
  TReligion* GetReligion(int16_t Index) const;
  int16_t ReligionCount() const { return int16_t(f_Religions.size()); }
  int16_t ReligionHigh() const { return int16_t(ReligionCount() - 1); }

  // ---- Readers ----
  // The readers of text take the lines as strings or as views into one text
  // (as the files are read: no string per line).
  void LoadDescrRegionsFromFile(const QString& FileName);
  void LoadDescrRegions(const QStringList& lines);
  void LoadDescrRegions(const QList<QStringView>& lines);
  void LoadMapRegionsFromFile(const QString& FileName, bool IsRepaint);
  void LoadMapRegions(const TDecodedPicture& picture, bool IsRepaint);
  void LoadMapFeaturesFromFile(const QString& FileName, bool IsRepaint);
  void LoadMapFeatures(const TDecodedPicture& picture, bool IsRepaint);
  void LoadResFromFile(const QString& FileName);
  // The resource lines of a script held in memory, kept as StratScript().
  void LoadRes(std::unique_ptr<TStratScript> script);
  // The script read again: every placed resource goes, with what the reader
  // reported, and the script's lines place the resources anew.
  void ReloadRes(std::unique_ptr<TStratScript> script);
  void LoadRes(const QStringList& lines, const QString& FileName);
  void LoadRes(const QList<QStringView>& lines, const QString& FileName);
  // The resource lines of the map, grouped by region under comment lines.
  QString DescrStrat() const;
  // The resources DescrStrat writes, in its order: by region in the order of
  // the region list, the visible lists of each in turn.
  void ForEachWrittenRes(const std::function<void(const TRegion*, const TRes&)>& each) const;
  // The resource line DescrStrat writes for a resource.
  QString StratLine(const TRes& res) const;
  // A resource line in the produced form; a quantity below 0 is left out.
  static QString StratLineOf(const QString& eng, int32_t quantity, int16_t x, int16_t y);
  // True once a strategy line with a quantity was read: the produced lines
  // then carry a quantity too.
  bool WritesAmounts() const { return f_WritesAmounts; }
  // What the strategy reader met on the lines it could not take as they
  // stand, in line order: the warnings it gave, and the lines it placed off
  // the grid, under a name the catalogue lacked, or nowhere.
  const std::vector<TStratReport>& StratReports() const { return f_StratReports; }
  // descr_strat.txt as LoadResFromFile read it, with the lines that placed
  // each resource; nullptr when the lines came from elsewhere. The document
  // takes it over to write the file back.
  const TStratScript* StratScript() const { return f_StratScript.get(); }
  std::unique_ptr<TStratScript> TakeStratScript() { return std::move(f_StratScript); }
  // The populations of the settlement blocks of descr_strat.txt as read (none
  // when the lines came from elsewhere).
  const TPopulations& Populations() const { return f_Populations; }

  // descr_regions.txt as the reader read it, with each described region's
  // resource line; the document takes it over to write the resource lines
  // back. Lines given as text leave a script without bytes.
  const TRegionsScript* RegionsScript() const { return f_RegionsScript.get(); }
  std::unique_ptr<TRegionsScript> TakeRegionsScript() { return std::move(f_RegionsScript); }

  // ---- The described resources of a region (TMap_Described.cpp) ----
  // Makes the region's described lists those a resource line naming `names`
  // gives the reader: a list per name, a hidden one with its listed
  // resource; lists of placed resources stay, named or not. Gives the
  // arrangement before, for Rearrange to bring back.
  TDescribedLists Redescribe(TRegion& region, const std::vector<TResName*>& names);
  // Puts the region's lists as `lists` has them and gives the arrangement it
  // replaced: an edit's undo and redo each swap one for the other.
  TDescribedLists Rearrange(TRegion& region, TDescribedLists lists);

  // ---- The quantity blocks of a remastered script (TMap_Blocks.cpp) ----
  // Every resource of both blocks; empty for a script without blocks.
  const TResBlocks& Blocks() const { return f_Blocks; }
  bool HasBlocks() const { return !f_Blocks.Empty(); }
  // The block the map shows: its resources are the map's placed resources,
  // with their quantities in it (in the enabled block under Both).
  TShownBlock ShownBlock() const { return f_Shown; }
  // Shows another block: the placed resources become those of that block.
  void ShowBlock(TShownBlock shown);
  // The blocks whose resources the map shows, and those an edit goes into
  // (only blocks the script has); lines outside the blocks are always shown.
  uint8_t ShownBlocks() const;
  uint8_t EditedBlocks() const;
  // The block whose quantities the placed resources carry.
  TResBlock QuantityBlock() const {
    return f_Shown == TShownBlock::Disabled ? TResBlock::Disabled : TResBlock::Enabled;
  }
  // Gives a resource that state in the blocks, and places it on the map or
  // takes it off as the shown block then holds it or not. False when it is
  // to be shown and cannot be placed (its cell has no region).
  bool SetBlockState(int16_t nameId, int16_t x, int16_t y, const TResBlocks::TState& state);
  // The placed resource of that name on that cell (off the grid: among the
  // resources of the void region), or nullptr.
  TRes* FindResAt(int16_t nameId, int16_t x, int16_t y) const;

  // ---- Placing and editing ----
  TRegion* RegionByXY(int16_t x, int16_t y);
  TRes* AddResVisibleByXY(int16_t x, int16_t y, QStringView n_Eng, const QString& n_Rus);
  TRes* AddResVisibleByXY(int16_t x, int16_t y, TResName* n_ResName);
  TRes* AddResVisibleByXXYY(int32_t xx, int32_t yy, TResName* ResName);
  TRes* AddResVisibleByXXYY(int32_t xx, int32_t yy, int16_t ResNameId);
  void EraseByXXYY(int32_t xx, int32_t yy);
  bool DeleteResVisible(TRes* ResVisible);
  int16_t CreateOutsideRessVisible(TRegion* n_Region);
  int16_t CreateOutsideRessVisible(const std::vector<TRegion*>& regions);
  // The described types of these regions that no cell of the region bears
  // and that "create missing" leaves out because the campaign's type list
  // lacks them, by English name, each once.
  static QStringList UnlistedMissingTypes(const std::vector<TRegion*>& regions);
  // How many of these regions the fills leave out: the sea and the regions
  // no block of descr_regions.txt describes.
  static int16_t RegionsNotFilled(const std::vector<TRegion*>& regions);
  int16_t AddRandomRess(TRegion* n_Region, int16_t n_Count, bool b_IsUnique, bool b_ExceptSilk);
  int16_t AddRandomRess(const std::vector<TRegion*>& regions, int16_t n_Count, bool b_IsUnique, bool b_ExceptSilk);
  // The cell under a pixel of the picture (rows count from the bottom).
  QPoint CellByXXYY(int32_t xx, int32_t yy) const;

  // ---- Taking out and putting back, for undo (TMap_Undo.cpp) ----
  // Takes a placed resource out of the map as DeleteResVisible deletes it (a
  // list that came from placing leaves its region with its last resource),
  // but hands it over with its places instead of destroying it; nothing in
  // the map points at it afterwards. An empty record when the map does not
  // hold the resource.
  TTakenRes TakeOutResVisible(TRes* ResVisible);
  // Puts a taken resource back where it stood; the map must be as it was
  // right after the taking. Gives the resource.
  TRes* PutBackResVisible(TTakenRes taken);
  // Empties a cell as erasing does, from its last resource, and gives the
  // resources in the order taken; PutBackCell puts them back in reverse.
  std::vector<TTakenRes> TakeOutCell(int16_t x, int16_t y);
  void PutBackCell(std::vector<TTakenRes> taken);

  // ---- Display ----
  QPoint Cur() const { return f_Cur; }
  QPoint Sel() const { return f_Sel; }
  void SetCur(QPoint v);
  void SetSel(QPoint v);
  uint16_t Scale() const { return f_Scale; }
  void SetScale(int16_t v);
  bool IsBorder() const { return f_IsBorder; }
  void SetIsBorder(bool v);
  bool IsResBorder() const { return f_IsResBorder; }
  void SetIsResBorder(bool v);
  TColor ColorCur() const { return f_ColorCur; }
  void SetColorCur(TColor v);
  TColor ColorSel() const { return f_ColorSel; }
  void SetColorSel(TColor v);
  TColor ColorBorder() const { return f_ColorBorder; }
  void SetColorBorder(TColor v);
  TColor ColorResBorder() const { return f_ColorResBorder; }
  void SetColorResBorder(TColor v);
  TColor ColorMultiResBorder() const { return f_ColorMultiResBorder; }
  // The icons resources are drawn with at kIconScale pixels a cell and more;
  // nullptr draws them as squares of their colour at every scale.
  TResIcons* Icons() const { return f_Icons; }
  void SetIcons(TResIcons* icons);
  bool IsCur(int x, int y) const { return f_Cur.x() == x && f_Cur.y() == y; }
  bool IsSel(int x, int y) const { return f_Sel.x() == x && f_Sel.y() == y; }
  void SetCurByXXYY(int32_t xx, int32_t yy);
  void SetSelByXXYY(int32_t xx, int32_t yy);
  // Tells the picture that one cell, every cell, or the cells of the placed
  // resources must be drawn again.
  void Repaint(int x, int y);
  void Repaint();
  void RepaintRessVisible();
  // The one drawing rule of a cell at the current scale; the renderer draws
  // from CellLooks(), made with the same functions.
  // What a cell shows: its last resource, else its terrain feature, else its
  // colour in the region picture.
  static TColor FillOf(const TCell& cell) {
    return cell.HasRes()       ? cell.Res()->ResName()->Color()
           : cell.IsFeatures() ? cell.ColorMapFeatures()
                               : cell.ColorMapRegions();
  }
  // The frame of a cell that is neither the cursor nor the selection follows
  // from its number of resources; only the cursor and the selection are
  // framed at scales 1 and 2.
  TColor FrameOf(int16_t resources) const {
    return resources > 1 ? f_ColorMultiResBorder : resources == 1 ? f_ColorResBorder : f_ColorBorder;
  }
  // The fill a cell is drawn with: FillOf, but where the map is tinted by
  // region, a cell without resources takes its region's tint.
  TColor ShownFill(const TCell& cell) const {
    if (!f_RegionTint.empty() && !cell.HasRes())
      if (const TRegion* region = cell.Region(); region && size_t(region->f_No) < f_RegionTint.size())
        if (const TColor tint = f_RegionTint[size_t(region->f_No)]; tint != kNoTint)
          return tint;
    return FillOf(cell);
  }
  // Tints the regions: a colour per region, kNoTint for a region drawn as
  // itself; an empty list draws every region as itself.
  static constexpr TColor kNoTint = 0xFFFFFFFF;
  void SetRegionTint(std::unordered_map<const TRegion*, TColor> tint);
  bool IsTinted() const { return !f_RegionTint.empty(); }
  bool FramedOf(int16_t resources) const { return f_Scale > 2 && (resources > 0 ? f_IsResBorder : f_IsBorder); }
  TCellLook CellLook(const TCell& cell) const {
    const int x = cell.x(), y = cell.y();
    const bool sel = IsSel(x, y), cur = IsCur(x, y);
    const int16_t resources = cell.ResCount();
    TCellLook look;
    look.Frame = sel ? f_ColorSel : cur ? f_ColorCur : FrameOf(resources);
    look.Fill = ShownFill(cell);
    look.Framed = sel || cur || FramedOf(resources);
    return look;
  }

  // Every cell's look apart from the cursor and the selection, row by row
  // from the top of the picture (Width entries a row): the number of its
  // resources (at most 2) in the top byte, its fill colour below in the
  // screen's order ($RRGGBB, as QRgb); kMixedLook where the fill is no plain
  // colour. Made on first use, kept up to date by the one-cell repaints, made
  // anew after a picture or a resize.
  static constexpr uint32_t kMixedLook = 0xFFFFFFFF;
  const uint32_t* CellLooks() const;

  // ---- Texts ----
  QString DescrRegions() const;
  // Pixel coordinates are 32-bit: a picture wider than 32767 pixels (1020
  // cells at scale 255) must still name the cell under the mouse.
  QString MouseMoveString(int32_t xx, int32_t yy) const;
  // The region description: of every region when `all` (row 0 of the list
  // is selected), else of the regions given, in list order.
  QString DescribeRegions(bool all, const std::vector<const TRegion*>& selected) const;
  // Row 0 of the region list: "Все регионы" in Russian.
  static QString AllRegionsItem();
  // The text of the list row `n` (1 and up) of a region.
  QString RegionItemText(int n, const TRegion* region) const;

  // Where the regions keep their lists of cells.
  std::pmr::memory_resource* CellListArena() { return &f_CellListArena; }

  // The region numbered n in order of creation (cells refer to regions so).
  TRegion* RegionByNo(int32_t n) const { return f_RegionStore[size_t(n)].get(); }
  int32_t RegionStoreCount() const { return int32_t(f_RegionStore.size()); }
  // Every region in order of creation, the region list's order.
  std::vector<TRegion*> RegionsInListOrder() const;

private:
  friend class TCell;
  friend class TRegion;

  struct TDPixelColumn {
    int32_t First = 0;          // the lowest point row held
    std::deque<TDPixel> Points; // rows First, First + 1, ... (a deque keeps their addresses)
  };

  TRegion* AdoptRegion(std::unique_ptr<TRegion> region, int16_t position);
  TRegion* InsertRegionByColor(const QString& n_Name, const QString& n_LegionName, const QString& n_CapitalName,
                               const QString& n_FactionName, const QString& n_RebelName, TColor n_Color,
                               int16_t n_Triumph, int16_t n_FarmingLevel);
  TRegion* FindOrAddRegion(TColor c);
  int16_t ColorPosition(TColor c, bool* found) const;
  void NumberRegions() const; // brings every f_Ind up to date
  TRegion* CreateDescribedRegion(const TRegionBlock& block);
  // Both pictures of a new map; see TMap_Images.cpp.
  void LoadPictures(const QString& regionsFile, const QString& featuresFile);
  void ReadRegionsFirstTime(const TDecodedPicture& picture, const TDecodedPicture* features = nullptr);
  struct TFirstRead; // what one phase of that read leaves to the next
  void MakeCells(const TDecodedPicture& picture, const TDecodedPicture* features, TFirstRead& read);
  void FindOwners(TFirstRead& read);
  void ListRegionCells(const TFirstRead& read);
  void FinishFirstRead(TFirstRead& read); // the owners and lists, after the cells
  void ReplaceCells(const TDecodedPicture& picture);
  void GrowToPicture(const TDecodedPicture& picture);
  // A resource line of descr_strat.txt that was read well, to be placed; its
  // name and text are views of the line.
  struct TStratLine {
    int32_t LineNo;
    int16_t x, y;
    QStringView Name;
    std::optional<int32_t> Amount;
    QStringView Text;
    const QString& File;
    TResBlock Block = TResBlock::Outside;
  };
  struct TStratReading {
    std::vector<TStratLine> Lines;
    std::vector<TStratReport> Reports;
  };
  void ReadResourceLine(QStringView line, int32_t lineNo, const QString& FileName, TStratReading& reading);
  void FinishReading(TStratReading& reading, TStratScript* script);
  void FinishReadingBlocks(TStratReading& reading, TStratScript& script);
  void ShowState(TRes& res, const TResBlocks::TState& state) const;
  void PlaceStratLine(const TStratLine& line, TStratScript* script, std::vector<TStratReport>& reports);
  TCellBlock& NewCellBlock(size_t count);
  // A cell leaves the grid for good; FreeUnusedCellBlocks then frees the
  // blocks of which no cell is on the grid or listed by a region.
  void RetireCell(TCell* cell);
  void FreeUnusedCellBlocks();
  static uint32_t CellKey(int x, int y) { return (uint32_t(uint16_t(x)) << 16) | uint16_t(y); }
  void PickUpRess(TCellBlock& block) const;
  std::vector<TCell*> CandidateCells(const TRegion* region) const;
  TRes* FindPlaced(const TResList* list, int16_t x, int16_t y) const;
  uint32_t PlainLook(const TCell& cell) const;
  void ForgetCellLooks() { f_CellLooks = std::vector<uint32_t>(); }
  void Warn(const QString& text) const;

  QPoint f_Cur{-1, -1};
  QPoint f_Sel{-1, -1};
  TCellListArena f_CellListArena;                      // before the regions: their lists live in it
  std::vector<std::unique_ptr<TRegion>> f_RegionStore; // every region, in order of creation
  std::vector<TRegion*> f_Regions;                     // by colour; f_Ind is the position
  // Regions from this position on may hold an old f_Ind: a description of a
  // thousand regions inserts them one by one, and renumbering the ones after
  // each insert would visit every region again and again.
  mutable size_t f_IndsFrom = SIZE_MAX;
  std::vector<TRegion*> f_RegionsNamed; // those of the description, in file order
  int16_t f_SeaPrimaryInd = 0;
  int16_t f_Width = 0;
  int16_t f_Height = 0;
  int16_t f_WidthRes = 0;
  int16_t f_HeightRes = 0;
  // Cell (x, y) is number x * Height + y. A map read from its pictures keeps
  // its cells in that order in one block, and needs no table of them; only a
  // resize or a second picture makes f_Grid, a pointer per cell.
  TCell* CellAt(size_t i) const { return f_Grid.empty() ? f_GridBlock + i : f_Grid[i]; }
  void MakeGridTable();
  TCell* f_GridBlock = nullptr;
  std::vector<TCell*> f_Grid;
  mutable std::vector<uint32_t> f_CellLooks;  // see CellLooks()
  mutable uint32_t f_CellLooksGeneration = 0; // of the catalogue's colours
  std::vector<TCellBlock> f_CellBlocks;       // the cells on the grid or listed by regions
  // Cells off the grid that regions still list and that held resources when
  // they left, by CellKey: erasing a resource empties its slots there.
  std::unordered_multimap<uint32_t, TCell*> f_RetiredWithRess;
  std::vector<TDPixelColumn> f_DPixels; // one column per point column u
  std::vector<std::unique_ptr<TRes>> f_RessVisible;
  std::vector<std::unique_ptr<TRes>> f_RessInvisible;
  std::vector<std::unique_ptr<TReligion>> f_Religions;
  IMapPicture* f_Img = nullptr;
  TResIcons* f_Icons = nullptr;
  IWarningSink* f_Warnings;
  uint16_t f_Scale;
  bool f_IsBorder;
  bool f_IsResBorder;
  bool f_WritesAmounts = false;
  std::vector<TStratReport> f_StratReports;
  std::unique_ptr<TStratScript> f_StratScript;
  TPopulations f_Populations;
  std::unique_ptr<TRegionsScript> f_RegionsScript;
  TResBlocks f_Blocks;
  std::vector<TColor> f_RegionTint; // by region number; see SetRegionTint
  TShownBlock f_Shown = TShownBlock::Enabled;
  bool f_RegionsCapped = false; // told once that the region cap was reached
  TColor f_ColorSea;
  TColor f_ColorCur;
  TColor f_ColorSel;
  TColor f_ColorBorder;
  TColor f_ColorResBorder;
  TColor f_ColorMultiResBorder;
};
