#pragma once
// The control-ratio check of the 2017.07 edition: its sections of ratios as tables over the
// family's check engine, the page count and the edition's period gate.
#include "forms/fss/common/FssCheck.h"

#include <map>
#include <string>
#include <vector>

namespace fsscalc17b {

const std::vector<fss::TRatioSection> &Ratios();
// The number of pages of the calculation.
int PageCount(bool Table11, int Rows11, bool Table3Or4, bool Table5);
// The edition serves the third quarter of 2017 on.
bool ReportGateAllows(int Year, int Period);
// What the ratios read: values by key and the table 1.1 rows in key order.
fss::TRatioValues RatioValuesOf(const std::map<std::string, std::string> &Values,
                                std::vector<std::vector<std::string>> Rows);

} // namespace fsscalc17b
