// The row dialogs of the calculations driven by the scripted user: what each refuses and
// accepts, and that the entry gets values back only on "Сохранить".
#include "forms/pfr/common/FormRazd501.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/FormRazdel5.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace pfr;

// The 2015 window's reading of amounts, which its dialogs take.
const TPfrNumbers Numbers2015 = {NumRulesStandard, false};

// The scripted user is one object reached through Get(), so a step left over from one test would
// meet the next one's dialogs. A test queues the dialog's step first and the answers to its boxes
// after it, because the boxes open while that step is still inside ClickButton. The number of
// queued answers therefore has to match the number of boxes the clicks bring up.
class PfrRowDialogTest : public ::testing::Test {
protected:
  void SetUp() override { LxMsgInstall(); }
  void TearDown() override {
    // EXPECT rather than ASSERT, so that Reset still runs after a failure. A pending step here
    // means that a dialog or box the test counted on did not open.
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // A box's text goes to Boxes; it is answered Result.
  TScriptedUser::TStep Box(int Result = mrCancel) {
    // The step keeps a pointer to the fixture, so it has to run before the test object is gone.
    // Line breaks become \r because the expected texts are written with \r.
    return [this, Result](QDialog *b) {
      Boxes.push_back(StrCharReplace(LabelText(b, "Label1"), '\n', '\r'));
      b->done(Result);
    };
  }
  // The next boxes with this caption, answered in turn: mrCancel is the one button of a stop
  // box and "Оставить так" of a question, mrOK its "Вернуться".
  void BoxesAnswered(const char *Caption, std::initializer_list<int> Results) {
    for (int result : Results)
      User().In(Caption).Then(Box(result));
  }
  static void Choose(QDialog *d, const char *Combo, int Index) {
    // The cast is unchecked: Combo must name a combo box of this dialog. Index counts from 0, and
    // -1 clears the choice.
    static_cast<QComboBox *>(ChildNamed(d, Combo))->setCurrentIndex(Index);
  }
  static std::string TextOf(QDialog *d, const char *Edit) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(d, Edit))->text());
  }
  using TList = std::vector<std::string>;
  // The values of the entry's keys, "-" for a missing one.
  static TList Values(TLxBInfo &Row, const TList &Keys) {
    TList values;
    for (const std::string &key : Keys)
      values.push_back(Row.FieldGet(key, "-"));
    return values;
  }
  // Box texts in the order they appeared, so comparing the whole list checks the order of the
  // refusals as well as their wording.
  std::vector<std::string> Boxes;
};

const char *const Sums =
    "\rНе указаны суммы!\r\rСуммы доначисленных страховых взносов\rдолжны быть указаны "
    "обязательно!\r";
const char *const Year =
    "\rЗначение поля \"Год\" указано неверно!\r\rГод периода, за который выявлены и\r"
    "доначислены страховые взносы\rне может быть меньше 2010!\r";

TEST_F(PfrRowDialogTest, Razdel4KeepsAnEarlyYearOnRequestButNeedsAnAmount) {
  TLxBInfo row;
  // The first OK asks about 2009, is told to keep it, and then stops at the missing amounts. The
  // second OK, with 100 typed, asks about the year again, since the earlier answer is not
  // remembered, and then accepts. That makes three boxes: Year, Sums, Year.
  User().In("FormRazdel4").Then([](QDialog *d) {
    EXPECT_EQ(TextOf(d, "EditPenN"), "0.00"); // amounts show two decimals
    Choose(d, "ComboBoxOsn", 2);
    TypeInto(d, "EditYear", " 2009 ");
    Choose(d, "ComboBoxMonth", 2);
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditPenS", "100");
    ClickButton(d, "BitBtnOK");
  });
  BoxesAnswered("Внимание", {mrCancel, mrCancel, mrCancel});
  TFormRazdel4 dialog(Numbers2015, true);
  ASSERT_TRUE(dialog.Execute(row));
  EXPECT_EQ(Boxes, (std::vector<std::string>{Year, Sums, Year}));
  // The codes are one more than the combo index: index 2 is stored as "3" for the basis and as
  // "03" for the month. The typed 100 comes back as "100.00", and an amount nobody touched as
  // "0.00".
  EXPECT_EQ(Values(row, {"R4_Осн", "R4_Г", "R4_М", "R4_ПФс", "R4_ОМС"}),
            (TList{"3", "2009", "03", "100.00", "0.00"}));
}

// Leaving the year takes the integer value of its trimmed text: a pasted " 2013 " stays 2013,
// an emptied year becomes 0.
TEST_F(PfrRowDialogTest, Razdel4YearLeftAsTheValueOfItsTrimmedText) {
  TLxBInfo row;
  User().In("FormRazdel4").Then([](QDialog *d) {
    auto *year = static_cast<QLineEdit *>(ChildNamed(d, "EditYear"));
    // Focus events reach the edit only in an active window, and the year is rewritten on losing
    // focus, so the test waits for activation before it starts.
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    // The first element is spelled as std::pair to fix the list's type; the bare braces after it
    // could not be deduced on their own. "0201" shows that the value goes through an integer,
    // which drops the leading zero.
    for (const auto &[pasted, left] : {std::pair{" 2013 ", "2013"}, {"", "0"}, {"0201", "201"}}) {
      year->setFocus();
      year->setText(CpToQt(pasted));
      // Losing the focus is what triggers the rewriting; setText alone would leave the pasted text
      // as it is.
      year->clearFocus();
      QTest::qWait(0);
      EXPECT_EQ(TextOf(d, "EditYear"), left) << pasted;
    }
    ClickButton(d, "BitBtnCancel");
  });
  TFormRazdel4 dialog(Numbers2015, true);
  EXPECT_FALSE(dialog.Execute(row));
}

TEST_F(PfrRowDialogTest, Razdel4RefusesInOrderAndCancelGivesNothingBack) {
  TLxBInfo row;
  // The stored codes do not map to indexes alike: basis "2" selects index 1 and month "11" index
  // 10, while R4_Код "1" selects index 1, so that combo counts from zero. The amount is stored as
  // "5.5" on purpose, because the dialog shows "5.50" and a write-back after Cancel would be
  // noticed.
  row.FieldSet("R4_Осн", "2");
  row.FieldSet("R4_Код", "1");
  row.FieldSet("R4_Г", "2014");
  row.FieldSet("R4_М", "11");
  row.FieldSet("R4_ПФ", "5.5");
  User().In("FormRazdel4").Then([](QDialog *d) {
    auto *basis = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"));
    EXPECT_EQ(basis->currentIndex(), 1);
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxKod"))->currentIndex(), 1);
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxMonth"))->currentIndex(), 10);
    EXPECT_EQ(TextOf(d, "Edit2014"), "5.50");
    // The steps break one field at a time: no basis gives the first box, and a restored basis with
    // no month gives the second.
    basis->setCurrentIndex(-1);
    ClickButton(d, "BitBtnOK");
    basis->setCurrentIndex(0);
    Choose(d, "ComboBoxMonth", -1);
    ClickButton(d, "BitBtnOK");
    // The year is asked about first; going back keeps the dialog open.
    TypeInto(d, "EditYear", "2000");
    // The month is still unset at this click, yet only the year's question appears: the mrOK
    // answer ends the check before the month is reached. Hence three boxes and not four.
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnCancel");
  });
  BoxesAnswered("Внимание", {mrCancel, mrCancel, mrOK});
  TFormRazdel4 dialog(Numbers2015, true);
  EXPECT_FALSE(dialog.Execute(row));
  EXPECT_EQ(Boxes, (std::vector<std::string>{
                       "\rЗначение поля \"Основание...\" не указано!\r\rОснование для "
                       "доначисления страховых взносов\rдолжно быть указано обязательно!\r",
                       "\rЗначение поля \"Месяц\" не указано!\r\rМесяц периода, за который "
                       "выявлены и\rдоначислены страховые взносы\rдолжен быть указан "
                       "обязательно!\r",
                       Year}));
  EXPECT_EQ(Values(row, {"R4_Осн", "R4_ПФ", "R4_Г"}), (TList{"2", "5.5", "2014"}));
}

TEST_F(PfrRowDialogTest, Razdel5StudentWithoutPatronymicAndCheckedDates) {
  TLxBInfo row;
  // A missing patronymic is a question that can be waved through, while a wrong date stops the
  // dialog. The first OK therefore brings two boxes, and the second, with the date corrected, only
  // the patronymic again.
  User().In("FormRazdel5").Then([](QDialog *d) {
    TypeInto(d, "EditName0", "Иванов");
    TypeInto(d, "EditName1", "Петр");
    TypeInto(d, "EditSNum1", "12");
    // A day and month without leading zeros are refused, so "1.1.2015" fails where "15.01.2015"
    // passes.
    TypeInto(d, "EditSDate1", "1.1.2015");
    TypeInto(d, "EditSNum2", "34");
    TypeInto(d, "EditSDate2", "01.09.2014");
    TypeInto(d, "EditBefore", "100.00");
    TypeInto(d, "EditMonth1", "10");
    TypeInto(d, "EditMonth2", "20.5");
    // The total is worked out on this click: 100.00 + 10 + 20.5 = 130.50.
    ClickButton(d, "ButtonCalc");
    EXPECT_EQ(TextOf(d, "EditSumVsego"), "130.50");
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditSDate1", "15.01.2015");
    ClickButton(d, "BitBtnOK");
  });
  BoxesAnswered("Внимание", {mrCancel, mrCancel, mrCancel});
  TFormRazdel5 dialog(Numbers2015);
  ASSERT_TRUE(dialog.Execute(row));
  EXPECT_EQ(Boxes,
            (std::vector<std::string>{"\rОтчество не указано!\r", "\rДата указана неверно!\r",
                                      "\rОтчество не указано!\r"}));
  // Dates are kept as year, month and day without dots, so 15.01.2015 becomes "20150115". The
  // empty patronymic leaves no key at all, which Values shows as "-".
  EXPECT_EQ(Values(row, {"R5_Ф", "R5_О", "R5_Д1", "R5_Д2", "R5_У"}),
            (TList{"Иванов", "-", "20150115", "20140901", "130.50"}));
}

TEST_F(PfrRowDialogTest, Razdel5RefusalsInOrder) {
  TLxBInfo row;
  User().In("FormRazdel5").Then([](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditName0", "Иванов");
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditName1", "Петр");
    // With the patronymic filled in, its question stays away and the next box is about the number.
    TypeInto(d, "EditName2", "Ильич");
    ClickButton(d, "BitBtnOK");
    // The number's text comes up twice. With the first number and date filled in, the second such
    // box can only be about EditSNum2, so both documents are required.
    TypeInto(d, "EditSNum1", "1");
    TypeInto(d, "EditSDate1", "15.01.2015");
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnCancel");
  });
  BoxesAnswered("Внимание", {mrCancel, mrCancel, mrCancel, mrCancel});
  TFormRazdel5 dialog(Numbers2015);
  EXPECT_FALSE(dialog.Execute(row));
  EXPECT_EQ(Boxes,
            (std::vector<std::string>{"\rФамилия не указана!\r", "\rИмя не указано!\r",
                                      "\rНомер указан неверно!\r", "\rНомер указан неверно!\r"}));
  // A new entry must stay without a single key after Cancel, even though several fields had been
  // filled in.
  EXPECT_TRUE(row.Items().empty());
}

TEST_F(PfrRowDialogTest, Razd501NeedsADateAndANumber) {
  TLxBInfo row;
  User().In("FormRazd501").Then([](QDialog *d) {
    // The form of this date is right but February has no 31st day, so the check has to go by the
    // calendar and not by the pattern alone.
    TypeInto(d, "EditDMY", "31.02.2015");
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditDMY", "28.02.2015");
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditNum", " 77 ");
    ClickButton(d, "BitBtnOK");
  });
  BoxesAnswered("Внимание", {mrCancel, mrCancel});
  TFormRazd501 dialog;
  ASSERT_TRUE(dialog.Execute(row));
  EXPECT_EQ(Boxes,
            (std::vector<std::string>{"\rДата указана неверно!\r", "\rНомер указан неверно!\r"}));
  // The date is stored as year, month, day, and the blanks around the number are cut off.
  EXPECT_EQ(row.FieldGet("R501_Д", ""), "20150228");
  EXPECT_EQ(row.FieldGet("R501_М", ""), "77");
}

TEST_F(PfrRowDialogTest, Razdel24NewSheetNeedsGroundThenBasis) {
  EXPECT_EQ(Razdel24RowCodes.size(), 25u);
  TLxBInfo row;
  User().In("FormRazdel24").Then([](QDialog *d) {
    // A new sheet opens filled with zeros: "0.00" in the amount columns and a whole "0" in column
    // 6 of row 269.
    EXPECT_EQ(TextOf(d, "EditR24s240k3"), "0.00");
    EXPECT_EQ(TextOf(d, "EditR24s269k6"), "0");
    EXPECT_EQ(TextOf(d, "EditR24s243k3b"), "0.00");
    ClickButton(d, "BitBtnOK");
    Choose(d, "ComboBoxOsn", 1);
    ClickButton(d, "BitBtnOK");
    static_cast<QRadioButton *>(ChildNamed(d, "RadioButton3"))->setChecked(true);
    TypeInto(d, "EditR24s246k4", "1500");
    ClickButton(d, "BitBtnOK");
  });
  // These boxes carry the caption with an exclamation mark, unlike those of the other row dialogs,
  // and a step queued for "Внимание" would not fit them.
  BoxesAnswered("Внимание!", {mrCancel, mrCancel});
  TFormRazdel24 dialog;
  ASSERT_TRUE(dialog.Execute(row));
  EXPECT_EQ(Boxes, (std::vector<std::string>{"\r\"Код основания\" должен быть указан!\r",
                                             "\rНужно выбрать \"Основание заполнения\"!\r"}));
  // Index 1 is stored as "2" and the third radio button as "3". The typed 1500 is stored as typed,
  // not turned into "1500.00", while untouched fields keep their zeros.
  EXPECT_EQ(Values(row, {"R24Osn", "R24Rez", "R24S246K4", "R24S264K3b", "R24S269K6"}),
            (TList{"2", "3", "1500", "0.00", "0"}));
}

// The ground's text stands in the status line when it is changed and when the chosen one is
// picked again after another message took the line.
TEST_F(PfrRowDialogTest, Razdel24GroundNamedInTheStatusLineOnChangeAndPick) {
  TLxBInfo row;
  User().In("FormRazdel24").Then([](QDialog *d) {
    auto *ground = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"));
    auto *status = d->findChild<QStatusBar *>();
    ASSERT_NE(status, nullptr);
    ground->setCurrentIndex(1);
    EXPECT_EQ(QtToCp(status->currentMessage()), QtToCp(ground->itemText(1)));
    // Another message takes the line first, so the next check cannot pass on the text left there
    // by setCurrentIndex.
    status->showMessage(QStringLiteral("other"));
    // Picking the item already chosen changes no index, so Qt emits activated but not
    // currentIndexChanged. The dialog has to answer both signals, and setCurrentIndex could not
    // stand in for this pick.
    emit ground->activated(1);
    EXPECT_EQ(QtToCp(status->currentMessage()), QtToCp(ground->itemText(1)));
    EXPECT_EQ(QtToCp(ground->itemText(1)).substr(0, 4), "2 - ");
    ClickButton(d, "BitBtnCancel");
  });
  TFormRazdel24 dialog;
  EXPECT_FALSE(dialog.Execute(row));
}

TEST_F(PfrRowDialogTest, Razdel24EditsASheetAndCancelKeepsIt) {
  TLxBInfo row;
  row.FieldSet("R24Osn", "1");
  row.FieldSet("R24Rez", "2");
  row.FieldSet("R24S250K5", "12.00");
  User().In("FormRazdel24").Then([](QDialog *d) {
    // Reading is the reverse of saving: code "1" selects index 0 and "2" checks RadioButton2. Key
    // R24S250K5 fills the edit EditR24s250k5.
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->currentIndex(), 0);
    EXPECT_TRUE(static_cast<QRadioButton *>(ChildNamed(d, "RadioButton2"))->isChecked());
    EXPECT_EQ(TextOf(d, "EditR24s250k5"), "12.00");
    TypeInto(d, "EditR24s250k5", "99");
    ClickButton(d, "BitBtnCancel");
  });
  TFormRazdel24 dialog;
  EXPECT_FALSE(dialog.Execute(row));
  EXPECT_EQ(row.FieldGet("R24S250K5", ""), "12.00");
  EXPECT_EQ(row.FieldGet("R24Rez", ""), "2");
}

} // namespace
