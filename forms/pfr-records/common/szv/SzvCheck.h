#pragma once
// The report check of a personal-records report: the title page field by field as a table,
// stopping at the first finding not kept, then every person's findings gathered into one
// report in the information window. Repeated SNILS and INN are found through an index of the
// values, and one person lists at most ten repeats of a value, then the number of the others,
// so a list of thousands of persons without a number stays a readable, bounded report.
#include "forms/common/CheckRunner.h"
#include "forms/pfr-records/common/szv/SzvPersons.h"

#include <functional>
#include <string>
#include <vector>

class TLxColLi;

namespace pfrrecords {

// The PFR office code a registration number gives: its first and second groups ("-"
// separated; twelve digits without dashes are read as XXX-XXX-XXXXXX), each filled on the
// left with "0" to three characters or cut to its last three.
std::string PfrCodeOfRegNum(const std::string &RegNum);

// The persons' findings in the order the list shows them. Lines are counted from 0.
struct TPersonsReport {
  std::string Text; // "\r"-led lines, without the final carriage return
  bool Any = false, Error = false;
  int FirstFinding = -1, FirstError = -1;
};
// At most this many repeat lines of one value per person, then their number: a list whose
// persons share one SNILS would otherwise report every pair.
inline constexpr int RepeatLinesMax = 10;
// Without INN the fifth value is not the person's INN and is not looked at.
TPersonsReport PersonsReport(const std::vector<TPerson> &Shown, bool WithInn = true);

// The names the check finds on the report window.
inline constexpr char PageTitle[] = "TabSheet1";
inline constexpr char PagePersons[] = "TabSheet2";
inline constexpr char PageSzvsPersons[] = "TabSheet3";

// What the check needs of the window beyond its controls.
struct TSzvCheckWindow {
  QWidget *Window = nullptr;
  // The year field rewritten to four digits; its text becomes the module's year.
  std::function<void()> YearNormalise;
  TLxColLi *List = nullptr;
  std::function<std::vector<TPerson>()> Persons;
  std::function<void(const std::function<void()> &)> Quietly;
  const char *PersonsPage = PagePersons;
};

// The title checks of the SZV-M report, in order.
TCheckTable SzvTitleChecks(const TSzvCheckWindow &Window);
// The title checks of the SZV-STAZH report: its year from 2017, the ODV-1 form type, the
// manager, the SZV-STAZH form type on the persons page (the pension form not offered yet).
TCheckTable SzvsTitleChecks(const TSzvCheckWindow &Window);
// Title checks, then the persons' findings; true when the report may go on.
bool SzvReportCheck(const TSzvCheckWindow &Window);
bool SzvReportCheck(const TSzvCheckWindow &Window, const TCheckTable &Title, bool WithInn);

} // namespace pfrrecords
