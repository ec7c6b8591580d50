/*
 * Assembles the description of the РСВ-2 form that the shared farm code runs on: title fields, the
 * section 1 grid, two lists, the personal-record page, and the check, print, XML and next-year
 * actions. Edition12a builds it once through MakeEdition and hands out the same constant object
 * afterwards. The parts refer to each other by text names and column numbers: control names,
 * storage keys, grid rows such as 110, list columns such as 8. A renamed field or a moved column
 * must therefore be followed through the buttons, the checks and the carry rules. Member
 * contributions are computed by MemberContrib, which MemberCalc writes into the member dialog.
 */
#include "forms/pfr/PfrFarmCalc12a/Tables.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc12a/MainXml.h"
#include "forms/pfr/PfrFarmCalc12a/Print.h"
#include "forms/pfr/PfrFarmCalc12a/Razdel3.h"
#include "forms/pfr/common/farm/FarmCheck.h"
#include "forms/pfr/common/farm/FarmGrid.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/farm/FarmValues.h"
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

#include <algorithm>

namespace pfrfarmcalc12a {

using namespace pfrfarm;

const char *const CalcCaption = "РСВ-2";

namespace {

// The empty first item lets the field stay without the mark. This list goes through FarmCodeLoad
// and FarmCodeSave, while Signers below goes through the index pair.
const char *const Likvid[] = {"", "Л"};
// The order matters: the signer entries in MakeEdition pick item 0 for the payer and item 1 for a
// representative.
const char *const Signers[] = {"1 - плательщик страховых взносов",
                               "2 - представитель плательщика страховых взносов"};

using K = TLxFieldKind;
constexpr unsigned T = LxTrimmed;

// clang-format off
const std::vector<TLxFieldRow> TitleRows = FarmRowsJoin({{
    {.Name = "EditNumPFR", .Label = "LabelNumPFR", .Caption = "Регистрационный номер в ПФР",
     .Line = 0, .Key = "NumPFR", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки", .Line = 1,
     .Keys = EditKeyDigits, .Key = "Pach", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditDatePlat", .Label = "LabelDatePlat", .Caption = "Дата",
     .Info = "LabelDatePlatInfo", .Line = 2, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "DatePlat", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumKorrect", .Label = "LabelNumKorrect", .Caption = "Номер корректировки",
     .Line = 3, .Keys = EditKeyDigits, .Key = "NumKorrect", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарный год", .Line = 4,
     .Keys = EditKeyDigits, .Key = "Year", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "ComboBoxLikvid", .Label = "LabelLikvid", .Caption = "Прекращение деятельности",
     .Line = 5, .Kind = K::Combo, .Items = Likvid, .Key = "Likvid", .Flags = LxYellow,
     .Load = FarmCodeLoad, .Save = FarmCodeSave},
    }, FarmHeadNameRows(6, "ФИО плательщика"), {
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
     .Hint = "Индивидуальный номер налогоплательщика", .Line = 7, .Keys = EditKeyDigits,
     .Check = LxFieldInn12, .Key = "INN", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditOGRNIP", .Label = "LabelOGRNIP", .Caption = "ОГРНИП", .Info = "LabelOGRNIPInfo",
     .Line = 8, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OGRNIP", .Flags = T,
     .Load = FarmKeptLoad},
    {.Name = "EditOKATO", .Label = "LabelOKATO", .Caption = "ОКАТО", .Info = "LabelOKATOInfo",
     .Line = 9, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OKATO", .Flags = T,
     .Load = FarmKeptLoad},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "ОКВЭД", .Info = "LabelOKVEDInfo",
     .Line = 10, .Keys = FarmKeyPoint, .Check = LxFieldLength, .Key = "OKVED", .Flags = T,
     .Load = FarmKeptLoad},
    // The hint's first letter is a Latin "C", as the form has always shown it.
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Hint = "Cтраховой номер индивидуального лицевого счета", .Line = 11,
     .Check = FarmTitleSnils, .Key = "SNILS", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumTel", .Label = "LabelNumTel", .Caption = "Телефон", .Line = 12,
     .Key = "NumTel", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditYearBorn", .Label = "LabelYearBorn", .Caption = "Год рождения", .Line = 13,
     .Keys = EditKeyDigits, .Key = "YearBorn", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditNumber", .Label = "LabelNumber",
     .Caption = "Количество членов крестьянского (фермерского) хозяйства", .Line = 15,
     .Keys = EditKeyDigits, .Key = "Number", .Flags = T, .Load = FarmKeptLoad},
    }, FarmPagesRows(16), {
    {.Name = "ComboBoxPlat", .Label = "LabelPlat",
     .Caption = "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
     .Line = 18, .Kind = K::Combo, .Items = Signers, .Key = "Plat", .Load = FarmIndexLoad,
     .Save = FarmIndexSave},
    }, FarmSignerNameRows(19), {
    }, FarmAgentDocumentRows(20), {
    {.Name = "EditUpolnUL", .Label = "LabelUpolnUL", .Caption = "Организация-представитель",
     .Line = 25, .Key = "UpolnUL", .Flags = T, .Load = FarmKeptLoad},
    {.Name = "EditUpolnDoc", .Label = "LabelUpolnDoc",
     .Caption = "Документ, подтверждающий\nполномочия представителя", .Line = 26,
     .Key = "UpolnDoc", .Flags = T, .Load = FarmKeptLoad},
    }});

// clang-format on

// The personal-record page: loaded with an empty default, saved trimmed; its sums hinted.
std::vector<TLxFieldRow> Szv6RowsHinted() {
  // The hints are written into this local vector, which is then returned. A row is found by its
  // control name, so a name in the table below that matches no row has no effect and gives no
  // error.
  std::vector<TLxFieldRow> rows = FarmSzv6Rows(false);
  const std::pair<const char *, const char *> hints[] = {
      {"EditSN", "Начислено страховых взносов с начала расчетного периода, страховая часть"},
      {"EditNN", "Начислено страховых взносов с начала расчетного периода, накопительная часть"},
      {"EditSU", "Уплачено с начала расчетного периода, страховая часть"},
      {"EditNU", "Уплачено с начала расчетного периода, накопительная часть"}};
  // The null test comes first because a row may have no name, as caption-only rows do, and
  // building a std::string from a null pointer is undefined. The comparison goes through
  // std::string so that the characters are compared and not the two pointers.
  for (TLxFieldRow &r : rows)
    for (const auto &[name, hint] : hints)
      if (r.Name && std::string(r.Name) == name)
        r.Hint = hint;
  return rows;
}

const std::vector<TLxFieldRow> Szv6Rows = Szv6RowsHinted();

// The three sums stand in the order insurance part, funded part, ФФОМС. The row 110 button and the
// check read them as list columns 8, 9 and 10 and match them to grid columns 3, 4 and 5, so a
// column added before them or a changed order would put amounts against the wrong grid column.
const std::vector<TFarmColumn> &MemberColumns() {
  static const std::vector<TFarmColumn> c =
      FarmMemberColumns(15, {
                                FarmSumColumn(" Страховая часть ", "П22_СЧ", TFarmSort::Text),
                                FarmSumColumn(" Накопительная часть ", "П22_НЧ", TFarmSort::Text),
                                FarmSumColumn(" ФФОМС ", "П22_Ф", TFarmSort::Text),
                            });
  return c;
}

// Fills the whole edition in one designated initialiser and then adds the parts that need calls or
// lambdas. Two kinds of names meet here: Pads, Defaults, CardFields and Signers use control names
// such as EditPach, while TitleSaveOrder uses storage keys such as Pach, the .Key of the title
// rows. A new title field needs its key in TitleSaveOrder as well as its row in TitleRows.
// Designated members have to stay in the order in which the struct declares them.
TFarmEdition MakeEdition() {
  // The grid buttons work column by column. With 50 in row 100, 200 in row 110 and 30 in row 120,
  // the button of row 130 gives 280, that of row 140 copies 280 and that of row 150 gives 280 -
  // 280 = 0. Rows 110 and 120 come from list totals instead: columns 8, 9, 10 of section 2 and
  // columns 2, 3, 4 of section 3, each set going to grid columns 3, 4, 5. Since each row builds on
  // earlier ones, the buttons give a consistent grid when pressed from top to bottom.
  TFarmEdition e{
      .Caption = CalcCaption,
      .Title = TitleRows,
      .TitleCaption = "Титульны&й",
      .NextCaption = "След. &период",
      .SignerCombo = "ComboBoxPlat",
      .RepresentativeCode = "2",
      .Pads = {{"EditPach", 5}, {"EditNumKorrect", 3}, {"EditYear", 4}},
      .PadsOnOpen = false,
      .TitleSaveOrder = {"Pach",      "NumPFR",    "NumKorrect", "Year",    "Likvid",
                         "NamePlatF", "NamePlatI", "NamePlatO",  "OGRNIP",  "SNILS",
                         "NumTel",    "INN",       "OKATO",      "OKVED",   "YearBorn",
                         "Number",    "Page",      "List",       "Plat",    "NamePlat0",
                         "NamePlat1", "NamePlat2", "DatePlat",   "Doc",     "D_Ser1",
                         "D_Ser2",    "D_Num",     "D_Date",     "D_Vidan", "UpolnUL",
                         "UpolnDoc"},
      .Address = true,
      .AddressFocus = "EditNumber",
      // Between the birth year and the number of members, as the form lists it.
      .AddressLine = 14,
      .CountsOneLine = false,
      .Szv6Shown = false,
      .Szv6PrintsHex = true,
      .InventoriesPrintHex = true,
      .Szv61FirstRowsSpaced = true,
      .Szv61SpacersRuled = true,
      .SignatureCaptionsRuled = true,
      .Szv61NameSpaced = false,
      .Szv61TypeLeft = 108,
      .Szv61ListRowBoxed = false,
      .Adv62FirstRowsSpaced = false,
      .Adv62ValuesBold = false,
      .Adv62TitleSpaced = true,
      .Adv62FormRuled = true,
      .Adv62FarEastFace = true,
      .Adv62BlocksSpaced = true,
      .CellsAsTyped = false,
      .Rules = NumRulesHalfUp,
      .Height = 580,
      .Width = 700,
      .ClosingLogAlways = true,
      .SaveOnEnter = true,
      .SnilsLoadChecked = false,
      .Grid = {
          .Rows = {{"100",
                    "Остаток задолженности на начало расчетного периода (+) за плательщиком, "
                    "(-) переплата"},
                   {"110", "Начислено страховых взносов с начала расчетного периода"},
                   {"120", "Доначислено страховых взносов с начала расчетного периода"},
                   {"130", "Всего к уплате (с.100+с.110+с.120)"},
                   {"140", "Уплачено с начала расчетного периода"},
                   {"145", "в том числе за предыдущие расчетные периоды"},
                   {"150", "Остаток задолженности на конец расчетного периода (+) за плательщиком, "
                           "(-) переплата (с.130-с.140)"}},
          .Columns = {"3", "4", "5"},
          .Headers = {"Страховая часть", "Накопительная часть",
                      "Страховые взносы на обязательное медицинское страхование"},
          .HeadingName = "LabelR1top0",
          .Heading = "Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
          .Groups = {{.Text = "Страховые взносы на обязательное пенсионное страхование",
                      .First = 0,
                      .Count = 2}},
          .Key = FarmCellKey,
          .Buttons =
              {{.Row = "110",
                .Op = TFarmRowOp::ListTotals,
                .List = ListMembers,
                .ListColumns = {8, 9, 10},
                .EmptyText = "\rДолжен быть заполнен Раздел 2!\r",
                .TotalsNormalized = false},
               {.Row = "120",
                .Op = TFarmRowOp::ListTotals,
                .List = ListRazdel3,
                .ListColumns = {2, 3, 4},
                .TotalsNormalized = true,
                .Focus = "130"},
               {.Row = "130", .Op = TFarmRowOp::Sum, .From = {"100", "110", "120"}, .Focus = "140"},
               {.Row = "140", .Op = TFarmRowOp::Copy, .From = {"130"}, .Focus = "145"},
               {.Row = "145", .Op = TFarmRowOp::Compute, .Compute = Row145Compute, .Focus = "150"},
               {.Row = "150", .Op = TFarmRowOp::Diff, .From = {"130", "140"}}},
          .Marked = {"130", "150"}}};
  e.Defaults = {{"EditPach", "1"},
                {"EditNumber", "0"},
                {"EditPage", "4"},
                {"EditList", "0"},
                {"EditDoc", "ПАСПОРТ РОССИИ"}};
  // Each title control is paired with a pointer to the TDllOrgs08a member function that finds its
  // value on the card. The controls are matched by name, so the names must equal those in
  // TitleRows.
  e.CardFields = FarmCardFields({{"EditINN", &TDllOrgs08a::FindINNOfCard},
                                 {"EditOGRNIP", &TDllOrgs08a::FindOGRNOfCard},
                                 {"EditOKATO", &TDllOrgs08a::FindOKATOOfCard},
                                 {"EditOKVED", &TDllOrgs08a::FindOKVEDOfCard},
                                 {"EditSNILS", &TDllOrgs08a::FindSNILSOfCard},
                                 {"EditNumTel", &TDllOrgs08a::FindSenderTelOfCard},
                                 {"EditYearBorn", &TDllOrgs08a::FindBornYearOfCard}});
  const std::vector<TFarmCardField> &document = FarmAgentDocumentFields();
  // The entry with the empty type selects the payer, item 0: it clears the identity document
  // fields and both representative fields, and puts the document name back to its default text.
  // Types "0" and "1" both select item 1, the representative, and share the same document fields;
  // only "0" is also marked as a firm.
  e.Signers = {{.Type = "",
                .Item = 0,
                .Cleared = {"EditD_Ser1", "EditD_Ser2", "EditD_Num", "EditD_Date", "EditD_Vidan",
                            "EditUpolnUL", "EditUpolnDoc"},
                .Texts = {{"EditDoc", "ПАСПОРТ РОССИИ"}}},
               {.Type = "0", .Item = 1, .Representative = true, .Firm = true, .Fields = document},
               {.Type = "1", .Item = 1, .Representative = true, .Fields = document}};
  e.Szv6 = Szv6Rows;
  // These are the same four controls that Szv6RowsHinted gives hints to; renaming one means
  // changing both lists.
  e.Szv6Amounts = {"EditSN", "EditNN", "EditSU", "EditNU"};
  e.Szv6Pads = {{"EditPachADV62", 5}, {"EditPachSZV61", 5}};
  // Szv6Of12a is called when the lambda runs, not while the edition is being built. The lambda
  // captures nothing and takes the form as a parameter, so it holds no link to a particular open
  // form.
  e.Szv6Commands = [](TFarmMain &F, QWidget *Host) { FarmSzv6ButtonsAdd(F, Host, Szv6Of12a()); };
  // Both lists are sorted and differ in how a row is edited: section 2 wraps the MemberDialog
  // description in the shared member editor, while section 3 passes its own function, Razdel3Edit.
  // Only section 3 has a tick, kept under the key R3ok, that says whether it is present in the
  // report.
  e.Lists = {
      {.Page = "TabSheetR2",
       .Caption = "Раздел &2",
       .Panel = "Panel3",
       .HeadingName = "LabelR2top0",
       .Heading = "Раздел 2. Расчет начислений страховых взносов, подлежащих уплате за главу и "
                  "членов крестьянского (фермерского) хозяйства ",
       .Columns = MemberColumns(),
       .Sorted = true,
       .Editor = FarmMemberEditor(MemberDialog()),
       .EditUnselected = {}},
      {.Page = "TabSheetR3",
       .Caption = "Раздел &3",
       .Panel = "PanelR3",
       .HeadingName = "LabelR3a",
       .Heading = "Раздел 3. Суммы доначисленных страховых взносов с начала расчетного периода",
       .Tick = "CheckBoxR3ok",
       .TickCaption = "Присутствует &в отчете",
       .TickKey = "R3ok",
       .Columns = Razdel3Columns(),
       .Sorted = true,
       .Editor = Razdel3Edit,
       .EditUnselected = {}}};
  FarmRegisterValuesSet(e);
  // The check is passed as a plain function. The three lambdas after it join a shared runner to
  // this form's own data: its page writer, its XML table and envelope, and its next-year rules.
  // That data is asked for only when the action runs.
  e.Check = CheckReport;
  e.Print = [](TFarmMain &F) { FarmPrintRun(F, CalcPrintWrite); };
  e.Xml = [](TFarmMain &F) { FarmXmlRun(F, MainXmlTable(), &MainXmlEnvelope); };
  e.NextPeriod = [](TFarmMain &F) { FarmNextYearRun(F, NextYear12a()); };
  return e;
}

} // namespace

// Ties the personal record to the section 1 grid: accrued sums refer to row 110 and paid sums to
// row 140. Only columns 3 and 4, the insurance and funded pension parts, are named; column 5,
// medical insurance, has no place among them. Renumbering the grid rows means changing these
// strings too.
const TFarmSzv6 &Szv6Of12a() {
  static const TFarmSzv6 s{.Envelope = {.Program = "ТОЛМ: PFRFARMCALC12A",
                                        .Version = "2015.11.19",
                                        .PackAttrs = pfr::PfrPackInFile,
                                        .Xmlns = false,
                                        .HeaderIndented = false,
                                        .Declaration = XmlDeclFunds},
                           .AccruedRow = "110",
                           .PaidRow = "140",
                           .Columns = {"3", "4"},
                           // The head's record carries no periods of service.
                           .PeriodList = std::nullopt,
                           .Prints = true};
  return s;
}

// Built on the first call and shared by later ones, so callers get a reference that stays valid
// until the program ends. MakeEdition reads TitleRows and Szv6Rows, which are filled during
// start-up, so the first call must come after this source file's namespace-scope objects are
// initialised, and not from a static initialiser elsewhere.
const TFarmEdition &Edition12a() {
  static const TFarmEdition e = MakeEdition();
  return e;
}

// --- the member dialog

namespace {

// clang-format off
const std::vector<TLxFieldRow> MemberRows = FarmMemberRows({
    {.Label = "LabelPension", .Caption = "Начислено страховых взносов на обязательное "
     "пенсионное страхование, (руб. коп.)", .Line = 8, .Column = 0, .Span = 2},
    {.Name = "EditStrahCh", .Label = "LabelStrahCh", .Caption = "Страховая часть", .Line = 9,
     .Key = "П22_СЧ"},
    {.Name = "EditNakopCh", .Label = "LabelNakopCh", .Caption = "Накопительная часть",
     .Line = 10, .Key = "П22_НЧ"},
    {.Name = "EditFFOMS", .Label = "LabelFFOMS", .Caption = "Начислено страховых взносов на "
     "обязательное медицинское страхование, (руб. коп.)", .Line = 11, .Key = "П22_Ф"},
});
// clang-format on

} // namespace

// Joins the member rows with the functions that check and calculate them. MemberRows is a
// namespace-scope vector, so the first call has the same start-up condition as Edition12a, which
// reaches this function while filling its lists. The names in Sums must match the controls in
// MemberRows, and MemberCheck and MemberCalc repeat the same three names.
const TFarmRaschetEdition &MemberDialog() {
  static const TFarmRaschetEdition e{
      .Rows = {"Расчет начислений страховых взносов", 400, 420, MemberRows},
      .Sums = {"EditStrahCh", "EditNakopCh", "EditFFOMS"},
      .SumsNormalized = false,
      .Dates = {{"EditDateBegin", "LabelDateBeginInfo"}, {"EditDateEnd", "LabelDateEndInfo"}},
      .OKAtLeft = false,
      .CalcLine = 5,
      .Check = MemberCheck,
      .Calc = MemberCalc};
  return e;
}

// Each of the three sums has its own message, matched by control name, so a renamed sum must be
// changed in both lists here.
bool MemberCheck(TFormSmallRaschet &D) {
  return FarmMemberNeeded(D, true, {"EditStrahCh", "EditNakopCh", "EditFFOMS"},
                          {{"EditStrahCh", "\rНе указана \"Страховая часть\"!\r"},
                           {"EditNakopCh", "\rНе указана \"Накопительная часть\"!\r"},
                           {"EditFFOMS", "\rНе указано значение \"Начислено на ОМС\"!\r"}});
}

// Returns an empty TFarmContrib for a year without rates, which the caller recognises by empty
// Totals. Otherwise the parts are passed as insurance pension, funded pension and medical, the
// order in which MemberCalc reads the totals back. The dates are handed on unchanged to
// ContributionsOfPeriod.
TFarmContrib MemberContrib(int Year, const std::string &YearBorn, const std::string &Start,
                           const std::string &End) {
  // The table is searched only for a year from FirstYear to LastYear. The pointer is tested again
  // below because it is null for a year outside that range.
  const TFarmYear *y =
      Year >= FirstYear && Year <= LastYear ? FarmYearOf(FarmYears(), Year) : nullptr;
  if (!y)
    return {};
  // The birth year picks a pair of rates: 1966 takes Pension and Funded, 1967 and later take
  // PensionYoung and FundedYoung. The medical rate does not depend on age.
  const bool old = IntOfStr(YearBorn) < 1967;
  const std::string pi = old ? y->Pension : y->PensionYoung;
  const std::string pn = old ? y->Funded : y->FundedYoung;
  // Every part in the same operand order; the factor doubles only the pension parts.
  TFarmContrib c = ContributionsOfPeriod(
      Start, End,
      {{"ПФР(страхов.)", y->Mrot, pi, TFarmOrder::RateFirst, y->PensionFactor},
       {"ПФР(накопит.)", y->Mrot, pn, TFarmOrder::RateFirst, y->PensionFactor},
       {"ФФОМС", y->Mrot, y->Medical, TFarmOrder::RateFirst}});
  const std::vector<std::string> head = {
      "МРОТ=" + y->Mrot, "Год рождения=" + YearBorn, "Ставка ПФР(страхов.)=" + pi + "%",
      "Ставка ПФР(накопит.)=" + pn + "%", "Ставка ФФОМС=" + y->Medical + "%"};
  // Goes in at the front so that the minimum wage, the birth year and the rates are read before
  // any lines that ContributionsOfPeriod has already put there.
  c.Lines.insert(c.Lines.begin(), head.begin(), head.end());
  return c;
}

// Takes the year from the report and not from the member's dates. The report year also gives the
// bounds passed along with the two date fields: for 2013 they are 20130101 and 20131231.
void MemberCalc(TFormSmallRaschet &D) {
  const int year = IntOfStr(D.ReportYear);
  const TFarmContrib c =
      MemberContrib(year, D.Text("EditYearBorn"), D.Ymd("EditDateBegin", D.ReportYear + "0101"),
                    D.Ymd("EditDateEnd", D.ReportYear + "1231"));
  // Leaves before any field is written, so the sums already in the dialog stay as they were. This
  // test also protects the loop below, which indexes Totals without a bounds check.
  if (c.Totals.empty()) {
    MsgCancelTextLast("Сообщение", "Вернуться",
                      "\rРасчет ведется только для годов с 2012 по 2015!\r");
    return;
  }
  // The positions must follow the order of the parts in MemberContrib: total 0 is the insurance
  // part, 1 the funded part and 2 ФФОМС. The loop needs a total for each of the three names.
  const char *sums[] = {"EditStrahCh", "EditNakopCh", "EditFFOMS"};
  for (size_t i = 0; i < 3; ++i)
    TextSet(D.Edit(sums[i]), c.Totals[i]);
  InfoShow("Выполнен расчет...", "Закрыть", c.Lines);
}

// --- the check

bool CheckReport(TFarmMain &F) {
  using CK = TCheckKind;
  const std::string title = "TabSheetMain", grid = "TabSheetR1", page2 = "TabSheetR2",
                    szv6 = "TabSheetSZV6";
  // A lambda and not a stored number, because the first year rule rewrites the field. Each call
  // reads the current text, so both year limits judge the trimmed and padded value.
  const auto year = [&F] { return IntOfStr(F.Text("EditYear")); };
  const std::vector<std::string> cols = {"3", "4", "5"};
  // Tells whether a grid row has a non-zero amount in at least one of columns 3 to 5. The check
  // uses it on row 110, where such an amount makes section 2 compulsory.
  const auto anyNonZero = [&F, cols](const char *Row) {
    return std::any_of(cols.begin(), cols.end(),
                       [&F, Row](const std::string &c) { return NumStrNonZero(F.Cell(Row, c)); });
  };
  const std::string newForm = "\rПостановлением\rПравления Пенсионного фонда России\rот "
                              "17.09.2015 №347п\rутверждена новая форма отчетности.\r";
  // The order of the entries matters, because some have a Before step that prepares fields for the
  // entries after it. The two year limits together accept 2012, 2013 and 2014 and refuse 2011 and
  // 2015. Title fields come first, then the signer, then the grid, and last the lists and the
  // personal-record sums. The pieces in braces are joined with rule sets from shared helpers, so a
  // new rule must go into the group whose preparation it relies on.
  const TCheckTable table = FarmRulesJoin(
      {{
           // Fault mended: the document's year is the field's text before the check pads it, but
           // trimmed; a blank pasted around it entered the SZV-6-1's year and its period bounds,
           // and refused every member's period against a field the check had just trimmed.
           {.Before = [&F](TCheckRun &) { F.Host.Globals().Year = F.Text("EditYear"); }},
           FarmNeed(title, "EditNumPFR", "\rНе указан \"Регистрационный номер в ПФР\"!\r"),
           FarmNeed(title, "EditPach", "\rНе указан \"Номер в пачке\"!\r"),
           FarmNeed(title, "EditNumKorrect", "\rНе указан \"Номер корректировки\"!\r"),
           {.Kind = CK::Refusal,
            .Text = "\r\"Год\" не может быть меньше \"2012\"!\r",
            .Fails = [year](TCheckRun &) { return year() < 2012; },
            .Target = CheckAt(title, "EditYear"),
            .Before =
                [&F](TCheckRun &R) {
                  // Trimming comes first so that blanks do not count towards the width of 4.
                  R.Trim("EditYear");
                  F.TextPut("EditYear", FarmPadded(F.Text("EditYear"), 4));
                },
            .Caption = "Внимание!"},
           {.Kind = CK::Refusal,
            .Text = "\r\"Год\" не может быть больше \"2014\"!\r" + newForm,
            .Fails = [year](TCheckRun &) { return year() > 2014; },
            .Target = CheckAt(title, "EditYear"),
            .Caption = "Внимание!"},
       },
       FarmHeadNamesNeeded(title),
       FarmPayerCodesNeeded07(F, title, ListMembers),
       {
           FarmPageRecount(F, "EditPage", 2, {ListMembers}, 20, 3, {ListRazdel3}),
           FarmNeed(title, "EditList", "\rНе указано \"Число листов\"!\r"),
           FarmSignerKindNeeded(title),
       },
       FarmSignerNeeded(title),
       {
           {.Before =
                [&F](TCheckRun &R) {
                  // This entry has no question of its own; it only prepares. The amounts are
                  // normalised here because the entries that follow compare row 110 with the list
                  // totals and test the results in rows 130 and 150.
                  R.Trim("EditDoc");
                  F.AmountsNormalize();
                }},
           FarmRowAgainstTotals(
               F, "110", ListMembers,
               {{"3", 8, "\r\"Раздел 1 строка 110 графа 3\" не равно итогу \"Раздел 2 графа 8\""},
                {"4", 9, "\r\"Раздел 1 строка 110 графа 4\" не равно итогу \"Раздел 2 графа 9\""},
                {"5", 10,
                 "\r\"Раздел 1 строка 110 графа 5\" не равно итогу \"Раздел 2 графа 10\""}}),
           FarmRuleCheck(F, "130",
                         "\rУказанное значение отличается от расчетного в Разделе 1, строке 130:\r",
                         true),
           FarmRuleCheck(
               F, "150",
               "\rУказанное значение отличается от расчетного\rв Разделе 1, строке 150:\r", false),
           {.Kind = CK::Warning,
            .Text = "\rВ строках 100 и 140 суммы указаны,\rа в строке 145 - НЕТ!\r\rВозможно нужно "
                    "заполнить строку 145.\r",
            .Fails =
                [&F, cols](TCheckRun &) {
                  // All three conditions must hold in the same column. With 500 in row 100, 700 in
                  // row 140 and 0 in row 145 of column 3, the warning appears; 500 in column 3 and
                  // 700 in column 4 alone do not raise it. A negative row 100, which is an
                  // overpayment, does not raise it either, since the amount has to be above zero.
                  return std::any_of(cols.begin(), cols.end(), [&F](const std::string &c) {
                    return NumStrCompare(F.Cell("100", c), "0") == 1 &&
                           NumStrCompare(F.Cell("140", c), "0") == 1 &&
                           NumStrCompare(F.Cell("145", c), "0") != 1;
                  });
                },
            .Target = {.Pages = {grid}, .Focus = {"ButtonR1s145k2"}},
            .Caption = "Внимание!"},
       },
       FarmMembersNeeded(F, ListMembers, page2,
                         "\rЕсли указаны значения\rв Разделе 1, строке 110, столбцах 3..5,\rто "
                         "должен быть заполнен \"Раздел 2\"!\r",
                         [anyNonZero] { return anyNonZero("110"); }),
       {
           FarmMemberYears(F, ListMembers, page2, "П22_Д1", "П22_Д2"),
       },
       // The personal-record page is hidden in this form; its sums are asked about all the same.
       FarmSzv6SumsChecked(F, szv6),
       // The form names section 3 "Раздел 4" in these questions.
       FarmRecalcAgainstRow120(F, {.List = ListRazdel3,
                                   .Columns = cols,
                                   .FirstTotal = 2,
                                   .Section = "Раздела 4",
                                   .SectionName = "Раздел 4"})});
  return FarmCheckRun(F, table);
}

// --- the yearly step

namespace {

// LastYear lies one year below 2012, the earliest year CheckReport accepts, and GateText is the
// message that goes with that limit.
TFarmNextYear MakeNextYear() {
  // Every year of this form is refused: new years come through the 2015 form.
  TFarmNextYear n{
      .LastYear = 2011,
      .GateText =
          "\rНевозможно перевести расчет\rна следующий период!\r\rПостановлением\rПравления "
          "Пенсионного фонда России\rот 17.09.2015 №347п\rутверждена новая форма "
          "отчетности.\r",
      .Normalized = {}};
  // Cell names are built as R1s, the row, k and the column, so R1s150k3 is row 150, column 3. The
  // first three rules name the closing debt of row 150 as the source of the opening debt in row
  // 100, column by column: 75 in R1s150k3 would stand in R1s100k3. The star in R1s140k* is filled
  // from Rows, giving k3, k4 and k5. An empty Text with Set blanks the target, here the paid
  // amounts of the grid and the fields SU and NU.
  n.Carry = {{.Target = "R1s100k3", .Sources = {"R1s150k3"}},
             {.Target = "R1s100k4", .Sources = {"R1s150k4"}},
             {.Target = "R1s100k5", .Sources = {"R1s150k5"}},
             {.Target = "R1s140k*", .Act = TCarryAct::Set, .Text = "", .Rows = {"3", "4", "5"}},
             {.Target = "SU", .Act = TCarryAct::Set, .Text = ""},
             {.Target = "NU", .Act = TCarryAct::Set, .Text = ""}};
  return n;
}

} // namespace

// Built on the first call and then shared. The NextPeriod lambda of the edition asks for it when
// the action runs, so building the edition does not build these rules.
const TFarmNextYear &NextYear12a() {
  static const TFarmNextYear n = MakeNextYear();
  return n;
}

} // namespace pfrfarmcalc12a
