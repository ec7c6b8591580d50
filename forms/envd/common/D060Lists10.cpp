#include "forms/envd/common/D060Lists10.h"

#include "forms/common/Stamps.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <cmath>

namespace envd {

namespace {

using kit::TListRepaint;

} // namespace

const char *const MonthNames[12] = {"Январь",   "Февраль", "Март",   "Апрель",
                                    "Май",      "Июнь",    "Июль",   "Август",
                                    "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

namespace {

const char *const Workers = "Количество работников, включая индивидуального предпринимателя";
const char *const Field = "Площадь информационного поля (в квадратных метрах)";

std::string Two(int N) { return StrPadLeft(StrOfInt(N), '0', 2); }

std::string FillRight(const std::string &Text, size_t Width) {
  return Text.size() >= Width ? Text.substr(0, Width)
                              : Text + std::string(Width - Text.size(), '0');
}

// A whole number written as the older editions write rounded roubles.
std::string Roubles(TD060Round Round, long double X) { return StrOfFloat(0, D060Round(Round, X)); }

} // namespace

long double D060Round(TD060Round Round, long double X) {
  if (Round == TD060Round::HalfEven)
    return IntRoundHalfEven(X);
  const long double whole = std::trunc(std::fabs(X) + 0.50000000001L);
  return X < 0 ? -whole : whole;
}

// clang-format off
const std::vector<TD060Activity> Activities2010 = {
    {7500, "Оказание бытовых услуг", Workers},
    {7500, "Оказание ветеринарных услуг", Workers},
    {12000, "Оказание услуг по ремонту, техническому обслуживанию и мойке автотранспортных средств", Workers},
    {50, "Оказание услуг по предоставлению во временное владение (в пользование) мест для стоянки автотранспортных средств, а также по хранению автотранспортных средств на платных стоянках", "Общая площадь стоянки (в квадратных метрах)"},
    {6000, "Оказание автотранспортных услуг по перевозке грузов", "Количество транспортных средств, используемых для перевозки грузов"},
    {1500, "Оказание автотранспортных услуг по перевозке пассажиров", "Количество посадочных мест"},
    {1800, "Розничная торговля, осуществляемая через объекты стационарной торговой сети, имеющие торговые залы", "Площадь торгового зала (в квадратных метрах)"},
    {9000, "Розничная торговля, осуществляемая через объекты стационарной торговой сети, не имеющие торговых залов, а также через объекты нестационарной торговой сети, площадь торгового места в которых НЕ превышает 5 квадратных метров", "Торговое место"},
    {1800, "Розничная торговля, осуществляемая через объекты стационарной торговой сети, не имеющие торговых залов, а также через объекты нестационарной торговой сети, площадь торгового места в которых превышает 5 квадратных метров", "Площадь торгового места (в квадратных метрах)"},
    {4500, "Развозная и разносная розничная торговля", Workers},
    {1000, "Оказание услуг общественного питания через объекты организации общественного питания, имеющие залы обслуживания посетителей", "Площадь зала обслуживания посетителей (в квадратных метрах)"},
    {4500, "Оказание услуг общественного питания через объекты организации общественного питания, НЕ имеющие залов обслуживания посетителей", Workers},
    {3000, "Распространение наружной рекламы с использованием рекламных конструкций (за исключением рекламных конструкций с автоматической сменой изображения и электроных табло)", Field},
    {4000, "Распространение наружной рекламы с использованием рекламных конструкций с автоматической сменой изображения", Field},
    {5000, "Распространение наружной рекламы посредством электронных табло", Field},
    {10000, "Размещение рекламы на транспортных средствах", "Количество транспортных средств, на которых размещена реклама"},
    {1000, "Оказание услуг по временному размещению и проживанию", "Общая площадь помещения для временного размещения и проживания (в квадратных метрах)"},
    {6000, "Оказание услуг по передаче во временное владение и (или) пользование торговых мест, расположенных в объектах стационарной торговой сети, не имеющих торговых залов, объектов нестационарной торговой сети, а также объектов организации общественного питания, не имеющих залов обслуживания посетителей, если площадь каждого из них НЕ превышает 5 квадратных метров", "Количество переданных во временное владение и (или) в пользование торговых мест, объектов нестационарной торговой сети, объектов организации общественного питания"},
    {1200, "Оказание услуг по передаче во временное владение и (или) пользование торговых мест, расположенных в объектах стационарной торговой сети, не имеющих торговых залов, объектов нестационарной торговой сети, а также объектов организации общественного питания, не имеющих залов обслуживания посетителей, если площадь каждого из них превышает 5 квадратных метров", "Площадь переданного во временное владение и (или) в пользование торгового места, объекта нестационарной торговой сети, объекта организации общественного питания (в квадратных метрах)"},
    {5000, "Оказание услуг по передаче во временное владение и (или) в пользование земельных участков для размещения объектов стационарной и нестационарной торговой сети, а также объектов организации общественного питания, если площадь земельного участка НЕ превышает 10 квадратных метров", "Количество переданных во временное владение и (или) в пользование земельных участков"},
    {1000, "Оказание услуг по передаче во временное владение и (или) в пользование земельных участков для размещения объектов стационарной и нестационарной торговой сети, а также объектов организации общественного питания, если площадь земельного участка превышает 10 квадратных метров", "Площадь переданного во временное владение и (или) в пользование земельного участка (в квадратных метрах)"},
    {4500, "Реализация товаров с использованием торговых автоматов", "Торговый автомат"},
};

const kit::TListRows SenderRows10 = {
    {"Отправитель", "", "Ф_Л", "1", rkChoice, "Отправителем может быть физическое или юридическое лицо",
     {{"1", "Юридическое лицо"}, {"2", "Физическое лицо"}}},
    {"Код СОНО налогового органа", "", "Ф_ФНС", "", rkDigits, "Код СОНО налогового органа, администрирующего данный налог"},
    {"Код СОНО налогового органа-получателя", "", "Ф_ФНС1", "", rkDigits, "Код СОНО налогового органа, куда представлена декларация"},
    {"Наименование организации", "", "Ф_ЮН", "", rkText, "Полное юридическое наименование организации"},
    {"Фамилия физического лица", "", "Ф_ФФ"},
    {"Имя физического лица", "", "Ф_ФИ"},
    {"Отчество физического лица", "", "Ф_ФО"},
    {"ИНН", "", "Ф_ИНН", "", rkINN, "Идентификационный номер налогоплательщика"},
    {"КПП", "", "Ф_КПП", "", rkKPP, "Код причины постановки на учет в налоговом органе"},
    {"ОКВЭД", "", "Ф_ОКВЭД", "", rkText, "Код вида экономической деятельности согласно ОКВЭД"},
    {"Телефон налогоплательщика", "", "Ф_Тел"},
    {"Признак лица, подписавшего документ", "", "Ф_П", "1", rkChoice, "Подписать документ может налогоплательщик или его представитель",
     {{"1", "Налогоплательщик"}, {"2", "Представитель налогоплательщика"}}},
    {"Фамилия лица, подписавшего документ", "", "Ф_ПФ"},
    {"Имя лица, подписавшего документ", "", "Ф_ПИ"},
    {"Отчество лица, подписавшего документ", "", "Ф_ПО"},
    {"Документ полномочий представителя", "", "Ф_ПМ", "", rkText, "Наименование документа, подтверждающего полномочия представителя"},
    {"Организация-представитель", "", "Ф_ПН", "", rkText, "Наименование организации-представителя"},
};
// clang-format on

std::string TD060Of2010Edition::K1Of(int Year) const {
  THeadVarDecl k1(K1);
  return k1.K1OfYear(StrOfInt(Year));
}

TD060List::TD060List(QWidget *Panel, fns::TD060Form &Owner, const TD060Of2010Edition &Edition)
    : fns::TEFColLi_D060(Panel, Owner), Edition(Edition) {}

void TD060List::RowsLoad(const kit::TListRows &Rows, TLxBInfo &Record) {
  fns::RowsReload(*this, Rows, Record);
}

int TD060List::IntOf(int Row) const { return IntOfStr(Value(Row)); }

// ---- form description ----------------------------------------------------------------------

TEFColLi_D060_0::TEFColLi_D060_0(QWidget *Panel, TFormD060Of2010 &Form)
    : TD060List(Panel, Form, Form.Edition), Form(Form) {}

kit::TListRows TEFColLi_D060_0::Rows() const {
  return {
      {"Версия передающей программы", "", nullptr, Edition.Program, rkReadOnly},
      {"Идентификатор файла", "", nullptr, "", rkReadOnly},
      {"Версия формата", "", nullptr, Edition.Format, rkReadOnly},
      {"Код формы отчетности по классификатору КНД", "", nullptr, "1152016", rkReadOnly},
      {"Дата формирования документа", "", "Д_Д", "", rkDate},
      {"Период",
       "",
       "Д_П",
       "21",
       rkChoice,
       nullptr,
       {{"21", "1 квартал"},
        {"22", "2 квартал"},
        {"23", "3 квартал"},
        {"24", "4 квартал"},
        {"51", "1 квартал при реорганизации (ликвидации) организации"},
        {"54", "2 квартал при реорганизации (ликвидации) организации"},
        {"55", "3 квартал при реорганизации (ликвидации) организации"},
        {"56", "4 квартал при реорганизации (ликвидации) организации"}}},
      {"Отчетный год", "", "Д_Г", "", rkDigits},
      {"Номер корректировки", "", "Д_К", "", rkDigits,
       "Номер корректировки (0-первичный, 1..999-корректирующий)"},
      {"Код места, по которому представляется документ",
       "",
       "Д_М",
       "120",
       rkChoice,
       nullptr,
       {{"120", "По месту жительства индивидуального предпринимателя"},
        {"214", "По месту нахождения российской организации, не являющейся крупнейшим "
                "налогоплательщиком"},
        {"245", "По месту осуществления деятельности иностранной организации через постоянное "
                "представительство"},
        {"310", "По месту осуществления деятельности российской организации"},
        {"320", "По месту осуществления деятельности индивидуального предпринимателя"},
        {"331", "По месту осуществления деятельности иностранной организации через отделение "
                "иностранной организации"},
        {"332", "По месту осуществления деятельности иностранной организации через иную "
                "организацию"},
        {"333", "По месту осуществления деятельности иностранной организации через физическое "
                "лицо"}}},
  };
}

std::string TEFColLi_D060_0::FileIdMake() const {
  const TEFColLi_D060_F &f = *Form.ListF;
  const auto orZeros = [](const std::string &V) { return V.empty() ? std::string("0000") : V; };
  const std::string payer = f.Value(sType) == "1"
                                ? FillRight(f.Value(sINN), 10) + FillRight(f.Value(sKPP), 9)
                                : FillRight(f.Value(sINN), 12);
  std::string date = DateTextToYMD(Value(d0Date), "");
  if (date.empty())
    date = StampToday();
  return "NO_ENVD_" + orZeros(f.Value(sOfficeTo)) + "_" + orZeros(f.Value(sOffice)) + "_" + payer +
         "_" + date + "_" + Form.Guid;
}

void TEFColLi_D060_0::ValueEditEnd(int Col, int Row) {
  {
    TListRepaint repaint(*this);
    if (Row == d0Date && Form.ListF) {
      CellSet(3, d0FileId, FileIdMake());
      ValueEditEnd(3, d0FileId);
    } else if (Row == d0Period)
      Form.SheetsFirstMonthSet(PeriodFirstMonth(IntOf(d0Period)));
  }
  TD060List::ValueEditEnd(Col, Row);
}

// ---- sender --------------------------------------------------------------------------------

TEFColLi_D060_F::TEFColLi_D060_F(QWidget *Panel, TFormD060Of2010 &Form)
    : TD060List(Panel, Form, Form.Edition), Form(Form) {}

void TEFColLi_D060_F::ValueEditEnd(int Col, int Row) {
  {
    TListRepaint repaint(*this);
    const auto identifier = [this] {
      if (Form.List0)
        Form.List0->ValueEditEnd(3, d0Date);
    };
    switch (Row) {
    case sType:
      if (IntOf(sType) == 1) {
        KindsSet({sOrgName}, rkText);
        KindsSet({sSurname, sName, sPatronymic}, rkReadOnly);
        KindsSet({sINN}, rkINN);
        KindsSet({sKPP}, rkKPP);
        ValuesEmpty({sSurname, sName, sPatronymic});
      } else if (IntOf(sType) == 2) {
        KindsSet({sOrgName}, rkReadOnly);
        KindsSet({sSurname, sName, sPatronymic}, rkText);
        KindsSet({sINN}, rkINN);
        KindsSet({sKPP}, rkReadOnly);
        ValuesEmpty({sOrgName, sKPP});
      }
      identifier();
      break;
    case sOffice:
      ValueEditEnd(3, sOfficeTo);
      break;
    case sOfficeTo:
      if (Value(sOfficeTo).empty())
        CellSet(3, sOfficeTo, Value(sOffice));
      SelectionChangeCall();
      identifier();
      break;
    case sSurname:
    case sName:
    case sPatronymic:
      if (Value(Row + 8).empty())
        RowSet(Row + 8, Value(Row));
      break;
    case sINN:
    case sKPP:
      identifier();
      break;
    default:
      break;
    }
  }
  TD060List::ValueEditEnd(Col, Row);
}

// ---- Section 2 sheet -----------------------------------------------------------------------

std::string D060SheetKey(int Sheet, const std::string &Suffix) {
  return "П2_" + StrOfInt(Sheet) + "_" + Suffix;
}

int QuarterFirstMonth(int Month) { return ((Month - 1) / 3) * 3 + 1; }

int PeriodFirstMonth(int Period) {
  switch (Period) {
  case 22:
  case 54:
    return 4;
  case 23:
  case 55:
    return 7;
  case 24:
  case 56:
    return 10;
  default:
    return 1;
  }
}

namespace {

// The suffixes of a sheet's rows, none for the address heading.
const std::vector<const char *> SheetSuffixes = {
    "10", nullptr, "200", "201", "202", "203", "204", "205", "206", "207", "208", "209",
    "30", "40",    "501", "503", "601", "603", "701", "703", "80",  "90",  "100", "110"};

} // namespace

TEFColLi_D060_2::TEFColLi_D060_2(QWidget *Panel, fns::TD060Form &Owner,
                                 const TD060Of2010Edition &Edition, std::string Year)
    : TD060List(Panel, Owner, Edition), Year(std::move(Year)) {}

const std::vector<std::string> &TwoDigitCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> c;
    for (int k = 1; k <= 24; ++k)
      c.push_back(Two(k));
    return c;
  }();
  return codes;
}

std::vector<std::string> D060SheetKeys(int Sheet, const std::vector<const char *> &Suffixes) {
  std::vector<std::string> keys;
  for (const char *s : Suffixes)
    keys.push_back(s ? D060SheetKey(Sheet, s) : std::string());
  return keys;
}

kit::TListRows D060SheetHeadRows(const std::vector<TD060Activity> &Activities, size_t Count,
                                 const std::vector<std::string> &Keys, int CountryKind,
                                 const std::string &K1) {
  const std::vector<std::string> &codes = TwoDigitCodes();
  TD060Choices activities, months;
  for (size_t k = 0; k < Count; ++k)
    activities.push_back({codes[k].c_str(), Activities[k].Name});
  for (size_t m = 0; m < 12; ++m)
    months.push_back({codes[m].c_str(), MonthNames[m]});
  const auto key = [&Keys](int Row) { return Keys[size_t(Row)].c_str(); };
  const char *month = "Величина физического показателя за месяц";
  const char *value = "Значение величины физического показателя за месяц";
  return {
      {"Код вида предпринимательской деятельности", "010", key(0), "", rkChoice, nullptr,
       activities},
      {"Адрес места осуществления предпринимательской деятельности", "020", nullptr, "",
       rkReadOnly},
      {"Код страны", "020:0", key(2), "643", CountryKind},
      {"Индекс", "020:1", key(3), "", rkDigits},
      {"Код региона", "020:2", key(4), "", rkDigits},
      {"Район", "020:3", key(5)},
      {"Город", "020:4", key(6)},
      {"Населенный пункт", "020:5", key(7)},
      {"Улица", "020:6", key(8)},
      {"Дом", "020:7", key(9)},
      {"Корпус", "020:8", key(10)},
      {"Квартира", "020:9", key(11)},
      {"Код по ОКАТО", "030", key(12), "", rkDigits},
      {"Базовая доходность на единицу физического показателя в месяц (руб.)", "040", key(13), "",
       rkInteger},
      {month, "050:1", key(14), "", rkChoice, nullptr, months},
      {value, "050:3", key(15), "", rkDecimal},
      {month, "060:1", key(16), "", rkChoice, nullptr, months},
      {value, "060:3", key(17), "", rkDecimal},
      {month, "070:1", key(18), "", rkChoice, nullptr, months},
      {value, "070:3", key(19), "", rkDecimal},
      {"Значение корректирующего коэффициента К1", "080", key(20), K1.c_str(), rkDecimal},
      {"Значение корректирующего коэффициента К2", "090", key(21), "1", rkDecimal},
  };
}

void TEFColLi_D060_2::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::string k1 = Edition.K1Of(IntOfStr(Year));
  const std::vector<std::string> keys = D060SheetKeys(Sheet, SheetSuffixes);
  const auto key = [&keys](int Row) { return keys[size_t(Row)].c_str(); };
  kit::TListRows rows =
      D060SheetHeadRows(Activities2010, size_t(Edition.Activities), keys, rkReadOnly, k1);
  rows.insert(
      rows.end(),
      {
          {"Налоговая база всего (руб.) (стр.040 х стр.080 х стр.090 х (стр.050 + стр.060 + "
           "стр.070))",
           "100", key(22), "", rkInteger},
          {"Сумма исчисленного единого налога на вмененный доход (руб.) за налоговый период (код "
           "стр.100 х 15 / 100)",
           "110", key(23), "", rkInteger},
      });
  TD060List::RowsLoad(rows, Record);
  ValueEditEnd(3, s2Activity);
}

void TEFColLi_D060_2::RowsSave(TLxBInfo &Record, int Sheet) const {
  for (size_t r = 0; r < SheetSuffixes.size(); ++r)
    if (SheetSuffixes[r])
      Record.FieldSet(D060SheetKey(Sheet, SheetSuffixes[r]), Value(int(r)));
}

void TEFColLi_D060_2::QuarterMonthsSet(int First) {
  CellSet(3, s2Month1, Two(First));
  CellSet(3, s2Month2, Two(First + 1));
  CellSet(3, s2Month3, Two(First + 2));
}

void TEFColLi_D060_2::ValueEditEnd(int Col, int Row) {
  {
    TListRepaint repaint(*this);
    const auto values = [this] {
      for (int r : {s2Value1, s2Value2, s2Value3})
        ValueEditEnd(3, r);
    };
    switch (Row) {
    case s2Activity: {
      const int k = IntOf(s2Activity);
      CellSet(3, s2Activity, k == 0 ? std::string() : StrRight(Two(k), 2));
      const bool known = k >= 1 && k <= Edition.Activities;
      CellSet(3, s2Base, known ? StrOfInt(Activities2010[size_t(k - 1)].BaseYield) : "");
      ValueEditEnd(3, s2Base);
      if (known)
        for (int r : {s2Value1, s2Value2, s2Value3})
          FieldTextSet(r, Activities2010[size_t(k - 1)].Indicator);
      break;
    }
    case s2Okato:
      CellSet(3, s2Okato, D060Okato(Value(s2Okato)));
      break;
    case s2Base:
    case s2K2:
      values();
      break;
    case s2Month1:
    case s2Month2:
    case s2Month3:
      QuarterMonthsSet(QuarterFirstMonth(IntOf(Row)));
      break;
    case s2Value1:
    case s2Value2:
    case s2Value3: {
      const auto f = [this](int R) { return FloatOfStrDigits(Value(R)); };
      const long double base =
          ((f(s2Value1) + f(s2Value2)) + f(s2Value3)) * (f(s2K2) * (f(s2K1) * f(s2Base)));
      CellSet(3, s2TaxBase, Roubles(Edition.Round, base));
      ValueEditEnd(3, s2TaxBase);
      break;
    }
    case s2K1:
      if (Value(s2K1).empty())
        CellSet(3, s2K1, Edition.K1Empty);
      values();
      break;
    case s2TaxBase:
      if (Value(s2TaxBase).empty())
        CellSet(3, s2TaxBase, "0");
      CellSet(3, s2Tax, Roubles(Edition.Round, (long double)IntOf(s2TaxBase) * 15 / 100));
      ValueEditEnd(3, s2Tax);
      break;
    default:
      break;
    }
  }
  TD060List::ValueEditEnd(Col, Row);
}

std::string D060Okato(const std::string &Okato) { return FillRight(Okato, 11); }

// ---- Section 1, tax sheets, Section 3 -------------------------------------------------------

void TEFColLi_D060_1::RowsLoad(TLxBInfo &Record) {
  const bool empty = Record.FieldGet("П1_10", "").empty();
  TD060List::RowsLoad({{"Код бюджетной классификации", "010", "П1_10", "",
                        empty ? rkChoice : rkDigits, nullptr, Edition.Kbk}},
                      Record);
}

void TEFColLi_D060_1::RowsSave(TLxBInfo &Record) const { Record.FieldSet("П1_10", Value(0)); }

void TEFColLi_D060_1::ValueEditEnd(int Col, int Row) {
  if (Row == 0)
    RowKindSet(0, Value(0).empty() ? rkChoice : rkDigits);
  TD060List::ValueEditEnd(Col, Row);
}

void TEFColLi_D060_T1::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::string okato = "П1_" + StrOfInt(Sheet) + "_20", sum = "П1_" + StrOfInt(Sheet) + "_30";
  TD060List::RowsLoad(
      {{"Код по ОКАТО", "020", okato.c_str(), "", rkDigits},
       {"Сумма единого налога на вмененный доход, подлежащая уплате в бюджет за налоговый период "
        "(руб.) (стр.060 раздела 3 Х (сумма строк 100 всех разделов 2 по данному ОКАТО / стр.010 "
        "раздела 3))",
        "030", sum.c_str(), "", rkInteger}},
      Record);
}

void TEFColLi_D060_T1::RowsSave(TLxBInfo &Record, int Sheet) const {
  Record.FieldSet("П1_" + StrOfInt(Sheet) + "_20", Value(0));
  Record.FieldSet("П1_" + StrOfInt(Sheet) + "_30", Value(1));
}

void TEFColLi_D060_T1::ValueEditEnd(int Col, int Row) {
  if (Row == 0)
    CellSet(3, 0, D060Okato(Value(0)));
  TD060List::ValueEditEnd(Col, Row);
}

TEFColLi_D060_3::TEFColLi_D060_3(QWidget *Panel, TFormD060Of2010 &Form)
    : TD060List(Panel, Form, Form.Edition), Form(Form) {}

kit::TListRows TEFColLi_D060_3::Rows() const {
  return {
      {"Налоговая база, исчисленная по всем кодам ОКАТО (сумма значений кодов стр.100 всех "
       "заполненных разделов 2 декларации)",
       "010", "П3_10", "", rkInteger},
      {"Сумма начисленного единого налога на вмененный доход (сумма значений кодов стр.110 всех "
       "заполненных разделов 2 декларации)",
       "020", "П3_20", "", rkInteger,
       "Сумма исчисленного единого налога на вмененный доход (сумма значений кодов стр.110 всех "
       "заполненных разделов 2 декларации)"},
      {Edition.Section3Row2, "030", "П3_30", "", rkInteger},
      {"Сумма выплаченных в течение налогового периода из средств налогоплательщика пособий по "
       "временной нетрудоспособности работникам, занятым в сферах деятельности, по которым "
       "уплачивается единый налог на вмененный доход",
       "040", "П3_40", "", rkInteger},
      {"Общая сумма страховых взносов и пособий по временной нетрудоспособности (код стр.030 + "
       "код стр.040), уменьшающая (но не более чем на 50%) сумму исчисленного налога на "
       "вмененный доход (код стр.020)",
       "050", "П3_50", "", rkInteger},
      {"Сумма единого налога на вмененный доход, подлежащая уплате за налоговый период (код "
       "стр.020 - код стр.050)",
       "060", "П3_60", "", rkInteger},
  };
}

void TEFColLi_D060_3::ValueEditEnd(int Col, int Row) {
  {
    TListRepaint repaint(*this);
    const int r1 = IntOf(1);
    const int half = Edition.Round == TD060Round::HalfEven ? IntPercentHalfEven(r1, 50)
                                                           : int(int64_t(r1) * 50 / 100);
    switch (Row) {
    case 0:
    case 1:
      ValueEditEnd(3, 3);
      break;
    case 2:
    case 3:
      CellSet(3, 4, StrOfInt(std::min(half, IntOf(2) + IntOf(3))));
      ValueEditEnd(3, 4);
      break;
    case 4:
      if (half < IntOf(4)) {
        CellSet(3, 4, StrOfInt(half));
        ValueEditEnd(3, 4);
      } else {
        CellSet(3, 5, StrOfInt(r1 - IntOf(4)));
        ValueEditEnd(3, 5);
      }
      break;
    case 5:
      Form.TaxSheetsRebuild();
      break;
    default:
      break;
    }
  }
  TD060List::ValueEditEnd(Col, Row);
}

} // namespace envd
