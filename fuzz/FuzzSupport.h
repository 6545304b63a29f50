// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Engine.h"
#include "model/Map.h"
#include "model/MemoryControls.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A temporary program folder with small reference files, shared by one run.
QString FuzzFolder();
void FuzzWrite(const QString& path, const QByteArray& bytes);

// The global engine of the harnesses that fuzz maps, made once.
void EnsureEngine();

// A map with its controls in memory and nothing read.
struct TFuzzMap {
  TMemoryPicture Picture;
  TMemoryWarnings Warnings;
  std::unique_ptr<TMap> Map;
  TFuzzMap();
};

// Exercises the texts and the renderer over whatever the map holds.
void TouchEverything(TFuzzMap& fuzz);

inline QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
