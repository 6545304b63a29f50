// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

class TMap;
class TRes;
class TResName;

// The placed resources of one type in the order of the produced strategy
// lines: by region in the order of the region list, each region's lists in
// turn. A hidden type's resources, which the lines leave out, come in the
// order they would be written in.
std::vector<const TRes*> PlacedOfType(const TMap& map, const TResName& type);

// "X,Y REGION QUANTITY" of one found resource: its cell, its region's name
// as descr_regions.txt gives it ("-" for a colour no description names) and
// the goods it stands for (TRes::Quantity).
QString FoundLine(const TRes& res);
