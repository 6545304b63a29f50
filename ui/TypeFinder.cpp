// SPDX-License-Identifier: MIT
#include "ui/TypeFinder.h"

#include "model/FindByType.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "ui/CellText.h"
#include "ui/MapPicture.h"

// Every FindAgain, from a search or from a document edit, emits Found, and through this connection
// SayFound then decides whether the status line needs a new count.
TTypeFinder::TTypeFinder(TMapPicture* picture, QObject* parent) : QObject(parent), f_Picture(picture) {
  connect(this, &TTypeFinder::Found, this, &TTypeFinder::SayFound);
}

void TTypeFinder::SetDocument(const TMapDocument* document) {
  // Drops every connection from the old document to this finder, so its edits no longer trigger a
  // new search.
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  if (f_Document) {
    connect(f_Document, &TMapDocument::CellsChanged, this, &TTypeFinder::FindAgain);
    connect(f_Document, &TMapDocument::MapReplaced, this, &TTypeFinder::FindAgain);
  }
  Clear();
}

void TTypeFinder::Find(const TResName* type) {
  f_Type = type;
  // With -1 the first step goes to the first place, or to the last with `back`.
  f_Position = -1;
  FindAgain();
}

void TTypeFinder::Clear() {
  f_Type = nullptr;
  f_Position = -1;
  FindAgain();
}

// Resources off the grid have no place to mark or to step to.
void TTypeFinder::FindAgain() {
  f_Cells.clear();
  if (f_Document && f_Type) {
    const TMap& map = f_Document->Map();
    for (const TRes* res : PlacedOfType(map, *f_Type))
      if (map.GetCell(res->x(), res->y()))
        f_Cells.emplace_back(res->x(), res->y());
  }
  // After an edit the next step goes on from about where it was.
  f_Position = std::min(f_Position, int(f_Cells.size()) - 1);
  f_Picture->SetMarkers(f_Cells);
  emit Found();
}

std::optional<QPoint> TTypeFinder::Step(bool back) {
  if (f_Cells.empty())
    return std::nullopt;
  const int count = int(f_Cells.size());
  if (f_Position < 0)
    f_Position = back ? count - 1 : 0;
  else
    f_Position = (f_Position + (back ? count - 1 : 1)) % count;
  return f_Cells[size_t(f_Position)];
}

void TTypeFinder::Search(const TResName* chosen) {
  if (!f_Document || !chosen) {
    emit Status(tr("Choose a resource type in the palette first."));
    return;
  }
  emit MapWanted();
  // Forgets the count said last, so a new search always reports its count, even one equal to the
  // last search's.
  f_FoundSaid = -1;
  Find(chosen);
}

void TTypeFinder::SayFound() {
  const TResName* type = f_Type;
  const int count = int(f_Cells.size());
  if (!type) {
    f_FoundSaid = -1;
    return;
  }
  // An edit that keeps the count leaves the status line alone.
  if (count == f_FoundSaid)
    return;
  f_FoundSaid = count;
  emit Status(
      count == 0
          ? tr("%1: none placed on the map.").arg(type->Eng())
          : tr("%1: %2 placed on the map, marked; F3 and Shift+F3 step through them.").arg(type->Eng()).arg(count));
}

void TTypeFinder::StepAndShow(bool back) {
  if (!f_Document)
    return;
  const TResName* type = f_Type;
  if (!type) {
    emit Status(tr("Nothing to step through: choose a type in the palette and \"Show all\" first."));
    return;
  }
  const std::optional<QPoint> cell = Step(back);
  if (!cell) {
    emit Status(tr("%1: none placed on the map.").arg(type->Eng()));
    return;
  }
  // Step has already moved f_Position; adding 1 gives the 1-based number shown.
  emit CellWanted(*cell);
  emit Status(
      tr("%1: %2 of %3, cell %4.").arg(type->Eng()).arg(f_Position + 1).arg(int(f_Cells.size())).arg(CellText(*cell)));
}
