/*
 * Builds the declarative description of the РСВ-2 form for 2010 (fields, grids, lists, tariffs,
 * checks) and supplies the arithmetic the shared farm code calls back. Edition10a hands out one
 * lazily built edition, and its hooks lead back here to the check, the print, the XML and the
 * yearly step. Contributions run one way: TariffsOfYear picks a row, FundsOf turns it into four
 * funds, and the totals come back in that same order for MemberCalc or Row110Compute to place by
 * position. That fund order is therefore shared by the member dialog, the member list and columns
 * 3 to 6 of section 1. An unknown year travels as an empty result, which each caller has to test
 * before it uses the totals.
 */
#include "forms/pfr/PfrFarmCalc10a/Tables.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/MainXml.h"
#include "forms/pfr/PfrFarmCalc10a/Periods.h"
#include "forms/pfr/PfrFarmCalc10a/Print.h"
#include "forms/pfr/common/farm/FarmCheck.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/farm/FarmValues.h"
#include "forms/pfr/common/farm/FarmXml.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

namespace pfrfarmcalc10a {

using namespace pfrfarm;

const char *const CalcCaption = "РСВ-2";

namespace {

// The order is tied to other places: position 0 is Item 0 of the edition's Signers and position 1
// is the representative, whose code is "2". The leading digit of each text is its position plus
// one, so a new item may only go at the end.
const char *const Signers[] = {"1 - плательщик страховых взносов",
                               "2 - представитель плательщика страховых взносов"};
// One set of number rules serves the grid, the period calculations and the whole-year formula, so
// that all of them read and round text alike.
const TLxNumRules &Rules = NumRulesDigitsSigned;
// The years named here are those of TariffTable. A row added there needs this text changed too,
// because it is shown whenever the lookup finds no row.
const char *const YearsText = "\rРасчет ведется только для годов с 2010 по 2013!\r";

// Shorthand for the field rows below only; in FundsOf, HeadLines and WithHead a tariff parameter
// of the same name hides it.
constexpr unsigned T = LxTrimmed;
using K = TLxFieldKind;

// clang-format off
// In the order the card is written.
const std::vector<TLxFieldRow> TitleRows = FarmRowsJoin({{
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки", .Line = 1,
     .Keys = EditKeyDigits, .Key = "Pach", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumPFR", .Label = "LabelNumPFR", .Caption = "Регистрационный номер в ПФР",
     .Line = 0, .Key = "NumPFR", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumKorrect", .Label = "LabelNumKorrect", .Caption = "Номер корректировки",
     .Line = 2, .Keys = EditKeyDigits, .Key = "NumKorrect", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарный год", .Line = 3,
     .Keys = EditKeyDigits, .Key = "Year", .Flags = T, .Load = FarmKeptLoad},
    }, FarmHeadNameRows(4, "ФИО плательщика"), {
    {.Name = "EditNumTFOMS", .Label = "LabelNumTFOMS", .Caption = "Номер в ТФОМС",
     .Info = "LabelNumTFOMSInfo", .Line = 5, .Keys = EditKeyDigits, .Check = LxFieldLength,
     .Key = "NumTFOMS", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditOGRNIP", .Label = "LabelOGRNIP", .Caption = "ОГРНИП", .Info = "LabelOGRNIPInfo",
     .Line = 6, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OGRNIP", .Flags = T,
     .Load = FarmKeptLoad},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Hint = "Cтраховой номер индивидуального лицевого счета", .Line = 7,
     .Check = FarmTitleSnils, .Key = "SNILS", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumTel", .Label = "LabelNumTel", .Caption = "Телефон", .Line = 8,
     .Key = "NumTel", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
     .Hint = "Индивидуальный номер налогоплательщика", .Line = 9, .Keys = EditKeyDigits,
     .Check = LxFieldInn12, .Key = "INN", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditOKATO", .Label = "LabelOKATO", .Caption = "ОКАТО", .Info = "LabelOKATOInfo",
     .Line = 10, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OKATO", .Flags = T,
     .Load = FarmKeptLoad},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "ОКВЭД", .Info = "LabelOKVEDInfo",
     .Line = 11, .Keys = FarmKeyPoint, .Check = LxFieldLength, .Key = "OKVED", .Flags = T,
     .Load = FarmKeptLoad},
    {.Name = "EditYearBorn", .Label = "LabelYearBorn", .Caption = "Год рождения", .Line = 12,
     .Keys = EditKeyDigits, .Key = "YearBorn", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumber", .Label = "LabelNumber",
     .Caption = "Количество членов крестьянских (фермерских) хозяйств", .Line = 14,
     .Keys = EditKeyDigits, .Key = "Number", .Flags = T, .Load = FarmKeptLoad},
    }, FarmPagesRows(15), {
    {.Name = "ComboBoxPlat", .Label = "LabelPlat",
     .Caption = "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
     .Hint = "Выбрать лицо", .Line = 17, .Span = 3, .Kind = K::Combo, .Items = Signers, .Key = "Plat",
     .Load = FarmIndexLoad, .Save = FarmIndexSave},
    }, FarmSignerNameRows(18), {
    {.Name = "EditDatePlat", .Label = "LabelDatePlat", .Caption = "Дата",
     .Info = "LabelDatePlatInfo", .Hint = "Дата", .Line = 19, .Keys = DateKeyFilter,
     .Check = LxFieldWeekday, .Key = "DatePlat", .Flags = T, .Load = FarmKeptLoad},
    }, FarmAgentDocumentRows(20)});

const std::vector<TLxFieldRow> Szv6Rows = FarmSzv6Rows(true);

// The minimum wage, then the rates of those born before 1967 and of the younger.
struct TTariffRow {
  int Year;
  // The wage is in roubles and the rates are in per cent. They stay text because HeadLines shows
  // them exactly as written, while the arithmetic parses them through Rules.
  const char *Mrot, *Insurance, *Funded, *InsuranceYoung, *FundedYoung, *Federal, *Territorial;
};
// The initialisers are positional, so the values must follow the struct's field order. In each
// year the two age groups pay the same pension total and differ only in the split: for 2011 it is
// 26 + 0 for the older and 20 + 6 for the younger.
const TTariffRow TariffTable[] = {
    {2010, "4330", "20", "0", "14", "6", "1.1", "2"},
    {2011, "4330", "26", "0", "20", "6", "3.1", "2"},
    {2012, "4611", "26", "0", "20", "6", "5.1", "0"},
    {2013, "5205", "26", "0", "20", "6", "5.1", "0"},
};
// clang-format on

std::string Key10(const std::string &Row, const std::string &Column) { return Row + "_" + Column; }

// The four sum columns carry the same П22 keys as the member dialog's fields, which is how a sum
// entered there appears in the list. Row110Compute addresses them by number, 8 to 11, so a column
// inserted before them or a change in their order would put sums under the wrong fund.
const std::vector<TFarmColumn> &MemberColumns() {
  static const std::vector<TFarmColumn> c =
      FarmMemberColumns(15, {
                                FarmSumColumn(" Страховая часть ", "П22_СЧ", TFarmSort::Text),
                                FarmSumColumn(" Накопительная часть ", "П22_НЧ", TFarmSort::Text),
                                FarmSumColumn(" ФФОМС ", "П22_Ф", TFarmSort::Text),
                                FarmSumColumn(" ТФОМС ", "П22_Т", TFarmSort::Text),
                            });
  return c;
}

// Fills the edition in one pass. It takes TitleRows, Szv6Rows and the member dialog's rows, so it
// must not run before the tables of this namespace are initialised.
TFarmEdition MakeEdition() {
  // Section 1's buttons read cells filled by earlier ones, so they give full results only from top
  // to bottom. With 500 in row 100, 10392 in row 110 and nothing in row 120, row 130 becomes
  // 10892, row 140 copies 10892 and row 150 becomes 0; a smaller payment typed into row 140 leaves
  // the debt in row 150. Key10 names the cells, as in "110_3".
  TFarmEdition e{
      .Caption = CalcCaption,
      .Title = TitleRows,
      .TitleCaption = "Главная",
      .NextCaption = "След. пер&иод",
      .SignerCombo = "ComboBoxPlat",
      .RepresentativeCode = "2",
      .Pads = {{"EditPach", 5}, {"EditNumKorrect", 3}, {"EditYear", 4}},
      .PadsOnOpen = false,
      // The 2010 form saves its title in the order of its table.
      .TitleSaveOrder = {},
      .Address = true,
      .AddressFocus = "EditNumber",
      // Inside the title's scroll box, over the members' count that a choice focuses.
      .AddressLine = 13,
      .CountsOneLine = true,
      .Szv6Shown = true,
      // The SZV-6-1 print holds its fixed texts as bytes; the ADV-6-2 inventory, and the ADV-6-3
      // that is the 2012 form's, as escapes.
      .Szv6PrintsHex = false,
      .InventoriesPrintHex = true,
      .Szv61FirstRowsSpaced = false,
      .Szv61SpacersRuled = false,
      .SignatureCaptionsRuled = false,
      .Szv61NameSpaced = true,
      .Szv61TypeLeft = 57,
      .Szv61ListRowBoxed = true,
      .Adv62FirstRowsSpaced = true,
      .Adv62ValuesBold = true,
      .Adv62TitleSpaced = false,
      .Adv62FormRuled = false,
      .Adv62FarEastFace = false,
      .Adv62BlocksSpaced = false,
      .CellsAsTyped = true,
      .Rules = Rules,
      .Height = 580,
      .Width = 700,
      .ClosingLogAlways = true,
      .SaveOnEnter = true,
      .SnilsLoadChecked = false,
      .Grid = {
          .Rows = {{"100",
                    "Остаток задолженности на начало расчетного периода\n(+) за плательщиком, (-) "
                    "переплата"},
                   {"110", "Начислено страховых взносов с начала расчетного периода"},
                   {"120", "Доначислено страховых взносов с начала расчетного периода"},
                   {"130", "Всего к уплате\n(с. 100 + с. 110 + с. 120)"},
                   {"140", "Уплачено с начала расчетного периода"},
                   {"150",
                    "Остаток задолженности на конец расчетного периода\n(+) за плательщиком, (-) "
                    "переплата\n(с. 130 - с. 140)"}},
          .Columns = {"3", "4", "5", "6"},
          .Headers = {"Страховая часть", "Накопительная часть", "ФФОМС", "ТФОМС"},
          .Heading = "Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
          .Groups = {{.Text = "Страховые взносы на обязательное пенсионное страхование",
                      .First = 0,
                      .Count = 2},
                     {.Text = "Страховые взносы на обязательное медицинское страхование",
                      .First = 2,
                      .Count = 2}},
          .Key = Key10,
          .Buttons = {{.Row = "110", .Op = TFarmRowOp::Compute, .Compute = Row110Compute},
                      {.Row = "130", .Op = TFarmRowOp::Sum, .From = {"100", "110", "120"}},
                      {.Row = "140", .Op = TFarmRowOp::Copy, .From = {"130"}},
                      {.Row = "150", .Op = TFarmRowOp::Diff, .From = {"130", "140"}}},
          .Marked = {"130", "150"},
          .Hints = {{"110", "Расчет начислений"},
                    {"130", "Всего к уплате"},
                    {"140", "Копирование значений из с.130"}}}};
  // The field names must match those of TitleRows. The passport text is repeated in the first
  // signer entry below, so a change to one belongs in both.
  e.Defaults = {
      {"EditNumber", "0"}, {"EditPage", "4"}, {"EditList", "0"}, {"EditDoc", "ПАСПОРТ РОССИИ"}};
  // Pairs a title field with the finder that reads its value from the organisation's card. The
  // left side has to be a Name from TitleRows.
  e.CardFields = FarmCardFields({{"EditNumTFOMS", &TDllOrgs08a::FindFOMSOfCard},
                                 {"EditOGRNIP", &TDllOrgs08a::FindOGRNOfCard},
                                 {"EditSNILS", &TDllOrgs08a::FindSNILSOfCard},
                                 {"EditNumTel", &TDllOrgs08a::FindSenderTelOfCard},
                                 {"EditINN", &TDllOrgs08a::FindINNOfCard},
                                 {"EditOKATO", &TDllOrgs08a::FindOKATOOfCard},
                                 {"EditOKVED", &TDllOrgs08a::FindOKVEDOfCard},
                                 {"EditYearBorn", &TDllOrgs08a::FindBornYearOfCard}});
  // Any representative kind signs as the representative; there is no representative firm.
  e.Signers = {
      {.Type = "",
       .Item = 0,
       .Cleared = {"EditD_Ser1", "EditD_Ser2", "EditD_Num", "EditD_Date", "EditD_Vidan"},
       .Texts = {{"EditDoc", "ПАСПОРТ РОССИИ"}}},
      {.Type = "*", .Item = 1, .Representative = true, .Fields = FarmAgentDocumentFields()}};
  e.Szv6 = Szv6Rows;
  e.Szv6Amounts = {"EditSN", "EditNN", "EditSU", "EditNU"};
  e.Szv6Pads = {{"EditPachADV62", 5}, {"EditPachSZV61", 5}};
  // The lambda captures nothing and asks for the SZV-6 description only when it is called, so
  // building the edition does not build that object too.
  e.Szv6Commands = [](TFarmMain &F, QWidget *Host) { FarmSzv6ButtonsAdd(F, Host, Szv6Of10a()); };
  // The two lists exclude each other: section 2.1 is for a payer who is not the head of a farm,
  // section 2.2 for a head and the members. Row110Compute stops when both have records, and
  // CheckReport has a warning for the same state.
  e.Lists = {{.Page = "TabSheetR21",
              .Caption = "Раздел &2.1",
              .Panel = "PanelR21",
              .HeadingName = "LabelR21",
              .Heading = "2.1 Периоды осуществления индивидуальной трудовой деятельности *\n"
                         "* Главами крестьянских (фермерских) хозяйств не заполняется",
              .Columns = PeriodColumns(),
              .Sorted = false,
              .Editor = PeriodEdit,
              .Proposal = PeriodPropose,
              .EditUnselected = PeriodYearTake},
             {.Page = "TabSheetR22",
              .Caption = "Раздел 2.2",
              .Panel = "PanelR22",
              .HeadingName = "LabelR22",
              .Heading = "2.2 Расчет начислений страховых взносов, подлежащий уплате\nза главу и "
                         "членов крестьянского (фермерского) хозяйства *\n* Представляется "
                         "главами крестьянских (фермерских) хозяйств",
              .Columns = MemberColumns(),
              .Sorted = false,
              .Editor = FarmMemberEditor(MemberDialog()),
              .EditUnselected = {}}};
  // The window's heading keeps its misspelling; the print spells it right.
  e.GridPages = {
      {.Page = "TabSheetR3",
       .Caption = "Раздел &3",
       .Grid = {.Rows = {{"510", "Остаток задолженности на начало\nрасчетного периода\n(+) "
                                 "задолженность, (-) переплата"},
                         {"520", "Уплачено с начала расчетного периода"},
                         {"530", "Остаток задолженности на конец\nотчетного периода\n(+) "
                                 "задолженность, (-) переплата"}},
                .Columns = {"3", "4"},
                .Headers = {"На страховую\nчасть пенсии", "На накопительную\nчасть пенсии"},
                .Heading = "Раздел 3. Сведения о состоянии задолженности (переплаты) на "
                           "обязательное пенсионное\nстрахование, обрязовавшееся по состоянию на "
                           "31 декабря 2009 года *",
                .Key = Key10,
                .Buttons = {{.Row = "520", .Op = TFarmRowOp::Copy, .From = {"510"}},
                            {.Row = "530", .Op = TFarmRowOp::Diff, .From = {"510", "520"}}},
                .Marked = {"530"},
                .Hints = {{"520", "Копирование значений из с.510"}}}}};
  FarmRegisterValuesSet(e);
  // The hooks receive the form at the time of the call and keep no state of their own; the two
  // lambdas only bind this form's tables to the shared XML and yearly-step routines.
  e.Check = CheckReport;
  e.Print = PrintRun10a;
  e.Xml = [](TFarmMain &F) { FarmXmlRun(F, MainXmlTable(), &MainXmlEnvelope); };
  e.NextPeriod = [](TFarmMain &F) { FarmNextYearRun(F, NextYear10a()); };
  return e;
}

} // namespace

// Points the SZV-6 code at section 1: accrued sums are in row 110, paid sums in row 140. Only
// columns 3 and 4, the insurance and funded pension parts, are named; the medical columns 5 and 6
// stay out. Renumbering a grid row or column means changing it here as well.
const TFarmSzv6 &Szv6Of10a() {
  static const TFarmSzv6 s{.Envelope = {.Program = "ТОЛМ: PFRFARMCALC10A",
                                        .Version = "2013.04.02",
                                        .PackAttrs = pfr::PfrPackInFile,
                                        .Xmlns = false,
                                        .HeaderIndented = false,
                                        .Declaration = XmlDeclFunds},
                           .AccruedRow = "110",
                           .PaidRow = "140",
                           .Columns = {"3", "4"},
                           .PeriodList = ListPeriods,
                           .Prints = true};
  return s;
}

// The edition is built on the first call and the same object is returned afterwards, so references
// to it stay valid until the program ends.
const TFarmEdition &Edition10a() {
  static const TFarmEdition e = MakeEdition();
  return e;
}

// Looks the year up by equality, so the order of the table's rows does not matter. A year without
// a row gives a value whose Mrot is empty, and that is the sign the callers test.
TTariffs TariffsOfYear(int Year, const std::string &YearBorn) {
  for (const TTariffRow &r : TariffTable)
    if (r.Year == Year) {
      // The boundary is strict: someone born in 1966 gets the older rates, someone born in 1967
      // already the younger ones. For 2010 that means 20 and 0 against 14 and 6.
      const bool old = IntOfStr(YearBorn) < 1967;
      return {r.Mrot, old ? r.Insurance : r.InsuranceYoung, old ? r.Funded : r.FundedYoung,
              r.Federal, r.Territorial};
    }
  return {};
}

namespace {

// Every fund's part as the minimum wage times the rate over 100, then times the share.
std::vector<TFarmFund> FundsOf(const TTariffs &T) {
  constexpr TFarmOrder o = TFarmOrder::RateFirst;
  // The order is a contract: totals are later matched by position with columns 3 to 6 and with
  // MemberSums. Swapping two entries would move money between funds without any error showing.
  return {{"ПФР(страхов.)", T.Mrot, T.Insurance, o},
          {"ПФР(накопит.)", T.Mrot, T.Funded, o},
          {"ФФОМС", T.Mrot, T.Federal, o},
          {"ТФОМС", T.Mrot, T.Territorial, o}};
}

// These lines only explain the calculation to the user; no amount is computed from them. The birth
// year is shown as it was typed, which lets the user see why a rate was chosen.
std::vector<std::string> HeadLines(const TTariffs &T, const std::string &YearBorn) {
  return {"МРОТ=" + T.Mrot,
          "Год рождения=" + YearBorn,
          "Ставка ПФР(страхов.)=" + T.Insurance + "%",
          "Ставка ПФР(накопит.)=" + T.Funded + "%",
          "Ставка ФФОМС=" + T.Federal + "%",
          "Ставка ТФОМС=" + T.Territorial + "%"};
}

// The calculation's lines after the tariffs' lines.
TFarmContrib WithHead(TFarmContrib C, const TTariffs &T, const std::string &YearBorn) {
  const std::vector<std::string> head = HeadLines(T, YearBorn);
  // Inserting at the front keeps the lines the calculation has already written below the tariffs
  // they rest on. Totals are left as they were.
  C.Lines.insert(C.Lines.begin(), head.begin(), head.end());
  return C;
}

} // namespace

// Calculates one person's contributions for one period, with the rates chosen by that person's own
// birth year.
TFarmContrib MemberContrib(int Year, const std::string &YearBorn, const std::string &Start,
                           const std::string &End) {
  const TTariffs t = TariffsOfYear(Year, YearBorn);
  // Leaving here keeps Totals empty, and MemberCalc recognises an unsupported year by that. Going
  // on would calculate with an empty wage and empty rates.
  if (t.Mrot.empty())
    return {};
  return WithHead(ContributionsOfPeriod(Start, End, FundsOf(t), Rules), t, YearBorn);
}

// --- the member dialog

namespace {

// clang-format off
const std::vector<TLxFieldRow> MemberRows = FarmMemberRows({
    {.Label = "LabelPension", .Caption = "Начислено страховых взносов на обязательное "
     "пенсионное страхование, руб.", .Line = 9, .Column = 0, .Span = 2},
    {.Name = "EditStrahCh", .Label = "LabelStrahCh", .Caption = "Страховая часть", .Line = 10,
     .Key = "П22_СЧ"},
    {.Name = "EditNakopCh", .Label = "LabelNakopCh", .Caption = "Накопительная часть",
     .Line = 11, .Key = "П22_НЧ"},
    {.Label = "LabelMedical", .Caption = "Начислено страховых взносов на обязательное "
     "медицинское страхование, руб.", .Line = 12, .Column = 0, .Span = 2},
    {.Name = "EditFFOMS", .Label = "LabelFFOMS", .Caption = "ФФОМС", .Line = 13, .Key = "П22_Ф"},
    {.Name = "EditTFOMS", .Label = "LabelTFOMS", .Caption = "ТФОМС", .Line = 14, .Key = "П22_Т"},
});
// clang-format on

const char *const MemberSums[] = {"EditStrahCh", "EditNakopCh", "EditFFOMS", "EditTFOMS"};

} // namespace

// The names in Sums repeat MemberSums and the Name values of MemberRows. A sum added or renamed
// has to change in all three, and in the messages of MemberCheck.
const TFarmRaschetEdition &MemberDialog() {
  static const TFarmRaschetEdition e{
      .Rows = {"Расчет начислений страховых взносов", 400, 420, MemberRows},
      .Sums = {"EditStrahCh", "EditNakopCh", "EditFFOMS", "EditTFOMS"},
      .SumsNormalized = false,
      .Dates = {{"EditDateBegin", "LabelDateBeginInfo"}, {"EditDateEnd", "LabelDateEndInfo"}},
      .OKAtLeft = false,
      // Under the period's dates, over the sums it fills.
      .CalcLine = 8,
      .Check = MemberCheck,
      .Calc = MemberCalc};
  return e;
}

// Only emptiness: a wrong insurance number or date passes.
bool MemberCheck(TFormSmallRaschet &D) {
  // The two pointers form the range of all four sum fields. The 4 is written by hand, so a longer
  // MemberSums needs it raised here and in the loop of MemberCalc.
  return FarmMemberNeeded(D, false, {MemberSums, MemberSums + 4},
                          {{"EditStrahCh", "\rНе указана \"Страховая часть\"!\r"},
                           {"EditNakopCh", "\rНе указана \"Накопительная часть\"!\r"},
                           {"EditFFOMS", "\rНе указан \"Код ФФОМС\"!\r"},
                           {"EditTFOMS", "\rНе указан \"Код ТФОМС\"!\r"}});
}

void MemberCalc(TFormSmallRaschet &D) {
  // The report year selects the tariff and also gives the bounds passed with the dates: for 2011
  // they are 20110101 and 20111231. The birth year is the member's from this dialog, not the
  // payer's from the title page.
  const TFarmContrib c = MemberContrib(IntOfStr(D.ReportYear), D.Text("EditYearBorn"),
                                       D.Ymd("EditDateBegin", D.ReportYear + "0101"),
                                       D.Ymd("EditDateEnd", D.ReportYear + "1231"));
  // Tested before any field is written, so an unsupported year leaves the sums already in the
  // dialog untouched.
  if (c.Totals.empty()) {
    MsgCancelTextLast("Сообщение", "Вернуться", YearsText);
    return;
  }
  // Goes by position and relies on one total for each of the four funds of FundsOf; the emptiness
  // test above is the only check on the count.
  for (size_t i = 0; i < 4; ++i)
    TextSet(D.Edit(MemberSums[i]), c.Totals[i]);
  InfoShow("Выполнен расчет...", "Закрыть", c.Lines);
}

// --- section 1, row 110

void Row110Compute(TFarmMain &F) {
  // Row 110 has three possible sources: the member list's column totals, the contributions for the
  // listed periods, or a whole year when both lists are empty. Each path writes columns 3 to 6 in
  // the order of the funds.
  const std::vector<std::string> &columns = F.Edition.Grid.Columns;
  TFarmList &periods = F.List(ListPeriods), &members = F.List(ListMembers);
  // With both lists filled there is no telling which one should supply the row, so the method
  // stops before it changes a cell.
  if (periods.Store().Count() > 0 && members.Store().Count() > 0) {
    MsgOKTextLast("Внимание!", "Вернуться", "\rДолжен быть заполнен либо Раздел 2.1 либо 2.2!\r");
    return;
  }
  // The members' sums are already in the list, so they are only added up. No tariff is read on
  // this path, and neither the report year nor the payer's birth year affects the result.
  if (members.Store().Count() > 0) {
    // The sums under the list's columns 8 to 11.
    for (size_t c = 0; c < columns.size(); ++c)
      F.CellPut("110", columns[c], members.Total(int(c) + 8));
    return;
  }
  // From here on the contributions are the payer's own, so the birth year comes from the title
  // page.
  const std::string born = F.Text("EditYearBorn");
  const TTariffs t = TariffsOfYear(IntOfStr(F.Text("EditYear")), born);
  // An unsupported year ends the work here and row 110 keeps its former values.
  if (t.Mrot.empty()) {
    MsgCancelTextLast("Сообщение", "Вернуться", YearsText);
    return;
  }
  const std::vector<TFarmFund> funds = FundsOf(t);
  TFarmContrib c;
  if (periods.Store().Count() > 0) {
    std::vector<std::pair<std::string, std::string>> spans;
    TLxColLi &l = periods.List();
    // Walks the lines of the list box rather than the stored records, so the periods are taken in
    // the order shown. A negative row marks a line with no record behind it, and reading values
    // for it must be avoided.
    for (int line = 0; line < l.ListBox->Lines.Count(); ++line)
      if (const int row = l.RowOfLine(line); row >= 0)
        spans.emplace_back(periods.Value(row, "П21_Д1"), periods.Value(row, "П21_Д2"));
    // All the periods go into one call, which returns totals for the payer as a whole; calculating
    // them one by one would leave the totals to be added up here.
    c = WithHead(ContributionsOfPeriods(spans, funds, true, Rules), t, born);
  } else {
    // Unlike the earlier messages this one does not end the method: after it the full year is
    // charged.
    MsgOKTextLast("Внимание", "Продолжить", "\rНе указан стажевой период!\r");
    c.Lines = HeadLines(t, born);
    c.Lines.push_back("Нет ни одного периода стажа - берется весь год!");
    for (const TFarmFund &f : funds) {
      // Twelve monthly wages times the rate, rounded once at the end. For 2010 and a payer born in
      // 1960 the insurance part is 4330 * 12 * 20 / 100 = 10392; for one born in 1970 it is
      // 7274.40, with 3117.60 as the funded part.
      c.Totals.push_back(
          Rules.StrOfFloat(2, Rules.FloatOfStr(f.Base) * 12 * Rules.FloatOfStr(f.Rate) / 100));
      // Reads the total back from the list, so it must follow the push above. The text shown is
      // then exactly the text that goes into the cell.
      c.Lines.push_back("ИТОГО " + f.Label + "=" + c.Totals.back());
    }
  }
  // Bounded by both lists, so a shorter list of totals leaves the remaining cells as they were
  // instead of reading past its end.
  for (size_t i = 0; i < columns.size() && i < c.Totals.size(); ++i)
    F.CellPut("110", columns[i], c.Totals[i]);
  InfoShow("Выполнен расчет...", "Закрыть", c.Lines);
}

// --- the check

bool CheckReport(TFarmMain &F) {
  using CK = TCheckKind;
  const std::string title = "TabSheetMain", szv6 = "TabSheetSZV6";
  // Reads the field at each call, not when the table is built, so the refusal judges the text as
  // it stands when its test runs.
  const auto year = [&F] { return IntOfStr(F.Text("EditYear")); };
  // Built anew for each run, because its rules hold references to this form and its lists. The
  // table must not outlive the call.
  const TCheckTable table = FarmRulesJoin(
      {{
           // The document's year is the field's text before the check pads it, trimmed: a blank
           // pasted around it would otherwise enter the files' "Год" and their period bounds.
           {.Before = [&F](TCheckRun &) { F.Host.Globals().Year = F.Text("EditYear"); }},
           FarmNeed(title, "EditNumPFR", "\rНе указан \"Регистрационный номер в ПФР\"!\r"),
           FarmNeed(title, "EditPach", "\rНе указан \"Номер в пачке\"!\r"),
           FarmNeed(title, "EditNumKorrect", "\rНе указан \"Номер корректировки\"!\r"),
           {.Kind = CK::Refusal,
            .Text = "\r\"Год\" не может быть больше \"2012\"!\r\rПриказом Министерства труда и "
                    "социальной защиты России от 28.12.2012 №638 утверждена новая форма "
                    "отчетности.\r",
            .Fails = [year](TCheckRun &) { return year() > 2012; },
            .Target = CheckAt(title, "EditYear"),
            .Before =
                [&F](TCheckRun &R) {
                  // Trimming comes before padding, since blanks around the year would otherwise
                  // count towards the four characters.
                  R.Trim("EditYear");
                  F.TextPut("EditYear", FarmPadded(F.Text("EditYear"), 4));
                },
            .Caption = "Внимание!"},
       },
       FarmHeadNamesNeeded(title),
       {
           FarmNeed(title, "EditNumTFOMS", "\rНе указан \"Регистрационный номер в ТФОМС\"!\r"),
       },
       FarmPayerCodesNeeded07(F, title, ListMembers),
       {
           FarmNeed(title, "EditPage", "\rНе указано \"Число страниц\"!\r"),
           FarmNeed(title, "EditList", "\rНе указано \"Число листов\"!\r"),
           FarmSignerKindNeeded(title),
       },
       FarmSignerNeeded(title),
       {
           {.Before = [](TCheckRun &R) { R.Trim("EditDoc"); }},
           {.Kind = CK::Warning,
            .Text = "\rДолжен быть заполнен либо Раздел 2.1 либо 2.2!\r",
            .Fails =
                [&F](TCheckRun &) {
                  // Fails only when both lists have records: one period and one member together
                  // trigger it, while either list alone, or two empty lists, passes.
                  return F.List(ListPeriods).Store().Count() > 0 &&
                         F.List(ListMembers).Store().Count() > 0;
                },
            .Target = {.Pages = {"TabSheetR21"}, .List = &F.List(ListPeriods).List()},
            .Caption = "Внимание!"},
       },
       FarmSzv6SumsChecked(F, szv6)});
  return FarmCheckRun(F, table);
}

// --- the yearly step

namespace {

// Describes the move to the next year as a list of cell operations, which the shared routine
// carries out.
TFarmNextYear MakeNextYear() {
  TFarmNextYear n{
      .LastYear = 2011,
      .GateText = "\rНевозможно перевести расчет\rна следующий период!\r\rПриказом Министерства "
                  "труда и социальной защиты России от 28.12.2012 №638 утверждена новая форма "
                  "отчетности.\r",
      // Line 100 takes line 150's text as it stands; nothing is normalised.
      .Normalized = {}};
  const std::vector<std::string> columns = {"3", "4", "5", "6"};
  // The closing balance becomes the next year's opening one, column by column, with its sign: 392
  // still owed in 150_3 becomes 392 in 100_3, and an overpayment stays negative.
  for (const std::string &c : columns)
    n.Carry.push_back({.Target = "100_" + c, .Sources = {"150_" + c}});
  // One entry covers the paid sums of all four columns, with the column numbers supplied through
  // Rows. Payments belong to the year that has ended, and keeping them would lower the new year's
  // balance.
  n.Carry.push_back({.Target = "140_*", .Act = TCarryAct::Set, .Text = "", .Rows = columns});
  n.Carry.push_back({.Target = "SU", .Act = TCarryAct::Set, .Text = ""});
  n.Carry.push_back({.Target = "NU", .Act = TCarryAct::Set, .Text = ""});
  return n;
}

} // namespace

const TFarmNextYear &NextYear10a() {
  static const TFarmNextYear n = MakeNextYear();
  return n;
}

} // namespace pfrfarmcalc10a
