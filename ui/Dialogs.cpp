// SPDX-License-Identifier: MIT
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

TDialogRecorder* g_Recorder = nullptr;

constexpr int kTargaFilter = 7;

} // namespace

void RecordDialogs(TDialogRecorder* recorder) { g_Recorder = recorder; }

void ShowErrorBox(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Errors.append(text);
    return;
  }
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
}

void ShowWarningBox(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Warnings.append(text);
    return;
  }
  QMessageBox::warning(parent, QStringLiteral("Предупреждение"), text, QMessageBox::Ok);
}

bool ShowWarningBoxOrSkip(QWidget* parent, const QString& text) {
  if (g_Recorder) {
    g_Recorder->Warnings.append(text);
    return g_Recorder->SkipRestOfWarnings;
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), text, QMessageBox::Ok, parent);
  QPushButton* skip = box.addButton(QCoreApplication::translate("Dialogs", "Skip the rest of this file's warnings"),
                                    QMessageBox::RejectRole);
  box.exec();
  return box.clickedButton() == skip;
}

QStringList PictureFilters() {
  return {
      QStringLiteral("Все рисунки (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.tga *.ico *.emf *.wmf)"),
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

QString AskPictureFile(QWidget* parent, TPictureDialog kind) {
  if (g_Recorder) {
    ++g_Recorder->PictureDialogs;
    return g_Recorder->FileNames.isEmpty() ? QString() : g_Recorder->FileNames.takeFirst();
  }
  const bool save = kind == TPictureDialog::Save;
  QFileDialog dialog(parent, save ? QStringLiteral("Сохранить рисунок") : QStringLiteral("Открыть рисунок"));
  const QStringList filters = PictureFilters();
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters[kTargaFilter]);
  dialog.setDefaultSuffix(QStringLiteral("tga"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}
