// The SZV-6-3 import through the person list and the picker under the scripted user: a person
// with two payroll records of different tariffs is listed twice and only the fitting row can
// be marked; a person already in the pack by names and insurance number gets his card
// rewritten, a new one is added with the months at the base limit; no personnel folder, no
// picker.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLabel>
#include <QPushButton>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::PersonCardsWrite;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

std::vector<std::string> Each(const std::string &Value) {
  return std::vector<std::string>(12, Value);
}

// Lays out three persons, their payroll and a pack that holds one card. The tests then drive the
// import through the list window and judge it by the card file, the boxes or the log.
class ImportTest : public pfrlegacy::test::WindowTest {
protected:
  // Edition must stay declared before Root, whose path is built from Edition.Folder: members are
  // initialised in the order of declaration.
  TWindowEdition Edition;
  TSpisUse Use;
  TProductsRoot Root{Edition.Folder.Path() + "Root", {"2011"}};

  void SetUp() override {
    ASSERT_TRUE(Root.Made);
    Edition.Ordel = Root.DataOf("Ordel");
    Edition.Vesk10 = Root.DataOf("Vesk10");
    Edition.BaseLimit = pfr::PensionBaseLimit2012;
    Edition.TariffCheck = pfr::TariffOfCategoryCheck2012;
    Edition.Values.ReportYearSet("2011");
    // The code serves as both "К" and "ФН", so the "ТБН" of an imported card tells which person it
    // came from.
    const auto person = [](const char *Code, const char *Surname, const char *Snils) {
      return TFixtureItems{{"К", Code},    {"ФН", Code},       {"ФФ", Surname},
                           {"ФИ", "ИВАН"}, {"ФО", "ИВАНОВИЧ"}, {"ФПФН", Snils}};
    };
    // Vasiliev's number is blank, which keeps his row unmarked although his payroll tariff is the
    // fitting one.
    ASSERT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2011") + "Main.LXB",
                                  {person("10", "АБРАМОВ", "112-233-445 95"),
                                   person("11", "БОРИСОВ", "123-456-789 64"),
                                   person("12", "ВАСИЛЬЕВ", "")}));
    // Abramov's first record pays 1.00 a month, so taking the wrong tariff would show in "У01".
    // Code 12 stands before 11, unlike in the personnel file, so a match by position would show as
    // well.
    ASSERT_TRUE(DedUzavMake(Root.YearFolder("Vesk10", "2011") + "DedUzav.LXB",
                            {{.Code = "10",
                              .Tariff = "03",
                              .Months = {{"ИТ", Each("1.00")}},
                              .Groups = {},
                              .Extra = {}},
                             {.Code = "10",
                              .Tariff = "02",
                              .Months = {{"ИТ", Each("50000.00")}},
                              .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", {"1000.00"}}},
                              .Extra = {}},
                             {.Code = "12",
                              .Tariff = "02",
                              .Months = {{"ИТ", Each("10.00")}},
                              .Groups = {},
                              .Extra = {}},
                             {.Code = "11",
                              .Tariff = "02",
                              .Months = {{"ИТ", Each("20.00")}},
                              .Groups = {},
                              .Extra = {}}}));
    Use.FileNameSet(Edition.PathJob() + "00001Spis.LXB");
    Use.PackCategory = "СХ";
    Use.PackYear = "2011";
    Use.PeriodBegin = "20110101";
    Use.PeriodEnd = "20111231";
    // Borisov is in the pack already, by all four fields.
    PersonCardsWrite(Use, {{{"ТБН", "5"},
                            {"ФАМ", "БОРИСОВ"},
                            {"ИМЯ", "ИВАН"},
                            {"ОТЧ", "ИВАНОВИЧ"},
                            {"СРН", "123-456-789 64"},
                            {"У01", "7.00"}}});
  }
  std::map<std::string, std::string> CardOf(const std::string &Surname) {
    std::map<std::string, std::string> card;
    TLxBase base;
    base.FileNameSet(Use.FileName());
    if (!base.BaseOpen())
      return card;
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.View() && base.FieldGet("ФАМ", "") == Surname)
        for (const char *k : {"ТБН", "У01", "у01", "У12", "у12", "Сум", "Соб"})
          card[k] = base.FieldGet(k, "<none>");
    base.BaseClose();
    return card;
  }
};

TEST_F(ImportTest, EachPayrollRecordIsARowAndTheMatchingCardIsRewritten) {
  std::vector<std::string> rows;
  // Each script is laid before the call that opens its window, ExecuteEdit for the list and the
  // import click for the picker, because the test regains control only after the window is closed.
  User().In("FormSpis").Then([&](QDialog *d) {
    User().In("FormPeop").Then([&](QDialog *p) {
      auto &list = *static_cast<TFormPeop *>(p)->List;
      // The rows are read before "select all" is pressed, so "+" means that the mark cell was not
      // empty when the picker opened.
      for (int line = 0; line < list.ListBox->Lines.Count(); ++line) {
        const int row = list.RowOfLine(line);
        std::string mark, surname, tariff;
        list.CellGet(0, row, "", mark);
        list.CellGet(2, row, "", surname);
        list.CellGet(6, row, "", tariff);
        rows.push_back(surname + " " + tariff + " " + (mark.empty() ? "-" : "+"));
      }
      ClickButton(p, "BitBtnSelectAll");
      ClickButton(p, "BitBtnOK");
    });
    ClickButton(d, "BitBtnImport");
    ClickButton(d, "BitBtnCancel");
  });
  TFormSpis list(Edition, Use);
  list.PackNumber = "00001";
  list.ExecuteEdit(true, true, true);
  // Sorting keeps the comparison independent of the picker's own order.
  std::sort(rows.begin(), rows.end());
  // СХ in 2011 takes tariff 02; Vasiliev has no insurance number.
  EXPECT_EQ(rows, (std::vector<std::string>{"АБРАМОВ 02 +", "АБРАМОВ 03 -", "БОРИСОВ 02 +",
                                            "ВАСИЛЬЕВ 02 -"}));
  // January is 50000.00 less the exempt 1000.00. Eight full months bring the taxable sum to
  // 449000.00 in September, so October has room for 14000.00 under the limit of 463000.00 and
  // December gets nothing.
  const std::map<std::string, std::string> abramov = {
      {"ТБН", "10"},   {"У01", "50000.00"},  {"у01", "49000.00"}, {"У12", "50000.00"},
      {"у12", "0.00"}, {"Сум", "600000.00"}, {"Соб", "463000.00"}};
  EXPECT_EQ(CardOf("АБРАМОВ"), abramov);
  // The old number 5 and the old 7.00 are gone. Twelve times 20.00 is 240.00, far below the limit,
  // so the taxable part equals the payments.
  const std::map<std::string, std::string> borisov = {
      {"ТБН", "11"},    {"У01", "20.00"},  {"у01", "20.00"}, {"У12", "20.00"},
      {"у12", "20.00"}, {"Сум", "240.00"}, {"Соб", "240.00"}};
  EXPECT_EQ(CardOf("БОРИСОВ"), borisov);
  // Abramov was added and Borisov rewritten in place; a second Borisov or an imported Vasiliev
  // would make it three.
  EXPECT_EQ(Use.CardCountGet(), 2);
}

// Borisov's card is being edited elsewhere: his rewrite fails, and its boxes show the progress
// of the one person done before him, counted from 1 of the two chosen.
TEST_F(ImportTest, AFailedRewriteIsToldWithTheProgressOfThePersonsDone) {
  // This has to succeed before the list opens: without it the rewrite would go through and neither
  // box would appear.
  ASSERT_TRUE(Use.CardValueUpdate(0, "1", "И", "1"));
  std::vector<std::string> shown;
  User().In("FormSpis").Then([&](QDialog *d) {
    // The label is read while a box holds the import up, because it is blank again by the time the
    // click returns; that is the empty third entry expected below.
    const auto progress = [d] {
      return QtToCp(d->findChild<QLabel *>(QStringLiteral("LabelProgress"))->text());
    };
    User().In("FormPeop").Then([](QDialog *p) {
      ClickButton(p, "BitBtnSelectAll");
      ClickButton(p, "BitBtnOK");
    });
    // This title and the next differ only in the exclamation mark but belong to two boxes, this
    // one opening first. Each is closed with OK so that the import can go on.
    User().In("Внимание!").Then([&](QDialog *b) {
      shown.push_back(progress());
      b->done(mrOK);
    });
    User().In("Внимание").Then([&](QDialog *b) {
      shown.push_back(progress() + " " + BoxText(b));
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnImport");
    shown.push_back(progress());
    ClickButton(d, "BitBtnCancel");
  });
  TFormSpis list(Edition, Use);
  list.PackNumber = "00001";
  list.ExecuteEdit(true, true, true);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "1 / 2",
                       "1 / 2 \r(123-456-789 64)\rБОРИСОВ ИВАН ИВАНОВИЧ\r\rИсправление НЕ "
                       "выполнено!\r\rСообщите обслуживающему персоналу.\r",
                       ""}));
  // The failure does not undo the person done before it: Abramov's card stays, and Borisov keeps
  // his old 7.00.
  EXPECT_EQ(CardOf("АБРАМОВ").at("ТБН"), "10");
  EXPECT_EQ(CardOf("БОРИСОВ").at("У01"), "7.00");
}

TEST_F(ImportTest, ACancelledSzv63ChoiceImportsNobodyAndTheImportIsLoggedComplete) {
  TTempFolder logs;
  // File names are appended straight to this path below, so it has to end with a separator.
  const std::string log = logs / "";
  LogFileDefine(log, "PersRecords63_11a: ", 0, 20);
  LogFileEnable();
  User().In("FormSpis").Then([&](QDialog *d) {
    User().In("FormPeop").Press("BitBtnCancel");
    ClickButton(d, "BitBtnImport");
    ClickButton(d, "BitBtnCancel");
  });
  TFormSpis list(Edition, Use);
  list.PackNumber = "00001";
  list.ExecuteEdit(true, true, true);
  LogFileDisable();
  EXPECT_EQ(Use.CardCountGet(), 1);
  std::string text;
  // The name of the log file is not fixed here, so the text of every file in the folder is joined.
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  // The closing line is expected after a cancelled choice too, and after the opening one.
  EXPECT_EQ(TextsMissingInOrder(text, {"(0) Импорт...", "(0) Импорт завершен"}), "");
}

TEST_F(ImportTest, WithoutThePersonnelFolderThereIsNoPicker) {
  // SetUp has already pointed this to a good folder, so it is redirected to a missing one before
  // the list is opened.
  Edition.Ordel = Edition.Folder.Path() + "none/";
  std::string box;
  User().In("FormSpis").Then([&](QDialog *d) {
    // Only the warning is scripted, with no answer prepared for the picker. The captured text
    // shows that the box did open, and the count that the pack kept its single card.
    User().In("Внимание!").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnImport");
    ClickButton(d, "BitBtnCancel");
  });
  TFormSpis list(Edition, Use);
  list.ExecuteEdit(true, true, true);
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(Use.CardCountGet(), 1);
}

} // namespace
} // namespace persrecords63_11a
