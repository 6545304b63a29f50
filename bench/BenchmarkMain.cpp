// SPDX-License-Identifier: MIT
// One main for every benchmark of this folder.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // Writing descr_strat.txt keeps the version it replaces in the user's data
  // folder: the benchmarks keep theirs in a folder of their own.
  QTemporaryDir dataHome;
  qputenv("CARAVAN_DATA_HOME", dataHome.path().toLocal8Bit());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
