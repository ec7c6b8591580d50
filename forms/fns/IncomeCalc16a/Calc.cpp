/*
 * Computes the tax, dates and lines of the calculation from number and date texts, and words the
 * findings that the check shows. Nothing is kept between calls: results depend on the arguments
 * alone. Sums and differences are taken on the number texts, while products and rounding go
 * through floating point; dates are turned into YYYYMMDD, changed and turned back. A finding that
 * comes back empty means there is nothing to report. The import part filters the payroll rows by
 * header and brings them to the same text formats.
 */
#include "forms/fns/IncomeCalc16a/Calc.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace incomecalc16a {

namespace {

// Also brings a rate to the bare form that ImportRates compares with "13".
std::string Whole(const std::string &S) { return StrOfFloat(0, FloatOfStr(S)); }
std::string Cents(const std::string &S) { return StrOfFloat(2, FloatOfStr(S)); }
std::string Ymd(const std::string &Text) { return DateTextToYMD(Text, ""); }
std::string Shown(const std::string &ymd) { return YMDToDateText(ymd, ""); }

} // namespace

// With A 100000, V 1400 and rate 13 the base is 98600 and the tax 12818. The base is not held at
// zero, so deductions above the income give a negative tax.
std::string BlockTaxComputed(const TRateBlock &B) {
  const std::string base = NumStrSub(B.A, B.V);
  return StrOfFloat(0, FloatOfStr(base) * FloatOfStr(B.Rate) / 100);
}

std::string BlockTaxFinding(const TRateBlock &B, const std::string &Persons, int BlockNo) {
  const std::string computed = BlockTaxComputed(B);
  const std::string diff = NumStrSub(computed, B.TaxA);
  // Any difference at all is reported; the allowance decides only which verdict closes the text.
  if (NumStrIsZero(diff))
    return {};
  // The allowance applies in both directions, so the sign is dropped for the comparison: computed
  // 12818 against 12820 gives "-2", compared as "2". The text still shows the signed difference.
  const std::string abs = !diff.empty() && diff[0] == '-' ? diff.substr(1) : diff;
  std::string note;
  if (BlockNo == 0 && !NumStrIsZero(B.TaxP) &&
      NumStrCompareSigned(NumStrSub(computed, B.TaxP), B.TaxA) == 0)
    note = "\rСумма фиксированного аванса (" + B.TaxP + ")\rНЕ должна влиять на исчисленный налог!";
  // A difference equal to the allowance still passes: 3 roubles for 3 persons is not exceeded, 4
  // is.
  const std::string verdict = NumStrCompareSigned(abs, Persons) > 0
                                  ? "ПРЕВЫШЕНО!\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!"
                                  : "не превышено.";
  const std::string head = BlockNo > 0 ? "\rРаздел 1. Строка " + StrOfInt(BlockNo) + ":\r" : "";
  return head + "\r\"Сумма исчисленного налога\"=" + B.TaxA + "\rотличается от расчетной" + "\r(" +
         B.A + "-" + B.V + ")*" + B.Rate + "%=" + computed + "!" +
         "\rРазница (расчетная - исчисленная) = " + diff + "." + note +
         "\r\rДопустимое расхождение (стр.060 * 1 руб.) = " + Persons + "\r" + verdict + "\r";
}

namespace {

// "A" (line) cannot be below "B" (line).
std::string BelowFinding(const std::string &A, const std::string &B, const std::string &Texts) {
  // Equal values are no finding. The comparison is by number, not by text, so "900" counts as
  // below "1000".
  if (NumStrCompareSigned(A, B) >= 0)
    return {};
  return Texts + A + " < " + B + "\r" + "\rРЕКОМЕНДУЕТСЯ ИСПРАВИТЬ!\r";
}

} // namespace

std::string BlockIncomeFinding(const TRateBlock &B) {
  return BelowFinding(B.A, B.V,
                      "\r\"Сумма начисленного дохода\" (стр.020)\rне может быть меньше\r\"Суммы "
                      "налоговых вычетов\" (стр.030)!\r\r");
}

std::string BlockAdvanceFinding(const TRateBlock &B) {
  return BelowFinding(B.TaxA, B.TaxP,
                      "\r\"Сумма исчисленного налога\" (стр.040)\rне может быть меньше\r\"Суммы "
                      "фикс. авансового платежа\" (стр.050)!\r\r");
}

std::string DateButtonValue(TDateButton Button, const std::string &Source) {
  const std::string ymd = Ymd(Source);
  // Must come before the switch, as the cases cut year and month out of fixed positions.
  if (ymd.empty())
    return {};
  switch (Button) {
  case TDateButton::Copy110:
    return Shown(ymd);
  case TDateButton::Plus110:
  case TDateButton::Plus120:
    return Shown(YMDPlusDays(ymd, 1, ""));
  // The 10th of the month after the source: 15.12.2017 gives month 13, which becomes January of
  // 2018, so 10.01.2018. The padding keeps the eight-digit layout that Shown expects.
  case TDateButton::Tenth110: {
    int y = IntOfStr(ymd.substr(0, 4)), m = IntOfStr(ymd.substr(4, 2)) + 1;
    if (m > 12) {
      m = 1;
      ++y;
    }
    return Shown(StrPadLeft(StrOfInt(y), '0', 4) + StrPadLeft(StrOfInt(m), '0', 2) + "10");
  }
  case TDateButton::MonthEnd120:
    return Shown(YMDMonthEnd(ymd, ""));
  }
  return {};
}

std::string SplitTax(const std::string &Sum, const std::string &Tax, const std::string &Sum1) {
  // A zero Sum would be a division by zero below; a zero Tax has nothing to share out and also
  // gives an empty text.
  if (NumStrIsZero(Sum) || NumStrIsZero(Tax))
    return {};
  // Tax 130 on Sum 1000 with 400 staying gives 52, without decimals because Tax has none.
  return StrOfFloat(NumStrDecimals(Tax), FloatOfStr(Tax) * FloatOfStr(Sum1) / FloatOfStr(Sum));
}

TDateLine MergeLines(const TDateLine &First, const TDateLine &Second) {
  TDateLine m = First;
  m.Sum = NumStrAdd(First.Sum, Second.Sum);
  m.Tax = NumStrAdd(First.Tax, Second.Tax);
  return m;
}

// Period codes outside the three pairs fall to the first quarter. Year "2016" with period "31"
// gives 20160430, 20160531 and 20160630; a year that is not positive still gives three lines, with
// empty dates.
std::vector<TDateLine> ZeroSection2(const std::string &Year, const std::string &Period) {
  int first = 1;
  if (Period == "31" || Period == "52")
    first = 4;
  else if (Period == "33" || Period == "53")
    first = 7;
  else if (Period == "34" || Period == "90")
    first = 10;
  // Trimmed as the check trims it: a leading blank would leave every date empty.
  const int y = IntOfStr(StrTrim(Year));
  std::vector<TDateLine> lines;
  for (int m = first; m < first + 3; ++m) {
    const std::string end = y > 0 ? MonthEndYMD(y, m, "") : "";
    lines.push_back({end, end, end, "0.00", "0", ""});
  }
  return lines;
}

// Uses the same code pairs as ZeroSection2, whose first month plus 2 is the month returned here; a
// new code has to be added to both.
int ImportMonth(const std::string &Period) {
  if (Period == "31" || Period == "52")
    return 6;
  if (Period == "33" || Period == "53")
    return 9;
  if (Period == "34" || Period == "90")
    return 12;
  return 3;
}

std::vector<TRateBlock> ImportRates(const TNDFL616Tables &T, int Header) {
  std::vector<TRateBlock> blocks;
  // An index and not a pointer, because push_back may move the blocks.
  int first13 = -1;
  for (const TNDFL616Rate &r : T.Rates) {
    if (r.Header != Header)
      continue;
    TRateBlock b{Whole(r.Rate), Cents(r.L020), Cents(r.L025), Cents(r.L030),
                 Whole(r.L040), Whole(r.L045), Whole(r.L050)};
    // Rows with rates 13, 35, 13 become two blocks, the first holding both sums of 13. Other rates
    // are not merged, even when they repeat.
    if (first13 >= 0 && IntOfStr(r.Rate) == 13) {
      TRateBlock &into = blocks[size_t(first13)];
      for (auto [to, from] : {std::pair{&into.A, &b.A},
                              {&into.D, &b.D},
                              {&into.V, &b.V},
                              {&into.TaxA, &b.TaxA},
                              {&into.TaxD, &b.TaxD},
                              {&into.TaxP, &b.TaxP}})
        *to = NumStrAdd(*to, *from);
      continue;
    }
    if (first13 < 0 && b.Rate == "13")
      first13 = int(blocks.size());
    blocks.push_back(b);
  }
  return blocks;
}

std::vector<TDateLine> ImportDates(const TNDFL616Tables &T, int Header) {
  std::vector<TDateLine> lines;
  for (const TNDFL616Date &d : T.Dates)
    if (d.Header == Header)
      lines.push_back({d.D100, d.D110, d.D120, Cents(d.L130), Whole(d.L140), d.Comment});
  return lines;
}

// Both codes must match, so a header with the right OKTMO but another KPP is passed over.
int ImportHeaderFind(const TNDFL616Tables &T, const std::string &OKTMO, const std::string &KPP) {
  for (size_t k = 0; k < T.Headers.size(); ++k)
    if (T.Headers[k].OKTMO == OKTMO && T.Headers[k].KPP == KPP)
      return int(k);
  return -1;
}

} // namespace incomecalc16a
