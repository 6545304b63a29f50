// SPDX-License-Identifier: MIT
#pragma once

#include "model/Map.h"
#include "model/RegionListModel.h"

#include <QItemSelectionModel>
#include <memory>
#include <vector>

// The region list of a map and a selection of its rows, as the document
// keeps them, for tests of a map without a document.
class TRegionRows {
public:
  void Attach(const TMap& map) {
    f_Selection.reset();
    f_Model = std::make_unique<TRegionListModel>(map);
    f_Selection = std::make_unique<QItemSelectionModel>(f_Model.get());
  }
  // Rows for the regions the map made since.
  int Count() const {
    f_Model->MapReplaced();
    return f_Model->rowCount();
  }
  QString Text(int row) const {
    Count();
    return f_Model->data(f_Model->index(row)).toString();
  }
  TRegion* Region(int row) const {
    Count();
    return f_Model->Region(row);
  }
  void Select(int row, bool on = true) {
    Count();
    f_Selection->select(f_Model->index(row), on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  }
  void SelectOnly(int row) {
    Count();
    f_Selection->select(f_Model->index(row), QItemSelectionModel::ClearAndSelect);
  }
  std::vector<TRegion*> Selected() const { return f_Model->SelectedRegions(*f_Selection); }
  QString Description() const { return f_Model->Description(*f_Selection); }

private:
  std::unique_ptr<TRegionListModel> f_Model;
  std::unique_ptr<QItemSelectionModel> f_Selection;
};

inline TRegionRows Rows(const TMap& map) {
  TRegionRows rows;
  rows.Attach(map);
  return rows;
}
