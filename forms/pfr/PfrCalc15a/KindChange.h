#pragma once
// The kind change of PfrCalc15a: documents of the 2014 form (PfrCalc14a) and of the 2015 form
// convert into each other; the step from 2014 back to 2013 is refused.
#include "forms/common/KindConverter.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"

#include <string>

class TLxBInfo;

namespace pfrcalc15a {

inline constexpr char Kind13[] = "PfrCalc13a";
inline constexpr char Kind14[] = "PfrCalc14a";
inline constexpr char Kind15[] = "PfrCalc15a";

// The names of the section 2.1 group: Kod, then for each row 200 to 208 and 210 to 216 its
// five columns.
std::vector<std::string> Section21Names();
// The 48 names of section 3 of the 2013 and 2014 forms.
std::vector<std::string> Section3Names2014();

// Rewrites the section 2.1 tariffs of the record into the other form's rows; every tariff
// keeps its position.
bool Section21To2015(TLxBInfo &Record);
bool Section21To2014(TLxBInfo &Record);

TKindTable KindTable();

// The two entry points over the globals: a document folder without Main.LXB holds nothing to
// convert, so the kind changes after the box that says so.
TKindHooks KindChangeHooks(THeadVar &Head);

} // namespace pfrcalc15a
