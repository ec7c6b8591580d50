// The tariffs of 2010 to 2013 by category, the rate rows of VozPf.LXB and the payroll
// contributions of a pack's period.
#include "forms/pfr/common/legacy/Rates.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"

#include <gtest/gtest.h>

#include <optional>

namespace pfrlegacy::test {
namespace {

TEST(RatesGet, TariffsOfTheYearsAndTheirCounterparts) {
  const struct {
    const char *Year, *Category, *Code, *R66, *S67, *N67;
  } cases[] = {
      {"2010", "СХ", "02", "15.8", "9.8", "6"},   {"2010", "НР", "01", "20", "14", "6"},
      {"2011", "ХМН", "02", "16", "10", "6"},     {"2011", "ТВЭЗ", "36", "8", "2", "6"},
      {"2011", "ВПСХ", "01", "26", "20", "6"},    {"2012", "СХ", "18", "16", "10", "6"},
      {"2012", "СМИ", "09", "20.8", "14.8", "6"}, {"2013", "СМИ", "09", "21.6", "15.6", "6"},
      {"2012", "ВПСХ", "18", "16", "10", "6"},    {"2013", "ВПСХ", "18", "21", "21", "0"},
      {"2013", "ВЖНР", "01", "22", "22", "0"},    {"2013", "ЧЭС", "15", "0", "0", "0"},
      {"2013", "СДП", "01", "22", "16", "6"},     {"2012", "ВПXX", "01", "22", "16", "6"},
  };
  for (const auto &c : cases) {
    TRates r;
    ASSERT_TRUE(RatesGet(c.Year, c.Category, r)) << c.Year << c.Category;
    EXPECT_EQ(r.Code, c.Code) << c.Year << " " << c.Category;
    EXPECT_EQ(r.R66, c.R66) << c.Year << " " << c.Category;
    EXPECT_EQ(r.S67, c.S67) << c.Year << " " << c.Category;
    EXPECT_EQ(r.N67, c.N67) << c.Year << " " << c.Category;
  }
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  TRates kept = {"1", "2", "3", "04"};
  EXPECT_FALSE(RatesGet("2014", "НР", kept));
  EXPECT_EQ(kept.Code, "04");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rОтключено для 2014 и последующих годов!\r");
}

// The SZV-6 records of 2010 to 2012: the parts of both ages, the medical rates, the rate
// group and the tariff code, which the same year's tariff check accepts.
TEST(RatesGet, FindRatesOfCategory2012WithTheMedicalRatesAndCodes) {
  const struct {
    const char *Year, *Category, *Old, *Young, *Funded, *Ffoms, *Tfoms, *Group, *Tariff;
  } cases[] = {
      {"2010", "ЕСХН", "10.3", "4.3", "6", "0", "0", "04", "04"},
      {"2010", "СХ", "15.8", "9.8", "6", "1.1", "1.2", "02", "02"},
      {"2010", "НР", "20", "14", "6", "1.1", "2", "01", "01"},
      {"2010", "ПНЭД", "20", "14", "6", "1.1", "2", "01", "01"},
      {"2011", "ХО", "8", "2", "6", "2", "2", "08", "04"},
      {"2011", "ПНЭД", "18", "12", "6", "3.1", "2", "07", "06"},
      {"2011", "СМИ", "20", "14", "6", "1.1", "2", "09", "05"},
      {"2011", "ИЦС", "14", "8", "6", "0", "0", "10", "10"},
      {"2011", "XYZ", "26", "20", "6", "3.1", "2", "01", "01"},
      {"2012", "СХ", "16", "10", "6", "2.3", "0", "18", "02"},
      {"2012", "ВЖЭД", "20", "14", "6", "0", "0", "07", "07И"},
      {"2012", "ВПИЖ", "22", "16", "6", "5.1", "0", "14", "08И"},
      {"2012", "СМИ", "20.8", "14.8", "6", "3.3", "0", "09", "05"},
      {"2012", "ЧЭС", "0", "0", "0", "0", "0", "15", "06"},
      {"2012", "ВЖНР", "22", "16", "6", "5.1", "0", "01", "01И"},
      {"2012", "НР", "22", "16", "6", "5.1", "0", "01", "01"},
      {"2012", "ДП", "22", "16", "6", "5.1", "0", "01", "01"},
  };
  TScriptedPrompt prompt;
  for (const auto &c : cases) {
    TCategoryRates r;
    ASSERT_TRUE(FindRatesOfCategory2012(c.Year, c.Category, r)) << c.Year << c.Category;
    const std::vector<std::string> got = {r.InsuranceOld,      r.AccumulationOld, r.InsuranceYoung,
                                          r.AccumulationYoung, r.Ffoms,           r.Tfoms,
                                          r.RateGroup,         r.TariffCode};
    const std::vector<std::string> want = {c.Old,   "0",     c.Young, c.Funded,
                                           c.Ffoms, c.Tfoms, c.Group, c.Tariff};
    EXPECT_EQ(got, want) << c.Year << " " << c.Category;
    EXPECT_TRUE(pfr::TariffOfCategoryCheck2012(c.Year, r.TariffCode, c.Category))
        << c.Year << " " << c.Category;
    TRates card;
    ASSERT_TRUE(RatesOfCategory2012(c.Year, c.Category, card));
    EXPECT_EQ(card.Code, c.Tariff);
    EXPECT_EQ(card.R66, c.Old);
  }
  EXPECT_TRUE(prompt.Calls.empty());

  // 2013 is switched off: the general values stay, with no codes.
  prompt.Answer(mrCancel);
  TCategoryRates later = {"1", "1", "1", "1", "1", "1", "1", "1"};
  EXPECT_FALSE(FindRatesOfCategory2012("2013", "НР", later));
  const std::vector<std::string> general = {"26", "0", "20", "6", "5.1", "0", "", ""};
  EXPECT_EQ((std::vector<std::string>{later.InsuranceOld, later.AccumulationOld,
                                      later.InsuranceYoung, later.AccumulationYoung, later.Ffoms,
                                      later.Tfoms, later.RateGroup, later.TariffCode}),
            general);
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Сообщение");
  EXPECT_EQ(prompt.Calls[0].Button1, "Отменить");
  EXPECT_EQ(prompt.Calls[0].Text, "\rДля 2013 и последующих годов временно отключено!\r");
}

// The 2013 records' reading: the same rows, but a year outside them leaves the general
// rates after a box of its own.
TEST(RatesGet, FindRatesOfCategoryStartsGeneralAndRefusesLaterYears) {
  TRates r = {"1", "2", "3", "04"};
  ASSERT_TRUE(FindRatesOfCategory("2011", "ХО", r));
  EXPECT_EQ(r.Code, "08");
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  r = {"1", "2", "3", "04"};
  EXPECT_FALSE(FindRatesOfCategory("2014", "СХ", r));
  EXPECT_EQ(r.R66, "26");
  EXPECT_EQ(r.S67, "20");
  EXPECT_EQ(r.N67, "6");
  EXPECT_EQ(r.Code, "");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Сообщение");
  EXPECT_EQ(prompt.Calls[0].Button1, "Отменить");
  EXPECT_EQ(prompt.Calls[0].Text, "\rВременно отключено для 2014 и последующих годов!\r");
}

// In 2013 the records put the whole rate of any ВЖ or ВП category into the insurance part, one
// of no listed stem too (it takes the general row); the calculations' reading does so for the
// listed ones only; 2012 keeps the row's split.
TEST(RatesGet, EveryForeignCategoryOf2013InTheRecordsTheListedOnesInTheCalculations) {
  struct TCase {
    bool Records;
    const char *Year, *Category, *R66, *S67, *N67, *Code;
  };
  const TCase cases[] = {
      {true, "2013", "ВПСХ", "21", "21", "0", "18"}, {false, "2013", "ВПСХ", "21", "21", "0", "18"},
      {true, "2013", "ВЖЮЮ", "22", "22", "0", "01"}, {false, "2013", "ВЖЮЮ", "22", "16", "6", "01"},
      {true, "2012", "ВЖЮЮ", "22", "16", "6", "01"}, {true, "2012", "ВПСХ", "16", "10", "6", "18"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Records ? "records " : "calculation ") + c.Year + " " + c.Category);
    TRates r;
    ASSERT_TRUE(c.Records ? FindRatesOfCategory(c.Year, c.Category, r)
                          : RatesGet(c.Year, c.Category, r));
    EXPECT_EQ(r.R66, c.R66);
    EXPECT_EQ(r.S67, c.S67);
    EXPECT_EQ(r.N67, c.N67);
    EXPECT_EQ(r.Code, c.Code);
  }
}

TEST(VozPf, RowsByDateBirthBaseAndTariff) {
  TTestEdition ed;
  const std::string file = ed.Folder / "VozPf.LXB";
  VozPfMake(file, {
                      // regressive: up to the limit by rates, above it a fixed sum
                      {{"СТР", "2012"},
                       {"КОН", "2012"},
                       {"РНЧ", "1967"},
                       {"МИНС", "0"},
                       {"МАКС", "512000.00"},
                       {"ПРД", "01"},
                       {"СХВ", "16"},
                       {"НАК", "6"}},
                      {{"СТР", "2012"},
                       {"КОН", "2012"},
                       {"РНЧ", "1967"},
                       {"МИНС", "512000.00"},
                       {"МАКС", "0"},
                       {"ПРД", "01"},
                       {"ССХВ", "81920.00"},
                       {"СНАК", "30720.00"}},
                      // flat and without bounds
                      {{"ПРД", "03"}, {"СХВ", "10"}, {"НАК", "6"}},
                  });
  const struct {
    const char *Name, *Date, *Birth, *Base, *Tariff, *Insurance, *Funded;
  } cases[] = {
      {"below the limit", "20120401", "1970", "1000.00", "01", "160.00", "60.00"},
      {"above the limit", "20120401", "1970", "600000.00", "01", "81920.00", "30720.00"},
      {"born before the row's years", "20120401", "1960", "1000.00", "01", "0", "0"},
      {"another year", "20130101", "1970", "1000.00", "01", "0", "0"},
      {"a row without bounds", "20100101", "1940", "100.50", "03", "10.05", "6.03"},
      {"no row of the tariff", "20120401", "1970", "1000.00", "09", "0", "0"},
  };
  // Read for every lookup, and from the rows a hold read once: the same answers.
  for (const bool held : {false, true}) {
    std::optional<TVozPfHold> hold;
    if (held)
      hold.emplace(file);
    for (const auto &c : cases) {
      std::string i = "x", f = "x";
      VozPfContrib(file, c.Date, c.Birth, c.Base, c.Tariff, i, f);
      EXPECT_EQ(i, c.Insurance) << c.Name << (held ? " (held)" : "");
      EXPECT_EQ(f, c.Funded) << c.Name << (held ? " (held)" : "");
    }
    std::string i, f;
    VozPfContrib(ed.Folder / "none.LXB", "20120401", "1970", "1.00", "01", i, f);
    EXPECT_EQ(i + f, "00");
  }
}

// A row that does not load is passed over: the rows after it are still found.
TEST(VozPf, ARowThatDoesNotLoadIsPassedOver) {
  TTestEdition ed;
  const std::string file = ed.Folder / "VozPf.LXB";
  const std::string note(300, 'x'); // the row spans two slots: its first one's link breaks
  ASSERT_TRUE(VozPfMake(file, {{{"ПРД", "01"}, {"СХВ", "20"}, {"Прим", note.c_str()}},
                               {{"ПРД", "01"}, {"СХВ", "10"}, {"НАК", "6"}}}));
  ASSERT_TRUE(ForeignRecordBreak(file, 2));
  std::string i, f;
  VozPfContrib(file, "20130101", "1970", "100.00", "01", i, f);
  EXPECT_EQ(i, "10.00");
  EXPECT_EQ(f, "6.00");
}

TEST(VozPf, AHoldReadsItsBookOnceAndOnlyItsBook) {
  TTestEdition ed;
  const std::string file = ed.Folder / "VozPf.LXB", other = ed.Folder / "Other.LXB";
  ASSERT_TRUE(VozPfMake(file, {{{"ПРД", "03"}, {"СХВ", "10"}, {"НАК", "6"}}}));
  ASSERT_TRUE(VozPfMake(other, {{{"ПРД", "03"}, {"СХВ", "20"}, {"НАК", "6"}}}));
  const auto insurance = [](const std::string &File) {
    std::string i, f;
    VozPfContrib(File, "20120101", "1970", "100.00", "03", i, f);
    return i;
  };
  {
    const TVozPfHold hold(file);
    ASSERT_EQ(insurance(file), "10.00");
    OsFileDelete(file);
    EXPECT_EQ(insurance(file), "10.00"); // not read again
    EXPECT_EQ(insurance(other), "20.00");
    OsFileDelete(other);
    EXPECT_EQ(insurance(other), "0"); // other books are read at each lookup
  }
  EXPECT_EQ(insurance(file), "0");
  // A hold of a missing book finds no row, even once the book is there.
  const TVozPfHold hold(file);
  ASSERT_TRUE(VozPfMake(file, {{{"ПРД", "03"}, {"СХВ", "10"}, {"НАК", "6"}}}));
  EXPECT_EQ(insurance(file), "0");
}

TEST(VozPf, PayrollContributionsOfThePeriod) {
  TTestEdition ed;
  const std::string file = ed.Folder / "VozPf.LXB";
  ASSERT_TRUE(VozPfMake(file, {{{"ПРД", "01"}, {"СХВ", "22"}, {"НАК", "0"}}}));
  TPackContext pack;
  pack.PackYear = "2013";
  pack.PackPeriod = "3";
  pack.PeriodBegin = "20130101";
  TLxBInfo payroll;
  payroll.FieldSet("ТРФ", "01");
  payroll.FieldSet("ИТ01", "50000.00");
  payroll.FieldSet("ИТ02", "1000.00");
  payroll.FieldSet("ИТ04", "7777.00"); // outside the quarter
  payroll.ItemAdd("ПФРФк", "9.1.01.1");
  payroll.ItemAdd("ПФРФ01", "10000.00");
  payroll.ItemAdd("ПФРФк", "9.1.01.2");
  payroll.ItemAdd("ПФРФ01", "500.00");
  const TPayrollContrib c = PayrollContribCalc(file, pack, payroll, "1970");
  EXPECT_EQ(c.Months, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.E, (std::vector<std::string>{"10500.00", "0.00", "0.00"}));
  EXPECT_EQ(c.S, (std::vector<std::string>{"39500.00", "40500.00", "40500.00"}));
  EXPECT_EQ(c.Insurance, "8910.00");
  EXPECT_EQ(c.Funded, "0.00");
  EXPECT_EQ(c.BeforeP + " " + c.BeforeE + " " + c.BeforeS, "0.00 0.00 0.00");

  // The second quarter: January to March before it, less their deduction groups; the
  // contributions stay on the quarter's own base.
  pack.PackPeriod = "6";
  const TPayrollContrib second = PayrollContribCalc(file, pack, payroll, "1970");
  EXPECT_EQ(second.BeforeP + " " + second.BeforeE + " " + second.BeforeS,
            "51000.00 10500.00 40500.00");
  EXPECT_EQ(second.S, (std::vector<std::string>{"7777.00", "7777.00", "7777.00"}));
  EXPECT_EQ(second.Insurance, "1710.94");

  pack.PackYear = "2010";
  pack.PackPeriod = "12";
  EXPECT_EQ(PayrollContribCalc(file, pack, payroll, "1970").Months,
            (std::vector<int>{7, 8, 9, 10, 11, 12}));
}

} // namespace
} // namespace pfrlegacy::test
