// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Mods are made on Windows, where "Data/World/Maps/Base/Map_Regions.tga" and
// "data/world/maps/base/map_regions.tga" are one file; copied to a system
// whose file names keep letter case, they keep the case they were made with.
//
// The path of `relative` ("world/maps/base/descr_regions.txt") under
// `folder`, each of its names matched ignoring letter case and spelled as it
// is on disk, so that a file written back keeps its own name. When a name
// matches nothing, the rest is joined as given, and whoever opens the path
// names the missing file as it was looked for. `folder` itself is taken as
// given. Throws TFileError naming both entries when two entries of a folder
// differ only in letter case: which one the game reads cannot be told.
QString FindIgnoringCase(const QString& folder, const QString& relative);
