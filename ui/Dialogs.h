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

// The file chosen in the open-picture or save-picture dialog; empty when the
// user cancels.
QString AskPictureFile(QWidget* parent, TPictureDialog kind);

// The filters both picture dialogs offer, TARGA the eighth.
QStringList PictureFilters();
