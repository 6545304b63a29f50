// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The window's message boxes and picture dialogs. Widget tests cannot answer a
// modal box, so they install a recorder that takes the boxes' texts and hands
// out prepared file names instead of showing anything.

enum class TPictureDialog { Open, Save };

struct TDialogRecorder {
  QStringList Errors;     // texts of the error boxes, in order
  QStringList Warnings;   // texts of the warning boxes
  QStringList FileNames;  // answers of the picture dialogs, taken from the front; empty = cancelled
  int PictureDialogs = 0; // how many picture dialogs were asked for
  QStringList Folders;    // the folder each picture dialog would have started in
};

// nullptr shows the real boxes and dialogs again.
void RecordDialogs(TDialogRecorder* recorder);

// A modal error box with one OK button.
void ShowErrorBox(QWidget* parent, const QString& text);
// A modal warning box with one OK button; returns when it is acknowledged.
void ShowWarningBox(QWidget* parent, const QString& text);

// The file chosen in the open-picture or save-picture dialog, which starts in
// `folder` (the campaign's); empty when the user cancels.
QString AskPictureFile(QWidget* parent, TPictureDialog kind, const QString& folder);

// The filters both picture dialogs offer, TARGA the eighth.
QStringList PictureFilters();
