/*
 * Describes the calculation's XML document as one flat table of rows, with a separate envelope for
 * the frame around it. Rows stand in the order of their elements, and nesting is made by pairs of
 * Open and Close rows, so a row of one kind needs its partner. The rows hold field names, list
 * keys and functions instead of values, so the form's data is read at writing time and one table
 * can serve repeated builds.
 */
#include "forms/pfr/PfrFarmCalc12a/MainXml.h"

#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRtf.h"

namespace pfrfarmcalc12a {

using namespace pfrfarm;

// The extern declaration in the header gives this const external linkage. Version repeats, with
// points, the digits passed to FarmHostEdition in Edition.cpp.
const pfr::TPfrEnvelope MainXmlEnvelope = {.Program = "ТОЛМ: PFRFARMCALC12A",
                                           .Version = "2015.11.19",
                                           .PackAttrs = pfr::PfrPackSingle,
                                           .Xmlns = false,
                                           .HeaderIndented = true,
                                           .Declaration = XmlDeclFundsTight};

namespace {

using F = TFarmXmlForm;

const char *const Document = "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ГЛАВАМИ_КФХ";

// Code 2 is the representative, as the caption beside the same box on the printed title page says.
bool Representative(TFarmMain &M) { return FarmItemBox(M, "ComboBoxPlat") == "2"; }

// The three sums of a row, a list row or a total, each by where its value comes from.
TFarmXmlTable Sums(const char *Element, std::vector<TFarmXmlRow> Values) {
  // Values must come in this order and number at most three, since the names are matched by index.
  const char *const names[] = {"ОПСстраховаяЧасть", "ОПСнакопительнаяЧасть", "СтраховыеВзносыОМС"};
  TFarmXmlTable t;
  // An empty Element gives the bare sums without a wrapper.
  if (*Element)
    t.push_back({0, Element, F::Open});
  for (size_t i = 0; i < Values.size(); ++i) {
    // Overwrites whatever name and form the caller set, which is why the callers below leave the
    // name empty.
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
  // List and c are captured by value because the function outlives this call; the total is taken
  // when it runs.
  for (int c : Columns)
    v.push_back(
        {0, "", F::Sum, nullptr, [List, c](TFarmMain &M) { return M.List(List).Total(c); }, When});
  TFarmXmlTable t = Sums(Element, v);
  // Sums leaves the wrapper's two rows without a condition, so they get the one the sums carry;
  // otherwise a skipped section would still leave an empty element.
  t.front().When = t.back().When = When;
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
  // For example, row "110" puts its columns 3, 4 and 5 into the three sums under
  // НачисленоВзносовСначалаРасчетногоПериода.
  for (const auto &[element, row] : rows)
    FarmXmlAppend(t, FarmXmlCellRow(0, 0, element, row,
                                    {{"ОПСстраховаяЧасть", "3"},
                                     {"ОПСнакопительнаяЧасть", "4"},
                                     {"СтраховыеВзносыОМС", "5"}}));
  t.push_back({0, "РасчетПоСтраховымВзносамНачисленнымИуплаченным", F::Close});
  return t;
}

TFarmXmlTable MakeTable() {
  // The member and period tables each describe one list row and are repeated through the Block
  // functions below.
  TFarmXmlTable member = FarmXmlMember07();
  // The element's name is spelt as the format spells it.
  FarmXmlAppend(member, ListSums("СуммаНачисленыхСтраховыхВзносов", {"П22_СЧ", "П22_НЧ", "П22_Ф"}));
  TFarmXmlTable period = {{0, "Период", F::Text, "R3_Г"}};
  FarmXmlAppend(period,
                ListSums("СуммаДоначисленныхСтраховыхВзносов", {"R3_ПФс", "R3_ПФн", "R3_ОМС"}));
  // Shared by the opening row, the list, the totals and the closing row of the section, so that
  // they appear or vanish together.
  const auto r3 = [](TFarmMain &M) { return M.Ticked(ListRazdel3); };

  TFarmXmlTable t = FarmXmlHead07(Document);
  t.push_back({0, "ПрекращениеДеятельности", F::TextIfAny, nullptr,
               [](TFarmMain &M) { return StrTrim(FarmCodeBox(M, "ComboBoxLikvid")); }});
  FarmXmlAppend(t, FarmXmlNames(0, 0, "ФИОплательщика",
                                {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}, F::Upper));
  FarmXmlAppend(t, FarmXmlPayerCodes07());
  FarmXmlAppend(t, Section1());
  // The count comes from the field EditNumber, not from the number of rows in ListMembers.
  FarmXmlAppend(t, {{0, "РасчетНачисленийСтраховыхВзносовЗаЧленовФХ", F::Open},
                    {0, "КоличествоЧленовФХ", F::Integer, "EditNumber"},
                    {.Indent = 0, .Element = "", .Block = [member](TSpisXml &X) {
                       // The block holds its own copy of member, as the local is gone by the time
                       // the file is written.
                       FarmListXmlWrite(X, ListMembers, 0,
                                        "РасчетНачисленийСтраховыхВзносовЗаЧленаФХ", 0, member);
                     }}});
  // The same columns as the Totals of Section2 in Print.cpp; file and print agree only while both
  // lists match.
  FarmXmlAppend(t, TotalSums("ИтогоНачислено", ListMembers, {8, 9, 10}));
  FarmXmlAppend(t, {{0, "РасчетНачисленийСтраховыхВзносовЗаЧленовФХ", F::Close},
                    {0, "СуммыДоначисленныхСВсНачалаРасчетногоПериода", F::Open, nullptr, {}, r3},
                    {.Indent = 0, .Element = "", .When = r3, .Block = [period](TSpisXml &X) {
                       FarmListXmlWrite(X, ListRazdel3, 0, "СуммаДоначисленныхВзносовЗаПериод", 0,
                                        period);
                     }}});
  FarmXmlAppend(t, TotalSums("ИтогоДоначислено", ListRazdel3, {2, 3, 4}, r3));
  FarmXmlAppend(t,
                {{0, "СуммыДоначисленныхСВсНачалаРасчетногоПериода", F::Close, nullptr, {}, r3}});
  // The representative's document as typed, blanks kept.
  FarmXmlAppend(t, FarmXmlSigner07(true, F::AsTyped, Representative));
  // Closes the element whose name was given to FarmXmlHead07, so it has to stay last.
  t.push_back({0, Document, F::Close});
  return t;
}

} // namespace

const TFarmXmlTable &MainXmlTable() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const TFarmXmlTable t = MakeTable();
  return t;
}

} // namespace pfrfarmcalc12a
