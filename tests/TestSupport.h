// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A file of the source tree's tests/fixtures folder.
QString FixturePath(const QString& name);

// Writes bytes to a file, creating its folder; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// A temporary program folder with its reference files, and the global Engine
// made from it for the life of the scope.
class TEngineScope {
public:
  // resources.txt and descr_beliefs.txt as given (UTF-8 with a byte-order mark
  // when `utf8` is set); an empty beliefs text writes no descr_beliefs.txt.
  explicit TEngineScope(const QString& resources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\n"),
                        const QString& beliefs = QString(), bool utf8 = true);
  ~TEngineScope();
  const QString& Folder() const { return f_Folder; }
  QString Path(const QString& name) const;
  TEngine& engine() { return *f_Engine; }
  // The user's data folder (CARAVAN_DATA_HOME) for the life of the scope.
  QString DataHome() const;

private:
  QTemporaryDir f_Dir;
  QString f_Folder;
  std::unique_ptr<TEngine> f_Engine;
  std::unique_ptr<TEngineInForce> f_InForce;
  QByteArray f_PreviousDataHome;
};

// Switches the interface language for the life of the scope, then back to
// the one before.
class TLanguageScope {
public:
  explicit TLanguageScope(const QString& code);
  ~TLanguageScope();
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;

private:
  QString f_Previous;
};

// Encodes text as the game's tools write it: UTF-8 with a byte-order mark.
QByteArray Utf8Bom(const QString& text);
// Encodes text in Windows-1251, as the Russian editions' files are; fails the
// test when the text does not fit the code page.
QByteArray Cp1251(const QString& text);

// A PNG file of one colour, as an icon or a picture to open.
QByteArray SolidPng(QSize size, QColor colour);

// Encodes a picture of colours ($00BBGGRR, rows from the top) as a TGA file.
enum class TTgaKind { Plain24, Plain32, Rle24, TopLeft24, ColorMapped8, NoFooter24 };
QByteArray MakeTga(int width, int height, const std::vector<int32_t>& rowsFromTop, TTgaKind kind = TTgaKind::Plain24);
