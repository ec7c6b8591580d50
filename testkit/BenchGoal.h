#pragma once
// The benchmarks' goal lines, "<name>: <ratio>x (goal <goal>x)", which scripts/bench.sh gathers
// into one table. A ratio at or under its goal meets it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// One timed step of a benchmark: Setup, untimed, puts back what the previous round changed (an
// import into an empty pack needs the pack empty again); Work is timed.
struct TStep {
  std::function<void()> Work;
  std::function<void()> Setup = nullptr;
};

// Rounds that each time every step once, in turn, so that a pause of the machine (a second of
// another program, the kernel compacting memory) falls on one round of every side of a ratio
// rather than on all rounds of one; gives each step's best time in seconds, in order.
inline std::vector<double> BestByTurns(const std::vector<TStep> &Steps, int Rounds = 5) {
  std::vector<double> best(Steps.size(), 1e9);
  for (int round = 0; round < Rounds; ++round)
    for (size_t i = 0; i < Steps.size(); ++i) {
      if (Steps[i].Setup)
        Steps[i].Setup();
      const auto start = std::chrono::steady_clock::now();
      Steps[i].Work();
      best[i] = std::min(
          best[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  return best;
}

} // namespace benchgoal
