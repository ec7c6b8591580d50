/*
 * Describes the rows of two linked lists and recalculates them after each edit. A row table ties a
 * position in the list to a caption, a line code and a record key, and serves both loading and
 * saving. An edit enters through ValueEditEnd, which writes the dependent cell with CellSet and
 * then calls itself for that cell's row, so a change travels down to the tax and out through
 * OnTax. The lists hold plain pointers to each other and tolerate a null one. Column 3 holds the
 * values.
 */
#include "forms/envd/ImputedDecl04c/Section2.h"

#include "forms/envd/common/D060Lists10.h"
#include "framework/storage/LxStr.h"

namespace imputeddecl04c {

namespace {

using TChoices = std::vector<std::pair<const char *, const char *>>;

// clang-format off
const TChoices Activities = {
    {"01", "Оказание бытовых услуг"},
    {"02", "Оказание ветеринарных услуг"},
    {"03", "Оказание услуг по ремонту, техническому обслуживанию и мойке автотранспортных средств"},
    {"04", "Розничная торговля, осуществляемая через объекты стационарной торговой сети, имеющие торговые залы"},
    {"05", "Розничная торговля, осуществляемая через объекты стационарной торговой сети, не имеющие торговых залов, и розничная торговля, осуществляемая через объекты нестационарной торговой сети"},
    {"06", "Общественное питание"},
    {"07", "Оказание автотранспортных услуг"},
    {"08", "Разносная торговля, осуществляемая индивидуальными предпринимателями (за исключением торговли подакцизными товарами, лекарственными препаратами, изделиями из драгоценных камней,оружием и патронами к нему, меховыми изделиями и технически сложными товарами бытового назначения)"},
    {"09", "Оказание услуг по хранению автотранспортных средств на платных стоянках"},
    {"10", "Распространение и (или) размещение печатной и (или) полиграфической наружной рекламы"},
    {"11", "Распространение и (или) размещение посредством световых и электронных табло наружной рекламы"},
};
// The base yields of codes 3 to 11.
const int BaseYields[] = {12000, 1800, 9000, 1000, 6000, 4500, 50, 3000, 4000};

// The order must match TSection2Row, because the handlers address rows by position: the base yield
// is the fourteenth entry, hence s2Base = 13. Inserting a row shifts every later index.
kit::TListRows Section2Rows(const TChoices &Months) {
  const char *month = "Значение физического показателя за месяц";
  const char *value = "Значение величины физического показателя за месяц";
  const char *baseMonth = "Налоговая база за месяц";
  return {
      {"Порядковый номер раздела 2", "010", "П2_10", "", rkDigits},
      {"Код вида предпринимательской деятельности", "020", "П2_20", "", rkChoice, nullptr, Activities},
      {"Адрес места осуществления предпринимательской деятельности", "030", nullptr, "", rkReadOnly},
      {"Код страны", "030:0", "П2_300", "643", rkDigits},
      {"Индекс", "030:1", "П2_301", "", rkDigits},
      {"Код региона", "030:2", "П2_302", "", rkDigits},
      {"Район", "030:3", "П2_303"},
      {"Город", "030:4", "П2_304"},
      {"Населенный пункт", "030:5", "П2_305"},
      {"Улица", "030:6", "П2_306"},
      {"Дом", "030:7", "П2_307"},
      {"Корпус", "030:8", "П2_308"},
      {"Квартира", "030:9", "П2_309"},
      {"Значение базовой доходности на единицу физического показателя в месяц (руб.)", "040", "П2_40", "", rkInteger},
      {month, "050:1", "П2_501", "", rkChoice, nullptr, Months},
      {value, "050:3", "П2_503", "", rkDecimal},
      {month, "060:1", "П2_601", "", rkChoice, nullptr, Months},
      {value, "060:3", "П2_603", "", rkDecimal},
      {month, "070:1", "П2_701", "", rkChoice, nullptr, Months},
      {value, "070:3", "П2_703", "", rkDecimal},
      {"Значение корректирующего коэффициента К1", "080", "П2_80", "1", rkDecimal},
      {"Значение корректирующего коэффициента К2", "090", "П2_90", "1", rkDecimal},
      {"Значение корректирующего коэффициента К3", "100", "П2_100", "1", rkDecimal},
      {"Налоговая база всего (руб.) (сумма значений кодов строк 120-140) в том числе за:", "110", "П2_110", "", rkInteger},
      {baseMonth, "120:1", "П2_1201", "", rkChoice, nullptr, Months},
      {"Налоговая база за месяц (код стр.040 х код стр.050 х код стр.080 х код стр.090 х код стр.100)", "120:3", "П2_1203", "", rkInteger},
      {baseMonth, "130:1", "П2_1301", "", rkChoice, nullptr, Months},
      {"Налоговая база за месяц (код стр.040 х код стр.060 х код стр.080 х код стр.090 х код стр.100)", "130:3", "П2_1303", "", rkInteger},
      {baseMonth, "140:1", "П2_1401", "", rkChoice, nullptr, Months},
      {"Налоговая база за месяц (код стр.040 х код стр.070 х код стр.080 х код стр.090 х код стр.100)", "140:3", "П2_1403", "", rkInteger},
      {"Сумма исчисленного единого налога на вмененный доход (руб.) за налоговый период (код стр.110 х 15 / 100)", "150", "П2_150", "", rkInteger},
  };
}

// Reads Activities while being initialised, so it has to stay below that table. K1 starts empty
// here, whereas the K1 of Section 2 starts at "1".
const kit::TListRows Section21Rows = {
    {"Порядковый номер раздела 2.1. декларации (соответствует порядковому номеру, указанному по коду 010 раздела 2 декларации)", "010", "П21_10", "", rkDigits},
    {"Код вида предпринимательской деятельности", "020", "П21_20", "", rkChoice, nullptr, Activities},
    {"Кадастровая стоимость земли по месту осуществления предпринимательской деятельности (Коф) (руб.)", "030", "П21_30", "", rkInteger},
    {"Максимальная кадастровая стоимость земли для данного вида предпринимательской деятельности (Ком) (руб.)", "040", "П21_40", "", rkInteger},
    {"Значение корректирующего коэффициента К1", "050", "П21_50", "", rkDecimal},
};
// clang-format on

TChoices MonthChoices() {
  const std::vector<std::string> &codes = envd::TwoDigitCodes();
  TChoices months;
  // The pairs hold bare pointers into the strings of TwoDigitCodes, so those strings must outlive
  // every use of the choices.
  for (size_t m = 0; m < 12; ++m)
    months.push_back({codes[m].c_str(), envd::MonthNames[m]});
  return months;
}

// The two-digit code of a number typed: 0 gives empty, a longer one keeps its last two digits.
std::string Code(const std::string &Text) {
  // Zero is tested before padding, so empty text, which reads as 0, stays empty instead of
  // becoming "00"; "5" gives "05".
  const int n = IntOfStr(Text);
  return n == 0 ? std::string() : StrRight(StrPadLeft(StrOfInt(n), '0', 2), 2);
}

std::string Two(int N) { return StrPadLeft(StrOfInt(N), '0', 2); }

} // namespace

// The range check keeps the index within 0 to 8: code 5 reads BaseYields[2], 9000. An empty
// activity reads as 0 and so gets 7500.
int D043BaseYield(int Code) { return Code >= 3 && Code <= 11 ? BaseYields[Code - 3] : 7500; }

std::string D043K1Text(long double K1) {
  std::string text = StrOfFloatHalfUpSigned(3, K1);
  // Stops at the decimal point, so zeros of the whole part survive: "10.000" becomes "10." and
  // then "10".
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  // Compared after trimming, so anything rounded to "0.000" also ends as "1".
  return text == "0" ? "1" : text;
}

void TEFColLi_D043_2::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, Section2Rows(MonthChoices()), Record);
}

void TEFColLi_D043_2::RowsSave(TLxBInfo &Record) const {
  Save(Section2Rows(MonthChoices()), Record);
}

// Month rows alternate with value rows, hence the step of two. First = 4 puts "04", "05", "06"
// into rows 14, 16, 18 and again into 24, 26, 28.
void TEFColLi_D043_2::QuarterMonthsSet(int First) {
  for (int k = 0; k < 3; ++k) {
    CellSet(3, s2Month1 + 2 * k, Two(First + k));
    CellSet(3, s2BaseMonth1 + 2 * k, Two(First + k));
  }
}

void TEFColLi_D043_2::ValueEditEnd(int Col, int Row) {
  {
    // Lives only in the inner block, so it is destroyed before the base class's handler runs.
    kit::TListRepaint repaint(*this);
    const auto f = [this](int R) { return FloatOfStrDigits(Value(R)); };
    const auto i = [this](int R) { return IntOfStr(Value(R)); };
    switch (Row) {
    case s2Number:
    case s2Activity:
      CellSet(3, Row, Code(Value(Row)));
      // Only the cell is written. Calling the other list's ValueEditEnd here would come straight
      // back to this case and never end.
      if (Section21)
        Section21->CellSet(3, Row, Value(Row));
      if (Row == s2Activity) {
        CellSet(3, s2Base, StrOfInt(D043BaseYield(i(s2Activity))));
        ValueEditEnd(3, s2Base);
      }
      break;
    case s2Base:
    case s2K1:
    case s2K2:
    case s2K3:
      // Each pass runs on to the tax, so OnTax fires three times and the first two totals still
      // mix in old bases. With K1 going from 1 to 0.5 over bases 15000 and 18750, the total is
      // first 26250 and then 16875; the last call carries the right tax.
      for (int r : {s2Value1, s2Value2, s2Value3})
        ValueEditEnd(3, r);
      break;
    case s2Value1:
    case s2Value2:
    case s2Value3:
      // Ten rows down is the same month's base: 15 to 25, 17 to 27, 19 to 29. The product is
      // rounded once, at the end: 7500 x 0.5 x 2.5 = 9375. An empty factor counts as 0 and makes
      // the base 0.
      CellSet(3, Row + 10,
              StrOfInt(IntRoundHalfEven(f(s2Base) * f(s2K1) * f(s2K2) * f(s2K3) * f(Row))));
      ValueEditEnd(3, Row + 10);
      break;
    case s2Base1:
    case s2Base2:
    case s2Base3:
      // Summed afresh from all three rows, so a total typed by hand lasts only until the next
      // change of a base.
      CellSet(3, s2TaxBase, StrOfInt(i(s2Base1) + i(s2Base2) + i(s2Base3)));
      ValueEditEnd(3, s2TaxBase);
      break;
    case s2TaxBase:
      // Halves go to the even number: 110 gives 16.5 and so 16, 130 gives 19.5 and so 20.
      CellSet(3, s2Tax, StrOfInt(IntPercentHalfEven(i(s2TaxBase), 15)));
      ValueEditEnd(3, s2Tax);
      break;
    case s2Tax:
      // Calling an empty std::function throws, hence the test.
      if (OnTax)
        OnTax(StrOfInt(i(s2Tax)));
      break;
    case s2Month1:
    case s2Month2:
    case s2Month3:
    case s2BaseMonth1:
    case s2BaseMonth2:
    case s2BaseMonth3:
      // The edited row is overwritten too: "05" typed in the first month's row becomes "04".
      // Months do not enter the product, so nothing is recalculated.
      QuarterMonthsSet(envd::QuarterFirstMonth(i(Row)));
      break;
    default:
      break;
    }
  }
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

void TEFColLi_D043_21::RowsLoad(TLxBInfo &Record) { fns::RowsReload(*this, Section21Rows, Record); }

void TEFColLi_D043_21::RowsSave(TLxBInfo &Record) const { Save(Section21Rows, Record); }

void TEFColLi_D043_21::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    switch (Row) {
    case s21Number:
    case s21Activity:
      CellSet(3, Row, Code(Value(Row)));
      if (Section2) {
        Section2->CellSet(3, Row, Value(Row));
        // Section 2 writes the code back here with CellSet alone, which ends the exchange; for an
        // activity it also renews the base yield and all that depends on it.
        Section2->ValueEditEnd(3, Row);
      }
      break;
    case s21Land:
    case s21LandMax: {
      // A Ком of -1000 leaves no divisor: K1 keeps its value.
      const long double divisor = IntOfStr(Value(s21LandMax)) + 1000.0L;
      // Leaves the switch only; the base class's handler still runs.
      if (divisor == 0)
        break;
      CellSet(3, s21K1, D043K1Text((IntOfStr(Value(s21Land)) + 1000.0L) / divisor));
      ValueEditEnd(3, s21K1);
      break;
    }
    case s21K1:
      CellSet(3, s21K1, D043K1Text(FloatOfStrDigits(Value(s21K1))));
      if (Section2) {
        // Goes one way: Section 2 does not send its K1 back, so a K1 typed there differs from this
        // one until this row is next processed.
        Section2->CellSet(3, s2K1, Value(s21K1));
        Section2->ValueEditEnd(3, s2K1);
      }
      break;
    default:
      break;
    }
  }
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace imputeddecl04c
