#include "forms/pfr/PfrCalc13a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"

#include <algorithm>

namespace pfrcalc13a {

namespace {

using W = TCarryWhen;
using A = TCarryAct;

const std::vector<std::string> Columns = {"3", "4", "5", "6", "7"};

} // namespace

const TNextPeriodEdition &NextPeriodEdition() {
  static const TNextPeriodEdition e = [] {
    TNextPeriodEdition e;
    // The year's last period has no successor: the next year is the next edition's.
    for (const auto &[from, to] : {std::pair{"03", "06"}, {"06", "09"}, {"09", "12"}})
      e.Steps.push_back({from, 0, 0, to, 0});
    e.Carry = {
        {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Columns},
        {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", Columns},
        {W::InYear,
         "R33s*k3b",
         A::Copy,
         {"R33s*k3"},
         "",
         {"331", "332", "333", "334", "335", "336"}},
    };
    return e;
  }();
  return e;
}

bool NextPeriodRun(TFormMain &F) {
  TNextPeriodHost host = NextPeriodHostOf(F.ComboBoxPeriod, F.EditYear);
  host.Values = CarryValuesOfEdits(&F, "Edit");
  host.After = [&F](const TPeriodMove &) {
    // Row 261 counts the persons above the limit of the whole period: it keeps its own.
    std::vector<std::string> rows = Rows21();
    rows.erase(std::find(rows.begin(), rows.end(), "261"));
    pfr::StoreCarry(F.List21->Store(), "R2S", rows, false);
    TRowStore &persons = F.List31->Store();
    for (int row = 0; row < persons.Count(); ++row) {
      TRowStore::TRow values = persons.Row(row);
      values[size_t(persons.KeyIndex("R31_у"))] = persons.Value(row, "R31_У");
      persons.Replace(row, values);
    }
  };
  return ::NextPeriodRun(NextPeriodEdition(), host);
}

} // namespace pfrcalc13a
