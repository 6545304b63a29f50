#!/usr/bin/env bash
# Prints the line coverage of the catalogue and model libraries by the
# catalogue and model tests, file by file and in all, for developers to read:
# it gates nothing, and no figure of it is a target.
#
#   tools/coverage.sh            builds in build-coverage/ (gcc --coverage) and runs the tests
#   tools/coverage.sh --report   only reads the counts of the last run
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-coverage
if [ "${1:-}" != --report ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARAVAN_BENCH=OFF -DCARAVAN_PCH=OFF \
    "-DCMAKE_CXX_FLAGS=--coverage -O0" "-DCMAKE_C_FLAGS=--coverage -O0" >/dev/null
  cmake --build "$dir" -j2 --target caravan_catalogue_tests caravan_model_tests caravan_journal_crash_child
  find "$dir" -name '*.gcda' -delete
  QT_QPA_PLATFORM=offscreen CARAVAN_CRASH_RUNS=20 "$dir"/bin/caravan_catalogue_tests >/dev/null
  QT_QPA_PLATFORM=offscreen CARAVAN_CRASH_RUNS=20 "$dir"/bin/caravan_model_tests >/dev/null
fi
# gcov's summary of each object's own source: "File '...'" then "Lines executed:P% of N".
python3 - "$dir" "$PWD" <<'PY'
import os, re, subprocess, sys
build, source = os.path.abspath(sys.argv[1]), sys.argv[2]
totals = {}
for lib in ("catalogue", "model"):
    for root, _, files in os.walk(os.path.join(build, lib)):
        for name in files:
            if not name.endswith(".gcda"):
                continue
            out = subprocess.run(["gcov", "-n", "-o", root, os.path.join(root, name)],
                                 capture_output=True, text=True, cwd=build).stdout
            for file, pct, lines in re.findall(r"File '([^']+)'\nLines executed:([\d.]+)% of (\d+)", out):
                path = os.path.realpath(os.path.join(build, file))
                if not path.startswith(os.path.join(source, lib) + os.sep) or not path.endswith(".cpp"):
                    continue
                covered = round(float(pct) * int(lines) / 100)
                totals[os.path.relpath(path, source)] = (covered, int(lines))
for lib in ("catalogue", "model"):
    rows = sorted((f, c, n) for f, (c, n) in totals.items() if f.startswith(lib + "/"))
    c_all, n_all = sum(r[1] for r in rows), sum(r[2] for r in rows)
    for f, c, n in rows:
        print(f"{100 * c / max(n, 1):6.1f}%  {c:5d}/{n:<5d}  {f}")
    print(f"{100 * c_all / max(n_all, 1):6.1f}%  {c_all:5d}/{n_all:<5d}  {lib}/ in all\n")
PY
