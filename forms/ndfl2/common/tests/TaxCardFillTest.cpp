// What the tax-card import makes of a person's rows: the rate letters of the certificate, the
// lines of each section with the deductions paired and used up, the tax withheld by letter,
// and the child deductions under the codes of the 2013 form month by month.
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/TaxCardRows.h"

#include <gtest/gtest.h>

#include <map>

namespace ndfl2 {
namespace {

TMonthAmounts Each(const std::string &Amount) {
  TMonthAmounts m;
  m.fill(Amount);
  return m;
}

TZProRow Income(std::string Code, std::string Rus, std::string Not, std::string Ded2,
                TMonthAmounts Months) {
  return {std::move(Code), std::move(Rus), std::move(Not), std::move(Ded2), std::move(Months)};
}

TZDedRow Deduction(std::string Code, std::string Rus, std::string Ded2, TMonthAmounts Months) {
  return {std::move(Code), std::move(Rus), std::move(Ded2), std::move(Months)};
}

TEST(TaxCardFill, RateLetters) {
  const std::vector<TZProRow> pd = {Income("2000", "П", "", "", {}),
                                    Income("1010", "Д", "", "", {}),
                                    Income("2010", "П", "", "", {})};
  const std::vector<TZDedRow> pv = {Deduction("103", "П", "", {}), Deduction("601", "В", "", {})};
  EXPECT_EQ(TaxCardLetters(pd, pv), "ПДВ");
  EXPECT_EQ(TaxCardLetters({Income("2000", "", "", "", {})}, {}), "П");
  EXPECT_EQ(TaxCardLetters({}, {Deduction("103", "", "", {})}), "П");
  EXPECT_EQ(TaxCardLetters({}, {}), "");
}

// "П" takes its own rows and those of letters without a section of their own ("С"); a "Д"
// row only its section, a "В" row neither here. Months without an amount give no line; a
// deduction pairs by letter and NDFL2DED and serves one income only.
TEST(TaxCardFill, ResidentSections) {
  TMonthAmounts jan{};
  jan[0] = "5000.00";
  jan[1] = "0.00";
  jan[2] = "300";
  const std::vector<TZProRow> incomes = {
      Income("2000", "П", "", "Г", jan), Income("2010", "П", "", "Г", jan),
      Income("1400", "С", "", "", jan), Income("1010", "Д", "", "", jan),
      Income("1530", "В", "", "", jan)};
  TMonthAmounts ded{};
  ded[0] = "400";
  std::vector<TZDedRow> deductions = {
      Deduction("503", "П", "Г", ded), Deduction("117", "П", "С", Each("1400")),
      Deduction("201", "П", "И", ded), Deduction("327", "П", "Н", ded)};
  std::vector<std::string> log;
  const std::vector<TSectionLine> p = TaxCardLines("П", true, incomes, deductions, false, &log);
  const std::vector<TSectionLine> want = {
      {"1", "2000", "5000.00", "503", "400"}, {"3", "2000", "300", "", ""},
      {"1", "2010", "5000.00", "", ""},       {"3", "2010", "300", "", ""},
      {"1", "1400", "5000.00", "", ""},       {"3", "1400", "300", "", ""},
      {"13", "", "", "117", "16800.00"},      {"13", "", "", "201", "400.00"}};
  EXPECT_EQ(p, want);
  EXPECT_EQ(log, (std::vector<std::string>{"\"\"= GSTax=П", "\"117\"=П GSTax=П",
                                           "\"201\"=П GSTax=П", "\"327\"=П GSTax=П"}));
  EXPECT_EQ(deductions[1].Code, "");
  EXPECT_EQ(deductions[3].Code, "327");

  const std::vector<TSectionLine> d = TaxCardLines("Д", true, incomes, deductions, false);
  EXPECT_EQ(d, (std::vector<TSectionLine>{{"1", "1010", "5000.00", "", ""},
                                          {"3", "1010", "300", "", ""}}));
}

TEST(TaxCardFill, NonResidentByItsLetter) {
  TMonthAmounts m{};
  m[11] = "100";
  const std::vector<TZProRow> incomes = {Income("2000", "П", "Б", "", m),
                                         Income("1010", "Д", "Д", "", m)};
  std::vector<TZDedRow> deductions = {Deduction("103", "П", "С", Each("400"))};
  EXPECT_EQ(TaxCardLines("Б", false, incomes, deductions, false),
            (std::vector<TSectionLine>{{"12", "2000", "100", "", ""}}));
  EXPECT_EQ(deductions[0].Code, "103");
}

TEST(TaxCardFill, TaxWithheldByLetter) {
  const std::map<std::string, std::string> tax = {
      {"INCOME1", "100"}, {"INCOME12", "20.90"}, {"INCINC3", "7"}, {"INCDEP5", "-2"}};
  const auto field = [&tax](const std::string &Name) {
    const auto at = tax.find(Name);
    return at == tax.end() ? std::string() : at->second;
  };
  EXPECT_EQ(TaxCardWithheld("П", field), "120");
  EXPECT_EQ(TaxCardWithheld("Д", field), "7");
  EXPECT_EQ(TaxCardWithheld("В", field), "-2");
  EXPECT_EQ(TaxCardWithheld("Б", field), "");
}

// A section per letter in order, each with its own lines and its letter's tax; what one
// section used up is gone for the next.
TEST(TaxCardFill, SourcesOfTheLetters) {
  TMonthAmounts m{};
  m[5] = "1000";
  const std::vector<TZProRow> incomes = {Income("2000", "П", "", "", m),
                                         Income("1010", "Д", "", "", m)};
  std::vector<TZDedRow> deductions = {Deduction("601", "Д", "", m), Deduction("103", "П", "С", m)};
  const auto tax = [](const std::string &Name) {
    return Name == "INCOME6" ? std::string("130") : Name == "INCINC6" ? "90" : "";
  };
  const std::vector<TImportSource> s = TaxCardSources("ПД", true, incomes, deductions, tax, false);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].RateCode, "П");
  EXPECT_EQ(s[0].Lines, (std::vector<TSectionLine>{{"6", "2000", "1000", "", ""},
                                                   {"13", "", "", "103", "1000.00"}}));
  EXPECT_EQ(s[0].Withheld, "130");
  EXPECT_EQ(s[1].RateCode, "Д");
  EXPECT_EQ(s[1].Lines, (std::vector<TSectionLine>{{"6", "1010", "1000", "601", "1000"}}));
  EXPECT_EQ(s[1].Withheld, "90");
  EXPECT_TRUE(TaxCardSources("", true, incomes, deductions, tax, false).empty());
}

// Rated anew with "Изменять"; only the code with "Оставлять"; both in the standard section.
TEST(TaxCardFill, ChildDeductionsRated) {
  struct Case {
    const char *Code, *Amount;
    bool Change;
    const char *Now, *Rated;
    size_t Lines;
  } cases[] = {
      {"109", "2000", true, "117", "3000", 12},
      {"113", "4000", true, "125", "6000", 12},
      {"112", "1000.00", true, "121", "1500", 12},
      {"109", "2000", false, "117", "2000", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Code) + (c.Change ? " change" : " keep"));
    std::vector<TZDedRow> rows = {Deduction(c.Code, "", "", Each(c.Amount)),
                                  Deduction("103", "П", "С", Each("400"))};
    rows[0].Months[4].clear();
    const std::vector<std::string> protocol = ChildCodesMonthly(rows, c.Change);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Code, c.Now);
    EXPECT_EQ(rows[0].Rus, "П");
    EXPECT_EQ(rows[0].Ded2, "С");
    EXPECT_EQ(rows[0].Months[0], c.Rated);
    EXPECT_EQ(rows[0].Months[4], c.Change ? "0" : "");
    EXPECT_EQ(rows[1].Months[0], "400");
    ASSERT_EQ(protocol.size(), c.Lines);
    if (c.Change)
      EXPECT_EQ(protocol[0], "Месяц:1 Вычет: \"" + std::string(c.Code) + "=" + c.Amount + "\"=>\"" +
                                 c.Now + "=" + c.Rated + "\" ПРОВЕРЬТЕ!");
    else
      EXPECT_EQ(protocol[0], "Вычет: \"109\"=>\"117\" ИСПРАВЬТЕ!");
  }
}

// One, two, three children and none: the rows of the second and further children are
// appended when first due and keep their months after that.
TEST(TaxCardFill, ChildDeductionsSplit) {
  TMonthAmounts m{};
  m[0] = "1000.00";
  m[1] = "2000.00";
  m[2] = "3000.00";
  std::vector<TZDedRow> rows = {Deduction("108", "", "", m)};
  const std::vector<std::string> protocol = ChildCodesMonthly(rows, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Code, "114");
  EXPECT_EQ(rows[1].Code, "115");
  EXPECT_EQ(rows[2].Code, "116");
  EXPECT_EQ(rows[2].Rus, "П");
  EXPECT_EQ(rows[2].Ded2, "С");
  const std::vector<std::array<std::string, 3>> months = {
      {"1000.00", "", ""}, {"1000.00", "1000", ""}, {"1000.00", "1000", "3000"}, {"0", "0", "0"}};
  for (size_t k = 0; k < months.size(); ++k)
    for (size_t r = 0; r < 3; ++r)
      EXPECT_EQ(rows[r].Months[k], months[k][r]) << "month " << k + 1 << " row " << r;
  ASSERT_EQ(protocol.size(), 12u);
  EXPECT_EQ(protocol[0], "Месяц:1 Вычет: \"108=1000.00\"=>Детей=\"1\"=>\"114=1000.00\" ПРОВЕРЬТЕ!");
  EXPECT_EQ(protocol[1], "Месяц:2 Вычет: \"108=2000.00\"=>Детей=\"2\"=>\"115=1000\", "
                         "\"114=1000.00\" ПРОВЕРЬТЕ!");
  EXPECT_EQ(protocol[2], "Месяц:3 Вычет: \"108=3000.00\"=>Детей=\"3\"=>\"116=3000\", "
                         "\"115=1000\", \"114=1000.00\" ПРОВЕРЬТЕ!");
  EXPECT_EQ(protocol[3], "Месяц:4 Вычет: \"108=\"=>Детей=\"0\"=>\"116=0\", \"115=0\", "
                         "\"114=0\" ПРОВЕРЬТЕ!");
}

TEST(TaxCardFill, ChildDeductionsSecondNotDue) {
  // 111: three children at once (the further child's row comes first), then one; the second's
  // month is left empty when not due.
  TMonthAmounts m = Each("2000.00");
  m[0] = "6000.00";
  std::vector<TZDedRow> rows = {Deduction("111", "", "", m)};
  ChildCodesMonthly(rows, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Code, "124");
  EXPECT_EQ(rows[2].Code, "123");
  EXPECT_EQ(rows[0].Months[0], "2000.00");
  EXPECT_EQ(rows[2].Months[0], "2000");
  EXPECT_EQ(rows[0].Months[1], "0.00");
  EXPECT_EQ(rows[2].Months[1], "");
  EXPECT_EQ(rows[1].Months[1], "6000");

  // 110 of two children all year: the remainder keeps the decimals as read; no third row.
  std::vector<TZDedRow> two = {Deduction("110", "", "", Each("4000.00"))};
  ChildCodesMonthly(two, true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].Months[11], "2000.00");
  EXPECT_EQ(two[1].Code, "119");
  EXPECT_EQ(two[1].Months[11], "2000");
}

} // namespace
} // namespace ndfl2
