// The 2017.07 check: the family's 2017 sections with the year from 2017 on, its page count and
// the third quarter of 2017 as its first period.
#include "forms/fss/FssCalc17b/Check.h"

#include "forms/fss/common/Fss2017.h"

namespace fsscalc17b {

const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = fss::f2017::Ratios(
      {.Form = {.Budget = true, .Rows11 = true, .Table1 = true, .TablesFromOne = true},
       .Year = {.Rel = ">=",
                .Rule = [](const fss::TRatioValues &v,
                           fss::TRatioCheck &c) { fss::RatioCompare(c, v.Get("ГОД"), "2017"); },
                .PreLabel = {"  ¦       ¦Показатель поля \"Год\"       ¦>=¦2017"}},
       .RoubleCounted = true,
       // Every label row stands left-aligned, those of checks 9 and 10 too.
       .ShownRight = false,
       // The report's title stands before table 1's heading only.
       .ReportOnce = false,
       // A contribution out of its case is no check: one value row.
       .BothBoundsUnchecked = false});
  return s;
}

int PageCount(bool Table11, int Rows11, bool Table3Or4, bool Table5) {
  return fss::f2017::PageCount(Table11, Rows11, Table3Or4, Table5);
}

bool ReportGateAllows(int Year, int Period) {
  return !(Year < 2017 || (Year == 2017 && Period <= 6));
}

fss::TRatioValues RatioValuesOf(const std::map<std::string, std::string> &Values,
                                std::vector<std::vector<std::string>> Rows) {
  return fss::f2017::RatioValuesOf(Values, std::move(Rows));
}

} // namespace fsscalc17b
