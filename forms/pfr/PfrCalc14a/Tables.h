#pragma once
// The stored form of an RSV-1 calculation of the 2014 form where it differs from the family's:
// the section 2.1 rows 200 to 215 with row 213, the reduced tariff's sections 3.1 to 3.6 (3.1
// stored column by column), the section 3.4 activity list and the title page's wording.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"

#include <string>
#include <vector>

namespace pfrcalc14a {

// Section 2.1: rows and the group of a tariff block.
const std::vector<std::string> &Rows21();
const TRowGroup &Group21();
// Section 3.4: the activities' name, OKVED code and income.
const TRowGroup &Group34();
// Sections 3.1 to 3.3 stored after section 2.5; row 351 after the 3.4 list; 3.5 and 3.6.
const std::vector<pfr::TCellSection> &Sections31To33();
const pfr::TCellSection &Section351();
const std::vector<pfr::TCellSection> &Sections35To36();

const std::vector<std::string> &KorrTipItems();

} // namespace pfrcalc14a
