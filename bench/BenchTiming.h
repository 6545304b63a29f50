// SPDX-License-Identifier: MIT
// Timing helpers of the benchmarks that time their own steps.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// The thread's CPU time: the machine is shared, and wall time counts whoever
// else ran meanwhile.
inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
