#pragma once
// What the family's benchmarks share: a certificate file of Count certificates of two rates
// each, and the time of a step.
#include "framework/storage/LxBase.h"

#include <chrono>
#include <functional>
#include <string>

inline bool BenchCertificatesMake(const std::string &File, int Count) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseCreate() || !base.BaseOpen())
    return false;
  base.ItemAdd("К", "Код");
  bool ok = base.Append();
  for (int i = 0; ok && i < Count; ++i) {
    const std::string n = std::to_string(i + 1);
    base.ItemsClear();
    for (const auto &[key, value] : {std::pair<std::string, std::string>{"К", n},
                                     {"ФН", n},
                                     {"ФФ", "Фамилия" + n},
                                     {"СтавКол", "2"},
                                     {"0_НСк", "П"},
                                     {"0_НС%", "13"},
                                     {"0_УУ", n + ".00"},
                                     {"0_НИ", n},
                                     {"1_НСк", "Б"},
                                     {"1_НС%", "30"},
                                     {"1_УУ", n + ".50"},
                                     {"1_НИ", n}})
      base.ItemAdd(key, value);
    ok = base.Append();
  }
  return base.BaseClose() && ok;
}

inline double BenchSeconds(const std::function<void()> &Step) {
  const auto start = std::chrono::steady_clock::now();
  Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
