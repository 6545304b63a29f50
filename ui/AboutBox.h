// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Help > About: the program's version, the Qt it runs on and the Options.ini
// its settings are written to, the things a bug report needs.
class TAboutBox {
  Q_DECLARE_TR_FUNCTIONS(TAboutBox)

public:
  static QString Title();
  static QString Text(const QString& settingsPath);
  static void Show(QWidget* parent, const QString& settingsPath);
};
