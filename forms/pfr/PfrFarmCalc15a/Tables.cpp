/*
 * Assembles the 2015 form as data for the shared farm code: title fields, the Section 1 grid, two
 * lists, the report check and the step to the next year. Edition15a builds the whole description
 * once and hands it out by reference; its handlers are then called with the open TFarmMain. The
 * member dialog, the report check and the yearly step meet in the member list, whose store keys
 * and column numbers they share, and the dialog's calculator and the yearly step take their
 * figures from the one table behind MemberYears.
 */
#include "forms/pfr/PfrFarmCalc15a/Tables.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc15a/MainXml.h"
#include "forms/pfr/PfrFarmCalc15a/Print.h"
#include "forms/pfr/PfrFarmCalc15a/Razd3.h"
#include "forms/pfr/common/farm/FarmCheck.h"
#include "forms/pfr/common/farm/FarmGrid.h"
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

namespace pfrfarmcalc15a {

using namespace pfrfarm;

const char *const CalcCaption = "ПФР Расчет (РСВ-2 ПФР) (2015) (Версия 2017.05.12)";

namespace {

const char *const Likvid[] = {"", "Л"};
const char *const Signers[] = {"1 - глава крестьянского (фермерского) хозяйства",
                               "2 - представитель главы крестьянского (фермерского) хозяйства"};

using K = TLxFieldKind;
constexpr TLxFieldRule Representative = 1;
// The representative's fields are disabled while the head signs himself; their captions and
// notes stay as they are.
constexpr unsigned Off = LxTrimmed | LxOffDisabled | LxLabelKept | LxInfoKept;

// The OKVED's note counts its characters also when the telephone changes.
void OkvedOfTel(TLxField &Field) {
  // The note is recounted only if the joined rows hold the OKVED field; otherwise the telephone
  // check does nothing.
  if (TLxField *okved = Field.Rows->Find("EditOKVED"))
    LxFieldLength(*okved);
}
// clang-format off
const std::vector<TLxFieldRow> TitleRows = FarmRowsJoin({{
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки", .Line = 1,
     .Keys = EditKeyDigits, .Key = "Pach", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditNumPFR", .Label = "LabelNumPFR", .Caption = "Регистрационный номер в ПФР",
     .Line = 0, .Key = "NumPFR", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditNumKorrect", .Label = "LabelNumKorrect", .Caption = "Номер уточнения", .Line = 3,
     .Keys = EditKeyDigits, .Key = "NumKorrect", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарный год", .Line = 4,
     .Keys = EditKeyDigits, .Key = "Year", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "ComboBoxLikvid", .Label = "LabelLikvid", .Caption = "Прекращение деятельности",
     .Line = 5, .Kind = K::Combo, .Items = Likvid, .Key = "Likvid", .Load = FarmCodeLoad,
     .Save = FarmCodeSave},
    }, FarmHeadNameRows(6, "ФИО главы КФХ"), {
    {.Name = "EditTel", .Label = "LabelTel", .Caption = "Телефон", .Line = 11,
     .Keys = FarmKeyPoint, .Check = OkvedOfTel, .Key = "NumTel", .Flags = LxTrimmed,
     .Load = FarmKeptLoad},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
     .Hint = "Индивидуальный номер налогоплательщика", .Line = 7, .Keys = EditKeyDigits,
     .Check = LxFieldInn12, .Key = "INN", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Line = 8, .Check = FarmTitleSnils, .Key = "SNILS", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "ОКВЭД", .Info = "LabelOKVEDInfo",
     .Line = 9, .Keys = FarmKeyPoint, .Check = LxFieldLength, .Key = "OKVED", .Flags = LxTrimmed,
     .Load = FarmKeptLoad},
    // Stored, since the calculation file writes it: a typed birth year is not lost at
    // reopening (a value read but never kept is kept).
    {.Name = "EditYearBorn", .Label = "LabelYearBorn", .Caption = "Год рождения", .Line = 10,
     .Keys = EditKeyDigits, .Key = "YearBorn", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditNumber", .Label = "LabelNumber",
     .Caption = "Количество членов крестьянского (фермерского) хозяйства", .Line = 12,
     .Keys = EditKeyDigits, .Key = "Number", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    }, FarmPagesRows(13), {
    {.Name = "ComboBoxPlat", .Label = "LabelPlat",
     .Caption = "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
     .Line = 15, .Kind = K::Combo, .Items = Signers, .Key = "Plat", .Load = FarmIndexLoad,
     .Save = FarmIndexSave},
    }, FarmSignerNameRows(16), {
    {.Name = "EditDatePlat", .Label = "LabelDatePlat", .Caption = "Дата",
     .Info = "LabelDatePlatInfo", .Line = 2, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "DatePlat", .Flags = LxTrimmed, .Load = FarmKeptLoad},
    {.Name = "EditD_Ser1", .Label = "LabelD_Ser1", .Caption = "Серия", .Line = 18,
     .Key = "D_Ser1", .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    {.Name = "EditD_Num", .Label = "LabelD_Num", .Caption = "Номер", .Line = 19, .Key = "D_Num",
     .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    {.Name = "EditD_Date", .Label = "LabelD_Date", .Caption = "Дата выдачи",
     .Info = "LabelD_DateInfo", .Line = 20, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "D_Date", .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmDateLoad, .Save = FarmDateSave},
    {.Name = "EditD_Vidan", .Label = "LabelD_Vidan", .Caption = "Кем выдан", .Line = 21,
     .Key = "D_Vidan", .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    {.Name = "EditUpolnUL", .Label = "LabelUpolnUL", .Caption = "Организация-представитель",
     .Line = 22, .Key = "UpolnUL", .Enable = Representative, .Off = TLxFieldOff::Written,
     .Flags = Off, .Load = FarmKeptLoad},
    {.Name = "EditUpolnDoc", .Label = "LabelUpolnDoc",
     .Caption = "Документ, подтверждающий полномочия представителя", .Line = 17,
     .Key = "UpolnDoc", .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    {.Name = "EditD_DMY1", .Label = "LabelD_DMY1", .Caption = "Действует с",
     .Info = "LabelD_DMY1info", .Line = 23, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "D_DMY1", .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    {.Name = "EditD_DMY2", .Label = "LabelD_DMY2", .Caption = "по", .Info = "LabelD_DMY2info",
     .Line = 24, .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "D_DMY2",
     .Enable = Representative, .Off = TLxFieldOff::Written, .Flags = Off,
     .Load = FarmKeptLoad},
    }});

// FullPension and FullMedical are the contributions for twelve whole months, written out and not
// calculated: for 2015, 5965 * 12 = 71580, of which 26% is 18610.80 and 5.1% is 3650.58. The
// yearly step copies them into member rows, so a changed wage or rate needs new full sums as well.
// Both pension rates are equal here, and MemberCalc reads only Pension, whatever the birth year.
const TFarmYear Members[] = {
    {.Year = 2015, .Mrot = "5965", .Pension = "26", .PensionYoung = "26", .Medical = "5.1",
     .FullPension = "18610.80", .FullMedical = "3650.58"},
    {.Year = 2016, .Mrot = "6204", .Pension = "26", .PensionYoung = "26", .Medical = "5.1",
     .FullPension = "19356.48", .FullMedical = "3796.85"},
};
// clang-format on

const std::vector<TFarmColumn> &MemberColumns() {
  // The two sums follow the shared member columns and are addressed as 8 and 9 by the row 110
  // button and by the report check. Their keys are those under which the member dialog stores
  // them.
  static const std::vector<TFarmColumn> c =
      FarmMemberColumns(0, {
                               FarmSumColumn(" ПФР ", "П22_СЧ", TFarmSort::Text),
                               FarmSumColumn(" ОМС ", "П22_Ф", TFarmSort::Text),
                           });
  return c;
}

// Fills in the fixed part in one initializer and adds below it what needs helper calls, shared
// lists or handlers. In the grid, row 130 is 100 + 110 + 120 and row 150 is 130 - 140; the same
// relations are tested in CheckReport. Row 110 takes member list columns 8 and 9 into grid columns
// 3 and 6; the zeros in between stand for columns 4 and 5, whose cells in that row are listed as
// Fixed. Row 120 takes all four columns from Section 3.
TFarmEdition MakeEdition() {
  TFarmEdition e{
      .Caption = CalcCaption,
      .Title = TitleRows,
      .TitleCaption = "Титульны&й",
      .NextCaption = "След. &период",
      .SignerCombo = "ComboBoxPlat",
      .RepresentativeCode = "2",
      .Pads = {{"EditPach", 5}, {"EditNumKorrect", 3}, {"EditYear", 4}},
      .PadsOnOpen = true,
      .TitleSaveOrder = {"Pach",      "NumPFR",    "NumKorrect", "Year",  "Likvid",    "NamePlatF",
                         "NamePlatI", "NamePlatO", "NumTel",     "INN",   "SNILS",     "OKVED",
                         "Number",    "Page",      "List",       "Plat",  "NamePlat0", "NamePlat1",
                         "NamePlat2", "DatePlat",  "D_Ser1",     "D_Num", "D_Date",    "D_Vidan",
                         "UpolnUL",   "UpolnDoc",  "D_DMY1",     "D_DMY2"},
      .Address = false,
      .AddressFocus = "",
      .AddressLine = -1,
      .CountsOneLine = false,
      .Szv6Shown = false,
      .Szv6PrintsHex = false, // no personal-record page
      .InventoriesPrintHex = false,
      .Szv61FirstRowsSpaced = false,
      .Szv61SpacersRuled = false,
      .SignatureCaptionsRuled = false,
      .Szv61NameSpaced = false,
      .Szv61TypeLeft = 57,
      .Szv61ListRowBoxed = false,
      .Adv62FirstRowsSpaced = false,
      .Adv62ValuesBold = false,
      .Adv62TitleSpaced = true,
      .Adv62FormRuled = true,
      .Adv62FarEastFace = true,
      .Adv62BlocksSpaced = true,
      .CellsAsTyped = false,
      .Rules = NumRulesHalfUp,
      .Height = 0,
      .Width = 700,
      .ClosingLogAlways = false,
      .SaveOnEnter = false,
      .SnilsLoadChecked = true,
      .Grid = {
          .Rows = {{"100",
                    "Остаток задолженности на начало расчетного периода (+) за плательщиком, "
                    "(-) переплата"},
                   {"110", "Начислено страховых взносов с начала расчетного периода"},
                   {"120", "Сумма перерасчета страховых взносов за предыдущие расчетные периоды с "
                           "начала расчетного периода"},
                   {"130", "Всего к уплате (с.100+с.110+с.120)"},
                   {"140", "Уплачено с начала расчетного периода"},
                   {"150", "Остаток задолженности на конец расчетного периода (+) за плательщиком, "
                           "(-) переплата (с.130-с.140)"}},
          .Columns = {"3", "4", "5", "6"},
          .Headers = {"за периоды, начиная с 2014 г.", "на страховую пенсию",
                      "на накопительную пенсию",
                      "Страховые взносы на обязательное медицинское страхование"},
          .HeadingName = "LabelR1top0",
          .Heading = "Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
          .Groups =
              {{.Text = "Страховые взносы на обязательное пенсионное страхование",
                .First = 0,
                .Count = 3},
               {.Text = "за периоды 2010 - 2013 гг. <*>", .First = 1, .Count = 2, .Level = 1}},
          .Key = FarmCellKey,
          .Fixed = {"R1s110k4", "R1s110k5"},
          .Buttons =
              {{.Row = "110",
                .Op = TFarmRowOp::ListTotals,
                .List = ListMembers,
                .ListColumns = {8, 0, 0, 9},
                .EmptyText = "\rДолжен быть заполнен Раздел 2!\r",
                .TotalsNormalized = false,
                .Focus = "120"},
               {.Row = "120",
                .Op = TFarmRowOp::ListTotals,
                .List = ListRazd3,
                .ListColumns = {9, 10, 11, 12},
                .TotalsNormalized = true,
                .Focus = "130"},
               {.Row = "130", .Op = TFarmRowOp::Sum, .From = {"100", "110", "120"}, .Focus = "140"},
               {.Row = "140", .Op = TFarmRowOp::Copy, .From = {"130"}, .Focus = "150"},
               {.Row = "150", .Op = TFarmRowOp::Diff, .From = {"130", "140"}}},
          .Marked = {"130", "150"}}};
  e.Defaults = {{"EditPach", "1"}, {"EditNumber", "0"}, {"EditPage", "4"}, {"EditList", "0"}};
  // Each title field is paired with a member function of the card directory that looks up its
  // value, so a new field taken from the card needs only another pair here.
  e.CardFields = FarmCardFields({{"EditINN", &TDllOrgs08a::FindINNOfCard},
                                 {"EditSNILS", &TDllOrgs08a::FindSNILSOfCard},
                                 {"EditOKVED", &TDllOrgs08a::FindOKVEDOfCard},
                                 {"EditYearBorn", &TDllOrgs08a::FindBornYearOfCard},
                                 {"EditTel", &TDllOrgs08a::FindSenderTelOfCard}});
  // These four fields describe the representative's document. They are cleared for every kind of
  // signer, whereas the firm and the authority document are added only to the list for the head,
  // who has no use for either.
  const std::vector<std::string> document = {"EditD_Ser1", "EditD_Num", "EditD_Date",
                                             "EditD_Vidan"};
  std::vector<std::string> head = document;
  head.insert(head.end(), {"EditUpolnUL", "EditUpolnDoc"});
  // Item is the position in the Signers combo, counted from zero, so 0 is the head and 1 the
  // representative. Types "0" and "1" both select the representative, and only "0" also marks a
  // firm.
  e.Signers = {{.Type = "", .Item = 0, .Cleared = head},
               {.Type = "0",
                .Item = 1,
                .Representative = true,
                .Firm = true,
                .Document = "Доверенность",
                .Cleared = document},
               {.Type = "1",
                .Item = 1,
                .Representative = true,
                .Document = "Доверенность",
                .Cleared = document}};
  // Both lists stay unsorted and differ in their tick: only Section 3 can be marked as present in
  // the report, and that mark is stored under R3ok. The columns and editors come from the
  // functions that also serve the dialogs, so that a row is shown and edited under the same keys.
  e.Lists = {
      {.Page = "TabSheetR2",
       .Caption = "Раздел &2",
       .Panel = "PanelR2",
       .HeadingName = "LabelR2top0",
       .Heading = "Раздел 2. Расчет начислений страховых взносов, подлежащих уплате за главу и "
                  "членов крестьянского (фермерского) хозяйства ",
       .Columns = MemberColumns(),
       .Sorted = false,
       .Editor = FarmMemberEditor(MemberDialog()),
       .EditUnselected = {}},
      {.Page = "TabSheetR3",
       .Caption = "Раздел &3",
       .Panel = "PanelR3",
       .HeadingName = "LabelR3a",
       .Heading = "Раздел 3. Суммы перерасчета страховых взносов с начала расчетного периода за "
                  "главу и членов крестьянского (фермерского) хозяйства",
       .Tick = "CheckBoxR3ok",
       .TickCaption = "Присутствует &в отчете",
       .TickKey = "R3ok",
       .Columns = Razd3Columns(),
       .Sorted = false,
       .Editor = Razd3Edit,
       .EditUnselected = {}}};
  // The register's year, pack and date win over the card's; the stored correction number wins
  // over the register's status.
  const auto shown = [](TFarmMain &F, bool Korrect) {
    // The correction number is written only on the pass before loading. Writing it again
    // afterwards would replace the stored number with the register's status.
    if (Korrect)
      F.TextPut("EditNumKorrect", F.Values[dvStatus]);
    F.TextPut("EditYear", F.Values[dvYear]);
    F.TextPut("EditPach", F.Values[dvNumber]);
    F.TextPut("EditDatePlat", YMDToDateText(F.Values[dvDate], DateTextToday("")));
  };
  // The same fields are filled twice. The first pass gives values to a report that has nothing
  // stored yet; loading may then overwrite them, and the second pass puts back the year, pack and
  // date. The lambda is captured by value because these handlers outlive the function that builds
  // them.
  e.BeforeLoad = [shown](TFarmMain &F) { shown(F, true); };
  e.AfterLoad = [shown](TFarmMain &F) { shown(F, false); };
  e.Back = [](TFarmMain &F, TDocValues &Back) {
    // The correction and pack numbers pass through an integer, which drops the leading zeros of
    // their padded form: a pack shown as 00012 goes back as 12. The year goes back as typed, and
    // the period is blank since this form is told apart by year alone.
    Back[dvStatus] = StrOfInt(IntOfStr(F.Text("EditNumKorrect")));
    Back[dvPeriod] = "";
    Back[dvYear] = F.Text("EditYear");
    Back[dvNumber] = StrOfInt(IntOfStr(F.Text("EditPach")));
    Back[dvDate] = DateTextToYMD(F.Text("EditDatePlat"), YMDToday(""));
  };
  e.Check = CheckReport;
  e.Xml = [](TFarmMain &F) { FarmXmlRun(F, MainXmlTable()); };
  e.Print = [](TFarmMain &F) { FarmPrintRun(F, CalcPrintWrite); };
  e.NextPeriod = [](TFarmMain &F) { FarmNextYearRun(F, NextYear15a()); };
  return e;
}

} // namespace

// Built on the first call and kept for the whole run, so references to it stay valid. The building
// reads TitleRows and MemberRows, which are themselves set up at program start; a static
// initializer in another file must therefore not call this, as the order between files isn't
// fixed.
const TFarmEdition &Edition15a() {
  static const TFarmEdition e = MakeEdition();
  return e;
}

// The span looks into a static array, so callers may keep it and the TFarmYear pointers found
// through it.
std::span<const TFarmYear> MemberYears() { return Members; }

// --- the member dialog

namespace {

// clang-format off
const std::vector<TLxFieldRow> MemberRows = FarmMemberRows({
    {.Name = "EditStrahCh", .Label = "LabelStrahCh", .Caption = "Начислено страховых взносов на "
     "обязательное пенсионное страхование, (руб. коп.)", .Line = 8, .Key = "П22_СЧ"},
    {.Name = "EditFFOMS", .Label = "LabelFFOMS", .Caption = "Начислено страховых взносов на "
     "обязательное медицинское страхование, (руб. коп.)", .Line = 9, .Key = "П22_Ф"},
});
// clang-format on

} // namespace

// MemberRows stores the two sums under П22_СЧ and П22_Ф. MemberColumns shows these keys and the
// yearly step writes them, so a renamed key has to change in all three places.
const TFarmRaschetEdition &MemberDialog() {
  static const TFarmRaschetEdition e{
      .Rows = {"Расчет начислений страховых взносов", 400, 360, MemberRows},
      .Sums = {"EditStrahCh", "EditFFOMS"},
      .SumsNormalized = true,
      .Dates = {{"EditDateBegin", "LabelDateBeginInfo"}, {"EditDateEnd", "LabelDateEndInfo"}},
      .OKAtLeft = true,
      .CalcLine = 5,
      .Check = MemberCheck,
      .Calc = MemberCalc};
  return e;
}

// Missing required fields end the check at once. A zero sum is softer: the user is asked and may
// go on, so a row with no contributions can still be accepted.
bool MemberCheck(TFormSmallRaschet &D) {
  if (!FarmMemberNeeded(D, true, {"EditStrahCh", "EditFFOMS"}))
    return false;
  // True only if the sum is zero and the user chooses to go back. The field is normalized before
  // it is read, so the test sees the amount in its settled form, and a nonzero sum raises no
  // question.
  const auto zero = [&D](const char *Name, const char *Fund) {
    EditAmountNormalize(D.Edit(Name));
    return NumStrIsZero(D.Text(Name)) &&
           D.GoesBack("Внимание",
                      std::string("\rНе указано значение\r\"Начислено страховых взносов на\r") +
                          Fund + "\"!\r",
                      D.Edit(Name));
  };
  // The medical sum is looked at only after the pension sum has passed, so the user gets one
  // question at a time and the focus stays on the field just named.
  return !zero("EditStrahCh", "обязательное пенсионное страхование") &&
         !zero("EditFFOMS", "обязательное медицинское страхование");
}

// Rates go by the report year, not by the start date as in Razd3Calc, and this calculator doesn't
// run its check first, so it also works while other fields are still empty.
void MemberCalc(TFormSmallRaschet &D) {
  const TFarmYear *y = FarmYearOf(MemberYears(), IntOfStr(D.ReportYear));
  // A year outside the table gives empty strings here, which lets the lines below be put together
  // before the null test without touching the pointer.
  const std::string mrot = y ? y->Mrot : "", p = y ? y->Pension : "", f = y ? y->Medical : "";
  std::vector<std::string> lines = {"МРОТ=" + mrot, "Год рождения=" + D.Text("EditYearBorn"),
                                    "Ставка ПФР=" + p + "%", "Ставка ФФОМС=" + f + "%"};
  // Leaving at this point keeps the sums already in the dialog; nothing has been cleared yet.
  if (!y) {
    MsgCancelTextLast("Сообщение", "Вернуться",
                      "\rРасчет ведется только для годов с 2015 по 2016!\r");
    return;
  }
  // The second argument supplies the limits of the whole report year, 20150101 and 20151231 for
  // 2015, so a period needn't be typed for a member of the full year.
  const std::string start = D.Ymd("EditDateBegin", D.ReportYear + "0101");
  const std::string end = D.Ymd("EditDateEnd", D.ReportYear + "1231");
  // The pension fund is worked out RateFirst and the medical one DaysFirst, as for the later years
  // in Razd3Calc. The order of this list fixes the meaning of Totals below: 0 is pension, 1 is
  // medical.
  const TFarmContrib c = ContributionsOfPeriod(
      start, end,
      {{"ПФР", mrot, p, TFarmOrder::RateFirst}, {"ФФОМС", mrot, f, TFarmOrder::DaysFirst}});
  lines.insert(lines.end(), c.Lines.begin(), c.Lines.end());
  TextSet(D.Edit("EditStrahCh"), c.Totals[0]);
  TextSet(D.Edit("EditFFOMS"), c.Totals[1]);
  InfoShow("Выполнен расчет...", "Закрыть", lines);
}

// --- the check

bool CheckReport(TFarmMain &F) {
  using CK = TCheckKind;
  const std::string title = "TabSheetMain", page2 = "TabSheetR2";
  // Both helpers read the window when a rule runs, not when the table is built, so they see what
  // earlier rules have trimmed, padded or normalized.
  const auto year = [&F] { return IntOfStr(F.Text("EditYear")); };
  const auto cell = [&F](const char *Row, const char *Col) { return F.Cell(Row, Col); };
  const std::string transfer =
      "\rС 1 января 2017 года администрирование\rстраховых взносов передано в ФНС\r(Закон 243-ФЗ "
      "от 03.07.2016),\rутверждена новая форма отчетности,\rпредставляемая в ФНС\r(Приказ ФНС от "
      "10.10.2016 №ММВ-7-11/551@)!\r";
  // The order of the rules matters. The year is padded before its limits are tested, and only 2015
  // and 2016 pass, the years MemberYears knows. The amounts are normalized before the comparisons
  // of rows 110, 130 and 150. Columns 3 and 6 of row 110 are held against member list totals 8 and
  // 9, the same pairs that the row's button fills in, and Section 3 totals from column 9 on
  // against row 120. The captures by reference are sound because the table is used only within
  // this call.
  const TCheckTable table = FarmRulesJoin(
      {{
           {.Before =
                [&F](TCheckRun &R) {
                  // Only the year is padded here: an emptied pack or correction number that
                  // was never left is still asked for.
                  R.Trim("EditYear");
                  F.TextPut("EditYear", FarmPadded(F.Text("EditYear"), 4));
                  // The global year is read back from the field after padding, so both hold the
                  // same text.
                  F.Host.Globals().Year = F.Text("EditYear");
                }},
           FarmNeed(title, "EditNumPFR", "\rНе указан \"Регистрационный номер в ПФР\"!\r"),
           FarmNeed(title, "EditPach", "\rНе указан \"Номер в пачке\"!\r"),
           FarmNeed(title, "EditNumKorrect", "\rНе указан \"Номер уточнения\"!\r"),
           {.Kind = CK::Refusal,
            .Text = "\r\"Год\" не может быть меньше \"2015\"!\r",
            .Fails = [year](TCheckRun &) { return year() < 2015; },
            .Target = CheckAt(title, "EditYear"),
            .Caption = "Внимание!"},
           {.Kind = CK::Refusal,
            .Text = "\r\"Год\" не может быть больше \"2016\"!\r" + transfer,
            .Fails = [year](TCheckRun &) { return year() > 2016; },
            .Target = CheckAt(title, "EditYear"),
            .Caption = "Внимание!"},
       },
       FarmHeadNamesNeeded(title),
       {
           {.Kind = CK::Warning,
            .Text = "\rНе указан \"Номер контактного телефона\"!\r",
            .Fails = CheckEmpty("EditTel"),
            .Target = CheckAt(title, "EditTel"),
            .Before =
                [&F](TCheckRun &R) {
                  // Trimming comes first so that a dash with blanks around it is recognized too. A
                  // lone dash stands for no telephone and is emptied, which then brings up the
                  // warning.
                  R.Trim("EditTel");
                  if (F.Text("EditTel") == "-")
                    F.TextPut("EditTel", "");
                }},
           FarmNeed(title, "EditINN", "\rНе указан \"ИНН\"!\r"),
           FarmNeed(title, "EditOKVED", "\rНе указан \"Код по ОКВЭД\"!\r"),
           FarmNeed(title, "EditNumber",
                    "\rНе указано \"Количество членов крестьянского (фермерского) хозяйства\"!\r"),
           FarmMemberCount(F, "EditNumber", ListMembers),
           FarmPageRecount(F, "EditPage", 2, {ListMembers, ListRazd3}, 20, 3, {}),
           FarmNeed(title, "EditList", "\rНе указано \"Число листов\"!\r"),
           FarmSignerKindNeeded(title),
       },
       FarmSignerNeeded(title),
       {
           {.Kind = CK::Refusal,
            .Text = "\rНе указан \"Документ, подтверждающий полномочия представителя\"!\r",
            .Fails =
                [](TCheckRun &R) {
                  // Code 2 is the representative in Signers. The document is asked for only then,
                  // because the field is disabled while the head signs.
                  return IntOfStr(R.Code("ComboBoxPlat")) == 2 && R.Text("EditUpolnDoc").empty();
                },
            .Target = {.Focus = {"EditUpolnDoc"}},
            .Before = CheckTrim("EditUpolnDoc")},
           {.Before = [&F](TCheckRun &) { F.AmountsNormalize(); }},
           FarmRowAgainstTotals(
               F, "110", ListMembers,
               {{"3", 8, "\r\"Раздел 1 строка 110 графа 3\" не равно итогу \"Раздел 2 графа 8\""},
                {"6", 9, "\r\"Раздел 1 строка 110 графа 6\" не равно итогу \"Раздел 2 графа 9\""}}),
           FarmRuleCheck(F, "130",
                         "\rУказанное значение отличается от расчетного в Разделе 1, строке 130:\r",
                         true),
           FarmRuleCheck(
               F, "150",
               "\rУказанное значение отличается от расчетного\rв Разделе 1, строке 150:\r", false),
       },
       FarmMembersNeeded(
           F, ListMembers, page2,
           "\rЕсли указаны значения\rв Разделе 1, строке 110, столбцах 3, 6,\rто "
           "должен быть заполнен \"Раздел 2\"!\r",
           [cell] { return NumStrNonZero(cell("110", "3")) || NumStrNonZero(cell("110", "6")); }),
       {
           FarmMemberYears(F, ListMembers, page2, "П22_Д1", "П22_Д2"),
       },
       FarmRecalcAgainstRow120(F, {.List = ListRazd3,
                                   .Columns = {"3", "4", "5", "6"},
                                   .FirstTotal = 9,
                                   .Section = "Раздела 3",
                                   .SectionName = "Раздел 3"})});
  // The rules refer to F and to locals of this function, so the table has to be run before
  // returning and can't be kept for later.
  return FarmCheckRun(F, table);
}

// --- the yearly step

namespace {

// LastYear is 2015 because 2016 is the last year of this form: a 2015 report can be moved on,
// while for a 2016 one GateText explains the refusal.
TFarmNextYear MakeNextYear() {
  TFarmNextYear n{
      .LastYear = 2015,
      .GateText = "\rНевозможно перевести расчет\rна следующий период!\r\rС 1 января 2017 года "
                  "администрирование\rстраховых взносов передано в ФНС\r(Закон 243-ФЗ от "
                  "03.07.2016),\rутверждена новая форма отчетности,\rпредставляемая в ФНС\r(Приказ "
                  "ФНС от 10.10.2016 №ММВ-7-11/551@)!\r",
      .Normalized = {"100", "140"}};
  // The closing balance in row 150 becomes the opening balance in row 100 for columns 5 and 6, and
  // the payments in row 140 are emptied for all four columns. Columns 3 and 4 are missing from the
  // balances on purpose: they depend on each other and are set in After.
  n.Carry = {
      {.Target = "R1s100k5", .Sources = {"R1s150k5"}},
      {.Target = "R1s100k6", .Sources = {"R1s150k6"}},
      {.Target = "R1s140k*", .Act = TCarryAct::Set, .Text = "", .Rows = {"3", "4", "5", "6"}}};
  n.After = [](TFarmMain &F, int NewYear) {
    // An overpayment for 2010-2013 is set off against the contributions from 2014.
    const std::string k3 = F.Cell("150", "3"), k4 = F.Cell("150", "4");
    // With 1000.00 in column 3 and -200.00 in column 4, row 100 opens with 800.00 and an empty
    // column 4. With 200.00 in column 4 there is nothing to set off, and both balances are carried
    // over as they are.
    const bool over = NumStrCompare(k4, "0") == -1;
    F.CellPut("100", "3", over ? F.Edition.Rules.NumStrAdd(k3, k4) : k3);
    F.CellPut("100", "4", over ? "" : k4);
    // Both cells were written directly, one of them perhaps as a fresh sum or as empty text, so
    // they are normalized once their values are final.
    for (const char *c : {"3", "4"})
      EditAmountNormalize(F.Edit("Edit" + F.CellKey("100", c)));
    // The new year is looked up once for all rows; if the table lacks it, the rows get 0.00 and
    // not the old year's sums.
    const TFarmYear *y = FarmYearOf(MemberYears(), NewYear);
    const std::string year = StrOfInt(NewYear);
    TRowStore &s = F.List(ListMembers).Store();
    for (int row = 0; row < s.Count(); ++row) {
      const std::string end = s.Value(row, "П22_Д2");
      // Only members whose period ran to 31 December move on: a row ending 20151231 is renewed,
      // one ending 20150930 stays as it was. The length is tested first because size() - 4 would
      // wrap round on a shorter text and substr would throw.
      if (end.size() < 4 || end.substr(end.size() - 4) != "1231")
        continue;
      // The start goes to 1 January even if the member joined in mid-year: 20150615 to 20151231
      // becomes 20160101 to 20161231. That is why the sums for twelve months can be entered below,
      // 19356.48 and 3796.85 for 2016.
      s.ValueSet(row, "П22_Д1", year + "0101");
      s.ValueSet(row, "П22_Д2", year + "1231");
      s.ValueSet(row, "П22_СЧ", y ? y->FullPension : "0.00");
      s.ValueSet(row, "П22_Ф", y ? y->FullMedical : "0.00");
    }
    // The loop writes straight to the store, so the list's totals and order are brought up to date
    // after the last row.
    F.List(ListMembers).List().TotalsRecount();
    F.List(ListMembers).List().Sort();
  };
  return n;
}

} // namespace

// Kept for the whole run like the edition, whose NextPeriod handler fetches it only when the user
// asks for the step.
const TFarmNextYear &NextYear15a() {
  static const TFarmNextYear n = MakeNextYear();
  return n;
}

} // namespace pfrfarmcalc15a
