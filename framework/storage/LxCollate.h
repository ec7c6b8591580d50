#pragma once
// The one collation of cp1251 texts: every sorted list of the suite orders by it. Letters
// compare without case (Ё right after Е, as a reader expects, not among the page's other
// letters); texts equal in that order are told apart by case, lower case first, so that the
// order is total and only equal texts compare as equal.
#include <string_view>

// -1, 0 or 1; 0 only for texts of the same bytes.
int LxCollate(std::string_view a, std::string_view b);
// -1, 0 or 1 with case ignored.
int LxCollateNoCase(std::string_view a, std::string_view b);
// Text begins with Prefix, case ignored.
bool LxStartsNoCase(std::string_view text, std::string_view prefix);

struct TLxCollateLess {
  bool operator()(std::string_view a, std::string_view b) const { return LxCollate(a, b) < 0; }
};
