#pragma once
// The yearly standard deductions of a payroll import under the codes of the form: the child
// deductions 108 to 113 become the codes by the number of children the sums give, and, where
// the row set has it, 114 to 125 move to 126 to 148. The deductions are walked once by
// position; a deduction appended on the way is visited in its turn, one rewritten in place is
// not visited again.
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

// Rewrites Deductions; answers the protocol's texts, one a deduction the rows name.
std::vector<std::string> ChildCodesReplace(TNoMonthDeductions &Deductions, TChildCodeRows Rows);

} // namespace ndfl2
