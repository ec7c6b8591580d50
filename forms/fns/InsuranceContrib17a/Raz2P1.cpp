/*
 * Edits one member's entry as a list of ten texts and works out the member's pension and medical
 * contributions for the calculation year. ValuesSet fills the fields, Run stores the year and
 * shows the window, and ValuesGet reads the fields back in the same order. ContributionsCalc takes
 * the dates from the fields and the year from Year, so Year has to be set before it is called, as
 * Run does. The 090 button puts its results into the read-only sum fields; saving computes them
 * again and asks when they differ.
 */
#include "forms/fns/InsuranceContrib17a/Raz2P1.h"

#include "forms/common/DateKeys.h"
#include "forms/fns/InsuranceContrib17a/EditorButtons.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace insurancecontrib17a {

namespace {

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditNameF", .Label = "LabelNameF", .Caption = "010 Фамилия", .Line = 0, .Flags = LxUpper},
    {.Name = "EditNameI", .Label = "LabelNameI", .Caption = "020 Имя", .Line = 1, .Flags = LxUpper},
    {.Name = "EditNameO", .Label = "LabelNameO", .Caption = "030 Отчество", .Line = 2, .Flags = LxUpper},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "040 ИНН", .Info = "LabelINNInfo", .Hint = "Индивидуальный номер налогоплательщика", .Line = 3, .Keys = EditKeyDigits, .Check = LxFieldInn12},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "050 СНИЛС", .Info = "LabelSNILSinfo", .Hint = "Страховой номер индивидуального лицевого счета", .Line = 4, .Check = LxFieldSnils},
    {.Name = "EditBornYear", .Label = "LabelBornYear", .Caption = "060 Год рождения", .Line = 5, .Keys = EditKeyDigits},
    {.Label = "LabelPeriod", .Caption = "Период членства в крестьянском (фермерском) хозяйстве в расчетный период", .Line = 6},
    {.Name = "EditDMY1", .Label = "LabelDMY1", .Caption = "070 Дата начала", .Info = "LabelDMY1info", .Line = 7, .Keys = DateKeyFilter, .Check = LxFieldWeekday},
    {.Name = "EditDMY2", .Label = "LabelDMY2", .Caption = "080 Дата окончания", .Info = "LabelDMY2info", .Line = 9, .Keys = DateKeyFilter, .Check = LxFieldWeekday},
    {.Label = "Label090", .Caption = "090 Начислено страховых взносов (руб.)", .Line = 11},
    {.Name = "EditOPS", .Label = "LabelOPS", .Caption = "ОПС (1)", .Line = 12},
    {.Name = "EditOMS", .Label = "LabelOMS", .Caption = "ОМС (2)", .Line = 13},
};
// clang-format on
const char *const Names[] = {"EditNameF",    "EditNameI", "EditNameO", "EditINN", "EditSNILS",
                             "EditBornYear", "EditDMY1",  "EditDMY2",  "EditOPS", "EditOMS"};

std::string Cents(long double X) { return StrOfFloat(2, X); }

// Month counts from 1. February has 29 days in 2016 and 2000 but 28 in 2018 and 1900; the result
// is the divisor of a partial month's share.
int DaysOfMonth(int Year, int Month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
  return Month == 2 && leap ? 29 : days[(Month - 1) % 12];
}

} // namespace

TFormRaz2P1::TFormRaz2P1(QWidget *Owner) : TLxFormMain(Owner), Fields(this) {
  setObjectName(QStringLiteral("FormRaz2P1"));
  setWindowTitle(CpToQt("Раздел 2. Приложение 1..."));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(CpToQt("Сведения о члене крестьянского (фермерского) хозяйства"), this));
  auto *host = new QWidget(this);
  layout->addWidget(host, 1);
  Fields.Build(Rows, {host});
  Button090 = LxButtonMake(host, "Button090", "090", "");
  Fields.Place(Button090, 0, 12, 3);
  // The weekday of each date stands under its field, on the line left free for it.
  auto *grid = static_cast<QGridLayout *>(host->layout());
  for (const char *name : {"EditDMY1", "EditDMY2"}) {
    const TLxField *f = Fields.Find(name);
    grid->removeWidget(f->Info);
    grid->addWidget(f->Info, f->Row->Line + 1, f->Row->Column);
  }
  for (const char *name : {"EditOPS", "EditOMS"}) {
    QLineEdit *e = Fields.Edit(name);
    // Typing cannot change the sums: they come from the entry or from Button090Click.
    e->setReadOnly(true);
    EditExitSet(e, [](QWidget *Edit) { EditAmountNormalize(Edit); });
    // "*" or "+" moves on.
    EditKeyPressSet(e, [this](QWidget *Edit, char &Key) {
      if (Key != '*' && Key != '+') {
        EditKeyAmount(Edit, Key);
        return;
      }
      // The key is cleared so that the sign itself does not count as input.
      Key = 0;
      FocusNext(Edit);
    });
  }
  // A year typed as 75 becomes "0075", which is why the check at saving tests the number and not
  // the length of the text.
  EditExitSet(Fields.Edit("EditBornYear"), [](QWidget *Edit) {
    TextSet(Edit, StrPadLeft(StrOfInt(IntOfStr(TextOf(Edit))), '0', 4));
  });
  for (const char *name : {"EditDMY1", "EditDMY2"})
    EditExitSet(Fields.Edit(name), [](QWidget *Edit) { TextTrim(Edit); });
  connect(Button090, &QPushButton::clicked, this, [this] { Button090Click(); });
  layout->addWidget(
      EditorButtonsPanel(this, [this] { return BitBtnOKClick(); },
                         {.CancelRight = 4, .SaveBesideCancel = true, .SaveDefault = true}));
}

// Places 6 and 7 of Names are the two dates: they arrive as YYYYMMDD and stand in the fields as
// date texts. A list shorter than Names leaves the remaining fields blank.
void TFormRaz2P1::ValuesSet(const std::vector<std::string> &Values) {
  for (size_t k = 0; k < std::size(Names); ++k) {
    const std::string v = StrTrim(k < Values.size() ? Values[k] : "");
    TextSet(Fields.Edit(Names[k]), k == 6 || k == 7 ? YMDToDateText(v, "") : v);
  }
}

// The mirror of ValuesSet: the place of a text in the result is its place in Names, so reordering
// Names would change the meaning of stored entries.
std::vector<std::string> TFormRaz2P1::ValuesGet() {
  std::vector<std::string> v;
  for (size_t k = 0; k < std::size(Names); ++k) {
    const std::string t = TextTrimmedOf(Fields.Edit(Names[k]));
    v.push_back(k == 6 || k == 7 ? DateTextToYMD(t, "") : t);
  }
  return v;
}

// Year comes first because both the button and the saving check compute from it. The leaving
// handlers are run by hand, since filling the fields from the program moves no focus.
bool TFormRaz2P1::Run(const std::string &Year_) {
  Year = Year_;
  Fields.ChecksRun();
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  return UiModalShow(this) == mrOK;
}

// Cuts the membership to the calculation year, then adds up whole months and the day shares of
// partial ones. Both results are cleared first, so the early return for an unsupported year leaves
// them empty.
void TFormRaz2P1::ContributionsCalc(bool ShowList, std::string &OPS, std::string &OMS) {
  OPS.clear();
  OMS.clear();
  const int year = IntOfStr(Year);
  const bool known = year == 2017 || year == 2018;
  const std::string w = year == 2017 ? "7500" : year == 2018 ? "Не используется" : "";
  std::vector<std::string> lines = {"МРОТ=" + w};
  const std::string pension = known ? "26" : "", medical = known ? "5.1" : "";
  lines.push_back("Ставка ПФР=" + pension + "%");
  lines.push_back("Ставка ФФОМС=" + medical + "%");
  std::string yearOPS, yearOMS;
  if (year == 2017) {
    // For 2017 this gives 7500 * 26 / 100 * 12 = 23400.00 and 7500 * 5.1 / 100 * 12 = 4590.00. For
    // 2018 the yearly sums are fixed and w serves only as a text in the list.
    yearOPS = Cents(FloatOfStr(w) * 26 / 100 * 12);
    yearOMS = Cents(FloatOfStr(w) * FloatOfStr("5.1") / 100 * 12);
  } else if (year == 2018) {
    yearOPS = "26545";
    yearOMS = "5840";
  }
  lines.push_back("Сумма взносов ОПС (годовая)=" + yearOPS);
  lines.push_back("Сумма взносов ОМС (годовая)=" + yearOMS);
  lines.push_back("Год рождения=" + TextTrimmedOf(Fields.Edit("EditBornYear")));
  if (!known) {
    if (ShowList)
      MsgOKTextLast("Сообщение", "Вернуться",
                    "\rРасчет ведется только для годов с 2017 по 2018!\r");
    return;
  }
  std::string totOPS, totOMS;
  lines.push_back(std::string(30, '='));
  const std::string y = Year;
  std::string d1 = DateTextToYMD(TextTrimmedOf(Fields.Edit("EditDMY1")), "");
  std::string d2 = DateTextToYMD(TextTrimmedOf(Fields.Edit("EditDMY2")), "");
  // YYYYMMDD texts compare in date order. With the year 2018 a start of 20170310 becomes 20180101
  // and a blank end becomes 20181231.
  if (d1.empty() || d1 < y + "0101")
    d1 = y + "0101";
  if (d2.empty() || d2 > y + "1231")
    d2 = y + "1231";
  lines.push_back("Период: " + YMDToDateText(d1, "") + "-" + YMDToDateText(d2, ""));
  const int y1 = IntOfStr(d1.substr(0, 4)), m1 = IntOfStr(d1.substr(4, 2)),
            day1 = IntOfStr(d1.substr(6, 2));
  const int y2 = IntOfStr(d2.substr(0, 4)), m2 = IntOfStr(d2.substr(4, 2)),
            day2 = IntOfStr(d2.substr(6, 2));
  // A share is rounded to two decimals before it is added, so the totals agree with the lines
  // shown. For 2018, 17 of 31 days give 26545 / 12 * 17 / 31 = 1213.08.
  const auto part = [&](int Month, int Days, int N) {
    const std::string ops = Cents(FloatOfStr(yearOPS) / 12 * Days / N);
    const std::string oms = Cents(FloatOfStr(yearOMS) / 12 * Days / N);
    lines.push_back("Месяц=" + StrPadLeft(StrOfInt(Month), '0', 2) + " Дней=" + StrOfInt(Days) +
                    "/" + StrOfInt(N));
    lines.push_back("ОПС=" + ops);
    lines.push_back("ОМС=" + oms);
    totOPS = NumStrAdd(totOPS, ops);
    totOMS = NumStrAdd(totOMS, oms);
  };
  // Both ends count: the 10th to the 20th is 11 days, and a whole month comes out as N / N.
  if (m1 == m2)
    part(m1, day2 - day1 + 1, DaysOfMonth(y1, m1));
  else {
    // The months as the dates write them ("01"); one moved past a partial month is written
    // as its number.
    int from = m1, to = m2;
    std::string fromText = d1.substr(4, 2), toText = d2.substr(4, 2);
    // From 15.01.2018 to the year's end January has 31 - 15 + 1 = 17 days and from becomes 2.
    // December is whole, so 12 - 2 + 1 = 11 full months remain, 24332.92 for pension; with
    // January's 1213.08 the total is 25546.00.
    if (day1 != 1) {
      const int n = DaysOfMonth(y1, m1);
      part(m1, n - day1 + 1, n);
      fromText = StrOfInt(++from);
    }
    const int n2 = DaysOfMonth(y2, m2);
    if (day2 != n2) {
      part(m2, day2, n2);
      toText = StrOfInt(--to);
    }
    const int full = to - from + 1;
    // Two neighbouring partial months leave nothing between them: 15.01 to 20.02 moves from to 2
    // and to to 1, so full is 0.
    if (full > 0) {
      lines.push_back("Полных месяцев=" + StrOfInt(full) + " (" + fromText + "-" + toText + ")");
      const std::string ops = Cents(FloatOfStr(yearOPS) / 12 * full);
      const std::string oms = Cents(FloatOfStr(yearOMS) / 12 * full);
      lines.push_back("ОПС=" + ops);
      lines.push_back("ОМС=" + oms);
      totOPS = NumStrAdd(totOPS, ops);
      totOMS = NumStrAdd(totOMS, oms);
    }
  }
  lines.push_back(std::string(30, '='));
  OPS = Cents(FloatOfStr(totOPS));
  OMS = Cents(FloatOfStr(totOMS));
  lines.push_back("ИТОГО ОПС=" + OPS);
  lines.push_back("ИТОГО ОМС=" + OMS);
  if (ShowList)
    InfoShow("Выполнен расчет...", "Закрыть", lines);
}

void TFormRaz2P1::Button090Click() {
  std::string ops, oms;
  ContributionsCalc(true, ops, oms);
  TextSet(Fields.Edit("EditOPS"), ops);
  TextSet(Fields.Edit("EditOMS"), oms);
}

bool TFormRaz2P1::BitBtnOKClick() {
  // A field that still has the focus has not been left yet, so the leaving handlers are run before
  // anything is read.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  for (const char *name :
       {"EditNameF", "EditNameI", "EditNameO", "EditINN", "EditSNILS", "EditBornYear"})
    TextTrim(Fields.Edit(name));
  const std::pair<bool, std::pair<const char *, const char *>> checks[] = {
      {TextTrimmedOf(Fields.Edit("EditNameF")).empty(),
       {"Не заполнено поле \"Фамилия\"!", "EditNameF"}},
      {TextTrimmedOf(Fields.Edit("EditNameI")).empty(),
       {"Не заполнено поле \"Имя\"!", "EditNameI"}},
      {IntOfStr(TextOf(Fields.Edit("EditBornYear"))) == 0,
       {"Не заполнено поле \"Год рождения\"!", "EditBornYear"}},
  };
  // The first failing row is reported, its field gets the focus and the editor stays open; the
  // order of checks is the order of the messages.
  for (const auto &[fails, what] : checks)
    if (fails) {
      MsgOKTextLast("Внимание! Ошибка!", "Вернуться", std::string("\r") + what.first + "\r");
      Fields.Edit(what.second)->setFocus();
      return false;
    }
  // Computed without the list, from the dates as they stand now: a date changed after the button
  // was pressed shows up as a difference below.
  std::string ops, oms;
  ContributionsCalc(false, ops, oms);
  const std::pair<const char *, std::pair<const char *, std::string>> sums[] = {
      {"ОПС", {"EditOPS", ops}}, {"ОМС", {"EditOMS", oms}}};
  for (const auto &[name, field] : sums) {
    const std::string value = TextTrimmedOf(Fields.Edit(field.first));
    // The sums are compared as numbers, not as texts. The OK answer carries the caption
    // "Вернуться", so mrOK keeps the editor open and the other answer accepts the differing sum.
    if (NumStrCompareSigned(value, field.second) != 0 &&
        MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так",
                            std::string("\rЗнчение реквизита \"") + name +
                                "\"\rНЕ соответствует расчетному!\r\r" + value + " <> " +
                                field.second + "\r") == mrOK) {
      Fields.Edit(field.first)->setFocus();
      return false;
    }
  }
  return true;
}

} // namespace insurancecontrib17a
