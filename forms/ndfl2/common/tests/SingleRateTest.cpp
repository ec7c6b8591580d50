// The chain of a one-rate certificate: the tax of "П" on the confirmed taxable sum and of any
// other rate line by line, halves away from zero and "-0" for a small negative tax; the year's
// deductions by kind under their caps; the free income and the debts from confirmed values.
#include "forms/ndfl2/common/SingleRate.h"
#include "forms/ndfl2/common/CertService.h"
#include "framework/storage/LxBInfo.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

// Deductions 103 standard, 311 property, 501 of kind "9"; other codes unknown.
class TKinds : public TCodeBooks {
public:
  std::string IncomeTax(const std::string &) const override { return ""; }
  std::string IncomeReduction(const std::string &) const override { return ""; }
  std::string DeductionTax(const std::string &) const override { return "П"; }
  std::string DeductionReduction(const std::string &C) const override {
    return C == "103" ? "С" : C == "311" ? "И" : C == "501" ? "9" : "";
  }
};

TOneRateComputed Recount(const std::vector<TSectionLine> &Lines, const TOneRateEntered &Entered,
                         const char *Letter = "П", int32_t Rate = 13) {
  return OneRateRecount(Lines, Entered, Letter, Rate, TKinds());
}

TEST(OneRateRecount, TaxOfTheRate) {
  const std::vector<TSectionLine> twoLines = {{"1", "1010", "1005.50", "", ""},
                                              {"2", "1010", "1005.50", "", ""}};
  struct TCase {
    const char *Name, *Letter;
    int32_t Rate;
    std::vector<TSectionLine> Lines;
    const char *Taxable, *Tax;
  } cases[] = {
      {"130.065 rounds down", "П", 13, {}, "1000.50", "130"},
      {"130.5005 rounds up", "П", 13, {}, "1003.85", "131"},
      {"a negative tax that rounds to 0", "П", 13, {}, "-3.00", "-0"},
      {"line by line, 90.495 twice", "Д", 9, twoLines, "0.00", "180"},
      {"a line whose deduction exceeds its income",
       "Д",
       9,
       {{"1", "1010", "1005.50", "", ""}, {"2", "1010", "100.00", "601", "200.00"}},
       "0.00",
       "81"},
      {"the year's lines are not taxed", "В", 35, {{"13", "", "", "501", "100.00"}}, "0", "0"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TOneRateEntered e;
    e.Taxable = c.Taxable;
    EXPECT_EQ(Recount(c.Lines, e, c.Letter, c.Rate).TaxCount, c.Tax);
  }
}

TEST(OneRateRecount, DeductionsOfTheYearUnderTheirCaps) {
  const std::vector<TSectionLine> lines = {
      {"1", "2000", "5000.00", "", ""}, {"2", "2000", "1000.00", "126", "1000.00"},
      {"13", "", "", "103", "5000.00"}, {"13", "", "", "311", "1000.00"},
      {"13", "", "", "501", "300.00"},  {"13", "", "", "777", "200.00"}};
  struct TCase {
    const char *Name;
    TOneRateEntered Entered;
    const char *Free, *Std, *House, *Other, *Taxable;
  } cases[] = {
      // The free income comes from the confirmed total income, not from the lines' 6000.00.
      {"standard deductions above the free income",
       {"4000.00", "0", "0", "0"},
       "3000.00",
       "3000.00",
       "1000.00",
       "500.00",
       "3000.00"},
      // Caps floored at zero: a negative deduction would be asked for otherwise.
      {"the confirmed standard deductions above the free income",
       {"4000.00", "4000.00", "0", "0"},
       "3000.00",
       "3000.00",
       "0.00",
       "0.00",
       "0.00"},
      {"month deductions above the confirmed income",
       {"500.00", "0", "0", "0"},
       "-500.00",
       "0.00",
       "0.00",
       "0.00",
       "0.00"},
      {"every deduction confirmed",
       {"6000.00", "2000.00", "1000.00", "300.00"},
       "5000.00",
       "5000.00",
       "1000.00",
       "500.00",
       "1700.00"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const TOneRateComputed r = Recount(lines, c.Entered);
    EXPECT_EQ(r.Full, "6000.00");
    EXPECT_EQ(r.Free, c.Free);
    EXPECT_EQ(r.Std, c.Std);
    EXPECT_EQ(r.House, c.House);
    EXPECT_EQ(r.Other, c.Other) << "kind 9 and an unknown code";
    EXPECT_EQ(r.Taxable, c.Taxable);
  }
}

TEST(OneRateRecount, TaxesCarriedOnAndTheDebts) {
  struct TCase {
    const char *Computed, *Withheld, *Plus, *Minus;
  } cases[] = {{"100", "120", "0", "20"}, {"130", "100", "30", "0"}, {"", "", "0", "0"}};
  for (const TCase &c : cases) {
    TOneRateEntered e;
    e.TaxCount = c.Computed;
    e.Tax = c.Withheld;
    const TOneRateComputed r = Recount({}, e);
    EXPECT_EQ(r.TaxWithheld, c.Computed);
    EXPECT_EQ(r.TaxTransferred, c.Withheld);
    EXPECT_EQ(r.TaxPlus, c.Plus) << c.Computed << "/" << c.Withheld;
    EXPECT_EQ(r.TaxMinus, c.Minus) << c.Computed << "/" << c.Withheld;
  }
}

// Where the form takes them into the debts (2005), what was returned, credited and passed for
// collection lowers the taxpayer's debt and what was withheld on recalculation raises it.
TEST(OneRateRecount, TheDebtsWithThePastYearsTaxes) {
  struct TCase {
    const char *ReBack, *RePass, *Re, *ToFNS, *Plus, *Minus;
  } cases[] = {{"10", "5", "20", "3", "32", "0"},
               {"40", "0", "0", "0", "0", "10"},
               {"0", "0", "0", "30", "0", "0"}};
  for (const TCase &c : cases) {
    const TOneRateComputed r = Recount({}, {.TaxCount = "130",
                                            .Tax = "100",
                                            .ReBack = c.ReBack,
                                            .RePass = c.RePass,
                                            .Re = c.Re,
                                            .ToFNS = c.ToFNS});
    EXPECT_EQ(r.TaxPlus + "/" + r.TaxMinus, std::string(c.Plus) + "/" + c.Minus)
        << c.ReBack << " " << c.RePass << " " << c.Re << " " << c.ToFNS;
  }
}

// The card keeps its one section at the keys themselves; a card saved again with fewer lines
// keeps none of the old ones, and a missing sum reads as its default.
TEST(OneRateCard, OneSectionAtTheKeysThemselves) {
  TLxBInfo card;
  card.FieldSet("ФН", "1");
  TSection s;
  s.RateCode = "Д";
  s.ValueSet("НС%", "9");
  s.ValueSet("УУ", "2011.00");
  s.ValueSet("НИ", "180");
  s.Lines = {{"1", "1010", "1005.50", "", ""}, {"2", "1010", "1005.50", "", ""}};
  SectionSaveUnprefixed(OneRateTable, card, s);
  EXPECT_EQ(card.FieldGet("НСк", ""), "Д");
  EXPECT_EQ(card.FieldGet("УУ", ""), "2011.00");
  EXPECT_EQ(card.FieldGet("0_НСк", "none"), "none");
  EXPECT_EQ(card.FieldGet("СтавКол", "none"), "none");

  s.Lines.pop_back();
  s.ValueSet("УУ", "");
  SectionSaveUnprefixed(OneRateTable, card, s);
  const TSection back = SectionLoadUnprefixed(OneRateTable, card);
  EXPECT_EQ(back.RateCode, "Д");
  EXPECT_EQ(back.Lines, (std::vector<TSectionLine>{{"1", "1010", "1005.50", "", ""}}));
  EXPECT_EQ(back.Value("УУ"), "0.00");
  EXPECT_EQ(back.Value("НИ"), "180");
  EXPECT_EQ(back.Value("НД+"), "0");
  EXPECT_EQ(card.FieldGet("ФН", ""), "1") << "the person's keys stay";
}

// Zeroing a card of one rate takes its lines, sums and taxes; the rate and the notice stay.
TEST(OneRateCard, ZeroingKeepsTheRateAndTheNotice) {
  TLxBInfo card;
  card.FieldSet("ФФ", "Иванов");
  TSection s;
  s.RateCode = "П";
  for (const auto &[key, value] : {std::pair<const char *, const char *>{"НС%", "13"},
                                   {"УУ", "1000.00"},
                                   {"СИУс", "400.00"},
                                   {"УО", "600.00"},
                                   {"СИн", "125"},
                                   {"СИд", "20100203"},
                                   {"СИфнс", "7701"},
                                   {"НИ", "78"},
                                   {"НУ", "78"},
                                   {"НП", "78"},
                                   {"НПв", "5"},
                                   {"Нфнс", "3"}})
    s.ValueSet(key, value);
  s.Lines = {{"1", "2000", "1000.00", "103", "400.00"}};
  SectionSaveUnprefixed(OneRateTable, card, s);
  CertZeroWith(card, CertZeroOneRate);
  for (const char *kept : {"ФФ", "НСк", "НС%", "СИн", "СИд", "СИфнс"})
    EXPECT_NE(card.FieldGet(kept, "none"), "none") << kept;
  for (const char *gone :
       {"ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу", "УУ", "СИУс", "УО", "НИ", "НУ", "НП", "НПв", "Нфнс"})
    EXPECT_EQ(card.FieldGet(gone, "none"), "none") << gone;
}

} // namespace
} // namespace ndfl2
