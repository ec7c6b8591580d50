#pragma once
// The line buttons of the 2013 form over the fields' texts by their keys, in the numbers of the
// older helpers (the digits read alone, halves rounded up, a minus kept on a rounded zero).
// "П1_001" holds the object's code ("1" income, "2" income less expenses; none: the steps
// that depend on it are skipped).
#include "forms/usn/common/UsnLines.h"

namespace simpledecl13a {

const std::vector<usn::TUsnButton> &Buttons2013();
// Whether "100%" may reduce the tax: an entrepreneur taxed on income from 2012.
bool FullReductionAllowed(const std::string &TypeCode, const std::string &Object,
                          const std::string &Year);

} // namespace simpledecl13a
