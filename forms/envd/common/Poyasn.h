#pragma once
// The explanatory note on the cash-register deduction, Poyasn.rtf in the document folder:
// the period and year, the entrepreneur's name and INN, a block for each register, four
// blocks a page with filler blocks up to the page's fourth, and the deduction used now.
#include "forms/common/RtfPage.h"
#include "forms/envd/common/D060Values.h"

class THeadVar;

namespace envd {

// The note's body between the document head and its end.
void PoyasnBodyWrite(TRtfPage &Page, const TDeclValues &Values);
// The note's document head: A4 portrait, margins 1134 and 567, Arial by default, Normal at
// 10 pt.
extern const TRtfHeadEdition PoyasnHead;
// Writes the note into the print file and hands it to the viewer; true when shown.
bool PoyasnPrint(const THeadVar &Globals, const TDeclValues &Values);

} // namespace envd
