#pragma once
// What the legacy packs' benchmarks share: the best time of a few runs and a pack's person
// file filled with cards in one pass, over the tests' edition in a folder of its own.
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace pfrlegacy::bench {

using test::TTestEdition;

inline double Seconds(const std::function<void()> &Work, int Runs = 3,
                      const std::function<void()> &Before = {}) {
  double best = 1e9;
  for (int run = 0; run < Runs; ++run) {
    if (Before)
      Before();
    const auto start = std::chrono::steady_clock::now();
    Work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

inline double Ratio(double A, double B) { return A / std::max(B, 1e-9); }

// The time of the work measured and of what it is measured against; Failed when the work
// did not do what it should, which leaves its times meaningless.
struct TTimes {
  double Work = 0, Base = 0;
  bool Failed = false;
};

// Runs at N (the first argument, else Default) and at N / 2, and prints the work over its base
// at both and the work at N over the work at N / 2: near 2 when the time grows with N, near 4
// when it grows with its square.
inline int BenchMain(int argc, char **argv, int Default, const char *Work, const char *Base,
                     const char *Unit, const std::function<TTimes(int)> &Run) {
  const int n = argc > 1 ? std::atoi(argv[1]) : Default;
  const TTimes full = Run(n), half = Run(n / 2);
  if (full.Failed || half.Failed) {
    std::printf("%s failed: no ratios\n", Work);
    return 1;
  }
  std::printf("%s over %s, %d %s: %.1fx\n", Work, Base, n, Unit, Ratio(full.Work, full.Base));
  std::printf("%s over %s, %d %s: %.1fx\n", Work, Base, n / 2, Unit, Ratio(half.Work, half.Base));
  std::printf("%s of %d %s over %d: %.1fx\n", Work, n, Unit, n / 2, Ratio(full.Work, half.Work));
  return 0;
}

// Count cards of a person after the file's system record, written in one pass.
inline bool CardsWrite(TPackUse &Use, int Count) {
  if (!Use.BaseControl(false, false, false))
    return false;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  for (int i = 1; i <= Count && ok; ++i) {
    const std::string n = std::to_string(i);
    base.ItemsClear();
    const std::pair<const char *, std::string> items[] = {
        {"К", n},          {"ТБН", n},       {"ФАМ", "ИВАНОВ" + n}, {"ИМЯ", "ИВАН"}, {"СРН", n},
        {"ССЧ", "100.00"}, {"УСЧ", "50.00"}, {"СНЧ", "30.00"},      {"УНЧ", "15.00"}};
    for (const auto &[key, value] : items)
      base.FieldSet(key, value);
    ok = base.Append();
  }
  base.BaseClose();
  return ok;
}

} // namespace pfrlegacy::bench
