/*
 * Builds the control ratios of the 2014 Form-4 as data, one section per table, and runs them over
 * the cells of an open report. The section builders store closures that read cells by key
 * ("T1s8c3" is table 1, row 8, column 3) when the check runs, so the sections can be built once
 * and used for many reports. CheckRun first normalises the report and tidies the title, then
 * refuses a period the edition does not cover, and last lets RatiosRun gather the values, lists
 * and totals and show the result. What differs between forms comes in through TCheckEdition, and
 * OlderReportLay recasts finished sections into the older printed layout. Because the closures
 * outlive their builders, they must hold copies of whatever they use.
 */
#include "forms/fss/common/Fss2014Check.h"

#include "forms/fss/common/FssRatioKit.h"
#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace fss::f2014 {

namespace {

using namespace fss::ratio;

// The order of the vector is the order of the printed ratios: registration number, subordination
// code, year, cipher, then the headcounts and the second part of the cipher. The insertion further
// down counts on the first three places, so a ratio added before the cipher shifts it.
TRatioSection Title(const TCheckEdition &E) {
  std::vector<TRatio> r = {
      RegistrationNumber(false), SubordinationCode(),
      Compare("", "Показатель поля \"Год\"", "=", StrOfInt(E.Year), Key("ГОД"),
              Fixed(StrOfInt(E.Year))),
      CipherAmong(
          Lines({"032,041,042,043,051,061,071,", "081,091,101,121,131,141,151,", "161 или 171"}),
          {32, 41, 42, 43, 51, 61, 71, 81, 91, 101, 121, 131, 141, 151, 161, 171})};
  for (TRatio &h : HeadcountRatios())
    r.push_back(std::move(h));
  r.push_back({.No = "",
               .Indicator = Lines({"Показатель поля \"Шифр,", "2-я часть\""}),
               .Rel = "=",
               .Label = Lines({"01, если \"Шифр, 1-я часть\"=", "121, 151, 161",
                               "02, если \"Шифр, 1-я часть\"=141"}),
               .Rule = [](const TRatioValues &V, TRatioCheck &C) {
                 // The first part is compared as a number and the second as text, so "1" would not
                 // equal "01"; TitleTidy pads a typed second part to two digits before the check.
                 // Cipher 121 with "01" passes, 141 needs "02", and for a cipher such as 071 the
                 // value is reported without being checked.
                 const int c = Cipher(V);
                 const std::string t = V.Get("Шифр2");
                 if (c == 121 || c == 151 || c == 161)
                   RatioTextEquals(C, t, "01");
                 else if (c == 141)
                   RatioTextEquals(C, t, "02");
                 else
                   RatioNoCheck(C, t);
               }});
  // An edition that begins with the first quarter needs no such ratio, because CheckRun already
  // turns away the earlier years.
  if (E.FirstPeriod != "03") {
    // The first quarters of the year belong to the older form.
    const std::string year = StrOfInt(E.Year), first = E.FirstPeriod;
    // Position 3 lies just after the year and before the cipher. The year and the first period are
    // copied into the rule, as the edition passed in need not live as long as the sections.
    r.insert(r.begin() + 3,
             {.No = "",
              .Indicator = "Показатель поля \"Отчетный\rпериод\" (для " + year + " года)",
              .Rel = ">=",
              .Label = first,
              .Rule =
                  [year, first](const TRatioValues &V, TRatioCheck &C) {
                    // The bound holds within the edition's own year alone. With a first period of
                    // "06", a report for "03" of that year fails and one for "09" passes; in
                    // another year the period is reported without a check. The period is the value
                    // RatiosRun stores under this key, compared as a number.
                    if (StrTrim(V.Get("ГОД")) == year)
                      RatioCompare(C, V.Get("ПЕР"), first, NumStrCompare);
                    else
                      RatioNoCheck(C, V.Get("ПЕР"));
                  },
              .OnlyWhenApplies = true});
  }
  return {.Heading = {"Информационные показатели титульного листа"}, .Ratios = r};
}

// Table 1 ratio 4: the month's contributions of row 2 at the rate of the cipher's group.
std::vector<TRatio> Table1Rates(const TCheckEdition &E) {
  using TVariant = TRateVariant;
  // Reads a cell of table 3 for the column suffix handed in, so one formula serves the different
  // months.
  const auto r = [](const TRatioValues &V, int Row, const std::string &Col) {
    return V.Get("T3s" + StrOfInt(Row) + Col);
  };
  // Charges row 4 less row 5, and less the row given by Less when it is not 0, at 2.9 percent, and
  // row 5 at 2.4 percent. With row 4 at 1000.00 and row 5 at 200.00, mixed(0) takes 800.00 and
  // gives 23.20 + 4.80 = 28.00. With 300.00 in row 6, mixed(6) takes 500.00 and gives 14.50 + 4.80
  // = 19.30.
  const auto mixed = [r](int Less) {
    return [r, Less](const TRatioValues &V, const std::string &Col) {
      const std::string part =
          Less ? V.Num().NumStrDiff3(r(V, 4, Col), r(V, 5, Col), r(V, Less, Col))
               : V.Num().NumStrSub(r(V, 4, Col), r(V, 5, Col));
      return V.Num().NumStrAdd(Rate(V.Num(), "2.9", part), Rate(V.Num(), "2.4", r(V, 5, Col)));
    };
  };
  // One rate over the whole of row 4, without parting off row 5: 1000.00 at 2.0 percent gives
  // 20.00. The percent is kept as a pointer, so it has to be a string literal.
  const auto flat = [r](const char *Percent) {
    return [r, Percent](const TRatioValues &V, const std::string &Col) {
      return Rate(V.Num(), Percent, r(V, 4, Col));
    };
  };
  // Each variant joins the ciphers, the printed text and the formula, and the three must be
  // changed together. A null formula stands beside the label "0". Cipher 91 appears twice, its
  // last number telling the cases apart: 1 when the date in table 4.2 is not later than the
  // month's last day, 2 when it is later.
  std::vector<TVariant> variants = {
      {{32, 41, 42, 43, 61},
       {"а) Если 1-я часть шифра =032,",
        "   041, 042, 043, 061:", "(2,4% * таб.3 стр.4 гр.4 )+/-1"},
       flat("2.4")},
      {{51, 101},
       {"б) Если 1-я часть шифра =051,", "   101:", "(2,0% * таб.3 стр.4 гр.4 )+/-1"},
       flat("2.0")},
      {{71},
       {"в) Если 1-я часть шифра =071:", "(2,9% * (таб.3 стр.4 гр.4 -", "таб.3 стр.5 гр.4) +",
        "(2,4% * таб.3 стр.5 гр.4) )", "+/- 1 рубль"},
       mixed(0)},
      E.Table3Row8 ? TVariant{{81, 121, 151, 161},
                              {"г) Если 1-я часть шифра =081,", "   121, 151, 161:", "0"},
                              nullptr}
                   : TVariant{{81, 121, 151, 161, 171},
                              {"г) Если 1-я часть шифра =081,", "   121, 151, 161, 171:", "0"},
                              nullptr},
      {{91},
       {"д) Если 1-я часть шифра =091 и", "   и дата в таблице 4.2 строке",
        "   5 графе 3 <= последней даты", "   месяца", "(2,0% * (таб.3 стр.4 гр.4)", "+/- 1 рубль"},
       flat("2.0"),
       1},
      {{91},
       {"е) Если 1-я часть шифра =091 и", "   и дата в таблице 4.2 строке",
        "   5 графе 3 > последней даты", "   месяца", "(2,9% * (таб.3 стр.4 гр.4 -",
        "таб.3 стр.5 гр.4) +", "(2,4% * таб.3 стр.5 гр.4) )", "+/- 1 рубль"},
       mixed(0),
       2},
      {{131},
       {"ж) Если 1-я часть шифра =131:", "(2,9% * (таб.3 стр.4 гр.4 -", "таб.3 стр.5 гр.4 -",
        "таб.3 стр.7 гр.4) +", "(2,4% * таб.3 стр.5 гр.4) )", "+/- 1 рубль"},
       mixed(7)},
      {{141},
       {"з) Если 1-я часть шифра =141:", "(2,9% * (таб.3 стр.4 гр.4 -", "таб.3 стр.5 гр.4 -",
        "таб.3 стр.6 гр.4) +", "(2,4% * таб.3 стр.5 гр.4) )", "+/- 1 рубль"},
       mixed(6)},
      {{171},
       {"и) Если 1-я часть шифра =171:", "(2,9% * (таб.3 стр.4 гр.4 -", "таб.3 стр.5 гр.4 -",
        "таб.3 стр.8 гр.4) +", "(2,4% * таб.3 стр.5 гр.4) )", "+/- 1 рубль"},
       mixed(8)},
  };
  // Without row 8 in table 3, cipher 171 has already joined the group whose expected contributions
  // are 0. Its own variant, which subtracts row 8, has to go, or the cipher would stand under two
  // different expectations.
  if (!E.Table3Row8)
    std::erase_if(variants,
                  [](const TRateVariant &V) { return V.Ciphers == std::vector<int>{171}; });
  return RateRatios(variants);
}

// Sections of table 1 compare a row's total in column 3 with its two entries in column 1: "c1d1"
// is the amount at the start of the reporting period and "c1d2" that of the last three months. A
// key ending in "B" holds the figure carried over from the preceding report.
TRatioSection Table1(const TCheckEdition &E) {
  const auto cell = [](const std::string &Row) { return "T1s" + Row + "c3"; };
  // The opening amount has to be 0 in the first quarter and otherwise the carried total of the
  // same row. A carried 500.00 in row 2 must therefore reappear in T1s2c1d1 for the half-year,
  // while the same cell must be 0 for the first quarter.
  const auto startQuarter = [](const char *No, const std::string &Row) {
    return Compare(No,
                   "Таблица 1 строка " + Row + " графа 1,\rпоказатель \"на начало\rотчетного " +
                       "периода\"",
                   "=",
                   Lines({"а) Если расчет за 1-й квартал:", "0", "б) Если за другой период:"}) +
                       "\rтаблица 1 строка " + Row + " графа 3 за\rпредыдущий отчетный период",
                   Key("T1s" + Row + "c1d1"), [Row](const TRatioValues &V) {
                     return FirstQuarter(V) ? std::string("0") : V.Get("T1s" + Row + "B");
                   });
  };
  const auto total = [cell](const char *No, const std::string &Row) {
    return Compare(No, "Таблица 1 строка " + Row + " графа 3", "=",
                   "Таблица 1 строка " + Row +
                       " графа 1\rсумма \"за последние три месяца\rотчетного периода\" +\r\"на "
                       "начало отчетного периода\"",
                   Key(cell(Row)), Sum({"T1s" + Row + "c1d1", "T1s" + Row + "c1d2"}));
  };
  // Before goes into the printed text alone. The rule compares with the row's own "B" cell in
  // either case, so that cell must already hold the closing row of last year when the first
  // quarter is checked: row 19 for row 1, row 9 for row 12.
  const auto previous = [cell](const char *No, const std::string &Row, const char *Before) {
    return Compare(No, "Таблица 1 строка " + Row + " графа 3", "=",
                   std::string("а) Если расчет за 1-й квартал:\rтаблица 1 строка ") + Before +
                       " графа 3 за\rпредыдущий расчетный период\rб) Если за другой "
                       "период:\rтаблица 1 строка " +
                       Row + " графа 3 за\rпредыдущий отчетный период",
                   Key(cell(Row)), Key("T1s" + Row + "B"));
  };
  // A's excess over B when A compares above B as the check compares (as table 7's balance).
  const auto positive = [](const std::string &A, const std::string &B) {
    // Debt and overpayment are two such excesses with the arguments swapped, so at most one of
    // them is above zero. With row 18 at 1500.00 and row 8 at 1200.00, row 9 must be 300.00 and
    // row 19 must be 0. Ratio 28 then balances: 1200 + 300 = 1500 + 0.
    return [A, B](const TRatioValues &V) {
      return NumStrCompare(V.Get(A), V.Get(B)) > 0 ? V.Num().NumStrSub(V.Get(A), V.Get(B))
                                                   : std::string("0");
    };
  };
  std::vector<TRatio> r = {previous(" 1", "1", "19"), startQuarter(" 2", "2"), total(" 3", "2")};
  // The rate ratios go in between numbers 3 and 5, which is where the printed list expects number
  // 4.
  for (TRatio &t : Table1Rates(E))
    r.push_back(std::move(t));
  const std::pair<const char *, const char *> pairs[] = {{" 5", "3"}, {" 7", "5"}, {" 9", "6"}};
  const char *totals[] = {" 6", " 8", "10"};
  // Gives each of rows 3, 5 and 6 an opening check followed by a total check, so the numbers run 5
  // and 6, 7 and 8, 9 and 10. The two arrays must keep the same length and order.
  for (size_t i = 0; i < 3; ++i) {
    r.push_back(startQuarter(pairs[i].first, pairs[i].second));
    r.push_back(total(totals[i], pairs[i].second));
  }
  r.push_back(Compare("11", "Таблица 1 строка 8 графа 3", "=",
                      Lines({"Таблица 1 сумма строк", "1, 2, 3, 4, 5, 6, 7 по графе 3"}),
                      Key("T1s8c3"),
                      Sum({"T1s1c3", "T1s2c3", "T1s3c3", "T1s4c3", "T1s5c3", "T1s6c3", "T1s7c3"})));
  r.push_back(Compare("12", "Таблица 1 строка 9 графа 3", "=",
                      Lines({"В Таблице 1 по графе 3", "а) Если стр.18 > стр.8:",
                             "(стр.18 - стр.8)", "б) Если стр.18 <= стр.8:", "0"}),
                      Key("T1s9c3"), positive("T1s18c3", "T1s8c3")));
  r.push_back(Compare("13", "Таблица 1 строка 9 графа 3", "=",
                      Lines({"Таблица 1 сумма строк 10 и 11", "по графе 3"}), Key("T1s9c3"),
                      Sum({"T1s10c3", "T1s11c3"})));
  // Condition under which ratios 14 and 15 apply: a part of the debt can be no more than 0 when
  // both expense rows it springs from are zero. If either row holds an amount, the part is not
  // tested here, and ratio 13 still ties the two parts to row 9.
  const auto zeroWhen = [](const char *A, const char *B) {
    return
        [A, B](const TRatioValues &V) { return NumStrIsZero(V.Get(A)) && NumStrIsZero(V.Get(B)); };
  };
  r.push_back(Compare("14", "Таблица 1 строка 10 графа 3", "=",
                      Lines({"0, если в Таблице 1 по графе 3", "стр.13 = 0, и стр.15 = 0"}),
                      Key("T1s10c3"), Fixed("0"), zeroWhen("T1s13c3", "T1s15c3")));
  r.push_back(Compare("15", "Таблица 1 строка 11 графа 3", "=",
                      Lines({"0, если в Таблице 1 по графе 3", "стр.14 = 0, и стр.16 = 0"}),
                      Key("T1s11c3"), Fixed("0"), zeroWhen("T1s14c3", "T1s16c3")));
  r.push_back(previous("16", "12", "9"));
  r.push_back(Compare("17", "Таблица 1 строка 12 графа 3", "=",
                      Lines({"Таблица 1 сумма строк 13 и 14", "по графе 3"}), Key("T1s12c3"),
                      Sum({"T1s13c3", "T1s14c3"})));
  r.push_back(previous("18", "13", "10"));
  r.push_back(previous("19", "14", "11"));
  r.push_back(startQuarter("20", "15"));
  r.push_back(total("21", "15"));
  r.push_back(Compare("22", "Таблица 1 строка 15 графа 3", "=", "Таблица 2 строка 12 графа 4",
                      Key("T1s15c3"), Key("T2s12c4")));
  r.push_back(startQuarter("23", "16"));
  r.push_back(total("24", "16"));
  // The closing side of the balance: the opening debt of row 12, the expenses of row 15 and rows
  // 16 and 17. Ratios 12, 26 and 28 build on this sum, so an error in row 18 tends to show in
  // several of them at once.
  r.push_back(Compare("25", "Таблица 1 строка 18 графа 3", "=",
                      Lines({"Таблица 1 сумма строк 12, 15,", "16, 17 по графе 3"}), Key("T1s18c3"),
                      [](const TRatioValues &V) {
                        return V.Num().NumStrAdd(
                            V.Num().NumStrAdd(V.Get("T1s12c3"), V.Get("T1s15c3")),
                            V.Num().NumStrAdd(V.Get("T1s16c3"), V.Get("T1s17c3")));
                      }));
  r.push_back(Compare("26", "Таблица 1 строка 19 графа 3", "=",
                      Lines({"В Таблице 1 по графе 3", "а) Если стр.8 > стр.18:",
                             "(стр.8 - стр.18)", "б) Если стр.8 <= стр.18:", "0"}),
                      Key("T1s19c3"), positive("T1s8c3", "T1s18c3")));
  r.push_back(Compare("27", "Таблица 1 строка 20 графа 3", "<=", "Таблица 1 строка 19 графа 3",
                      Key("T1s20c3"), Key("T1s19c3")));
  r.push_back(Compare("28", Lines({"Таблица 1 сумма строк 8 и 9", "по графе 3"}), "=",
                      Lines({"Таблица 1 сумма строк 18 и 19", "по графе 3"}),
                      Sum({"T1s8c3", "T1s9c3"}), Sum({"T1s18c3", "T1s19c3"})));
  return {.Heading = {"Таблица 1. \"Расчеты по обязательному социальному страхованию на случай",
                      "временной нетрудоспособности и в связи с материнством\""},
          .Outer = Section1,
          .Ratios = r};
}

// Ties table 2 to itself, to the title page and to table 5. Rows 2 and 4 are held within rows 1
// and 3, the maternity rows must be 0 when the title page counts no women, and column 5, the part
// paid from the federal budget, must repeat table 5.
TRatioSection Table2() {
  const auto c = [](int Row, int Col) { return "T2s" + StrOfInt(Row) + "c" + StrOfInt(Col); };
  const auto at = [](int Row, const char *Col) {
    return "Ф-4 раздел 1 табл. 2 строка\r" + StrOfInt(Row) + Col;
  };
  const TWhen noWomen = Zero("ЖЕН");
  const char *const women3 = "0, если\rпоказатель титульного листа\r\"из них: женщин\" = 0";
  std::vector<TRatio> r = {
      Compare(" 1", at(1, " графа 5"), "=", "Ф-4 раздел 1 табл. 5 строка 1\rграфы 5", Key(c(1, 5)),
              Key("T5s1c5")),
      Compare(" 2", at(2, " графа 1, показатель поля\r\"число случаев\""),
              "<=", "Ф-4 раздел 1 табл. 2 строка 1\rграфы 1, показателя поля\r\"число случаев\"",
              Key(c(2, 1)), Key(c(1, 1))),
  };
  const char *nos3[] = {" 3", " 4", " 5"};
  // The printed number is picked by the column's distance from 3, so column 3 gives " 3" and
  // column 5 gives " 5". Widening the loop needs a longer array of numbers.
  for (int col = 3; col <= 5; ++col)
    r.push_back(Compare(nos3[col - 3], at(2, (" графы " + StrOfInt(col)).c_str()),
                        "<=", "Ф-4 раздел 1 табл. 2 строка 1\rграфы " + StrOfInt(col),
                        Key(c(2, col)), Key(c(1, col))));
  r.push_back(Compare(" 6", "Таблица 2 строка 3 графа 1,\rпоказатель \"число случаев\"", "=",
                      "0, если показатель титульного\rлиста \"из них: женщин\" = 0", Key(c(3, 1)),
                      Fixed("0"), noWomen, true));
  r.push_back(
      Compare(" 7", at(3, " графа 3"), "=", women3, Key(c(3, 3)), Fixed("0"), noWomen, true));
  r.push_back(Compare(" 8", at(3, " графа 5"), "=", "Ф-4 раздел 1 табл. 5 строка 2\rграфы 5",
                      Key(c(3, 5)), Key("T5s2c5")));
  r.push_back(Compare(" 9", "Таблица 2 строка 4 графа 1,\rпоказатель \"число случаев\"",
                      "<=", "Таблица 2 строка 3 графа 1,\rпоказатель \"число случаев\"",
                      Key(c(4, 1)), Key(c(3, 1))));
  const char *nos10[] = {"10", "11", "12"};
  for (int col = 3; col <= 5; ++col)
    r.push_back(Compare(nos10[col - 3], at(4, (" графы " + StrOfInt(col)).c_str()),
                        "<=", "Ф-4 раздел 1 табл. 2 строка 3\rграфы " + StrOfInt(col),
                        Key(c(4, col)), Key(c(3, col))));
  r.push_back(Compare("13", at(5, " графа 3"), "=",
                      "0, если\rпоказатель Титульного листа\r\"из них: женщин\" = 0", Key(c(5, 3)),
                      Fixed("0"), noWomen, true));
  const std::string recipients = at(7, " графа 1, показатель поля\r\"количество получателей\"");
  // Ratios 14 to 16 give the recipients of row 7 a range and not an exact value, because one
  // person may be counted in both row 8 and row 9. With 5 in row 8 and 3 in row 9, anything from 5
  // to 8 passes. The days and sums that follow do add up exactly.
  r.push_back(Compare("14", recipients, "<=",
                      "Ф-4 раздел 1 табл. 2 суммы\rстрок 8 и 9 графы 1,\rпоказателей полей "
                      "\"количество\rполучателей\"",
                      Key(c(7, 1)), Sum({c(8, 1), c(9, 1)})));
  r.push_back(Compare("15", recipients, ">=",
                      "Ф-4 раздел 1 табл. 2 строки 8\rграфы 1, показателя поля\r\"количество "
                      "получателей\"",
                      Key(c(7, 1)), Key(c(8, 1))));
  r.push_back(Compare("16", recipients, ">=",
                      "Ф-4 раздел 1 табл. 2 строки 9\rграфы 1, показателя поля\r\"количество "
                      "получателей\"",
                      Key(c(7, 1)), Key(c(9, 1))));
  const char *nos17[] = {"17", "18", "19"};
  for (int col = 3; col <= 5; ++col)
    r.push_back(Compare(nos17[col - 3], at(7, (" графы " + StrOfInt(col)).c_str()), "=",
                        "Ф-4 раздел 1 табл. 2 сумма\rстрок 8 и 9 графы " + StrOfInt(col),
                        Key(c(7, col)), Sum({c(8, col), c(9, col)})));
  // Pairs a row of table 2 with the row of table 5 that breaks down its budget part. Rows 1 and 3
  // have the same check earlier, as ratios 1 and 8.
  const std::pair<int, int> budget[] = {{7, 3}, {8, 4}, {9, 5}, {11, 6}};
  const char *nos20[] = {"20", "21", "22", "23"};
  for (size_t i = 0; i < 4; ++i)
    r.push_back(Compare(nos20[i], at(budget[i].first, " графа 5"), "=",
                        "Ф-4 раздел 1 табл. 5 строка " + StrOfInt(budget[i].second) + "\rграфы 5",
                        Key(c(budget[i].first, 5)),
                        Key("T5s" + StrOfInt(budget[i].second) + "c5")));
  std::vector<std::string> col4, col5;
  // Rows 2, 4, 8 and 9 are left out because rows 1, 3 and 7 already contain them, and adding them
  // would count the same expense twice. Both columns take the same rows.
  for (int row : {1, 3, 5, 6, 7, 10, 11}) {
    col4.push_back(c(row, 4));
    col5.push_back(c(row, 5));
  }
  r.push_back(Compare("24", at(12, " графы 4"), "=",
                      "Ф-4 раздел 1 табл. 2 сумма\rстрок 1, 3, 5, 6, 7, 10, 11\rграфы 4",
                      Key(c(12, 4)), Sum(col4)));
  // The fixed "X" of rows 5 and 6 adds nothing.
  r.push_back(Compare("25", at(12, " графы 5"), "=",
                      "Ф-4 раздел 1 табл. 2 сумма\rстрок 1, 3, 7, 10, 11 графы 5", Key(c(12, 5)),
                      Sum(col5)));
  return {.Heading = {"Таблица 2. \"Расходы по обязательному социальному страхованию на случай",
                      "временной нетрудоспособности и в связи с материнством\""},
          .Outer = Section1,
          .Ratios = r};
}

// Builds the ratios of the contribution base with numbers that follow the printed form. The small
// builders push a ratio with an empty number and set it on r.back() straight after, so nothing may
// be pushed between those two steps. They hold the vector by reference and are called here at
// once, while the stored rules copy the key builder and the row.
TRatioSection Table3(const TCheckEdition &E) {
  const auto cell = [](int Row, const std::string &Col) {
    return "Таблица 3 строка " + StrOfInt(Row) + " графа " + Col;
  };
  const auto no = [](int N) { return StrPadLeft(StrOfInt(N), ' ', 2); };
  const auto key = [](int Row, const std::string &Col) { return "T3s" + StrOfInt(Row) + Col; };
  std::vector<TRatio> r;
  const auto sign = [&](int N, int Row) {
    r.push_back(Compare("", cell(Row, "3"), ">=", "0", Key(key(Row, "c3")), Fixed("0")));
    r.back().No = no(N);
  };
  // Column 3 is a running total from the start of the year. The months in columns 4 to 6 make it
  // up alone in the first quarter; later the carried "B" value is added. Months of 100, 200 and
  // 300 with 1000 carried must give 1600 for the half-year, but 600 for the first quarter.
  const auto sum = [&](int N, int Row) {
    const std::string n = StrOfInt(Row);
    r.push_back(Compare("", cell(Row, "3"), "=",
                        "а) Если расчет за 1-й квартал:\rтаблица 3 сумма граф 4, 5, 6\rпо строке " +
                            n + "\rб) Если за другой период:\rтаблица 3 строка " + n +
                            " графа 3 за\rпредыдущий отчетный период +\rсумма граф 4, 5, 6 по "
                            "строке " +
                            n,
                        Key(key(Row, "c3")), [key, Row](const TRatioValues &V) {
                          const std::string months = V.Num().NumStrSum3(
                              V.Get(key(Row, "c4")), V.Get(key(Row, "c5")), V.Get(key(Row, "c6")));
                          return FirstQuarter(V) ? months
                                                 : V.Num().NumStrAdd(months, V.Get(key(Row, "B")));
                        }));
    r.back().No = no(N);
  };
  // Row 4 is the base after the deductions, so a row that singles out some of the payments in it
  // cannot exceed it.
  const auto within4 = [&](int N, int Row) {
    r.push_back(
        Compare("", cell(Row, "3"), "<=", cell(4, "3"), Key(key(Row, "c3")), Key("T3s4c3")));
    r.back().No = no(N);
  };
  const auto zeroUnless = [&](int N, int Row, const std::string &Right, TWhen Applies) {
    r.push_back(Compare("", cell(Row, "3"), "=", Right, Key(key(Row, "c3")), Fixed("0"), Applies));
    r.back().No = no(N);
  };
  // Rows 1 to 4 take two numbers each: row 3, for instance, gets 2*3-1 = 5 for the sign and 6 for
  // the sum.
  for (int row = 1; row <= 4; ++row) {
    sign(2 * row - 1, row);
    sum(2 * row, row);
  }
  // Numbers 9 to 12 check row 4 column by column, column 3 getting 3 + 6 = 9. Row 4 may not be
  // typed freely: payments of 1000 less 150 and 50 must leave 800.
  for (int col = 3; col <= 6; ++col) {
    const std::string cs = StrOfInt(col);
    r.push_back(Compare("", cell(4, cs), "=", "(Стр.1 - Стр.2 - Стр.3) гр." + cs,
                        Key(key(4, "c" + cs)), [key, cs](const TRatioValues &V) {
                          return V.Num().NumStrDiff3(V.Get(key(1, "c" + cs)),
                                                     V.Get(key(2, "c" + cs)),
                                                     V.Get(key(3, "c" + cs)));
                        }));
    r.back().No = no(col + 6);
  }
  sign(13, 5);
  sum(14, 5);
  within4(15, 5);
  zeroUnless(16, 5, "0, если показатель титульного\rлиста \"из них: работающих\rинвалидов\"=0",
             Zero("ИНВ"));
  const auto notCipher = [](int Code) {
    return [Code](const TRatioValues &V) { return Cipher(V) != Code; };
  };
  // Pairs each reduced-tariff row with the cipher that may fill it. Table1Rates subtracts the same
  // rows for the same ciphers, row 6 for 141, 7 for 131 and 8 for 171, so a change here has to be
  // matched there. Row 8 must stay last, since it is removed by popping the end.
  std::vector<std::pair<int, int>> own = {{6, 141}, {7, 131}, {8, 171}};
  if (!E.Table3Row8)
    own.pop_back();
  // Four numbers go to each row. With row 8 the rows take 17 to 20, 21 to 24 and 25 to 28. Without
  // it row 6 takes 17, 19, 20 and 21, and row 7 goes on with 22 to 25. The skip happens once, as
  // the counter equals 18 after the sign check of the first row alone.
  int n = 17;
  for (const auto &[row, code] : own) {
    sign(n++, row);
    // Without row 8 the older form prints no number 18.
    if (!E.Table3Row8 && n == 18)
      ++n;
    zeroUnless(n++, row, "0, если 1-я часть шифра НЕ=" + StrOfInt(code), notCipher(code));
    sum(n++, row);
    within4(n++, row);
  }
  return {.Heading = {"Таблица 3. \"Расчет базы для начисления страховых взносов\""},
          .Outer = Section1,
          .Ratios = r};
}

// An information line: the label right-aligned, "=" and the value, without a result.
std::string Shown(const std::string &Label, const std::string &Value) {
  // The columns are 2, 7, 28, 2 and 30 places wide, each closed by a bar, 74 places in all. That
  // is also the width of the ready-made older headings, so the widths here must not be altered on
  // their own.
  return std::string(2, ' ') + Bar + std::string(7, ' ') + Bar + PadL(Label, 28) + Bar + "= " +
         Bar + PadR(Value, 30) + Bar;
}

// Percentage that Part makes of Base, with two decimals. The base comes first, although the
// printed formulas name the part first. A part of 1500 in a base of 2000 gives 75. A zero base is
// answered before the division: 0.00 when the part is zero too, 100.00 when it is not.
std::string Share(const TLxNumRules &Num, const std::string &Base, const std::string &Part) {
  if (NumStrIsZero(Base))
    return NumStrIsZero(Part) ? "0.00" : "100.00";
  return Num.StrOfFloat(2, Num.FloatOfStr(Part) / Num.FloatOfStr(Base) * 100);
}

// A presence mark counts as set when its value is not empty, whatever the text is. The returned
// closure keeps the bare pointer, so the key has to be a literal or live as long as the sections
// do.
TWhen Ticked(const char *Key) {
  return [Key](const TRatioValues &V) { return !V.Get(Key).empty(); };
}

// The number of persons is unknown when the sections are built, so the date check is an Each rule
// that makes one check per list row at run time. Its rows are skipped without the presence mark,
// while the four totals are compared with row 5 of table 3 whether or not the mark is set.
TRatioSection Table31() {
  std::vector<TRatio> r;
  r.push_back({.Each = [](const TRatioValues &V) {
    std::vector<TRatioCheck> out;
    if (V.Get("R1T31ok").empty())
      return out;
    int i = 0;
    for (const std::vector<std::string> &row : ListRows(V, "R1T31")) {
      const std::string n = StrOfInt(++i);
      out.push_back(DatesCheck(" 1", "Таблица 3.1 графа 4\rстрока " + n + ", если указана",
                               "Таблица 3.1 графа 3\rстрока " + n, At(row, 4), At(row, 3)));
    }
    return out;
  }});
  // Maps a column of the printed table to the column of the stored list, which are not the same:
  // printed columns 5, 6, 7 and 8 are list columns 5, 7, 8 and 9. The table 3 column is the
  // printed one less 2, so printed column 6 is compared with T3s5c4. The ratios are numbered 2 to
  // 5.
  const std::pair<int, size_t> totals[] = {{5, 5}, {6, 7}, {7, 8}, {8, 9}};
  int n = 2;
  for (const auto &[graph, col] : totals) {
    const std::string t3 = "T3s5c" + StrOfInt(graph - 2);
    r.push_back(
        {.No = " " + StrOfInt(n++),
         .Indicator = "Ф-4 раздел 1 табл. 3.1\r\"Итого выплат\" по графе " + StrOfInt(graph),
         .Rel = "=",
         .Label = "Ф-4 раздел 1 табл. 3 строка 5\rграфа " + StrOfInt(graph - 2),
         .Rule = [col, t3](const TRatioValues &V, TRatioCheck &C) {
           RatioCompare(C, ListTotal(V, "R1T31", col), V.Get(t3), NumStrCompare);
         }});
  }
  return {.Heading = {"Таблица 3.1. \"Сведения, необходимые для применения плательщиками",
                      "страховых взносов пониженного тарифа страховых взносов, установленного",
                      "частью 2 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\""},
          .Outer = Section1,
          .Ratios = r};
}

// The text stops before the condition and ends in a blank, so the caller adds its own: "<> 061"
// where a row must be 0, but also "= 121" or "= 151" where it must be above 0.
const std::string NotCipherPrefix =
    "0, если показатель титульного\rлиста \"шифр страхователя, 1-я\rчасть\" ";

// Serves both ways round. CipherIs(61, false) applies to cipher 071, because "is 61" is false as
// asked, and does not apply to 061; CipherIs(121, true) applies to 121 alone.
TWhen CipherIs(int Code, bool Is) {
  return [Code, Is](const TRatioValues &V) { return (Cipher(V) == Code) == Is; };
}

// Gives the key of a cell, as Cell("42", 1, 3) gives "T42s1c3"; the table is written without its
// dot.
std::string Cell(const char *Table, int Row, int Col) {
  return std::string("T") + Table + "s" + StrOfInt(Row) + "c" + StrOfInt(Col);
}
// Turns the dotless table into the printed one: "42" becomes "4.2" and "4" stays as it is. A
// two-character table is taken for a table with a part, so "10" would come out as "1.0"; the
// callers here pass tables 4 to 4.4.
std::string Named(const char *Table, int Row, int Col) {
  std::string t = Table;
  if (t.size() == 2)
    t = t.substr(0, 1) + "." + t.substr(1);
  return "Таблица " + t + " строка " + StrOfInt(Row) + " графа " + StrOfInt(Col);
}

// Table 4 belongs to cipher 061, so under another cipher its rows 1 and 2 must be 0. Row 2 is a
// part of row 1 and row 3 is the percentage of the two, where two zero rows must show 0.00. The
// whole section depends on the table's presence mark.
TRatioSection Table4() {
  std::vector<TRatio> r;
  for (int row : {1, 2})
    for (int col = 3; col <= 6; ++col)
      r.push_back(Compare(" 1", Named("4", row, col), "=", NotCipherPrefix + "<> 061",
                          Key(Cell("4", row, col)), Fixed("0"), CipherIs(61, false)));
  for (int col = 3; col <= 6; ++col)
    r.push_back(Compare(" 2", Named("4", 2, col), "<=", Named("4", 1, col), Key(Cell("4", 2, col)),
                        Key(Cell("4", 1, col))));
  for (int col = 3; col <= 6; ++col)
    r.push_back(Compare(" 3", Named("4", 3, col), "=",
                        "Для таблицы 4 графы " + StrOfInt(col) + ":\r(стр.2 / стр.1)*100",
                        Key(Cell("4", 3, col)), [col](const TRatioValues &V) {
                          return Share(V.Num(), V.Get(Cell("4", 1, col)), V.Get(Cell("4", 2, col)));
                        }));
  return {.Heading = {"Таблица 4. \"Расчет соответствия условий на право применения пониженного",
                      "тарифа для уплаты страховых взносов плательщиками страховых взносов -",
                      "общественными организациями инвалидов,  указанными в пункте 3 части 1",
                      "статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\""},
          .Outer = Section1,
          .When = Ticked("R1T4ok"),
          .Ratios = r};
}

// Holds two like blocks, rows 1 to 3 and rows 4 to 6: a whole, its part and the percentage. The
// zero check skips rows 3 and 6, which follow from the others. The share and within helpers push
// directly into the vector, so the order of their calls is the order of the printed ratios.
TRatioSection Table41() {
  std::vector<TRatio> r;
  for (int row : {1, 2, 4, 5})
    for (int col = 3; col <= 6; ++col)
      r.push_back(Compare(" 1", Named("41", row, col), "=", NotCipherPrefix + "<> 061",
                          Key(Cell("41", row, col)), Fixed("0"), CipherIs(61, false)));
  const auto share = [&r](const char *No, int Row, int Part, int Base) {
    for (int col = 3; col <= 6; ++col)
      r.push_back(Compare(No, Named("41", Row, col), "=",
                          "Для таблицы 4.1 графы " + StrOfInt(col) + ":\r(стр." + StrOfInt(Part) +
                              " / стр." + StrOfInt(Base) + ")*100",
                          Key(Cell("41", Row, col)), [col, Part, Base](const TRatioValues &V) {
                            return Share(V.Num(), V.Get(Cell("41", Base, col)),
                                         V.Get(Cell("41", Part, col)));
                          }));
  };
  const auto within = [&r](const char *No, int Row, int Of) {
    for (int col = 3; col <= 6; ++col)
      r.push_back(Compare(No, Named("41", Row, col), "<=", Named("41", Of, col),
                          Key(Cell("41", Row, col)), Key(Cell("41", Of, col))));
  };
  within(" 2", 2, 1);
  share(" 3", 3, 2, 1);
  within(" 4", 5, 4);
  share(" 5", 6, 5, 4);
  return {.Heading = {"Таблица 4.1. \"Расчет соответствия условий на право применения пониженного",
                      "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
                      "указанными в пункте 3 части 1 статьи 58 Федерального закона от 24 июля",
                      "2009 г. N 212-ФЗ. Для организаций, уставный капитал которых полностью",
                      "состоит из вкладов общественных организаций инвалидов\"."},
          .Outer = Section1,
          .When = Ticked("R1T41ok"),
          .Ratios = r};
}

// Table 4.2's register date against the first of October of the year before.
struct TRegister {
  std::string Date, October;
  bool Early() const { return Date < October; }
};
TRegister RegisterOf(const TRatioValues &V) {
  return {DateTextToYMD(V.Get("T42s5c3"), ""), MonthStartYMD(IntOfStr(V.Get("ГОД")) - 1, 10, "")};
}

TRatioSection Table42(const TCheckEdition &E) {
  std::vector<TRatio> r;
  for (const auto &[row, col] :
       std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 3}, {3, 4}})
    r.push_back(Compare(" 1", Named("42", row, col), "=", NotCipherPrefix + "<> 091",
                        Key(Cell("42", row, col)), Fixed("0"), CipherIs(91, false)));
  // A check that applies for cipher 091 with an early (or a late) register date, the cipher and
  // both dates shown under its description.
  const auto dated = [&r](const char *No, const std::string &Left, const char *Rel,
                          const std::string &Right, TValue L, TValue R, bool Early) {
    r.push_back({.Rel = Rel, .Rule = [=](const TRatioValues &V, TRatioCheck &C) {
                   const TRegister g = RegisterOf(V);
                   C.PreLabel = Described(No, {std::string(Rel)}, Left, Right);
                   for (const auto &[label, value] :
                        std::vector<std::pair<std::string, std::string>>{
                            {"Шифр", V.Get("Шифр1")},
                            {"Дата", YMDToDateText(g.Date, g.Date)},
                            {"01.10 предыдущего года", YMDToDateText(g.October, g.October)}})
                     C.PreLabel.push_back(Shown(label, value));
                   if (Cipher(V) == 91 && g.Early() == Early)
                     RatioCompare(C, L(V), R(V), NumStrCompare);
                   else
                     RatioNoCheck(C, L(V));
                 }});
  };
  const std::string when091 = "показатель титульного\rлиста \"шифр страхователя, 1-я\rчасть\"=091 "
                              "и дата в табл.4.2.\rстр.5 гр.3 ";
  const std::string early = when091 + "< 01.10 пред. года", late = when091 + ">= 01.10 пред. года";
  // "7,  если" and "30, если": the share and its comma in the same three places.
  const std::string least = StrPadRight(E.Table42Least + ",", ' ', 3) + " если ";
  // The smallest headcount is one string of the edition, used both in the printed text and as the
  // number compared, so the two cannot drift apart. With "7", an early organisation with 6 in
  // column 3 fails. Column 3 goes with an early date and column 4 with a late one throughout the
  // dated ratios.
  dated(" 2", Named("42", 1, 3), ">=", least + early, Key("T42s1c3"), Fixed(E.Table42Least), true);
  dated(" 3", Named("42", 1, 4), ">=", least + late, Key("T42s1c4"), Fixed(E.Table42Least), false);
  // For a late date the headcount in column 4 has a second test beside the minimum: it must equal
  // the headcount on the title page.
  dated(" 4", Named("42", 1, 4), "=",
        "показатель титульного листа\r\"Численность работников\",\rесли " + late, Key("T42s1c4"),
        Key("ЧСЛ"), false);
  for (int row : {2, 3})
    dated(" 5", Named("42", row, 3), ">", "0, если " + early, Key(Cell("42", row, 3)), Fixed("0"),
          true);
  for (int row : {2, 3})
    dated(" 6", Named("42", row, 4), ">", "0, если " + late, Key(Cell("42", row, 4)), Fixed("0"),
          false);
  for (int col : {3, 4})
    r.push_back(Compare(" 7", Named("42", 3, col), "<=", Named("42", 2, col),
                        Key(Cell("42", 3, col)), Key(Cell("42", 2, col))));
  // Row 4 is the percentage of row 3 in row 2. Rows 2 and 3 at 1000 and 950 require 95, which also
  // meets the minimum of 90 that ratios 9 and 10 set.
  for (int col : {3, 4})
    r.push_back(Compare(" 8", Named("42", 4, col), "=",
                        "Для таблицы 4.2 графы " + StrOfInt(col) + ":\r((Стр.3 / Стр.2)*100)",
                        Key(Cell("42", 4, col)), [col](const TRatioValues &V) {
                          return Share(V.Num(), V.Get(Cell("42", 2, col)),
                                       V.Get(Cell("42", 3, col)));
                        }));
  dated(" 9", Named("42", 4, 3), ">=", "90, если " + early, Key("T42s4c3"), Fixed("90"), true);
  dated("10", Named("42", 4, 4), ">=", "90, если " + late, Key("T42s4c4"), Fixed("90"), false);
  for (int col : {3, 4})
    r.push_back(
        {.Rel = ": ", .Rule = [col](const TRatioValues &V, TRatioCheck &C) {
           const std::string text = V.Get(Cell("42", 5, col));
           // The register fields are required for cipher 91 and forbidden for the rest, so the
           // check passes when "must be filled" and "is empty" differ. Cipher 91 with text passes
           // and without it fails; cipher 071 without text passes and with text fails. The
           // relation is a colon because the right side is a demand in words, not a value.
           const bool own = Cipher(V) == 91;
           C.PreLabel =
               Described("11", {": "}, Named("42", 5, col),
                         Lines({"ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО,", "если показатель титульного",
                                "листа \"шифр страхователя, 1-я", "часть\" <> 091",
                                "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ,", "если показатель титульного",
                                "листа \"шифр страхователя, 1-я", "часть\" = 091"}));
           C.PreLabel.push_back(Shown("Шифр", V.Get("Шифр1")));
           C.Values = {{text, ":",
                        own ? "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ" : "ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО"}};
           // A field of blanks counts as empty (fault mended: taken as filled, a register entry
           // of blanks passed for cipher 091 and the file then carried no entry).
           C.Passed = own != StrTrim(text).empty();
         }});
  return {.Heading = {"Таблица 4.2. \"Расчет соответствия условий на право применения пониженного",
                      "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
                      "указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 июля",
                      "2009 г. N 212-ФЗ.  Для организаций, осуществляющих деятельность в области",
                      "информационных технологий\"."},
          .Outer = Section1,
          .When = Ticked("R1T42ok"),
          .Ratios = r};
}

// Ratios 1 and 2 are mirror cases: rows 1 and 2 must be 0 unless the cipher is 121, and above 0
// when it is. The percentage of row 3 is recomputed under every cipher, but its minimum of 70
// binds cipher 121 alone. With rows 1 and 2 at 2000 and 1300 the share is 65, which is correct as
// a sum and still fails ratio 5.
TRatioSection Table43() {
  std::vector<TRatio> r;
  for (int row : {1, 2})
    r.push_back(Compare(" 1", Named("43", row, 3), "=", NotCipherPrefix + "<> 121",
                        Key(Cell("43", row, 3)), Fixed("0"), CipherIs(121, false)));
  for (int row : {1, 2})
    r.push_back(Compare(" 2", Named("43", row, 3), ">", NotCipherPrefix + "= 121",
                        Key(Cell("43", row, 3)), Fixed("0"), CipherIs(121, true)));
  r.push_back(
      Compare(" 3", Named("43", 2, 3), "<=", Named("43", 1, 3), Key("T43s2c3"), Key("T43s1c3")));
  r.push_back(Compare(
      " 4", Named("43", 3, 3), "=", "Для таблицы 4.3 графы 3:\r(стр.2 / стр.1)*100", Key("T43s3c3"),
      [](const TRatioValues &V) { return Share(V.Num(), V.Get("T43s1c3"), V.Get("T43s2c3")); }));
  r.push_back(
      Compare(" 5", Named("43", 3, 3),
              ">=", "70, если показатель титульного\rлиста \"шифр страхователя, 1-я\rчасть\" = 121",
              Key("T43s3c3"), Fixed("70"), CipherIs(121, true)));
  return {.Heading = {"Таблица 4.3. \"Расчет соответствия условий на право применения пониженного",
                      "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
                      "указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 июля",
                      "2009 г. N 212-ФЗ\"."},
          .Outer = Section1,
          .When = Ticked("R1T43ok"),
          .Ratios = r};
}

// Column 4 carries figures for a full year, so its checks depend on the reporting period as well
// as on the cipher. Cipher 151 needs a positive total in row 1, column 3, while the separate kinds
// of income in rows 2 to 4 may be 0.
TRatioSection Table44(const TCheckEdition &E) {
  std::vector<TRatio> r;
  for (int row = 1; row <= 4; ++row)
    for (int col : {3, 4})
      r.push_back(Compare(" 1", Named("44", row, col), "=", NotCipherPrefix + "<> 151",
                          Key(Cell("44", row, col)), Fixed("0"), CipherIs(151, false)));
  r.push_back(Compare(" 2", Named("44", 1, 3), ">", NotCipherPrefix + "= 151", Key("T44s1c3"),
                      Fixed("0"), CipherIs(151, true)));
  // Adds the three kinds of income in one column. It returns a closure, so ratios 3 and 4 can use
  // it directly as a right-hand value, while the share below calls it at once with parts(Col)(V).
  const auto parts = [](int Col) {
    return [Col](const TRatioValues &V) {
      return V.Num().NumStrSum3(V.Get(Cell("44", 2, Col)), V.Get(Cell("44", 3, Col)),
                                V.Get(Cell("44", 4, Col)));
    };
  };
  r.push_back(Compare(" 3", Named("44", 1, 3), ">=", "Таб.4.4 графа 3: (Стр.2+3+4)", Key("T44s1c3"),
                      parts(3)));
  r.push_back(Compare(" 4", Named("44", 1, 4), ">=", "Таб.4.4 графа 4: (Стр.2+3+4)", Key("T44s1c4"),
                      parts(4)));
  // Column 4 must be 0 in every period but the annual one, whose code is 12. The number of this
  // ratio comes from the edition, since the forms do not agree on it.
  for (int row = 1; row <= 4; ++row)
    r.push_back(Compare(E.Table44YearNo.c_str(), Named("44", row, 4), "=",
                        "0, если расчет не за год", Key(Cell("44", row, 4)), Fixed("0"),
                        [](const TRatioValues &V) { return IntOfStr(V.Get("ПЕР")) != 12; }));
  const auto share = [&r, parts](const char *No, int Col) {
    r.push_back(Compare(No, Named("44", 5, Col), "=",
                        "Для таблицы 4.4 графы " + StrOfInt(Col) + ":\r((стр.2+3+4) / стр.1)*100",
                        Key(Cell("44", 5, Col)), [Col, parts](const TRatioValues &V) {
                          return Share(V.Num(), V.Get(Cell("44", 1, Col)), parts(Col)(V));
                        }));
  };
  share(" 6", 3);
  r.push_back(
      Compare(" 7", Named("44", 5, 3),
              ">=", "70, если показатель титульного\rлиста \"шифр страхователя, 1-я\rчасть\" = 151",
              Key("T44s5c3"), Fixed("70"), CipherIs(151, true)));
  share(" 8", 4);
  return {.Heading = {"Таблица 4.4. \"Расчет соответствия условий на право применения пониженного",
                      "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
                      "указанными в пункте 11 части 1 статьи 58 Федерального закона от 24 июля",
                      "2009 г. N 212-ФЗ.  Для некоммерческих организаций\"."},
          .Outer = Section1,
          .When = Ticked("R1T44ok"),
          .Ratios = r};
}

// Checks the patents list row by row and its totals against row 8 of table 3, so an edition with
// this table also needs that row. The section's own condition covers both parts here, unlike table
// 3.1, where the row check looks at its mark itself.
TRatioSection Table45() {
  std::vector<TRatio> r;
  r.push_back({.Each = [](const TRatioValues &V) {
    std::vector<TRatioCheck> out;
    int i = 0;
    for (const std::vector<std::string> &row : ListRows(V, "R1T45")) {
      const std::string n = StrOfInt(++i);
      // Printed columns 4 and 5, the two dates of a patent, are columns 3 and 4 of the stored row.
      // Each date gets a check of its own, so a patent with two rows yields four checks numbered
      // 2.
      for (const auto &[graph, col] : {std::pair{"4", size_t(3)}, {"5", size_t(4)}}) {
        TRatioCheck c{.No = " 2",
                      .Indicator = std::string("Таб.4.5 гр.") + graph + " строка " + n,
                      .Rel = "",
                      .Label = "Принадлежит расчетному периоду"};
        // The list keeps its dates with the year in front, so the first four characters are
        // enough: a date beginning "2013" in a report of 2014 fails. An empty date fails as well,
        // before anything is compared.
        const std::string year = StrLeft(At(row, col), 4), own = V.Get("ГОД");
        c.Values = {{year, "=", own}};
        c.Passed = !year.empty() && NumStrCompare(year, own) == 0;
        out.push_back(c);
      }
      out.push_back(DatesCheck(" 3", "Таб.4.5 гр.5\rстрока " + n, "Таб.4.5 гр.4\rстрока " + n,
                               At(row, 4), At(row, 3)));
    }
    return out;
  }});
  // As in table 3.1, printed and stored columns differ: 6, 7, 8 and 9 are list columns 5, 7, 8 and
  // 9. The table 3 column is the printed one less 3, so the total of column 6 is compared with
  // T3s8c3. The numbers run from 7 to 10.
  const std::pair<int, size_t> totals[] = {{6, 5}, {7, 7}, {8, 8}, {9, 9}};
  int n = 7;
  for (const auto &[graph, col] : totals) {
    const std::string t3 = "T3s8c" + StrOfInt(graph - 3);
    r.push_back({.No = PadL(StrOfInt(n++), 2),
                 .Indicator = "Таб.4.5 \"Итого\" гр." + StrOfInt(graph),
                 .Rel = "=",
                 .Label = "Таб.3 стр.8 гр." + StrOfInt(graph - 3),
                 .Rule = [col, t3](const TRatioValues &V, TRatioCheck &C) {
                   RatioCompare(C, ListTotal(V, "R1T45", col), V.Get(t3), NumStrCompare);
                 }});
  }
  return {.Heading = {"Таблица 4.5. \"Сведения, необходимые для применения пониженного тарифа",
                      "страховых взносов плательщиками страховых взносов, указанными в пункте 14",
                      "части 1 статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ"},
          .Outer = Section1,
          .When = Ticked("R1T45ok"),
          .Ratios = r};
}

// The ratios of this table repeat a few patterns over many columns, so they are driven by a small
// table of pattern, column and relation, and the helper turns each entry into the texts and values
// of a ratio.
TRatioSection Table5() {
  const auto row = [](int Row, int Col) { return "T5s" + StrOfInt(Row) + "c" + StrOfInt(Col); };
  std::vector<TRatio> r;
  int n = 1;
  // Numbers come from a counter, so an entry's place in the table below decides its printed
  // number, and inserting one renumbers those after it. The values are closures that copy the
  // column and the key builder, since both are gone once the section is returned.
  const auto add = [&](char Pattern, int Col, const char *Rel) {
    const std::string c = StrOfInt(Col);
    std::string left, right;
    TValue l, rv;
    switch (Pattern) {
    case 'A':
      left = "Ф-4 табл. 5 строка 3 графа\r" + c;
      right = "Ф-4 табл. 5 сумма строк 4 и 5\rграфы " + c;
      l = Key(row(3, Col));
      rv = [=](const TRatioValues &V) {
        return V.Num().NumStrAdd(V.Get(row(4, Col)), V.Get(row(5, Col)));
      };
      break;
    case '4':
    case '5':
      left = Col == 15 ? "Ф-4 табл. 5 строка 3 графа\r15" : "Ф-4 табл. 5 строка 3 графа " + c;
      right = std::string("Ф-4 табл. 5 строка ") + Pattern + " графа " + c;
      l = Key(row(3, Col));
      // The pattern character doubles as the row number: '4' less '0' is row 4, compared with row
      // 3 of the same column.
      rv = Key(row(Pattern - '0', Col));
      break;
    case 'C':
    case 'E':
      left = "Ф-4 табл. 5 строка 7 графа\r" + c;
      right = Pattern == 'C' ? "Ф-4 табл. 5 сумма строк 1, 2,\r3, 6 графы " + c
                             : "Ф-4 табл. 5 сумма строк 1 и 2\rграфы " + c;
      l = Key(row(7, Col));
      if (Pattern == 'C' || Col == 18)
        rv = [=](const TRatioValues &V) {
          return V.Num().NumStrAdd(V.Num().NumStrAdd(V.Get(row(1, Col)), V.Get(row(2, Col))),
                                   V.Num().NumStrAdd(V.Get(row(3, Col)), V.Get(row(6, Col))));
        };
      else
        rv = [=](const TRatioValues &V) {
          return V.Num().NumStrAdd(V.Get(row(1, Col)), V.Get(row(2, Col)));
        };
      break;
    default: // 'D'
      left = "Ф-4 табл. 5 строка 7 графа\r" + c;
      right = "Ф-4 табл. 5 строка 1 графа " + c;
      l = Key(row(7, Col));
      rv = Key(row(1, Col));
    }
    r.push_back(Compare("", left, Rel, right, l, rv));
    r.back().No = PadL(StrOfInt(n++), 2);
  };
  // For columns 3, 6, 9 and 15 three entries together give row 3 a range: no more than rows 4 and
  // 5 together and no less than either. With 6 in row 4 and 4 in row 5, values from 6 to 10 pass.
  // The columns marked 'A' with "=" must add up exactly. The first 'C' entry is the 21st and so
  // prints as number 21.
  const struct {
    char Pattern;
    int Col;
    const char *Rel;
  } table[] = {{'A', 3, "<="},  {'4', 3, ">="},  {'5', 3, ">="},  {'A', 4, "="},  {'A', 5, "="},
               {'A', 6, "<="},  {'4', 6, ">="},  {'5', 6, ">="},  {'A', 7, "="},  {'A', 8, "="},
               {'A', 9, "<="},  {'4', 9, ">="},  {'5', 9, ">="},  {'A', 10, "="}, {'A', 11, "="},
               {'A', 15, "<="}, {'4', 15, ">="}, {'5', 15, ">="}, {'A', 16, "="}, {'A', 17, "="},
               {'C', 3, "="},   {'C', 5, "="},   {'C', 6, "="},   {'C', 8, "="},  {'C', 9, "="},
               {'C', 11, "="},  {'D', 12, "="},  {'D', 14, "="},  {'C', 15, "="}, {'C', 17, "="},
               {'E', 18, "="},  {'E', 20, "="}};
  for (const auto &t : table)
    add(t.Pattern, t.Col, t.Rel);
  return {.Heading = {"Таблица 5. \"Расшифровка выплат, произведенных за счет средств,",
                      "финансируемых из федерального бюджета\""},
          .Outer = Section1,
          .Ratios = r};
}

// Checks the tariff and the base for accident insurance. Rows 3 to 5 are the months, row 2 their
// sum and row 1 the total since the start of the year, which leans on the carried "T6s1B" cells
// outside the first quarter. The numbers are written by hand and leave out 4, 9 and 12.
TRatioSection Table6() {
  std::vector<TRatio> r;
  r.push_back(Compare(" 1", "Таблица 6 графа 10", "=",
                      "Ф-4 раздел 2 таблица 6\rгр.6 *(1- гр.7/100 + гр.9/100)", Key("T6s1c10"),
                      [](const TRatioValues &V) {
                        const TLxNumRules &N = V.Num();
                        // The discount lowers the base rate and the surcharge raises it, both
                        // being percentages of the rate itself. A rate of 1.00 with a discount of
                        // 40 and no surcharge gives 1 * (1 - 0.40 + 0) = 0.60. The result is
                        // rounded to two decimals before it is compared.
                        return N.StrOfFloat(2, N.FloatOfStr(V.Get("T6s1c6")) *
                                                   (1 - N.FloatOfStr(V.Get("T6s1c7")) / 100 +
                                                    N.FloatOfStr(V.Get("T6s1c9")) / 100));
                      }));
  // Adds the sign check and the running total for one column. With 300 in row 2 and 700 carried,
  // row 1 must be 1000 for a later period and 300 for the first quarter.
  const auto column = [&r](const char *NoSign, const char *NoSum, int Col) {
    const std::string c = StrOfInt(Col);
    r.push_back(
        Compare(NoSign, "Таблица 6 строка 1 графа " + c, ">=", "0", Key("T6s1c" + c), Fixed("0")));
    r.push_back(Compare(NoSum, "Таблица 6 строка 1 графа " + c, "=",
                        "а) Если расчет за 1-й квартал:\rтаблица 6 строка 2 графа " + c +
                            "\rб) Если за другой период:\rтаблица 6 строка 2 графа " + c +
                            " +\rтаблица 6 строка 1 графа " + c + " за\rпредыдущий отчетный период",
                        Key("T6s1c" + c), [c](const TRatioValues &V) {
                          return FirstQuarter(V)
                                     ? V.Get("T6s2c" + c)
                                     : V.Num().NumStrAdd(V.Get("T6s2c" + c), V.Get("T6s1Bc" + c));
                        }));
  };
  column(" 2", " 3", 3);
  column(" 5", " 6", 4);
  const std::string left7 = "Ф-4 раздел 2 табл. 6 строка\r1 графы 4",
                    right7 = "Ф-4 раздел 2 табл. 6 строка 1\rграфы 3";
  // The relation is drawn over two lines, "< " above "= ", which needs a prepared description in
  // place of the usual indicator and label. The rule still compares with "<=", so the drawing and
  // the relation have to be changed together.
  r.push_back({.Rel = "<=",
               .Rule =
                   [=](const TRatioValues &V, TRatioCheck &C) {
                     RatioCompare(C, V.Get("T6s1c4"), V.Get("T6s1c3"), NumStrCompare);
                   },
               .PreLabel = Described(" 7", {"< ", "= "}, left7, right7)});
  r.push_back({.No = " 8",
               .Indicator = "Ф-4 раздел 2 табл. 6 строка\r1 графа 4",
               .Rel = "=",
               .Label = Lines({"0, если", "показатель Титульного листа,",
                               "\"из них:работающих инвалидов\"", "= 0"}),
               .Rule = [](const TRatioValues &V, TRatioCheck &C) {
                 const std::string v = V.Get("T6s1c4");
                 // When the title page counts working disabled persons, the value is compared with
                 // itself and passes. Without them it is compared with 0, so 250.00 in column 4
                 // passes with 3 disabled persons and fails with none.
                 RatioCompare(C, v, NumStrNonZero(V.Get("ИНВ")) ? v : "0", NumStrCompare);
               }});
  column("10", "11", 5);
  for (int col : {3, 4, 5}) {
    const std::string c = StrOfInt(col);
    r.push_back(Compare(
        PadL(StrOfInt(10 + col), 2).c_str(), "Ф-4 раздел 2 табл. 6 строка\r2 графы " + c, "=",
        "Ф-4 раздел 2 табл. 6 сумма\rстрок 3, 4, 5 графы " + c, Key("T6s2c" + c),
        [c](const TRatioValues &V) {
          return V.Num().NumStrSum3(V.Get("T6s3c" + c), V.Get("T6s4c" + c), V.Get("T6s5c" + c));
        }));
  }
  return {.Heading = {"Таблица 6. \"База для начисления страховых взносов\""},
          .Outer = Section2,
          .Ratios = r};
}

// Follows the same balance as table 1 for accident insurance, again with "c1d1", "c1d2" and "B"
// keys. RatiosOf leaves this table's numbers right-aligned, so the blank in front of a one-digit
// number is part of the printed form.
TRatioSection Table7() {
  std::vector<TRatio> r;
  const auto c3 = [](int Row) { return "T7s" + StrOfInt(Row) + "c3"; };
  // The stored "B" cell is compared in both cases and Before merely names the source in the text:
  // at the turn of the year the carried figure comes from row 15 for row 1, and from row 9 for row
  // 10.
  const auto previous = [&](const char *No, int Row, int Before) {
    const std::string n = StrOfInt(Row);
    r.push_back(Compare(No, "Таблица 7 строка " + n + " графа 3", "=",
                        "а) Если расчет за 1-й квартал:\rтаблица 7 строка " + StrOfInt(Before) +
                            " графа 3 за\rпредыдущий расчетный период\rб) Если за другой "
                            "период:\rтаблица 7 строка " +
                            n + " графа 3 за\rпредыдущий отчетный период",
                        Key(c3(Row)), Key("T7s" + n + "B")));
  };
  const auto start = [&](const char *No, int Row) {
    const std::string n = StrOfInt(Row);
    r.push_back(Compare(No,
                        "Таблица 7 строка " + n +
                            " графа 1,\rпоказатель \"на начало\rотчетного "
                            "периода\"",
                        "=",
                        "а) Если расчет за 1-й квартал:\r0\rб) Если за другой период:\rтаблица 7 "
                        "строка " +
                            n + " графа 3 за\rпредыдущий отчетный период",
                        Key("T7s" + n + "c1d1"), [n](const TRatioValues &V) {
                          return FirstQuarter(V) ? std::string("0") : V.Get("T7s" + n + "B");
                        }));
  };
  const auto months = [&](const char *No, int Row, const char *Left, const char *Third) {
    const std::string n = StrOfInt(Row);
    r.push_back(Compare(No, std::string(Left) + n + " графы 3", "=",
                        "Ф-4 раздел" + std::string(Row == 2 ? "а" : "") + " 2 табл. 7 строки " + n +
                            "\rграфы 1 сумма \"за последние\r" + Third +
                            "\rплюс \"на начало отчетного\rпериода\"",
                        Key(c3(Row)), Sum({"T7s" + n + "c1d1", "T7s" + n + "c1d2"})));
  };
  // Used twice with the rows swapped, for the fund's debt in row 9 and the payer's debt in row 15.
  // With row 8 at 900 and row 14 at 650, row 9 must be 0 and row 15 must be 250, so ratio 17 holds
  // as 900 + 0 = 650 + 250.
  const auto positive = [](const std::string &A, const std::string &B) {
    return [A, B](const TRatioValues &V) {
      return NumStrCompare(V.Get(A), V.Get(B)) > 0 ? V.Num().NumStrSub(V.Get(A), V.Get(B))
                                                   : std::string("0");
    };
  };
  previous(" 1", 1, 15);
  start(" 2", 2);
  months(" 3", 2, "Ф-4 раздел 2 табл. 7 строка\r", "три месяца  отчетного периода\"");
  r.push_back(Compare(
      " 6", "Ф-4 раздел 2 табл. 7 строка\r8 графы 3", "=",
      "Ф-4 раздел 2 табл. 7 сумма\rстрок (1 - 7) графы 3", Key(c3(8)), [c3](const TRatioValues &V) {
        return V.Num().NumStrSum3(V.Num().NumStrSum3(V.Get(c3(1)), V.Get(c3(2)), V.Get(c3(3))),
                                  V.Num().NumStrSum3(V.Get(c3(4)), V.Get(c3(5)), V.Get(c3(6))),
                                  V.Get(c3(7)));
      }));
  r.push_back(
      Compare(" 7", "Ф-4 раздел 2 табл. 7 строка\r9 графы 3", "=",
              Lines({"а) Если таб.7 стр.14 графа 3 >", "   таблица 7 строка 8 графа 3:",
                     "таблица 7 строка 14 графа 3 -", "таблица 7 строка 8 графа 3",
                     "б) Если таб.7 стр.14 графа 3<=", "   таблица 7 строка 8 графа 3:", "0"}),
              Key(c3(9)), positive(c3(14), c3(8))));
  previous(" 8", 10, 9);
  start(" 9", 11);
  months("10", 11, "Ф-4 раздел 2 табл. 7 строка\r", "три месяца отчетного периода\"");
  // Row 11 is tied twice: to its own opening amount and last three months, and to the closing row
  // of table 8. Correcting one of the two tables alone makes this ratio fail.
  r.push_back(Compare("11", "Ф-4 раздел 2 табл. 7 строка\r11 графы 3", "=",
                      "Ф-4 раздел 2 табл. 8 строка 10\rграфы 4", Key(c3(11)), Key("T8s10c4")));
  start("12", 12);
  months("13", 12, "Ф-4 раздел 2 табл. 7 строки\r", "три месяца отчетного периода\"");
  r.push_back(Compare("14", "Ф-4 раздел 2 табл. 7 строка\r14 графы 3", "=",
                      "Ф-4 раздел 2 табл. 7 сумма\rстрок (10 + 11 + 12 + 13)\rграфы 3", Key(c3(14)),
                      [c3](const TRatioValues &V) {
                        return V.Num().NumStrAdd(V.Num().NumStrAdd(V.Get(c3(10)), V.Get(c3(11))),
                                                 V.Num().NumStrAdd(V.Get(c3(12)), V.Get(c3(13))));
                      }));
  r.push_back(Compare("15", "Ф-4 раздел 2 табл. 7 строка\r15 графы 3", "=",
                      Lines({"а) Если таб.7 стр.8 графа 3 >", "   таб.7 строка 14 графа 3:",
                             "таблица 7 строка 8 графа 3 \x96", "таблица 7 строка 14 графа 3",
                             "б) Если таб.7 стр.8 графа 3 <=", "   таб.7 строка 14 графа 3:", "0"}),
                      Key(c3(15)), positive(c3(8), c3(14))));
  r.push_back(Compare("16", "Ф-4 раздел 2 табл. 7 строки\r16 графы 3",
                      "<=", "Ф-4 раздел 2 табл. 7 строки 15\rграфы 3", Key(c3(16)), Key(c3(15))));
  r.push_back(Compare("17", "Ф-4 раздел 2 табл. 7 сумма\rстрок (8 + 9) графы 3", "=",
                      "Ф-4 раздел 2 табл. 7 сумма\rстрок (14 + 15) графы 3", Sum({c3(8), c3(9)}),
                      Sum({c3(14), c3(15)})));
  return {.Heading = {"Таблица 7. \"Расчеты по обязательному социальному страхованию",
                      "от несчастных случаев на производстве и профессиональных заболеваний\""},
          .Outer = Section2,
          .Ratios = r};
}

// Rows 1, 4 and 7 may exceed the rows beneath them, which single out some of their expenses, hence
// ">=" and not "=". Only the sum of column 4 in row 10 is exact, and that is the figure table 7
// takes into its row 11.
TRatioSection Table8() {
  std::vector<TRatio> r;
  const auto c = [](int Row, int Col) { return "T8s" + StrOfInt(Row) + "c" + StrOfInt(Col); };
  const auto left = [](int Row, int Col) {
    return "Ф-4 раздел 2 табл. 8 строки\r" + StrOfInt(Row) + " графы " + StrOfInt(Col);
  };
  int n = 1;
  // The counter gives numbers 1 to 4 here and 5 and 6 in the next loop, row before column: row 4,
  // column 3 is number 3. The ratio after the loops has its number 7 written out, so a row or
  // column added to a loop makes them clash.
  for (const auto &[row, a, b] : {std::tuple{1, 2, 3}, {4, 5, 6}})
    for (int col : {3, 4})
      r.push_back(Compare(PadL(StrOfInt(n++), 2).c_str(), left(row, col), ">=",
                          "Ф-4 раздел 2 табл. 8 сумма\rстрок (" + StrOfInt(a) + ", " + StrOfInt(b) +
                              ") графы " + StrOfInt(col),
                          Key(c(row, col)), Sum({c(a, col), c(b, col)})));
  for (int col : {3, 4})
    r.push_back(Compare(PadL(StrOfInt(n++), 2).c_str(), left(7, col),
                        ">=", "Ф-4 раздел 2 табл. 8 строки 8\rграфы " + StrOfInt(col),
                        Key(c(7, col)), Key(c(8, col))));
  r.push_back(Compare(" 7", left(10, 4), "=",
                      "Ф-4 раздел 2 табл. 8 сумма\rстрок (1, 4, 7, 9) графы 4", Key(c(10, 4)),
                      [c](const TRatioValues &V) {
                        return V.Num().NumStrAdd(V.Num().NumStrAdd(V.Get(c(1, 4)), V.Get(c(4, 4))),
                                                 V.Num().NumStrAdd(V.Get(c(7, 4)), V.Get(c(9, 4))));
                      }));
  return {.Heading = {"Таблица 8. \"Расходы по обязательному социальному страхованию",
                      "от несчастных случаев на производстве и профессиональных заболеваний",
                      "с начала года\""},
          .Outer = Section2,
          .Ratios = r};
}

TRatioSection Table9(const TCheckEdition &E) {
  const auto left = [](int Row) {
    return "Ф-4 раздел 2 табл. 9 строка\r" + StrOfInt(Row) + " графы 3";
  };
  std::vector<TRatio> r = {
      Compare(" 1", left(2), "<=", "Ф-4 раздел 2 табл. 9 строки 1\rграфы 3", Key("T9s2c3"),
              Key("T9s1c3")),
      Compare(" 2", left(4), "=", "Ф-4 раздел 2 табл. 9 сумма\rстрок (1, 3) графы 3", Key("T9s4c3"),
              Sum({"T9s1c3", "T9s3c3"})),
      Compare(" 3", left(5), "<=", "Ф-4 раздел 2 табл. 9 строки 4\rграфы 3", Key("T9s5c3"),
              Key("T9s4c3")),
  };
  // An edition may draw "<=" over two lines. The description is then prepared from the ratio's own
  // number and texts, which leaves the comparison as it was; ratio 2, an equality, is not touched.
  if (E.Table9Split)
    for (TRatio &t : r)
      if (t.Rel == "<=")
        t.PreLabel = Described(t.No, {"< ", "= "}, t.Indicator, t.Label);
  return {.Heading = {"Таблица 9. \"Численность пострадавших (застрахованных) по страховым",
                      "случаям, произошедшим (впервые установленным)",
                      "в отчетном периоде (человек)\""},
          .Outer = Section2,
          .Ratios = r};
}

TRatioSection Table10(const TCheckEdition &E) {
  const std::string harmful = Lines({"листа \"из них: работающих", "занятых на работах с вредными",
                                     "и (или) опасными производ-", "ственными факторами\" "});
  // Condition on the number of workers in harmful conditions: zero for ratio 4, above zero for
  // ratio 5. The two never apply together.
  const auto harm = [](bool Above) {
    return [Above](const TRatioValues &V) {
      const int c = NumStrCompare(V.Get("ВРУС"), "0");
      return Above ? c > 0 : c == 0;
    };
  };
  std::vector<TRatio> r = {
      Compare(" 1", "Таб.10 стр.1 гр.3", ">=", "Таб.10 стр.1 гр.4", Key("T10s1k3"), Key("T10s1k4")),
      Compare(" 2", "Таб.10 стр.1 гр.4", ">=", "Таб.10 стр.1 (гр.5 + гр.6)", Key("T10s1k4"),
              Sum({"T10s1k5", "T10s1k6"})),
      Compare(" 3", "Таб.10 стр.2 гр.7", ">=", "Таб.10 стр.2 гр.8", Key("T10s2k7"), Key("T10s2k8")),
      Compare(" 4", "Таб.10 стр.2 гр.7", "=", "0, если показатель титульного\r" + harmful + "= 0",
              Key("T10s2k7"), Fixed("0"), harm(false)),
      Compare(" 5", "Таб.10 стр.2 гр.7", ">", "0, если показатель титульного\r" + harmful + "> 0",
              Key("T10s2k7"), Fixed("0"), harm(true)),
  };
  // Cuts off the two ratios that depend on harmful conditions for an edition without them. They
  // must therefore remain the last two of the list.
  if (!E.Table10Harm)
    r.resize(3);
  return {.Heading = {"Таблица 10. \"Сведения по аттестации рабочих мест по условиям труда и",
                      "проведенным обязательным  предварительным и периодическим  медицинским",
                      "осмотрам работников на начало года\""},
          .Outer = Section2,
          .Ratios = r};
}

} // namespace

// The values that make the shared builders into the 2014 form. The object is static, so the
// references handed out stay valid for the life of the program. Its year and first period decide
// which reports CheckRun accepts, and Before and After are the texts shown for the reports it
// turns away.
const TCheckEdition &Check2014() {
  static const TCheckEdition e{
      .Year = 2014,
      .FirstPeriod = "03",
      .Before = "\rДанная форма применяется,\rначиная с отчетности за 1 квартал 2014 года!\r\r"
                "Приказ Министерства труда и социальной\rзащиты России от 11.02.2014 №94н.\r",
      .After = "\rНачиная с отчетности за 1 квартал 2015 года\rдолжна применяться новая "
               "форма!\r\rПриказ ФСС России от 26.02.2015 №59.\r",
      .Table3Row8 = true,
      .Table45 = true,
      .Table10Harm = true,
      .Table44YearNo = " 5",
      .Table42Least = "7",
      .Table9Split = false};
  return e;
}

namespace {

// The forms number the ratios from table 3.1 on flush left ("1 ", "10"), all but table 7's,
// whose one-digit numbers stay right-aligned (" 1").
std::string NoLeft(const std::string &No) {
  // Moves the blank from the front to the back, " 5" becoming "5 ", so the width stays two places.
  // "10", an empty number and one already flush left come back unchanged, which makes a second
  // pass harmless.
  return No.size() == 2 && No[0] == ' ' ? No.substr(1) + " " : No;
}
// Works for a ratio and for a finished check alike, as both have a number and prepared lines. A
// prepared description starts with the number in its first two places; replacing exactly those two
// keeps the bars behind them in line.
template <class T> void NoLeftIn(T &C) {
  C.No = NoLeft(C.No);
  if (!C.PreLabel.empty())
    C.PreLabel[0].replace(0, 2, NoLeft(C.PreLabel[0].substr(0, 2)));
}
// A number can arise in three places, and each is treated: in the ratio itself, in a description a
// rule writes when it runs, and in the checks an Each rule returns. Leaving one out would mix both
// alignments within a table.
void NumbersLeft(TRatioSection &T) {
  for (TRatio &r : T.Ratios) {
    NoLeftIn(r);
    if (r.Rule)
      r.Rule = [rule = r.Rule](const TRatioValues &V, TRatioCheck &C) {
        rule(V, C);
        NoLeftIn(C);
      };
    if (r.Each)
      r.Each = [each = r.Each](const TRatioValues &V) {
        std::vector<TRatioCheck> checks = each(V);
        for (TRatioCheck &c : checks)
          NoLeftIn(c);
        return checks;
      };
  }
}

} // namespace

// Puts the sections in the order of the form. The title page, tables 1 to 3 and table 7 go in as
// built; the rest pass through NumbersLeft first. A new table must be placed in the right group as
// well as in the right position.
std::vector<TRatioSection> RatiosOf(const TCheckEdition &E) {
  std::vector<TRatioSection> s = {Title(E), Table1(E), Table2(), Table3(E)};
  std::vector<TRatioSection> left = {Table31(),  Table4(),  Table41(),
                                     Table42(E), Table43(), Table44(E)};
  if (E.Table45)
    left.push_back(Table45());
  for (TRatioSection t : {Table5(), Table6()})
    left.push_back(std::move(t));
  for (TRatioSection &t : left) {
    NumbersLeft(t);
    s.push_back(std::move(t));
  }
  s.push_back(Table7());
  for (TRatioSection t : {Table8(), Table9(E), Table10(E)}) {
    NumbersLeft(t);
    s.push_back(std::move(t));
  }
  return s;
}

// Built at the first call and kept from then on. The list is shared and constant, so a form that
// needs another layout takes its own vector from RatiosOf and gives that to OlderReportLay.
const std::vector<TRatioSection> &Ratios() {
  static const std::vector<TRatioSection> s = RatiosOf(Check2014());
  return s;
}

namespace {

// The headings as the older forms lay them out, by their first words ("S1", "S2": the parts').
const std::vector<std::pair<std::string, std::vector<std::string>>> &OlderHeadings() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> t = {
      {"Информационные",
       {"               Информационные показатели титульного листа                ¦"}},
      {"S1",
       {"      Раздел I. Расчет по начисленным, уплаченным страховым взносам      ¦",
        "        на обязательное социальное страхование на случай временной       ¦",
        "               нетрудоспособности и в связи с материнством               ¦",
        "                       и произведенными расходами                        ¦"}},
      {"Таблица 1.",
       {" Таблица 1. \"Расчеты по обязательному социальному страхованию на случай  ¦",
        "         временной нетрудоспособности и в связи с материнством\"          ¦"}},
      {"Таблица 2.",
       {" Таблица 2. \"Расходы по обязательному социальному страхованию на случай  ¦",
        "         временной нетрудоспособности и в связи с материнством\"          ¦"}},
      {"Таблица 3.",
       {"        Таблица 3. \"Расчет базы для начисления страховых взносов\"        ¦"}},
      {"Таблица 3.1.",
       {"    Таблица 3.1. \"Сведения, необходимые для применения плательщиками     ¦",
        " страховых взносов пониженного тарифа страховых взносов, установленного  ¦",
        "   частью 2 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\"   ¦"}},
      {"Таблица 4.",
       {" Таблица 4. \"Расчет соответствия условий на право применения пониженного ¦",
        "  тарифа для уплаты страховых взносов плательщиками страховых взносов -  ¦",
        "  общественными организациями инвалидов,  указанными в пункте 3 части 1  ¦",
        "       статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\"        ¦"}},
      {"Таблица 4.1.",
       {"Таблица 4.1. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 3 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "  2009 г. N 212-ФЗ. Для организаций, уставный капитал которых полностью  ¦",
        "         состоит из вкладов общественных организаций инвалидов\".         ¦"}},
      {"Таблица 4.2.",
       {"Таблица 4.2. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "2009 г. N 212-ФЗ.  Для организаций, осуществляющих деятельность в области¦",
        "                       информационных технологий\".                       ¦"}},
      {"Таблица 4.3.",
       {"Таблица 4.3. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        "  указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "                           2009 г. N 212-ФЗ\".                            ¦"}},
      {"Таблица 4.4.",
       {"Таблица 4.4. \"Расчет соответствия условий на право применения пониженного¦",
        "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  ¦",
        " указанными в пункте 11 части 1 статьи 58 Федерального закона от 24 июля ¦",
        "           2009 г. N 212-ФЗ.  Для некоммерческих организаций\".           ¦"}},
      {"Таблица 5.",
       {"     Таблица 5. \"Расшифровка выплат, произведенных за счет средств,      ¦",
        "                 финансируемых из федерального бюджета\"                  ¦"}},
      {"S2",
       {"     Раздел II. Расчет по начисленным, уплаченным страховым взносам      ¦",
        "      на обязательное социальное страхование от несчастных случаев       ¦",
        "        на производстве и профессиональных заболеваний и расходов        ¦",
        "                   на выплату социального обеспечения                    ¦"}},
      {"Таблица 6.",
       {"           Таблица 6. \"База для начисления страховых взносов\"            ¦"}},
      {"Таблица 7.",
       {"      Таблица 7. \"Расчеты по обязательному социальному страхованию       ¦",
        "  от несчастных случаев на производстве и профессиональных заболеваний\"  ¦"}},
      {"Таблица 8.",
       {"      Таблица 8. \"Расходы по обязательному социальному страхованию       ¦",
        "  от несчастных случаев на производстве и профессиональных заболеваний   ¦",
        "                            с начала года\"                               ¦"}},
      {"Таблица 9.",
       {"   Таблица 9. \"Численность пострадавших (застрахованных) по страховым    ¦",
        "              случаям, произошедшим (впервые установленным)              ¦",
        "                      в отчетном периоде (человек)\"                       ¦"}},
      {"Таблица 10.",
       {"  Таблица 10. \"Сведения по аттестации рабочих мест по условиям труда и   ¦",
        " проведенным обязательным  предварительным и периодическим  медицинским  ¦",
        "                 осмотрам работников на начало года\"                     ¦"}},
  };
  return t;
}

std::vector<std::string> OlderHeading(const std::string &Text) {
  for (const auto &[key, lines] : OlderHeadings())
    if (Text.starts_with(key + " ") || Text == key)
      return lines;
  return {};
}

} // namespace

std::string OlderOuter(const std::string &Outer) {
  if (Outer != Section1 && Outer != Section2)
    return Outer;
  std::string t;
  for (const std::string &l : OlderHeading(Outer == Section1 ? "S1" : "S2"))
    t += (t.empty() ? "" : "\r") + l;
  return t;
}

// Changes the sections in place: headings, section titles and the descriptions of a few ratios in
// table 1. It expects the sections as RatiosOf delivers them, because it finds headings by their
// first words and ratios by their label text.
void OlderReportLay(std::vector<TRatioSection> &Sections, bool Table9Quoted) {
  for (TRatioSection &t : Sections) {
    if (!t.Heading.empty())
      if (std::vector<std::string> h = OlderHeading(StrTrim(t.Heading[0])); !h.empty()) {
        // Some forms print the last line of table 9's heading without the closing quotation mark.
        // The mark gives way to a blank, so the bar stays at the same place.
        if (!Table9Quoted && StrTrim(t.Heading[0]).starts_with("Таблица 9."))
          h.back() = "                      в отчетном периоде (человек)                       " +
                     std::string(1, Bar);
        t.Heading = h;
        // The replaced lines carry their own blanks, and centring them again would move the
        // closing bar.
        t.Centred = false;
      }
    t.Outer = OlderOuter(t.Outer);
    for (TRatio &r : t.Ratios)
      for (const char *row : {"10", "11"}) {
        const std::string wide = std::string("таблица 1 строка ") + row + " графа 3 за";
        // This finds ratios 18 and 19 of table 1, whose labels name row 10 or 11 as last year's
        // source. That line fills its column completely and is printed one place wider in the
        // older layout, so the description is prepared here and a blank put in before its last
        // bar. Ratios that already have a prepared description are passed over.
        if (r.PreLabel.empty() && !r.Indicator.empty() &&
            r.Label.find(wide + "\r") != std::string::npos) {
          r.PreLabel = Described(r.No, {r.Rel}, r.Indicator, r.Label);
          for (std::string &l : r.PreLabel)
            if (l.find(Bar + wide + Bar) != std::string::npos)
              l.insert(l.size() - 1, " ");
        }
      }
  }
}

// The wording and layout of the result used when the caller of RatiosRun names none; a form with
// another look passes its own.
const TCheckLook &CheckLook() {
  static const TCheckLook look{
      .Passed = "ИСТИНА",
      .Failed = "ОШИБКА",
      .Ask600 = true,
      .CutValues = true,
      .Head = {},
      .TrimPieces = false,
      .WrapValues = false,
  };
  return look;
}

// Brings the title fields to the form in which the ratios compare them, writing back to the report
// itself. Codes get leading zeros, so a cipher of "71" becomes "071" and a second part of "1"
// becomes "01", and counts lose theirs, "0012" becoming "12".
void TitleTidy(TFssReport &R) {
  // Each text read past its blanks: a cipher typed " 71" would be rewritten "000". A field left
  // alone only while nothing is typed in it: one of blanks is filled as well.
  const std::map<std::string, std::string> typed = R.TypedTexts();
  const auto filled = [&typed](const char *Key) {
    const auto it = typed.find(Key);
    return it != typed.end() && !it->second.empty();
  };
  const auto digits = [&R, &filled](const char *Key, int N, bool KeepEmpty) {
    const std::string t = R.Title(Key);
    // The typed text decides merely whether the field is rewritten, while the new value comes from
    // the title field. With KeepEmpty an untouched field stays empty; without it the field is
    // padded out in any case.
    if (!KeepEmpty || filled(Key))
      R.TitleSet(Key, StrPadLeft(StrOfInt(IntOfStr(t)), '0', N));
  };
  digits("НКР", 3, false);
  digits("МЕЖ", 2, true);
  digits("ГОД", 4, false);
  // The report keeps the year in a second place too. It is copied after the rewriting, so both
  // hold the same four digits.
  R.Values[dvYear] = R.Title("ГОД");
  digits("Шифр1", 3, false);
  digits("Шифр2", 2, true);
  digits("Шифр3", 2, true);
  for (const char *count : {"ЧСЛ", "ЖЕН", "ИНВ", "ВРУС"})
    R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
  for (const char *count : {"СТЦ", "ДКУ"})
    if (filled(count))
      R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
}

bool RatiosRun(TFssReport &R, bool Show, const std::vector<TRatioSection> &Sections) {
  return RatiosRun(R, Show, Sections, CheckLook());
}

// Gathers everything the rules may ask for and passes it to the checker; the result is what its
// Show returns. It does no tidying of its own, so a caller other than CheckRun has to normalise
// the report first.
bool RatiosRun(TFssReport &R, bool Show, const std::vector<TRatioSection> &Sections,
               const TCheckLook &Look) {
  std::map<std::string, std::string> values = R.ValuesWithTyped();
  // The period is no title field of its own here, so it is added under the key the rules read,
  // replacing whatever stood there.
  values["ПЕР"] = R.PeriodCode();
  TFssCheck check(Look);
  // A key without a value is answered with an empty text and not with an error, so a misspelt key
  // in a rule goes unnoticed and compares as an empty cell. The reader refers to the local map,
  // which has to outlive the run below.
  TRatioValues v{.Get = [&values](const std::string &K) { return values[K]; },
                 .NumRules = R.Edition.NumRules};
  for (const auto &l : R.RowLists) {
    // Rows and totals are filed under the list's name, "R1T31" for the disabled persons, which is
    // the name the rules of tables 3.1 and 4.5 ask for. The totals are those the window shows, not
    // a fresh sum.
    v.Lists[l->Columns.Name] = l->Rows();
    v.Totals[l->Columns.Name] = l->TotalsShown();
  }
  check.Run(Sections, v);
  return check.Show(Show);
}

bool CheckRun(TFssReport &R, bool Show) { return CheckRun(R, Show, Check2014(), Ratios()); }

// The year is read after TitleTidy has rewritten it. For the 2014 form a report of 2013 ends with
// the Before text and one of 2015 with the After text; both return false without running a ratio.
// If an edition started at "06", its own year with period "03" would count as early too.
bool CheckRun(TFssReport &R, bool Show, const TCheckEdition &E,
              const std::vector<TRatioSection> &Sections) {
  R.CheckNormalize();
  TitleTidy(R);
  const int year = IntOfStr(R.Title("ГОД"));
  const bool early =
      year < E.Year || (year == E.Year && IntOfStr(R.PeriodCode()) < IntOfStr(E.FirstPeriod));
  if (early || year > E.Year) {
    MsgCancelTextLast("Внимание!", "Отмена", early ? E.Before : E.After);
    return false;
  }
  return RatiosRun(R, Show, Sections);
}

} // namespace fss::f2014
