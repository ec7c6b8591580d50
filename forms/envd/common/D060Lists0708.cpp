#include "forms/envd/common/D060Lists0708.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace envd {

namespace {

// clang-format off
const kit::TListRows Section3Rows = {
    {"Сумма исчисленного единого налога на вмененный доход (сумма значений кодов стр.140 всех заполненных разделов 2 декларации)",
     "010", "П3_10", "", rkInteger},
    {"Сумма страховых взносов на обязательное пенсионное страхование работников, уплаченных налогоплательщиком в течение налогового периода (в пределах исчисленных сумм) в соответствии с законодательством Российской Федерации при выплате вознаграждений работникам, занятым в сферах деятельности налогоплательщика, по которым уплачивается единый налог на вмененный доход, и (или) сумма страховых взносов в виде фиксированных платежей, уплаченных индивидуальным предпринимателем за свое страхование",
     "020", "П3_20", "", rkInteger,
     "Сумма страховых взносов на обязательное пенсионное страхование работников, уплаченных налогоплательщиком в течение налогового периода (в пределах исчисленных сумм) в соответствии с законодательством Российской Федерации при выплате вознаграждений работника, занятым в сферах деятельности налогоплательщика, по которым уплачивается единый налог на вмененный доход, и (или) сумма страховых взносов в виде фиксированных платежей, уплаченных индивидуальным предпринимателем за свое страхование"},
    {"Сумма выплаченных в течение налогового периода из средств налогоплательщика пособий по временной нетрудоспособности работникам, занятым в сферах деятельности, по которым уплачивается единый налог на вмененный доход",
     "030", "П3_30", "", rkInteger},
    {"Общая сумма страховых взносов и пособий по временной нетрудоспособности (код стр.020 + код стр.030), уменьшающая (но не более чем на 50%) сумму исчисленного налога на вмененный доход (код стр.010)",
     "040", "П3_40", "", rkInteger},
    {"Сумма единого налога на вмененный доход, подлежащая уплате в бюджет за налоговый период (код стр.010 - код стр.040)",
     "050", "П3_50", "", rkInteger},
};
// clang-format on

const char *const Section31Suffixes[] = {"10", "20", "30", "40"};

std::string Key31(int Sheet, int Row) {
  return "П31_" + StrOfInt(Sheet) + "_" + Section31Suffixes[Row];
}

} // namespace

TD060Of2010Edition D060ListsOf2008(TD060Choices Kbk) {
  return {.Program = "",
          .Format = "",
          .Activities = 0,
          .K1 = THeadVarDecl::TK1Table({}, ""),
          .K1Empty = "",
          .Round = TD060Round::HalfUp,
          .Kbk = std::move(Kbk),
          .Section3Row2 = "",
          .YearFrom = 0,
          .YearTo = 0,
          .KbkOld = "",
          .KbkNew = "",
          .KbkFrom = 0,
          .SheetsK1Checked = false,
          .PeriodIntoNextYear = false,
          .NewByFile = false,
          .FirmRefreshAsked = false,
          .Counter = kit::TOrgCounter::Claim,
          .BaseZeroUncounted = false,
          .Maximised = false,
          .ButtonsHalved = false};
}

void TEFColLi_D060_3Of2008::RowsLoad(TLxBInfo &Record) {
  TD060List::RowsLoad(Section3Rows, Record);
}

void TEFColLi_D060_3Of2008::RowsSave(TLxBInfo &Record) const { Save(Section3Rows, Record); }

void TEFColLi_D060_3Of2008::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    const int half = IntPercentHalfEven(IntOf(t3Tax), 50);
    switch (Row) {
    case t3Tax:
      ValueEditEnd(3, t3Reduction);
      break;
    case t3Contributions:
    case t3Benefits:
      CellSet(3, t3Reduction, StrOfInt(std::min(half, IntOf(t3Contributions) + IntOf(t3Benefits))));
      ValueEditEnd(3, t3Reduction);
      break;
    case t3Reduction:
      if (half < IntOf(t3Reduction)) {
        CellSet(3, t3Reduction, StrOfInt(half));
        ValueEditEnd(3, t3Reduction);
      } else {
        CellSet(3, t3Payable, StrOfInt(IntOf(t3Tax) - IntOf(t3Reduction)));
        ValueEditEnd(3, t3Payable);
      }
      break;
    case t3Payable:
      if (OnPayable)
        OnPayable();
      break;
    default:
      break;
    }
  }
  TD060List::ValueEditEnd(Col, Row);
}

void TEFColLi_D060_T3::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::string k[4] = {Key31(Sheet, 0), Key31(Sheet, 1), Key31(Sheet, 2), Key31(Sheet, 3)};
  TD060List::RowsLoad(
      {{"Код по ОКАТО", "010", k[0].c_str(), "", rkReadOnly},
       {"Налоговая база, исчисленная по всем кодам ОКАТО (сумма кодов строк 100 всех "
        "заполненных разделов 2 декларации)",
        "020", k[1].c_str(), "", rkInteger},
       {"Налоговая база, исчисленная по данному коду ОКАТО (сумма кодов строк 100 всех "
        "разделов 2 декларации по коду ОКАТО, указанному по коду стр.010)",
        "030", k[2].c_str(), "", rkInteger},
       {"Сумма единого налога на вмененный доход, подлежащая уплате за налоговый период ((код "
        "стр.030 / код стр.020) х код стр.050 раздела 3 декларации) (указывается по коду строки "
        "030 раздела 1 декларации)",
        "040", k[3].c_str(), "", rkInteger}},
      Record);
}

void TEFColLi_D060_T3::RowsSave(TLxBInfo &Record, int Sheet) const {
  for (int r = 0; r < 4; ++r)
    Record.FieldSet(Key31(Sheet, r), Value(r));
}

void TEFColLi_D060_T3::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    if (Row == t31AllBase || Row == t31Base) {
      const int all = IntOf(t31AllBase);
      const long double share = (long double)IntOf(t31Base) / (all == 0 ? 1 : all);
      CellSet(3, t31Tax, StrOfInt(IntRoundHalfEven(share * (Payable ? Payable() : 0))));
      ValueEditEnd(3, t31Tax);
    } else if (Row == t31Tax && OnTax)
      OnTax(Value(t31Tax));
  }
  TD060List::ValueEditEnd(Col, Row);
}

void TEFColLi_D060_T1Of2008::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::string okato = "П1_" + StrOfInt(Sheet) + "_20", sum = "П1_" + StrOfInt(Sheet) + "_30";
  TD060List::RowsLoad(
      {{"Код по ОКАТО", "020", okato.c_str(), "", rkDigits},
       {"Сумма единого налога, подлежащая уплате в бюджет за налоговый период (руб.)", "030",
        sum.c_str(), "", rkInteger}},
      Record);
}

void TEFColLi_D060_T1Of2008::ValueEditEnd(int Col, int Row) {
  TEFColLi_D060_T1::ValueEditEnd(Col, Row);
  if (Row == 0 && OnOkato)
    OnOkato(Value(0));
}

} // namespace envd
