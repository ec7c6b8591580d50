/*
 * Describes, checks and calculates the rows of Section 3, the recalculation of contributions for
 * earlier years. Razd3Edit gives a form the report year and runs it over one list row; the form
 * works from the description in Razd3Dialog, which ties the field rows to Razd3Check and
 * Razd3Calc. The calculator runs the check first, takes the rates by the year of the start date
 * and writes its totals into the sum fields. The list shows the same row through Razd3Columns, so
 * the keys there and in Rows must agree.
 */
#include "forms/pfr/PfrFarmCalc15a/Razd3.h"

#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrfarmcalc15a {

using namespace pfrfarm;

namespace {

const char *const Bases[] = {"1 - доначисление по актам проверок",
                             "2 - самостоятельное доначисление",
                             "3 - корректировка, не признаваемая ошибкой"};

using K = TLxFieldKind;
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "ComboBoxOsn", .Label = "LabelOsn", .Caption = "Основание", .Line = 0,
     .Kind = K::Combo, .Items = Bases, .Key = "R3_Осн", .Load = pfr::PfrComboCodeLoad,
     .Save = pfr::PfrComboCodeSave},
    {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия", .Line = 1, .Key = "R3_И0"},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 2, .Key = "R3_И1"},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество", .Line = 3, .Key = "R3_И2"},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Line = 4, .Check = FarmRowSnils, .Key = "R3_НС"},
    {.Name = "EditYearBorn", .Label = "LabelYearBorn", .Caption = "Год рождения", .Line = 5,
     .Keys = EditKeyDigits, .Key = "R3_ГР"},
    {.Name = "EditDateBegin", .Label = "LabelDateBegin", .Caption = "Дата начала периода",
     .Info = "LabelDateBeginInfo", .Line = 7, .Key = "R3_Д1", .Load = FarmRowDateLoad,
     .Save = FarmRowDateSave},
    {.Name = "EditDateEnd", .Label = "LabelDateEnd", .Caption = "Дата окончания периода",
     .Info = "LabelDateEndInfo", .Line = 8, .Key = "R3_Д2", .Load = FarmRowDateLoad,
     .Save = FarmRowDateSave},
    {.Label = "LabelPension", .Caption = "Суммы перерасчета страховых взносов на обязательное "
     "пенсионное страхование, (руб. коп.)", .Line = 9, .Column = 0, .Span = 2},
    {.Name = "EditPFR", .Label = "LabelPFR", .Caption = "начиная с 2014", .Line = 10,
     .Key = "R3_ПФР"},
    {.Label = "Label2010", .Caption = "2010-2013 гг.", .Line = 11, .Column = 0, .Span = 2},
    {.Name = "EditPenS", .Label = "LabelPenS", .Caption = "страховая", .Line = 12,
     .Key = "R3_ПФс"},
    {.Name = "EditPenN", .Label = "LabelPenN", .Caption = "накопительная", .Line = 13,
     .Key = "R3_ПФн"},
    {.Name = "EditOMS", .Label = "LabelOMS", .Caption = "Суммы перерасчета страховых взносов на "
     "обязательное медицинское страхование, (руб. коп.)", .Line = 14, .Key = "R3_ОМС"},
};

// clang-format on

const std::vector<std::string> Sums = {"EditPFR", "EditPenS", "EditPenN", "EditOMS"};

} // namespace

// The shared year table is used here and not MemberYears, whose two entries, 2015 and 2016, can't
// cover the years before the report year that this section accepts.
std::span<const TFarmYear> RecalcYears() { return FarmYears(); }

// Counted from one, the four sums are columns 9 to 12. The row 120 button and the check against
// row 120 in Tables.cpp address them by these numbers, so a column added or moved before them must
// be followed there.
const std::vector<TFarmColumn> &Razd3Columns() {
  using L = TLxTotalMode;
  static const std::vector<TFarmColumn> c = {
      {" Основание ", "R3_Осн", " 0000 ", 5, TFarmSort::Integer, L::Rows, TLxAlign::Center},
      {" Фамилия ", "R3_И0", " ШШШШШШШШШ ", 15, TFarmSort::Text, L::Rows},
      {" Имя ", "R3_И1", " ШШШШШШ "},
      {" Отчество ", "R3_И2", " ШШШШШШШШШ "},
      {" СНИЛС ", "R3_НС", " 000-000-000 00 "},
      {" Год рождения ", "R3_ГР", " 9999 "},
      {"Дата начала периода ", "R3_Д1", " 00.00.0000 ", 0, TFarmSort::Text, L::None, TLxAlign::Left,
       true},
      {"Дата окончания периода", "R3_Д2", " 00.00.0000 ", 0, TFarmSort::Text, L::None,
       TLxAlign::Left, true},
      FarmSumColumn("ПФР с 2014", "R3_ПФР", TFarmSort::None),
      FarmSumColumn("ПФР Страховая часть", "R3_ПФс", TFarmSort::None),
      FarmSumColumn("ПФР Накопительная часть", "R3_ПФн", TFarmSort::None),
      FarmSumColumn("ОМС", "R3_ОМС", TFarmSort::None),
  };
  return c;
}

// CalcLine 6 is the line that Rows leaves free between the birth year on 5 and the start date on
// 7; moving a field there would put both in one place.
const TFarmRaschetEdition &Razd3Dialog() {
  static const TFarmRaschetEdition e{
      .Rows = {"Перерасчет начислений страховых взносов", 400, 420, Rows},
      .Sums = Sums,
      .SumsNormalized = true,
      .Dates = {{"EditDateBegin", "LabelDateBeginInfo"}, {"EditDateEnd", "LabelDateEndInfo"}},
      .OKAtLeft = true,
      .CalcLine = 6,
      .Check = Razd3Check,
      .Calc = Razd3Calc};
  return e;
}

TFormRazd3::TFormRazd3() : TFormSmallRaschet("FormRazd3", Razd3Dialog()) {}

// Trims the text fields first, so that blanks alone count as empty, then stops at the first
// failure with the focus on the field at fault. Razd3Calc calls it too, so a rule added here also
// holds back the calculation.
bool Razd3Check(TFormSmallRaschet &D) {
  D.Trimmed({"EditName0", "EditName1", "EditName2", "EditSNILS", "EditYearBorn", "EditDateBegin",
             "EditDateEnd"});
  const auto fail = [&D](QWidget *Focus, const std::string &Text) {
    D.RefusedOK("Внимание", Text, Focus);
    return false;
  };
  const auto check = [&]() {
    std::string code;
    ComboCodeGet(D.Fields.Combo("ComboBoxOsn"), "", code);
    if (StrTrim(code).empty())
      return fail(D.Fields.Combo("ComboBoxOsn"), "\rНе указано \"Основание перерасчета\"!\r");
    const std::pair<const char *, const char *> need[] = {
        {"EditName0", "\rНе указана \"Фамилия\"!\r"},
        {"EditName1", "\rНе указано \"Имя\"!\r"},
        {"EditName2", "\rНе указано \"Отчество\"!\r"},
        {"EditSNILS", "\rНе указан \"Страховой номер индивидуального лицевого счета\"!\r"},
        {"EditYearBorn", "\rНе указан \"Год рождения\"!\r"}};
    for (const auto &[name, text] : need)
      if (D.Text(name).empty())
        return fail(D.Edit(name), text);
    // True means that the date must be refused: its year is the report year or later. For a 2015
    // report 20150301 gives true and 20141231 gives false.
    const auto before = [&D](const char *Name) {
      return NumStrCompare(StrLeft(D.Ymd(Name, ""), 4), D.ReportYear) >= 0;
    };
    // The tail starts with the closing quote that both messages using it leave open.
    const std::string later =
        "\" указана неверно!\r\rГод должен быть меньше: " + D.ReportYear + "!\r";
    if (D.Text("EditDateBegin").empty())
      return fail(D.Edit("EditDateBegin"), "\rНе указана \"Дата начала периода\"!\r");
    if (before("EditDateBegin"))
      return fail(D.Edit("EditDateBegin"), "\r\"Дата начала периода" + later);
    if (D.Text("EditDateEnd").empty())
      return fail(D.Edit("EditDateEnd"), "\rНе указана \"Дата окончания периода\"!\r");
    if (before("EditDateEnd"))
      return fail(D.Edit("EditDateEnd"), "\r\"Дата окончания периода" + later);
    // Dates in year-month-day form sort as plain text, so 20130401 > 20130331 needs no conversion.
    // The years must match because Razd3Calc looks up a single set of rates, by the start date's
    // year.
    const std::string s = D.Ymd("EditDateBegin", ""), e = D.Ymd("EditDateEnd", "");
    if (StrLeft(s, 4) != StrLeft(e, 4))
      return fail(D.Edit("EditDateBegin"), "\rВ полях \"Дата начала периода\" \rи \"Дата "
                                           "окончания периода\"\rгод должен быть одинаковым!\r");
    if (s > e)
      return fail(D.Edit("EditDateBegin"), "\r\"Дата начала периода\" не может быть\rбольше "
                                           "\"Даты окончания периода\"!\r");
    return true;
  };
  // The result is held back so that the sums are normalized after a failed check as well.
  const bool ok = check();
  D.Normalized(Sums, EditAmountNormalize);
  return ok;
}

void Razd3Calc(TFormSmallRaschet &D) {
  if (!Razd3Check(D))
    return;
  // All four sums are emptied, not only those about to be filled: a period moved from 2013 to 2014
  // would otherwise keep its old insurance and funded parts beside the new single sum. A year
  // refused below also leaves them without their former amounts.
  for (const std::string &s : Sums)
    TextSet(D.Edit(s), "");
  D.Normalized(Sums, EditAmountNormalize);
  const int year = IntOfStr(StrLeft(D.Ymd("EditDateBegin", ""), 4));
  const TFarmYear *y = FarmYearOf(RecalcYears(), year);
  std::vector<std::string> lines = {"Год=" + StrOfInt(year)};
  // The null test must stay first, since the factor is read through the same pointer.
  if (!y || y->PensionFactor == 0 || year < 2012) {
    MsgCancelTextLast("Сообщение", "Вернуться",
                      "\rРасчет ведется только для годов с 2012 по 2016!\r");
    return;
  }
  // Those born in 1966 or earlier take the Pension and Funded rates, those born in 1967 or later
  // the Young pair.
  const bool old = IntOfStr(D.Text("EditYearBorn")) < 1967;
  const std::string pi = old ? y->Pension : y->PensionYoung;
  const std::string pn = old ? y->Funded : y->FundedYoung;
  lines.push_back("МРОТ=" + y->Mrot);
  lines.push_back("Год рождения=" + D.Text("EditYearBorn"));
  std::vector<TFarmFund> funds;
  std::vector<std::string> targets;
  // Up to 2013 the pension contribution is two sums, from 2014 it is one. In both branches funds
  // and targets must keep the same order and length, because the totals are matched to fields by
  // position alone: for 2013 index 2 is the medical fund and EditOMS, for 2014 that is index 1.
  if (year <= 2013) {
    lines.push_back("Ставка ПФР(страхов.)=" + pi + "%");
    lines.push_back("Ставка ПФР(накопит.)=" + pn + "%");
    lines.push_back("Ставка ФФОМС=" + y->Medical + "%");
    funds = {{"ПФР(страхов.)", y->Mrot, pi, TFarmOrder::RateFirst, y->PensionFactor},
             {"ПФР(накопит.)", y->Mrot, pn, TFarmOrder::DaysFirst, y->PensionFactor},
             {"ФФОМС", y->Mrot, y->Medical, TFarmOrder::DaysFirst}};
    targets = {"EditPenS", "EditPenN", "EditOMS"};
  } else {
    lines.push_back("Ставка ПФР=" + pi + "%");
    lines.push_back("Ставка ФФОМС=" + y->Medical + "%");
    funds = {{"ПФР", y->Mrot, pi, TFarmOrder::RateFirst, y->PensionFactor},
             {"ФФОМС", y->Mrot, y->Medical, TFarmOrder::DaysFirst}};
    targets = {"EditPFR", "EditOMS"};
  }
  const TFarmContrib c = ContributionsOfPeriod(D.Ymd("EditDateBegin", D.ReportYear + "0101"),
                                               D.Ymd("EditDateEnd", D.ReportYear + "1231"), funds);
  lines.insert(lines.end(), c.Lines.begin(), c.Lines.end());
  for (size_t i = 0; i < targets.size(); ++i)
    TextSet(D.Edit(targets[i]), c.Totals[i]);
  InfoShow("Выполнен расчет...", "Закрыть", lines);
}

// The report year must be set before Execute, since the check compares both dates with it and
// quotes it in its messages.
bool Razd3Edit(TFarmMain &F, TLxBInfo &Row) {
  TFormRazd3 d;
  d.ReportYear = FarmPadded(F.Text("EditYear"), 4);
  return d.Execute(Row);
}

} // namespace pfrfarmcalc15a
