#include "forms/pfr/PfrFarmCalc12a/MainXml.h"

#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRtf.h"

namespace pfrfarmcalc12a {

using namespace pfrfarm;

const pfr::TPfrEnvelope MainXmlEnvelope = {.Program = "ТОЛМ: PFRFARMCALC12A",
                                           .Version = "2015.11.19",
                                           .PackAttrs = pfr::PfrPackSingle,
                                           .Xmlns = false,
                                           .HeaderIndented = true,
                                           .Declaration = XmlDeclFundsTight};

namespace {

using F = TFarmXmlForm;

const char *const Document = "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ГЛАВАМИ_КФХ";

bool Representative(TFarmMain &M) { return FarmItemBox(M, "ComboBoxPlat") == "2"; }

// The three sums of a row, a list row or a total, each by where its value comes from.
TFarmXmlTable Sums(const char *Element, std::vector<TFarmXmlRow> Values) {
  const char *const names[] = {"ОПСстраховаяЧасть", "ОПСнакопительнаяЧасть", "СтраховыеВзносыОМС"};
  TFarmXmlTable t;
  if (*Element)
    t.push_back({0, Element, F::Open});
  for (size_t i = 0; i < Values.size(); ++i) {
    Values[i].Element = names[i];
    Values[i].Form = F::Sum;
    t.push_back(Values[i]);
  }
  if (*Element)
    t.push_back({0, Element, F::Close});
  return t;
}
TFarmXmlTable ListSums(const char *Element, std::vector<const char *> Keys) {
  std::vector<TFarmXmlRow> v;
  for (const char *k : Keys)
    v.push_back({0, "", F::Sum, k});
  return Sums(Element, v);
}
TFarmXmlTable TotalSums(const char *Element, size_t List, std::vector<int> Columns,
                        std::function<bool(TFarmMain &)> When = {}) {
  std::vector<TFarmXmlRow> v;
  for (int c : Columns)
    v.push_back(
        {0, "", F::Sum, nullptr, [List, c](TFarmMain &M) { return M.List(List).Total(c); }, When});
  TFarmXmlTable t = Sums(Element, v);
  t.front().When = t.back().When = When;
  return t;
}

void Append(TFarmXmlTable &T, const TFarmXmlTable &Rows) {
  T.insert(T.end(), Rows.begin(), Rows.end());
}

TFarmXmlRow Fixed(const char *Element, const char *Text) {
  return {0, Element, F::Text, nullptr, [t = std::string(Text)](TFarmMain &) { return t; }};
}

const TXmlTable &AddressRows() {
  static const TXmlTable t = [] {
    TXmlTable rows;
    pfr::PfrAddress(rows, 0, {.Element = "АдресРегистрации", .When = {}, .NameOrShort = true});
    return rows;
  }();
  return t;
}

TFarmXmlTable Section1() {
  const std::pair<const char *, const char *> rows[] = {
      {"ОстатокЗадолженностиНаНачалоРасчетногоПериода", "100"},
      {"НачисленоВзносовСначалаРасчетногоПериода", "110"},
      {"ДоначисленоСначалаРасчетногоПериода", "120"},
      {"ВсегоКуплате", "130"},
      {"УплаченоВзносовСначалаРасчетногоПериода", "140"},
      {"ВтомЧислеЗаПредыдущиеРасчетныеПериоды2013", "145"},
      {"ОстатокЗадолженностиНаКонецРасчетногоПериода", "150"}};
  TFarmXmlTable t = {{0, "РасчетПоСтраховымВзносамНачисленнымИуплаченным", F::Open}};
  for (const auto &[element, row] : rows) {
    std::vector<TFarmXmlRow> v;
    for (const char *column : {"3", "4", "5"})
      v.push_back({0, "", F::Sum, nullptr,
                   [r = std::string(row), column](TFarmMain &M) { return M.Cell(r, column); }});
    TFarmXmlTable sums = Sums("", v);
    sums.insert(sums.begin(), Fixed("КодСтроки", row));
    sums.insert(sums.begin(), {0, element, F::Open});
    sums.push_back({0, element, F::Close});
    Append(t, sums);
  }
  t.push_back({0, "РасчетПоСтраховымВзносамНачисленнымИуплаченным", F::Close});
  return t;
}

TFarmXmlTable MakeTable() {
  TFarmXmlTable member = {
      {0, "ФИО", F::Open},
      {0, "Фамилия", F::Upper, "П22_И0"},
      {0, "Имя", F::Upper, "П22_И1"},
      {0, "Отчество", F::Upper, "П22_И2"},
      {0, "ФИО", F::Close},
      {0, "СтраховойНомер", F::Text, "П22_НС"},
      {0, "ГодРождения", F::Text, "П22_ГР"},
      {0, "ДатаНачалаПериода", F::YmdDotted, "П22_Д1"},
      {0, "ДатаКонцаПериода", F::YmdDotted, "П22_Д2"},
  };
  // The element's name is spelt as the format spells it.
  Append(member, ListSums("СуммаНачисленыхСтраховыхВзносов", {"П22_СЧ", "П22_НЧ", "П22_Ф"}));
  TFarmXmlTable period = {{0, "Период", F::Text, "R3_Г"}};
  Append(period, ListSums("СуммаДоначисленныхСтраховыхВзносов", {"R3_ПФс", "R3_ПФн", "R3_ОМС"}));
  const auto r3 = [](TFarmMain &M) { return M.Ticked(ListRazdel3); };

  TFarmXmlTable t = {
      {0, Document, F::Open},
      Fixed("НомерВпачке", "1"),
      {0, "РегистрационныйНомерПФР", F::Text, "EditNumPFR"},
      {0, "НомерКорректировки", F::Text, nullptr,
       [](TFarmMain &M) { return FarmPadded(M.Text("EditNumKorrect"), 3); }},
      {0, "КалендарныйГод", F::Text, "EditYear"},
      {0, "ПрекращениеДеятельности", F::TextIfAny, nullptr,
       [](TFarmMain &M) { return StrTrim(FarmCodeBox(M, "ComboBoxLikvid")); }},
      {0, "ФИОплательщика", F::Open},
      {0, "Фамилия", F::Upper, "EditNamePlatF"},
      {0, "Имя", F::Upper, "EditNamePlatI"},
      {0, "Отчество", F::Upper, "EditNamePlatO"},
      {0, "ФИОплательщика", F::Close},
      {0, "ИНН", F::Text, "EditINN"},
      {0, "ОГРНИП", F::Text, "EditOGRNIP"},
      {0, "КодПоОКАТО", F::Text, "EditOKATO"},
      {0, "КодПоОКВЭД", F::Text, "EditOKVED"},
      {0, "ГодРождения", F::Text, "EditYearBorn"},
      {0, "КоличествоЧленовФХ", F::Text, "EditNumber"},
      {0,
       "Телефон",
       F::TextIfAny,
       "EditNumTel",
       {},
       [](TFarmMain &M) { return M.Text("EditNumTel") != "-"; }},
      {.Indent = 0,
       .Element = "АдресРегистрации",
       .Block = [](TSpisXml &X) { XmlTableWrite(X, AddressRows(), FarmAddressData(X.MainForm)); }},
      {0, "СтраховойНомер", F::Text, "EditSNILS"},
      {0, "КоличествоСтраниц", F::Integer, "EditPage"},
      {0, "КоличествоЛистовПриложения", F::Integer, "EditList"},
  };
  Append(t, Section1());
  Append(t, {{0, "РасчетНачисленийСтраховыхВзносовЗаЧленовФХ", F::Open},
             {0, "КоличествоЧленовФХ", F::Integer, "EditNumber"},
             {.Indent = 0, .Element = "", .Block = [member](TSpisXml &X) {
                FarmListXmlWrite(X, ListMembers, 0, "РасчетНачисленийСтраховыхВзносовЗаЧленаФХ", 0,
                                 member);
              }}});
  Append(t, TotalSums("ИтогоНачислено", ListMembers, {8, 9, 10}));
  Append(t, {{0, "РасчетНачисленийСтраховыхВзносовЗаЧленовФХ", F::Close},
             {0, "СуммыДоначисленныхСВсНачалаРасчетногоПериода", F::Open, nullptr, {}, r3},
             {.Indent = 0, .Element = "", .When = r3, .Block = [period](TSpisXml &X) {
                FarmListXmlWrite(X, ListRazdel3, 0, "СуммаДоначисленныхВзносовЗаПериод", 0, period);
              }}});
  Append(t, TotalSums("ИтогоДоначислено", ListRazdel3, {2, 3, 4}, r3));
  Append(
      t,
      {{0, "СуммыДоначисленныхСВсНачалаРасчетногоПериода", F::Close, nullptr, {}, r3},
       {0, "ЛицоПодтверждающееСведения", F::Text, nullptr,
        [](TFarmMain &M) { return FarmItemBox(M, "ComboBoxPlat"); }},
       {0, "ФИОлицаПодтверждающегоСведения", F::Open},
       {0, "Фамилия", F::Upper, "EditNamePlat0"},
       {0, "Имя", F::Upper, "EditNamePlat1"},
       {0, "Отчество", F::Upper, "EditNamePlat2"},
       {0, "ФИОлицаПодтверждающегоСведения", F::Close},
       {0, "НаименованиеОрганизацииПредставителя", F::TextIfAny, "EditUpolnUL", {}, Representative},
       {0, "ДокументПодтверждающийПолномочияПредставителя", F::Open, nullptr, {}, Representative},
       {0, "НаименованиеУдостоверяющего", F::Text, "EditDoc", {}, Representative},
       {0, "СерияРимскиеЦифры", F::Text, "EditD_Ser1", {}, Representative},
       {0, "СерияРусскиеБуквы", F::Text, "EditD_Ser2", {}, Representative},
       {0, "НомерУдостоверяющего", F::Text, "EditD_Num", {}, Representative},
       {0, "ДатаВыдачи", F::Text, "EditD_Date", {}, Representative},
       {0, "КемВыдан", F::Text, "EditD_Vidan", {}, Representative},
       {0, "ДокументПодтверждающийПолномочияПредставителя", F::Close, nullptr, {}, Representative},
       {0, "ДатаЗаполнения", F::Text, "EditDatePlat"},
       {0, Document, F::Close}});
  return t;
}

} // namespace

const TFarmXmlTable &MainXmlTable() {
  static const TFarmXmlTable t = MakeTable();
  return t;
}

} // namespace pfrfarmcalc12a
