#pragma once
// The benchmarks' goal lines, "<name>: <ratio>x (goal <goal>x)", which scripts/bench.sh gathers
// into one table. A ratio at or under its goal meets it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace benchgoal {

inline double Ratio(double Work, double Base) { return Work / std::max(Base, 1e-9); }

inline bool Goal(const std::string &Name, double Ratio, double Goal) {
  std::printf("%s: %.2fx (goal %gx)\n", Name.c_str(), Ratio, Goal);
  return Ratio <= Goal;
}

// A step grown Factor times in its persons (cards, rows, packs) stays linear within 1.2 times
// Factor: 10x within 12x, 2x within 2.4x.
inline bool Linear(const std::string &Name, double Big, double Small, double Factor) {
  return Goal(Name, Ratio(Big, Small), 1.2 * Factor);
}

// The best time in seconds of Runs runs of Work.
inline double BestSeconds(const std::function<void()> &Work, int Runs = 3) {
  double best = 1e9;
  for (int run = 0; run < Runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    Work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

} // namespace benchgoal
