#pragma once
// The certificate of one rate (the 2010 form's and the older ones'): the chain that derives the
// computed sums and taxes from the lines and the values the accountant confirmed. Sums are read
// cut to two decimals and written with two; the tax of "П" is taken on the confirmed taxable
// sum, any other rate's line by line; taxes round halves away from zero, with a minus sign
// before a negative value that rounds to 0.
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/storage/LxStr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ndfl2 {

// The card of one rate: its letter НСк, rate НС%, the lines ДВМ, ДВК, ДВУ, ДВк, ДВу, the
// sums, the property notice and the taxes, at the keys themselves (SectionLoadUnprefixed).
extern const TSectionTable OneRateTable;

// The confirmed values the chain reads (as typed or stored).
struct TOneRateEntered {
  std::string Full = {}, Std = {}, House = {}, Other = {}, Taxable = {}, TaxCount = {}, Tax = {};
  // The taxes of past years' incomes recalculated (returned, credited, withheld) and the tax
  // passed for collection, where the form takes them into the debts.
  std::string ReBack = {}, RePass = {}, Re = {}, ToFNS = {};
};

// The computed twins: sums with two decimals, taxes in whole roubles; TaxWithheld and
// TaxTransferred are the confirmed computed and withheld taxes carried on, Plus and Minus the
// debts of the confirmed computed and withheld taxes (less what was returned, credited and
// passed for collection, plus what was withheld on recalculation).
struct TOneRateComputed {
  std::string Full, Free, Std, House, Other, Taxable, TaxCount, TaxWithheld, TaxTransferred,
      TaxPlus, TaxMinus;
  friend bool operator==(const TOneRateComputed &, const TOneRateComputed &) = default;
};

// The deduction kinds of the year's lines (month 13), by the deduction code's reduction
// attribute: standard, property, other; a code the books lack counts as other too, any
// further kind in none of them.
inline constexpr const char *OneRateStandard = "С", *OneRateProperty = "И", *OneRateOther = "9";

// The deductions of the year's lines of one kind, before any cap ("0.00" for none).
std::string OneRateYearTotal(const std::vector<TSectionLine> &Lines, const TCodeBooks &Books,
                             const std::string &Kind,
                             const TLxNumRules &Rules = NumRulesDigitsSigned);

// The whole chain for a certificate of rate letter RateLetter at Rate per cent.
TOneRateComputed OneRateRecount(const std::vector<TSectionLine> &Lines,
                                const TOneRateEntered &Entered, const std::string &RateLetter,
                                int32_t Rate, const TCodeBooks &Books,
                                const TLxNumRules &Rules = NumRulesDigitsSigned);

} // namespace ndfl2
