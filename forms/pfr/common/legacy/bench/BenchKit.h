#pragma once
// What the legacy packs' benchmarks share: the best time of a few runs and a pack's person
// file filled with cards in one pass, over the tests' edition in a folder of its own.
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"

#include <algorithm>
#include <chrono>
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
        {"К", n},          {"ТБН", n},       {"ФАМ", "ИВАНОВ" + n}, {"ИМЯ", "ИВАН"},
        {"ССЧ", "100.00"}, {"УСЧ", "50.00"}, {"СНЧ", "30.00"},      {"УНЧ", "15.00"}};
    for (const auto &[key, value] : items)
      base.FieldSet(key, value);
    ok = base.Append();
  }
  base.BaseClose();
  return ok;
}

} // namespace pfrlegacy::bench
