#pragma once
// The field lists of the 2005 to 2007 simplified tax declarations on the older editor: the
// form description (the object of taxation and the period that governs the minimum tax) of all
// three years, and the Section 2 of 2006 and 2007 (the tax at 6 or 15 %, the minimum tax, the
// loss carried forward), recalculated on every committed edit and pushed into Section 1. The
// years differ only in the rows of their edition table; the 2005 Sections 2 and 2.1 follow the
// description as its Section 2 does.
#include "forms/usn/common/Section1List05.h"

#include <cstdint>
#include <string>
#include <vector>

namespace usn {

// What the editions' lists differ in.
struct TOlderListsEdition {
  const char *Format;     // "3.00004"
  const char *FormatFrom; // "19.12.2006"
  // The end date of the format's version: nullptr, typed and stored (2007); else this text,
  // shown and written on every load (2006).
  const char *FormatTo;
  const char *Program; // "ТОЛМ: SimpleDecl07a (2011.02.16)"
  // Line 070 stored under "П2_70" and kept when the object does not change (2007); else it
  // follows the object each time.
  bool RateStored;
  const char *FormName;
  // The end date of the format kept under "Д_ФК" (2006, 2007); else only shown (2005).
  bool FormatToStored;
  // Row 5 the place of submission under "Д_М" (2005); else a separator whose key goes.
  bool PlaceOfSubmission;
  // The count of indicators under object 1 and under object 2.
  const char *CountOfObject1;
  const char *CountOfObject2;
};

// The form's name in the 2006 and 2007 descriptions.
inline constexpr char FormNameOf2006[] =
    "НАЛОГОВАЯ ДЕКЛАРАЦИЯ ПО НАЛОГУ, УПЛАЧИВАЕМОМУ В СВЯЗИ С ПРИМЕНЕНИЕМ УПРОЩЕННОЙ СИСТЕМЫ "
    "НАЛОГООБЛОЖЕНИЯ";

enum TDesc07Row {
  u0Number = 0,
  u0Date = 1,
  u0Kind = 2,
  u0Correction = 3,
  u0Period = 4,
  u0Separator = 5,
  u0Place = 5,
  u0Object = 6,
  u0FormatTo = 12,
  u0FileId = 13,
  u0DocId = 14,
  u0Count = 19,
  u0Program = 20,
};

// Section 2 by its line codes.
enum TSection2Row {
  u2_010 = 0,
  u2_020,
  u2_030,
  u2_040,
  u2_041,
  u2_050,
  u2_060,
  u2_070,
  u2_080,
  u2_090,
  u2_100,
  u2_110,
  u2_120,
  u2_130,
  u2_140,
  u2_150,
};

// The cascade's steps on a list: a row set as code sets it, then its own step; a difference
// into the first row of a pair when it is not negative, else its opposite into the second,
// both rows' steps following.
void StepSet(kit::TEFColLi_Rows &List, int Row, const std::string &Value);
void StepSplit(kit::TEFColLi_Rows &List, int64_t Difference, int Plus, int Minus);
// Amounts are read and written in 64 bits (Int64OfStr, StrOfInt64), so that a large sum neither
// wraps nor is cut. Amount x Percent / 100 in whole roubles, an exact half going to the even
// neighbour.
int64_t AmountPercent(int64_t Amount, int64_t Percent);

class TEFColLi_D060_0;

// A section that follows the description's object of taxation and the period that governs the
// minimum tax.
class TDescFollower {
public:
  virtual ~TDescFollower() = default;
  virtual void ObjectSet(int Object) { (void)Object; }
  virtual void PeriodSet(int MinTaxPeriod) { (void)MinTaxPeriod; }
  // The description; set by it.
  const TEFColLi_D060_0 *Description = nullptr;
};

class TEFColLi_D060_2 : public fns::TEFColLi_D060, public TDescFollower {
public:
  TEFColLi_D060_2(QWidget *Panel, fns::TD060Form &Owner, const TOlderListsEdition &Edition,
                  TEFColLi_D060_1 &Section1);
  const TOlderListsEdition &Edition;
  TEFColLi_D060_1 &Section1;
  int TaxObject = 1;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  // The kinds, rates and emptied rows of an object; nothing is recalculated.
  void ObjectSet(int Object) override;
  void ValueEditEnd(int Col, int Row) override;
  int64_t IntOf(int Row) const;

private:
  void ObjectApply(int Object, bool RateReset);
};

class TEFColLi_D060_0 : public fns::TEFColLi_D060 {
public:
  // Sender gives the payer's INN and KPP (rows 7 and 8); Section2 follows the object.
  TEFColLi_D060_0(QWidget *Panel, fns::TD060Form &Owner, const TOlderListsEdition &Edition,
                  const kit::TEFColLi_Rows &Sender, TDescFollower &Section2);
  const TOlderListsEdition &Edition;
  const kit::TEFColLi_Rows &Sender;
  // One more section following the object and the period, after those before it.
  void FollowerAdd(TDescFollower &Section);
  // The reporting year the document identifier carries.
  std::string Year;
  int TaxObject = 1;
  // -1 while the object is 1, else the period's code.
  int MinTaxPeriod = 3;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;

private:
  std::vector<TDescFollower *> FFollowers;
};

} // namespace usn
