#include "forms/fss/common/FssRatioKit.h"

namespace fss::ratio {

std::vector<TRatio> RateRatios(const std::vector<TRateVariant> &Variants, bool MonthColumns) {
  std::vector<TRatio> out;
  for (const TRateVariant &v : Variants)
    for (int m = 1; m <= 3; ++m) {
      std::string right;
      for (const char *l : v.Right) {
        std::string line = l;
        if (const size_t at = line.find("гр.4"); MonthColumns && at != std::string::npos)
          line.replace(at, 4, "гр." + StrOfInt(3 + m));
        right += (right.empty() ? "" : "\r") + line;
      }
      const std::string col = "c" + StrOfInt(3 + m);
      const std::string month = StrOfInt(m);
      out.push_back(
          {.No = " 4",
           .Indicator = "Таблица 1 строка 2 графа 1,\rпоказатель \"" + month + " месяц\"",
           .Rel = v.Amount ? "= " : "=",
           .Label = right,
           .Rule = [v, col, m](const TRatioValues &V, TRatioCheck &C) {
             const std::string value = V.Get("T1s2c1Sym" + StrOfInt(m));
             bool applies =
                 std::find(v.Ciphers.begin(), v.Ciphers.end(), Cipher(V)) != v.Ciphers.end();
             if (applies && v.Date) {
               const std::string date = DateTextToYMD(V.Get("T42s5c3"), "");
               const std::string end =
                   MonthEndYMD(IntOfStr(V.Get("ГОД")), IntOfStr(V.Get("ПЕР")) - 3 + m, "");
               applies = (date > end) == (v.Date == 2);
             }
             if (!v.Amount) {
               if (applies)
                 RatioCompare(C, value, "0", NumStrCompare);
               else
                 RatioNoCheck(C, value);
               return;
             }
             if (!applies) {
               C.Values = {{value, ">=", RatioNoCheckText}, {value, "<=", RatioNoCheckText}};
               C.Passed = true;
               return;
             }
             RatioWithin(C, value, v.Amount(V, col), "1", NumStrCompare, V.Num());
           }});
    }
  return out;
}

} // namespace fss::ratio
