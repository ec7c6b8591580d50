#pragma once
// The one-page print of the return: the machine-read head with the barcode line and the
// boxed taxpayer numbers, the recipient, the taxpayer, the date and headcount in boxes and
// the signature blocks.
#include "forms/headcount/Headcount07a/Lists.h"

class TRtfPage;

namespace headcount07a {

void SredRtf(TRtfPage &Page, const TReportValues &Values);

// The date as its ten boxes show it: "DD.MM.YYYY" for a valid date of ten characters (day,
// separator, month, the same separator, year), otherwise blanks around the two points.
std::string SredDateBoxes(const std::string &Date);

} // namespace headcount07a
