#pragma once
// The explanatory note on the cash-register deduction, Poyasn.rtf in the document folder:
// the period and year, the entrepreneur's name and INN, a block for each register, four
// blocks a page with filler blocks up to the page's fourth, and the deduction used now.
#include "forms/envd/common/D060Values.h"

class THeadVar;
class TRtfPage;

namespace envd {

// The note's body between the document head and its end.
void PoyasnBodyWrite(TRtfPage &Page, const TDeclValues &Values);
// Writes the note into the print file and hands it to the viewer; true when shown.
bool PoyasnPrint(const THeadVar &Globals, const TDeclValues &Values);

} // namespace envd
