/*
 * Moves the 2010 form to its next period by handing a fixed edition and a set of callbacks to the
 * shared runner. The edition holds the period steps and the fields to copy. The callbacks read and
 * set the period, reach the edits and carry the 4.1 list.
 */
#include "forms/pfr/PfrCalc10a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/Tables.h"
#include "forms/pfr/common/CalcNextPeriod.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>

namespace pfrcalc10a {

const TNextPeriodEdition &NextPeriodEdition() {
  static const TNextPeriodEdition e = [] {
    using W = TCarryWhen;
    using A = TCarryAct;
    TNextPeriodEdition n{.Wording = TPeriodWording::Items,
                         .NoPeriodText = "",
                         .MessageCaption = "Сообщение",
                         .MessageButton = "Вернуться",
                         .Rules = NumRulesStandard};
    // Gives four steps, the first from no period to "03"; none leads on from "12".
    for (const auto &[from, to] : {std::pair{"", "03"}, {"03", "06"}, {"06", "09"}, {"09", "12"}})
      n.Steps.push_back({from, 0, 0, to, 0});
    // The target pattern comes first, the source after the act: Edit4_421_B takes Edit4_421_6, but
    // Edit4_427_B takes Edit4_427_3.
    n.Carry = {
        {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Columns()},
        {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", Columns()},
        {W::InYear, "2_*_B", A::Copy, {"2_*_3"}, "", Rows2()},
        {W::InYear, "3_*_B", A::Copy, {"3_*_3"}, "", Rows3()},
        // Head counts and their shares from the last month, pay and its share from the total.
        {W::InYear, "4_*_B", A::Copy, {"4_*_6"}, "", {"421", "422", "423", "424", "425", "426"}},
        {W::InYear, "4_*_B", A::Copy, {"4_*_3"}, "", {"427", "428", "429"}},
    };
    return n;
  }();
  return e;
}

bool NextPeriodRun(TFormMain &F) {
  TNextPeriodHost host = NextPeriodHostOf(F.ComboBoxPeriod, F.EditYear);
  // No period chosen stands before the first one.
  const auto current = host.Current;
  // The wrapper calls the copy in current, because host.Current itself is replaced here.
  host.Current = [&F, current](TPeriodPoint &Point) {
    if (current(Point))
      return true;
    // Only the year is filled in, so the step from "" applies and leads to "03".
    Point = {};
    Point.YearText = TextOf(F.EditYear);
    Point.Year = IntOfStr(Point.YearText);
    return true;
  };
  // The periods run within one year: the year field keeps its text as it stands.
  host.Apply = [&F](const TPeriodMove &Move) {
    F.ComboBoxPeriod->setCurrentIndex(ComboCodeFind(F.ComboBoxPeriod, Move.To.Code));
  };
  host.Values = CarryValuesOfEdits(&F, "Edit");
  host.After = [&F](const TPeriodMove &) { pfr::PersonsCarry(F.List31->Store(), "П4_У", "П4_у"); };
  // The leading :: names the shared runner, not this function.
  return ::NextPeriodRun(NextPeriodEdition(), host);
}

} // namespace pfrcalc10a
