// SPDX-License-Identifier: MIT
// The translations of translations/*.ts: complete in every language, with
// the same placeholders as their source texts, and built into the programs.
#include "catalogue/Language.h"

#include "tests/TestSupport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct TEntry {
  QString Translation; // empty for an entry with plural forms
  QStringList Forms;   // the plural forms of a text with %n, in the language's order
  bool Finished = false;
};

// (context, source) -> translation, as the .ts file holds them.
using TCatalog = std::map<std::pair<QString, QString>, TEntry>;

TCatalog ReadTs(const QString& language) {
  const QString path = QStringLiteral(CARAVAN_SOURCE_DIR "/translations/caravan_%1.ts").arg(language);
  QXmlStreamReader xml(ReadFile(path));
  TCatalog catalog;
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      // lupdate marks new, changed and vanished texts with a type.
      TEntry entry;
      entry.Finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
        if (xml.isCharacters())
          entry.Translation += xml.text();
        else if (xml.isStartElement() && xml.name() == u"numerusform")
          entry.Forms.append(xml.readElementText());
      }
      if (!entry.Forms.isEmpty())
        entry.Translation.clear(); // the layout between the forms
      catalog[{context, source}] = entry;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return catalog;
}

std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  std::multiset<QString> found;
  for (const auto& match : placeholder.globalMatch(text))
    found.insert(match.captured());
  return found;
}

TEST(Translations, EverySourceTextIsTranslatedInEveryLanguage) {
  const TCatalog russian = ReadTs(QStringLiteral("ru"));
  const TCatalog english = ReadTs(QStringLiteral("en"));
  ASSERT_GT(russian.size(), 50u);
  for (const auto& [language, catalog] : {std::pair{"ru", &russian}, std::pair{"en", &english}}) {
    for (const auto& [key, entry] : *catalog) {
      const std::string where =
          std::string(language) + ": " + key.first.toStdString() + ": " + key.second.toStdString();
      EXPECT_TRUE(entry.Finished) << where;
      if (key.second.contains(u"%n")) {
        // One, few and many in Russian; one and other in English.
        EXPECT_EQ(entry.Forms.size(), std::string(language) == "ru" ? 3 : 2) << where;
        for (const QString& form : entry.Forms) {
          EXPECT_TRUE(form.contains(u"%n")) << where;
          EXPECT_EQ(Placeholders(form), Placeholders(key.second)) << where;
        }
        continue;
      }
      EXPECT_FALSE(entry.Translation.isEmpty()) << where;
      EXPECT_EQ(Placeholders(entry.Translation), Placeholders(key.second)) << where;
    }
  }
  // One list of texts for both: lupdate brings both files up to date at once.
  std::set<std::pair<QString, QString>> ru, en;
  for (const auto& entry : russian)
    ru.insert(entry.first);
  for (const auto& entry : english)
    en.insert(entry.first);
  EXPECT_EQ(ru, en);
  // English is the source language: its translations are the sources,
  // but for the plural forms.
  for (const auto& [key, entry] : english) {
    if (!key.second.contains(u"%n")) {
      EXPECT_EQ(entry.Translation, key.second) << key.second.toStdString();
    }
  }
}

TEST(Translations, TheBuiltInTranslationsAreTheFilesTexts) {
  for (const QString& language : InterfaceLanguages()) {
    const TLanguageScope scope(language);
    for (const auto& [key, entry] : ReadTs(language)) {
      const QByteArray context = key.first.toUtf8(), source = key.second.toUtf8();
      if (entry.Forms.isEmpty()) {
        EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData()), entry.Translation)
            << language.toStdString() << ": " << key.second.toStdString();
        continue;
      }
      // A number of each form: 1; 2 (Russian "few", English "other"); 5
      // (Russian "many").
      for (const auto& [n, form] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{5, 2}}) {
        if (form >= entry.Forms.size())
          continue;
        EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData(), nullptr, n),
                  QString(entry.Forms[form]).replace(QStringLiteral("%n"), QString::number(n)))
            << language.toStdString() << ": " << key.second.toStdString() << " n=" << n;
      }
    }
  }
}

TEST(Translations, AnUnknownLanguageGivesTheDefault) {
  const TLanguageScope scope(QStringLiteral("xx"));
  EXPECT_EQ(InterfaceLanguage(), DefaultLanguage());
  EXPECT_TRUE(ShowsRussianNames());
  EXPECT_EQ(QCoreApplication::translate("TMap", "All regions"), QStringLiteral("Все регионы"));
}

} // namespace
