// SPDX-License-Identifier: MIT
// caravan-cli: the editor's operations without a window, for modders' scripts.
#include "catalogue/ConsoleText.h"
#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Language.h"
#include "catalogue/Text.h"
#include "catalogue/Version.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"

#include <QCoreApplication>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void Write(std::FILE* stream, const QByteArray& bytes) { WriteConsoleText(stream, bytes); }

// Steps, then outputs; the texts are written as the model made them. A
// check that found an error ends the run with 3, for mod build scripts.
int Run(const TCliOptions& options) {
  TCliSession session(options);
  for (const TCliStep& step : options.Steps)
    session.Run(step);
  for (const TCliOutput& output : options.Outputs)
    Write(stdout, session.Output(output));
  return session.CheckFoundError() ? 3 : 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The texts carry their own CR LF; the stream must not add another CR.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  QCoreApplication app(argc, argv);
  // The editor's name: both programs share the user's settings folder and
  // keep the versions of the files they write in one data folder.
  QCoreApplication::setApplicationName(QStringLiteral("caravan"));
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  // --lang, or else the settings beside the program, before anything speaks.
  const QString language = CliLanguageArgument(arguments);
  SetInterfaceLanguage(IsInterfaceLanguage(language) ? language : TEngine::LanguageSetting(ProgramFolder()));
  try {
    const TCliOptions options = ParseCliArguments(arguments);
    if (options.Help) {
      Write(stdout, CliHelp().toUtf8());
      return 0;
    }
    if (options.Version) {
      Write(stdout, (QStringLiteral("caravan-cli ") + CaravanVersion() + u'\n').toUtf8());
      return 0;
    }
    return Run(options);
  } catch (const TUsageError& error) {
    Write(stderr, (QStringLiteral("caravan-cli: ") + error.Message() + u'\n' + CliUsageLine()).toUtf8());
    return 2;
  } catch (const TFileError& error) {
    Write(stderr, (QStringLiteral("caravan-cli: ") + error.Message() + u'\n').toUtf8());
    return 1;
  }
}
