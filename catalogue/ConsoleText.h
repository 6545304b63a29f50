// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

// Writes UTF-8 text to stdout or stderr and flushes it. A Windows console
// shows its own 8-bit code page, in which UTF-8 Cyrillic comes out garbled:
// there the text goes to the console as wide characters. A file or a pipe
// gets the UTF-8 bytes on every system, for scripts.
void WriteConsoleText(std::FILE* stream, const QByteArray& utf8);
void WriteConsoleText(std::FILE* stream, const QString& text);
