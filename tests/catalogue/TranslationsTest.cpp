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
  QString Translation;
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
      entry.Translation = xml.readElementText();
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
  // English is the source language: its translations are the sources.
  for (const auto& [key, entry] : english)
    EXPECT_EQ(entry.Translation, key.second) << key.second.toStdString();
}

TEST(Translations, TheBuiltInTranslationsAreTheFilesTexts) {
  for (const QString& language : InterfaceLanguages()) {
    const TLanguageScope scope(language);
    for (const auto& [key, entry] : ReadTs(language)) {
      const QByteArray context = key.first.toUtf8(), source = key.second.toUtf8();
      EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData()), entry.Translation)
          << language.toStdString() << ": " << key.second.toStdString();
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
