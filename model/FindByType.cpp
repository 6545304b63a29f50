// SPDX-License-Identifier: MIT
#include "model/FindByType.h"

#include "model/Map.h"

std::vector<const TRes*> PlacedOfType(const TMap& map, const TResName& type) {
  std::vector<const TRes*> found;
  const IRegionList* list = map.lbx_Regions();
  if (!list) {
    for (int32_t i = 0; i < map.ResVisibleCount(); ++i)
      if (const TRes* res = map.GetResVisible(i); res->ResName() == &type)
        found.push_back(res);
    return found;
  }
  for (int i = 1; i < list->Count(); ++i) {
    const TRegion* region = list->Region(i);
    if (!region)
      continue;
    for (int16_t j = 0; j < region->ResListCount(); ++j)
      if (const TResList* resList = region->GetResList(j); resList->ResName() == &type)
        found.insert(found.end(), resList->Ress().begin(), resList->Ress().end());
  }
  return found;
}

QString FoundLine(const TRes& res) {
  const TRegion* region = res.Region();
  const QString name = region && !region->Name().isEmpty() ? region->Name() : QStringLiteral("-");
  // Joined, not filled in: a region's name may hold "%1".
  return QString::number(res.x()) + u',' + QString::number(res.y()) + u' ' + name + u' ' +
         QString::number(res.Quantity());
}
