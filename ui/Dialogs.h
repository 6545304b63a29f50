// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The window's message boxes and picture dialogs. Widget tests cannot answer a
// modal box, so they install a recorder that takes the boxes' texts and hands
// out prepared file names instead of showing anything.

enum class TPictureDialog { Open, Save };

// What to do with edits not yet saved before they would be lost.
enum class TSaveChoice { Save, Discard, Cancel };

// What to do when descr_strat.txt changed on disk since it was read:
// overwrite it, read it again and make the unsaved edits on it, or neither.
enum class TChangedChoice { Overwrite, Reload, Cancel };

// What to do with the unsaved edits a journal kept from a window that ended
// without saving: replay them, throw them away, or ask again next time.
enum class TJournalChoice { Restore, Discard, Later };

struct TDialogRecorder {
  QStringList Errors;                   // texts of the error boxes, in order
  QStringList Warnings;                 // texts of the warning boxes
  QStringList FileNames;                // answers of the picture dialogs, taken from the front; empty = cancelled
  int PictureDialogs = 0;               // how many picture dialogs were asked for
  QStringList Folders;                  // the folder each picture dialog would have started in
  QStringList Names;                    // the file name each picture dialog would have proposed
  QStringList Questions;                // texts of the question boxes, in order
  QList<TSaveChoice> SaveChoices;       // answers to "save the edits?", from the front; none left = Cancel
  QList<TChangedChoice> ChangedChoices; // answers to "the file changed on disk", from the front; none left = Cancel
  QList<QStringList> VersionLists;      // the versions each backups dialog listed
  QList<int> VersionChoices;            // answers of the backups dialog, from the front; none left = closed
  QList<bool> RestoreAnswers;           // answers to "restore this version?", from the front; none left = Cancel
  QStringList CampaignFolders;          // answers of the folder dialog, from the front; empty = cancelled
  QStringList GameFolders;              // answers of the game folder dialog, from the front; empty = cancelled
  QStringList CellTexts;                // answers of the go-to-cell box, from the front; none left = cancelled
  QStringList CsvFiles;                 // answers of the save-CSV dialog, from the front; none left = cancelled
  QList<int> Quantities;                // answers of the quantity box, from the front; none left = cancelled
  QList<bool> PlaceUnlisted;            // answers to "place a type the campaign lacks?", from the front; none left = no
  QList<bool> LoseRequirements; // answers to "edit though requirements are lost?", from the front; none left = no
  QList<TJournalChoice> JournalChoices; // answers to "restore unsaved edits?", from the front; none left = Later
  // The answer of the strategy warnings' boxes: skip the rest of the file's warnings.
  bool SkipRestOfWarnings = false;
};

// nullptr shows the real boxes and dialogs again.
void RecordDialogs(TDialogRecorder* recorder);

// A modal error box with one OK button.
void ShowErrorBox(QWidget* parent, const QString& text);
// A modal warning box with one OK button; returns when it is acknowledged.
void ShowWarningBox(QWidget* parent, const QString& text);
// A warning box with OK and a button to skip the rest of the file's
// warnings; true when the user chose to skip them.
bool ShowWarningBoxOrSkip(QWidget* parent, const QString& text);

// The file chosen in the open-picture or save-picture dialog, which starts in
// `folder` (with `name` proposed, for saving); empty when the user cancels.
// The open dialog offers TARGA first, as the campaign's pictures are; the
// save dialog PNG, so that a picture of the map never looks like one of them.
QString AskPictureFile(QWidget* parent, TPictureDialog kind, const QString& folder, const QString& name = QString());

// Asks whether to save the edits not yet saved (`text` says what would lose
// them): Save, Discard or Cancel.
TSaveChoice AskSaveEdits(QWidget* parent, const QString& text);
// Asks whether to place a type the campaign's type list lacks (`text` names
// it and what the game does then); true to place it.
bool AskPlaceUnlisted(QWidget* parent, const QString& text);
// Asks whether to make an edit of resource lines that leaves requirements
// of the buildings file unmet where they were met: `text` says what, and
// `clauses` lists them, one a line. True to make it.
bool AskLoseRequirements(QWidget* parent, const QString& text, const QStringList& clauses);
// Asks whether to restore the edits of a journal; Restore is the default.
TJournalChoice AskRestoreJournal(QWidget* parent, const QString& text);
// Shows what a restore could not make, in a box with the list in its details.
void ShowRestoreReport(QWidget* parent, const QString& text, const QStringList& lines);
// Asks what to do with a file that changed on disk.
TChangedChoice AskChangedOnDisk(QWidget* parent, const QString& text);
// The kept version chosen to restore among `versions` (texts, the newest
// first), or -1 when the dialog is closed.
int AskVersion(QWidget* parent, const QString& file, const QStringList& versions);
// Asks whether to restore the version `text` names; Cancel is the default.
bool AskRestoreVersion(QWidget* parent, const QString& text);
// The campaign folder chosen in a folder dialog starting in `folder`; empty
// when the user cancels.
QString AskCampaignFolder(QWidget* parent, const QString& folder);
// The game's folder, starting in `folder`; empty when the user cancels.
QString AskGameFolder(QWidget* parent, const QString& folder);

// The text typed into the go-to-cell box, which starts with `text`; a null
// string when the user cancels.
QString AskCellText(QWidget* parent, const QString& text);
// The small editor of a resource's quantity, 1 to 99, starting at `value`;
// 0 when cancelled. `what` names the resource and its cell.
int AskQuantity(QWidget* parent, const QString& what, int value);

// The file to save a table into as CSV, the dialog starting in `folder`
// with `name` proposed; empty when the user cancels.
QString AskCsvFile(QWidget* parent, const QString& folder, const QString& name);

// The filters both picture dialogs offer, TARGA the eighth.
QStringList PictureFilters();
// The save dialog's: the same, PNG first.
QStringList SavePictureFilters();
