#pragma once
// The benchmarks' goal lines, "<name>: <ratio>x (goal <goal>x) spread <low>-<high>x", which
// scripts/bench.sh gathers into one table. A ratio at or under its goal meets it; the spread is
// the range of the ratio over the groups of rounds it was taken from.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace benchgoal {

// One step's time in seconds: the median of its groups' medians, and each group's median.
struct TTime {
  double Median = 0;
  std::vector<double> Groups;
  operator double() const { return Median; }
  // The range of the groups' medians over the median: 0.05 is 5 per cent.
  double Spread() const {
    if (Groups.empty())
      return 0;
    const auto [low, high] = std::minmax_element(Groups.begin(), Groups.end());
    return (*high - *low) / std::max(Median, 1e-9);
  }
};

// A time per card (per add, per row): every group's median divided alike.
inline TTime operator/(TTime Time, double Count) {
  Time.Median /= Count;
  for (double &g : Time.Groups)
    g /= Count;
  return Time;
}

struct TRatio {
  double Value = 0;
  double Low = 0, High = 0; // over the groups; both 0 when there were none
};

inline double Median(std::vector<double> Values) {
  if (Values.empty())
    return 0;
  const size_t half = Values.size() / 2;
  std::nth_element(Values.begin(), Values.begin() + long(half), Values.end());
  if (Values.size() % 2)
    return Values[half];
  return (Values[half] + *std::max_element(Values.begin(), Values.begin() + long(half))) / 2;
}

inline double Ratio(double Work, double Base) { return Work / std::max(Base, 1e-9); }

// Two steps timed in the same groups: the ratio of their medians, and the range of the ratio of
// each group's medians.
inline TRatio Ratio(const TTime &Work, const TTime &Base) {
  TRatio r{Ratio(Work.Median, Base.Median), 0, 0};
  const size_t groups = std::min(Work.Groups.size(), Base.Groups.size());
  for (size_t g = 0; g < groups; ++g) {
    const double one = Ratio(Work.Groups[g], Base.Groups[g]);
    r.Low = g ? std::min(r.Low, one) : one;
    r.High = g ? std::max(r.High, one) : one;
  }
  return r;
}

inline bool Goal(const std::string &Name, const TRatio &Ratio, double Goal) {
  if (Ratio.High > 0)
    std::printf("%s: %.2fx (goal %gx) spread %.2f-%.2fx\n", Name.c_str(), Ratio.Value, Goal,
                Ratio.Low, Ratio.High);
  else
    std::printf("%s: %.2fx (goal %gx)\n", Name.c_str(), Ratio.Value, Goal);
  return Ratio.Value <= Goal;
}

inline bool Goal(const std::string &Name, double Ratio, double Goal) {
  return benchgoal::Goal(Name, TRatio{Ratio, 0, 0}, Goal);
}

// A step grown Factor times in its persons (cards, rows, packs) stays linear within 1.2 times
// Factor: 10x within 12x, 2x within 2.4x.
inline bool Linear(const std::string &Name, const TTime &Big, const TTime &Small, double Factor) {
  return Goal(Name, Ratio(Big, Small), 1.2 * Factor);
}

// A file that a step's Setup wrote, or that the last round's step wrote, handed to the disk
// before the timed step runs: otherwise the kernel's writeback of those pages falls into the
// step in some rounds and not in others.
inline void FileSettled(const std::string &File) {
  const int fd = ::open(File.c_str(), O_RDONLY);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

// One timed step of a benchmark: Setup, untimed, puts back what the previous round changed (an
// import into an empty pack needs the pack empty again); Work is timed. Steps of one Chain (0 or
// more) take what the step before them left (a split takes the pack its import filled): they
// run the same number of times in each group, every one in every round, in their order.
struct TStep {
  std::function<void()> Work;
  std::function<void()> Setup = nullptr;
  int Chain = -1;
};

// How long the timing of one set of steps goes on: at least MinGroups groups of rounds, more
// while a step's median still moves by more than Steady of itself from one group to the next,
// up to MaxGroups or until Budget seconds have passed.
struct TTurns {
  int MinGroups = 5;
  int MaxGroups = 15;
  double Steady = 0.01;
  double Budget = 120;
  // A step is run as many times in each group as fit in this many seconds (Setup included),
  // from 1 to MaxRepeats, so that a short step's median is taken over many runs.
  double GroupSeconds = 0.25;
  int MaxRepeats = 25;
};

// Times every step by turns: a first round untimed (the first use of a file, of a module, of a
// heap's pages falls there), then groups of rounds, each round running every step in turn, so
// that a pause of the machine (a second of another program, the kernel compacting memory) falls
// on one group of every side of a ratio rather than on one side only. Gives each step's median
// of its groups' medians, in order.
inline std::vector<TTime> MedianByTurns(const std::vector<TStep> &Steps, const TTurns &Turns) {
  using TClock = std::chrono::steady_clock;
  const auto seconds = [](TClock::time_point from) {
    return std::chrono::duration<double>(TClock::now() - from).count();
  };
  if (Steps.empty())
    return {};
  const auto started = TClock::now();
  std::vector<int> repeats(Steps.size(), 1);
  for (size_t i = 0; i < Steps.size(); ++i) {
    const auto start = TClock::now();
    if (Steps[i].Setup)
      Steps[i].Setup();
    Steps[i].Work();
    const double once = seconds(start);
    repeats[i] = std::clamp(int(Turns.GroupSeconds / std::max(once, 1e-6)), 1, Turns.MaxRepeats);
  }
  // A chain runs as often as its longest step does.
  for (size_t i = 0; i < Steps.size(); ++i)
    for (size_t j = 0; Steps[i].Chain >= 0 && j < Steps.size(); ++j)
      if (Steps[j].Chain == Steps[i].Chain)
        repeats[i] = std::min(repeats[i], repeats[j]);
  const int rounds = *std::max_element(repeats.begin(), repeats.end());

  std::vector<TTime> times(Steps.size());
  for (int group = 0; group < Turns.MaxGroups; ++group) {
    std::vector<std::vector<double>> runs(Steps.size());
    for (int round = 0; round < rounds; ++round)
      for (size_t i = 0; i < Steps.size(); ++i) {
        if (round >= repeats[i])
          continue;
        if (Steps[i].Setup)
          Steps[i].Setup();
        const auto start = TClock::now();
        Steps[i].Work();
        runs[i].push_back(seconds(start));
      }
    bool steady = true;
    for (size_t i = 0; i < Steps.size(); ++i) {
      times[i].Groups.push_back(Median(runs[i]));
      const double before = times[i].Median;
      times[i].Median = Median(times[i].Groups);
      steady = steady && std::abs(times[i].Median - before) <= Turns.Steady * times[i].Median;
    }
    if (group + 1 >= Turns.MinGroups && (steady || seconds(started) > Turns.Budget))
      break;
  }
  const auto [fewest, most] = std::minmax_element(repeats.begin(), repeats.end());
  std::printf("(%zu steps by turns: %zu groups of %d to %d runs a step)\n", Steps.size(),
              times.empty() ? size_t(0) : times[0].Groups.size(), *fewest, *most);
  return times;
}

// A part of a step that the step times itself on each of its runs, the first untimed round's
// included: the median of its groups' medians, its runs grouped as the whole step's were.
inline TTime PartOf(const std::vector<double> &Runs, const TTime &Whole) {
  TTime part;
  const size_t groups = Whole.Groups.size();
  if (Runs.size() < groups + 1 || groups == 0)
    return part;
  const size_t each = (Runs.size() - 1) / groups;
  for (size_t g = 0; g < groups; ++g)
    part.Groups.push_back(
        Median({Runs.begin() + long(1 + g * each), Runs.begin() + long(1 + (g + 1) * each)}));
  part.Median = Median(part.Groups);
  return part;
}

inline std::vector<TTime> MedianByTurns(const std::vector<TStep> &Steps, int MinGroups = 5) {
  TTurns turns;
  turns.MinGroups = MinGroups;
  turns.MaxGroups = std::max(turns.MaxGroups, MinGroups);
  return MedianByTurns(Steps, turns);
}

} // namespace benchgoal
