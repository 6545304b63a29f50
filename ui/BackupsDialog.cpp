// SPDX-License-Identifier: MIT
#include "ui/BackupsDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The label tells the user how restoring works, or, when versions is empty, that nothing is kept
// yet. The list shows the texts in the given order, so row i stands for versions[i].
TBackupsDialog::TBackupsDialog(const QString& file, const QStringList& versions, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Backups"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(versions.isEmpty() ? tr("No earlier version of %1 is kept yet: a version is kept each "
                                                   "time saving replaces the file.")
                                                    .arg(QDir::toNativeSeparators(file))
                                              : tr("Earlier versions of %1, the newest first. Restoring one keeps "
                                                   "the file as it is now among them. The original (the file as "
                                                   "the program first found it) is always kept.")
                                                    .arg(QDir::toNativeSeparators(file)),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);
  lbx_Versions = new QListWidget(this);
  lbx_Versions->setObjectName(QStringLiteral("lbx_Versions"));
  lbx_Versions->addItems(versions);
  layout->addWidget(lbx_Versions);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  btn_Restore = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
  // Restore starts disabled and is enabled only once a row is current. With an empty list it stays
  // disabled, and only Close can end the dialog.
  btn_Restore->setEnabled(false);
  layout->addWidget(buttons);
  connect(lbx_Versions, &QListWidget::currentRowChanged, this, [this](int row) { btn_Restore->setEnabled(row >= 0); });
  // A double-click accepts at once, as Restore does. Both paths end in accept, so the caller reads
  // Chosen() after exec returns.
  connect(lbx_Versions, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(480, 360);
}

// This is -1 when no row is current, for example when the dialog was opened with an empty list.
int TBackupsDialog::Chosen() const { return lbx_Versions->currentRow(); }
