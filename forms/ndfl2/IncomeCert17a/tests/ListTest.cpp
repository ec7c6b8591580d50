// The list of certificates: one row a rate, the tax still owed, and the renumbering that
// gives each certificate one number in the order shown, however the sort separates its rows.
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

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
  EXPECT_FALSE(ndfl2::CertificatesRenumber(View.Use(), {"2", "99", "", "1", "2"}, 1, false,
                                           [&](size_t Done, size_t N) {
                                             progress.push_back(std::to_string(Done) + "/" +
                                                                std::to_string(N));
                                           }));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), "5/5");
  for (const auto &[card, number] : {std::pair{"2", "1"}, {"1", "3"}, {"3", "7"}}) {
    std::string value;
    View.Use().CardValueDefGetCall(KindCard, card, "ФН", "", value);
    EXPECT_EQ(value, number) << card;
  }
}

} // namespace
} // namespace incomecert17a
