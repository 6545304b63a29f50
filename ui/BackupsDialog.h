// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The kept versions of a campaign file, the newest first, one to restore.
class TBackupsDialog : public QDialog {
  Q_OBJECT
public:
  TBackupsDialog(const QString& file, const QStringList& versions, QWidget* parent = nullptr);
  // The row chosen, -1 for none.
  int Chosen() const;

private:
  QListWidget* lbx_Versions;
  QPushButton* btn_Restore;
};
