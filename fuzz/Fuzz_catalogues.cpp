// SPDX-License-Identifier: MIT
// resources.txt or descr_beliefs.txt (the first byte chooses) from the
// fuzzer's bytes, loaded by a new engine.
#include "FuzzSupport.h"

#include "catalogue/FileError.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  static const QString folder = [] {
    const QString f = FuzzFolder() + QStringLiteral("catalogues/");
    QDir().mkpath(f);
    return f;
  }();
  const bool beliefs = data[0] & 1;
  FuzzWrite(folder + QStringLiteral("resources.txt"), beliefs ? QByteArray("wine\tVino\n") : Bytes(data + 1, size - 1));
  FuzzWrite(folder + QStringLiteral("descr_beliefs.txt"), beliefs ? Bytes(data + 1, size - 1) : QByteArray());
  TEngine engine(folder);
  for (int16_t i = 0; i < engine.ResNameCount(); ++i) {
    const TResName* name = engine.GetResName(i);
    if (name->Eng().isEmpty() || engine.FindOrAddResName(name->Eng(), QString()) != name)
      __builtin_trap(); // every listed name is found again under itself
  }
  for (int16_t i = 0; i < engine.RelNameCount(); ++i)
    if (engine.RelNameIdByName(engine.GetRelName(i)->Name(), true) > i)
      __builtin_trap();
  return 0;
}
