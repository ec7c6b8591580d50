#pragma once
// What the family's benchmarks share: a certificate file of Count certificates of two rates
// each, and the plainest work on a record file to set a step against.
#include "framework/storage/LxBase.h"

#include <string>
#include <utility>
#include <vector>

using TBenchItems = std::vector<std::pair<std::string, std::string>>;

// Extra gives items every certificate carries besides its number, surname and two sections.
inline bool BenchCertificatesMake(const std::string &File, int Count,
                                  const TBenchItems &Extra = {}) {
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
    for (const auto &[key, value] : Extra)
      base.ItemAdd(key, value);
    ok = base.Append();
  }
  return base.BaseClose() && ok;
}

// Every record of File read once, in one hold.
inline void BenchRecordsWalk(const std::string &File) {
  TLxBase base;
  base.FileNameSet(File);
  base.BaseOpen();
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    base.View();
  base.BaseClose();
}
