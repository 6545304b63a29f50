// SPDX-License-Identifier: MIT
// The main of the GoogleTest programs. The texts the model makes for the user
// are translated, and translations need the application object: the tests run
// inside one, in the program's default language (Russian), so that they
// assert the texts a Russian user sees. A test that wants English switches
// with TLanguageScope.
#include "catalogue/Language.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // No window is ever shown; the renderer's display colours need the palette.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nothing a test writes goes to the user's data folder, nor does anything
  // of a command-line run a test starts.
  QTemporaryDir dataHome;
  qputenv("CARAVAN_DATA_HOME", dataHome.path().toLocal8Bit());
  QGuiApplication app(argc, argv);
  if (!SetInterfaceLanguage(DefaultLanguage())) {
    std::fprintf(stderr, "the built-in Russian translation did not load\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
