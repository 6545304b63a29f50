// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <vector>

class QItemSelectionModel;
class TMap;
class TRegion;

// The regions of a map as a list: row 0 is "All regions", which stands for
// every region, then one row per region in the order the map made them (the
// blocks of descr_regions.txt first, then the colours of the picture that no
// block names). The writer, the economy and the search walk the regions in
// this order too, so what a list shows and what they print agree.
class TRegionListModel : public QAbstractListModel {
  Q_OBJECT
public:
  explicit TRegionListModel(const TMap& map, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The region of a row; nullptr for row 0 and rows out of range.
  TRegion* Region(int row) const;
  // The row of a region.
  static int RowOf(const TRegion& region);
  // The regions a selection of rows stands for, in list order: every region
  // when row 0 is selected.
  std::vector<TRegion*> SelectedRegions(const QItemSelectionModel& selection) const;
  static bool AllSelected(const QItemSelectionModel& selection);
  // The region description of a selection.
  QString Description(const QItemSelectionModel& selection) const;

  // The map read another picture: rows for regions it added, and every text
  // told again (a region's colour may now be another's).
  void MapReplaced();
  // The interface language changed: row 0 and the regions no block names
  // have texts in it.
  void Retranslate();

private:
  const TMap& f_Map;
  int f_Rows = 0;
};
