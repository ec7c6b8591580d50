#pragma once
// Sections 2 and 2.1 of the 2004 declaration: one activity at one address for the quarter, its
// base yield, the three months' indicators, K1 to K3, the monthly bases, their total and the tax
// at 15 %; Section 2.1 gives K1 from the land's cadastral values. Every edit runs on through the
// rows that follow it, from one list into the other and into Section 3.
#include "forms/fns/common/OlderDeclEdit.h"

#include <functional>
#include <string>

namespace imputeddecl04c {

enum TSection2Row {
  s2Number = 0,
  s2Activity = 1,
  s2Base = 13,
  s2Month1 = 14,
  s2Value1 = 15,
  s2Month2 = 16,
  s2Value2 = 17,
  s2Month3 = 18,
  s2Value3 = 19,
  s2K1 = 20,
  s2K2 = 21,
  s2K3 = 22,
  s2TaxBase = 23,
  s2BaseMonth1 = 24,
  s2Base1 = 25,
  s2BaseMonth2 = 26,
  s2Base2 = 27,
  s2BaseMonth3 = 28,
  s2Base3 = 29,
  s2Tax = 30,
};

enum TSection21Row {
  s21Number = 0,
  s21Activity = 1,
  s21Land = 2,    // Коф
  s21LandMax = 3, // Ком
  s21K1 = 4,
};

// The base yield of an activity code read as an integer: 3 to 11 their own, any other 7500.
int D043BaseYield(int Code);
// K1 written half up to three decimals without trailing zeros; "0" is "1".
std::string D043K1Text(long double K1);

class TEFColLi_D043_21;

class TEFColLi_D043_2 : public fns::TEFColLi_D060 {
public:
  using fns::TEFColLi_D060::TEFColLi_D060;
  // The other list of the pair, and where the tax goes on (Section 3's line 010).
  TEFColLi_D043_21 *Section21 = nullptr;
  std::function<void(const std::string &Tax)> OnTax;
  // The rows as stored: nothing is recomputed on loading.
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void QuarterMonthsSet(int First);
  void ValueEditEnd(int Col, int Row) override;
};

class TEFColLi_D043_21 : public fns::TEFColLi_D060 {
public:
  using fns::TEFColLi_D060::TEFColLi_D060;
  TEFColLi_D043_2 *Section2 = nullptr;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace imputeddecl04c
