// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

class TMapDocument;
class TMapPicture;
class TResName;

// "Show all" of one resource type: the places of its placed resources,
// marked on the map picture, in the order of the strategy lines, and a
// position among them for stepping through them (F3, Shift+F3). The places
// follow the document: an edit, an undo or another picture finds them anew.
// Says in the status line how many there are and where a step went.
class TTypeFinder : public QObject {
  Q_OBJECT
public:
  explicit TTypeFinder(TMapPicture* picture, QObject* parent = nullptr);

  // The document to search, nullptr for none; any search ends.
  void SetDocument(const TMapDocument* document);
  // Marks every placed resource of `type`; the steps start before the first.
  void Find(const TResName* type);
  // No search, no markers.
  void Clear();
  // The commands: "Show all" of the palette's chosen type (none: the user is
  // told to choose one), and a step to the next or previous place, shown.
  void Search(const TResName* chosen);
  void StepAndShow(bool back);

  // The type searched for, nullptr when none.
  const TResName* Type() const { return f_Type; }
  const std::vector<QPoint>& Cells() const { return f_Cells; }
  // The place stepped to last, -1 before the first step.
  int Position() const { return f_Position; }
  // The next place (the previous with `back`), round from the last to the
  // first; none when there is no search or no place.
  std::optional<QPoint> Step(bool back);

signals:
  // The places were found anew (a search, or an edit under one).
  void Found();
  // A line for the status bar.
  void Status(const QString& text);
  // The map page is to be shown, with this cell in the middle.
  void MapWanted();
  void CellWanted(QPoint cell);

private:
  void FindAgain();
  // The count of the places, said when a search starts and whenever an
  // edit changes it.
  void SayFound();

  TMapPicture* f_Picture;
  const TMapDocument* f_Document = nullptr;
  const TResName* f_Type = nullptr;
  std::vector<QPoint> f_Cells;
  int f_Position = -1;
  int f_FoundSaid = -1; // the number of places the status line gave last
};
