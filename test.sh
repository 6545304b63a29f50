#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the fuzz corpora
# replayed under AddressSanitizer and UndefinedBehaviorSanitizer, the whole
# suite built with both sanitizers, then the whole suite as shipped.
# The formatter and warnings-as-errors gate every pass. CARAVAN_QUICK=1 runs
# the last step only.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0

tools/setup.sh -DCARAVAN_WERROR=ON
echo "== Formatting"
tools/check_format.sh

if [ "${CARAVAN_QUICK:-0}" != 1 ]; then
  echo "== Replaying the fuzz corpora"
  CC=clang CXX=clang++ BUILD_DIR=build-fuzz tools/setup.sh -DCARAVAN_FUZZ=ON -DCARAVAN_WERROR=ON
  for corpus in fuzz/corpus/*/; do
    harness=$(basename "$corpus")
    build-fuzz/bin/fuzz_"$harness" -runs=0 "$corpus"* > build-fuzz/replay_"$harness".log 2>&1 ||
      { cat build-fuzz/replay_"$harness".log; echo "fuzz_$harness failed on its corpus"; exit 1; }
    echo "fuzz_$harness: $(ls "$corpus" | wc -l) inputs replayed"
  done

  echo "== The tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  BUILD_DIR=build-asan tools/setup.sh -DCARAVAN_SANITIZE=ON -DCARAVAN_BENCH=OFF -DCARAVAN_WERROR=ON
  ctest --test-dir build-asan --output-on-failure -j2
fi

echo "== The tests"
ctest --test-dir build --output-on-failure -j2
