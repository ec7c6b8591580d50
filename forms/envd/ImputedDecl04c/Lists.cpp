/*
 * Holds the row tables of Sections 1 and 3, the settings of the form description, and the
 * reactions to edits in the two sections. A table gives each row its caption, line code, record
 * key and kind, and the same table serves loading and saving, so keys cannot drift apart between
 * the two. In Section 3 an edit starts a chain of recalculations that ends in the payable row of
 * Section 1.
 */
#include "forms/envd/ImputedDecl04c/Lists.h"

#include "framework/storage/LxStr.h"

namespace imputeddecl04c {

namespace {

// clang-format off
const kit::TListRow Place = {"Документ представляется", "", "Д_М", "310", rkChoice, nullptr,
    {{"310", "По месту осуществления деятельности российской организации"},
     {"320", "По месту осуществления деятельности индивидуального предпринимателя"},
     {"331", "По месту осуществления деятельности иностранной организации через отделение иностранной организации"}}};

// Rows are addressed by position: row 0 is the budget code whose kind changes with its content,
// and row 2 receives the payable of Section 3.
const kit::TListRows Section1Rows = {
    {"Код бюджетной классификации", "010", "П1_10", "", rkChoice, nullptr,
     {{"18210502000011000110", "Единый налог на вмененный доход для отдельных видов деятельности"},
      {"18210502000021000110", "Единый налог на вмененный доход для отдельных видов деятельности (новый)"}}},
    {"Код по ОКАТО", "020", "П1_20", "", rkDigits},
    {"Сумма единого налога, подлежащая уплате (руб.)", "030", "П1_30", "", rkInteger, "Сумма налога к уплате"},
};

// The order must match TSection3Row, since the calculations and the printing find rows by that
// number and not by line code.
const kit::TListRows Section3Rows = {
    {"Сумма исчисленного единого налога на вмененный доход (сумма значений кодов стр.150 всех заполненных разделов 2 декларации)", "010", "П3_10", "", rkInteger},
    {"Сумма уплаченных за налоговый период страховых взносов на обязательное пенсионное страхование работников, занятых в сферах деятельности, по которым уплачивается единый налог на вмененный доход, а также индивидуального предпринимателя", "020", "П3_20", "", rkInteger},
    {"Сумма уплаченных страховых взносов на обязательное пенсионное страхование работников, занятых в сферах деятельности, по которым уплачивается единый налог на вмененный доход, а также индивидуального предпринимателя, уменьшающая общую сумму исчисленного единого налога на вмененный доход (но не более чем на 50% от суммы по коду стр.010)", "030", "П3_30", "", rkInteger},
    {"Общая сумма выплаченных в налоговом периоде работникам, занятым в сферах деятельности, по которым уплачивается единый налог на вмененный доход, пособий по временной нетрудоспособности", "040", "П3_40", "", rkInteger},
    {"Сумма выплаченных в налоговом периоде из средств налогоплательщика пособий по временной нетрудоспособности работникам, занятым в сферах деятельности, по которым уплачивается единый налог на вмененный доход", "050", "П3_50", "", rkInteger},
    {"Сумма единого налога на вмененный доход, подлежащая уплате за налоговый период (код стр.010 - код стр.030 - код стр.050) (указывается по коду строки 030 раздела 1 декларации)", "060", "П3_60", "", rkInteger},
};
// clang-format on

} // namespace

const fns::TDesc0708Edition Description = {
    .FormatFrom = "01.11.2004",
    .Program = "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2004 КВ.4) (2008.09.03)",
    .Format = "3.00003",
    .FormatTo = "17.01.2006",
    .FormatToTyped = true,
    .Quarter = "04",
    .Count = "35",
    .Place = &Place,
    .SeparatorKey = nullptr,
};

void TEFColLi_D043_1::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, Section1Rows, Record);
  // The table sets row 0 up as a choice, so the edit end is run once after loading to turn it into
  // a digits field when the record brought a code.
  ValueEditEnd(3, 0);
}

void TEFColLi_D043_1::RowsSave(TLxBInfo &Record) const { Save(Section1Rows, Record); }

void TEFColLi_D043_1::ValueEditEnd(int Col, int Row) {
  // An emptied code is chosen again from the two; a code given is typed.
  if (Row == 0)
    RowKindSet(0, Value(0).empty() ? rkChoice : rkDigits);
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

void TEFColLi_D043_3::RowsLoad(TLxBInfo &Record) { fns::RowsReload(*this, Section3Rows, Record); }

void TEFColLi_D043_3::RowsSave(TLxBInfo &Record) const { Save(Section3Rows, Record); }

// Each computed row calls this method again for itself, so a change runs down the chain: tax or
// contributions, then t4Counted, then t4Payable, then Section 1. With tax 1000, contributions 700
// and own benefits 100, the half is 500, so 500 is counted and 400 is payable. t4Benefits has no
// case and enters no sum.
void TEFColLi_D043_3::ValueEditEnd(int Col, int Row) {
  {
    // The inner block ends this object's life before the base class handles the edited row; the
    // nested calls for computed rows run while it is still alive.
    kit::TListRepaint repaint(*this);
    const auto r = [this](int R) { return IntOfStr(Value(R)); };
    switch (Row) {
    case t4Tax:
    case t4Contributions: {
      const int half = IntPercentHalfEven(r(t4Tax), 50);
      // The smaller of the contributions and half the tax is counted: contributions of 300 against
      // a half of 500 give 300.
      CellSet(3, t4Counted, StrOfInt(half >= r(t4Contributions) ? r(t4Contributions) : half));
      ValueEditEnd(3, t4Counted);
      break;
    }
    case t4Counted:
    case t4BenefitsOwn: {
      // A counted amount typed by hand is used as it stands, until the next edit of tax or
      // contributions computes it anew.
      const int payable = r(t4Tax) - r(t4Counted) - r(t4BenefitsOwn);
      // A negative result is shown as an empty cell, while zero is written as a number: 1000 - 500
      // - 600 leaves the cell blank.
      CellSet(3, t4Payable, payable >= 0 ? StrOfInt(payable) : std::string());
      ValueEditEnd(3, t4Payable);
      break;
    }
    case t4Payable:
      // Section1 is null until the window links the lists, so the list also works alone.
      if (Section1 && r(t4Payable) > 0)
        Section1->CellSet(3, 2, StrOfInt(r(t4Payable)));
      break;
    default:
      break;
    }
  }
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace imputeddecl04c
