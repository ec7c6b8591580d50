/*
 * Builds rows of the ratio table as TRatio values: label cells made at once, and a Rule closure
 * that runs later against the report's values and fills the check's result. The functions here
 * read no report value themselves, so whatever a rule needs must be captured or looked up by key
 * when it runs. Single-field rules test one title field. The headcount and rate builders return
 * whole lists, in which a ratio whose condition fails keeps its row and is shown as not checked.
 */
#include "forms/fss/common/FssRatioKit.h"

namespace fss::ratio {

TRatio RegistrationNumber(bool Grouped) {
  return {.No = "",
          .Indicator = Lines({"Показатель поля", "\"Регистрационный номер", "страхователя\""}),
          .Rel = "=",
          .Label = "10 цифр",
          .Rule = [Grouped](const TRatioValues &V, TRatioCheck &C) {
            // Counted by its digits as typed (fault mended: read as a number, a registration
            // number beginning with 0 kept nine digits and was refused).
            const std::string t = V.Get("StrNum");
            RatioDigits(C, Grouped ? StrCharsRemove(t, "- ") : t, 10, "ЗАПОЛНЕН (10 цифр)",
                        "НЕ 10 ЦИФР");
          }};
}

TRatio SubordinationCode() {
  return {.No = "",
          .Indicator = Lines({"Показатель поля \"Код", "подчиненности\""}),
          .Rel = "=",
          .Label = "5 цифр",
          .Rule = [](const TRatioValues &V, TRatioCheck &C) { SubordinationLength(C, V); }};
}

TRatio CipherAmong(const std::string &Label, std::vector<int> Codes) {
  return {.No = "",
          .Indicator = "Показатель поля \"Шифр\"",
          .Rel = "=",
          .Label = Label,
          .Rule = [Codes = std::move(Codes)](const TRatioValues &V, TRatioCheck &C) {
            const std::string t = V.Get("Шифр1");
            // The cipher is matched as a number but shown as typed: with 51 among the codes, "051"
            // is found and then compared with itself. An unknown one is compared with a word it
            // cannot equal, so the row fails.
            const bool known = std::find(Codes.begin(), Codes.end(), IntOfStr(t)) != Codes.end();
            RatioTextEquals(C, t, known ? t : "НЕВЕРЕН");
          }};
}

std::vector<TRatio> HeadcountRatios() {
  const std::string women = Lines({"Показатель поля \"из них:", "женщин\""});
  const std::string disabled = Lines({"Показатель поля \"из них:", "работающих инвалидов\""});
  const std::string staff = Lines({"Показатель поля \"численность", "работников\""});
  const auto above0 = [](const char *No, const std::string &Left, const char *Field,
                         const std::string &Right, TWhen When) {
    // With T2s3c1 at 2 and ЖЕН at 0, ratio 4 tests 0 > 0 and fails; with T2s3c1 at 0 there is no
    // check, and the left value still shows.
    return Compare(No, Left, ">", Right, Key(Field), Fixed("0"), When);
  };
  const auto atLeast1 = [](const char *K) {
    // Only the pointer is captured and the closure outlives this function, so K must be a string
    // literal.
    return [K](const TRatioValues &V) { return IntOfStr(V.Get(K)) >= 1; };
  };
  const auto above = [](const char *K) {
    return [K](const TRatioValues &V) { return NumStrCompare(V.Get(K), "0") > 0; };
  };
  // Ratios 1 to 3 carry no condition and are compared every time.
  return {
      Compare("1 ", women, "<=", staff, Key("ЖЕН"), Key("ЧСЛ")),
      Compare("2 ", disabled, "<=", staff, Key("ИНВ"), Key("ЧСЛ")),
      Compare("3 ",
              Lines({"Показатель поля \"из них:", "работающих, занятых на",
                     "работах с вредными и (или)", "опасными производственными", "факторами\""}),
              "<=", staff, Key("ВРУС"), Key("ЧСЛ")),
      above0("4 ", women, "ЖЕН",
             Lines({"0, если табл. 2 строка 3", "графа 1, \"число случаев\" > 0"}),
             atLeast1("T2s3c1")),
      above0("5 ", women, "ЖЕН", Lines({"0, если Ф-4 раздел 1 табл. 2", "строка 3 графа 3 > 0"}),
             atLeast1("T2s3c3")),
      above0("6 ", women, "ЖЕН", Lines({"0, если Ф-4 раздел 1 табл. 2", "строка 5 графа 3 > 0"}),
             atLeast1("T2s5c3")),
      above0("7 ", disabled, "ИНВ", Lines({"0, если Ф-4 раздел 1 табл. 3", "строка 5 графа 3 > 0"}),
             above("T3s5c3")),
      above0("8 ", disabled, "ИНВ", Lines({"0, если Ф-4 раздел 2 табл. 6", "строка 1 графа 4 > 0"}),
             above("T6s1c4")),
  };
}

std::vector<TRatio> RateRatios(const std::vector<TRateVariant> &Variants) {
  std::vector<TRatio> out;
  for (const TRateVariant &v : Variants)
    for (int m = 1; m <= 3; ++m) {
      std::string right;
      for (const char *l : v.Right) {
        std::string line = l;
        const std::string own = "гр." + StrOfInt(3 + m);
        // The search resumes behind the inserted text; for month 1 the replacement equals the text
        // sought, and searching from the same place would never end. The length 4 holds only while
        // the literals take one byte per character.
        for (size_t at = line.find("гр.4"); at != std::string::npos;
             at = line.find("гр.4", at + own.size()))
          line.replace(at, 4, own);
        right += (right.empty() ? "" : "\r") + line;
      }
      const std::string col = "c" + StrOfInt(3 + m);
      const std::string month = StrOfInt(m);
      // The rule copies the variant, because it may run after the caller's list is gone.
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
               // ПЕР is the period's last month: 6 with m = 2 gives month 5.
               const std::string end =
                   MonthEndYMD(IntOfStr(V.Get("ГОД")), IntOfStr(V.Get("ПЕР")) - 3 + m, "");
               // Year-first texts compare in date order. Date 1 applies when the date is on or
               // before the month's end, Date 2 when it is later; an empty date counts as not
               // later.
               applies = (date > end) == (v.Date == 2);
             }
             // This branch must return, since calling the empty Amount below would throw.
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
             // Column and month go together: for m = 2 the value of T1s2c1Sym2 is held against the
             // amount for "c5".
             RatioWithin(C, value, v.Amount(V, col), "1", NumStrCompare, V.Num());
           }});
    }
  return out;
}

} // namespace fss::ratio
