// The tax-card rows of a person with the attributes of the dated code books: the rows in file
// order, the archive's rows of one year, a code the book lacks or holds only later, the
// amounts as stored, and the book read once for the run.
#include "forms/ndfl2/common/TaxCardRows.h"
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/CodeTables.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ndfl2 {
namespace {

// A table of the tax card: CODE, the code field, YEAR when asked, and the twelve amounts.
bool TableWrite(const std::string &File, const char *CodeField, const char *Prefix, bool Year,
                const std::vector<std::vector<std::string>> &Rows) {
  TDbfWriter t;
  t.FieldAdd("CODE", 'C', 6);
  if (Year)
    t.FieldAdd("YEAR", 'C', 4);
  t.FieldAdd(CodeField, 'C', 4);
  for (int m = 1; m <= 12; ++m)
    t.FieldAdd(Prefix + std::to_string(m), 'C', 10);
  for (const auto &r : Rows) {
    std::vector<std::string> values = r;
    values.resize(t.Fields.size());
    t.RowAdd(values);
  }
  return t.Write(File);
}

bool BookWrite(const std::string &File, const std::vector<std::vector<std::string>> &Rows) {
  TDbfWriter t;
  for (const char *f : {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"})
    t.FieldAdd(f, 'C', 8);
  for (const auto &r : Rows)
    t.RowAdd(r);
  return t.Write(File);
}

class TaxCardRowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // 2000 valid in 2014; 2010 ended 2013 and valid again from 2014 with other letters; 2300
    // only from 2016; 1010 absent.
    ASSERT_TRUE(BookWrite(Tmp / "Profit.mod", {{"2000", "П", "Б", "", "", ""},
                                               {"2010", "Д", "Б", "Г", "", "20131231"},
                                               {"2010", "П", "п", "Г", "20140101", ""},
                                               {"2300", "П", "Б", "", "20160101", ""}}));
    ASSERT_TRUE(BookWrite(Tmp / "Deduct.mod",
                          {{"104", "П", "", "С", "", ""}, {"403", "П", "", "Г", "", ""}}));
    Profit.FileNameSet(Tmp / "Profit.mod");
    Deduct.FileNameSet(Tmp / "Deduct.mod");
  }
  TTempFolder Tmp;
  TDProUse Profit{"20140101"};
  TDDedUse Deduct{"20140101"};
};

TEST_F(TaxCardRowsTest, IncomeAndDeductionRowsOfAPerson) {
  ASSERT_TRUE(TableWrite(Tmp / "Profit.dbf", "PROFITC", "PROFIT", false,
                         {{"7", "2000", "1500.00", "0"},
                          {"8", "2000", "999"},
                          {"7", "2000", "", "1500.00"},
                          {"7", "2010", "300"},
                          {"7", "2300", "1"},
                          {"7", "1010", "2"}}));
  ASSERT_TRUE(TableWrite(Tmp / "Deduct.dbf", "DEDUCTC", "DEDUCT", false,
                         {{"7", "104", "500"}, {"7", "403", "100"}, {"7", "999", "1"}}));
  const TModRows profit(Profit, ProfitModFields), deduct(Deduct, DeductModFields);
  TZProUse pro;
  pro.FileNameSet(Tmp / "Profit.dbf");
  pro.TableLoad("7", profit);
  ASSERT_EQ(pro.Rows.size(), 5u);
  const struct {
    const char *Code, *Rus, *Not, *Ded2, *First, *Second;
  } expected[] = {{"2000", "П", "Б", "", "1500.00", "0"},
                  {"2000", "П", "Б", "", "", "1500.00"},
                  {"2010", "П", "п", "Г", "300", ""},
                  {"2300", "", "", "", "1", ""},
                  {"1010", "", "", "", "2", ""}};
  for (size_t i = 0; i < pro.Rows.size(); ++i) {
    SCOPED_TRACE(i);
    const TZProRow &r = pro.Rows[i];
    EXPECT_EQ(r.Code, expected[i].Code);
    EXPECT_EQ(r.Rus, expected[i].Rus);
    EXPECT_EQ(r.Not, expected[i].Not);
    EXPECT_EQ(r.Ded2, expected[i].Ded2);
    EXPECT_EQ(r.Months[0], expected[i].First);
    EXPECT_EQ(r.Months[1], expected[i].Second);
  }
  TZDedUse ded;
  ded.FileNameSet(Tmp / "Deduct.dbf");
  ded.TableLoad("7", deduct);
  ASSERT_EQ(ded.Rows.size(), 3u);
  EXPECT_EQ(ded.Rows[0].Ded2, "С");
  EXPECT_EQ(ded.Rows[1].Ded2, "Г");
  EXPECT_EQ(ded.Rows[2].Rus, "");
  EXPECT_EQ(ded.Rows[0].Months[0], "500");

  // Rows are added to what the object holds until it is cleared.
  pro.TableLoad("8", profit);
  EXPECT_EQ(pro.Rows.size(), 6u);
  pro.TableClear();
  pro.TableLoad("9", profit);
  EXPECT_TRUE(pro.Rows.empty());
}

TEST_F(TaxCardRowsTest, ArchiveRowsOfTheYear) {
  ASSERT_TRUE(TableWrite(Tmp / "Profit.dba", "PROFITC", "PROFIT", true,
                         {{"7", "2012", "2000", "1"},
                          {"7", "2013", "2000", "2"},
                          {"7", "", "2000", "3"},
                          {"7", "2013", "2010", "4"}}));
  const TModRows profit(Profit, ProfitModFields);
  TZProUse pro;
  pro.FileNameSet(Tmp / "Profit.dba");
  pro.TableOfYearLoad("7", "2013", profit);
  ASSERT_EQ(pro.Rows.size(), 2u);
  EXPECT_EQ(pro.Rows[0].Months[0], "2");
  EXPECT_EQ(pro.Rows[1].Code, "2010");
}

// The book's valid rows are read when the run begins: its file may go after that.
TEST_F(TaxCardRowsTest, TheBookIsReadOnce) {
  const TModRows profit(Profit, ProfitModFields);
  std::filesystem::remove(Tmp / "Profit.mod");
  EXPECT_EQ(profit.Of("2010"), (std::vector<std::string>{"П", "п", "Г"}));
  EXPECT_EQ(profit.Of(" 2000 "), (std::vector<std::string>{"П", "Б", ""}));
  EXPECT_EQ(profit.Of("7777"), (std::vector<std::string>{"", "", ""}));
}

} // namespace
} // namespace ndfl2
