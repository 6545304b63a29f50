// SPDX-License-Identifier: MIT
// Options.ini from the fuzzer's bytes: read, written back, read and written
// again; the second write must change nothing.
#include "FuzzSupport.h"

#include "catalogue/FileError.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString folder = [] {
    const QString f = FuzzFolder() + QStringLiteral("ini/");
    QDir().mkpath(f);
    FuzzWrite(f + QStringLiteral("resources.txt"), "wine\n");
    return f;
  }();
  const QString path = folder + QStringLiteral("Options.ini");
  FuzzWrite(path, Bytes(data, size));
  { TEngine engine(folder); }
  const QByteArray first = Read(path);
  { TEngine engine(folder); }
  if (Read(path) != first)
    __builtin_trap();
  return 0;
}
