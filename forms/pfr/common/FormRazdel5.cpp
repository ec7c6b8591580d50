/*
 * Builds the dialog for one student's row and checks it. The table ties each edit to its stored
 * key, and the constructor adds the exit handlers and the "<" button, which fills the total from
 * the four partial sums. ValuesCheck goes through the names and then the two certificates,
 * stopping at the first refusal; it does not look at the sums.
 */
#include "forms/pfr/common/FormRazdel5.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>

namespace pfr {

namespace {

// The payment edits that share the amount normalizer; the names must match those in the table of
// rows.
const std::vector<std::string> Sums = {"EditSumVsego", "EditBefore", "EditMonth1", "EditMonth2",
                                       "EditMonth3"};

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия", .Line = 0, .Key = "R5_Ф"},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 1, .Key = "R5_И"},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество", .Line = 2, .Key = "R5_О"},
    {.Label = "LabelCertificates",
     .Caption = "Сведения из справки (номер, дата), подтверждающей:", .Line = 3},
    {.Name = "EditSNum1", .Label = "LabelSNum1", .Caption = "- членство в студенческом отряде",
     .Line = 4, .Key = "R5_М1"},
    {.Name = "EditSDate1", .Info = "LabelSDate1Info", .Line = 4, .Column = 2,
     .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "R5_Д1", .Load = LxFieldValidDateLoad,
     .Save = LxFieldValidDateSave},
    {.Name = "EditSNum2", .Label = "LabelSNum2", .Caption = "- очную форму обучения", .Line = 5,
     .Key = "R5_М2"},
    {.Name = "EditSDate2", .Info = "LabelSDate2Info", .Line = 5, .Column = 2,
     .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "R5_Д2", .Load = LxFieldValidDateLoad,
     .Save = LxFieldValidDateSave},
    {.Label = "LabelSums",
     .Caption = "Суммы выплат и иных вознаграждений в пользу обучающегося (руб. коп.)", .Line = 6},
    {.Name = "EditSumVsego", .Label = "LabelSumVsego", .Caption = "Всего с начала расчетного периода",
     .Line = 7, .Keys = EditKeyAmount, .Key = "R5_У"},
    {.Name = "EditBefore", .Label = "LabelBefore", .Caption = "Предыдущий период", .Line = 8,
     .Keys = EditKeyAmount, .Key = "R5_у"},
    {.Label = "LabelMonths",
     .Caption = "в том числе за последние три месяца отчетного периода:", .Line = 9},
    {.Name = "EditMonth1", .Label = "LabelMonth1", .Caption = "1 месяц", .Line = 10,
     .Keys = EditKeyAmount, .Key = "R5_1"},
    {.Name = "EditMonth2", .Label = "LabelMonth2", .Caption = "2 месяц", .Line = 11,
     .Keys = EditKeyAmount, .Key = "R5_2"},
    {.Name = "EditMonth3", .Label = "LabelMonth3", .Caption = "3 месяц", .Line = 12,
     .Keys = EditKeyAmount, .Key = "R5_3"},
};
// clang-format on

} // namespace

const TPfrRowEdition Razdel5Edition2015{"Раздел 5", 460, 340, Rows};

TFormRazdel5::TFormRazdel5(const TPfrNumbers &Numbers, const TPfrRowEdition &Edition)
    : TFormPfrRow("FormRazdel5", Edition), Numbers(Numbers) {
  // Inside the lambda the plain name Numbers would mean the constructor's parameter, which is not
  // captured. The member is reached through this and lives as long as the dialog.
  ExitsSet(Sums, [this](QWidget *W) { this->Numbers.AmountNormalize(W); });
  TrimsSet({"EditName0", "EditName1", "EditName2", "EditSNum1", "EditSNum2"});
  auto *calc = LxButtonMake(PanelMain, "ButtonCalc", "<", "");
  Fields.Place(calc, 0, 7, 2);
  connect(calc, &QPushButton::clicked, this, [this] { ButtonCalcClick(); });
}

// Runs the rows' checks at once, here the weekday check of the two dates, instead of waiting for
// the user to edit them.
void TFormRazdel5::Prepare() { Fields.ChecksRun(); }

// Overwrites whatever the total held. A previous period of 1000 and months of 100, 200 and 300
// give 1600.
void TFormRazdel5::ButtonCalcClick() {
  Edit("EditSumVsego")
      ->setText(CpToQt(Numbers.Rules.NumStrSum4(Text("EditBefore"), Text("EditMonth1"),
                                                Text("EditMonth2"), Text("EditMonth3"))));
}

bool TFormRazdel5::ValuesCheck() {
  // The two dates are trimmed here as well, since the constructor's trimming list does not include
  // them. Trimming first makes a name of nothing but blanks count as empty.
  Trimmed({"EditName0", "EditName1", "EditName2", "EditSNum1", "EditSDate1", "EditSNum2",
           "EditSDate2"});
  const std::string caption = "Внимание";
  if (Text("EditName0").empty())
    return Refused(caption, "\rФамилия не указана!\r", Edit("EditName0"));
  if (Text("EditName1").empty())
    return Refused(caption, "\rИмя не указано!\r", Edit("EditName1"));
  // Surname and first name are required, but an empty patronymic is a question: if GoesBack
  // answers false, the check goes on to the certificates.
  if (Text("EditName2").empty() && GoesBack(caption, "\rОтчество не указано!\r", Edit("EditName2")))
    return false;
  // Both certificates are required, the first tested before the second. The explicit std::pair on
  // the first element gives the list its type, so the second can be written in plain braces.
  for (const auto &[number, date] :
       {std::pair{"EditSNum1", "EditSDate1"}, {"EditSNum2", "EditSDate2"}}) {
    if (Text(number).empty())
      return Refused(caption, "\rНомер указан неверно!\r", Edit(number));
    // The date is tested once its number is known to be filled, so the message concerns the
    // leftmost faulty edit of the line.
    if (!PfrDateTextValid(Text(date)))
      return Refused(caption, "\rДата указана неверно!\r", Edit(date));
  }
  return true;
}

} // namespace pfr
