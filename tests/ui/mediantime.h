// The benchmarks' own figure beside QBENCHMARK's: the median of many runs, which a single slow
// run on a busy machine does not move.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace tarvelo::test {

// The median time of `runs` runs, in microseconds.
inline double MedianMicroseconds(const std::function<void()>& run, int runs) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(runs));
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    run();
    micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
  }
  const auto middle = micros.begin() + runs / 2;
  std::nth_element(micros.begin(), middle, micros.end());
  return *middle;
}

}  // namespace tarvelo::test
