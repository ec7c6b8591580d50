// The check sections of the 2017 forms.
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxStr.h"

#include <memory>

namespace fss::f2017 {

namespace {

// Only the steps that multiply by a tariff or a percentage go through binary floating point; plain
// sums and differences stay decimal texts, so kopecks are not disturbed.
long double F(const TRatioValues &V, const std::string &Key) { return FloatOfStr(V.Get(Key)); }
// Brings a computed amount back to a decimal text with two places, the form in which the
// comparisons and NumStrAdd below take it.
std::string Rnd(long double X) { return StrOfFloat(2, X); }
// The period is matched as the exact text "03"; any other value, an empty one included, is handled
// as a later period.
bool FirstQuarter(const TRatioValues &V) { return V.Get("ПЕР") == "03"; }

// Adds cells as decimal texts, starting from "0" so that the result is a number even for an empty
// list. A key the form does not have comes from Get as an empty string, which lets one list of
// keys serve forms with and without rows 1.1 and 14.1.
std::string Sum(const TRatioValues &V, std::initializer_list<const char *> Keys) {
  std::string s = "0";
  for (const char *k : Keys)
    s = NumStrAdd(s, V.Get(k));
  return s;
}

// Totals one column of table 1.1 over the rows of the list. Without rows the total is "0", not an
// empty text, so it can stand as the left side of a comparison.
std::string RowsSum(const TRatioValues &V, const std::string &Key) {
  std::string s = "0";
  for (const auto &row : V.Rows)
    s = NumStrAdd(s, V.RowGet(row, Key));
  return s;
}

// What a debt comes to when the first is above the second, else 0.
std::string Excess(const std::string &A, const std::string &B, TNumCompare Compare) {
  // The test is strict, so equal amounts give "0". Checks 7 and 21 call this with rows 8 and 18
  // swapped: with row 18 = 500 and row 8 = 300, row 9 is expected to be 200 and row 19 to be 0.
  // The comparison is the form's own, the same one that then judges the row.
  return Compare(A, B) > 0 ? NumStrSub(A, B) : "0";
}

// Table 1 row 9: the tariff with its discount and surcharge.
std::string TariffWith(const TRatioValues &V) {
  // Discount and surcharge are both percentages of the base tariff and are netted before
  // multiplying, not applied one after the other. A tariff of 0.40 with a discount of 10 and no
  // surcharge gives 0.4 * (1 - 0.1 + 0) = 0.36. The rounding must come before the comparison with
  // row 9, which is an exact one.
  return Rnd(F(V, "T6s5k3") * (1 - F(V, "T6s6k3") / 100 + F(V, "T6s7k3") / 100));
}

// Table 2 row Row is 0 when rows A and B both are, else no check; the check shows those rows.
void ZeroWhenBothZero(const TCheckForm &Form, const TRatioValues &V, TRatioCheck &C,
                      const std::string &Row, const std::string &A, const std::string &B) {
  // Builds the key of column 3 of a row, so "10" becomes "T7s10c3"; the row numbers passed in must
  // be spelled as in the keys.
  const auto key = [](const std::string &R) { return "T7s" + R + "c3"; };
  const std::string t = "Табл." + Form.Settle + " стр.";
  // Filled before the case is decided, so the two rows the decision rests on are handed over
  // whether or not the check is required.
  C.Shown = {{t + A + " гр.3", V.Get(key(A))}, {t + B + " гр.3", V.Get(key(B))}};
  C.ShownRight = Form.ShownRight;
  // One non-zero row of the two is enough to lift the demand. For check 9, row 13 = 0 with row 15
  // = 120 leaves row 10 unchecked; with both at 0 row 10 has to be 0.
  if (NumStrNonZero(V.Get(key(A))) || NumStrNonZero(V.Get(key(B))))
    RatioNoCheck(C, V.Get(key(Row)));
  else
    RatioCompare(C, V.Get(key(Row)), "0", Form.Compare);
}

// Table 2 row Row at the start of the period: 0 in the first quarter, else the previous
// period's sum, which the user types into the window's column "Пред." and which stands as the
// expected value.
void StartOfPeriodCheck(const TCheckForm &Form, const TRatioValues &V, TRatioCheck &C,
                        const std::string &Row) {
  // The key of the typed sum ends in "B" right after the row number, as "T7s2B" for row 2; it is
  // not one of the row's column cells.
  const std::string before = "T7s" + Row + "B";
  // In the first quarter the typed sum is not read at all, so a value left there has no effect. In
  // a later period with 750 typed, the start of period cell has to be 750 too.
  RatioCompare(C, V.Get("T7s" + Row + "c1d1"), FirstQuarter(V) ? "0" : V.Get(before), Form.Compare);
}

// The accrual of table 2 row 2 for a month or the year, by the case of the relief and table 1.1.
enum class TAccrual { A, B, G, D };
// The month chooses three things together in AccrualCheck: the column of table 1, the checked cell
// of table 2 and the pair of table 1.1 columns. Year stands for column 3, the total since the
// start of the year.
enum class TMonth { Second, Third, Year };

// The ratios call this once for each case and month, and the function itself finds out whether the
// case applies. The four cases cover the combinations of relief and table 1.1 without overlap, so
// for a given month one is computed and the other three are written as not required.
void AccrualCheck(const TCheckForm &Form, const TRatioValues &V, TRatioCheck &C, TAccrual Case,
                  TMonth Month) {
  // This digit ends the keys of table 1: for the second month rows 3 and 4 are read from "T6s3k5"
  // and "T6s4k5", for the year from "T6s3k3" and "T6s4k3".
  const char *col = Month == TMonth::Second ? "5" : Month == TMonth::Third ? "6" : "3";
  const std::string value = V.Get(Month == TMonth::Second  ? "T7s2c1Sym2"
                                  : Month == TMonth::Third ? "T7s2c1Sym3"
                                                           : "T7s2c3");
  // Relief and table 1.1 are read by presence alone: any non-empty text counts as set, whatever
  // the text is.
  const bool relief = !V.Get("T6Inv").empty();
  const bool t11 = !V.Get("R2T61ok").empty();
  // Both conditions have to match the case exactly, the absent one too. With the relief set and no
  // table 1.1 only B holds: A fails on the relief, D on the table and G on both.
  const bool holds = relief == (Case == TAccrual::B || Case == TAccrual::D) &&
                     t11 == (Case == TAccrual::G || Case == TAccrual::D);
  if (!holds) {
    RatioNoCheck(C, value);
    // This assignment has to follow RatioNoCheck, because it replaces whatever value rows are
    // there by then; in the other order the pair of bounds could be lost.
    if (Form.BothBoundsUnchecked)
      C.Values = {{value, ">=", RatioNoCheckText}, {value, "<=", RatioNoCheckText}};
    return;
  }
  // Row 3 is the base with the disabled workers' part inside it, and row 4 is that part. Both are
  // kept as texts for the exact subtractions of cases G and D and read as numbers for A and B.
  const std::string b3 = V.Get(std::string("T6s3k") + col), b4 = V.Get(std::string("T6s4k") + col);
  const long double r3 = FloatOfStr(b3), r4 = FloatOfStr(b4);
  // The rate is row 9 as it stands in the table, not a fresh result of TariffWith. A wrong row 9
  // is reported by check 1 of table 1, while the accrual is still judged by the tariff the form
  // shows.
  const long double rate = F(V, "T6s9k3");
  // The letter after the underscore tells the columns apart by case: the capital one is the total
  // since the start of the year, the small one with a digit is a month. The keys are in Cyrillic
  // and are matched exactly, so a Latin look-alike would find no column.
  const std::string base = Month == TMonth::Second  ? "П61_у2"
                           : Month == TMonth::Third ? "П61_у3"
                                                    : "П61_У";
  // The part of the same column pair that belongs to disabled workers. It must be taken for the
  // same month as the base key above, or case G would subtract amounts of different periods.
  const std::string part = Month == TMonth::Second  ? "П61_и2"
                           : Month == TMonth::Third ? "П61_и3"
                                                    : "П61_И";
  // The list's bases and their differences are summed as decimal texts, each row's 60% of its
  // disabled part written with two decimals first.
  std::string sb, sd, rows;
  // The loop runs for every case that holds, but its totals enter the result only in G and D; A
  // and B hold only when table 1.1 is not ticked.
  for (const auto &row : V.Rows) {
    const std::string b = V.RowGet(row, base), d = V.RowGet(row, part);
    // Each row of the list has its own tariff, unlike the remainder of table 1, which is charged
    // at row 9.
    const long double p = FloatOfStr(V.RowGet(row, "П61_%%"));
    sb = NumStrAdd(sb, b);
    sd = NumStrAdd(sd, d);
    // In case G only the disabled part is cut to 60%; in D the whole base is. A row with base
    // 1000, disabled part 200 and tariff 0.5 gives (800 + 120) * 0.5 / 100 = 4.60 in G and 600 *
    // 0.5 / 100 = 3.00 in D.
    const long double own =
        Case == TAccrual::G
            ? FloatOfStr(NumStrAdd(NumStrSub(b, d), Rnd(FloatOfStr(d) * 60 / 100))) * p / 100
            : (0.6L * FloatOfStr(b)) * p / 100;
    // Each row's contribution is rounded before it is added, so the total is the sum of kopeck
    // amounts. Two rows of 1.234 give 1.23 + 1.23 = 2.46, where rounding their sum would give
    // 2.47.
    rows = NumStrAdd(rows, Rnd(own));
  }
  std::string e;
  switch (Case) {
  case TAccrual::A:
    // The disabled part is charged at 60% and the rest in full. With row 3 = 10000, row 4 = 1000
    // and a rate of 0.2 this is (9000 + 600) * 0.2 / 100 = 19.20.
    e = Rnd(((r3 - r4) + 0.6L * r4) * rate / 100);
    break;
  case TAccrual::B:
    // The relief cuts the whole base to 60%, so row 4 plays no part and the reduction is not
    // applied twice. The same 10000 at 0.2 gives 12.00.
    e = Rnd((0.6L * r3) * rate / 100);
    break;
  case TAccrual::G:
    // The listed bases are taken out first, as the rows carry their own accrual. Since sb already
    // contains sd, taking away both row 4 and sb removes the listed disabled part twice, and sd is
    // added back once. With row 3 = 10000, row 4 = 1000, sb = 2000, sd = 400 and a rate of 0.2:
    // 600 * 0.6 = 360, plus 7000 + 400 = 7400, makes 7760 and so 15.52, to which the rows' sum is
    // added.
    e = NumStrAdd(Rnd((FloatOfStr(NumStrSub(b4, sd)) * 60 / 100 +
                       FloatOfStr(NumStrAdd(NumStrDiff3(b3, b4, sb), sd))) *
                      rate / 100),
                  rows);
    break;
  case TAccrual::D:
    // As in case B, but on what remains after the listed bases: (10000 - 2000) * 0.6 * 0.2 / 100 =
    // 9.60, plus the rows' sum. The listed disabled part is not needed here, because the relief
    // covers the whole base.
    e = NumStrAdd(Rnd((0.6L * FloatOfStr(NumStrSub(b3, sb))) * rate / 100), rows);
    break;
  }
  // The accrual may differ from the computed amount by a rouble either way, since rounding by
  // month and by row adds up differently from one calculation on the total. An expected 19.20
  // therefore admits 18.20 to 20.20.
  fss::RatioWithin(C, value, e, "1.00", Form.Compare);
}

// Builds the checks at the moment of checking, because their number depends on the rows in the
// list: four a row, and none for an empty list.
std::vector<TRatioCheck> Razdel61Parts(const TCheckForm &Form, const TRatioValues &V) {
  std::vector<TRatioCheck> checks;
  // The printed column numbers of the pairs. This array and the keys below are walked with one
  // index, so their order must stay the same: entry 0 is columns 6 and 7, read from the two total
  // keys.
  const std::pair<const char *, const char *> cols[] = {
      {"6", "7"}, {"8", "9"}, {"10", "11"}, {"12", "13"}};
  // Each pair is a base and the disabled part contained in it, hence the check that the first is
  // not below the second. The total comes first, then the three months.
  const std::pair<const char *, const char *> keys[] = {
      {"П61_У", "П61_И"}, {"П61_у1", "П61_и1"}, {"П61_у2", "П61_и2"}, {"П61_у3", "П61_и3"}};
  // The rows are numbered as the list shows them, sorted or not (fault mended: numbered in the
  // order of adding, a row sorted elsewhere by a header click was named by a number that the
  // list and the print give another organisation).
  for (size_t n = 0; n < V.Rows.size(); ++n)
    for (size_t i = 0; i < 4; ++i) {
      // The table's name is taken from the form directly, because Named only rewrites the ratios
      // that exist when the sections are built. The first row with i = 0 yields check 2, "Табл.1.1
      // стр.1 гр.6" against column 7; the numbers 2 to 5 fit between checks 1 and 6 of the list.
      const std::string row = "Табл." + Form.List + " стр." + StrOfInt(int(n + 1));
      TRatioCheck c{StrOfInt(int(i + 2)), row + " гр." + cols[i].first,
                    ">=", row + " гр." + cols[i].second};
      RatioCompare(c, V.RowGet(V.Rows[n], keys[i].first), V.RowGet(V.Rows[n], keys[i].second),
                   Form.Compare);
      checks.push_back(c);
    }
  return checks;
}

// Passes the form's own comparison, so a rule that goes through here follows TCheckForm::Compare.
// The relation is not an argument: it belongs to the check itself.
void Cmp(const TCheckForm &F, TRatioCheck &C, const std::string &A, const std::string &B) {
  RatioCompare(C, A, B, F.Compare);
}

// The labels name the form's own tables: {B} the base, {L} its list, {S} the settlements,
// {X} the expenses, {V} the survey, {M} the columns of the months.
void Named(const TCheckForm &F, std::vector<TRatio> &Ratios) {
  // The placeholders stand in the rule texts only. The keys of the values do not change with the
  // form, so renaming a table here affects what is printed and not what is read.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"{B}", F.Base},     {"{L}", F.List},   {"{S}", F.Settle},
      {"{X}", F.Expenses}, {"{V}", F.Survey}, {"{M}", F.MonthColumns}};
  // Both texts of a ratio are rewritten in place, and every occurrence is replaced. After a
  // replacement the search resumes at the same position, so a name must not contain its own
  // placeholder, or the loop would not end. Lines given as PreLabel are not touched.
  for (TRatio &r : Ratios)
    for (std::string *t : {&r.Indicator, &r.Label})
      for (const auto &[from, to] : names)
        for (size_t at = t->find(from); at != std::string::npos; at = t->find(from, at))
          t->replace(at, from.size(), to);
}

} // namespace

// Works in a fixed order: build the ratios with placeholders, put in the table names, apply the
// form's own labels, then set which checks count. The later steps recognise ratios by number and
// by the start of the label, so they depend on the earlier ones.
TSectionTwoRatios SectionTwoRatios(const TCheckForm &F) {
  // The rules run long after this call, when the reference F may no longer be valid. They share
  // one constant copy, which lives as long as any of them does.
  const auto form = std::make_shared<const TCheckForm>(F);
  // Decides the wording of check 20 only. Its sum takes row 14.1 in either form, and where the row
  // is absent an empty value goes in.
  const bool r11 = F.Form.Rows11;
  std::vector<TRatio> opening = {
      {"1", "\"Код по ОКВЭД\"", ":",
       "a) Если раздел \"Самостоятельные классификационные единицы / источники финансирования\" "
       "присутствует:\rПоле обязательно к заполнению\rб) Если раздел \"Самостоятельные "
       "классификационные единицы / источники финансирования\" отсутствует:\rПоле не обязательно "
       "к заполнению",
       [form](const TRatioValues &v, TRatioCheck &c) {
         // Shows the code without judging it: a value row is written, but no comparison is made
         // and the outcome is not set here.
         c.Values = {{v.Get("R2OKVED"), ":", "НЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ"}};
       }},
      {"2", "\"Код по ОКВЭД\"", "=",
       "Если раздел \"Самостоятельные классификационные единицы / источники финансирования\" "
       "присутствует:\rПоказатель \"ОКВЭД\" одного из элементов \"СКЕ/ИФ\"",
       // The form leaves the left value empty: the code is shown by the ratio before.
       [](const TRatioValues &, TRatioCheck &c) { RatioNoCheck(c, ""); }},
      {"3", "Показатель \"Численность: работающих инвалидов\"", ">",
       "Если таблица {B} строка 4 графа 3 > 0:\r0",
       [form](const TRatioValues &v, TRatioCheck &c) {
         // The headcount is required only when the base names payments to disabled workers. Row 4
         // = 500 with a headcount of 0 fails; row 4 = 0 leaves the headcount unchecked. The
         // opposite direction is check 21 of table 1.
         if (form->Compare(v.Get("T6s4k3"), "0") > 0)
           Cmp(*form, c, v.Get("ИНВ"), "0");
         else
           RatioNoCheck(c, v.Get("ИНВ"));
       }},
      {"4",
       "Показатель \"Численность работников, занятых на работах с вредными и (или) опасными "
       "производственными факторами\"",
       ">", "Если таблица {V} строка 2 графа 7 > 0:\r0",
       [form](const TRatioValues &v, TRatioCheck &c) {
         // The tick is tested first, so a number left in a survey table that is switched off does
         // not make the headcount obligatory.
         if (!v.Get("R2T10ok").empty() && form->Compare(v.Get("T10s2k7"), "0") > 0)
           Cmp(*form, c, v.Get("ВРУС"), "0");
         else
           RatioNoCheck(c, v.Get("ВРУС"));
       }},
  };
  // clang-format off
  std::vector<TRatio> t1 = {
      {"1", "Таблица {B} строка 9", "=", "Табл.{B} стр.5 * (1 - стр.6/100 + стр.7/100);\r полученное значение округляется до двух десятичных знаков после запятой", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s9k3"), TariffWith(v)); }},
      {"2", "Таблица {B} строка 5", ">", "0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s5k3"), "0"); }},
      {"3", "Таблица {B} строка 1 графа 3", ">=", "0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k3"), "0"); }},
      {"4", "Таблица {B} строка 1 графа 3", "=", "а) Если расчет за 1-й квартал:\rДля Табл.{B} стр.1 сумма гр.({M})\rб) Если за другой период:\rДля Табл.{B} стр.1 сумма гр.({M}) + стр.1 гр.3 за предыдущий отчетный период)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k3"), Sum(v, {"T6s1kB", "T6s1k4", "T6s1k5", "T6s1k6"})); }},
      {"5", "Таблица {B} строка 1 графа 3", "=", "Таблица {B} сумма строк 2, 3 по графе 3", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k3"), Sum(v, {"T6s2k3", "T6s3k3"})); }},
      {"6", "Таблица {B} строка 1 графа 4", "=", "Таблица {B} сумма строк 2, 3 по графе 4", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k4"), Sum(v, {"T6s2k4", "T6s3k4"})); }},
      {"7", "Таблица {B} строка 1 графа 5", "=", "Таблица {B} сумма строк 2, 3 по графе 5", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k5"), Sum(v, {"T6s2k5", "T6s3k5"})); }},
      {"8", "Таблица {B} строка 1 графа 6", "=", "Таблица {B} сумма строк 2, 3 по графе 6", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s1k6"), Sum(v, {"T6s2k6", "T6s3k6"})); }},
      {"9", "Таблица {B} строка 2 графа 3", ">=", "0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s2k3"), "0"); }},
      {"10", "Таблица {B} строка 2 графа 3", "=", "а) Если расчет за 1-й квартал:\rДля Табл.{B} стр.2 сумма гр.({M})\rб) Если за другой период:\rДля Табл.{B} стр.2 сумма гр.({M}) + стр.2 гр.3 за предыдущий отчетный период)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s2k3"), Sum(v, {"T6s2kB", "T6s2k4", "T6s2k5", "T6s2k6"})); }},
      {"12", "Таблица {B} строка 3 графа 3", ">=", "0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s3k3"), "0"); }},
      {"13", "Таблица {B} строка 3 графа 3", "=", "а) Если расчет за 1-й квартал:\rДля Табл.{B} стр.3 сумма гр.({M})\rб) Если за другой период:\rДля Табл.{B} стр.3 сумма гр.({M}) + стр.3 гр.3 за предыдущий отчетный период)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s3k3"), Sum(v, {"T6s3kB", "T6s3k4", "T6s3k5", "T6s3k6"})); }},
      {"18", "Таблица {B} строка 4 графа 3", ">=", "0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s4k3"), "0"); }},
      {"19", "Таблица {B} строка 4 графа 3", "=", "а) Если расчет за 1-й квартал:\rДля Табл.{B} стр.4 сумма гр.({M})\rб) Если за другой период:\rДля Табл.{B} стр.4 сумма гр.({M}) + стр.4 гр.3 за предыдущий отчетный период)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s4k3"), Sum(v, {"T6s4kB", "T6s4k4", "T6s4k5", "T6s4k6"})); }},
      {"19", "Таблица {B} строка 4 графа 3", "<=", "Таблица {B} строка 3 графа 3", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T6s4k3"), v.Get("T6s3k3")); }},
      {"21", "Таблица {B} строка 4 графа 3", "=", "Если Показатель \"Численность: работающих инвалидов\" =0:\r0", [form](const TRatioValues &v, TRatioCheck &c) {
         // The counterpart of the title's check 3: without disabled workers their part of the base
         // has to be 0, while with any headcount entered the amount is left to the other checks.
         if (NumStrNonZero(v.Get("ИНВ")))
           RatioNoCheck(c, v.Get("T6s4k3"));
         else
           Cmp(*form, c, v.Get("T6s4k3"), "0");
       }},
  };
  // The entry with Each stands between checks 1 and 6 so that the checks generated per row come
  // out in the order of their numbers.
  std::vector<TRatio> t11 = {
      {"1", "Табл.{L} сумма всех строк по гр.6", "<=", "Таблица {B} строка 3 графа 3", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, RowsSum(v, "П61_У"), v.Get("T6s3k3")); }},
      {.Each = [form](const TRatioValues &v) { return Razdel61Parts(*form, v); }},
      {"6", "Табл.{L} сумма всех строк по гр.7", "<=", "Таблица {B} строка 4 графа 3", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, RowsSum(v, "П61_И"), v.Get("T6s4k3")); }},
  };
  // Check 4 occurs eight times, four cases by two months, and check 5 four times, once a case for
  // the year. The steps after the tables pick them out by number and by the letter that opens the
  // label, so both have to survive a change of wording. Check 17 expects 0 when the expenses table
  // is not ticked, instead of reading a sum left in it.
  const std::vector<TRatio> t2 = {
      {"1", "Табл.{S} стр.1 гр.3", "=", "а) Если расчет за 1-й квартал:\rТабл.{S} \"Задолженность за страхователем\" (Табл.7 стр.19 - 2016 г.) гр.3 за предыдущий расчетный период\rб) Если расчет за другой период:\rТабл.{S} стр.1 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s1c3"), v.Get("T7s1B")); }},
      {"2", "Табл.{S} стр.2 гр.1 \"на начало отчетного периода\"", "=", "а) Если расчет за 1-й квартал:\r0\rб) Если расчет за другой период:\rТабл.{S} стр.2 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { StartOfPeriodCheck(*form, v, c, "2"); }},
      {"3", "Табл.{S} стр.2 гр.3", "=", "Табл.{S} стр.2 гр.1 \"на начало отчетного периода\" + сумма \"за последние три месяца отчетного периода\"", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s2c3"), Sum(v, {"T7s2c1d1", "T7s2c1d2"})); }},
      {"4", "Табл.{S} стр.2 гр.1 \"2 месяц\"", "=", "а) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.5 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::A, TMonth::Second); }},
      {"4", "Табл.{S} стр.2 гр.1 \"3 месяц\"", "=", "а) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.6 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::A, TMonth::Third); }},
      {"4", "Табл.{S} стр.2 гр.1 \"2 месяц\"", "=", "б) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * стр.3 гр.5) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::B, TMonth::Second); }},
      {"4", "Табл.{S} стр.2 гр.1 \"3 месяц\"", "=", "б) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * стр.3 гр.6) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::B, TMonth::Third); }},
      {"4", "Табл.{S} стр.2 гр.1 \"2 месяц\"", "=", "г) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.5 ((стр.3 - стр.4 - (табл.{L} сумма строк по гр.10) + (табл.{L} сумма строк по гр.11) + (0.6 * (стр.4 - (табл.{L} сумма строк по гр.11)))) * стр.9 / 100) + (сумма начислений табл. {L} по всем строкам за 2 месяц)+/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::G, TMonth::Second); }},
      {"4", "Табл.{S} стр.2 гр.1 \"3 месяц\"", "=", "г) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.6 ((стр.3 - стр.4 - (табл.{L} сумма строк по гр.12) + (табл.{L} сумма строк по гр.13) + (0.6 * (стр.4 - (табл.{L} сумма строк по гр.13)))) * стр.9 / 100) + (сумма начислений табл. {L} по всем строкам за 3 месяц)+/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::G, TMonth::Third); }},
      {"4", "Табл.{S} стр.2 гр.1 \"2 месяц\"", "=", "д) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * (стр.3 гр.5 - (табл.{L} сумма строк по гр.10))) * стр.9 / 100) + (сумма начислений табл. {L} по всем строкам за 2 месяц) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::D, TMonth::Second); }},
      {"4", "Табл.{S} стр.2 гр.1 \"3 месяц\"", "=", "д) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * (стр.3 гр.6 - (табл.{L} сумма строк по гр.12))) * стр.9 / 100) + (сумма начислений табл. {L} по всем строкам за 3 месяц) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::D, TMonth::Third); }},
      {"5", "Табл.{S} стр.2 гр.3", "=", "а) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.3 ((стр.3 - стр.4 + (0.6 * стр.4)) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::A, TMonth::Year); }},
      {"5", "Табл.{S} стр.2 гр.3", "=", "б) Если раздел \"СКЕ/ИФ\" и таблица {L} ОТСУТСТВУЮТ и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * стр.3 гр.3) * стр.9 / 100) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::B, TMonth::Year); }},
      {"5", "Табл.{S} стр.2 гр.3", "=", "г) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" НЕ установлен:\rИз табл.{B} гр.3 ((стр.3 - стр.4 - (табл.{L} сумма строк по гр.6) + (табл.{L} сумма строк по гр.7) + (0.6 * (стр.4 - (табл.{L} сумма строк по гр.7)))) * стр.9 / 100) + (сумма начислений табл.{L} по всем строкам)+/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::G, TMonth::Year); }},
      {"5", "Табл.{S} стр.2 гр.3", "=", "д) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ, таблица {L} ЗАПОЛНЕНА и признак \"Льгота 60%\" установлен:\rИз табл.{B} ((0.6 * (стр.3 гр.3 - (табл.{L} сумма строк по гр.6))) * стр.9 / 100) + (сумма начислений табл. {L} по всем строкам) +/- 1 рубль", [form](const TRatioValues &v, TRatioCheck &c) { AccrualCheck(*form, v, c, TAccrual::D, TMonth::Year); }},
      {"6", "Табл.{S} стр.8 гр.3", "=", "Табл.{S} по гр.3 сумма стр.(1..7)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s8c3"), Sum(v, {"T7s1c3", "T7s1_1c3", "T7s2c3", "T7s3c3", "T7s4c3", "T7s5c3", "T7s6c3", "T7s7c3"})); }},
      {"7", "Табл.{S} стр.9 гр.3", "=", "а) если в Табл.{S} по гр.3 (стр.18 > стр.8)\rТабл.{S} гр.3 (стр.18 - стр.8)\rб) если в Табл.{S} по гр.3 (стр.18 <= стр.8)\r0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s9c3"), Excess(v.Get("T7s18c3"), v.Get("T7s8c3"), form->Compare)); }},
      {"8", "Табл.{S} стр.9 гр.3", "=", "Табл.{S} по гр.3 (стр.10 + стр.11)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s9c3"), Sum(v, {"T7s10c3", "T7s11c3"})); }},
      {"9", "Табл.{S} стр.10 гр.3", "=", "0, если в Табл.{S} по гр.3 стр.13=0 и стр.15=0", [form](const TRatioValues &v, TRatioCheck &c) { ZeroWhenBothZero(*form, v, c, "10", "13", "15"); }},
      {"10", "Табл.{S} стр.11 гр.3", "=", "0, если в Табл.{S} по гр.3 стр.14=0 и стр.16=0", [form](const TRatioValues &v, TRatioCheck &c) { ZeroWhenBothZero(*form, v, c, "11", "14", "16"); }},
      {"11", "Табл.{S} стр.12 гр.3", "=", "а) Если расчет за 1-й квартал:\rТабл.{S} (Табл.7 - 2016 г.) стр.9 гр.3 за предыдущий расчетный период\rб) Если за другой период:\rТабл.{S} стр.12 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s12c3"), v.Get("T7s12B")); }},
      {"12", "Табл.{S} стр.12 гр.3", "=", "Табл.{S} по гр.3 (стр.13 + стр.14)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s12c3"), Sum(v, {"T7s13c3", "T7s14c3"})); }},
      {"13", "Табл.{S} стр.13 гр.3", "=", "а) Если расчет за 1-й квартал:\rТабл.{S} (Табл.7 - 2016 г.) стр.10 \"за счет превышения расходов\" гр.3 за предыдущий расчетный период\rб) Если расчет за другой период:\rТабл.{S} стр.13 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s13c3"), v.Get("T7s13B")); }},
      {"14", "Табл.{S} стр.14 гр.3", "=", "а) Если расчет за 1-й квартал:\rТабл.{S} (Табл.7 - 2016 г.) стр.11 \"за счет переплаты взносов\" гр.3 за предыдущий расчетный период\rб) Если расчет за другой период:\rТабл.{S} стр.14 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s14c3"), v.Get("T7s14B")); }},
      {"15", "Табл.{S} стр.15 гр.1 \"на начало отчетного периода\"", "=", "а) Если расчет за 1-й квартал:\r0\rб) Если расчет за другой период:\rТабл.{S} стр.15 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { StartOfPeriodCheck(*form, v, c, "15"); }},
      {"16", "Табл.{S} стр.15 гр.3", "=", "Табл.{S} стр.15 гр.1 \"на начало отчетного периода\" + сумма \"за последние три месяца отчетного периода\"", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s15c3"), Sum(v, {"T7s15c1d1", "T7s15c1d2"})); }},
      {"17", "Табл.{S} стр.15 гр.3", "=", "Табл.{X} стр.10 гр.4", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s15c3"), v.Get("R2T8ok").empty() ? "0" : v.Get("T8s10c4")); }},
      {"18", "Табл.{S} стр.16 гр.1 \"на начало отчетного периода\"", "=", "а) Если расчет за 1-й квартал:\r0\rб) Если расчет за другой период:\rТабл.{S} стр.16 гр.3 за предыдущий отчетный период", [form](const TRatioValues &v, TRatioCheck &c) { StartOfPeriodCheck(*form, v, c, "16"); }},
      {"19", "Табл.{S} стр.16 гр.3", "=", "Табл.{S} стр.16 гр.1 \"на начало отчетного периода\" + сумма \"за последние три месяца отчетного периода\"", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s16c3"), Sum(v, {"T7s16c1d1", "T7s16c1d2"})); }},
      {"20", "Табл.{S} стр.18 гр.3", "=", r11 ? "Табл.{S} по гр.3 сумма стр.(12 + 14.1 + 15 + 16 + 17)" : "Табл.{S} по гр.3 сумма стр.(12 + 15 + 16 + 17)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s18c3"), Sum(v, {"T7s12c3", "T7s14_1c3", "T7s15c3", "T7s16c3", "T7s17c3"})); }},
      {"21", "Табл.{S} стр.19 гр.3", "=", "а) если в Табл.{S} по гр.3 (стр.8 > стр.18)\rТабл.{S} гр.3 (стр.8 - стр.18)\rб) если в Табл.{S} по гр.3 (стр.8 <= стр.18)\r0", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s19c3"), Excess(v.Get("T7s8c3"), v.Get("T7s18c3"), form->Compare)); }},
      {"22", "Табл.{S} стр.20 гр.3", "<=", "Табл.{S} стр.19 гр.3", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, v.Get("T7s20c3"), v.Get("T7s19c3")); }},
      {"23", "Табл.{S} по гр.3 (стр.8 + стр.9)", "=", "Табл.{S} по гр.3 (стр.18 + стр.19)", [form](const TRatioValues &v, TRatioCheck &c) { Cmp(*form, c, Sum(v, {"T7s8c3", "T7s9c3"}), Sum(v, {"T7s18c3", "T7s19c3"})); }},
  };
  // clang-format on
  // The contribution checks within a rouble: counted or only written; the whole period's cases
  // а and б, where they are not counted, written only when they apply.
  std::vector<TRatio> t2c = t2;
  // The names go in before the form's own labels are matched. TLabelOwn::Starts is therefore
  // compared with the finished text, and an own label has to be written without placeholders, as
  // nothing replaces them afterwards.
  Named(F, opening);
  Named(F, t1);
  Named(F, t11);
  Named(F, t2c);
  // Number and opening must both match, and every ratio that matches is reworded: an entry for No
  // "4" starting with "а)" changes the second and the third month alike. A later entry is compared
  // with the label as an earlier one has left it.
  for (TRatio &r : t2c)
    for (const TLabelOwn &l : F.Labels)
      if (r.No == l.No && r.Label.starts_with(l.Starts))
        r.Label = l.Label;
  // Done after the rewording, so an own label of check 5 for the cases г or д must keep that
  // opening, or it would be classed with а and б below.
  if (!F.RoubleCounted)
    for (TRatio &r : t2c)
      if (r.No == "4" || r.No == "5") {
        r.Counted = false;
        // Of check 5 only the cases а and б disappear when they do not apply; г and д, and all the
        // cases of check 4, are still written as not required.
        r.OnlyWhenApplies = r.No == "5" && !r.Label.starts_with("г)") && !r.Label.starts_with("д)");
      }
  return {std::move(opening), std::move(t1), std::move(t11), std::move(t2c)};
}

std::vector<TRatio> RegistrationRatios() {
  return {
      {.Rule =
           [](const TRatioValues &v, TRatioCheck &c) {
             // Counted by its digits as typed, shown so (fault mended: read as a number, a
             // registration number beginning with 0 kept nine digits and was refused).
             RatioDigits(c, v.Get("StrNum"), 10, "ЗАПОЛНЕН (10 цифр)", "НЕ 10 ЦИФР");
           },
       .PreLabel = {"  ¦       ¦Показатель поля             ¦= ¦10 цифр                       ¦",
                    "  ¦       ¦\"Регистрационный номер      ¦  ¦                              ¦",
                    "  ¦       ¦страхователя\"               ¦  ¦                              ¦"}},
      {.Rule =
           [](const TRatioValues &v, TRatioCheck &c) {
             // Spaces alone count as an empty field. The outcome is set directly from emptiness,
             // since there is no number to compare, and the written text says which of the two it
             // was.
             const std::string t = StrTrim(v.Get("ОБСП"));
             c.Values = {{t, "=", t.empty() ? "НЕ ЗАПОЛНЕН" : "УКАЗАН"}};
             c.Passed = t.empty();
           },
       .PreLabel =
           {"  ¦       ¦Показатель поля             ¦= ¦пусто, так как                ¦",
            "  ¦       ¦\"Регистрационный номер      ¦  ¦должен указываться в поле \"Ре-¦",
            "  ¦       ¦обособленного подразделения\"¦  ¦гистрационный номер страхов.\" ¦"}},
  };
}

// The title section is put together from three sources in the order they are to be read: the
// registration ratios, the subordination code with the edition's year check, and the opening
// ratios of the accident insurance.
std::vector<TRatioSection> Ratios(const TCheckForm &F) {
  TSectionTwoRatios two = SectionTwoRatios(F);
  std::vector<TRatio> title = RegistrationRatios();
  // F.Year is copied into this temporary list, so moving the elements out of it leaves the
  // caller's form unchanged.
  for (TRatio &r : std::vector<TRatio>{
           {.Rule =
                [](const TRatioValues &v, TRatioCheck &c) {
                  // By its digits as typed (fault mended: read as an integer, a code of the
                  // regions 01 to 09 lost its leading 0 and was refused as four digits).
                  RatioDigits(c, v.Get("Kod_Podch"), 5, "ЗАПОЛНЕН (5 цифр)", "НЕ 5 ЦИФР");
                },
  .PreLabel = {"  ¦       ¦Показатель поля \"Код        ¦= ¦5 цифр                        ¦",
               "  ¦       ¦подчиненности\"              ¦  ¦                              ¦"}},
           F.Year,
       })
    title.push_back(std::move(r));
  // Only Opening is emptied here; the other three parts of two are still needed for the sections
  // below.
  for (TRatio &r : two.Opening)
    title.push_back(std::move(r));
  // clang-format off
  const std::vector<TRatio> t3 = {
      {"1", "Табл.3 стр.1 гр.3", ">=", "Табл.3 по гр.3 (стр.2 + стр.3)", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s1c3"), Sum(v, {"T8s2c3", "T8s3c3"})); }},
      {"2", "Табл.3 стр.1 гр.4", ">=", "Табл.3 по гр.4 (стр.2 + стр.3)", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s1c4"), Sum(v, {"T8s2c4", "T8s3c4"})); }},
      {"3", "Табл.3 стр.4 гр.3", ">=", "Табл.3 по гр.3 (стр.5 + стр.6)", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s4c3"), Sum(v, {"T8s5c3", "T8s6c3"})); }},
      {"4", "Табл.3 стр.4 гр.4", ">=", "Табл.3 по гр.4 (стр.5 + стр.6)", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s4c4"), Sum(v, {"T8s5c4", "T8s6c4"})); }},
      {"5", "Табл.3 стр.7 гр.3", ">=", "Табл.3 стр.8 гр.3", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s7c3"), Sum(v, {"T8s8c3"})); }},
      {"6", "Табл.3 стр.7 гр.4", ">=", "Табл.3 стр.8 гр.4", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s7c4"), Sum(v, {"T8s8c4"})); }},
      {"7", "Табл.3 стр.10 гр.4", "=", "Табл.3 по гр.4 сумма стр.(1+4+7+9)", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s10c4"), Sum(v, {"T8s1c4", "T8s4c4", "T8s7c4", "T8s9c4"})); }},
      {"8", "Табл.3 стр.11 гр.4", "<=", "Табл.3 стр.10 гр.4", [](const TRatioValues &v, TRatioCheck &c) { RatioCompare(c, v.Get("T8s11c4"), Sum(v, {"T8s10c4"})); }},
  };
  // clang-format on
  const auto cmp = [](const char *A, std::vector<const char *> Bs) {
    // Makes a rule that compares one cell with the sum of others. The key pointers and their list
    // are captured by value, as the rule is called after this function has returned; the keys must
    // be string literals for the same reason.
    return [A, Bs](const TRatioValues &v, TRatioCheck &c) {
      std::string s = "0";
      for (const char *b : Bs)
        s = NumStrAdd(s, v.Get(b));
      // No comparison is passed, so the tables that use this take the default one and not
      // TCheckForm::Compare.
      RatioCompare(c, v.Get(A), s);
    };
  };
  // The victims of row 1 and row 3 make up row 4, and rows 2 and 5 are parts of rows 1 and 4. With
  // row 1 = 3 and row 3 = 1, row 4 has to be 4 and row 5 at most 4.
  const std::vector<TRatio> t4 = {
      {"1", "Табл.4 стр.2 гр.3", "<=", "Табл.4 стр.1 гр.3", cmp("T9s2c3", {"T9s1c3"})},
      {"2", "Табл.4 стр.4 гр.3", "=", "Табл.4 по гр.3 (стр.1 + стр.3)",
       cmp("T9s4c3", {"T9s1c3", "T9s3c3"})},
      {"3", "Табл.4 стр.5 гр.3", "<=", "Табл.4 стр.4 гр.3", cmp("T9s5c3", {"T9s4c3"})},
  };
  // The common beginning of the last two labels of table 5, completed there by "=0" or ">0" and
  // the expected value.
  const std::string harmful = "Если показатель \"Численность работников, занятых на работах с "
                              "вредными и (или) опасными производственными факторами\" ";
  // The first three ratios carry ready drawn lines with the number and the sign inside the text.
  // Rel is what the rule works by, so the drawn sign and Rel have to be changed together.
  const std::vector<TRatio> t5 = {
      {.Rel = ">=",
       .Rule = cmp("T10s1k3", {"T10s1k4"}),
       .PreLabel = {"1 ¦       ¦Таб.10 стр.1 гр.3           ¦>=¦Таб.10 стр.1 гр.4             ¦"}},
      {.Rel = ">=",
       .Rule = cmp("T10s1k4", {"T10s1k5", "T10s1k6"}),
       .PreLabel = {"2 ¦       ¦Таб.10 стр.1 гр.4           ¦>=¦Таб.10 стр.1 (гр.5 + гр.6)    ¦"}},
      {.Rel = ">=",
       .Rule = cmp("T10s2k7", {"T10s2k8"}),
       .PreLabel = {"3 ¦       ¦Таб.10 стр.2 гр.7           ¦>=¦Таб.10 стр.2 гр.8             ¦"}},
      {"4", "Таб.10 стр.2 гр.7", "=", harmful + "=0:\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         // Checks 4 and 5 split on the harmful work's headcount of the title page. With a
         // headcount of 0, row 2 column 7 has to be 0 and check 5 is not required.
         if (NumStrNonZero(v.Get("ВРУС")))
           RatioNoCheck(c, v.Get("T10s2k7"));
         else
           RatioCompare(c, v.Get("T10s2k7"), "0");
       }},
      {"5", "Таб.10 стр.2 гр.7", ">", harmful + ">0:\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         // With a headcount of 5 and 0 in row 2 column 7 this check fails, while check 4 is not
         // required.
         if (NumStrCompareSigned(v.Get("ВРУС"), "0") > 0)
           RatioCompare(c, v.Get("T10s2k7"), "0");
         else
           RatioNoCheck(c, v.Get("T10s2k7"));
       }},
  };
  // Turns a presence tick into a section's condition: the section is taken while the tick's value
  // is not empty. The same ticks are read inside single rules, so a table switched off is left out
  // in both places.
  const auto present = [](const char *Tick) {
    return [Tick](const TRatioValues &v) { return !v.Get(Tick).empty(); };
  };
  // Goes to one of two places, never both: into the heading of table 1, or into Outer of the table
  // sections when ReportOnce is set.
  const std::string report =
      "Расчет по начисленным, уплаченным страховым взносам на обязательное социальное "
      "страхование от несчастных случаев на производстве и профессиональных заболеваний и "
      "расходов на выплату страхового обеспечения";
  const std::string table1 = "Таблица 1. \"База для начисления страховых взносов\"";
  // The order here is the order of the sections, and the title page must stay first, because the
  // loop after this list skips index 0. Tables 1 and 2 have no condition. The headings marked as
  // not centred are already padded by hand to the width of the list, so their spaces matter.
  std::vector<TRatioSection> sections = {
      {.Heading = {"               Информационные показатели титульного листа                ¦"},
       .Ratios = title,
       .Centred = false},
      {.Heading = F.ReportOnce ? std::vector<std::string>{table1}
                               : std::vector<std::string>{report, table1},
       .Ratios = two.Base},
      {.Heading = {"Таблица 1.1. \"Сведения, необходимые для исчисления страховых взносов "
                   "страхователями, указанными в пункте 2.1 статьи 22 Федерального закона от 24 "
                   "июля 1998 г. N 125-ФЗ\""},
       .When = present("R2T61ok"),
       .Ratios = two.List},
      {.Heading = {"Таблица 2. \"Расчеты по обязательному социальному страхованию от несчастных "
                   "случаев на производстве и профессиональных заболеваний\""},
       .Ratios = two.Settle},
      {.Heading = {"      Таблица 3. \"Расходы по обязательному социальному страхованию       ¦",
                   "  от несчастных случаев на производстве и профессиональных заболеваний\"  ¦"},
       .When = present("R2T8ok"),
       .Ratios = t3,
       .Centred = false},
      {.Heading = {"   Таблица 4. \"Численность пострадавших (застрахованных) в связи со      ¦",
                   "                 страховыми случаями в отчетном периоде\"                 ¦"},
       .When = present("R2T9ok"),
       .Ratios = t4,
       .Centred = false},
      {.Heading = {"   Таблица 5. \"Сведения о результатах проведенной специальной оценки    ¦",
                   "       условий труда и проведенных обязательных предварительных и        ¦",
                   "      периодических медицинских осмотров работников на начало года\"      ¦"},
       .When = present("R2T10ok"),
       .Ratios = t5,
       .Centred = false},
  };
  // Every table section receives the heading, not just table 1, because a list may hold checks of
  // a later table only and still needs the heading before the first of them.
  if (F.ReportOnce)
    for (size_t s = 1; s < sections.size(); ++s)
      sections[s].Outer = report;
  return sections;
}

int PageCount(bool Table11, int Rows11, bool Table3Or4, bool Table5) {
  // Three pages are always there. Table 1.1 adds at least one, even without rows, and holds 15
  // rows a page: 15 rows make 4 pages, 16 make 5 and 31 make 6.
  int pages = Table11 ? 4 + (Rows11 > 0 ? (Rows11 - 1) / 15 : 0) : 3;
  // Tables 3 and 4 share a page, so either or both add one. With 31 rows in table 1.1 and tables 3
  // and 5 present the result is 6 + 1 + 1 = 8.
  return pages + (Table3Or4 ? 1 : 0) + (Table5 ? 1 : 0);
}

// Wraps plain data into the two readers that the rules use, which keeps the rules independent of
// the window that supplied the values.
TRatioValues RatioValuesOf(const std::map<std::string, std::string> &Values,
                           std::vector<std::vector<std::string>> Rows) {
  TRatioValues v;
  // The map is captured by value, so the result stays usable after the caller's map is changed or
  // gone, and later edits do not show through it.
  v.Get = [Values](const std::string &Key) {
    // An unknown key reads as an empty string instead of an error. The presence tests rely on
    // this: a tick that was never written counts as not set.
    auto it = Values.find(Key);
    return it == Values.end() ? std::string() : it->second;
  };
  // The rows keep the order in which they are given, and Razdel61Parts numbers them by that order.
  v.Rows = std::move(Rows);
  // A row has no keys of its own: a cell is found by the position of its key in Razdel61Keys, so
  // rows must be filled in that order.
  v.RowGet = [](const std::vector<std::string> &Row, const std::string &Key) {
    const auto &keys = fss::Razdel61Keys();
    // Bounded by both lengths, so a row shorter than the key list yields an empty string for its
    // missing cells instead of reading past its end.
    for (size_t i = 0; i < keys.size() && i < Row.size(); ++i)
      if (keys[i].Key == Key)
        return Row[i];
    return std::string();
  };
  return v;
}

} // namespace fss::f2017
