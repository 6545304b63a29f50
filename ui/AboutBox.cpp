// SPDX-License-Identifier: MIT
#include "ui/AboutBox.h"

#include "catalogue/Version.h"

#include <QDir>
#include <QMessageBox>
#include <QtGlobal>

// The title and the text are separate functions, so each can be read without opening the message
// box.
QString TAboutBox::Title() { return tr("About Caravan"); }

QString TAboutBox::Text(const QString& settingsPath) {
  // The placeholders are filled with the program's version, the Qt version the program runs on
  // (from qVersion, which is not necessarily the one it was built with) and the settings path in
  // the platform's separators.
  return tr("Caravan %1\nAn editor of the trade resources on a campaign map.\n\nQt %2\nSettings: %3")
      .arg(CaravanVersion(), QString::fromLatin1(qVersion()), QDir::toNativeSeparators(settingsPath));
}

void TAboutBox::Show(QWidget* parent, const QString& settingsPath) {
  QMessageBox::about(parent, Title(), Text(settingsPath));
}
