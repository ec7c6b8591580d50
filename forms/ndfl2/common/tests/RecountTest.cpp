/*
 * Feeds hand-made sections to the recount and compares the sums and taxes it returns, as text,
 * with figures worked out by hand. The shared books class decides which income and deduction codes
 * count at a rate and under which cap, so the expected numbers hold for its few codes alone.
 * SectionRecount computes from two inputs, the section's lines and the values already entered in
 * it, and the tests vary these separately. The last test goes one step earlier: SectionFromImport
 * builds the section itself and fills those values in.
 */
#include "forms/ndfl2/common/tests/RecountFixture.h"

#include <gtest/gtest.h>

namespace {

using ndfl2::TSection;

using TBooks = ndfl2::TRecountBooks;
using ndfl2::SectionOf;

// The amounts are picked so that the two ways of rounding differ. Each dividend line gives 3.85 *
// 13% = 0.5005, rounded to 1, so two lines give 2, while their sum 7.70 would give 1.001 and so 1.
// The 1400.00 deduction in month "13" does not lower that tax.
TEST(Ndfl2Recount, TaxRoundedOnTheBaseOrLineByLine) {
  struct TCase {
    const char *Name;
    TSection Section;
    const char *Tax;
  };
  const TCase cases[] = {
      {"13000.065 on the taxable sum", SectionOf("П", "13", {}, {{"УО", "100000.50"}}), "13000"},
      {"130.5005 rounds up", SectionOf("П", "13", {}, {{"УО", "1003.85"}}), "131"},
      {"non-resident at 13 on the sum", SectionOf("Н", "13", {}, {{"УО", "1003.85"}}), "131"},
      {"dividends line by line",
       SectionOf("Д", "13",
                 {{"1", "1010", "3.85", "", ""},
                  {"2", "1010", "3.85", "", ""},
                  {"13", "", "", "126", "1400.00"}}),
       "2"},
      {"no rate name", SectionOf("П", "", {}, {{"УО", "1000.00"}}), "0"},
  };
  const TBooks books;
  for (const TCase &c : cases)
    EXPECT_EQ(ndfl2::SectionRecount(c.Section, books, 1).TaxCount, c.Tax) << c.Name;
}

TEST(Ndfl2Recount, DeductionsCappedByTheIncomeLeft) {
  const TBooks books;
  // Standard 5000 against a free income of 3000.
  TSection s =
      SectionOf("П", "13", {{"1", "2000", "3000.00", "", ""}, {"13", "", "", "126", "5000.00"}},
                {{"УУ", "3000.00"}});
  // The 5000.00 deduction is cut to the free income of 3000.00.
  auto c = ndfl2::SectionRecount(s, books, 1);
  EXPECT_EQ(c.Full, "3000.00");
  EXPECT_EQ(c.Free, "3000.00");
  EXPECT_EQ(c.Std, "3000.00");
  EXPECT_TRUE(c.SumNotes.empty());
  // With dividends of 1000 the room is 2000; the dividends stay in the taxable sum.
  s.Lines = {{"1", "2000", "2000.00", "", ""},
             {"2", "1010", "1000.00", "", ""},
             {"13", "", "", "126", "5000.00"}};
  // УУ still holds 3000.00 from the first step, so the cap is 3000 - 1000 of dividends = 2000, and
  // the taxable sum is 3000 - 2000 = 1000.
  s.ValueSet("СИУс", "2000.00");
  c = ndfl2::SectionRecount(s, books, 1);
  EXPECT_EQ(c.Std, "2000.00");
  EXPECT_EQ(c.Taxable, "1000.00");
  EXPECT_EQ(c.SumNotes, std::vector<std::string>{"ВНИМАНИЕ! Дивиденды=1000.00"});
  // An entered standard deduction narrows the room of the others; an unknown class is other.
  s.Lines = {{"1", "2000", "1000.00", "", ""},
             {"13", "", "", "320", "300.00"},
             {"13", "", "", "311", "300.00"},
             {"13", "", "", "999", "300.00"},
             {"13", "", "", "601", "50.00"}};
  s.ValueSet("УУ", "1000.00");
  s.ValueSet("СИУс", "800.00");
  s.ValueSet("СИУц", "200.00");
  // The caps come from the entered values: 1000 - 800 leaves 200 of the 300.00 social deduction,
  // and 1000 - 800 - 200 leaves nothing for the property and other ones.
  c = ndfl2::SectionRecount(s, books, 1);
  EXPECT_EQ(c.Social, "200.00");
  EXPECT_EQ(c.House, "0.00");
  EXPECT_EQ(c.Other, "0.00");
  // An empty class selects the deductions without a class, here code 999, and not the whole
  // 950.00.
  EXPECT_EQ(ndfl2::NoMonthDedSum(s, books, ""), "300.00");
  EXPECT_EQ(ndfl2::NoMonthDedSum(s, books, "Ф"), "50.00");
}

TEST(Ndfl2Recount, TaxBalance) {
  struct TCase {
    const char *Count, *Advance, *Withheld, *Tax, *Plus, *Minus;
    size_t Notes;
  };
  // The tax is the computed one less the advance, floored at zero: 1000 - 1200 gives 0, and the
  // surplus 200 does not show up as overwithheld. The withheld sum is then compared with that tax:
  // 1100 against 1000 leaves 100 in TaxMinus, 500 against 800 leaves 300 in TaxPlus.
  const TCase cases[] = {{"1000", "1200", "0", "0", "0", "0", 0},
                         {"1000", "0", "1100", "1000", "0", "100", 0},
                         {"1000", "200", "500", "800", "300", "0", 0}};
  const TBooks books;
  for (const TCase &c : cases) {
    const TSection s =
        SectionOf("П", "13", {}, {{"НИ", c.Count}, {"НА", c.Advance}, {"НУ", c.Withheld}});
    const auto r = ndfl2::SectionRecount(s, books, 1);
    EXPECT_EQ(r.Tax, c.Tax) << c.Count << "/" << c.Advance;
    EXPECT_EQ(r.TaxPerech, c.Withheld);
    EXPECT_EQ(r.TaxPlus, c.Plus);
    EXPECT_EQ(r.TaxMinus, c.Minus);
  }
  // The December notes, once each, for the agent and its successor.
  const TSection s = SectionOf("П", "13", {}, {{"НД+", "5"}, {"НД-", "7"}});
  for (const int sign : {1, 3})
    EXPECT_EQ(ndfl2::SectionRecount(s, books, sign).TaxNotes.size(), 3u) << sign;
  for (const int sign : {2, 4})
    EXPECT_TRUE(ndfl2::SectionRecount(s, books, sign).TaxNotes.empty()) << sign;
}

// A section of an imported certificate: the card's notifications that fit the rate and the
// year, the lines, the entered sums as computed in turn, and the import's tax figures.
TEST(Ndfl2Recount, SectionOfAnImport) {
  const TBooks books;
  // Padded fields show that the import trims them. The fourth notice is dated inside 2017 and
  // still dropped at both rates, so the year alone does not admit a notice; the third, of the year
  // before, is taken at both.
  const std::vector<ndfl2::TSectionNotice> card = {{" 1 ", "7701", "5", "20170301"},
                                                   {"2", "7701", "6", "20180110"},
                                                   {"3", "7702", "7", " 20161231 "},
                                                   {"4", "7702", "8", "20170101"}};
  ndfl2::TImportSource wage{
      .RateCode = "П",
      .Lines = {{"1", "2000", "10000.00", "", ""}, {"2", "2000", "10000.00", "", ""}},
      .NoMonth = {{"126", "2800.00"}, {"311", "50000.00"}},
      .TaxCount = "2236.7",
      .Advance = "3000",
      .Withheld = ""};
  TSection s = ndfl2::SectionFromImport(wage, card, "13", "Резиденты", "2017", books, 1);
  EXPECT_EQ(s.Value("НС%") + " " + s.Value("НС%й"), "13 Резиденты");
  // The notices taken, by their date.
  EXPECT_EQ(s.Notices, (std::vector<ndfl2::TSectionNotice>{{"3", "7702", "7", "20161231"},
                                                           {"1", "7701", "5", "20170301"}}));
  // Two month lines, then the two deductions without a month as lines of month "13". An assertion
  // that stops the test, since the next check indexes the fourth line.
  ASSERT_EQ(s.Lines.size(), 4u);
  EXPECT_EQ(s.Lines[3], (ndfl2::TSectionLine{"13", "", "", "311", "50000.00"}));
  // Each entered sum limits the next: 20000 - 2800 leaves 17200 of the 50000.00 property
  // deduction, so УО is 0. НИ is still the import's 2236.7 cut to 2236, and the advance of 3000 is
  // held down to it.
  const std::pair<const char *, const char *> wageValues[] = {
      {"УУ", "20000.00"}, {"СИУс", "2800.00"}, {"СИУц", "0.00"}, {"СИУи", "17200.00"},
      {"СИУп", "0.00"},   {"УО", "0.00"},      {"НИ", "2236"},   {"НА", "2236"},
      {"НУ", "0"},        {"НП", "0"},         {"НД-", "0"},     {"НД+", "0"}};
  for (const auto &[key, value] : wageValues)
    EXPECT_EQ(s.Value(key), value) << key;

  // Dividends line by line, the tax computed kept, the withheld tax taken as transferred.
  ndfl2::TImportSource dividends{.RateCode = "Д",
                                 .Lines = {{"3", "1010", "1000.00", "", ""}},
                                 .NoMonth = {},
                                 .TaxCount = "",
                                 .Advance = "",
                                 .Withheld = "120"};
  s = ndfl2::SectionFromImport(dividends, card, "13", "", "2017", books, 1);
  EXPECT_EQ(s.Notices, (std::vector<ndfl2::TSectionNotice>{{"3", "7702", "7", "20161231"}}));
  // With no imported tax, НИ is the computed 1000.00 * 13% = 130.
  const std::pair<const char *, const char *> dividendValues[] = {
      {"УУ", "1000.00"}, {"УО", "1000.00"}, {"НИ", "130"},
      {"НА", "0"},       {"НУ", "120"},     {"НП", "120"}};
  for (const auto &[key, value] : dividendValues)
    EXPECT_EQ(s.Value(key), value) << key;
}

} // namespace
