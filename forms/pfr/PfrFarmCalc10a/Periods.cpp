/*
 * Keeps the list of activity periods: its columns, the dialog for one row, and the functions that
 * propose and edit a period. A row holds its dates year first under two keys, while the dialog
 * shows and checks them as day, month and year. Both the proposal and the check depend on the
 * report year, which is read from EditYear on the main form and has to reach the dialog before it
 * runs.
 */
#include "forms/pfr/PfrFarmCalc10a/Periods.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRaschet.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLabel>

namespace pfrfarmcalc10a {

using namespace pfrfarm;

namespace {

// MainXml.cpp and Print.cpp spell out the same two keys, so a change here has to be made there as
// well.
const char *const StartKey = "П21_Д1";
const char *const EndKey = "П21_Д2";

// clang-format off
const TLxFieldRow PeriodRows[] = {
    {.Name = "EditDateBegin", .Label = "LabelDateBegin", .Caption = "Дата начала периода",
     .Info = "LabelDateBeginInfo", .Line = 0, .Keys = DateKeyFilter, .Key = StartKey,
     .Load = FarmRowDateLoad, .Save = FarmRowDateSave},
    {.Name = "EditDateEnd", .Label = "LabelDateEnd", .Caption = "Дата окончания периода",
     .Info = "LabelDateEndInfo", .Line = 1, .Keys = DateKeyFilter, .Key = EndKey,
     .Load = FarmRowDateLoad, .Save = FarmRowDateSave},
};
// clang-format on

const char *const DateEdits[][2] = {{"EditDateBegin", "LabelDateBeginInfo"},
                                    {"EditDateEnd", "LabelDateEndInfo"}};

} // namespace

const std::vector<TFarmColumn> &PeriodColumns() {
  using L = TLxTotalMode;
  static const std::vector<TFarmColumn> c = {{"Дата начала периода ", StartKey, " 00.00.0000 ", 50,
                                              TFarmSort::Text, L::Rows, TLxAlign::Left, true},
                                             {"Дата окончания периода", EndKey, " 00.00.0000 ", 50,
                                              TFarmSort::Text, L::None, TLxAlign::Left, true}};
  return c;
}

TFormSmallPeriod::TFormSmallPeriod()
    : TFormPfrRow("FormSmallPeriod",
                  {"Период осуществления трудовой деятельности", 360, 160, PeriodRows}) {
  for (const auto &[edit, note] : DateEdits) {
    QLineEdit *e = Edit(edit);
    auto *label = findChild<QLabel *>(CpToQt(note));
    if (label)
      label->setText(CpToQt("___"));
    // The edit and its label are captured by value, since the loop's variables are gone when the
    // signal comes. With this as context the connection ends with the dialog.
    connect(e, &QLineEdit::textChanged, this, [e, label] {
      if (label)
        label->setText(CpToQt(WeekdayNameOfDate(TextOf(e), "ДД.ММ.ГГГГ")));
    });
  }
}

// Works from the fields' present text and does not wait for a signal: textChanged is not emitted
// when a field is given the text it already holds.
void TFormSmallPeriod::Prepare() {
  for (const auto &[edit, note] : DateEdits)
    if (auto *label = findChild<QLabel *>(CpToQt(note)))
      label->setText(CpToQt(WeekdayNameOfDate(TextOf(Edit(edit)), "ДД.ММ.ГГГГ")));
}

// The dates as they stand: one with a blank about it is no date, and the field keeps it.
bool TFormSmallPeriod::DatesCheck() {
  // The checks build on each other: the text is turned round to year first only once it is known
  // to be a date. For report year 2011, "01.02.2010" becomes "20100201" and is refused for its
  // first four characters.
  const auto date = [this](const char *Name, const std::string &What) {
    const std::string t = Text(Name);
    if (t.empty())
      return RefusedOK("Внимание", "\rНе указана \"" + What + "\"!\r", Edit(Name));
    if (!pfr::PfrDateTextValid(t))
      return RefusedOK("Внимание", "\r\"" + What + "\" указана неверно!\r", Edit(Name));
    if (StrLeft(DateTextToYMD(t, ""), 4) != ReportYear)
      return RefusedOK("Внимание", "\rОтчетный год: " + ReportYear + "!\r", Edit(Name));
    return true;
  };
  if (!date("EditDateBegin", "Дата начала периода") ||
      !date("EditDateEnd", "Дата окончания периода"))
    return false;
  // Year-first texts of equal length compare as dates do: "20110301" stands before "20110315".
  // Equal dates pass, so a period may be a single day.
  if (DateTextToYMD(Text("EditDateEnd"), "") < DateTextToYMD(Text("EditDateBegin"), ""))
    return RefusedOK("Внимание", "\r\"Дата окончания периода\" меньше \"Даты начала\"!\r",
                     Edit("EditDateEnd"));
  return true;
}

// The year is padded, not completed to a century: "11" gives "0011".
std::string ReportYearOf(TFarmMain &F) {
  return StrPadLeft(StrOfInt(IntOfStr(F.Text("EditYear"))), '0', 4);
}

void PeriodPropose(TFarmMain &F, TLxBInfo &Row) {
  const std::string year = ReportYearOf(F);
  // After a selected row the day after its end, or its end itself when that is no date (an
  // empty end proposes no start).
  const std::string end = Row.FieldGet(EndKey, "");
  // The old end must be read before EndKey is overwritten below. With a selected row ending
  // "20110331" the proposal is "20110401" to "20111231"; with none selected it starts at
  // "20110101".
  const bool selected = F.List(ListPeriods).Selected() >= 0;
  Row.FieldSet(StartKey, selected ? YMDPlusDays(end, 1, end) : year + "0101");
  Row.FieldSet(EndKey, year + "1231");
}

void PeriodYearTake(TFarmMain &F) { F.Host.Globals().Year = ReportYearOf(F); }

bool PeriodEdit(TFarmMain &F, TLxBInfo &Row) {
  TFormSmallPeriod d;
  // Left empty, ReportYear would match no date's first four characters, and DatesCheck would
  // refuse every period.
  d.ReportYear = ReportYearOf(F);
  PeriodYearTake(F);
  return d.Execute(Row);
}

} // namespace pfrfarmcalc10a
