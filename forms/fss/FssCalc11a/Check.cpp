#include "forms/fss/FssCalc11a/Check.h"

#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/FssRatioKit.h"
#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace fsscalc11a {

namespace {

using namespace fss;
using namespace fss::ratio;

// One ratio of the form: its place, its group (the section it is written under), the relation
// that must hold, the keys summed on either side and its description lines as they stand. The
// few ratios with operands of their own get them by their step in Rule below.
struct TStep {
  int Step, Group;
  const char *Rel;
  std::vector<const char *> Left, Right;
  std::vector<const char *> Lines;
};

// clang-format off
const std::vector<TStep> &Steps() {
  static const std::vector<TStep> steps = {
#include "forms/fss/FssCalc11a/Ratios.inc"
  };
  return steps;
}

const std::vector<std::vector<std::string>> Headings = {
    {"               Информационные показатели титульного листа                ¦"},
    {" Таблица 1. \"Расчеты по обязательному социальному страхованию на случай  ¦",
     "         временной нетрудоспособности и в связи с материнством\"          ¦"},
    {" Таблица 2. \"Расходы по обязательному социальному страхованию на случай  ¦",
     "         временной нетрудоспособности и в связи с материнством\"          ¦"},
    {"        Таблица 3. \"Расчет базы для начисления страховых взносов\"        ¦"},
    {"    Таблица 3.1. \"Сведения, необходимые для применения плательщиками     ¦",
     " страховых взносов пониженного тарифа страховых взносов, установленного  ¦",
     "   частью 2 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\"   ¦"},
    {"     Таблица 5. \"Расшифровка выплат, произведенных за счет средств,      ¦",
     "                 финансируемых из федерального бюджета\"                  ¦"},
    {"           Таблица 6. \"База для начисления страховых взносов\"            ¦"},
    {"      Таблица 7. \"Расчеты по обязательному социальному страхованию       ¦",
     "  от несчастных случаев на производстве и профессиональных заболеваний\"  ¦"},
    {"      Таблица 8. \"Расходы по обязательному социальному страхованию       ¦",
     "  от несчастных случаев на производстве и профессиональных заболеваний   ¦",
     "                            с начала года\"                               ¦"},
    {"   Таблица 9. \"Численность пострадавших (застрахованных) по страховым    ¦",
     "              случаям, произошедшим (впервые установленным)              ¦",
     "                      в отчетном периоде (человек)                       ¦"},
};
// clang-format on

std::string SumOf(const TRatioValues &V, const std::vector<const char *> &Keys) {
  std::string s;
  for (size_t i = 0; i < Keys.size(); ++i)
    s = i ? V.Num().NumStrAdd(s, V.Get(Keys[i])) : V.Get(Keys[i]);
  return s;
}

bool Reduced(const TRatioValues &V) {
  const int c = Cipher(V);
  return c == 32 || c == 41 || c == 61;
}

// A difference that does not go below zero: A - B when A is not less than B, else "0".
std::string Excess(const TRatioValues &V, const char *A, const char *B) {
  return NumStrCompare(V.Get(A), V.Get(B)) >= 0 ? V.Num().NumStrSub(V.Get(A), V.Get(B))
                                                : std::string("0");
}

// The contributions of table 1 row 2 may reach table 3 row 4's base at the code's rate and a
// rouble more; code 081 pays none.
std::string Limit(const TRatioValues &V) {
  const int c = Cipher(V);
  const char *rate = (c == 32 || c == 41 || c == 61)    ? "1.9"
                     : (c == 51 || c == 91 || c == 101) ? "2.0"
                     : (c == 71 || c == 111)            ? "2.9"
                                                        : nullptr;
  if (c == 81)
    return "0.00";
  if (!rate)
    return "0";
  const TLxNumRules &n = V.Num();
  return n.StrOfFloat(2, n.FloatOfStr(V.Get("T3s4c3")) * n.FloatOfStr(rate) / 100 + 1);
}

// Where the left or right value is its own, or the ratio applies only in a case.
void Rule(const TStep &S, const TRatioValues &V, TRatioCheck &C) {
  const std::string left = SumOf(V, S.Left);
  const auto compare = [&](const std::string &L, const std::string &R) {
    RatioCompare(C, L, R, NumStrCompare);
  };
  // Not applying: the right cell as given, passed.
  const auto pass = [&](const std::string &L, const std::string &R) {
    C.Values = {{L, C.Rel, R}};
    C.Passed = true;
  };
  static const int limitCodes[] = {32, 41, 51, 61, 71, 81, 91, 101, 111};
  const std::string rows = ListCountShown(V, "R1T31");
  switch (S.Step) {
  case 1:
    // The ten digits as typed: read as one number, a leading 0 would drop out and a valid
    // number of the regions 01 to 09 be refused as nine digits. Hyphens and blanks only
    // group them.
    return RatioDigits(C, StrCharsRemove(V.Get("StrNum"), "- "), 10, "ЗАПОЛНЕН (10 цифр)",
                       "НЕ 10 ЦИФР");
  case 2:
    return SubordinationLength(C, V);
  case 3:
    return compare(left, "2011");
  case 4: {
    const bool listed =
        std::find(std::begin(limitCodes), std::end(limitCodes), Cipher(V)) != std::end(limitCodes);
    return RatioTextEquals(C, left, listed ? left : "НЕВЕРЕН");
  }
  case 8:
  case 9:
    if (IntOfStr(V.Get(S.Step == 8 ? "T2s3c3" : "T2s5c3")) > 0)
      return compare(left, "0");
    return RatioNoCheck(C, left);
  case 10:
  case 11:
    if (NumStrCompare(V.Get(S.Step == 10 ? "T3s5c3" : "T6s1c4"), "0") > 0)
      return compare(left, "0");
    return RatioNoCheck(C, left);
  case 23:
    return compare(left, Excess(V, "T1s18c3", "T1s8c3"));
  case 30:
    return compare(left, Excess(V, "T1s8c3", "T1s18c3"));
  case 114:
    return compare(left, Excess(V, "T7s14c3", "T7s8c3"));
  case 118:
    return compare(left, Excess(V, "T7s8c3", "T7s14c3"));
  case 48:
  case 49:
    return NumStrIsZero(V.Get("ЖЕН")) ? compare(left, "0") : pass(left, left);
  case 65:
  case 110:
    return NumStrIsZero(V.Get("ИНВ")) ? compare(left, "0") : pass(left, left);
  case 66:
    return Reduced(V) ? compare(left, "0") : pass(left, left);
  case 67:
  case 68:
  case 69:
  case 70: {
    // Columns "Всего", "1 месяц", "2 месяц" and "3 месяц" of the list.
    static const size_t cols[] = {5, 7, 8, 9};
    return compare(ListTotal(V, "R1T31", cols[S.Step - 67]), SumOf(V, S.Right));
  }
  case 71:
    return Reduced(V) ? pass(rows, rows) : compare(rows, V.Get("ИНВ"));
  case 72:
    return Reduced(V) ? compare(rows, "0") : pass(rows, rows);
  case 105: {
    const TLxNumRules &n = V.Num();
    const long double rate = n.FloatOfStr(V.Get("T6s1c6")), off = n.FloatOfStr(V.Get("T6s1c7")),
                      on = n.FloatOfStr(V.Get("T6s1c9"));
    return compare(left, n.StrOfFloat(2, rate * (1 - off / 100 + on / 100)));
  }
  default:
    break;
  }
  if (S.Step >= 13 && S.Step <= 21) {
    const std::string limit = Limit(V);
    if (Cipher(V) != limitCodes[S.Step - 13])
      return pass(left, limit);
    return compare(left, limit);
  }
  compare(left, SumOf(V, S.Right));
}

} // namespace

const char *const CheckHead = "№№¦Период ¦ Показатели сопоставляемые  ¦  ¦с котор произв. "
                              "сопоставление ¦Результат";

const TCheckLook &CheckLook() {
  static const TCheckLook look = [] {
    TCheckLook l = f2014::CheckLook();
    l.Head = CheckHead;
    return l;
  }();
  return look;
}

const std::vector<TRatioSection> &Ratios() {
  static const std::vector<TRatioSection> sections = [] {
    std::vector<TRatioSection> s;
    for (size_t g = 0; g < Headings.size(); ++g)
      s.push_back({.Heading = Headings[g],
                   .Outer = f2014::OlderOuter(g == 0  ? std::string()
                                              : g < 6 ? Section1
                                                      : Section2),
                   .Centred = false});
    for (const TStep &step : Steps()) {
      TRatio r{.Rel = step.Rel,
               .Rule = [&step](const TRatioValues &V, TRatioCheck &C) { Rule(step, V, C); }};
      r.PreLabel.assign(step.Lines.begin(), step.Lines.end());
      s.at(size_t(step.Group)).Ratios.push_back(std::move(r));
    }
    return s;
  }();
  return sections;
}

bool YearGate(const std::string &Year) {
  if (IntOfStr(Year) < 2012)
    return true;
  MsgCancelTextLast("Внимание!", "Отмена",
                    "\rНачиная с отчетности за 1 квартал 2012 года\rдолжна применяться новая "
                    "форма!\r\rПриказ Минздравсоцразвития России от 12.03.2012 №216н.\r");
  return false;
}

bool CheckRun(TFssReport &R, bool Show) {
  R.CheckNormalize();
  f2014::TitleTidy(R);
  return YearGate(R.Title("ГОД")) && f2014::RatiosRun(R, Show, Ratios(), CheckLook());
}

} // namespace fsscalc11a
