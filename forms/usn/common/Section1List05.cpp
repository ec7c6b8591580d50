/*
 * Builds the six rows of Section 1 as one table from an edition's captions and code lists, and
 * uses that same table for loading and for saving, so both sides share the record keys. The two
 * budget code rows change between a list and typed digits with their content. Loading settles them
 * by running the end-of-edit step itself, so a row behaves the same whether its value was read or
 * entered.
 */
#include "forms/usn/common/Section1List05.h"

#include "framework/storage/LxBInfo.h"

namespace usn {

namespace {

// clang-format off
const TKbkChoices Kbk05 = {
    {"18210501010011000110", "Единый налог, взимаемый с налогоплательщиков, выбравших в качестве объекта налогообложения доходы"},
    {"18210501020011000110", "Единый налог, взимаемый с налогоплательщиков, выбравших в качестве объекта налогообложения доходы, уменьшенные на величину расходов"},
    {"18210501030011000110", "Единый минимальный налог, зачисляемый в бюджеты государственных внебюджетных фондов"},
};

// The codes of 2011 on, for the periods before it, ahead of the older ones.
TKbkChoices Kbk07() {
  TKbkChoices codes = {
      {"18210501012011000110", "Единый налог, взимаемый с налогоплательщиков, выбравших в качестве объекта налогообложения доходы (с 01.01.2011) (за налоговые периоды, истекшие до 01.01.2011 года)"},
      {"18210501022011000110", "Единый налог, взимаемый с налогоплательщиков, выбравших в качестве объекта налогообложения доходы, уменьшенные на величину расходов (с 01.01.2011) (за налоговые периоды, истекшие до 01.01.2011 года)"},
      {"18210501030011000110", "Единый минимальный налог, зачисляемый в бюджеты государственных внебюджетных фондов (с 01.01.2011) (уплаченный (взысканный) за налоговые периоды, истекшие до 01.01.2011 года)"},
  };
  // Kbk05 is defined above in this same unit, so it is already filled when Section1Of2007 calls
  // this during static initialisation. The result has six entries: the three above, then the three
  // of Kbk05.
  codes.insert(codes.end(), Kbk05.begin(), Kbk05.end());
  return codes;
}

const char *const Pay06 = "Сумма налога (минимального налога), подлежащая уплате в бюджет за отчетный (налоговый) период (руб.)";
const char *const Reduce06 = "Сумма налога к уменьшению за отчетный (налоговый) период (руб.)";

// The rows stand in the order of TSection1Row, by whose numbers ValueEditEnd finds the two code
// rows; moving a row means changing both.
kit::TListRows Rows(const TSection1Edition &E) {
  return {
      {"Код бюджетной классификации", "010", "П1_10", "", rkChoice, nullptr, E.Kbk},
      {"Код по ОКАТО", "020", "П1_20", "", rkDigits},
      {E.PayCaption, "030", "П1_30", "", rkInteger, "Сумма налога к уплате"},
      {"Код бюджетной классификации", "040", "П1_40", "", rkChoice, nullptr, E.KbkReduce},
      {"Код по ОКАТО", "050", "П1_50", "", rkDigits},
      {E.ReduceCaption, "060", "П1_60", "", rkInteger, "Сумма налога к уменьшению"},
  };
}
// clang-format on

} // namespace

const TSection1Edition Section1Of2005 = {
    .PayCaption = "Сумма единого (минимального) налога, подлежащая уплате (руб.)",
    .ReduceCaption = "Сумма единого налога к уменьшению (руб.)",
    .Kbk = Kbk05,
    .KbkReduce = Kbk05};
const TSection1Edition Section1Of2006 = {
    .PayCaption = Pay06, .ReduceCaption = Reduce06, .Kbk = Kbk05, .KbkReduce = Kbk05};
const TSection1Edition Section1Of2007 = {
    .PayCaption = Pay06, .ReduceCaption = Reduce06, .Kbk = Kbk07(), .KbkReduce = Kbk05};

// Keeps a reference to the edition, so the argument must outlive the panel, as the three constants
// above do.
TEFColLi_D060_1::TEFColLi_D060_1(QWidget *Panel, fns::TD060Form &Owner,
                                 const TSection1Edition &Edition)
    : TEFColLi_D060(Panel, Owner), Edition(Edition) {}

void TEFColLi_D060_1::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, Rows(Edition), Record);
  // Rows gives both code rows as rkChoice; a row whose code has just been loaded becomes rkDigits
  // here, an empty one stays a list.
  ValueEditEnd(3, u1Kbk);
  ValueEditEnd(3, u1KbkReduce);
}

void TEFColLi_D060_1::RowsSave(TLxBInfo &Record) const { Save(Rows(Edition), Record); }

void TEFColLi_D060_1::ValueEditEnd(int Col, int Row) {
  if (Row == u1Kbk || Row == u1KbkReduce) {
    // A typed code stays typed; an emptied one is chosen again.
    kit::TListRepaint repaint(*this);
    RowKindSet(Row, Value(Row).empty() ? rkChoice : rkDigits);
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace usn
