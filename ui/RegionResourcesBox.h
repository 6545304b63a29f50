// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTreeWidget;
class TMapDocument;

// The "Region resources" box of the Resources page: the names on the
// resource lines (descr_regions.txt) of the selected regions, each marked
// visible, hidden or not declared, and for the name picked what the
// requirements of export_descr_buildings.txt say it unlocks and closes; the
// edits of those lines (add a name,
// remove one, replace one with another); and the choice of the name whose
// holders the map tints.
//
// Reads the document and edits only through it; follows its signals
// (selection, resource lines, map, language). The tint itself is the
// window's: the box asks for a name with HavingChosen and shows the name in
// force when told with ShowHaving.
class TRegionResourcesBox : public QGroupBox {
  Q_OBJECT
public:
  explicit TRegionResourcesBox(QWidget* parent = nullptr);

  void SetDocument(TMapDocument* document);
  // The name the map tints the holders of; empty: none.
  void ShowHaving(const QString& name);
  // Puts the keyboard in the choice of the tint's name.
  void FocusHaving();

signals:
  // The user asked to tint the regions holding this name; empty: no tint.
  void HavingChosen(const QString& name);

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void RetranslateUi();
  // The names of the selected regions' lines, again.
  void ShowNames();
  // The names to choose from: the completions and the tint's list.
  void ShowChoices();
  void UpdateButtons();
  // What the picked name unlocks and closes: the requirements naming it,
  // each with how many regions can meet it.
  void ShowUnlocks();
  // The name of the row the user picked; empty when none.
  QString PickedName() const;
  void AddClick();
  void RemoveClick();
  void ReplaceClick();
  // True when taking `removed` off the selected regions' lines (putting
  // `added` in its place, when given) loses no requirement they meet, or
  // when the user confirms it does.
  bool MayLoseRequirements(const QString& removed, const QString& added);
  // What an edit did, said below the buttons when it is not plain.
  void Report(bool changed, const QString& refusal);
  // A line for a selection whose lines hold no names, or none at all.
  QString EmptyText() const;

  TMapDocument* f_Document = nullptr;
  QTreeWidget* tree_RegionResources;
  QTreeWidget* tree_Unlocks;
  QLineEdit* edt_RegionResource;
  QStringListModel* f_Choices;
  QCompleter* f_Completer;
  QPushButton* btn_AddRegionResource;
  QPushButton* btn_RemoveRegionResource;
  QPushButton* btn_ReplaceRegionResource;
  QLabel* lbl_RegionsHaving;
  QComboBox* cmb_RegionsHaving;
  QLabel* lbl_RegionResourcesNote;
  QString f_Note;              // the last edit's outcome, kept until the next change
  bool f_UnlocksStale = false; // changed while the box was hidden
};
