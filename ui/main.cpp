// SPDX-License-Identifier: MIT
// The editor: `caravan [DIR]`. Without DIR it edits the campaign beside the
// program; DIR may hold the four files, or be a mod's data/ folder or the
// folder above it.
#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/CampaignFolder.h"
#include "ui/MainUnit.h"
#include "ui/UnitForm2.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

namespace {

// Start-up and shutdown failures go to stderr, and to a box when someone can
// see one.
void ReportFatal(const QString& text) {
  std::fprintf(stderr, "caravan: %s\n", text.toLocal8Bit().constData());
  const QString platform = QGuiApplication::platformName();
  if (platform != u"offscreen" && platform != u"minimal")
    QMessageBox::critical(nullptr, QStringLiteral("Caravan"), text, QMessageBox::Ok);
}

// A mod's own resource types join the catalogue before any map exists. A
// folder that holds no campaign is reported by the window, which stays open.
QString ModResources(const QString& campaignDir) {
  try {
    return FindCampaign(campaignDir.isEmpty() ? ProgramFolder() : campaignDir).ModResources;
  } catch (const TFileError&) {
    return QString();
  }
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const QString campaignDir = arguments.size() > 1 ? arguments[1] : QString();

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

  int result = 0;
  {
    TForm2 form2;
    TForm1 form1(&form2, campaignDir);
    form1.show();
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
