#pragma once
// FSS4.RTF of the 2015 edition: the family's 2016 pages with the 2014 form's title page (the
// OKVED code, the working disabled and the hazardous headcounts, the address in five framed
// lines), table 5 with the funeral benefit's row 6 and table 6 by column.
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssPages2016.h"

namespace fsscalc15a {

const fss::f2016::TPrintPages &PrintPages();
void TitlePageWrite(fss::TFssPrint &P, const fss::f2016::TPrintValues &Values);
// Table 6 as the 2015 form words it: the resulting tariff's head without "в рублях", the code's
// caption left-aligned; the window's tab reads the same head.
const fss::f2014::TTable6Form &Table6Form();
void Table6PageWrite(fss::TFssPrint &P, const fss::f2016::TPrintValues &Values);

} // namespace fsscalc15a
