#include "forms/fss/common/Fss2014Check.h"

#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <functional>

namespace fss::f2014 {

namespace {

using TValue = std::function<std::string(const TRatioValues &)>;
using TWhen = std::function<bool(const TRatioValues &)>;

// Label lines of one cell joined: each "\r" starts the cell's next line.
std::string Lines(std::initializer_list<const char *> L) {
  std::string s;
  for (const char *l : L)
    s += (s.empty() ? "" : "\r") + std::string(l);
  return s;
}

TValue Key(const std::string &K) {
  return [K](const TRatioValues &V) { return V.Get(K); };
}
TValue Fixed(const std::string &T) {
  return [T](const TRatioValues &) { return T; };
}
TValue Sum(std::vector<std::string> Keys) {
  return [Keys](const TRatioValues &V) {
    std::string s = V.Get(Keys[0]);
    for (size_t i = 1; i < Keys.size(); ++i)
      s = NumStrAdd(s, V.Get(Keys[i]));
    return s;
  };
}

int Cipher(const TRatioValues &V) { return IntOfStr(V.Get("Шифр1")); }
bool FirstQuarter(const TRatioValues &V) { return IntOfStr(V.Get("ПЕР")) == 3; }
TWhen Zero(const std::string &K) {
  return [K](const TRatioValues &V) { return NumStrIsZero(V.Get(K)); };
}

// A comparison: the left value against the right one by Rel; without When's consent no check
// (and no left value when Blank).
TRatio Compare(const char *No, const std::string &Left, const char *Rel, const std::string &Right,
               TValue L, TValue R, TWhen When = {}, bool Blank = false) {
  return {.No = No,
          .Indicator = Left,
          .Rel = Rel,
          .Label = Right,
          .Rule = [L, R, When, Blank](const TRatioValues &V, TRatioCheck &C) {
            if (When && !When(V))
              RatioNoCheck(C, Blank ? std::string() : L(V));
            else
              RatioCompare(C, L(V), R(V), NumStrCompare);
          }};
}

// A field's length in digits: "ЗАПОЛНЕН", the wrong length or "НЕ ЗАПОЛНЕН".
void Length(TRatioCheck &C, const std::string &Shown, const std::string &Counted, size_t Count,
            bool Empty) {
  const std::string n = StrOfInt(int(Count));
  C.Values = {{Shown, "=",
               Empty                     ? "НЕ ЗАПОЛНЕН"
               : Counted.size() == Count ? "ЗАПОЛНЕН (" + n + " цифр)"
                                         : "НЕ " + n + " ЦИФР"}};
  C.Passed = !Empty && Counted.size() == Count;
}

TRatioSection Title() {
  const std::string women = Lines({"Показатель поля \"из них:", "женщин\""});
  const std::string disabled = Lines({"Показатель поля \"из них:", "работающих инвалидов\""});
  const std::string staff = Lines({"Показатель поля \"численность", "работников\""});
  const auto above0 = [](const char *No, const std::string &Left, const char *Field,
                         const std::string &Right, TWhen When) {
    return Compare(No, Left, ">", Right, Key(Field), Fixed("0"), When);
  };
  const auto atLeast1 = [](const char *K) {
    return [K](const TRatioValues &V) { return IntOfStr(V.Get(K)) >= 1; };
  };
  const auto above = [](const char *K) {
    return [K](const TRatioValues &V) { return NumStrCompare(V.Get(K), "0") > 0; };
  };
  std::vector<TRatio> r = {
      {.No = "",
       .Indicator = Lines({"Показатель поля", "\"Регистрационный номер", "страхователя\""}),
       .Rel = "=",
       .Label = "10 цифр",
       .Rule =
           [](const TRatioValues &V, TRatioCheck &C) {
             const std::string t = StrTrim(V.Get("StrNum"));
             const std::string n = t.empty() ? t : StrOfFloat(0, FloatOfStr(t));
             Length(C, n, n, 10, t.empty());
           }},
      {.No = "",
       .Indicator = Lines({"Показатель поля \"Код", "подчиненности\""}),
       .Rel = "=",
       .Label = "5 цифр",
       .Rule =
           [](const TRatioValues &V, TRatioCheck &C) {
             const std::string t = V.Get("Kod_Podch");
             Length(C, t, StrOfInt(IntOfStr(t)), 5, StrTrim(t).empty());
           }},
      Compare("", "Показатель поля \"Год\"", "=", "2014", Key("ГОД"), Fixed("2014")),
      {.No = "",
       .Indicator = "Показатель поля \"Шифр\"",
       .Rel = "=",
       .Label =
           Lines({"032,041,042,043,051,061,071,", "081,091,101,121,131,141,151,", "161 или 171"}),
       .Rule =
           [](const TRatioValues &V, TRatioCheck &C) {
             static const int codes[] = {32, 41,  42,  43,  51,  61,  71,  81,
                                         91, 101, 121, 131, 141, 151, 161, 171};
             const std::string t = V.Get("Шифр1");
             const bool known =
                 std::find(std::begin(codes), std::end(codes), IntOfStr(t)) != std::end(codes);
             RatioTextEquals(C, t, known ? t : "НЕВЕРЕН");
           }},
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
      {.No = "",
       .Indicator = Lines({"Показатель поля \"Шифр,", "2-я часть\""}),
       .Rel = "=",
       .Label = Lines(
           {"01, если \"Шифр, 1-я часть\"=", "121, 151, 161", "02, если \"Шифр, 1-я часть\"=141"}),
       .Rule =
           [](const TRatioValues &V, TRatioCheck &C) {
             const int c = Cipher(V);
             const std::string t = V.Get("Шифр2");
             if (c == 121 || c == 151 || c == 161)
               RatioTextEquals(C, t, "01");
             else if (c == 141)
               RatioTextEquals(C, t, "02");
             else
               RatioNoCheck(C, t);
           }},
  };
  return {.Heading = {"Информационные показатели титульного листа"}, .Ratios = r};
}

const std::string Section1 =
    Lines({"Раздел I. Расчет по начисленным, уплаченным страховым взносам",
           "на обязательное социальное страхование на случай временной",
           "нетрудоспособности и в связи с материнством", "и произведенными расходами"});

std::string Rate(const char *Percent, const std::string &Base) {
  return StrOfFloat(2, FloatOfStr(Percent) * FloatOfStr(Base) / 100);
}

// Table 1 ratio 4: the month's contributions of row 2 at the rate of the cipher's group.
std::vector<TRatio> Table1Rates() {
  struct TVariant {
    std::vector<int> Ciphers;
    std::vector<const char *> Right;
    // The amount of the month's column Col; empty: the contributions are 0.
    std::function<std::string(const TRatioValues &, const std::string &Col)> Amount;
    int Date = 0; // 1: the register's date not after the month's end, 2: after it
  };
  const auto r = [](const TRatioValues &V, int Row, const std::string &Col) {
    return V.Get("T3s" + StrOfInt(Row) + Col);
  };
  const auto mixed = [r](int Less) {
    return [r, Less](const TRatioValues &V, const std::string &Col) {
      const std::string part = Less ? NumStrDiff3(r(V, 4, Col), r(V, 5, Col), r(V, Less, Col))
                                    : NumStrSub(r(V, 4, Col), r(V, 5, Col));
      return NumStrAdd(Rate("2.9", part), Rate("2.4", r(V, 5, Col)));
    };
  };
  const auto flat = [r](const char *Percent) {
    return [r, Percent](const TRatioValues &V, const std::string &Col) {
      return Rate(Percent, r(V, 4, Col));
    };
  };
  const std::vector<TVariant> variants = {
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
      {{81, 121, 151, 161}, {"г) Если 1-я часть шифра =081,", "   121, 151, 161:", "0"}, nullptr},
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
  std::vector<TRatio> out;
  for (const TVariant &v : variants)
    for (int m = 1; m <= 3; ++m) {
      std::string right;
      for (const char *l : v.Right)
        right += (right.empty() ? "" : "\r") + std::string(l);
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
             RatioWithin(C, value, v.Amount(V, col), "1", NumStrCompare);
           }});
    }
  return out;
}

TRatioSection Table1() {
  const auto cell = [](const std::string &Row) { return "T1s" + Row + "c3"; };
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
  const auto previous = [cell](const char *No, const std::string &Row, const char *Before) {
    return Compare(No, "Таблица 1 строка " + Row + " графа 3", "=",
                   std::string("а) Если расчет за 1-й квартал:\rтаблица 1 строка ") + Before +
                       " графа 3 за\rпредыдущий расчетный период\rб) Если за другой "
                       "период:\rтаблица 1 строка " +
                       Row + " графа 3 за\rпредыдущий отчетный период",
                   Key(cell(Row)), Key("T1s" + Row + "B"));
  };
  const auto positive = [](const std::string &A, const std::string &B) {
    return [A, B](const TRatioValues &V) {
      const std::string d = NumStrSub(V.Get(A), V.Get(B));
      return d.starts_with("-") || NumStrIsZero(d) ? std::string("0") : d;
    };
  };
  std::vector<TRatio> r = {previous(" 1", "1", "19"), startQuarter(" 2", "2"), total(" 3", "2")};
  for (TRatio &t : Table1Rates())
    r.push_back(std::move(t));
  const std::pair<const char *, const char *> pairs[] = {{" 5", "3"}, {" 7", "5"}, {" 9", "6"}};
  const char *totals[] = {" 6", " 8", "10"};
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
  r.push_back(Compare("25", "Таблица 1 строка 18 графа 3", "=",
                      Lines({"Таблица 1 сумма строк 12, 15,", "16, 17 по графе 3"}), Key("T1s18c3"),
                      [](const TRatioValues &V) {
                        return NumStrAdd(NumStrAdd(V.Get("T1s12c3"), V.Get("T1s15c3")),
                                         NumStrAdd(V.Get("T1s16c3"), V.Get("T1s17c3")));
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
  const std::pair<int, int> budget[] = {{7, 3}, {8, 4}, {9, 5}, {11, 6}};
  const char *nos20[] = {"20", "21", "22", "23"};
  for (size_t i = 0; i < 4; ++i)
    r.push_back(Compare(nos20[i], at(budget[i].first, " графа 5"), "=",
                        "Ф-4 раздел 1 табл. 5 строка " + StrOfInt(budget[i].second) + "\rграфы 5",
                        Key(c(budget[i].first, 5)),
                        Key("T5s" + StrOfInt(budget[i].second) + "c5")));
  std::vector<std::string> col4, col5;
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

TRatioSection Table3() {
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
  const auto sum = [&](int N, int Row) {
    const std::string n = StrOfInt(Row);
    r.push_back(Compare("", cell(Row, "3"), "=",
                        "а) Если расчет за 1-й квартал:\rтаблица 3 сумма граф 4, 5, 6\rпо строке " +
                            n + "\rб) Если за другой период:\rтаблица 3 строка " + n +
                            " графа 3 за\rпредыдущий отчетный период +\rсумма граф 4, 5, 6 по "
                            "строке " +
                            n,
                        Key(key(Row, "c3")), [key, Row](const TRatioValues &V) {
                          const std::string months = NumStrSum3(
                              V.Get(key(Row, "c4")), V.Get(key(Row, "c5")), V.Get(key(Row, "c6")));
                          return FirstQuarter(V) ? months : NumStrAdd(months, V.Get(key(Row, "B")));
                        }));
    r.back().No = no(N);
  };
  const auto within4 = [&](int N, int Row) {
    r.push_back(
        Compare("", cell(Row, "3"), "<=", cell(4, "3"), Key(key(Row, "c3")), Key("T3s4c3")));
    r.back().No = no(N);
  };
  const auto zeroUnless = [&](int N, int Row, const std::string &Right, TWhen Applies) {
    r.push_back(Compare("", cell(Row, "3"), "=", Right, Key(key(Row, "c3")), Fixed("0"), Applies));
    r.back().No = no(N);
  };
  for (int row = 1; row <= 4; ++row) {
    sign(2 * row - 1, row);
    sum(2 * row, row);
  }
  for (int col = 3; col <= 6; ++col) {
    const std::string cs = StrOfInt(col);
    r.push_back(Compare("", cell(4, cs), "=", "(Стр.1 - Стр.2 - Стр.3) гр." + cs,
                        Key(key(4, "c" + cs)), [key, cs](const TRatioValues &V) {
                          return NumStrDiff3(V.Get(key(1, "c" + cs)), V.Get(key(2, "c" + cs)),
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
  const std::pair<int, int> own[] = {{6, 141}, {7, 131}, {8, 171}};
  int n = 17;
  for (const auto &[row, code] : own) {
    sign(n++, row);
    zeroUnless(n++, row, "0, если 1-я часть шифра НЕ=" + StrOfInt(code), notCipher(code));
    sum(n++, row);
    within4(n++, row);
  }
  return {.Heading = {"Таблица 3. \"Расчет базы для начисления страховых взносов\""},
          .Outer = Section1,
          .Ratios = r};
}

// The title's fields in their forms before anything is compared.
void TitleTidy(TFssReport &R) {
  const auto digits = [&R](const char *Key, int N, bool KeepEmpty) {
    const std::string t = R.Title(Key);
    if (!(KeepEmpty && t.empty()))
      R.TitleSet(Key, StrPadLeft(StrOfInt(IntOfStr(t)), '0', N));
  };
  digits("НКР", 3, false);
  digits("МЕЖ", 2, true);
  digits("ГОД", 4, false);
  R.Values[dvYear] = R.Title("ГОД");
  digits("Шифр1", 3, false);
  digits("Шифр2", 2, true);
  digits("Шифр3", 2, true);
  for (const char *count : {"ЧСЛ", "ЖЕН", "ИНВ", "ВРУС"})
    R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
  for (const char *count : {"СТЦ", "ДКУ"})
    if (!R.Title(count).empty())
      R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
}

} // namespace

const std::vector<TRatioSection> &Ratios() {
  static const std::vector<TRatioSection> s = {Title(), Table1(), Table2(), Table3()};
  return s;
}

bool CheckRun(TFssReport &R, bool Show) {
  R.EditsNormalize();
  TitleTidy(R);
  const int year = IntOfStr(R.Title("ГОД"));
  if (year != 2014) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      year < 2014 ? "\rДанная форма применяется,\rначиная с отчетности за 1 "
                                    "квартал 2014 года!\r\rПриказ Министерства труда и "
                                    "социальной\rзащиты России от 11.02.2014 №94н.\r"
                                  : "\rНачиная с отчетности за 1 квартал 2015 года\rдолжна "
                                    "применяться новая форма!\r\rПриказ ФСС России от "
                                    "26.02.2015 №59.\r");
    return false;
  }
  std::map<std::string, std::string> values = R.ValuesByKey();
  values["ПЕР"] = R.PeriodCode();
  TFssCheck check({.Passed = "ИСТИНА", .Failed = "ОШИБКА", .Ask600 = true});
  check.Run(Ratios(), {.Get = [&values](const std::string &K) { return values[K]; }});
  return check.Show(Show);
}

} // namespace fss::f2014
