// The 2013 list of certificates: sixteen columns, one row a rate, the tax computed less the
// tax withheld, and the family's lock pictures.
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

// Writes a small card file, loads it into a real list view and checks its columns, row values,
// pictures and sort order. The fixture names the file, defines the columns and loads the list
// before each test, which then starts from five rows. Tests address cells by column position, so
// moving a column in ListColumns means renumbering here; the jumps to 5, 8 and 13 pass over
// columns that no test reads by name.
enum : int { cState, cNumber, cSurname, cName, cBorn = 5, cRate = 8, cIncome, cDebt = 13, cTN };

struct List2013Test : ::testing::Test {
  List2013Test() {
    // The record with "Код" gives no row. Card 1 holds three rates under the prefixes 0_, 1_ and
    // 2_ and gives three rows; cards 2 and 3 hold no rate and still give one each.
    RecordsAppend(File,
                  {{{"К", "Код"}},
                   {{"К", "1"},
                    {"ФФ", "Аксенов"},
                    {"ФИ", "Петр"},
                    {"ФН", "2"},
                    {"ФTN", "17"},
                    {"ФДр", "19810101"},
                    {"Nk", "1"},
                    {"СтавКол", "3"},
                    {"0_НС%", "13"},
                    {"0_УУ", "12000.50"},
                    {"0_НИ", "1500"},
                    {"0_НУ", "1200"},
                    {"0_НА", "900"},
                    {"1_НС%", "35"},
                    {"1_НИ", "1500"},
                    {"2_НС%", "30"},
                    {"2_НИ", "100.5"},
                    {"2_НУ", "200"}},
                   {{"К", "2"}, {"ФФ", "Борисов"}, {"ФН", "1"}, {"ФДр", "19800315"}, {"И", "1"}},
                   {{"К", "3"}, {"ФФ", "Васильев"}, {"ФН", "3"}, {"З", "1"}}});
    View.Use().FileNameSet(File);
    View.ColumnsDefine();
    View.ListLoad(false, true, true, true);
  }
  std::string Cell(int Col, int Row) {
    std::string text;
    View.CellGet(Col, Row, "", text);
    return text;
  }
  // Reads the text as the column displays it, so a stored 19810101 comes back as 01.01.1981.
  std::string Shown(int Col, int Row) {
    std::string text;
    View.ItemCellGet(View.ColumnGet(Col), Row, "", text);
    return text;
  }
  // Declaration order matters: File is built from Tmp and View from File's neighbour Panel, and
  // destruction runs backwards, so the view goes before its panel and the folder last.
  TTempFolder Tmp;
  std::string File = Tmp / "People.LXB";
  QWidget Panel;
  ndfl2::TP050View View{&Panel, ndfl2::PeopleDictionary, nullptr, ListColumns};
};

TEST_F(List2013Test, SixteenColumnsWithoutAdvancesOrCorrection) {
  const char *const headers[] = {
      "",  "N",     "Фамилия",    "Имя",         "Отчество",   "Дата рождения", "ИНН", "Документ",
      "%", "Сумма", "Облагаемая", "Исчисленный", "Удержанный", "+/-",           "TN",  ""};
  for (int col = 0; col < 16; ++col) {
    ASSERT_NE(View.ColumnGet(col), nullptr) << col;
    EXPECT_EQ(View.ColumnGet(col)->HeaderText, headers[col]) << col;
  }
  // A null column just past the last one proves that there are exactly sixteen.
  EXPECT_EQ(View.ColumnGet(16), nullptr);
  EXPECT_EQ(View.ColumnGet(cDebt)->CellImagePos, ipLeft) << "no picture before the difference";
}

TEST_F(List2013Test, RowsOfRatesAndTheirDifference) {
  // File order: three rows of the first certificate, then one of each other.
  ASSERT_EQ(View.ItemCode.Count(), 5);
  struct TRow {
    const char *Code, *Surname, *Rate, *Income, *Debt, *TN;
  };
  // The difference is НИ less НУ for each rate: 1500 - 1200 = 300, with the 900 of 0_НА left out;
  // 1500 with nothing withheld stays 1500; 100.5 - 200 = -99.5. A card without rates shows a bare
  // "%" and 0.
  const TRow rows[] = {{"1", "Аксенов", "13%", "12000.50", "300", "17"},
                       {"1", "Аксенов", "35%", "", "1500", "17"},
                       {"1", "Аксенов", "30%", "", "-99.5", "17"},
                       {"2", "Борисов", "%", "", "0", ""},
                       {"3", "Васильев", "%", "", "0", ""}};
  for (int row = 0; row < 5; ++row) {
    const TRow &r = rows[row];
    int32_t kind = 0;
    std::string code;
    View.ItemCode.EntryGet(row, kind, code);
    EXPECT_EQ(code, r.Code) << row;
    EXPECT_EQ(Cell(cSurname, row), r.Surname) << row;
    EXPECT_EQ(Cell(cRate, row), r.Rate) << row;
    EXPECT_EQ(Cell(cIncome, row), r.Income) << row;
    EXPECT_EQ(Cell(cDebt, row), r.Debt) << row << " (advances do not count)";
    EXPECT_EQ(Cell(cTN, row), r.TN) << row;
  }
  EXPECT_EQ(Shown(cBorn, 0), "01.01.1981");
  EXPECT_EQ(Shown(cBorn, 3), "15.03.1980");
  View.TotalsRecount();
  // The total counts rows, not the three certificates.
  EXPECT_EQ(View.TotalGet(cNumber), "5");

  // Card 2 carries И = 1 and gets the edit picture, card 3 carries З = 1 and gets the busy one.
  const int pictures[] = {ndfl2::p5Normal, ndfl2::p5Normal, ndfl2::p5Normal, ndfl2::p5Edit,
                          ndfl2::p5Busy};
  for (int row = 0; row < 5; ++row) {
    int image = 0;
    View.CellImageGet(cState, row, image);
    EXPECT_EQ(image, pictures[row]) << row;
    image = 7;
    View.CellImageGet(cDebt, row, image);
    // Row 2 is the telling case: even its -99.5 gets no minus picture.
    EXPECT_NE(image, ndfl2::p5Minus) << row;
  }
}

TEST_F(List2013Test, BirthDatesSortByTheStoredDay) {
  View.HeaderSectionClick(cNumber);
  View.HeaderSectionClick(cSurname);
  View.HeaderSectionClick(cBorn);
  std::vector<std::string> order;
  // Sorting reorders the lines, not the rows, so each line is mapped back to its row before the
  // cell is read.
  for (int line = 0; line < View.ListBox->Lines.Count(); ++line)
    order.push_back(Shown(cBorn, View.RowOfLine(line)));
  // The empty date comes first, then 1980 before 1981. Sorting by the displayed text would put
  // 01.01.1981 ahead of 15.03.1980.
  EXPECT_EQ(order,
            (std::vector<std::string>{"", "15.03.1980", "01.01.1981", "01.01.1981", "01.01.1981"}));
}

} // namespace
} // namespace incomecert13a
