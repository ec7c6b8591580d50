#pragma once
// The printed declaration of the fourth quarter of 2004 ("USN.rtf"): six pages on the older
// prints' page frame (the title, Section 1, Section 2 on two pages, Section 2.1 and Section 3),
// each with its barcode line; the title and Section 1 read the record, the sections the lists.
#include <string>

class TLxBInfo;
class TRtfPage;
namespace kit {
class TEFColLi_Rows;
}

namespace imputeddecl04c {

struct TD043RtfInput {
  TLxBInfo &Record;
  std::string Year;
  const kit::TEFColLi_Rows &Section2, &Section21, &Section3;
};

// The barcode lines of the six pages in order.
extern const char *const D043PageBarcodes[6];
// The month of a code "1".."12" as the lists name it ("Октябрь"); empty for any other.
std::string D043MonthName(const std::string &Code);
void D043DeclarationPrint(TRtfPage &Page, const TD043RtfInput &Input);

} // namespace imputeddecl04c
