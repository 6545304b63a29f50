// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class TMapDocument;
class TRegionListBox;
class TRegionResourcesBox;
class TTextMemo;
class TUpDown;

// The "Resources" page: the region list with its filter, the description of
// the selected regions, their resource lines (TRegionResourcesBox), and the
// fills (random placement and "create missing") that act on the selection.
//
// Owns its controls. Reads the document and edits only through it; the
// description follows the document's signals (cells, map, selection,
// language). Tells the window through its signals what to show elsewhere.
class TRegionsPage : public QWidget {
  Q_OBJECT
public:
  explicit TRegionsPage(int width, int height, QWidget* parent = nullptr);

  // The open campaign's document; nullptr when none is open.
  void SetDocument(TMapDocument* document);
  TRegionListBox* List() const { return lbx_Regions; }
  TRegionResourcesBox* ResourcesBox() const { return f_ResourcesBox; }

signals:
  // A line for the status bar.
  void Status(const QString& text);
  // The user asked to see the region of this list row on the map.
  void RegionActivated(int row);

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  QWidget* CreateFillPanel();
  void RetranslateUi();
  void ShowDescription();
  void AddRandomClick();
  void CreateMissingClick();
  static QString PlacedText(int count);
  // What the fills left out of the selected rows, for the status line.
  QString NotFilledText() const;

  TMapDocument* f_Document = nullptr;
  bool f_DescriptionStale = false; // changed while the page was hidden
  QSplitter* f_ListSplitter;
  QSplitter* f_TextSplitter;
  QLineEdit* edt_RegionFilter;
  TRegionListBox* lbx_Regions;
  TTextMemo* memo_Regions;
  TRegionResourcesBox* f_ResourcesBox;
  QPushButton* btn_AddRandomRess;
  QLineEdit* edt_AddRandomRess;
  TUpDown* updn_AddRandomRess;
  QLabel* lbl_edt_AddRandomRess;
  QCheckBox* chb_AddRandomRessUnique;
  QCheckBox* chb_AddRandomRessExceptSilk;
  QPushButton* btn_CreateOutsideRessVisible;
};
