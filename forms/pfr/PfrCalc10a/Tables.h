#pragma once
// The stored form of an RSV-1 calculation of the 2010 form: the title keys with the fund's
// number, the classifier codes and both tariff lists; sections 1 to 3, 4.2 to 4.4 and 5 as
// cells "section_row_column" in columns 3 to 6, the 4.1 list of disabled employees, then the
// previous period's column "B" of sections 2, 3 and 4.2.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"

#include <string>
#include <vector>

namespace pfrcalc10a {

const std::vector<std::string> &Section1Rows();
// Columns 3 to 6 of sections 1 to 4.2.
const std::vector<std::string> &Columns();
const std::vector<std::string> &Rows2();
const std::vector<std::string> &Rows3();
const std::vector<std::string> &Rows42();
// The tariff codes of the title page and of section 2.
const std::vector<std::string> &TariffItems();
// Section 4.1: the disabled employees, their certificate and payments.
const TRowGroup &Group41();

const std::vector<pfr::TTitleKey> &TitleKeys();
const std::vector<std::string> &TitleSaveOrder();
std::vector<pfr::TStoreStep> StoreOrder();
std::vector<pfr::TCalcPage> Pages();

} // namespace pfrcalc10a
