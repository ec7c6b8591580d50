/*
 * Runs the dialog for one cash register and holds the rules for its amounts. A caller fills the
 * window with RowSet, runs Execute and reads the result with Row; the OK button goes through
 * Validate, which turns the fields into a row and shows what KktRowFindings has to say about it.
 * The window has six fields, or eight with Section4, where the earlier and the current use of the
 * expense are added and amounts are whole roubles. KktRowFindings and KktRowLeft need no window,
 * so they can be applied to stored rows as well.
 */
#include "forms/envd/common/KktItem.h"

#include "forms/common/DateKeys.h"
#include "forms/envd/common/LineDialog.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace envd {

namespace {

// Name becomes the object name of the edit, and findings point to a field by that same text, so a
// renamed field has to be renamed in KktRowFindings too. Number is the line number shown in the
// six-field window, Number2018 the one shown with Section4.
struct TKktField {
  const char *Name, *Number, *Number2018, *Caption;
};

const char SumCaption[] =
    "Сумма расходов по приобретению экземпляра ККТ, уменьшающая ЕНВД (сумма расходов на один "
    "экземпляр ККТ не может превышать 18 000 рублей)";

// The order is fixed: the constructor takes the edits by index, uses the first six in both windows
// and treats those from index 5 on as amounts.
const TKktField Fields[] = {
    {"EditModel", "", "", "Наименование модели ККТ"},
    {"EditAddr", "", "", "Адрес и место установки ККТ"},
    {"EditNumZ", "1", "020", "Заводской номер модели ККТ"},
    {"EditNumR", "2", "030", "Регистрационный номер ККТ, присвоенный налоговым органом"},
    {"EditDateR", "3", "040", "Дата регистрации ККТ в налоговом органе"},
    {"EditSum", "4", "---", SumCaption},
    {"EditSumBef", "", "---", "...ранее использованная сумма (в предыдущие периоды)"},
    {"EditSumCur", "", "", "...используется в отчетном периоде"},
};

// The 2018 sums are whole roubles.
void WholeRoubles(QWidget *E) { TextSet(E, StrOfFloat(0, FloatOfStr(TextTrimmedOf(E)))); }

// A negative number is replaced by its difference with itself, which leaves the form of the zero
// to NumStrSub. KktRowLeft instead puts a plain "0".
std::string ZeroIfNegative(const std::string &X) {
  return X.starts_with("-") ? NumStrSub(X, X) : X;
}

} // namespace

TFormKKTitem::TFormKKTitem(QWidget *Owner, bool Section4Of)
    : TLxFormMain(Owner), Section4(Section4Of) {
  QGridLayout *grid = LineDialogFrame(this, "FormKKTitem", "Запись об экземпляре ККТ",
                                      [this] { return Validate(); });
  const size_t count = Section4 ? 8 : 6;
  std::array<QLineEdit *, 8> edits{};
  for (size_t i = 0; i < count; ++i) {
    const std::string caption =
        Section4 && i == 0 ? std::string(Fields[i].Caption) + " (010)" : Fields[i].Caption;
    auto *label = new QLabel(CpToQt(caption), this);
    label->setWordWrap(true);
    grid->addWidget(label, int(i) + 1, 0);
    // The last field shows a button in place of its line number; pressing it computes the amount
    // for this field.
    if (Section4 && i == 7) {
      ButtonSumCur = LxButtonMake(this, "ButtonSumCur", "050", "");
      grid->addWidget(ButtonSumCur, int(i) + 1, 1);
    } else {
      grid->addWidget(new QLabel(CpToQt(Section4 ? Fields[i].Number2018 : Fields[i].Number), this),
                      int(i) + 1, 1);
    }
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Fields[i].Name));
    EditUpperCaseSet(e);
    if (Section4 && i >= 5) {
      EditKeyPressSet(e, EditKeyDigits);
      EditExitSet(e, WholeRoubles);
    } else {
      EditExitSet(e, [](QWidget *E) { TextSet(E, StrToUpper(TextTrimmedOf(E))); });
    }
    grid->addWidget(e, int(i) + 1, 2);
    edits[i] = e;
  }
  EditModel = edits[0];
  EditAddr = edits[1];
  EditNumZ = edits[2];
  EditNumR = edits[3];
  EditDateR = edits[4];
  EditSum = edits[5];
  // The two extra edits, the button and LabelRemK3 are created only with Section4, so the other
  // methods test that flag before they touch the extra edits.
  if (Section4) {
    EditSumBef = edits[6];
    EditSumCur = edits[7];
    EditColourSet(EditSumBef, TLxFieldColour::ButtonFace);
    EditColourSet(EditSumCur, TLxFieldColour::MoneyGreen);
    connect(ButtonSumCur, &QPushButton::clicked, this, [this] { ButtonSumCurClick(); });
    auto *rem = new QLabel(
        CpToQt("ВНИМАНИЕ! В строке 050 указывается сумма расхода на ККТ, уменьшанная на ранее "
               "используемую часть. Кроме того эта сумма не должна превышать сумму ЕНВД, "
               "уменьшанную на расходы по другим ККТ."),
        this);
    rem->setObjectName(QStringLiteral("LabelRem"));
    rem->setWordWrap(true);
    grid->addWidget(rem, 9, 0, 1, 3);
    auto *k1 = new QLabel(CpToQt("\"ЕНВД\" - \"Сумма по прочим ККТ\" = "), this);
    k1->setObjectName(QStringLiteral("LabelRemK1"));
    k1->setAlignment(Qt::AlignRight);
    grid->addWidget(k1, 10, 0, 1, 2);
    LabelRemK3 = new QLabel(this);
    LabelRemK3->setObjectName(QStringLiteral("LabelRemK3"));
    grid->addWidget(LabelRemK3, 10, 2);
  } else {
    EditKeyPressSet(EditSum, EditKeyAmount);
  }
  LabelDateRinfo = new QLabel(this);
  LabelDateRinfo->setObjectName(QStringLiteral("LabelDateRinfo"));
  // Row 5 is the registration date: field index 4, with the fields starting in row 1. A field
  // inserted before it moves the date but not this label.
  grid->addWidget(LabelDateRinfo, 5, 3);
  kit::DateFieldSet(EditDateR, LabelDateRinfo);
  // The sum's caption of two lines' length wraps; the others stand on one line.
  CaptionsWhole(this, grid, 0, 330);
  // The fields come first, so the dialog opens on the model and Tab runs down the form; the
  // buttons follow the last field.
  QWidget *last = Section4 ? static_cast<QWidget *>(EditSumCur) : EditSum;
  for (const char *name : {"BitBtnOK", "BitBtnCancel"})
    if (auto *b = findChild<QPushButton *>(QString::fromLatin1(name))) {
      setTabOrder(last, b);
      last = b;
    }
  EditModel->setFocus();
}

void TFormKKTitem::RowSet(const TKktRow &R) {
  TextSet(EditModel, R.Model);
  TextSet(EditAddr, R.Address);
  TextSet(EditNumZ, R.NumZ);
  TextSet(EditNumR, R.NumR);
  TextSet(EditDateR, YMDToDateText(R.Date, ""));
  TextSet(EditSum, R.Sum);
  if (Section4) {
    TextSet(EditSumBef, R.Before);
    TextSet(EditSumCur, R.Now);
  }
}

// The counterpart of RowSet. A date that does not convert becomes "", which KktRowFindings then
// reports as missing, and the two Section 4 amounts stay empty in the six-field window.
TKktRow TFormKKTitem::Row() const {
  return {TextTrimmedOf(EditModel),
          TextTrimmedOf(EditAddr),
          TextTrimmedOf(EditNumZ),
          TextTrimmedOf(EditNumR),
          DateTextToYMD(TextTrimmedOf(EditDateR), ""),
          TextTrimmedOf(EditSum),
          Section4 ? TextTrimmedOf(EditSumBef) : std::string(),
          Section4 ? TextTrimmedOf(EditSumCur) : std::string()};
}

// Puts the fields into the form their exit handlers would give, so that text set by RowSet or a
// field not yet left is treated alike before it is shown or checked.
void TFormKKTitem::EditsTrim() {
  for (QLineEdit *e : {EditModel, EditAddr, EditNumZ, EditNumR, EditDateR})
    TextSet(e, StrToUpper(TextTrimmedOf(e)));
  if (!Section4) {
    TextSet(EditSum, StrToUpper(TextTrimmedOf(EditSum)));
    return;
  }
  for (QLineEdit *e : {EditSum, EditSumBef, EditSumCur})
    WholeRoubles(e);
}

// Sets the most this register may still take off the tax: tax 25000 with 18000 for the others
// leaves 7000, and a negative difference becomes zero. It writes to LabelRemK3, so the window must
// have been made with Section4.
void TFormKKTitem::LimitSet(const std::string &Tax, const std::string &Others) {
  Limit = ZeroIfNegative(NumStrSub(Tax, Others));
  LabelRemK3->setText(CpToQt("(" + Tax + " - " + Others + ") = " + Limit));
}

// Proposes the amount for the current period. The cap of 18000 comes before the subtraction and
// Limit after it: a sum of 20000 with 5000 used before and a Limit of 10000 goes 18000, 13000,
// 10000. In the other order the part above 18000 would hide some of the earlier use.
void TFormKKTitem::ButtonSumCurClick() {
  std::string r = TextTrimmedOf(EditSum);
  if (NumStrCompareSigned(r, "18000") > 0)
    r = "18000";
  r = ZeroIfNegative(NumStrSub(r, TextTrimmedOf(EditSumBef)));
  if (NumStrCompareSigned(r, Limit) > 0)
    r = Limit;
  TextSet(EditSumCur, r);
}

// For Section4 windows: the limit has to be known before the dialog opens, because the button
// compares with it.
bool TFormKKTitem::Execute(const std::string &Tax, const std::string &Others) {
  LimitSet(Tax, Others);
  return Execute();
}

bool TFormKKTitem::Execute() {
  EditsTrim();
  // The weekday beside the date is set here for the date already in the field, before the user has
  // edited anything.
  TextSet(LabelDateRinfo, kit::DateWeekdayOf(TextOf(EditDateR)));
  return UiModalShow(this) == mrOK;
}

// Collects all findings instead of stopping at the first, in the order they are to be shown; an
// empty result means no objection. With Address false a missing address is not reported. Exactly
// 18000 is still accepted, as the comparisons are strict.
std::vector<TKktFinding> KktRowFindings(const TKktRow &R, bool Address, bool Section4) {
  std::vector<TKktFinding> f;
  const auto missing = [&f](bool Missing, const char *Name, const char *Field) {
    if (Missing)
      f.push_back({"\rНе указан реквизит\r\"" + std::string(Name) + "\"!\r", Field});
  };
  missing(R.Model.empty(), "Наименование модели ККТ", "EditModel");
  if (Address)
    missing(R.Address.empty(), "Адрес и место установки ККТ", "EditAddr");
  missing(R.NumZ.empty(), "Заводской номер модели ККТ", "EditNumZ");
  missing(R.NumR.empty(), "Регистрационный номер ККТ...", "EditNumR");
  missing(YMDToDateText(R.Date, "").empty(), "Дата регистрации ККТ...", "EditDateR");
  if (R.Sum.empty())
    f.push_back({"\rНе указан реквизит\r\"Сумма расходов...\"\r", "EditSum"});
  if (NumStrCompareSigned(R.Sum, "18000") > 0)
    f.push_back(
        {"\r\"Сумма расходов...\"\rне может превышать 18000!\r\rУказано = \"" + R.Sum + "\"\r",
         "EditSum"});
  if (!Section4)
    return f;
  if (NumStrCompareSigned(R.Before, R.Sum) > 0)
    f.push_back({"\r\"...ранее использованная сумма\"\rне может превышать \"Сумму "
                 "расходов...\"!\r\rУказано = \"" +
                     R.Before + "\"," + "\rа \"Сумма расходов...\" = \"" + R.Sum + "\"\r",
                 "EditSum"});
  // What remains for this period: a sum of 15000 with 4000 used before leaves 11000, and a current
  // amount above that is reported. An earlier use larger than the sum leaves zero.
  const std::string rest = ZeroIfNegative(NumStrSub(R.Sum, R.Before));
  if (NumStrCompareSigned(R.Now, rest) > 0)
    f.push_back({"\r\"...используется в отчетном периоде\"\rне может превышать "
                 "остаток\r\r(\"Сумма расходов...\" - \"...ранее исп.\")!\r\rУказано = \"" +
                     R.Now + "\"," + "\rа Остаток = (" + R.Sum + " - " + R.Before + ") = \"" +
                     rest + "\"\r",
                 "EditSum"});
  if (NumStrCompareSigned(R.Now, "18000") > 0)
    f.push_back({"\r\"...используется в отчетном периоде\"\rне может превышать "
                 "18000!\r\rУказано = \"" +
                     R.Now + "\"\r",
                 "EditSumCur"});
  return f;
}

// Gives what remains of the expense for later periods, with at most 18000 of the sum counted. A
// sum of 20000 with 10000 used before and 3000 now gives 18000, then 8000, then 5000.
std::string KktRowLeft(const TKktRow &R) {
  // Each step below zero is a bare "0", whatever the decimals of the parts.
  const auto less = [](const std::string &A, const std::string &B) {
    // Cutting off at zero after each subtraction keeps an overdrawn first step from being carried
    // into the second.
    const std::string d = NumStrSub(A, B);
    return d.starts_with("-") ? std::string("0") : d;
  };
  const std::string most = NumStrCompareSigned(R.Sum, "18000") > 0 ? std::string("18000") : R.Sum;
  return less(less(most, R.Before), R.Now);
}

// Called by the OK button; false keeps the dialog open with the cursor in the field of the
// finding. Choosing "Оставить так" moves on to the next finding, so a row with accepted deviations
// still returns true. The address is demanded here in both windows.
bool TFormKKTitem::Validate() {
  EditsTrim();
  for (const TKktFinding &f : KktRowFindings(Row(), true, Section4))
    if (MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", f.Text) == mrOK) {
      // The field is found by its object name, so each name used in KktRowFindings must belong to
      // an edit that exists in this window.
      findChild<QLineEdit *>(QString::fromLatin1(f.Field))->setFocus();
      return false;
    }
  return true;
}

} // namespace envd
