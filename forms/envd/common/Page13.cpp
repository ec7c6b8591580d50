/*
 * Computes the tax base and the tax of the 2012 and 2013 pages and checks an edited page against
 * them. PageFindings13 uses the same PageTaxBase13 and PageTax13 as any caller, so a page filled
 * from these two passes its sum checks. It changes nothing in the page and only returns what it
 * found. The service codes come either from a comma-separated list through OkunCodes or from memo
 * lines through OkunLinesKept.
 */
#include "forms/envd/common/Page13.h"

#include "framework/storage/LxStr.h"

#include <algorithm>

namespace envd {

namespace {

// Fractional numbers in the two computations are read and written by these rules, while whole
// numbers such as the days use the common IntOfStr.
const TLxNumRules &Num = NumRulesDigitsSigned;

std::string MonthBase13(const TPage &P, int Month) {
  const std::string &days = P[size_t(pvDays1 + Month)];
  const int d = IntOfStr(days);
  const int l = IntOfStr(MonthDaysOrDefault(days, P[size_t(pvLen1 + Month)]));
  // The base yield is read as a double first, the product taken wider and written as a double.
  const long double yield = double(Num.FloatOfStr(P[pvBaseYield]));
  // The product is taken from left to right, so d / l is never a whole-number division: 15 of 30
  // days counts as half. The divisor l cannot be 0, as MonthDaysOrDefault falls back to "1".
  const long double x = yield * Num.FloatOfStr(P[pvK1]) * Num.FloatOfStr(P[pvK2]) *
                        Num.FloatOfStr(P[size_t(pvInd1 + Month)]) * d / l;
  return Num.StrOfFloat(2, double(x));
}

} // namespace

// The months keep their kopecks until they are summed. Three months of 100.40 make 301.20 and so
// 301, where rounding each month first would give 300.
std::string PageTaxBase13(const TPage &Page) {
  const std::string sum =
      Num.NumStrSum3(MonthBase13(Page, 0), MonthBase13(Page, 1), MonthBase13(Page, 2));
  return Num.StrOfFloat(0, Num.FloatOfStr(sum));
}

std::string PageTax13(const std::string &Base) {
  return Num.StrOfFloat(0, Num.FloatOfStr(Base) * 15 / 100);
}

bool OkunActivity(const std::string &Code) {
  const int n = IntOfStr(StrTrim(Code));
  return n >= 1 && n <= 3;
}

std::vector<std::string> OkunCodes(const std::string &List) {
  std::vector<std::string> codes;
  size_t from = 0;
  // The bound includes the list's size so that the piece after the last comma is read too; without
  // a further comma the piece ends at the end of the list. "011100, ,012200" gives two codes.
  while (from <= List.size()) {
    const size_t comma = std::min(List.find(',', from), List.size());
    const std::string code = StrTrim(List.substr(from, comma - from));
    if (!code.empty())
      codes.push_back(code);
    from = comma + 1;
  }
  return codes;
}

// A kept line is not trimmed, so a space around a code counts in the length check of
// PageFindings13.
std::vector<std::string> OkunLinesKept(const std::vector<std::string> &Lines) {
  std::vector<std::string> kept;
  for (const std::string &line : Lines)
    if (!StrTrim(line).empty())
      kept.push_back(line);
  return kept;
}

std::vector<TPageFinding> PageFindings13(const TPage &Page, const std::vector<std::string> &Okun,
                                         bool Okato) {
  const std::string okun = "\"Коды оказываемых услуг по ОКУН\"";
  const std::string code = Okato ? "\"Код ОКАТО\"" : "\"Код ОКТМО\"";
  std::vector<TPageFinding> found;
  // A blank activity code ends the questions about service codes, since whether they are wanted
  // depends on it. The later checks of place, base and tax still run.
  if (StrTrim(Page[pvCode]).empty())
    found.push_back({false, "\rНе указан \"Код вида деятельности\"\r", "ComboBoxR2s010k3"});
  else if (!OkunActivity(Page[pvCode])) {
    // From code 04 on, a single service code is enough for a refusal. For 01 to 03 a missing list
    // is only a question, and each code of a wrong length adds its own.
    if (!Okun.empty())
      found.push_back({false, "\rНЕ ДОЛЖНЫ указываться\r" + okun + "!\r", "MemoR2s015k3"});
  } else if (Okun.empty())
    found.push_back({true, "\rНе указаны " + okun + "\r", "MemoR2s015k3"});
  else
    for (size_t i = 0; i < Okun.size(); ++i)
      // Only the length counts, not the characters.
      if (Okun[i].size() != 6)
        found.push_back({true,
                         "\rВ показателе " + okun + "\rкод \"" + Okun[i] + "\" в строке " +
                             StrOfInt(int32_t(i + 1)) +
                             "\rуказан некорректно!\r\rКод должен состоять из 6 цифр.\r",
                         "MemoR2s015k3"});
  const std::string &place = Page[pvOktmo];
  if (place.empty())
    found.push_back({false, "\rНе указан " + code + "\r", "ComboBoxR2s030k3"});
  else if (!Okato && place.size() != 8)
    found.push_back({true,
                     "\r" + code + " должен состоять из 8 знаков,\rа указано: \"" + place + "\"!\r",
                     "ComboBoxR2s030k3"});
  const std::string base = PageTaxBase13(Page);
  if (NumStrCompare(Page[pvBase], base) != 0)
    found.push_back({true,
                     "\rВ строке 100 сумма не соответствует расчетной:\r\r" + Page[pvBase] +
                         " <> " + base +
                         "\r\rНажмите кнопку \"100\" для автоматического расчета.\r",
                     "ButtonR2s100k2"});
  const std::string tax = PageTax13(Page[pvBase]);
  if (NumStrCompare(Page[pvTax], tax) != 0)
    found.push_back({true,
                     "\rВ строке 110 сумма не соответствует расчетной:\r\r" + Page[pvTax] + " <> " +
                         tax + "\r\rНажмите кнопку \"110\" для автоматического расчета.\r",
                     "ButtonR2s110k2"});
  return found;
}

} // namespace envd
