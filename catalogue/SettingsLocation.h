// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where Options.ini is read and written. It stands beside the program, and
// is written there as long as that folder can be written. A program
// installed under /usr or C:\Program Files cannot write its own folder: its
// settings are written to the user's settings folder
// (QStandardPaths::AppConfigLocation) and read from there once they exist,
// the Options.ini beside the program giving the first run's settings.
struct TSettingsLocation {
  QString ReadPath;
  QString WritePath;
  bool InUserFolder = false; // WritePath is in UserFolder(), made when missing

  // Decided once, when the settings are read, so that a run writes where its
  // settings came from.
  static TSettingsLocation For(const QString& programFolder);
  // The user's settings folder used when the program's folder cannot be
  // written.
  static QString UserFolder();
};
