#pragma once
// A Section 2 page of the 2012 and 2013 forms: the page values of the later forms (without
// their monthly bases and rate) and the service codes by OKUN; its tax base and tax are
// computed with the older number readings and writings of those forms' build.
#include "forms/envd/common/Page.h"

#include <string>
#include <vector>

namespace envd {

struct TPage13 {
  TPage Page = {};
  std::string Okun = {}; // line 015: one code a line in the page editor, commas in the list
};

// The tax base: each month base yield x K1 x K2 x indicator x days of activity /
// MonthDaysOrDefault in kopecks, the three months summed, then whole roubles.
std::string PageTaxBase13(const TPage &Page);
// The tax: 15 % of the base, whole roubles.
std::string PageTax13(const std::string &Base);

// Only the activity codes 01 to 03 take service codes by OKUN.
bool OkunActivity(const std::string &Code);
// The codes of a comma-separated list, trimmed, the empty ones left out, in their order.
std::vector<std::string> OkunCodes(const std::string &List);
// The memo's lines without the empty or blank ones, the others unchanged.
std::vector<std::string> OkunLinesKept(const std::vector<std::string> &Lines);

// One finding of the page check, in the order the page editor shows them: a question that
// "Оставить так" passes, or a refusal; the control the editor then focuses.
struct TPageFinding {
  bool Ask = false;
  std::string Text = {}, Focus = {};
  bool operator==(const TPageFinding &) const = default;
};
// The page check of "Сохранить" over the page as its controls hold it (the service codes as the
// memo's lines with the blank ones removed). The 2012 form names its code OKATO and asks nothing
// about the code's length.
std::vector<TPageFinding> PageFindings13(const TPage &Page, const std::vector<std::string> &Okun,
                                         bool Okato);

} // namespace envd
