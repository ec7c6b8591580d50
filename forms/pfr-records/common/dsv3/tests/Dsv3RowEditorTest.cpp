// The DSV-3 row editor shown to the scripted user: the questions about a wrong and a repeated
// insurance number, and the sums kept as whole roubles.
#include "forms/pfr-records/common/dsv3/Dsv3RowEditor.h"
#include "forms/pfr-records/common/personlist/tests/BoxesTest.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace pfrrecords;

using Dsv3RowEditorTest = TBoxesTest;

const TDsv3Row Other = {"4", "ПЕТРОВ", "ПЁТР", "ПЕТРОВИЧ", "112-233-445 95", "100", ""};

// Shows the editor over Row with Snils typed in, presses "Сохранить" and answers the boxes
// with Buttons; the editor's result and the row it ended with.
std::pair<int, TDsv3Row> Saved(const std::string &Code, const std::string &Snils,
                               const std::vector<const char *> &Buttons,
                               std::vector<std::string> *Texts = nullptr) {
  TFormSpisJob form;
  form.Code = Code;
  form.SnilsFind = [](const std::string &Snils, std::string &Found, TDsv3Row &Row) {
    if (Snils != Other[dfSnils])
      return false;
    Found = "4";
    Row = Other;
    return true;
  };
  form.RowSet({"1", "ИВАНОВ", "ИВАН", "", "", "12.50", "7"}, false);
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormSpisJob").Then([&Snils](QDialog *d) {
    TypeInto(d, "EditPFN", " " + Snils + " ");
    ClickButton(d, "BitBtnOK");
    if (d->result() == 0) // still open, back at the number: give up
      ClickButton(d, "BitBtnCancel");
  });
  for (const char *button : Buttons)
    user.In("Внимание!").Then([button, Texts](QDialog *d) {
      if (Texts)
        Texts->push_back(LabelText(d, "Label1"));
      ClickButton(d, button);
    });
  const int result = UiModalShow(&form);
  return {result, form.Row()};
}

TEST_F(Dsv3RowEditorTest, InsuranceNumberQuestions) {
  struct TCase {
    const char *Name;
    std::string Code, Snils;
    std::vector<const char *> Buttons;
    int Result;
  };
  const TCase cases[] = {
      {"right and unique", "1", "123-456-789 64", {}, mrOK},
      {"wrong: Вернуться", "1", "123-456-789 00", {"OK2Button"}, mrCancel},
      {"wrong: Оставить так", "1", "123-456-789 00", {"Cancel2Button"}, mrOK},
      {"empty: Оставить так", "1", "", {"Cancel2Button"}, mrOK},
      {"another row's: Вернуться", "1", "112-233-445 95", {"OK2Button"}, mrCancel},
      {"another row's: Оставить так", "1", "112-233-445 95", {"Cancel2Button"}, mrOK},
      {"its own row's", "4", "112-233-445 95", {}, mrOK},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const auto [result, row] = Saved(c.Code, c.Snils, c.Buttons);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(row[dfSnils], c.Snils); // trimmed
    EXPECT_EQ(row[dfEmployeeSum], "12");
    EXPECT_EQ(row[dfEmployerSum], "7");
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }
}

TEST_F(Dsv3RowEditorTest, TheRepeatedNumberBoxNamesTheOtherRow) {
  std::vector<std::string> texts;
  Saved("", "112-233-445 95", {"Cancel2Button"}, &texts);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "\nДублирование номера свидетельства ПФ\n\"112-233-445 95\"\nЭтот же номер "
                      "указан у застрахованного лица:\n(4) ПЕТРОВ ПЁТР ПЕТРОВИЧ!\n");
}

TEST_F(Dsv3RowEditorTest, ANewRowTakesTheDefaultsAndLeavesTheEmployersSumEmpty) {
  TFormSpisJob form;
  form.RowSet({" 7 ", "ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "112-233-445 95", "1500.75", "99"}, true);
  const TDsv3Row row = form.Row();
  EXPECT_EQ(row[dfNumber], "7");
  EXPECT_EQ(row[dfEmployeeSum], "1500.75"); // the import's text until the row is edited
  EXPECT_EQ(row[dfEmployerSum], "");
  const std::pair<const char *, const char *> sums[] = {
      {"12.50", "12"}, {"-20", "-20"}, {"", "0"}, {"abc", "0"}, {"007", "7"}};
  for (const auto &[text, cash] : sums)
    EXPECT_EQ(TFormSpisJob::CashOf(text), cash) << text;
}

// One page "Основные данные"; the two sums stand in their group " 4. Суммы ".
// "+", "`", "~", "Ё" and "ё" step on to the next control in every edit and type nothing.
TEST_F(Dsv3RowEditorTest, TheStepKeysMoveTheFocusOnAndAreSwallowed) {
  TFormSpisJob form;
  form.RowSet({"1", "ИВАНОВ", "ИВАН", "", "", "12", ""}, false);
  std::vector<std::string> failed;
  TScriptedUser::Get().In("FormSpisJob").Then([&](QDialog *d) {
    for (const TDsv3Field field : {dfNumber, dfSurname, dfSnils, dfEmployeeSum, dfEmployerSum})
      for (const char *key : {"+", "`", "~", "Ё", "ё"}) {
        QLineEdit *edit = form.Edit(field);
        edit->setFocus();
        const std::string before = TextOf(edit);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(key));
        QApplication::sendEvent(edit, &press);
        if (form.focusWidget() == edit || TextOf(edit) != before)
          failed.push_back(std::to_string(field) + " " + key);
      }
    d->done(mrCancel);
  });
  UiModalShow(&form);
  EXPECT_EQ(failed, std::vector<std::string>{});
}

// The editor opens on the number, and the step key walks the fields as they stand: the
// number, the insurance number below it, the names, then the sums.
TEST_F(Dsv3RowEditorTest, TheEditorOpensOnTheNumberAndStepsDownTheFieldsInTheirOrder) {
  TFormSpisJob form;
  form.RowSet({"1", "ИВАНОВ", "ИВАН", "", "", "12", ""}, false);
  std::vector<std::string> walked;
  TScriptedUser::Get().In("FormSpisJob").Then([&](QDialog *d) {
    for (int i = 0; i < 7; ++i) {
      QWidget *at = form.focusWidget();
      walked.push_back(at ? at->objectName().toStdString() : "");
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
      QApplication::sendEvent(at ? at : d, &press);
    }
    d->done(mrCancel);
  });
  UiModalShow(&form);
  const std::vector<std::string> expected = {"EditTbn", "EditPFN",     "EditFio",    "EditIm",
                                             "EditOt",  "EditProSum1", "EditDedSum1"};
  EXPECT_EQ(walked, expected);
}

TEST_F(Dsv3RowEditorTest, TheSumsStandInTheirGroupOnThePersonsPage) {
  TFormSpisJob form;
  auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl"));
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 1);
  EXPECT_EQ(QtToCp(pages->tabText(0)), "О&сновные данные");
  auto *group = form.findChild<QGroupBox *>(QStringLiteral("GroupBoxMonth"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(QtToCp(group->title()), " &4. Суммы ");
  EXPECT_EQ(QtToCp(group->toolTip()), "Суммы по месяцам");
  for (const char *sum : {"EditProSum1", "EditDedSum1"})
    EXPECT_TRUE(group->isAncestorOf(ChildNamed(&form, sum))) << sum;
  EXPECT_FALSE(group->isAncestorOf(ChildNamed(&form, "EditPFN")));
}

} // namespace

namespace {

// The sums' keys as the user types them: the employee's sum takes digits only, the employer's
// a minus at the start too, and "/" there copies the employee's sum and steps on.
TEST_F(Dsv3RowEditorTest, TheSumsKeysAndTheSlashThatCopiesTheEmployeesSum) {
  TFormSpisJob form;
  form.RowSet({"1", "ИВАНОВ", "ИВАН", "", "", "", ""}, false);
  struct {
    std::string Employee, Employer, Focus;
  } got;
  TScriptedUser::Get().In("FormSpisJob").Then([&](QDialog *d) {
    const auto type = [&](TDsv3Field Field, const char *Keys) {
      QLineEdit *edit = form.Edit(Field);
      edit->setFocus();
      edit->clear();
      for (const char *k = Keys; *k; ++k) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString(QLatin1Char(*k)));
        QApplication::sendEvent(form.focusWidget() ? form.focusWidget() : edit, &press);
      }
    };
    type(dfEmployerSum, "-5-0");
    got.Employer = TextOf(form.Edit(dfEmployerSum));
    type(dfEmployeeSum, "-7.0*0");
    got.Employee = TextOf(form.Edit(dfEmployeeSum));
    type(dfEmployerSum, "/");
    got.Employer += "|" + TextOf(form.Edit(dfEmployerSum));
    QWidget *at = form.focusWidget();
    got.Focus = at ? at->objectName().toStdString() : "";
    d->done(mrCancel);
  });
  UiModalShow(&form);
  EXPECT_EQ(got.Employee, "700");
  EXPECT_EQ(got.Employer, "-50|700");
  EXPECT_EQ(got.Focus, "BitBtnOK");
}

} // namespace

namespace {

// The editor's height is fixed: shown, it takes the height its page needs and keeps it.
TEST_F(Dsv3RowEditorTest, TheEditorsHeightIsFixedAsItShows) {
  TFormSpisJob form;
  int least = 0, most = 0, shown = 0;
  TScriptedUser::Get().In("FormSpisJob").Then([&](QDialog *d) {
    least = d->minimumHeight(), most = d->maximumHeight(), shown = d->height();
    d->done(mrCancel);
  });
  UiModalShow(&form);
  EXPECT_GE(shown, 300);
  EXPECT_EQ(least, shown);
  EXPECT_EQ(most, shown);
}

} // namespace
