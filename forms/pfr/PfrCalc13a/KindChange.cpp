#include "forms/pfr/PfrCalc13a/KindChange.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/PfrCalc13a/Tables.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxBInfo.h"

#include <functional>

namespace pfrcalc13a {

namespace {

const std::vector<std::string> Columns = {"3", "4", "5", "6", "7"};

std::vector<std::string> Section1Cells(const std::vector<std::string> &Rows) {
  return KindKeyGrid("1_", Rows, "_", Columns);
}

// What the 2013 form reads anew: section 1 but the opening balance, the 2.1 rows, the 3.1
// persons' certificates and sums, section 4.
std::vector<TKindStep> To2013Steps() {
  std::vector<std::string> rows21;
  for (const std::string &key : KindKeyGrid("R2S", Rows21(), "", {"K3", "K3b", "K4", "K5", "K6"}))
    rows21.push_back(key);
  rows21.insert(rows21.begin(), "Kod");
  return {
      KindSet({"NumKorrect"}, "0"),
      KindSet({"Period"}, "03"),
      KindSet({"Year"}, "2013"),
      KindSet({"Pach"}, "1"),
      // The 2012 closing balance opens 2013; its column 5 is the medical one of 2013.
      KindRemove(Section1Cells({"100"})),
      KindMove({{"1_100_3", "1_150_3"}, {"1_100_4", "1_150_4"}, {"1_100_7", "1_150_5"}}),
      KindRemove(Section1Cells({"110", "11B", "111", "112", "113", "114", "120", "121"})),
      KindSet({"1_121_4", "1_121_5", "1_121_6", "1_121_7"}, "Х"),
      KindRemove(Section1Cells({"130", "140", "14B", "141", "142", "143", "144", "145", "150"})),
      KindRemove(rows21),
      KindEdit(Persons31From2012),
      KindRemove({"R4_Осн", "R4_Г", "R4_М", "R4_ПФс", "R4_ПФс568000", "R4_ПФн", "R4_ПФч1",
                  "R4_ПФч2", "R4_ОМС"}),
  };
}

} // namespace

bool Persons31From2012(TLxBInfo &Record) {
  // Item by item, so that a person lacking an item gains none.
  const auto each = [&Record](const char *Key,
                              const std::function<std::string(const std::string &)> &Of) {
    for (bool found = Record.ItemFind(Key); found; found = Record.ItemFindNext(Key))
      Record.ItemValueSet(Of(Record.ItemValueGet()));
  };
  // Each date becomes a certificate list led by its separator, an empty one too.
  for (const char *key : {"R31_Д1", "R31_Д2"})
    each(key, [](const std::string &v) { return ";" + v; });
  for (const char *key : {"R31_У", "R31_у", "R31_1", "R31_2", "R31_3"})
    each(key, [](const std::string &) { return std::string("0.00"); });
  return true;
}

TKindTable KindTable() {
  return {
      .Lists = {{Kind12, {Kind13, Kind10}}, {Kind13, {Kind12}}},
      .Pairs =
          {
              pfr::CalcKindRefusedEarly(Kind12, Kind10, "\rОтключено.\r"),
              pfr::CalcKindRefusedEarly(Kind13, Kind12, "\rВременно отключено.\r"),
              pfr::CalcKindConvertedEarly(Kind12, Kind13, To2013Steps()),
          },
  };
}

TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head) {
  return pfr::CalcKindHooks(KindTable(), Head);
}

} // namespace pfrcalc13a
