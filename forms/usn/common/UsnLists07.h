#pragma once
// The field lists of the 2006 and 2007 simplified tax declarations on the older editor: the
// form description (the object of taxation and the period that governs the minimum tax),
// Section 1 (budget codes, OKATO, the tax to pay or to reduce) and Section 2 (the tax at 6 or
// 15 %, the minimum tax, the loss carried forward), recalculated on every committed edit and
// pushed into Section 1. The two years differ only in the rows of their edition table.
#include "forms/fns/common/OlderDeclEdit.h"

namespace usn {

// What the 2006 and 2007 lists differ in.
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
};

enum TDesc07Row {
  u0Number = 0,
  u0Date = 1,
  u0Kind = 2,
  u0Correction = 3,
  u0Period = 4,
  u0Separator = 5,
  u0Object = 6,
  u0FormatTo = 12,
  u0FileId = 13,
  u0DocId = 14,
  u0Count = 19,
  u0Program = 20,
};

enum TSection1Row {
  u1Kbk = 0,
  u1Okato = 1,
  u1Pay = 2,
  u1KbkReduce = 3,
  u1OkatoReduce = 4,
  u1Reduce = 5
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

class TEFColLi_D060_1 : public fns::TEFColLi_D060 {
public:
  using TEFColLi_D060::TEFColLi_D060;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

class TEFColLi_D060_0;

class TEFColLi_D060_2 : public fns::TEFColLi_D060 {
public:
  TEFColLi_D060_2(QWidget *Panel, fns::TD060Form &Owner, const TOlderListsEdition &Edition,
                  TEFColLi_D060_1 &Section1);
  const TOlderListsEdition &Edition;
  TEFColLi_D060_1 &Section1;
  // The description whose period governs the minimum tax; set by the description.
  const TEFColLi_D060_0 *Description = nullptr;
  int TaxObject = 1;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  // The kinds, rates and emptied rows of an object; nothing is recalculated.
  void ObjectSet(int Object);
  void ValueEditEnd(int Col, int Row) override;
  int IntOf(int Row) const;

private:
  void ObjectApply(int Object, bool RateReset);
};

class TEFColLi_D060_0 : public fns::TEFColLi_D060 {
public:
  // Sender gives the payer's INN and KPP (rows 7 and 8).
  TEFColLi_D060_0(QWidget *Panel, fns::TD060Form &Owner, const TOlderListsEdition &Edition,
                  const kit::TEFColLi_Rows &Sender, TEFColLi_D060_2 &Section2);
  const TOlderListsEdition &Edition;
  const kit::TEFColLi_Rows &Sender;
  TEFColLi_D060_2 &Section2;
  // The reporting year the document identifier carries.
  std::string Year;
  int TaxObject = 1;
  // -1 while the object is 1, else the period's code.
  int MinTaxPeriod = 3;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace usn
