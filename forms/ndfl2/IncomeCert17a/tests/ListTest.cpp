// The list of certificates: one row a rate, the tax still owed, and the renumbering that
// gives each certificate one number in the order shown, however the sort separates its rows;
// the list window's renumbering button and the import's month warning.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace incomecert17a {
namespace {

TEST(CertificateList, Debt) {
  struct TCase {
    const char *Computed, *Advance, *Withheld, *Debt;
  };
  const TCase cases[] = {{"1000", "1200", "0", "0"},
                         {"1000", "200", "900", "-100"},
                         {"1000", "0", "0", "1000"},
                         {"", "", "", "0"}};
  for (const TCase &c : cases)
    EXPECT_EQ(ndfl2::P050Debt(c.Computed, c.Advance, c.Withheld), c.Debt) << c.Computed;
}

struct ListTest : ::testing::Test {
  ListTest() {
    RecordsAppend(File, {{{"К", "Код"}},
                         {{"К", "1"},
                          {"ФФ", "Аксенов"},
                          {"ФН", "3"},
                          {"СтавКол", "2"},
                          {"0_НС%", "13"},
                          {"0_НИ", "1000"},
                          {"0_НУ", "0"},
                          {"1_НС%", "35"},
                          {"1_НИ", "1000"},
                          {"1_НА", "1200"}},
                         {{"К", "2"},
                          {"ФФ", "Борисов"},
                          {"ФН", "1"},
                          {"СтавКол", "1"},
                          {"0_НС%", "30"},
                          {"И", "1"},
                          {"З", "1"}},
                         {{"К", "3"}, {"ФФ", "Васильев"}, {"ФН", "2"}}});
    View.Use().FileNameSet(File);
    View.ColumnsDefine();
    View.ListLoad(false, true, true, true);
  }
  std::string Cell(int Col, int Row) {
    std::string text;
    View.CellGet(Col, Row, "", text);
    return text;
  }
  TTempFolder Tmp;
  std::string File = Tmp / "People.LXB";
  QWidget Panel;
  ndfl2::TP050View View{&Panel, PeopleDictionary, nullptr};
};

TEST_F(ListTest, RowsOfRatesAndPictures) {
  ASSERT_EQ(View.ItemCode.Count(), 4);
  // Rows in file order: two of the first certificate, one of the second and the third's
  // single row without a rate.
  const char *const rates[] = {"13%", "35%", "30%", "%"};
  const char *const debts[] = {"1000", "0", "0", "0"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Cell(8, row), rates[row]) << row;
    EXPECT_EQ(Cell(14, row), debts[row]) << row;
  }
  int image = 0;
  View.CellImageGet(14, 0, image);
  EXPECT_EQ(image, ndfl2::p5Minus);
  View.CellImageGet(14, 1, image);
  EXPECT_EQ(image, -1);
  View.CellImageGet(0, 2, image);
  EXPECT_EQ(image, ndfl2::p5Edit); // edited and busy: the edit picture
  View.CellImageGet(0, 3, image);
  EXPECT_EQ(image, ndfl2::p5Normal);
}

TEST_F(ListTest, RenumberedInTheOrderShown) {
  // Sorted by "%" alone: the first certificate's rows stand apart.
  View.HeaderSectionClick(1);
  View.HeaderSectionClick(2);
  View.HeaderSectionClick(8);
  std::vector<std::string> lines;
  int32_t kind;
  std::string code;
  for (int line = 0; line < View.ListBox->Lines.Count(); ++line) {
    View.ItemCode.EntryGet(View.RowOfLine(line), kind, code);
    lines.push_back(code);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"3", "1", "2", "1"}))
      << "sorted as text: %, 13%, 30%, 35%";
  const auto codes = ndfl2::CertificatesInOrder(View);
  EXPECT_EQ(codes, (std::vector<std::string>{"3", "1", "2"}));
  std::vector<std::string> progress;
  ASSERT_TRUE(ndfl2::CertificatesRenumber(View.Use(), codes, 7, false, [&](size_t Done, size_t N) {
    progress.push_back(std::to_string(Done) + "/" + std::to_string(N));
  }));
  EXPECT_EQ(progress, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  for (const auto &[card, number] : {std::pair{"3", "7"}, {"1", "8"}, {"2", "9"}}) {
    std::string value;
    View.Use().CardValueDefGetCall(KindCard, card, "ФН", "", value);
    EXPECT_EQ(value, number) << card;
  }
  // A card the file lacks fails the run; the numbering goes on past it, a card given twice
  // keeps its first number, and an entry of no card counts in the progress.
  progress.clear();
  EXPECT_FALSE(ndfl2::CertificatesRenumber(
      View.Use(), {"2", "99", "", "1", "2"}, 1, false, [&](size_t Done, size_t N) {
        progress.push_back(std::to_string(Done) + "/" + std::to_string(N));
      }));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), "5/5");
  for (const auto &[card, number] : {std::pair{"2", "1"}, {"1", "3"}, {"3", "7"}}) {
    std::string value;
    View.Use().CardValueDefGetCall(KindCard, card, "ФН", "", value);
    EXPECT_EQ(value, number) << card;
  }
}

// The renumbering button: the question names the start number typed (leading digits, 0 when
// none) between quotes; on "Выполнить" the certificates take the numbers from it in the order
// shown, one each however many rate rows it shows, and a notice tells the end; "Отменить"
// changes nothing.
class ListWindowTest : public TDocumentFixture {
protected:
  // The buttons and text of the box, answered with Answer.
  static std::function<void(QDialog *)> Told(std::string &Seen, int Answer) {
    return [&Seen, Answer](QDialog *b) {
      for (QPushButton *button : b->findChildren<QPushButton *>())
        if (button->isVisible())
          Seen += QtToCp(button->text()) + "|";
      Seen += BoxText(b);
      b->done(Answer);
    };
  }
};

TEST_F(ListWindowTest, RenumberedFromTheStartNumberInTheOrderShown) {
  // In file order the third certificate comes first in the list, sorted by its number.
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "3"}, {"ФФ", "Васильев"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}, {"СтавКол", "2"}},
                                     {{"К", "3"}, {"ФН", "1"}, {"ФФ", "Аксенов"}}});
  const struct {
    const char *Start, *Shown;
    int Answer;
    const char *Numbers[3]; // of the cards 3, 2 and 1
  } cases[] = {{"7", "7", mrOK, {"7", "8", "9"}},
               {"", "0", mrOK, {"0", "1", "2"}},
               {"x5", "0", mrCancel, {"0", "1", "2"}},
               {"12ab", "12", mrOK, {"12", "13", "14"}}};
  for (const auto &c : cases) {
    std::string question, notice;
    User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&c](QDialog *w) {
      static_cast<QLineEdit *>(ChildNamed(w, "EditRenum"))->setText(CpToQt(c.Start));
      ClickButton(w, "BitBtnRenum");
      ClickButton(w, "BitBtnCancel");
    });
    User().In("Внимание").Then(Told(question, c.Answer));
    if (c.Answer == mrOK)
      User().In("Сообщение").Then(Told(notice, mrOK));
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values)) << c.Start;
    EXPECT_EQ(User().Pending(), 0u) << c.Start;
    EXPECT_EQ(question, "Выполнить|Отменить|\rВыполнить перенумерацию справок?\rНомера справок "
                        "будут начинаться с \"" +
                            std::string(c.Shown) +
                            "\".\rНумерация будет выполняться в том порядке,\rв каком сейчас "
                            "расположены справки\r(с учетом текущей установленной "
                            "сортировки).\r")
        << c.Start;
    EXPECT_EQ(notice, c.Answer == mrOK ? "Продолжить|\rПеренумерация справок завершена.\r" : "")
        << c.Start;
    for (int card = 0; card < 3; ++card)
      EXPECT_EQ(FixtureCardRead(Job + "People.LXB", std::to_string(3 - card))["ФН"],
                c.Numbers[card])
          << c.Start << " card " << 3 - card;
  }
}

// The list's income and taxable columns are floating numbers: their totals under the list read
// with two decimals, an empty column's too.
TEST_F(ListWindowTest, TheIncomeTotalsReadWithTwoDecimals) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "Аксенов"},
                                      {"СтавКол", "2"},
                                      {"0_НС%", "13"},
                                      {"0_УУ", "1000"},
                                      {"1_НС%", "30"},
                                      {"1_УУ", "500.5"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  std::string income, taxable;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *w) {
    TLxColLi &list = *static_cast<ndfl2::TFormP050 *>(w)->View;
    income = list.HeaderDown->Texts[size_t(list.ColumnGet(9)->SectionDown)];
    taxable = list.HeaderDown->Texts[size_t(list.ColumnGet(10)->SectionDown)];
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(income, "1500.50");
  EXPECT_EQ(taxable, "0.00");
}

// The import from the payroll product: a last month other than December only warns, and the
// picker goes on (here it finds no personnel data and says so). A year before 2017, which the
// import would refuse, cannot pass the parameters window.
TEST_F(ListWindowTest, TheImportWarnsOfALastMonthBeforeDecember) {
  const struct {
    int Month; // the combo's index
    const char *Told;
  } cases[] = {
      {10, "Продолжить|\rПредельный месяц,\rпо который выбираются сведения,\r\rНЕ \"ДЕКАБРЬ\"!\r"},
      {11, ""}};
  for (const auto &c : cases) {
    std::string told, picker;
    User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&c](QDialog *w) {
      static_cast<QComboBox *>(ChildNamed(w, "ComboBoxMonthMax"))->setCurrentIndex(c.Month);
      ClickButton(w, "BitBtnImpRur");
      ClickButton(w, "BitBtnCancel");
    });
    if (*c.Told)
      User().In("Внимание").Then(Told(told, mrOK));
    User().In("Внимание!").Then(Told(picker, mrCancel));
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values)) << c.Month;
    EXPECT_EQ(User().Pending(), 0u) << c.Month;
    EXPECT_EQ(told, c.Told) << c.Month;
    EXPECT_EQ(picker, "Отмена|\rНет базы данных \"Сотрин\"!\r") << c.Month;
  }
}

} // namespace
} // namespace incomecert17a
