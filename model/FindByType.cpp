// SPDX-License-Identifier: MIT
#include "model/FindByType.h"

#include "model/Map.h"

// Goes through the regions in list order and each region's lists by index. It keeps the lists
// whose name is this very type object, compared by address, and appends their resources in list
// order.
std::vector<const TRes*> PlacedOfType(const TMap& map, const TResName& type) {
  std::vector<const TRes*> found;
  for (const TRegion* region : map.RegionsInListOrder()) {
    for (int16_t j = 0; j < region->ResListCount(); ++j)
      if (const TResList* resList = region->GetResList(j); resList->ResName() == &type)
        found.insert(found.end(), resList->Ress().begin(), resList->Ress().end());
  }
  return found;
}

// A resource with no region, or whose region has an empty name, shows "-".
QString FoundLine(const TRes& res) {
  const TRegion* region = res.Region();
  const QString name = region && !region->Name().isEmpty() ? region->Name() : QStringLiteral("-");
  // Joined, not filled in: a region's name may hold "%1".
  return QString::number(res.x()) + u',' + QString::number(res.y()) + u' ' + name + u' ' +
         QString::number(res.Quantity());
}
