#pragma once
// The check steps the RSV-1 forms of 2012 and 2013 make alike over the family's window: the
// title page of the form's year, the hint about row 145, the reduced tariffs' sections 3.1 to
// 3.8 against the tariff codes of section 2, their ratios, thresholds and register entries.
// What the two forms word or test differently is a parameter.
#include "forms/common/CheckRunner.h"
#include "forms/pfr/common/CalcRows.h"

#include <functional>
#include <string>
#include <vector>

namespace pfr {

class TCalcForm;

// A warning of the check: "Вернуться" or "Оставить так", caption "Внимание".
TCheckFinding CalcQuestion(const std::string &Text, const TCheckTarget &Target);

// The title page of a form valid for one year: the family's head, the year not below nor above
// Year (Later: the text after the "больше" line naming the order of the next form), the
// numbers, codes and counts, the page count of Pages, then the family's tail.
TCheckTable CalcTitleOfYear(TCalcForm &Form, int Year, const std::string &Later,
                            std::function<int()> Pages);

// Rows 100 and 140 with sums in a column and row 145 without: one warning.
struct TRow145Edition {
  std::vector<const char *> Columns;
  const char *Caption;
  const char *Target;
};
void CalcCheckRow145(TCheckRun &Run, TCalcForm &Form, const TRow145Edition &Edition);

// Sections 3.1 to 3.3: one of them with tariff 03 and only one; 3.1 ticked needs persons,
// each passing Person (false stops the check at that line with Text), and with Need03 a
// section 2 record of code 03.
struct TSection31Edition {
  std::function<bool(const TRowStore &Persons, int Row)> Person;
  const char *PersonText;
  bool Need03;
};
void CalcCheck31To33(TCheckRun &Run, TCalcForm &Form, const TSection31Edition &Edition);
// Sections 3.3 and 3.4: the cells normalised, the shares recomputed and their thresholds.
void CalcCheck33And34(TCheckRun &Run, TCalcForm &Form);
// Section 3.5: its code, its activities and its register entry of row 351.
void CalcCheck35(TCheckRun &Run, TCalcForm &Form);
// Sections 3.6 to 3.8: their codes, the whole-rouble notices and the thresholds, the
// engineering section's date and number.
void CalcCheck36To38(TCheckRun &Run, TCalcForm &Form, const TCalcRows &Rows);

} // namespace pfr
