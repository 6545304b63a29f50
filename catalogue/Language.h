// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language of the interface. The source texts are English; Russian, the
// default, and English come as translations built into the programs (the .qm
// files of translations/, under ":/i18n/"). Qt's own texts (dialog buttons,
// context menus) follow through Qt's own translation files when they are
// installed.

// "ru", the language of a settings file without the key.
QString DefaultLanguage();
// The codes that have a built-in translation, the default first.
QStringList InterfaceLanguages();
bool IsInterfaceLanguage(const QString& code);

// Replaces the installed translators by those of `code` (an unknown code
// gives the default). Needs the application object. Returns false when the
// built-in translation could not be loaded; the source texts show then.
bool SetInterfaceLanguage(const QString& code);
// The language set last; the default before any is set.
const QString& InterfaceLanguage();

// The palette and the hover line show "english (русское)" in Russian and the
// English name alone in any other language.
bool ShowsRussianNames();
