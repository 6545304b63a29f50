// SPDX-License-Identifier: MIT
#include "ui/Dialogs.h"

#include "ui/BackupsDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// While this is set, every function here records its text and answers from the recorder's queued
// lists instead of opening a dialog; the pointer is not owned.
TDialogRecorder* g_Recorder = nullptr;

// Indexes into PictureFilters: 0 is All pictures, 1 GIF, 2 PNG, and 7 is TARGA; a change to that
// list's order must move these numbers with it.
constexpr int kPngFilter = 2;
constexpr int kTargaFilter = 7;

// Uses the same "Dialogs" context as the QT_TRANSLATE_NOOP markers, so the marked texts are the
// keys that get translated.
QString Tr(const char* text) { return QCoreApplication::translate("Dialogs", text); }

} // namespace

// Passing nullptr brings back the real dialogs.
void RecordDialogs(TDialogRecorder* recorder) { g_Recorder = recorder; }

void ShowErrorBox(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Errors.append(text);
    return;
  }
  QMessageBox::critical(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Error")), text, QMessageBox::Ok);
}

void ShowWarningBox(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Warnings.append(text);
    return;
  }
  QMessageBox::warning(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Warning")), text, QMessageBox::Ok);
}

TSaveChoice AskSaveEdits(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Questions.append(text);
    // Each question takes the next queued answer; when the queue is empty the answer is Cancel,
    // the choice that changes nothing.
    return g_Recorder->SaveChoices.isEmpty() ? TSaveChoice::Cancel : g_Recorder->SaveChoices.takeFirst();
  }
  const auto answer =
      QMessageBox::question(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Unsaved edits")), text,
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // Save is the default button, and any answer other than Save or Discard, such as closing the
  // box, counts as Cancel.
  return answer == QMessageBox::Save      ? TSaveChoice::Save
         : answer == QMessageBox::Discard ? TSaveChoice::Discard
                                          : TSaveChoice::Cancel;
}

bool AskPlaceUnlisted(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Questions.append(text);
    // An empty queue answers no, which matches the dialog's default.
    return !g_Recorder->PlaceUnlisted.isEmpty() && g_Recorder->PlaceUnlisted.takeFirst();
  }
  // No is the default: the game stops at start on such a line.
  return QMessageBox::warning(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Type not in the campaign's list")), text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool AskLoseRequirements(QWidget* parent, const QString& text, const QStringList& clauses) {
  if (g_Recorder) {
    // Recorded as one text: the question, then each clause on its own line.
    g_Recorder->Questions.append(text + u'\n' + clauses.join(u'\n'));
    return !g_Recorder->LoseRequirements.isEmpty() && g_Recorder->LoseRequirements.takeFirst();
  }
  // The list can be long on a big mod: it goes into the box's details.
  QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("Dialogs", "Requirements no longer met")), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  // At most eight clauses show in the box; when there are more, all of them go into the details,
  // so twelve clauses show the first eight and all twelve in the details.
  box.setInformativeText(clauses.mid(0, 8).join(u'\n'));
  if (clauses.size() > 8)
    box.setDetailedText(clauses.join(u'\n'));
  return box.exec() == QMessageBox::Yes;
}

TJournalChoice AskRestoreJournal(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Questions.append(text);
    // An empty queue answers Later, so the journal is kept and offered again.
    return g_Recorder->JournalChoices.isEmpty() ? TJournalChoice::Later : g_Recorder->JournalChoices.takeFirst();
  }
  QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("Dialogs", "Unsaved edits")), text, QMessageBox::NoButton,
                  parent);
  // The buttons are made here so their captions can be translated; Restore is the default, and the
  // result is found by comparing the clicked button.
  QAbstractButton* restore = box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Restore")), QMessageBox::AcceptRole);
  QAbstractButton* discard = box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Discard")), QMessageBox::DestructiveRole);
  box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Later")), QMessageBox::RejectRole);
  box.setDefaultButton(qobject_cast<QPushButton*>(restore));
  box.exec();
  // Any other outcome, Later or a box closed without a click, is Later.
  return box.clickedButton() == restore   ? TJournalChoice::Restore
         : box.clickedButton() == discard ? TJournalChoice::Discard
                                          : TJournalChoice::Later;
}

void ShowRestoreReport(QWidget* parent, const QString& text, const QStringList& lines) {
  if (g_Recorder) {
    // The recorder keeps the report as a warning: the text, then each line.
    g_Recorder->Warnings.append(text + u'\n' + lines.join(u'\n'));
    return;
  }
  QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("Dialogs", "Unsaved edits")), text, QMessageBox::Ok,
                  parent);
  // The same limit of eight lines as in AskLoseRequirements, with the whole list in the details
  // beyond that.
  box.setInformativeText(lines.mid(0, 8).join(u'\n'));
  if (lines.size() > 8)
    box.setDetailedText(lines.join(u'\n'));
  box.exec();
}

TChangedChoice AskChangedOnDisk(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Questions.append(text);
    // An empty queue answers Cancel, which matches the dialog's default.
    return g_Recorder->ChangedChoices.isEmpty() ? TChangedChoice::Cancel : g_Recorder->ChangedChoices.takeFirst();
  }
  // Cancel is the default: overwriting loses nothing only thanks to the
  // backups, and reading again changes the map.
  QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("Dialogs", "File changed on disk")), text,
                  QMessageBox::Cancel, parent);
  QAbstractButton* reload =
      box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Read it again and make the edits on it")), QMessageBox::YesRole);
  QAbstractButton* overwrite = box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Overwrite")), QMessageBox::AcceptRole);
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  // Cancel is the box's only standard button; closing the box without clicking either added button
  // also comes back as Cancel.
  return box.clickedButton() == overwrite ? TChangedChoice::Overwrite
         : box.clickedButton() == reload  ? TChangedChoice::Reload
                                          : TChangedChoice::Cancel;
}

int AskVersion(QWidget* parent, const QString& file, const QStringList& versions) {
  if (g_Recorder) {
    g_Recorder->VersionLists.append(versions);
    // The recorder keeps each list it was offered; -1 means no version was chosen, as when the
    // dialog is rejected.
    return g_Recorder->VersionChoices.isEmpty() ? -1 : g_Recorder->VersionChoices.takeFirst();
  }
  TBackupsDialog dialog(file, versions, parent);
  // Chosen is read only after an accept; a rejected dialog gives -1.
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

bool AskRestoreVersion(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Questions.append(text);
    // An empty queue does not restore.
    return !g_Recorder->RestoreAnswers.isEmpty() && g_Recorder->RestoreAnswers.takeFirst();
  }
  QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("Dialogs", "Restore a version")), text,
                  QMessageBox::Cancel, parent);
  QAbstractButton* restore = box.addButton(Tr(QT_TRANSLATE_NOOP("Dialogs", "Restore")), QMessageBox::AcceptRole);
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == restore;
}

QString AskCampaignFolder(QWidget* parent, const QString& folder) {
  if (g_Recorder) {
    // An empty string stands for a cancel, which is also what getExistingDirectory returns when
    // the user cancels.
    return g_Recorder->CampaignFolders.isEmpty() ? QString() : g_Recorder->CampaignFolders.takeFirst();
  }
  return QFileDialog::getExistingDirectory(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Open campaign folder")), folder);
}

QString AskGameFolder(QWidget* parent, const QString& folder) {
  if (g_Recorder) {
    return g_Recorder->GameFolders.isEmpty() ? QString() : g_Recorder->GameFolders.takeFirst();
  }
  return QFileDialog::getExistingDirectory(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Game folder")), folder);
}

bool ShowWarningBoxOrSkip(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Warnings.append(text);
    // The recorder gives every warning the same skip answer, from its one flag.
    return g_Recorder->SkipRestOfWarnings;
  }
  QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("Dialogs", "Warning")), text, QMessageBox::Ok, parent);
  QPushButton* skip = box.addButton(QCoreApplication::translate("Dialogs", "Skip the rest of this file's warnings"),
                                    QMessageBox::RejectRole);
  box.exec();
  // True only when the skip button was clicked; Ok or closing the box goes on to the next warning.
  return box.clickedButton() == skip;
}

QString AskCellText(QWidget* parent, const QString& text) {
  if (g_Recorder)
    return g_Recorder->CellTexts.isEmpty() ? QString() : g_Recorder->CellTexts.takeFirst();
  bool ok = false;
  QString answer = QInputDialog::getText(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Go to cell")),
                                         Tr(QT_TRANSLATE_NOOP("Dialogs", "Cell (X,Y):")), QLineEdit::Normal, text, &ok);
  // A cancel gives an empty string; the text is returned unchecked, so the caller must parse it.
  return ok ? answer : QString();
}

QString AskCsvFile(QWidget* parent, const QString& folder, const QString& name) {
  if (g_Recorder)
    return g_Recorder->CsvFiles.isEmpty() ? QString() : g_Recorder->CsvFiles.takeFirst();
  QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Save CSV")), folder);
  dialog.setNameFilters({Tr(QT_TRANSLATE_NOOP("Dialogs", "Comma-separated values")) + QStringLiteral(" (*.csv)")});
  // The suffix is added when the typed name has none, so "regions" is saved as "regions.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(name);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

int AskQuantity(QWidget* parent, const QString& what, int value) {
  if (g_Recorder)
    return g_Recorder->Quantities.isEmpty() ? 0 : g_Recorder->Quantities.takeFirst();
  bool ok = false;
  // The range is 1 to 99, so 0 can never be a real answer and is used for a cancel.
  const int answer =
      QInputDialog::getInt(parent, Tr(QT_TRANSLATE_NOOP("Dialogs", "Quantity")), what, value, 1, 99, 1, &ok);
  return ok ? answer : 0;
}

QStringList PictureFilters() {
  return {
      Tr(QT_TRANSLATE_NOOP("Dialogs", "All pictures")) +
          QStringLiteral(" (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.tga *.ico *.emf *.wmf)"),
      QStringLiteral("GIF (*.gif)"),
      QStringLiteral("Portable Network Graphics (*.png)"),
      QStringLiteral("JPEG (*.jpg)"),
      QStringLiteral("JPEG (*.jpeg)"),
      QStringLiteral("Bitmaps (*.bmp)"),
      QStringLiteral("TIFF (*.tif *.tiff)"),
      QStringLiteral("TARGA (*.tga)"),
      QStringLiteral("Icons (*.ico)"),
      QStringLiteral("Enhanced Metafiles (*.emf)"),
      QStringLiteral("Metafiles (*.wmf)"),
  };
}

QStringList SavePictureFilters() {
  QStringList filters = PictureFilters();
  // Puts PNG first for saving, so the list becomes PNG, All pictures, GIF, then the rest in their
  // order.
  filters.move(kPngFilter, 0);
  return filters;
}

QString AskPictureFile(QWidget* parent, TPictureDialog kind, const QString& folder, const QString& name) {
  if (g_Recorder) {
    // The recorder counts the picture dialogs and keeps the folder and name each was offered.
    ++g_Recorder->PictureDialogs;
    g_Recorder->Folders.append(folder);
    g_Recorder->Names.append(name);
    return g_Recorder->FileNames.isEmpty() ? QString() : g_Recorder->FileNames.takeFirst();
  }
  const bool save = kind == TPictureDialog::Save;
  QFileDialog dialog(parent,
                     save ? Tr(QT_TRANSLATE_NOOP("Dialogs", "Save picture"))
                          : Tr(QT_TRANSLATE_NOOP("Dialogs", "Open picture")),
                     folder);
  const QStringList filters = save ? SavePictureFilters() : PictureFilters();
  dialog.setNameFilters(filters);
  // Saving selects the first filter, which is PNG after the move; opening selects TARGA at index 7
  // of the list as it stands, and the default suffix matches.
  dialog.selectNameFilter(filters[save ? 0 : kTargaFilter]);
  dialog.setDefaultSuffix(save ? QStringLiteral("png") : QStringLiteral("tga"));
  // The suggested name is used only when saving; the open dialog starts in the folder with no file
  // chosen.
  if (save && !name.isEmpty())
    dialog.selectFile(name);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // ExistingFile accepts only files that exist when opening, while AnyFile lets a new name be
  // typed when saving.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}
