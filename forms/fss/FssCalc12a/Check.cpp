/*
 * Builds the list of control ratios for this form and runs it over a filled report. The title
 * section is written here, while the tables are copies of the f2014 form's sections, fetched by
 * heading and then cut, extended, relabelled or renumbered. Many of these edits address ratios by
 * position, so they depend on the order and number of ratios in f2014::Ratios(). The rules are
 * lambdas stored in the list and called later with the report's values. CheckRun tidies the
 * report, asks PeriodGate, and only then passes the list to f2014::RatiosRun.
 */
#include "forms/fss/FssCalc12a/Check.h"

#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/FssRatioKit.h"
#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace fsscalc12a {

namespace {

using namespace fss;
using namespace fss::ratio;

TRatioSection Title() {
  // Captured by value in the period's rule below, because the rule is stored in the list and runs
  // long after Title has returned.
  const auto is2013 = [](const TRatioValues &V) {
    return NumStrCompare(V.Get("ГОД"), "2013") == 0;
  };
  std::vector<TRatio> r = {
      RegistrationNumber(true),
      SubordinationCode(),
      {.No = "",
       .Indicator = "Показатель поля \"Год\"",
       .Rel = "=",
       .Label = "2012 или 2013",
       .Rule =
           [](const TRatioValues &V, TRatioCheck &C) {
             // One "=" has to accept two years, so the expected value follows the entry: 2012 is
             // compared with 2012 and anything else with 2013. An entry of 2011 is therefore
             // reported against 2013 and fails.
             const std::string y = V.Get("ГОД");
             RatioCompare(C, y, NumStrCompare(y, "2012") == 0 ? "2012" : "2013", NumStrCompare);
           }},
      {.No = "",
       .Indicator = Lines({"Показатель поля \"Отчетный", "период\" (для 2013 года)"}),
       .Rel = "<",
       .Label = "06",
       .Rule =
           [is2013](const TRatioValues &V, TRatioCheck &C) {
             // For 2013 a period of 03 passes and 06 does not; for another year the period is
             // shown without being compared.
             if (is2013(V))
               RatioCompare(C, V.Get("ПЕР"), "06", NumStrCompare);
             else
               RatioNoCheck(C, V.Get("ПЕР"));
           },
       .OnlyWhenApplies = true},
      CipherAmong(
          Lines({"032 или 041 или 051 или 061", "или 071 или 081 или 091 или", "101 или 111"}),
          {32, 41, 51, 61, 71, 81, 91, 101, 111})};
  for (TRatio &h : HeadcountRatios())
    r.push_back(std::move(h));
  return {.Heading = {"Информационные показатели титульного листа"}, .Ratios = r};
}

// Table 1 ratio 4: the month's contributions of row 2 at the rate of the cipher's group, the
// disabled persons' payments of row 5 at 1.9 per cent.
std::vector<TRatio> Table1Rates() {
  using TVariant = TRateVariant;
  // Forms the key of a table 3 cell: row 5 with "c3" gives "T3s5c3".
  const auto r = [](const TRatioValues &V, int Row, const std::string &Col) {
    return V.Get("T3s" + StrOfInt(Row) + Col);
  };
  // Row 5 is charged at 1.9 per cent and the rest of row 4 at Percent; a nonzero Less names one
  // more row that is taken out of the base and not charged. With row 4 = 1000 and row 5 = 200,
  // "2.0" and no Less give 800 * 2% + 200 * 1.9% = 19.80. With "2.9" and a Less row of 100 they
  // give 700 * 2.9% + 3.80 = 24.10.
  const auto mixed = [r](const char *Percent, int Less) {
    return [r, Percent, Less](const TRatioValues &V, const std::string &Col) {
      const std::string part =
          Less ? V.Num().NumStrDiff3(r(V, 4, Col), r(V, 5, Col), r(V, Less, Col))
               : V.Num().NumStrSub(r(V, 4, Col), r(V, 5, Col));
      return V.Num().NumStrAdd(Rate(V.Num(), Percent, part), Rate(V.Num(), "1.9", r(V, 5, Col)));
    };
  };
  // The printed counterpart of mixed. Without Less the row 5 line closes the bracket; with it that
  // line ends in a minus, so the text passed as Less must close the bracket itself.
  const auto lower = [](const char *Percent, const char *Less) {
    std::vector<const char *> l = {Percent, "таб.3 стр.5 гр.4) +"};
    if (Less)
      l = {Percent, "таб.3 стр.5 гр.4 -", Less};
    l.push_back("(1,9% * таб.3 стр.5 гр.4) )");
    l.push_back("+/- 1 рубль");
    return l;
  };
  const auto join = [](std::vector<const char *> A, const std::vector<const char *> &B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
  };
  // Text only: the rate that is calculated is the string given to mixed, so a change of rate has
  // to be made in both places.
  const char *const at20 = "(2,0% * (таб.3 стр.4 гр.4 -";
  const char *const at29 = "(2,9% * (таб.3 стр.4 гр.4 -";
  const std::vector<const char *> date = {"   и дата в таблице 4.2 строке"};
  // Each entry pairs its ciphers and printed wording with the calculation. Cipher 91 appears
  // twice, told apart by the closing 1 or 2: the first is worded for a date up to the month's last
  // day (2.0), the second for a later one (2.9). The group whose wording is "0" has no
  // calculation.
  const std::vector<TVariant> variants = {
      {{32, 41, 42, 43, 61},
       {"а) Если 1-я часть шифра =032,",
        "   041, 042, 043, 061:", "(1,9% * таб.3 стр.4 гр.4 )+/-1"},
       [r](const TRatioValues &V, const std::string &Col) {
         return Rate(V.Num(), "1.9", r(V, 4, Col));
       }},
      {{51, 101},
       join({"б) Если 1-я часть шифра =051,", "   101:"}, lower(at20, nullptr)),
       mixed("2.0", 0)},
      {{71}, join({"в) Если 1-я часть шифра =071:"}, lower(at29, nullptr)), mixed("2.9", 0)},
      {{81, 121, 151, 161}, {"г) Если 1-я часть шифра =081,", "   121, 151, 161:", "0"}, nullptr},
      {{91},
       join(join({"д) Если 1-я часть шифра =091 и"}, date),
            join({"   5 графе 3 <= последней даты", "   месяца"}, lower(at20, nullptr))),
       mixed("2.0", 0),
       1},
      {{91},
       join(join({"е) Если 1-я часть шифра =091 и"}, date),
            join({"   5 графе 3 > последней даты ", "   месяца"}, lower(at29, nullptr))),
       mixed("2.9", 0),
       2},
      {{131},
       join({"ж) Если 1-я часть шифра =131:"}, lower(at29, "таб.3 стр.7 гр.4) +")),
       mixed("2.9", 7)},
      {{141},
       join({"з) Если 1-я часть шифра =141:"}, lower(at29, "таб.3 стр.6 гр.4) +")),
       mixed("2.9", 6)},
  };
  return RateRatios(variants);
}

// The 2014 form's section whose heading begins with Heading: this form's tables where they ask
// the same, written with this form's numbers.
TRatioSection Family(const std::string &Heading) {
  // The first match wins and is returned as a copy, so callers may edit it without touching the
  // 2014 list. "Таблица 3." is also the beginning of "Таблица 3.1.", so table 3 has to stand
  // before table 3.1 there.
  for (const TRatioSection &s : f2014::Ratios())
    if (!s.Heading.empty() && s.Heading.front().starts_with(Heading))
      return s;
  // Without a match the section is empty, and the at() calls of the tables edited by position
  // would then throw.
  return {};
}

// A ratio's number as this form writes it: on the left ("1 ") in tables 3.1, 5, 6, 8 and 9,
// on the right (" 1") in the others.
std::string Number(int N, bool Left) { return Left ? PadR(StrOfInt(N), 2) : PadL(StrOfInt(N), 2); }
// A ratio with PreLabel carries its number inside the first two characters of that text, so it is
// overwritten there instead of in No. This relies on Number padding to two characters, as in "6 "
// or " 6".
void Renumber(TRatio &R, int N, bool Left) {
  const std::string no = Number(N, Left);
  if (R.PreLabel.empty())
    R.No = no;
  else
    R.PreLabel.front().replace(0, 2, no);
}
// The ratios numbered from 1 in their order.
TRatioSection Numbered(TRatioSection S, bool Left) {
  // Numbers come from position alone and replace whatever was there, so ratios must be inserted or
  // removed before this call.
  int n = 1;
  for (TRatio &r : S.Ratios)
    Renumber(r, n++, Left);
  return S;
}

const char *const NoWomen = "0, если информационный\rпоказатель Титульного листа,\rпредназначенный "
                            "для указания\rчисленности \"из них женщин\" не\rимеет показателей.";

// Table 1: the 2014 form's without its ratios 14 and 15 (rows 10 and 11 against rows 13 to 16),
// and ratio 4 at this form's rates.
TRatioSection Table1() {
  TRatioSection s = Family("Таблица 1.");
  std::vector<TRatio> r;
  for (TRatio &t : s.Ratios) {
    const int n = IntOfStr(StrTrim(t.No));
    // Ratio 4 is dropped here because Table1Rates supplies its replacement.
    if (t.No == " 4" || n == 14 || n == 15)
      continue;
    // Closes the gap left by 14 and 15: the old 16 becomes 14, the old 17 becomes 15.
    if (n > 15)
      Renumber(t, n - 2, false);
    r.push_back(std::move(t));
    // The rates go in straight after ratio 3, where ratio 4 stood. They would be added after each
    // ratio numbered 3, so just one may bear that number.
    if (n == 3)
      for (TRatio &rate : Table1Rates())
        r.push_back(std::move(rate));
  }
  s.Ratios = std::move(r);
  return s;
}

// Table 2: the 2014 form's, the women's ratios 7 and 13 and the total of column 5 worded as
// this form has them.
TRatioSection Table2() {
  TRatioSection s = Family("Таблица 2.");
  // Positions count from zero, so 6 and 12 are ratios 7 and 13. Only the wording changes; the
  // rules stay those of the 2014 form.
  s.Ratios.at(6).Label = NoWomen;
  s.Ratios.at(12).Label = NoWomen;
  s.Ratios.at(24).Label = "Ф-4 раздел 1 табл. 2 сумма\rстрок 1, 3, 5, 6, 7, 10, 11\rграфы 5";
  return s;
}

// Table 3: the 2014 form's rows 1 to 7 with ratio 17, the disabled persons' payments only for
// the ciphers of the full tariffs, in place of its row 8.
TRatioSection Table3() {
  TRatioSection s = Family("Таблица 3.");
  // The 2014 section must hold at least 24 ratios: the first 16 are kept as they are, the next
  // eight follow the new ratio 17, and those beyond are left out.
  std::vector<TRatio> r(s.Ratios.begin(), s.Ratios.begin() + 16);
  r.push_back(Compare("17", "Таблица 3 строка 5 графа 3", "=",
                      "0, если 1-я часть шифра НЕ=\r051, 091, 071, 101, 131, 141", Key("T3s5c3"),
                      Fixed("0"), [](const TRatioValues &V) {
                        static const int codes[] = {51, 71, 91, 101, 131, 141};
                        // True for a cipher outside the list, such as 81, for which row 5 is to be
                        // zero; false for 51. The codes repeat those in the label, so the two must
                        // be changed together.
                        return std::find(std::begin(codes), std::end(codes), Cipher(V)) ==
                               std::end(codes);
                      }));
  // Rows 6 and 7.
  for (size_t i = 16; i < 24; ++i) {
    // The new ratio took number 17, so index 16 becomes 18 and index 23 becomes 25.
    r.push_back(s.Ratios.at(i));
    Renumber(r.back(), int(i) + 2, false);
  }
  s.Ratios = std::move(r);
  return s;
}

// Table 3.1: the 2014 form's dates and totals, and the persons counted.
TRatioSection Table31() {
  TRatioSection s = Numbered(Family("Таблица 3.1."), true);
  std::vector<TRatio> &r = s.Ratios;
  // The old function is copied first because the wrapper that replaces it still has to call it.
  const auto each = r.front().Each;
  // This ratio produces its checks at run time, out of reach of Numbered, so the wrapper puts this
  // form's "1 " on every check it returns.
  r.front().Each = [each](const TRatioValues &V) {
    std::vector<TRatioCheck> out = each(V);
    for (TRatioCheck &c : out)
      c.No = Number(1, true);
    return out;
  };
  // The persons counted against the title's disabled workers, but for the ciphers of the
  // reduced tariffs, which list none.
  const auto count = [](const TRatioValues &V) { return ListCountShown(V, "R1T31"); };
  const auto reduced = [](const TRatioValues &V) {
    const int c = Cipher(V);
    return c == 32 || c == 41 || c == 61;
  };
  const std::string rows = "Ф-4 раздела 1 табл. 3.1\rкол-во строк по порядку";
  // Numbered has already run, so 6 and 7 are written by hand and follow on only while the 2014
  // section has five ratios.
  r.push_back({.No = "6 ",
               .Indicator = rows,
               .Rel = "=",
               .Label = Lines({"количеству \"работающих", "инвалидов\" на титульном",
                               "листе, для всех шифров, кроме", "032, 041, 061"}),
               .Rule = [=](const TRatioValues &V, TRatioCheck &C) {
                 const std::string l = count(V);
                 // For a reduced cipher the count is compared with itself, so the line is still
                 // printed but cannot fail. With cipher 51, three persons listed and four on the
                 // title is an error.
                 RatioCompare(C, l, reduced(V) ? l : V.Get("ИНВ"), NumStrCompare);
               }});
  r.push_back({.No = "7 ",
               .Indicator = rows,
               .Rel = "=",
               .Label = "0, для шифров 032, 041, 061",
               .Rule = [=](const TRatioValues &V, TRatioCheck &C) {
                 const std::string l = count(V);
                 // The mirror of ratio 6: here the reduced ciphers must list nobody, and for the
                 // others the count is compared with itself.
                 RatioCompare(C, l, reduced(V) ? std::string("0") : l, NumStrCompare);
               }});
  return s;
}

// Table 6: the 2014 form's, the disabled persons' ratio worded as this form has it.
TRatioSection Table6() {
  TRatioSection s = Numbered(Family("Таблица 6."), true);
  // Index 6 is ratio 7; its rule is kept, only the two texts are replaced.
  s.Ratios.at(6).Indicator = "Ф-4 раздел 1 табл. 6 строка\r1 графа 4";
  s.Ratios.at(6).Label = Lines({"0, если информационный", "показатель Титульного листа,",
                                "предназначенный для указания", "численности \"работающих",
                                "инвалидов\" не имеет", "показателей."});
  return s;
}

// Table 7 ratio 4: the contributions charged against table 6's row 1 at its tariff, the
// disabled persons' payments at 60 per cent of it for a subordination code ending in 1 or 2.
TRatio Band() {
  return {.No = " 4",
          .Indicator = "Таблица 7 строка 2 графа 3",
          .Rel = "=",
          .Label = Lines(
              {"а) Если последняя цифра кода",
               "   подчиненности =1 или =2:", "Из таблицы 6 строки 1", "(гр.10 * (гр.3 - гр.4)) +",
               "(гр.10 * 60% * гр.4) +/-1 руб.", "б) Если последняя цифра кода",
               "   подчиненности =3:", "Из таблицы 6 строки 1", "(гр.10 * гр.3) +/- 1 рубль"}),
          .Rule = [](const TRatioValues &V, TRatioCheck &C) {
            const std::string code = V.Get("Kod_Podch"), value = V.Get("T7s2c3");
            // An empty code is passed on whole, since size() - 1 would wrap around and make substr
            // throw.
            const int d = IntOfStr(code.empty() ? code : code.substr(code.size() - 1));
            const long double base = V.Num().FloatOfStr(V.Get("T6s1c3")),
                              disabled = V.Num().FloatOfStr(V.Get("T6s1c4")),
                              rate = V.Num().FloatOfStr(V.Get("T6s1c10")),
                              others = V.Num().FloatOfStr(
                                  V.Num().NumStrSub(V.Get("T6s1c3"), V.Get("T6s1c4")));
            // The rate is in percent, hence the final division by 100. With column 3 = 10000,
            // column 4 = 2000 and a rate of 0.2, the result is (2000 * 0.2 * 60 / 100 + 0.2 *
            // 8000) / 100 = 18.40, with a tolerance of 1. A code ending in 3 would give 10000 *
            // 0.2 / 100 = 20.00.
            if (d == 1 || d == 2)
              RatioWithin(C, value,
                          V.Num().StrOfFloat(2, (disabled * rate * 60 / 100 + rate * others) / 100),
                          "1", NumStrCompare, V.Num());
            else if (d == 3)
              RatioWithin(C, value, V.Num().StrOfFloat(2, base * rate / 100), "1", NumStrCompare,
                          V.Num());
            else {
              // Any other last digit has no formula, so both bounds are printed with the no-check
              // text and the ratio counts as passed.
              C.Values = {{value, ">=", RatioNoCheckText}, {value, "<=", RatioNoCheckText}};
              C.Passed = true;
            }
          }};
}

// Table 7: the 2014 form's with the band of ratio 4.
TRatioSection Table7() {
  TRatioSection s = Family("Таблица 7.");
  // Inserted before the fourth ratio and then numbered, so the old ratio 4 becomes 5 and the later
  // ones move up by one.
  s.Ratios.insert(s.Ratios.begin() + 3, Band());
  return Numbered(std::move(s), false);
}

// Table 9: the 2014 form's, its "<=" written over two lines.
TRatioSection Table9() {
  TRatioSection s = Family("Таблица 9.");
  for (size_t i : {0, 2}) {
    TRatio &r = s.Ratios.at(i);
    // Has to come before Numbered: once PreLabel is filled, Renumber writes the number into its
    // first line rather than into No.
    r.PreLabel = Described(r.No, {"< ", "= "}, r.Indicator, r.Label);
  }
  return Numbered(std::move(s), true);
}

} // namespace

const std::vector<TRatioSection> &Ratios() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<TRatioSection> s = [] {
    std::vector<TRatioSection> t = {Title(),  Table1(),  Table2(),
                                    Table3(), Table31(), Numbered(Family("Таблица 5."), true),
                                    Table6(), Table7(),  Numbered(Family("Таблица 8."), true),
                                    Table9()};
    // Applied to the finished, numbered list inside the initializer, so it runs once however often
    // Ratios() is called.
    f2014::OlderReportLay(t, false);
    return t;
  }();
  return s;
}

bool PeriodGate(const std::string &Year, const std::string &Period) {
  const int year = IntOfStr(Year);
  // Period 03 of 2013 is accepted and 06 refused; from 2014 on every period is refused, and years
  // before 2013 pass whatever the period.
  if ((year == 2013 && IntOfStr(Period) > 5) || year > 2013) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНачиная с отчетности за 2 квартал 2013 года\rдолжна применяться новая "
                      "форма!\r\rПриказ Министерства труда и социальной\rзащиты России от "
                      "19.03.2013 №107н.\r");
    return false;
  }
  return true;
}

bool CheckRun(TFssReport &R, bool Show) {
  // Both tidying steps change the report, so they come before the year, the period and the ratios
  // are read from it.
  R.CheckNormalize();
  f2014::TitleTidy(R);
  // A refused period ends the check here with false, and no ratio is run.
  return PeriodGate(R.Title("ГОД"), R.PeriodCode()) && f2014::RatiosRun(R, Show, Ratios());
}

} // namespace fsscalc12a
