// One person of the tax-card import over DBF tables the test writes: the program's year, the
// current tables or the archive's rows of the document's year, a person missing from Tax after
// one found there, the rate letters and their protocol, persons without rows with and without
// the load at 13%, a non-resident, and the child deductions after each answer.
#include "forms/ndfl2/common/TaxCardImport.h"
#include "forms/common/Dbf.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

using TRows = std::vector<std::vector<std::string>>;

// A table of the given fields (and YEAR after CODE for an archive), each row its values.
bool Write(const std::string &File, const std::vector<std::string> &Fields, const TRows &Rows) {
  TDbfWriter t;
  for (const std::string &f : Fields)
    t.FieldAdd(f, 'C', 10);
  for (std::vector<std::string> r : Rows) {
    r.resize(t.Fields.size());
    t.RowAdd(r);
  }
  return t.Write(File);
}

std::vector<std::string> Monthly(std::vector<std::string> Head, const char *Prefix) {
  for (int m = 1; m <= 12; ++m)
    Head.push_back(Prefix + std::to_string(m));
  return Head;
}

class TaxCardImportTest : public ::testing::Test {
protected:
  // Tables of the current year (Archive false) or of the archive with a YEAR column.
  void TablesWrite(bool Archive, const TRows &Tax, const TRows &Profit, const TRows &Deduct) {
    const std::string ext = Archive ? ".dba" : ".dbf";
    std::vector<std::string> head = {"CODE"};
    if (Archive)
      head.push_back("YEAR");
    std::vector<std::string> tax = Monthly(Monthly(Monthly(head, "INCOME"), "INCINC"), "INCDEP");
    std::vector<std::string> profit = head, deduct = head;
    profit.push_back("PROFITC");
    deduct.push_back("DEDUCTC");
    ASSERT_TRUE(Write(Tmp / ("Tax" + ext), tax, Tax));
    ASSERT_TRUE(Write(Tmp / ("Carry" + ext), head, Tax));
    ASSERT_TRUE(Write(Tmp / ("Profit" + ext), Monthly(profit, "PROFIT"), Profit));
    ASSERT_TRUE(Write(Tmp / ("Deduct" + ext), Monthly(deduct, "DEDUCT"), Deduct));
  }
  void SetUp() override {
    const std::vector<std::string> book = {"CODE",     "NDFLRUS", "NDFLNOT",
                                           "NDFL2DED", "START",   "FINISH"};
    ASSERT_TRUE(Write(Tmp / "Profit.mod", book,
                      {{"2000", "П", "Б", ""}, {"1010", "Д", "Д", ""}, {"1530", "В", "", ""}}));
    ASSERT_TRUE(Write(Tmp / "Deduct.mod", book, {{"103", "П", "", "С"}, {"109", "", "", ""}}));
  }
  TTaxCardTables Tables(const std::string &Year) {
    return TTaxCardTables(Tmp.Path(), Year, "2013", Tmp / "Profit.mod", Tmp / "Deduct.mod");
  }
  TTempFolder Tmp;
};

TEST_F(TaxCardImportTest, TheProgramsYear) {
  EXPECT_EQ(TaxCardYear(Tmp.Path()), "?");
  ASSERT_TRUE(Write(Tmp / "People.ini", {"YEAR"}, {{"2013"}, {"2012"}}));
  EXPECT_EQ(TaxCardYear(Tmp.Path()), "2013");
  ASSERT_TRUE(Write(Tmp / "People.ini", {"YEAR"}, {}));
  EXPECT_EQ(TaxCardYear(Tmp.Path()), "");
}

// The second person is in no table: nothing of the first is taken for him.
TEST_F(TaxCardImportTest, CurrentTablesPersonByPerson) {
  TablesWrite(false, {{"7", "100", " 30"}}, {{"7", "2000", "5000"}, {"8", "2000", "1"}}, {});
  TTaxCardTables tables = Tables("2013");
  EXPECT_TRUE(tables.Current());
  TTaxCardPerson first = tables.PersonLoad("7");
  EXPECT_TRUE(first.InCarry);
  EXPECT_EQ(first.Tax["INCOME2"], "30");
  ASSERT_EQ(first.Incomes.size(), 1u);
  EXPECT_EQ(first.Incomes[0].Rus, "П");
  TTaxCardOutcome out = TaxCardPersonRun("(7) А Б В", true, first, false, false, 1, false, true);
  ASSERT_EQ(out.Sources.size(), 1u);
  EXPECT_EQ(out.Sources[0].Withheld, "130");

  TTaxCardPerson second = tables.PersonLoad("9");
  EXPECT_FALSE(second.InCarry);
  EXPECT_TRUE(second.Tax.empty());
  EXPECT_TRUE(second.Incomes.empty());
}

// Another year than the program's: the archive's rows of the document's year only.
TEST_F(TaxCardImportTest, ArchiveOfTheDocumentsYear) {
  TablesWrite(true, {{"7", "2012", "900"}, {"7", "2013", "200"}},
              {{"7", "2012", "2000", "1"}, {"7", "2013", "1010", "2"}}, {});
  TTaxCardTables tables = Tables("2014");
  EXPECT_FALSE(tables.Current());
  TTaxCardPerson p = tables.PersonLoad("7");
  EXPECT_EQ(p.Tax["INCOME1"], "200");
  ASSERT_EQ(p.Incomes.size(), 1u);
  EXPECT_EQ(p.Incomes[0].Code, "1010");
}

TEST_F(TaxCardImportTest, PersonsOutcome) {
  TTaxCardPerson both;
  both.Incomes = {{"2000", "П", "Б", "", {"1000"}}, {"1010", "Д", "Д", "", {"500"}}};
  both.Deductions = {{"103", "П", "С", {"400"}}};
  TTaxCardPerson none;
  struct Case {
    const char *Name;
    TTaxCardPerson Person;
    bool Resident, NoDataLoad;
    std::vector<std::string> Protocol, Letters;
  } cases[] = {
      {"two rates",
       both,
       true,
       false,
       {"(5) И - Резидент", "   по ставке 13% (N=4)", "   по ставке 9% (N=4)"},
       {"П", "Д"}},
      {"no rows", none, true, false, {"(5) И - Резидент", "   нет доходов и вычетов"}, {}},
      {"no rows loaded",
       none,
       true,
       true,
       {"(5) И - Резидент", "   нет доходов и вычетов: загрузим по ставке 13%",
        "   по ставке 13% (N=4)"},
       {"П"}},
      {"non-resident", none, false, false, {"(5) И - Нерезидент", "   по ставке 30% (N=4)"}, {"Б"}},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const TTaxCardOutcome out =
        TaxCardPersonRun("(5) И", c.Resident, c.Person, true, c.NoDataLoad, 4, false, true);
    EXPECT_EQ(out.Protocol, c.Protocol);
    std::vector<std::string> letters;
    for (const TImportSource &s : out.Sources)
      letters.push_back(s.RateCode);
    EXPECT_EQ(letters, c.Letters);
    ASSERT_GE(out.Log.size(), 1u);
    EXPECT_EQ(out.Log[0], "    " + c.Protocol[0]);
  }
}

// A resident's 109 of 2000 a month: 117 of 3000 after "Изменять", kept after "Оставлять"; the
// protocol's conversion lines indented by five, the log's by six. A non-resident's is left.
TEST_F(TaxCardImportTest, ChildDeductionsAfterEachAnswer) {
  TMonthAmounts m;
  m.fill("2000");
  for (const bool change : {true, false}) {
    SCOPED_TRACE(change ? "change" : "keep");
    TTaxCardPerson p;
    p.Deductions = {{"109", "", "", m}};
    const TTaxCardOutcome out = TaxCardPersonRun("(5) И", true, p, change, false, 1, false, true);
    ASSERT_EQ(out.Protocol.size(), change ? 14u : 3u);
    EXPECT_EQ(out.Protocol[1], change ? "     Месяц:1 Вычет: \"109=2000\"=>\"117=3000\" ПРОВЕРЬТЕ!"
                                      : "     Вычет: \"109\"=>\"117\" ИСПРАВЬТЕ!");
    EXPECT_EQ(out.Log[1], " " + out.Protocol[1]);
    ASSERT_EQ(out.Sources.size(), 1u);
    // The converted row is the standard section's month-13 line (and used up by it).
    EXPECT_EQ(out.Sources[0].Lines,
              (std::vector<TSectionLine>{{"13", "", "", "117", change ? "36000.00" : "24000.00"}}));
  }
  TTaxCardPerson other;
  other.Deductions = {{"109", "", "", m}};
  TaxCardPersonRun("(5) И", false, other, true, false, 1, false, true);
  EXPECT_EQ(other.Deductions[0].Code, "109");
}

} // namespace
} // namespace ndfl2
