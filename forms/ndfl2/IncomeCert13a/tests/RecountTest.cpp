// The chain of the 2013 form's computed values: no dividends and no social deductions, only
// the resident rate "П" taxed on the taxable sum, the balance without December notes.
#include "forms/ndfl2/common/tests/RecountFixture.h"

#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

using ndfl2::TSection;

using TBooks = ndfl2::TRecountBooks;
using ndfl2::SectionOf;

ndfl2::TSectionComputed Own(const TSection &S, int Sign = 1) {
  return ndfl2::SectionRecount(S, TBooks(), Sign, ndfl2::Recount2013);
}

// "П" on the taxable sum; "Н" and "Б" line by line, each line rounded on its own.
TEST(Recount2013, TaxOnTheBaseOnlyForTheResidentRate) {
  struct TCase {
    const char *Name;
    TSection Section;
    const char *Own, *Head;
  };
  const std::vector<ndfl2::TSectionLine> twoLines = {{"1", "2000", "100.50", "", ""},
                                                     {"2", "2000", "100.50", "", ""}};
  const TCase cases[] = {
      {"resident", SectionOf("П", "13", twoLines, {{"УО", "10000.00"}}), "1300", "1300"},
      {"non-resident", SectionOf("Н", "30", twoLines, {{"УО", "10000.00"}}), "60", "3000"},
      {"rate Б", SectionOf("Б", "13", twoLines, {{"УО", "10000.00"}}), "26", "26"},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(Own(c.Section).TaxCount, c.Own) << c.Name;
    EXPECT_EQ(ndfl2::SectionRecount(c.Section, TBooks(), 1).TaxCount, c.Head) << c.Name;
  }
}

// A negative free income leaves no room; standard deductions above the free income are cut to
// it; social deductions are none of the 2013 form's and dividends stay in the room.
TEST(Recount2013, DeductionsWithinTheFreeIncome) {
  const TSection negative = SectionOf("П", "13",
                                      {{"1", "2000", "1000.00", "", ""},
                                       {"2", "2000", "500.00", "", ""},
                                       {"13", "", "", "126", "400.00"}},
                                      {{"УУ", "-100.00"}});
  const auto n = Own(negative);
  EXPECT_EQ(n.Free, "-100.00");
  EXPECT_EQ(n.Std, "0.00");
  EXPECT_EQ(n.Taxable, "0.00");

  const TSection capped = SectionOf("П", "13",
                                    {{"1", "1010", "3000.00", "", ""},
                                     {"13", "", "", "126", "5000.00"},
                                     {"13", "", "", "320", "700.00"},
                                     {"13", "", "", "311", "200.00"}},
                                    {{"УУ", "3000.00"}, {"СИУс", "2900.00"}});
  const auto c = Own(capped);
  EXPECT_EQ(c.Free, "3000.00");
  EXPECT_EQ(c.Std, "3000.00");
  EXPECT_EQ(c.Social, "0.00");
  EXPECT_EQ(c.House, "100.00");
  EXPECT_EQ(c.Dividends, "0.00");
  EXPECT_TRUE(c.SumNotes.empty());
  EXPECT_EQ(ndfl2::SectionRecount(capped, TBooks(), 1).Std, "0.00"); // the head keeps dividends
}

// The debt and the overpayment, without the head edition's December notes.
TEST(Recount2013, DebtAndOverpayment) {
  struct TCase {
    const char *Count, *Withheld, *Plus, *Minus;
  };
  const TCase cases[] = {
      {"1300", "1000", "300", "0"}, {"1000", "1300", "0", "300"}, {"1300", "1300", "0", "0"}};
  for (const TCase &k : cases) {
    const auto c = Own(SectionOf(
        "П", "13", {}, {{"НИ", k.Count}, {"НУ", k.Withheld}, {"НД+", "5"}, {"НД-", "5"}}));
    EXPECT_EQ(c.Tax, k.Count);
    EXPECT_EQ(c.TaxPerech, k.Withheld);
    EXPECT_EQ(c.TaxPlus, k.Plus) << k.Count << " " << k.Withheld;
    EXPECT_EQ(c.TaxMinus, k.Minus);
    EXPECT_TRUE(c.TaxNotes.empty());
  }
}

} // namespace
} // namespace incomecert13a
