#pragma once
// The declaration's values: the keys of the record "Основные" beyond the sender's (Section
// 3, the row groups of Section 1 and of the cash registers; the pages' keys are PageKeys),
// and the whole declaration as the file, the check and the note read it from the window.
#include "forms/common/RowStore.h"
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/Page.h"
#include "forms/envd/common/Section1.h"
#include "forms/envd/common/Section3.h"
#include "forms/fns/common/TaxEnvelope.h"

#include <string>
#include <utility>
#include <vector>

namespace envd {

// Section 3's single keys and the controls that hold them, in the order of loading and
// saving; the first is the feature combo (stored as its code): the 2018 form's with Section4,
// without the deduction's keys for a form without it.
const std::vector<std::pair<const char *, const char *>> &Section3Keys(const TD060Edition &Edition);
// Which Section 4 rows the file takes: "1" only those used now, else every one.
inline constexpr char KktExportKey[] = "П4Ъ";

// The row groups as the repeated-group store keeps them.
TRowKeys Section1Keys();
TRowKeys KktKeys(bool Section4);
// The page keys in storage order; the rate's only where the page has line 105.
TRowKeys PageRowKeys(const TPageEdition &Edition);

// One cash register of the deduction; the date as YYYYMMDD. The 2018 form also holds the
// parts of the sum used in earlier periods and in this one.
struct TKktRow {
  std::string Model, Address, NumZ, NumR, Date, Sum, Before = {}, Now = {};
};

struct TDeclValues {
  fns::TTaxSenderValues Sender;
  std::string Date, Period, Year, Num, Place; // the date as shown, DD.MM.YYYY
  std::vector<TSection1Line> Section1;        // in the order the lists show them
  std::vector<TPage> Pages;
  TSection3 R3;
  std::vector<TKktRow> Kkt;    // in the order the list shows them
  bool Section4 = false;       // the 2018 form
  bool KktNonZeroOnly = false; // the file takes only the rows used now
  std::string NoteTotal;       // the explanatory note's closing total, as typed
  std::string NoteYear;        // the explanatory note's year, as typed
};

} // namespace envd
