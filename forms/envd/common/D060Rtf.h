#pragma once
// The printed 2007 and 2008 declarations ("ENVD.rtf"): the title page, Section 1 pages of four
// tax-calculation sheets each, a Section 2 page a sheet, Section 3 and a Section 3.1 page a
// tax-calculation sheet, each on the older prints' page frame with its barcode line.
#include "forms/fns/common/DeclPageRtf.h"

#include <string>
#include <vector>

class TLxBInfo;
namespace kit {
class TEFColLi_Rows;
}

namespace envd {

// What the two years' prints differ in.
struct TD060RtfEdition {
  std::string OrderText; // the form's order, on the title page
  std::string Section1Title;
  std::string Section1Line030;
  int Section1Empty;       // empty paragraphs after a Section 1 page
  int MonthBaseCaptionRow; // the sheet row whose caption follows a month of line 110-130
  std::string Section31Title;
  // The 2006 form: OGRN and OGRNIP on the title page in place of OKVED, the chief accountant
  // signing in place of a representative, and every Section 1 signer dated.
  bool AccountantSigns = false;
};

// What the print reads: the record the editor's lists were saved into, the year, and the
// lists of the sheets and of Section 3 (caption, code and value columns).
struct TD060RtfInput {
  TLxBInfo &Record;
  std::string Year;
  const kit::TEFColLi_Rows &Section3;
  std::vector<const kit::TEFColLi_Rows *> Sheets2 = {};  // Section 2 sheets
  std::vector<const kit::TEFColLi_Rows *> Sheets31 = {}; // the tax sheets' Section 3.1 parts
};

// The barcode line of each page in order for S Section 2 sheets and T tax-calculation sheets.
std::vector<std::string> D060PageBarcodes(int S, int T);
void D060DeclarationPrint(TRtfPage &Page, const TD060RtfEdition &Edition,
                          const TD060RtfInput &Input);

} // namespace envd
