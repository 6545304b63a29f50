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

struct TDialogRecorder {
  QStringList Errors;             // texts of the error boxes, in order
  QStringList Warnings;           // texts of the warning boxes
  QStringList FileNames;          // answers of the picture dialogs, taken from the front; empty = cancelled
  int PictureDialogs = 0;         // how many picture dialogs were asked for
  QStringList Folders;            // the folder each picture dialog would have started in
  QStringList Questions;          // texts of the question boxes, in order
  QList<TSaveChoice> SaveChoices; // answers to "save the edits?", from the front; none left = Cancel
  QList<bool> Overwrites;         // answers to "overwrite the changed file?", from the front; none left = no
  QStringList CampaignFolders;    // answers of the folder dialog, from the front; empty = cancelled
  QStringList GameFolders;        // answers of the game folder dialog, from the front; empty = cancelled
  QStringList CellTexts;          // answers of the go-to-cell box, from the front; none left = cancelled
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
// `folder` (the campaign's); empty when the user cancels.
QString AskPictureFile(QWidget* parent, TPictureDialog kind, const QString& folder);

// Asks whether to save the edits not yet saved (`text` says what would lose
// them): Save, Discard or Cancel.
TSaveChoice AskSaveEdits(QWidget* parent, const QString& text);
// Asks whether to overwrite a file that changed on disk; true: overwrite.
bool AskOverwrite(QWidget* parent, const QString& text);
// The campaign folder chosen in a folder dialog starting in `folder`; empty
// when the user cancels.
QString AskCampaignFolder(QWidget* parent, const QString& folder);
// The game's folder, starting in `folder`; empty when the user cancels.
QString AskGameFolder(QWidget* parent, const QString& folder);

// The text typed into the go-to-cell box, which starts with `text`; a null
// string when the user cancels.
QString AskCellText(QWidget* parent, const QString& text);

// The filters both picture dialogs offer, TARGA the eighth.
QStringList PictureFilters();
