#pragma once
// The print of the calculation: "<pack>_R0.rtf" in the document folder, laid out as the
// approved paper form: the title page, then a page for section 1, each tariff, sections 2.2
// and 2.3, each 2.4 block, 2.5, 3.1, 3.2 with 3.3, 4 and 5 as they are present, each with the
// page head numbered on from the title page and the page foot. Rows and captions are tables.
namespace pfrcalc15a {

class TFormMain;

// "Пе&чать": the full check, then the file written and shown in the viewer.
void BitBtnPrintClick(TFormMain &Form);

} // namespace pfrcalc15a
