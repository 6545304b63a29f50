// SPDX-License-Identifier: MIT
// The rules of the map check, in three groups: the pictures and the
// description, which only reading files changes; the strategy file's lines as
// read; and the placed resources, which every edit changes. Each function
// appends its findings to `out`, Group left 0.
#pragma once

#include "model/check/Finding.h"

#include <QPoint>
#include <vector>

class TMap;
class TCell;
class TRegion;
class TRegionResources;
class TRequirements;
struct TRequirement;
class TResName;

// Colours of the region picture that are neither a described region's, nor
// sea, nor black or white: one error per colour, with its count of cells and
// its first cell (the lowest of the leftmost column it appears in).
void CheckPictureColors(const TMap& map, std::vector<TFinding>& out);

// Settlements, ports and description blocks: regions without or with more
// than one black cell, with more than one white cell, white cells away from
// the sea, described regions without cells, blocks sharing a colour or a name.
void CheckRegions(const TMap& map, std::vector<TFinding>& out);

// The strategy reader's reports: lines it could not read, lines off the map,
// on no region, or naming a type the catalogue lacked.
void CheckStratLines(const TMap& map, std::vector<TFinding>& out);

// The resources on one cell: types the game will not know, resources off
// land or on reserved cells, more than one resource on the cell.
void CheckCellResources(const TCell& cell, std::vector<TFinding>& out);

// The quantities of the resources on one cell, below 1 an error; in a script
// with both quantity blocks, a resource that only one of them places (a note).
void CheckCellQuantities(const TMap& map, QPoint cell, std::vector<TFinding>& out);

// The described resources of a region that no cell of it bears: one note,
// naming what creating the missing resources would place.
void CheckRegionResources(const TRegion& region, std::vector<TFinding>& out);

// The placed resources that lie on no cell (off the map) and whose type the
// game will not know. Editing places resources on cells only.
void CheckOffMapResources(const TMap& map, std::vector<TFinding>& out);

// The resource line of one region of descr_regions.txt: a block without the
// line; names nothing declares (errors); a name twice on the line.
void CheckRegionLine(const TRegionResources& lines, const TRegion& region, std::vector<TFinding>& out);

// The hidden_resources line of export_descr_buildings.txt: more names than
// the first game reads (an error in a campaign of the first game, a warning
// otherwise).
void CheckHiddenLine(const TRegionResources& lines, std::vector<TFinding>& out);

// The hidden names the campaign declares that no region's line holds: a note
// each, which says so when no requirement names the name either.
void CheckUnheldHidden(const TRegionResources& lines, const TRequirements* requirements, std::vector<TFinding>& out);

// A requirement naming resources that no described land region can meet: a
// warning with its building and level. The caller judges the regions.
void CheckUnmetRequirement(const TRequirement& requirement, std::vector<TFinding>& out);
// A buildings file that could not be read: one warning, naming why.
void CheckRequirementsRead(const TRequirements& requirements, std::vector<TFinding>& out);
