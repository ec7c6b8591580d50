#pragma once
// The calculated lines of the agricultural tax declarations over the record's keys: each rule
// is the button of its line and recalculates the lines that depend on it; an absent key reads
// as an empty field. The 2014 form has no rate line: its tax is 6 per cent, as the 2013 form's.
// The 2013 form holds its advance payment in line 003, computes with the older number rules
// (halves rounded away from zero for either sign, unsigned comparisons, zero tested in the
// value's own decimals), and its line 050 leaves line 130 alone.
#include "forms/eskhn/common/EshnKeys.h"

#include <map>
#include <string>

namespace eskhn {

using TEshnValues = std::map<std::string, std::string>;

enum class TEshnRule {
  Base030,   // Section 2 line 030, then 050 and Section 2.1 line 120
  Loss040,   // Section 2 line 040, then Section 2.1 line 130 (not on the 2013 form)
  Tax050,    // (Section 2.1 line 130,) Section 2 line 050, then 004 and 005
  Split004,  // Section 1 lines 004 and 005
  Losses010, // Section 2.1 line 010, then 130
  Loss120,   // Section 2.1 line 120, then 130
  Carry130,  // Section 2.1 line 130
};

// One button of the form Form.
void EshnRun(TEshnRule Rule, TEshnValues &V, TEshnForms Form);
// "Рассчитать все": 030, 010 of Section 2.1, 120, 050 and 004/005, each with what it triggers.
// Line 040 changes only by its button or by hand.
void EshnRunAll(TEshnValues &V, TEshnForms Form);

} // namespace eskhn
