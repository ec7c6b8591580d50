/*
 * Describes the XML file of the calculation as a flat table of rows, each with an indent, an
 * element, a form and a control, and optionally a value function, a condition and a writer for a
 * whole list. The order of the rows is the order of the file, so a named Open row needs its Close
 * row further down at the same indent. MakeTable joins the pieces, and MainXmlTable keeps the
 * result for later calls. The values are not in the table: its functions fetch them from the
 * TFarmMain they are given.
 */
#include "forms/pfr/PfrFarmCalc15a/MainXml.h"

#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"

#include <QComboBox>

namespace pfrfarmcalc15a {

using namespace pfrfarm;

namespace {

using F = TFarmXmlForm;

// The namespace belongs to the opening tag only, so the closing row at the end of the table names
// the bare element. The string stands at file level to keep the c_str() pointer taken by the first
// row valid while the table is in use.
const std::string Root = std::string("ФайлПФР xmlns=\"") + pfr::PfrXmlNamespace + "\"";

// Any code other than 1 counts as a representative, an empty one included.
bool Representative(TFarmMain &M) {
  std::string code;
  ComboCodeGet(qobject_cast<QComboBox *>(M.Control("ComboBoxPlat")), "", code);
  return StrTrim(code) != "1";
}

// List and Column are captured by value, and the total is taken when the function runs, so it
// follows the list's state at that moment and not at the building of the table.
TFarmXmlRow Total(const char *Element, size_t List, int Column) {
  return {8, Element, F::Sum, nullptr,
          [List, Column](TFarmMain &M) { return M.List(List).Total(Column); }};
}

TFarmXmlTable Section1() {
  TFarmXmlTable t;
  for (const char *row : {"100", "110", "120", "130", "140", "150"})
    FarmXmlAppend(
        t,
        FarmXmlCellRow(6, 8, "СтрокаРаздела", row,
                       {{"СуммаОПС", "3"}, {"СуммаСЧ", "4"}, {"СуммаНЧ", "5"}, {"СуммаОМС", "6"}}));
  return t;
}

// Keys are dealt out by position: three names, number, birth year, two dates, then the sums. Open
// and Close rows take none. Keys must therefore hold seven entries plus one for each sum, as
// nothing checks the length: the members pass 9 for two sums, so k is 7 after the first loop and
// П22_СЧ goes to СуммаОПС.
TFarmXmlTable PersonOf(std::vector<const char *> Keys, std::vector<TFarmXmlRow> Sums) {
  TFarmXmlTable t = FarmXmlNames(8, 10, "ФИО", {nullptr, nullptr, nullptr}, F::Name);
  FarmXmlAppend(t, {{8, "СтраховойНомер", F::Text},
                    {8, "ГодРождения", F::Integer},
                    {8, "НачалоПериода", F::DateYmd},
                    {8, "КонецПериода", F::DateYmd}});
  size_t k = 0;
  for (TFarmXmlRow &r : t)
    if (r.Form != F::Open && r.Form != F::Close)
      r.Control = Keys[k++];
  for (size_t i = 0; i < Sums.size(); ++i)
    Sums[i].Control = Keys[k++];
  t.insert(t.end(), Sums.begin(), Sums.end());
  return t;
}

TFarmXmlTable MakeTable() {
  const auto members = PersonOf(
      {"П22_И0", "П22_И1", "П22_И2", "П22_НС", "П22_ГР", "П22_Д1", "П22_Д2", "П22_СЧ", "П22_Ф"},
      {{8, "СуммаОПС", F::Sum}, {8, "СуммаОМС", F::Sum}});
  const auto recalcs = PersonOf({"R3_И0", "R3_И1", "R3_И2", "R3_НС", "R3_ГР", "R3_Д1", "R3_Д2",
                                 "R3_ПФР", "R3_ПФс", "R3_ПФн", "R3_ОМС"},
                                {{8, "СуммаОПС", F::Sum},
                                 {8, "СуммаСЧ", F::Sum},
                                 {8, "СуммаНЧ", F::Sum},
                                 {8, "СуммаОМС", F::Sum}});
  // Every row of section 3 carries this test, its Open and Close rows included; one row without it
  // would leave a stray element when the section is not ticked.
  const auto r3 = [](TFarmMain &M) { return M.Ticked(ListRazd3); };
  TFarmXmlTable t = {
      {0, Root.c_str(), F::Open},
      {2, "ИмяФайла", F::Text, nullptr, FarmXmlFileName},
      {2, "РСВ2_2014", F::Open},
      {4, "РегНомерПФР", F::Text, nullptr, [](TFarmMain &M) { return M.RegNumber(); }},
      {4, "НомерКорр", F::Integer, "EditNumKorrect"},
      {4, "КалендарныйГод", F::Text, "EditYear"},
      {4, "ПрекращениеДеятельности", F::TextIfAny, "ComboBoxLikvid"},
  };
  FarmXmlAppend(
      t, FarmXmlNames(4, 6, "ФИО", {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}, F::Name));
  FarmXmlAppend(t, {
                       {4, "ИНН", F::TextIfAny, "EditINN"},
                       {4, "КодПоОКВЭД", F::Text, "EditOKVED"},
                       {4, "СтраховойНомер", F::Text, "EditSNILS"},
                       {4, "Телефон", F::TextIfAny, "EditTel"},
                       {4, "ГодРождения", F::Text, "EditYearBorn"},
                       {4, "СтраницФормы", F::Integer, "EditPage"},
                       {4, "ЛистовПриложения", F::IntegerIfAny, "EditList"},
                       {4, "ПодтверждениеСведений", F::Open},
                       {6, "ТипПодтверждающего", F::Text, nullptr,
                        [](TFarmMain &M) {
                          std::string code;
                          ComboCodeGet(qobject_cast<QComboBox *>(M.Control("ComboBoxPlat")), "",
                                       code);
                          return code;
                        }},
                   });
  FarmXmlAppend(t, FarmXmlNames(6, 8, "ФИОПодтверждающего",
                                {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"}, F::Name));
  // The rows of the power of attorney share one condition from Open to Close, so the element
  // appears or is left out as a whole.
  FarmXmlAppend(t,
                {
                    {6, "НаименованиеОрганизации", F::TextIfAny, "EditUpolnUL", {}, Representative},
                    {6, "Доверенность", F::Open, nullptr, {}, Representative},
                    {8, "Серия", F::TextIfAny, "EditD_Ser1", {}, Representative},
                    {8, "Номер", F::TextIfAny, "EditD_Num", {}, Representative},
                    {8, "ДатаВыдачи", F::DateDmy, "EditD_Date", {}, Representative},
                    {8, "КемВыдана", F::Upper, "EditD_Vidan", {}, Representative},
                    {8, "ДействуетС", F::DateDmy, "EditD_DMY1", {}, Representative},
                    {8, "ДействуетПо", F::DateDmy, "EditD_DMY2", {}, Representative},
                    {6, "Доверенность", F::Close, nullptr, {}, Representative},
                    {4, "ПодтверждениеСведений", F::Close},
                    {4, "ДатаЗаполнения", F::DateDmy, "EditDatePlat"},
                    {4, "Раздел1", F::Open},
                });
  FarmXmlAppend(t, Section1());
  // The two rows with an empty element hand a whole list to FarmListXmlWrite. Their lambdas hold
  // copies of members and recalcs, because those locals are gone once MakeTable returns. The
  // numbers given to Total are list columns, the same as in the Totals of the printed sections.
  const TFarmXmlTable tail = {
      {4, "Раздел1", F::Close},
      {4, "Раздел2", F::Open},
      {6,
       "",
       F::Open,
       nullptr,
       {},
       {},
       [members](TSpisXml &X) { FarmListXmlWrite(X, ListMembers, 6, "ЧленКФХ", 8, members); }},
      {6, "Итого", F::Open},
      Total("СуммаОПС", ListMembers, 8),
      Total("СуммаОМС", ListMembers, 9),
      {6, "Итого", F::Close},
      {4, "Раздел2", F::Close},
      {4, "Раздел3", F::Open, nullptr, {}, r3},
      {6,
       "",
       F::Open,
       nullptr,
       {},
       r3,
       [recalcs](TSpisXml &X) { FarmListXmlWrite(X, ListRazd3, 6, "ЧленКФХ", 8, recalcs); }},
      {6, "Итого", F::Open, nullptr, {}, r3},
      {8, "СуммаОПС", F::Sum, nullptr, [](TFarmMain &M) { return M.List(ListRazd3).Total(9); }, r3},
      {8, "СуммаСЧ", F::Sum, nullptr, [](TFarmMain &M) { return M.List(ListRazd3).Total(10); }, r3},
      {8, "СуммаНЧ", F::Sum, nullptr, [](TFarmMain &M) { return M.List(ListRazd3).Total(11); }, r3},
      {8, "СуммаОМС", F::Sum, nullptr, [](TFarmMain &M) { return M.List(ListRazd3).Total(12); },
       r3},
      {6, "Итого", F::Close, nullptr, {}, r3},
      {4, "Раздел3", F::Close, nullptr, {}, r3},
      {2, "РСВ2_2014", F::Close},
      {0, "ФайлПФР", F::Close},
  };
  FarmXmlAppend(t, tail);
  return t;
}

} // namespace

const TFarmXmlTable &MainXmlTable() {
  // Built on the first call, when the file-level Root that MakeTable points to already exists; the
  // reference stays good until the program ends.
  static const TFarmXmlTable t = MakeTable();
  return t;
}

} // namespace pfrfarmcalc15a
