#pragma once
// The printed calculation of the 2010 form, FSS4.RTF: four pages written by four writers in
// turn into one open file. The title page's boxes are dashed one-character cells; page 2 holds
// section 1 and the head's periods, page 3 the members, page 4 the 2009 debt.
#include "forms/common/RtfPage.h"

#include <string>

namespace pfrfarm {
class TFarmMain;
}

namespace pfrfarmcalc10a {

// The document head: Times New Roman by default, Normal at 12 pt, style 15 "Table Grid", A4
// with margins 1701, 850, 567 and 1134, tab stops every 709, the page view at 90 per cent.
const TRtfHeadEdition &PrintHead10a();

// The writers, in their order; the last closes the document.
void WriteTitlePageTop(pfrfarm::TFarmMain &F, TRtfPage &Page);
void WriteTitlePageMiddle(pfrfarm::TFarmMain &F, TRtfPage &Page);
void WriteSection1Page(pfrfarm::TFarmMain &F, TRtfPage &Page);
void WriteMembersAndSection3(pfrfarm::TFarmMain &F, TRtfPage &Page);

// The representative's document as one line: the name, the series' two parts, the number,
// "Выдан", the date and the issuer, each empty part adding no blank but the date's.
std::string DocumentLine(const std::string &Doc, const std::string &Ser1, const std::string &Ser2,
                         const std::string &Num, const std::string &Date, const std::string &Vidan);
// The code box of the confirming person: the chosen item's position from 1, "0" for none.
std::string SignerCode(pfrfarm::TFarmMain &F);

// "Пе&чать": the check, then FSS4.RTF written and shown.
void PrintRun10a(pfrfarm::TFarmMain &F);

} // namespace pfrfarmcalc10a
