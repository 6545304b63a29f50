// SPDX-License-Identifier: MIT
// export_descr_buildings.txt from the fuzzer's bytes: its requirements that
// name resources, and its hidden_resources line.
#include "FuzzSupport.h"

#include "catalogue/Text.h"
#include "model/DeclaredNames.h"
#include "model/Requirements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = Bytes(data, size);
  const TRequirements requirements = TRequirements::Parse(DecodeText(bytes));
  int32_t last = 0;
  for (const TRequirement& requirement : requirements.Clauses()) {
    // Each clause stands on a line of its own, after the one before, and
    // names a resource.
    if (requirement.Line <= last || requirement.Gates.isEmpty() || requirement.Clause.contains(u'\n'))
      __builtin_trap();
    last = requirement.Line;
    bool names = false;
    for (const auto& all : requirement.AnyOf)
      for (const TRequirement::TTerm& term : all)
        names = names || (term.Kind != TRequirement::TTerm::TKind::Other && !term.Name.isEmpty());
    if (!names)
      __builtin_trap();
  }
  (void)TDeclaredNames::FindHiddenLine(bytes);
  return 0;
}
