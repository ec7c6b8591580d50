#pragma once
// FSS4.RTF of the 2017.07 edition: the title page, tables 1 and 2, table 1.1 on landscape pages
// of 15 rows, tables 3 and 4 on one page and table 5, as layout tables over the family's print.
#include "forms/common/RtfPage.h"

#include <map>
#include <string>
#include <vector>

namespace fss {
class TFssReport;
struct TFss2017Pages;
} // namespace fss

namespace fsscalc17b {

// The document over the values by key and the table 1.1 rows in key order.
void Fss4Write(TRtfPage &Page, const std::map<std::string, std::string> &Values,
               const std::vector<std::vector<std::string>> &Rows11);
// The 2017 pages as this edition prints them.
const fss::TFss2017Pages &PrintPages();
// The print button: the check, then FSS4.RTF written and shown.
void PrintRun(fss::TFssReport &Report);

} // namespace fsscalc17b
