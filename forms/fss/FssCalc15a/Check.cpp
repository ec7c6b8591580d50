// The 2015 form's check: the family's ratios as the 2016 and older forms word them, with the
// title page, table 2 (women and the funeral benefit), table 5 (its row 6), table 6 by column
// and the rate ratios of table 7 of this form, and the lines it words otherwise.
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <iterator>

namespace fsscalc15a {

namespace {

using fss::TRatio;
using fss::TRatioCheck;
using fss::TRatioSection;
using fss::TRatioValues;

// The relation is not passed here: it sits in the ratio's Rel, so a rule only has to supply its
// left and right side. Both are amounts held as strings and are compared through NumStrCompare.
void Compare(TRatioCheck &C, const std::string &A, const std::string &B) {
  fss::RatioCompare(C, A, B, NumStrCompare);
}

// The sum starts from "0", so an empty key list gives "0". The adding is done on number strings by
// NumStrAdd, without going through floating point.
std::string Sum(const TRatioValues &V, std::initializer_list<const char *> Keys) {
  std::string s = "0";
  for (const char *k : Keys)
    s = NumStrAdd(s, V.Get(k));
  return s;
}

// The first part of the cipher as a number, for the comparisons with 121, 141, 201 and so on. The
// leading zero of the printed 071 plays no part there, which is why the title's list holds 71.
int Cipher(const TRatioValues &V) { return IntOfStr(V.Get("Шифр1")); }

// A title check of one field against another or against "0", when Applies says so.
TRatio TitleRatio(const char *Rel, const char *Field,
                  std::function<std::string(const TRatioValues &)> Of,
                  std::function<bool(const TRatioValues &)> Applies,
                  std::vector<std::string> Lines) {
  // An empty Applies means the check is made for every report; otherwise a false answer records
  // the field's value as not checked. Field is captured as a bare pointer, and the ratios live in
  // a static list, so it has to be a string literal or something that lives as long.
  return {.Rel = Rel,
          .Rule =
              [Field, Of, Applies](const TRatioValues &v, TRatioCheck &c) {
                if (Applies && !Applies(v))
                  fss::RatioNoCheck(c, v.Get(Field));
                else
                  Compare(c, v.Get(Field), Of(v));
              },
          .PreLabel = std::move(Lines)};
}

// Reads the field when the check runs, not when the ratio is built. K is kept as a pointer, so the
// same lifetime rule holds as for TitleRatio's Field.
std::function<std::string(const TRatioValues &)> Key(const char *K) {
  return [K](const TRatioValues &v) { return v.Get(K); };
}
std::function<std::string(const TRatioValues &)> Zero() {
  return [](const TRatioValues &) { return std::string("0"); };
}
// For the cells taken as whole numbers. AboveZero below compares the number string instead, so an
// amount of 0.50 counts as above zero.
std::function<bool(const TRatioValues &)> AtLeastOne(const char *K) {
  return [K](const TRatioValues &v) { return IntOfStr(v.Get(K)) >= 1; };
}
std::function<bool(const TRatioValues &)> AboveZero(const char *K) {
  return [K](const TRatioValues &v) { return NumStrCompare(v.Get(K), "0") >= 1; };
}

// The title page: the registration numbers, the subordination code and the year as the family
// has them, then this form's cipher list, headcounts and cipher's second part.
TRatioSection TitleSection(const TRatioSection &Family) {
  TRatioSection s = Family;
  // Only the family's first four ratios are kept, and this form's own follow them. A ratio added
  // or moved among those four in the family changes what this title page checks.
  s.Ratios.resize(4);
  std::vector<TRatio> own = {
      {.Rel = "=",
       .Rule =
           [](const TRatioValues &v, TRatioCheck &c) {
             // Cipher 201 is not in this list, in step with Table1Own, which makes no monthly
             // checks for it.
             static const int known[] = {51,  71,  81,  91,  101, 121, 131,
                                         141, 151, 161, 171, 181, 191};
             const bool ok =
                 std::find(std::begin(known), std::end(known), Cipher(v)) != std::end(known);
             // A known cipher is compared with itself and so matches. An unknown one, say 201, is
             // compared with the word "НЕВЕРЕН", which makes the check fail and gives that word as
             // the expected value.
             fss::RatioTextEquals(c, v.Get("Шифр1"), ok ? v.Get("Шифр1") : "НЕВЕРЕН");
           },
       .PreLabel = {"  ¦       ¦Показатель поля \"Шифр\"      ¦= ¦071,051,081,091,101,121,131,  ¦",
                    "  ¦       ¦                            ¦  ¦141,151,161,171,181,191       ¦"}},
      TitleRatio("<=", "ЖЕН", Key("ЧСЛ"), {},
                 {"1 ¦       ¦Показатель поля \"из них:    ¦<=¦Показатель поля \"численность  ¦",
                  "  ¦       ¦женщин\"                     ¦  ¦работников\"                   ¦"}),
      TitleRatio("<=", "ИНВ", Key("ЧСЛ"), {},
                 {"2 ¦       ¦Показатель поля \"из них:    ¦<=¦Показатель поля \"численность  ¦",
                  "  ¦       ¦работающих инвалидов\"       ¦  ¦работников\"                   ¦"}),
      TitleRatio("<=", "ВРУС", Key("ЧСЛ"), {},
                 {"3 ¦       ¦Показатель поля \"из них:    ¦<=¦Показатель поля \"численность  ¦",
                  "  ¦       ¦работающих, занятых на      ¦  ¦работников\"                   ¦",
                  "  ¦       ¦работах с вредными и (или)  ¦  ¦                              ¦",
                  "  ¦       ¦опасными производственными  ¦  ¦                              ¦",
                  "  ¦       ¦факторами\"                  ¦  ¦                              ¦"}),
      TitleRatio(">", "ЖЕН", Zero(), AtLeastOne("T2s5c1"),
                 {"4 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если табл. 2 строка 5      ¦",
                  "  ¦       ¦женщин\"                     ¦  ¦графа 1, \"число случаев\" > 0  ¦"}),
      TitleRatio(">", "ЖЕН", Zero(), AtLeastOne("T2s5c3"),
                 {"5 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если Ф-4 раздел 1 табл. 2  ¦",
                  "  ¦       ¦женщин\"                     ¦  ¦строка 5 графа 3 > 0          ¦"}),
      TitleRatio(">", "ЖЕН", Zero(), AtLeastOne("T2s7c3"),
                 {"6 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если Ф-4 раздел 1 табл. 2  ¦",
                  "  ¦       ¦женщин\"                     ¦  ¦строка 7 графа 3 > 0          ¦"}),
      TitleRatio(">", "ИНВ", Zero(), AboveZero("T6s1c4"),
                 {"7 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если Ф-4 раздел 2 табл. 6  ¦",
                  "  ¦       ¦работающих инвалидов\"       ¦  ¦строка 1 графа 4 > 0          ¦"}),
      TitleRatio(">", "ВРУС", Zero(), AboveZero("T10s2k7"),
                 {"8 ¦       ¦Показатель поля \"из них:    ¦> ¦0, если таблица 10 строка 2   ¦",
                  "  ¦       ¦работающих, занятых на рабо-¦  ¦графа 7 > 0                   ¦",
                  "  ¦       ¦тах с вредными и (или) опас-¦  ¦                              ¦",
                  "  ¦       ¦ными производственными фак- ¦  ¦                              ¦",
                  "  ¦       ¦торами                      ¦  ¦                              ¦"}),
      {.Rel = "=",
       .Rule =
           [](const TRatioValues &v, TRatioCheck &c) {
             // Ciphers 121, 151 and 161 call for "01" and 141 for "02". With any other first part
             // the second part is recorded without being checked. The printed lines below repeat
             // these lists, so the two have to be changed together.
             const int p = Cipher(v);
             if (p == 121 || p == 151 || p == 161)
               fss::RatioTextEquals(c, v.Get("Шифр2"), "01");
             else if (p == 141)
               fss::RatioTextEquals(c, v.Get("Шифр2"), "02");
             else
               fss::RatioNoCheck(c, v.Get("Шифр2"));
           },
       .PreLabel =
           {"  ¦       ¦Показатель поля \"Шифр,      ¦= ¦01, если \"Шифр, 1-я часть\"=   ¦",
            "  ¦       ¦2-я часть\"                  ¦  ¦121, 151, 161                 ¦",
            "  ¦       ¦                            ¦  ¦02, если \"Шифр, 1-я часть\"=141¦"}},
  };
  s.Ratios.insert(s.Ratios.end(), own.begin(), own.end());
  return s;
}

// Section I's two "Код по ОКВЭД" rows name the cipher as "Шифр, часть 1" and show nothing more.
void OkvedOwn(TRatioSection &S) {
  // Labels go to ratios by position: the first to the section's first ratio, the second to its
  // second. The loop stops at the shorter of the two lists.
  const char *labels[] = {
      "a) Если показатель титульного листа \"Шифр, часть 1\"=121 или =151:\rПоле обязательно к "
      "заполнению\rб) Если показатель титульного листа \"Шифр, часть 1\"НЕ=121 и НЕ=151:\rПоле "
      "не обязательно к заполнению",
      "a) Если показатель титульного листа \"Шифр, часть 1\" =121:\rДолжен принадлежать "
      "множеству кодов, перечисленных в примечании к таблице 4.1, согласно 212-ФЗ от 24.07.2009 "
      "статья 58 часть 1 пункт 8"};
  for (size_t i = 0; i < S.Ratios.size() && i < std::size(labels); ++i) {
    TRatio &r = S.Ratios[i];
    r.Label = labels[i];
    // The old rule is copied into the capture before r.Rule is overwritten; capturing r by
    // reference would make the new rule call itself. The old rule still decides the outcome, and
    // only then is Shown cleared.
    r.Rule = [rule = r.Rule](const TRatioValues &v, TRatioCheck &c) {
      rule(v, c);
      c.Shown.clear();
    };
  }
}

// Line texts the family writes otherwise: (from, to) within the section's ratios.
struct TLineText {
  const char *From, *To;
};
// Table1Own applies both pairs to each label. The first gives cipher 171 the letter "з)", the
// second drops 201 from the list of ciphers.
const TLineText Table1Labels[] = {
    {"ж) Если показатель титульного листа \"Шифр, часть 1\" = 171:",
     "з) Если показатель титульного листа \"Шифр, часть 1\" = 171:"},
    {"= 181, 191, 201:", "= 181, 191:"},
};

// Changes the first occurrence only and leaves the text as it is when From is not found. From
// therefore has to match the family's wording to the letter, spaces and quotes included.
void Replace(std::string &Text, const TLineText &T) {
  if (const size_t at = Text.find(T.From); at != std::string::npos)
    Text.replace(at, std::string(T.From).size(), T.To);
}

// Table 1: the monthly ratios of this form's ciphers (no 201, 171 under "з)"), the balance of
// ratio 28 as "<=".
void Table1Own(TRatioSection &S) {
  for (TRatio &r : S.Ratios) {
    // A ratio with Each makes its checks, and their labels, only when it is run on a report, so
    // the labels cannot be corrected here. The wrapper runs the family's function and corrects the
    // labels in what it returns.
    if (r.Each)
      r.Each = [each = r.Each](const TRatioValues &v) {
        // Leaving before the family's function is called means that cipher 201 gives an empty
        // list, not failed checks.
        if (Cipher(v) == 201)
          return std::vector<TRatioCheck>{};
        std::vector<TRatioCheck> checks = each(v);
        for (TRatioCheck &c : checks)
          for (const TLineText &t : Table1Labels)
            Replace(c.Label, t);
        return checks;
      };
    if (r.No == "28")
      r.Rel = "<=";
  }
}

// Table 2: the women's rows 5 and 7 are 0 without women; row 14 has its federal column again,
// so that rows 12 to 14 meet rows 7, 8 and 6 of table 5 and row 15 adds row 14.
void Table2Own(TRatioSection &S) {
  // The new list is put together from this copy by fixed positions. The family must have at least
  // 29 ratios here, f[0] to f[28], since nothing checks the bounds; anything after f[28] is not
  // taken over. A change in the family's order of table 2 needs these positions changed too.
  const std::vector<TRatio> f = S.Ratios;
  // The other direction of title checks 4 to 6: those demand women when one of these cells is
  // filled, this demands 0 in the cell when there are no women. With women present the cell is
  // only recorded as not checked. The number is left empty because the loop at the end sets it.
  const auto women = [](const char *Key, const char *Indicator) {
    return TRatio{"", Indicator, "=", "0, если показатель титульного листа \"из них: женщин\" = 0",
                  [Key](const TRatioValues &v, TRatioCheck &c) {
                    if (NumStrIsZero(v.Get("ЖЕН")))
                      Compare(c, v.Get(Key), "0");
                    else
                      fss::RatioNoCheck(c, v.Get(Key));
                  }};
  };
  const auto relabel = [](TRatio R, const char *Label) {
    R.Label = Label;
    return R;
  };
  // Where things land: f[0] to f[10] become ratios 1 to 11, the two checks of row 5 are 12 and 13,
  // f[11] to f[15] are 14 to 18, the check of row 7 is 19, and f[16] to f[24] are 20 to 28.
  std::vector<TRatio> r(f.begin(), f.begin() + 11);
  r.push_back(women("T2s5c1", "Таб.2 стр.5 гр.1 \"число случаев\""));
  r.push_back(women("T2s5c3", "Таб.2 стр.5 гр.3"));
  r.insert(r.end(), f.begin() + 11, f.begin() + 16);
  r.push_back(women("T2s7c3", "Таб.2 стр.7 гр.3"));
  r.insert(r.end(), f.begin() + 16, f.begin() + 25);
  // Only the label changes, to this form's row of table 5; the rule stays the family's. These last
  // pieces become ratios 29 to 34.
  r.push_back(relabel(f[25], "Таб.5 стр.7 гр.5"));
  r.push_back(f[26]);
  r.push_back(relabel(f[27], "Таб.5 стр.8 гр.5"));
  r.push_back(
      {"", "Таб.2 стр.14 гр.5", "=", "Таб.5 стр.6 гр.5", [](const TRatioValues &v, TRatioCheck &c) {
         // When R1T5ok is empty, row 14 is compared with an empty value instead of row 6 of table
         // 5.
         Compare(c, v.Get("T2s14c5"), v.Get("R1T5ok").empty() ? "" : v.Get("T5s6c5"));
       }});
  r.push_back(f[28]);
  r.push_back({"", "Таб.2 стр.15 гр.5", "=", "Таб.2 сумма строк 1, 5, 9, 12, 13, 14 по гр.5",
               [](const TRatioValues &v, TRatioCheck &c) {
                 Compare(c, v.Get("T2s15c5"),
                         Sum(v, {"T2s1c5", "T2s5c5", "T2s9c5", "T2s12c5", "T2s13c5", "T2s14c5"}));
               }});
  // The insertions shift what follows them, so the numbers are given anew from 1 in list order.
  // This has to come after the last push_back, as the checks made here have no number before it.
  for (size_t i = 0; i < r.size(); ++i)
    r[i].No = StrOfInt(int(i + 1));
  S.Ratios = std::move(r);
}

// Table 4's ratio 8 names "<=" on its line.
void Table4Own(TRatioSection &S) {
  // The line is recognised by its printed number, and the search starts at byte 10, past the
  // number column. Both pieces are four characters wide, so the table's borders stay in line. Only
  // the printed text is touched; Rel is left alone.
  for (TRatio &r : S.Ratios)
    if (!r.PreLabel.empty() && r.PreLabel.front().rfind("8 ¦", 0) == 0)
      if (const size_t at = r.PreLabel.front().find("¦= ¦", 10); at != std::string::npos)
        r.PreLabel.front().replace(at, std::string("¦= ¦").size(), "¦<=¦");
}

// The two wordings have the same length, which keeps the right border of the printed column where
// it was.
void Table41Own(TRatioSection &S) {
  for (TRatio &r : S.Ratios)
    for (std::string &line : r.PreLabel)
      Replace(line, {"часть\" НЕ=121", "часть\" <> 121"});
}

// Table 5's total is row 9 and adds the funeral benefit of row 6.
const std::vector<fss::f2016::TTable5Total> &Table5Totals() {
  // Each entry gives a column, the rows added up in it and the two pieces of its label. The label
  // is written by hand and not derived from the rows, so a change to one needs the other. Columns
  // 4, 7, 10, 13, 16 and 19 have no entry here.
  static const std::vector<fss::f2016::TTable5Total> t = [] {
    const std::string of12 = "Ф-4 табл. 5 сумма строк 1, 2,";
    std::vector<fss::f2016::TTable5Total> totals = {
        {3, {"1", "2", "3", "6", "7"}, of12, "3, 6, 7 графы 3"},
        {5, {"1", "2", "3", "6", "7", "8"}, of12, "3, 6, 7, 8 графы 5"}};
    // Columns 6, 8, 9 and 11 leave out rows 7 and 8, which enter only columns 3 and 5. Further on,
    // columns 12 and 14 take row 1 alone, and 18 and 20 take rows 1 and 2.
    for (int col : {6, 8, 9, 11})
      totals.push_back({col, {"1", "2", "3", "6"}, of12, "3, 6 графы " + StrOfInt(col)});
    for (int col : {12, 14})
      totals.push_back({col, {"1"}, "Ф-4 табл. 5 строка 1 графа " + StrOfInt(col), ""});
    for (int col : {15, 17})
      totals.push_back({col, {"1", "2", "3", "6"}, of12, "3, 6 графы " + StrOfInt(col)});
    for (int col : {18, 20})
      totals.push_back(
          {col, {"1", "2"}, "Ф-4 табл. 5 сумма строк 1 и 2", "графы " + StrOfInt(col)});
    return totals;
  }();
  return t;
}

// Table 6 by column: the rate with the discount and surcharge, row 1 since the start of the
// year (the quarter plus the previous period), the disabled within it, row 2 the three months.
TRatioSection Table6Section(const TRatioSection &Family) {
  // The column is copied into a std::string because the keys are put together from it each time
  // the rule runs.
  const auto sinceStart = [](const char *No, const char *Col) {
    const std::string c = Col;
    return TRatio{No, "Табл.6 стр.1 гр." + c, "=",
                  "а) Если расчет за 1-й квартал:\rТабл.6 стр.2 гр." + c +
                      "\rб) Если за другой период:\rДля Табл.6 гр." + c +
                      " (стр.2 + стр.1 за предыдущий отчетный период)",
                  [c](const TRatioValues &v, TRatioCheck &c2) {
                    // Period 3 is the first quarter, which has nothing before it, so row 1 must
                    // equal row 2. With 300000 in row 2 and 250000 for the previous period, a
                    // half-year report must show 550000 in row 1, while a first-quarter report
                    // must show 300000.
                    const std::string quarter = v.Get("T6s2c" + c);
                    Compare(c2, v.Get("T6s1c" + c),
                            IntOfStr(v.Get("ПЕР")) == 3 ? quarter
                                                        : NumStrAdd(quarter, v.Get("T6s1Bc" + c)));
                  }};
  };
  const auto notNegative = [](const char *No, const char *Col) {
    const std::string c = Col;
    return TRatio{
        No, "Табл.6 стр.1 гр." + c, ">=", "0",
        [c](const TRatioValues &v, TRatioCheck &c2) { Compare(c2, v.Get("T6s1c" + c), "0"); }};
  };
  const auto months = [](const char *No, const char *Col) {
    const std::string c = Col;
    return TRatio{No, "Табл.6 стр.2 гр." + c, "=", "Табл.6 по гр." + c + " (стр.3 + стр.4 + стр.5)",
                  [c](const TRatioValues &v, TRatioCheck &c2) {
                    Compare(c2, v.Get("T6s2c" + c),
                            NumStrSum3(v.Get("T6s3c" + c), v.Get("T6s4c" + c), v.Get("T6s5c" + c)));
                  }};
  };
  // The copy keeps the family section's heading and other fields; its ratios are all replaced. The
  // numbers are set by hand and skip 4, 9 and 12, so unlike in table 2 they must not be recounted
  // from the position.
  TRatioSection s = Family;
  s.Ratios = {
      {"1", "Табл.6 гр.10", "=",
       "Табл.6 гр.6 * (1 - гр.7/100 + гр.9/100);\r полученное значение округляется до двух "
       "десятичных знаков после запятой",
       [](const TRatioValues &v, TRatioCheck &c) {
         // With a rate of 1.7, a discount of 13 and a surcharge of 5 the factor is 1 - 0.13 + 0.05
         // = 0.92, and 1.564 becomes "1.56". Rounding comes before the comparison, since column 10
         // holds two decimals.
         const long double rate = FloatOfStr(v.Get("T6s1c6"));
         Compare(c, v.Get("T6s1c10"),
                 StrOfFloat(2, rate * ((1 - FloatOfStr(v.Get("T6s1c7")) / 100) +
                                       FloatOfStr(v.Get("T6s1c9")) / 100)));
       }},
      notNegative("2", "3"),
      sinceStart("3", "3"),
      notNegative("5", "4"),
      sinceStart("6", "4"),
      {"7", "Табл.6 стр.1 гр.4", "<=", "Табл.6 стр.1 гр.3",
       [](const TRatioValues &v, TRatioCheck &c) { Compare(c, v.Get("T6s1c4"), v.Get("T6s1c3")); }},
      {"8", "Табл.6 стр.1 гр.4", "=",
       "0, если показатель титульного листа \"из них: работающих инвалидов\" = 0",
       [](const TRatioValues &v, TRatioCheck &c) {
         // Pairs with title check 7, which demands disabled workers when this cell is above 0.
         // Here the cell must be 0 when there are none.
         if (NumStrIsZero(v.Get("ИНВ")))
           Compare(c, v.Get("T6s1c4"), "0");
         else
           fss::RatioNoCheck(c, v.Get("T6s1c4"));
       }},
      notNegative("10", "5"),
      sinceStart("11", "5"),
      months("13", "3"),
      months("14", "4"),
      months("15", "5"),
  };
  return s;
}

// Table 7's contributions of months 2 and 3 and of the period by table 6's rows 4, 5 and 1 at
// the rate of column 10, each for one state of the relief: not counted, the other state's
// written not at all.
TRatio RateRatio(const char *No, const char *Indicator, const char *Value, const char *Row,
                 bool Relief) {
  const std::string row = Row;
  const std::string head = std::string("а) Если раздел \"СКЕ/ИФ\" ОТСУТСТВУЕТ и признак \"Льгота "
                                       "60%\" ") +
                           (Relief ? "" : "НЕ ") + "установлен:\rИз табл.6 стр." + row + " ";
  const std::string label =
      head + (Relief ? std::string(row == "1" ? "((0.6 * гр.4)" : "((0.6 * гр.3)") +
                           " * гр.10 / 100) +/- 1 рубль"
                     : "((гр.3 - гр.4 + (0.6 * гр.4)) * гр.10 / 100) +/- 1 рубль");
  return {.No = No,
          .Indicator = Indicator,
          .Rel = "=",
          .Label = label,
          .Rule =
              [Value, row, Relief](const TRatioValues &v, TRatioCheck &c) {
                // An empty T6Inv means no relief. The ratio goes on only when the report's state
                // is the one it was made for, so of the two ratios made for a cell exactly one is
                // worked out for a given report.
                if (v.Get("T6Inv").empty() == Relief) {
                  fss::RatioNoCheck(c, v.Get(Value));
                  return;
                }
                // The rate is read from row 1 for every Row; only columns 3 and 4 come from the
                // row asked for.
                const long double rate = FloatOfStr(v.Get("T6s1c10"));
                const long double c3 = FloatOfStr(v.Get("T6s" + row + "c3")),
                                  c4 = FloatOfStr(v.Get("T6s" + row + "c4"));
                // The period's total with the relief takes column 3 as the months do.
                const long double base = Relief ? c3 * 60 / 100 : (c3 - c4) + c4 * 60 / 100;
                // With 100000 in column 3, 20000 in column 4 and a rate of 0.2, the base without
                // relief is 80000 + 12000 = 92000 and the contribution 184.00. With relief it is
                // 60000 and 120.00. The tolerance of 1 rouble absorbs the rounding of the declared
                // sums.
                fss::RatioWithin(c, v.Get(Value), StrOfFloat(2, rate * base / 100), "1",
                                 NumStrCompare);
              },
          .Counted = false,
          .OnlyWhenApplies = true};
}

void Table7Own(TRatioSection &S) {
  // The ratios with and without the relief share the numbers 4 and 5. That does not show as a
  // repetition, because each is marked to appear only when it applies.
  const std::vector<TRatio> rates = {
      RateRatio("4", "Табл.7 стр.2 гр.1 \"2 месяц\"", "T7s2c1Sym2", "4", false),
      RateRatio("4", "Табл.7 стр.2 гр.1 \"3 месяц\"", "T7s2c1Sym3", "5", false),
      RateRatio("4", "Табл.7 стр.2 гр.1 \"2 месяц\"", "T7s2c1Sym2", "4", true),
      RateRatio("4", "Табл.7 стр.2 гр.1 \"3 месяц\"", "T7s2c1Sym3", "5", true),
      RateRatio("5", "Табл.7 стр.2 гр.3", "T7s2c3", "1", false),
      RateRatio("5", "Табл.7 стр.2 гр.3", "T7s2c3", "1", true),
  };
  std::vector<TRatio> r;
  bool placed = false;
  for (TRatio &x : S.Ratios) {
    // In the family's list the uncounted ratios are the ones this form replaces. The new six go in
    // where the first of them stood, and the rest are dropped, so the order around them is kept.
    // If the family had none, the six would not be added at all.
    if (!x.Counted) {
      if (!placed)
        r.insert(r.end(), rates.begin(), rates.end());
      placed = true;
      continue;
    }
    if (x.No == "23")
      x.Rel = "<=";
    // Ratios 9 and 10 name the rows they looked at right-aligned, as table 1's 14 and 15 do.
    if (x.No == "9" || x.No == "10")
      x.Rule = [rule = x.Rule](const TRatioValues &V, TRatioCheck &C) {
        // The flag is set after the family's rule has run, so nothing that rule writes into the
        // check can undo it.
        rule(V, C);
        C.ShownRight = true;
      };
    // The ratio is moved out, which leaves S.Ratios with spent elements until it is replaced
    // below.
    r.push_back(std::move(x));
  }
  S.Ratios = std::move(r);
}

// Table 10's ratios 4 and 5 name the title's field by its caption.
void Table10Own(TRatioSection &S) {
  // The printed lines of both ratios differ only in the number, the relation and the closing text.
  // Rel has to be two characters wide, hence "= " and "> ", or the borders shift.
  const auto lines = [](const char *No, const char *Rel, const char *Zero) {
    return std::vector<std::string>{
        std::string(No) + " ¦       ¦Таб.10 стр.2 гр.7           ¦" + Rel +
            "¦0, если показатель титульного ¦",
        "  ¦       ¦                            ¦  ¦листа \"из них: работающих     ¦",
        "  ¦       ¦                            ¦  ¦занятых на работах с вредными ¦",
        "  ¦       ¦                            ¦  ¦и (или) опасными производ-    ¦",
        std::string("  ¦       ¦                            ¦  ¦ственными факторами\" ") + Zero +
            "      ¦"};
  };
  for (TRatio &r : S.Ratios) {
    // The whole ratio is replaced, so fields not named here go back to their defaults, No among
    // them. The number is then carried by the printed lines alone.
    if (r.No == "4") {
      r = {.Rel = "=",
           .Rule =
               [](const TRatioValues &v, TRatioCheck &c) {
                 if (NumStrCompare(v.Get("ВРУС"), "0") == 0)
                   Compare(c, v.Get("T10s2k7"), "0");
                 else
                   fss::RatioNoCheck(c, v.Get("T10s2k7"));
               },
           .PreLabel = lines("4", "= ", "= 0")};
    } else if (r.No == "5") {
      r = {.Rel = ">",
           .Rule =
               [](const TRatioValues &v, TRatioCheck &c) {
                 // Together with ratio 4 this ties the sum to the headcount: no such workers means
                 // 0, some of them means more than 0. Title check 8 covers the other direction,
                 // from the sum to the headcount.
                 if (NumStrCompare(v.Get("ВРУС"), "0") > 0)
                   Compare(c, v.Get("T10s2k7"), "0");
                 else
                   fss::RatioNoCheck(c, v.Get("T10s2k7"));
               },
           .PreLabel = lines("5", "> ", "> 0")};
    }
  }
}

// Table 4.2's zero rows of column 4 before the year's report carry the number 5.
void Table42Own(TRatioSection &S) {
  // Both conditions are needed: a line numbered 1 without the phrase about the year's report keeps
  // its number. "1 " and "5 " have the same width, so the column does not move.
  for (TRatio &r : S.Ratios)
    if (!r.PreLabel.empty() && r.PreLabel.front().starts_with("1 ¦") &&
        r.PreLabel.front().find("0, если расчет не за год") != std::string::npos)
      r.PreLabel.front().replace(0, 2, "5 ");
}

std::vector<TRatioSection> RatiosMake() {
  // The list is this form's own to change: each section is recognised by its heading and corrected
  // in place, and one that matches no branch stays as the family has it.
  std::vector<TRatioSection> sections = fss::f2016::EarlyRatios("2015");
  for (TRatioSection &s : sections) {
    if (s.Heading.empty()) {
      if (s.Outer == fss::f2016::HeadingR1)
        OkvedOwn(s);
      else
        s.Ratios.resize(2); // section II opens with its two "Код по ОКВЭД" rows only
    } else if (StrTrim(s.Heading.front()).rfind("Информационные", 0) == 0)
      s = TitleSection(s);
    else if (fss::f2016::SectionIs(s, "Таблица 1."))
      Table1Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 2."))
      Table2Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 4. "))
      Table4Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 4.1."))
      Table41Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 4.2."))
      Table42Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 5."))
      s.Ratios = fss::f2016::Table5Ratios(Table5Totals(), "9").Ratios;
    else if (fss::f2016::SectionIs(s, "Таблица 6."))
      s = Table6Section(s);
    else if (fss::f2016::SectionIs(s, "Таблица 7."))
      Table7Own(s);
    else if (fss::f2016::SectionIs(s, "Таблица 10."))
      Table10Own(s);
  }
  return sections;
}

} // namespace

// The list is built on the first call and then shared, so the reference stays valid until the
// program ends.
const std::vector<fss::TRatioSection> &Ratios() {
  static const std::vector<fss::TRatioSection> s = RatiosMake();
  return s;
}

// A row pairs a test of the year with the message for it. 2014 meets the first row, 2016 the
// second, and 2015 neither. The second argument is not used by these tests.
const std::vector<fss::TGateRow> &Gate() {
  static const std::vector<fss::TGateRow> g = {
      {[](int Year, int) { return Year <= 2014; },
       "\rДанная форма применяется,\rначиная с отчетности за 1 квартал 2015 года!\r\rПриказ ФСС "
       "России от 26.02.2015 №59.\r"},
      {[](int Year, int) { return Year >= 2016; },
       "\rДанная форма НЕ применяется,\rначиная с отчетности за 1 квартал 2016 года!\r\rПриказ "
       "ФСС России от 25.02.2016 №54.\r"},
  };
  return g;
}

} // namespace fsscalc15a
