/*
 * Runs a small edition's check against a real window and tests what the user meets: which boxes
 * open, where the focus lands and which fields are trimmed. The fixture fills the window with data
 * that passes, each window test spoils a few fields, queues the answers to the expected boxes and
 * then calls ReportCheck. That order matters, because the boxes are answered while the check is
 * still running. ReportCheck goes through the title fields, then the persons list, then a closing
 * notice. The last test works on the finding list alone, without a window.
 */
#include "forms/common/CheckRunner.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

// A report window of a small edition: the payer and the form on two pages, the persons list
// on a third.
class TFormReport : public QDialog {
public:
  // The object names are the link to the check: its steps, its targets and the tests address pages
  // and fields by these names, so a name changed here has to change there too.
  TFormReport() {
    setObjectName(QStringLiteral("FormReport"));
    resize(600, 400);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    (new QVBoxLayout(this))->addWidget(pages);
    auto page = [pages](const char *name) {
      auto *p = new QWidget;
      p->setObjectName(QString::fromLatin1(name));
      pages->addTab(p, QString::fromLatin1(name));
      (new QVBoxLayout(p))->setContentsMargins(0, 0, 0, 0);
      return p;
    };
    QWidget *firm = page("TabSheetFirm"), *form = page("TabSheetForm");
    Persons = page("TabSheetR3");
    auto edit = [](QWidget *p, const char *name) {
      auto *e = new QLineEdit(p);
      e->setObjectName(QString::fromLatin1(name));
      p->layout()->addWidget(e);
      return e;
    };
    for (const char *name : {"EditINN", "EditName0", "EditName2"})
      edit(firm, name);
    Type = new QComboBox(firm);
    Type->setObjectName(QStringLiteral("ComboBoxType"));
    Type->addItems({CpToQt("1 - Юридическое лицо"), CpToQt("2 - ИП / Глава КФХ")});
    firm->layout()->addWidget(Type);
    for (const char *name : {"EditYear", "EditNum"})
      edit(form, name);
    auto *panel = new QWidget(Persons);
    panel->setObjectName(QStringLiteral("PanelR3"));
    Persons->layout()->addWidget(panel);
    panel->setMinimumHeight(150);
    // The list is held by a pointer of its own while it draws on the panel, hence the explicit
    // order in the destructor.
    List = std::make_unique<TLxColLi>(panel);
    // One description serves all three columns; with equal weights they share the width evenly.
    TLxColLiColumn stored;
    stored.WidthKind = TLxWidthKind::Weight;
    stored.Width = 100;
    stored.Storage = TLxStorage::Shown;
    List->ColumnsSet({stored, stored, stored});
  }
  // The list goes while its panel still exists; the panel and the other child widgets are deleted
  // later, by the QDialog base.
  ~TFormReport() override { List.reset(); }

  void Set(const char *name, const std::string &text) {
    TextSet(findChild<QWidget *>(QString::fromLatin1(name)), text);
  }
  std::string Get(const char *name) {
    return TextOf(findChild<QWidget *>(QString::fromLatin1(name)));
  }
  // Persons: surname, first name, patronymic.
  void PersonsSet(const std::vector<Strings> &rows) {
    // For each row the cells come first and RowAdd then closes it, so an empty text still has to
    // be given to keep the later cells in their columns.
    List->Clear();
    List->UpdateBegin();
    for (const auto &r : rows) {
      for (size_t c = 0; c < r.size(); ++c)
        List->CellAdd(static_cast<int>(c), r[c]);
      List->RowAdd();
    }
    List->UpdateEnd();
  }
  std::string Page() { return QtToCp(findChild<QTabWidget *>()->currentWidget()->objectName()); }
  // Empty when nothing in the window has the focus.
  std::string Focused() { return focusWidget() ? QtToCp(focusWidget()->objectName()) : ""; }

  QComboBox *Type;
  QWidget *Persons;
  std::unique_ptr<TLxColLi> List;
  int Quiet = 0; // changes made under the change lock
};

const TCheckTarget Inn = CheckAt("TabSheetFirm", "EditINN");

// The edition's check: the title in one area, the persons in a second, a closing notice.
bool ReportCheck(TFormReport &w) {
  // A new run for each call, so no answer is carried over and a warning that was kept is asked
  // again next time.
  TCheckRun run(&w);
  // The runner hands its own changes of fields to this function, which must call change or the
  // trimming would be lost. The counter lets the tests see how many fields were changed.
  run.Quietly = [&w](const std::function<void()> &change) {
    ++w.Quiet;
    change();
  };
  // Read once, before the table is built, and captured by value; the patronymic's guard reads the
  // combo box again when its step is reached.
  const bool person = w.Type->currentIndex() == 1;
  // The rows run in this order. The empty INN is refused before its digits are checked, and an
  // empty year before it is compared with 2017, so one field does not raise two boxes for the same
  // gap.
  const TCheckTable title = {
      {TCheckKind::Refusal, "Не указан \"ИНН\"!", CheckEmpty("EditINN"), Inn, CheckTrim("EditINN")},
      {TCheckKind::Warning, "\"ИНН\" указан неверно!",
       [person](TCheckRun &r) {
         // The INN checks answer 0 for a right number, so anything else makes the step fail. A
         // person's number has 12 digits, a legal entity's 10.
         return (person ? INN12Check(r.Text("EditINN")) : INN10Check(r.Text("EditINN"))) != 0;
       },
       Inn},
      // Asked of a person only: the guard keeps even its trimming from the others.
      {TCheckKind::Warning, "Не указано \"Отчество физического лица\"!", CheckEmpty("EditName2"),
       CheckAt("TabSheetFirm", "EditName2"), CheckTrim("EditName2"),
       [](TCheckRun &r) { return r.Index("ComboBoxType") == 1; }},
      {TCheckKind::Refusal, "Не указан \"Отчетный год\"!", CheckEmpty("EditYear"),
       CheckAt("TabSheetForm", "EditYear"), CheckTrim("EditYear")},
      {.Kind = TCheckKind::Refusal,
       .Fails = [](TCheckRun &r) { return IntOfStr(r.Text("EditYear")) < 2017; },
       .Target = CheckAt("TabSheetForm", "EditYear"),
       .TextOf =
           [](TCheckRun &r) {
             return "\"Отчетный год\" (" + r.Text("EditYear") + ") не может быть меньше \"2017\"!";
           }},
  };
  run.Area(title);
  // Every person's findings in one list: a missing surname is an error, a missing patronymic
  // only a warning.
  const TCheckTable persons = {{.Walk = [&w](TCheckRun &r) {
    TCheckList list;
    TLxColLi &l = *w.List;
    // Goes by the lines as shown, not by stored rows, because a finding keeps the line that is
    // selected afterwards. RowOfLine gives the row whose cells belong to it.
    for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
      Strings cells(3);
      for (int c = 0; c < 3; ++c)
        l.CellGet(c, l.RowOfLine(line), "", cells[c]);
      list.Head(0, "Строка " + StrOfInt(line + 1) + ": \"" + cells[0] + " " + cells[1] + "\"");
      if (cells[0].empty())
        list.Error("  \"Фамилия\" не указана", line);
      if (cells[2].empty())
        list.Warning("  \"Отчество\" не указано", line);
    }
    // Without this a list with nothing in it would be reported as a finding.
    if (list.Empty())
      return;
    // The list settles the kind: a refusal with at least one error, otherwise a warning. It also
    // adds the line to go to, the first error or, without errors, the first warning.
    TCheckFinding f = list.Finding({.Pages = {"TabSheetR3"}, .List = &l});
    f.Caption = f.Kind == TCheckKind::Refusal ? "Внимание! Ошибки!" : "Внимание!";
    f.Width = 640;
    f.Height = 400;
    r.Report(f);
  }}};
  run.Area(persons);
  // Ok is asked first, so a refused report gets no notice. The number "0" reads as zero and passes
  // silently, "2" brings the notice.
  if (run.Ok() && NumStrNonZero(run.Text("EditNum")))
    run.Report({TCheckKind::Notice,
                "Указано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"" +
                    run.Text("EditNum") + "\"."});
  return run.Ok();
}

class CheckRunnerTest : public TLxMsgTest {
protected:
  // The starting data passes every step: a right INN, a year not below 2017, correction number 0
  // and one complete person. The patronymic field stays empty, which counts only once the type is
  // switched to a person.
  void SetUp() override {
    TLxMsgTest::SetUp();
    W = std::make_unique<TFormReport>();
    W->Set("EditINN", "7707083893");
    W->Set("EditName0", "Иванов");
    W->Set("EditYear", "2018");
    W->Set("EditNum", "0");
    W->Type->setCurrentIndex(0);
    W->PersonsSet({{"Иванов", "Иван", "Иванович"}});
    W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W.get()));
  }
  void TearDown() override {
    // The window goes before the base class clears up what it set up for it.
    W.reset();
    TLxMsgTest::TearDown();
  }
  // The next box: its caption, text, buttons and the one pressed.
  void Box(const std::string &caption, const std::string &text, const char *press,
           Strings buttons) {
    // The button pressed comes before the list of buttons in Box but after it in BoxExpect.
    BoxExpect(caption, text, std::move(buttons), press);
  }
  std::unique_ptr<TFormReport> W;
};

TEST_F(CheckRunnerTest, ACleanReportPassesWithoutABox) {
  EXPECT_TRUE(ReportCheck(*W));
  EXPECT_TRUE(TScriptedUser::Get().Captions.empty());
  EXPECT_EQ(W->Quiet, 0); // nothing to trim
}

TEST_F(CheckRunnerTest, RefusalStopsOnItsFieldYetLaterFieldsAreStillTrimmed) {
  W->Set("EditINN", "   ");
  W->Set("EditYear", " 2016 ");
  // Starts on the persons page, so that ending on the payer's page proves the runner switched to
  // it.
  W->findChild<QTabWidget *>()->setCurrentIndex(2);
  Box("Внимание!", "\nНе указан \"ИНН\"!\n", "OKButton", {"Вернуться"});
  EXPECT_FALSE(ReportCheck(*W));
  EXPECT_EQ(W->Page(), "TabSheetFirm");
  EXPECT_EQ(W->Focused(), "EditINN");
  // The year was reached and trimmed, quietly, but its test never ran.
  EXPECT_EQ(W->Get("EditYear"), "2016");
  EXPECT_EQ(W->Get("EditINN"), "");
  // One change for the INN and one for the year; the patronymic's step is guarded and adds none.
  EXPECT_EQ(W->Quiet, 2);
  EXPECT_EQ(TScriptedUser::Get().Captions.size(), 1u);
}

TEST_F(CheckRunnerTest, WarningGoesBackOrIsKept) {
  // The weighted sum of the first nine digits is 267, which leaves 3 when divided by 11, so the
  // number would have to end in 3.
  W->Set("EditINN", "7707083890"); // a wrong check digit
  W->Set("EditYear", "2016");
  // "Вернуться": the run stops there, the year is never tested.
  Box("Внимание!", "\n\"ИНН\" указан неверно!\n", "OK2Button", {"Вернуться", "Оставить так"});
  EXPECT_FALSE(ReportCheck(*W));
  EXPECT_EQ(W->Focused(), "EditINN");
  // "Оставить так": the run goes on to the year, whose refusal names the value.
  Box("Внимание!", "\n\"ИНН\" указан неверно!\n", "Cancel2Button", {"Вернуться", "Оставить так"});
  // Both boxes belong to the one run below and are queued in the order in which it asks.
  Box("Внимание!", "\n\"Отчетный год\" (2016) не может быть меньше \"2017\"!\n", "OKButton",
      {"Вернуться"});
  EXPECT_FALSE(ReportCheck(*W));
  EXPECT_EQ(W->Page(), "TabSheetForm");
  EXPECT_EQ(W->Focused(), "EditYear");
  // A box closed from its frame keeps the value too; the finding is asked again every run.
  W->Set("EditYear", "2018");
  // The INN is still the wrong one, so its warning is the box closed here; the year passes now.
  TScriptedUser::Get().In("Внимание!").Then([](QDialog *d) { d->close(); });
  EXPECT_TRUE(ReportCheck(*W));
}

TEST_F(CheckRunnerTest, GuardedStepsAreAskedOnlyWhereTheyApply) {
  // A legal entity is not asked for a patronymic, and its field is left untouched.
  W->Set("EditName2", " ");
  EXPECT_TRUE(ReportCheck(*W));
  EXPECT_EQ(W->Get("EditName2"), " ");
  // A person is, and keeping it lets the run reach its end.
  W->Type->setCurrentIndex(1);
  // A person needs a right 12-digit number here, or the INN warning would come before the box this
  // test expects.
  W->Set("EditINN", "500100732259");
  Box("Внимание!", "\nНе указано \"Отчество физического лица\"!\n", "Cancel2Button",
      {"Вернуться", "Оставить так"});
  EXPECT_TRUE(ReportCheck(*W));
  EXPECT_EQ(W->Get("EditName2"), "");
}

TEST_F(CheckRunnerTest, ClosingNoticeOnlyWhenEverythingPassedOrWasKept) {
  W->Set("EditNum", "2");
  Box("Внимание!",
      "\nУказано, что декларация КОРРЕКТИРУЮЩАЯ!\n\n\"Номер корректировки\" = \"2\".\n", "OKButton",
      {"Продолжить"});
  EXPECT_TRUE(ReportCheck(*W));
  // The number is still "2": only the refusal of the year keeps the notice from showing again.
  W->Set("EditYear", "");
  Box("Внимание!", "\nНе указан \"Отчетный год\"!\n", "OKButton", {"Вернуться"});
  EXPECT_FALSE(ReportCheck(*W));
  // One box for each of the two runs.
  EXPECT_EQ(TScriptedUser::Get().Captions.size(), 2u);
}

std::string Memo(QDialog *d) {
  return QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
}

TEST_F(CheckRunnerTest, PersonsWithErrorsAreRefusedInOneList) {
  W->PersonsSet({{"Петров", "Пётр", "Петрович"},
                 {"Сидоров", "Олег", ""},
                 {"", "Анна", ""},
                 {"", "Мария", "Ивановна"}});
  auto &user = TScriptedUser::Get();
  user.In("Внимание! Ошибки!").Then([](QDialog *d) {
    // The first person is complete and has no heading. The second has only a warning, yet stands
    // in the same list as the errors. An empty surname leaves the blank that joins the names,
    // hence " Анна".
    EXPECT_EQ(Memo(d), "Строка 2: \"Сидоров Олег\"\n"
                       "  \"Отчество\" не указано\n"
                       "Строка 3: \" Анна\"\n"
                       "  \"Фамилия\" не указана\n"
                       "  \"Отчество\" не указано\n"
                       "Строка 4: \" Мария\"\n"
                       "  \"Фамилия\" не указана");
    EXPECT_EQ(d->size(), QSize(640, 400));
    // With errors there is nothing to keep, so one button is hidden and the other, BitBtnCancel,
    // is the way back.
    EXPECT_FALSE(d->findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->isVisible());
    EXPECT_EQ(QtToCp(d->findChild<QPushButton *>(QStringLiteral("BitBtnCancel"))->text()),
              "Вернуться");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(ReportCheck(*W));
  EXPECT_EQ(W->Page(), "TabSheetR3");
  // Index 2 is the third person: the warning on the line before it is passed over, since errors
  // come first.
  EXPECT_EQ(W->List->LineSelected(), 2); // the first line with an error
  EXPECT_EQ(W->focusWidget(), W->List->ListBox);
}

// The buttons change their roles against the list with errors: BitBtnOK now goes back and
// BitBtnCancel keeps the values.
TEST_F(CheckRunnerTest, PersonsWithWarningsOnlyMayBeKept) {
  W->PersonsSet({{"Петров", "Пётр", "Петрович"}, {"Сидоров", "Олег", ""}});
  // A correction number other than zero makes the closing notice the sign that the run got past
  // the list.
  W->Set("EditNum", "1");
  auto &user = TScriptedUser::Get();
  auto list = [](const char *press) {
    return [press](QDialog *d) {
      EXPECT_EQ(Memo(d), "Строка 2: \"Сидоров Олег\"\n  \"Отчество\" не указано");
      EXPECT_EQ(QtToCp(d->findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->text()),
                "Вернуться");
      EXPECT_EQ(QtToCp(d->findChild<QPushButton *>(QStringLiteral("BitBtnCancel"))->text()),
                "Оставить так");
      ClickButton(d, press);
    };
  };
  // Kept: the run goes on to its closing notice.
  user.In("FormLxInfo").Then(list("BitBtnCancel"));
  user.In("Внимание!").Press("OKButton");
  EXPECT_TRUE(ReportCheck(*W));
  // Back: the first line with a warning is selected.
  user.In("FormLxInfo").Then(list("BitBtnOK"));
  EXPECT_FALSE(ReportCheck(*W));
  EXPECT_EQ(W->List->LineSelected(), 1);
}

TEST(CheckList, HeadingsAreWrittenOnceBeforeTheirFirstFinding) {
  TCheckList list;
  list.Head(0, "(1) Иванов");
  list.Head(1, "  Ставка 13%");
  list.Head(1, "  Ставка 30%"); // replaces the section heading that found nothing
  // The first finding writes both pending headings, the person's and then the section's; the error
  // after it adds only its own line.
  list.Warning("    Код дохода", 7);
  list.Error("    Ставка налога не указана", 9);
  list.Head(1, "  Ставка 35%");
  list.Head(0, "(2) Петров"); // drops the pending section heading of the first person
  list.Error("  Не указана фамилия", 12);
  EXPECT_EQ(list.Lines(),
            (Strings{"(1) Иванов", "  Ставка 30%", "    Код дохода", "    Ставка налога не указана",
                     "(2) Петров", "  Не указана фамилия"}));
  // Twelve is 1 + 4 + 6 + 1: the leading break, "(1) ", the six letters of the name at one byte
  // each, and the break after them.
  EXPECT_EQ(list.Text().substr(0, 12), "\r(1) Иванов\r");
  EXPECT_EQ(list.Errors, 2);
  EXPECT_EQ(list.Warnings, 1);
  const TCheckFinding f = list.Finding({});
  EXPECT_EQ(f.Kind, TCheckKind::Refusal);
  EXPECT_TRUE(f.List);
  EXPECT_EQ(f.Target.Line, 9);
}

} // namespace
