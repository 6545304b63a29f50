// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1251, the code page of the game's Russian text files, done by a
// table of our own: Qt's codec for it comes from ICU, and a Qt built without
// ICU (the Windows build) has none. The table is the one Debian's Qt gives,
// byte 0x98 (unassigned in the code page) included as U+0098, so every byte
// reads as one character and writes back as itself.

// Every byte becomes one character.
QString DecodeWindows1251(QByteArrayView bytes);
// Every character the page holds becomes its byte; each other character
// becomes "?" and sets `*whole` to false (true otherwise).
QByteArray EncodeWindows1251(QStringView text, bool* whole);
