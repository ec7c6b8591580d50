#pragma once
// The yearly standard deductions of a payroll import under the codes of the form: the child
// deductions 108 to 113 become the codes by the number of children the sums give, and, where
// the row set has it, 114 to 125 move to 126 to 148. The deductions are walked once by
// position; a deduction appended on the way is visited in its turn, one rewritten in place is
// not visited again.
#include "forms/ndfl2/common/TaxCardRows.h"

#include <string>
#include <utility>
#include <vector>

namespace ndfl2 {

// The deductions without a month: code and sum.
using TNoMonthDeductions = std::vector<std::pair<std::string, std::string>>;

enum class TChildCodeRows {
  Children,           // 108 to 113
  ChildrenRenumbered, // and 114 to 125
};

// Rewrites Deductions; answers the protocol's texts, one a deduction the rows name. Without
// Change ("Оставлять") 108 to 113 take their first new code and keep their sums.
std::vector<std::string> ChildCodesReplace(TNoMonthDeductions &Deductions, TChildCodeRows Rows,
                                           bool Change = true);

// The question of a run of the 2011 imports: true for "Изменять"; closing the box counts as
// keeping the sums.
bool ChildChangeAsk();

// The monthly form, over a resident's tax-card deductions: each of 108 to 113 present when
// called becomes its code of the 2013 form in the standard section; with Change ("Изменять")
// 109, 112 and 113 are rated anew and 108, 110, 111 are split month by month into the rows of
// the first, the second and the further children, the latter two appended. Answers the
// protocol's lines without their leading blanks. NotDueZero: a second child's month not due
// is "0" for 111 as for the other codes (the 2011 form); else it stays empty there.
std::vector<std::string> ChildCodesMonthly(std::vector<TZDedRow> &Rows, bool Change,
                                           bool NotDueZero = false);

} // namespace ndfl2
