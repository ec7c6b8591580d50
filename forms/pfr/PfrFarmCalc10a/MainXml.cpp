/*
 * Describes the calculation's XML document as one flat table, built on first use and handed out by
 * reference. The table's order is the output order, with Open and Close entries bracketing the
 * blocks. Values come from a named field, from a function over the form or from a Block that
 * writes a whole list. Conditions such as the one on the 2009 debt are functions over the form
 * too, so the shared table holds no document's data.
 */
#include "forms/pfr/PfrFarmCalc10a/MainXml.h"

#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRtf.h"

namespace pfrfarmcalc10a {

using namespace pfrfarm;

const pfr::TPfrEnvelope MainXmlEnvelope = {.Program = "ТОЛМ: PFRFARMCALC10A",
                                           .Version = "2013.04.02",
                                           .PackAttrs = pfr::PfrPackSingle,
                                           .Xmlns = false,
                                           .HeaderIndented = false,
                                           .Declaration = XmlDeclFundsTight};

namespace {

using F = TFarmXmlForm;

// Names both the head and the closing entry of the table, so the two tags cannot part.
const char *const Document =
    "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_НЕ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ";
const char *const Debt2009 = "СведенияОзадолженностиПоСтраховымВзносамНаОПСпоСостояниюНа31.12.2009";
const char *const SumNames[] = {"ОПСстраховаяЧасть", "ОПСнакопительнаяЧасть",
                                "СтраховыеВзносыФФОМС", "СтраховыеВзносыТФОМС"};

// Every answer other than "1" counts as a representative, an empty one included.
bool Representative(TFarmMain &M) { return FarmItemBox(M, "ComboBoxPlat") != "1"; }

// A row of cells: its element holding "КодСтроки" and the sums of the columns given.
TFarmXmlTable CellRow(const char *Element, const std::string &Row,
                      const std::vector<std::string> &Columns,
                      const std::function<bool(TFarmMain &)> &When = {}) {
  // Columns pair with SumNames by position: {"3", "4"} fills the two pension elements, and "5",
  // "6" add ФФОМС and ТФОМС. A fifth column would read past the end of SumNames.
  std::vector<std::pair<const char *, std::string>> sums;
  for (size_t c = 0; c < Columns.size(); ++c)
    sums.emplace_back(SumNames[c], Columns[c]);
  return FarmXmlCellRow(0, 0, Element, Row, sums, When);
}

// The 2009 block is written only when one of its sums is not nothing.
bool DebtShown(TFarmMain &M) {
  // Each sum is compared as text with two decimals, so different spellings of zero count alike. A
  // negative sum, an overpayment, shows the block too, and the first sum found ends the search.
  for (const char *row : {"510", "520", "530"})
    for (const char *c : {"3", "4"})
      if (M.Edition.Rules.StrOfFloat(2, M.Edition.Rules.FloatOfStr(M.Cell(row, c))) != "0.00")
        return true;
  return false;
}

TFarmXmlTable MakeTable() {
  const std::vector<std::string> four = {"3", "4", "5", "6"}, two = {"3", "4"};
  // These keys are the ones the period dialog in Periods.cpp loads and saves under.
  const TFarmXmlTable period = {{0, "ДатаНачалаПериода", F::YmdDotted, "П21_Д1"},
                                {0, "ДатаКонцаПериода", F::YmdDotted, "П21_Д2"}};
  TFarmXmlTable member = FarmXmlMember07();
  const char *const memberSums[] = {"П22_СЧ", "П22_НЧ", "П22_Ф", "П22_Т"};
  // SumNames and memberSums go by the same index: П22_СЧ lands in ОПСстраховаяЧасть, П22_Т in
  // СтраховыеВзносыТФОМС.
  for (size_t i = 0; i < 4; ++i)
    member.push_back({0, SumNames[i], F::Sum, memberSums[i]});

  TFarmXmlTable t = FarmXmlHead07(Document);
  FarmXmlAppend(t, FarmXmlNames(0, 0, "ФИОплательщика",
                                {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}, F::Upper));
  t.push_back({0, "РегистрационныйНомерТФОМС", F::Text, "EditNumTFOMS"});
  FarmXmlAppend(t, FarmXmlPayerCodes07());
  t.push_back({0, "РасчетПоСтраховымВзносамНачисленнымИуплаченным", F::Open});
  const std::pair<const char *, const char *> rows[] = {
      {"ОстатокЗадолженностиНаНачалоРасчетногоПериода", "100"},
      {"НачисленоВзносовСначалаРасчетногоПериода", "110"},
      {"ДоначисленоСначалаРасчетногоПериода", "120"},
      {"ВсегоКуплате", "130"},
      {"УплаченоВзносовСначалаРасчетногоПериода", "140"},
      {"ОстатокЗадолженностиНаКонецРасчетногоПериода", "150"}};
  for (const auto &[element, row] : rows)
    FarmXmlAppend(t, CellRow(element, row, four));
  // The two Blocks capture period and member by copy, because the table outlives MakeTable in a
  // static and references to these locals would dangle by the time a document is written.
  FarmXmlAppend(t, {{0, "РасчетПоСтраховымВзносамНачисленнымИуплаченным", F::Close},
                    {0, "ДанныеДляРасчетаСуммНачисленныхСтраховыхВзносов", F::Open},
                    {0, "КоличествоПериодов", F::Integer, nullptr,
                     [](TFarmMain &M) { return M.List(ListPeriods).Total(1); }},
                    {.Indent = 0,
                     .Element = "",
                     .Block =
                         [period](TSpisXml &X) {
                           FarmListXmlWrite(X, ListPeriods, 0,
                                            "ПериодИндивидуальнойТрудовойДеятельности", 0, period);
                         }},
                    {0, "КоличествоЧленовФХ", F::Integer, "EditNumber"},
                    {.Indent = 0, .Element = "", .Block = [member](TSpisXml &X) {
                       FarmListXmlWrite(X, ListMembers, 0,
                                        "РасчетНачисленийСтраховыхВзносовЗаЧленаФХ", 0, member);
                     }}});
  const char *const totals[] = {"ИтогоОПСстраховаяЧасть", "ИтогоОПСнакопительнаяЧасть",
                                "ИтогоСтраховыеВзносыФФОМС", "ИтогоСтраховыеВзносыТФОМС"};
  // c from 0 to 3 reads the member list's totals 8 to 11, the same ones the print puts under its
  // member table. It is captured by value since the function runs long after the loop.
  for (int c = 0; c < 4; ++c)
    t.push_back({0, totals[c], F::Sum, nullptr,
                 [c](TFarmMain &M) { return M.List(ListMembers).Total(c + 8); }});
  t.push_back({0, "ДанныеДляРасчетаСуммНачисленныхСтраховыхВзносов", F::Close});
  // The opening tag, the three rows and the closing tag share one condition, so the block appears
  // whole or not at all. Dropping it from one of the tags would unbalance the document.
  t.push_back({0, Debt2009, F::Open, nullptr, {}, DebtShown});
  FarmXmlAppend(t, CellRow("ОстатокЗадолженностиНаНачалоРасчетногоПериода", "510", two, DebtShown));
  FarmXmlAppend(t, CellRow("УплаченоВотчетномПериоде", "520", two, DebtShown));
  FarmXmlAppend(t, CellRow("ОстатокЗадолженностиНаКонецРасчетногоПериода", "530", two, DebtShown));
  t.push_back({0, Debt2009, F::Close, nullptr, {}, DebtShown});
  // The representative's document as typed, blanks kept.
  FarmXmlAppend(t, FarmXmlSigner07(false, F::AsTyped, Representative));
  t.push_back({0, Document, F::Close});
  return t;
}

} // namespace

const TFarmXmlTable &MainXmlTable() {
  static const TFarmXmlTable t = MakeTable();
  return t;
}

} // namespace pfrfarmcalc10a
