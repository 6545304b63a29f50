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

# Each stage's wall time, printed at the end of every run, passed or failed.
stage_names=()
stage_times=()
stage_start=$SECONDS
run_start=$SECONDS
stage() {
  local now=$SECONDS
  if [ ${#stage_names[@]} -gt 0 ]; then
    stage_times+=($((now - stage_start)))
  fi
  stage_names+=("$1")
  stage_start=$now
  echo "== $1"
}
print_times() {
  stage_times+=($((SECONDS - stage_start)))
  echo "== Times"
  for i in "${!stage_names[@]}"; do
    printf '%6ss  %s\n' "${stage_times[$i]:-?}" "${stage_names[$i]}"
  done
  printf '%6ss  in all\n' $((SECONDS - run_start))
}
trap print_times EXIT

stage "Packages, configure and build"
tools/setup.sh -DCARAVAN_WERROR=ON
stage "Formatting"
tools/check_format.sh

if [ "${CARAVAN_QUICK:-0}" != 1 ]; then
  # One clang build serves both: the suite and the libFuzzer harnesses, all
  # under both sanitizers.
  stage "Sanitizer build, with the fuzz harnesses"
  CC=clang CXX=clang++ BUILD_DIR=build-asan tools/setup.sh -DCARAVAN_SANITIZE=ON -DCARAVAN_FUZZ=ON \
    -DCARAVAN_BENCH=OFF -DCARAVAN_WERROR=ON
  stage "Replaying the fuzz corpora"
  for corpus in fuzz/corpus/*/; do
    harness=$(basename "$corpus")
    build-asan/bin/fuzz_"$harness" -runs=0 "$corpus"* > build-asan/replay_"$harness".log 2>&1 ||
      { cat build-asan/replay_"$harness".log; echo "fuzz_$harness failed on its corpus"; exit 1; }
    echo "fuzz_$harness: $(ls "$corpus" | wc -l) inputs replayed"
  done
  stage "The tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  ctest --test-dir build-asan --output-on-failure -j2
fi

stage "The tests"
ctest --test-dir build --output-on-failure -j2
