#pragma once
// A Section 2 sheet of the 2007 and 2008 declarations: thirty rows under the sheet's keys, the
// monthly tax bases of lines 110 to 130 beside the indicators, every product rounded to even,
// and the K2 calculator's four values kept with the sheet unshown.
#include "forms/envd/common/D060Lists10.h"

#include <array>
#include <string>
#include <vector>

namespace envd {

// What the years' sheets differ in: the activities (codes from "01") and K1.
struct TD060Sheet0708Edition {
  std::vector<TD060Activity> Activities;
  const char *K1;
  // K1 emptied takes the edition's again (2007, 2008); in 2006 it is the user's, "1" only when
  // none is stored.
  bool K1Refilled;
  // The K2 calculator's values kept with the sheet (2007, 2008; the 2006 form has none).
  bool CalculatorKept;
};

// The sixteen activities of the 2006 and 2007 forms (a function: editions' tables copy it while
// the program starts).
const std::vector<TD060Activity> &D060Activities0607();

enum TSheet0708Row {
  s8Activity = 0,
  s8Okato = 12,
  s8Base = 13,
  s8Month1 = 14,
  s8Value1 = 15,
  s8Month2 = 16,
  s8Value2 = 17,
  s8Month3 = 18,
  s8Value3 = 19,
  s8K1 = 20,
  s8K2 = 21,
  s8TaxBase = 22,
  s8BaseMonth1 = 23,
  s8Base1 = 24,
  s8BaseMonth2 = 25,
  s8Base2 = 26,
  s8BaseMonth3 = 27,
  s8Base3 = 28,
  s8Tax = 29,
};

class TEFColLi_D060_2Of2008 : public fns::TEFColLi_D060 {
public:
  TEFColLi_D060_2Of2008(QWidget *Panel, fns::TD060Form &Owner,
                        const TD060Sheet0708Edition &Edition);
  const TD060Sheet0708Edition &Edition;
  // The K2 calculator's values: "Мес1", "Мес2", "Мес3", "К2".
  std::array<std::string, 4> Hidden;

  // The rows from the sheet's keys (defaults where none), recalculated from the activity code,
  // then the hidden values.
  void RowsLoad(TLxBInfo &Record, int Sheet);
  void RowsSave(TLxBInfo &Record, int Sheet) const;
  // The six month codes of the quarter beginning with First.
  void QuarterMonthsSet(int First);
  void ValueEditEnd(int Col, int Row) override;
  int IntOf(int Row) const;
};

} // namespace envd
