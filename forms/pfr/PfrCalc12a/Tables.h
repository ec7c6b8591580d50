#pragma once
// The stored form of an RSV-1 calculation of the 2012 form where it differs from the family's:
// section 1 in columns 3 to 5 without row 121, one section 2 record per tariff of rows 201 to
// 276 without row 261, and section 4 of year, month and three amounts.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"
#include "framework/storage/LxStr.h"

#include <string>
#include <vector>

namespace pfrcalc12a {

// The build reads the digits alone on either side of the first point and writes a minus sign
// whenever the value is below zero.
inline const TLxNumRules &Numbers = NumRulesDigitsSigned;

const std::vector<std::string> &Section1Rows();
const std::vector<std::string> &Section1Columns();

// Section 2: its rows and the group of a tariff record.
const std::vector<std::string> &Rows2();
const TRowGroup &Group2();
// Section 3.1: the disabled persons, their certificate and payments.
const TRowGroup &Group31();
// Section 4 of 2012: five items a row.
const TRowGroup &Group4();

// The card's order after the title keys.
std::vector<pfr::TStoreStep> StoreOrder();

} // namespace pfrcalc12a
