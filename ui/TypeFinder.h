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

private:
  void FindAgain();

  TMapPicture* f_Picture;
  const TMapDocument* f_Document = nullptr;
  const TResName* f_Type = nullptr;
  std::vector<QPoint> f_Cells;
  int f_Position = -1;
};
