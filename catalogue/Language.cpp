// SPDX-License-Identifier: MIT
#include "catalogue/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

const QString kRussian = QStringLiteral("ru");

// Qt does not own installed translators, so these pointers keep them alive until Remove uninstalls
// them.
struct TInstalled {
  QString Code = kRussian;
  std::unique_ptr<QTranslator> Ours;
  std::unique_ptr<QTranslator> Qts;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

// The translator is uninstalled before it is deleted, so Qt never holds a pointer to a freed
// object.
void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator)
    QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// Qt's own texts; their absence costs only English dialog buttons.
std::unique_ptr<QTranslator> QtTranslator(const QString& code) {
  auto translator = std::make_unique<QTranslator>();
  // A missing qtbase file gives nullptr, which Remove later skips.
  if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

} // namespace

QString DefaultLanguage() { return kRussian; }

QStringList InterfaceLanguages() { return {kRussian, QStringLiteral("en")}; }

bool IsInterfaceLanguage(const QString& code) { return InterfaceLanguages().contains(code); }

bool SetInterfaceLanguage(const QString& code) {
  TInstalled& installed = Installed();
  // The code is recorded before loading, so InterfaceLanguage reports it even when this returns
  // false.
  installed.Code = IsInterfaceLanguage(code) ? code : kRussian;
  Remove(installed.Qts);
  // Both old translators go first, so after a failed load none of ours remains and the source
  // texts show.
  Remove(installed.Ours);
  installed.Qts = QtTranslator(installed.Code);
  auto ours = std::make_unique<QTranslator>();
  if (!ours->load(QStringLiteral(":/i18n/caravan_") + installed.Code))
    return false;
  // Installed last, so it is asked first.
  QCoreApplication::installTranslator(ours.get());
  installed.Ours = std::move(ours);
  return true;
}

const QString& InterfaceLanguage() { return Installed().Code; }

bool ShowsRussianNames() { return Installed().Code == kRussian; }
