#pragma once
// The declaration's values: the keys of the record "Основные" beyond the sender's (Section
// 3, the row groups of Section 1 and of the cash registers; the pages' keys are PageKeys),
// and the whole declaration as the file, the check and the note read it from the window.
#include "forms/common/RowStore.h"
#include "forms/envd/common/Page.h"
#include "forms/envd/common/Section1.h"
#include "forms/envd/common/Section3.h"
#include "forms/fns/common/TaxEnvelope.h"

#include <string>
#include <utility>
#include <vector>

namespace envd {

// Section 3's single keys and the controls that hold them, in the order of loading and
// saving; the first is the feature combo (stored as its code).
extern const std::vector<std::pair<const char *, const char *>> Section3Keys;

// The row groups as the repeated-group store keeps them.
TRowKeys Section1Keys();
TRowKeys KktKeys();
TRowKeys PageRowKeys();

// One cash register of the deduction; the date as YYYYMMDD.
struct TKktRow {
  std::string Model, Address, NumZ, NumR, Date, Sum;
};

struct TDeclValues {
  fns::TTaxSenderValues Sender;
  std::string Date, Period, Year, Num, Place; // the date as shown, DD.MM.YYYY
  std::vector<TSection1Line> Section1;        // in the order the lists show them
  std::vector<TPage> Pages;
  TSection3 R3;
  std::vector<TKktRow> Kkt;
};

} // namespace envd
