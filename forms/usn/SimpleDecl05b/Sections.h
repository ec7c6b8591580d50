#pragma once
// Sections 2 and 2.1 of the 2005 simplified tax declaration: the single tax at 6 % of the
// incomes, reduced by the pension contributions and sick-leave benefits, or at 15 % of the
// incomes less expenses with the minimum tax of the year; the loss of earlier years carried
// forward at most 30 % of the base. One cascade runs through both sections into Section 1.
#include "forms/usn/common/UsnLists07.h"

namespace simpledecl05b {

// Section 2 by its line codes.
enum TSection2Row {
  s2_010 = 0,
  s2_020,
  s2_030,
  s2_040,
  s2_041,
  s2_050,
  s2_060,
  s2_070,
  s2_080,
  s2_090,
  s2_100,
  s2_110,
  s2_120,
  s2_130,
  s2_140,
  s2_150,
  s2_160,
  s2_170,
  s2_180,
  s2_190,
};

// Section 2.1: lines 010 to 070, then the year and the amount of each of the lines 080 to 170.
enum TSection21Row {
  s21_010 = 0,
  s21_020,
  s21_030,
  s21_040,
  s21_050,
  s21_060,
  s21_070,
  s21_080Year,
  s21_080,
  s21_170 = 26,
};

class TEFColLi_D051_21;

class TEFColLi_D051_2 : public fns::TEFColLi_D060, public usn::TDescFollower {
public:
  TEFColLi_D051_2(QWidget *Panel, fns::TD060Form &Owner, usn::TEFColLi_D060_1 &Section1);
  usn::TEFColLi_D060_1 &Section1;
  // Section 2.1, which takes the base of the year; set by it.
  TEFColLi_D051_21 *Section21 = nullptr;
  int TaxObject = 1;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  // The kinds, rates and emptied rows of an object; nothing is recalculated.
  void ObjectSet(int Object) override;
  void ValueEditEnd(int Col, int Row) override;
  int64_t IntOf(int Row) const;
};

class TEFColLi_D051_21 : public fns::TEFColLi_D060, public usn::TDescFollower {
public:
  TEFColLi_D051_21(QWidget *Panel, fns::TD060Form &Owner, TEFColLi_D051_2 &Section2);
  TEFColLi_D051_2 &Section2;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  // Open only for the tax year (0); values stay.
  void PeriodSet(int MinTaxPeriod) override;
  void ValueEditEnd(int Col, int Row) override;
  int64_t IntOf(int Row) const;
};

} // namespace simpledecl05b
