// SPDX-License-Identifier: MIT
// The editor: `caravan [--lang ru|en] [DIR]`. Without DIR it edits the
// campaign beside the program; DIR may hold the four files, or be a mod's
// data/ folder or the folder above it. --lang overrides the Language key of
// Options.ini for this run.
#include "catalogue/ConsoleText.h"
#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Language.h"
#include "catalogue/Text.h"
#include "catalogue/Version.h"
#include "model/CampaignFolder.h"
#include "ui/MainWindow.h"
#include "ui/TextsWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <cstring>
#include <memory>

namespace {

// Start-up and shutdown failures go to stderr, and to a box when someone can
// see one.
void ReportFatal(const QString& text) {
  WriteConsoleText(stderr, QStringLiteral("caravan: ") + text + u'\n');
  const QString platform = QGuiApplication::platformName();
  if (platform != u"offscreen" && platform != u"minimal")
    QMessageBox::critical(nullptr, QStringLiteral("Caravan"), text, QMessageBox::Ok);
}

// A mod's own resource types (or the game's, for a mod without a list of its
// own) join the catalogue before any map exists. A folder that holds no
// campaign is reported by the window, which stays open.
QString ModResources(const QString& campaignDir) {
  try {
    return FindCampaign(campaignDir.isEmpty() ? ProgramFolder() : campaignDir, QString(),
                        TEngine::GameFolderSetting(ProgramFolder()))
        .ModResources;
  } catch (const TFileError&) {
    return QString();
  }
}

struct TArguments {
  QString CampaignDir;
  QString Language; // empty: the settings decide
  QString Error;
};

TArguments ParseArguments(QStringList arguments) {
  TArguments parsed;
  arguments.removeFirst();
  while (!arguments.isEmpty()) {
    QString arg = arguments.takeFirst();
    if (arg == u"--lang" || arg.startsWith(QStringLiteral("--lang="))) {
      const QString code = arg.startsWith(QStringLiteral("--lang="))
                               ? arg.mid(7)
                               : (arguments.isEmpty() ? QString() : arguments.takeFirst());
      if (!IsInterfaceLanguage(code)) {
        parsed.Error = QCoreApplication::translate("caravan", "--lang wants one of %1, not \"%2\".")
                           .arg(InterfaceLanguages().join(QStringLiteral(", ")), code);
        return parsed;
      }
      parsed.Language = code;
    } else if (parsed.CampaignDir.isEmpty()) {
      parsed.CampaignDir = arg;
    }
  }
  return parsed;
}

} // namespace

int main(int argc, char* argv[]) {
  // Before the application object, which needs a display: the version is
  // asked for from scripts and terminals too.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) {
      WriteConsoleText(stdout, QStringLiteral("caravan ") + CaravanVersion() + u'\n');
      return 0;
    }
  QApplication app(argc, argv);
  // Named so whatever the program file is called: both programs keep the
  // versions of the files they write in one data folder, and the settings
  // folder (QStandardPaths) carries the same name.
  QCoreApplication::setApplicationName(QStringLiteral("caravan"));
  // Start-up failures already speak the language asked for, or the default.
  SetInterfaceLanguage(DefaultLanguage());
  const TArguments arguments = ParseArguments(QApplication::arguments());
  if (!arguments.Language.isEmpty())
    SetInterfaceLanguage(arguments.Language);
  if (!arguments.Error.isEmpty()) {
    ReportFatal(arguments.Error);
    return 2;
  }
  const QString& campaignDir = arguments.CampaignDir;

  // The catalogues come before any window: without resources.txt there is
  // no palette and no map to show.
  std::unique_ptr<TEngine> engine;
  try {
    engine = std::make_unique<TEngine>(QString(), ModResources(campaignDir));
  } catch (const TFileError& error) {
    ReportFatal(error.Message());
    return 1;
  }
  Engine = engine.get();
  if (arguments.Language.isEmpty())
    SetInterfaceLanguage(Engine->Language());

  int result = 0;
  {
    // A campaign opened from the File menu brings its own catalogue; the
    // window hands the settings chosen back to this one when it closes.
    TTextsWindow texts;
    TMainWindow window(&texts, campaignDir);
    window.show();
    result = QApplication::exec();
  }

  try {
    Engine->Shutdown();
  } catch (const TFileError& error) {
    ReportFatal(error.Message());
    result = result != 0 ? result : 1;
  }
  Engine = nullptr;
  return result;
}
