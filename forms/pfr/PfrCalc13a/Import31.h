#pragma once
// The import of section 3.1 of the 2013 form: the disabled persons of tariff 03 from the funds
// and personnel products, every certificate that counts at the period's end into ";"-led lists.
namespace pfr {
class TCalcForm;
}

namespace pfrcalc13a {

// "&Импорт" of the page "Раздел &3.1": the list replaced once both products' files were read.
void Section31Import(pfr::TCalcForm &Form);

} // namespace pfrcalc13a
