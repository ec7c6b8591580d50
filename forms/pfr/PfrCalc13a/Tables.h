#pragma once
// The stored form of an RSV-1 calculation of the 2013 form where it differs from the family's:
// the title page with OGRN, OKATO and the 21 address parts, section 1 with row 145 and without
// column 3 of 2014, the section 2.1 block of rows 201 to 276, sections 2.2 and 2.3 of rows 280
// and 290, the 3.1 list of disabled persons, sections 3.2 to 3.8 and the 2013 section 4.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"

#include <string>
#include <vector>

namespace pfrcalc13a {

const std::vector<pfr::TTitleKey> &TitleKeys();
const std::vector<std::string> &TitleSaveOrder();

const std::vector<std::string> &Section1Rows();
const std::vector<std::string> &Section1Columns();
// Row 121 keeps column 3 only.
bool Section1Fixed(const std::string &Row, const std::string &Column);

// Section 2.1: rows, their counts and the group of a tariff block.
const std::vector<std::string> &Rows21();
const TRowGroup &Group21();
// Sections 2.2 and 2.3.
const std::vector<std::string> &Rows22();
const std::vector<std::string> &Rows23();
// Section 3.1: the disabled persons, their certificates and payments.
const TRowGroup &Group31();
// Section 3.5: the activities' name, OKVED code and income.
const TRowGroup &Group35();
// Section 4 of 2013: nine items a row.
const TRowGroup &Group4();

// The card's order after the title keys.
std::vector<pfr::TStoreStep> StoreOrder();

} // namespace pfrcalc13a
