// The calculation's code tables and the tariff book lookups.
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace insurancecontrib17a {
namespace {

// The two limits are looked up separately, each with its own update notice, so a year can be known
// to one and unknown to the other. 2011 gives a social limit of 463000 but a pension limit of "0"
// with one box; 2019 gives "0" for both and two boxes.
TEST(ContribTables, BaseLimitsAndPeriodEnds) {
  struct TCase {
    const char *Year, *Pension, *Social;
    int Boxes; // update notices shown
  };
  const TCase cases[] = {
      {"2012", "512000", "512000", 0}, {"2015", "711000", "670000", 0},
      {"2017", "876000", "755000", 0}, {"2018", "1021000", "815000", 0},
      {"2011", "0", "463000", 1},      {"2019", "0", "0", 2},
  };
  for (const TCase &c : cases) {
    // A box without a scripted answer fails the test, so exactly as many answers are queued as
    // notices are expected; the call count below catches a notice that did not come.
    TScriptedPrompt prompt;
    for (int i = 0; i < c.Boxes; ++i)
      prompt.Answer(mrOK);
    std::string pension, social;
    THeadVar::PensionBaseLimit(c.Year, pension);
    THeadVar::SocialBaseLimit(c.Year, social);
    EXPECT_EQ(pension, c.Pension) << c.Year;
    EXPECT_EQ(social, c.Social) << c.Year;
    ASSERT_EQ(int(prompt.Calls.size()), c.Boxes) << c.Year;
    for (const TPromptCall &call : prompt.Calls) {
      EXPECT_EQ(call.Caption, "Внимание!");
      EXPECT_EQ(call.Text, "\rДля 2019 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
    }
  }
  for (auto [period, month] : {std::pair{"21", "03"}, {"84", "06"}, {"53", "09"}, {"90", "12"}}) {
    // The seed proves that the lookup writes the month itself: code 21 must turn "x" into "03".
    std::string m = "x";
    THeadVar::PeriodEndMonth(period, m);
    EXPECT_EQ(m, month) << period;
  }
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  std::string m = "x";
  // For an unknown code the month is emptied as well as the box shown, so a month left from an
  // earlier lookup cannot be taken for the answer.
  THeadVar::PeriodEndMonth("32", m);
  EXPECT_EQ(m, "");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rОШИБКА! Неизвестный период!\rСообщите разработчику!\r");
}

// The answer tells whether the year is served, not whether the code is known. 2018 with "19"
// answers true with the unknown-code description and empty rates, while 2016 and 2019 answer false
// even for "01", which 2017 has.
TEST(ContribTables, TariffRatesByYear) {
  struct TCase {
    const char *Year, *Code;
    bool Answer;
    const char *Description, *Categories, *OPS, *OPSOver, *OMS, *OSS, *OSSForeign;
  };
  // For a known code, Categories holds the items of Description with a comma before each and no
  // blanks. A code's rates depend on the year: "04" has a pension rate of 8 in 2017 and 13 in
  // 2018, and "17" is unknown in 2017 but known in 2018. Rates are compared as text, so "2.0" and
  // "2" would differ.
  const TCase cases[] = {
      {"2017", "01", true, "НР, ВЖНР, ВПНР", ",НР,ВЖНР,ВПНР", "22", "10", "5.1", "2.9", "1.8"},
      {"2017", "04", true, "ХО, ВЖХО, ВПХО", ",ХО,ВЖХО,ВПХО", "8", "0", "4", "2.0", "1.8"},
      {"2018", "04", true, "ХО, ВЖХО, ВПХО", ",ХО,ВЖХО,ВПХО", "13", "0", "5.1", "2.9", "1.8"},
      {"2017", "11", true, "АСБ, ВЖСБ, ВПСБ", ",АСБ,ВЖСБ,ВПСБ", "20", "0", "0", "0", "0"},
      {"2017", "17", true, "НЕИЗВЕСТНЫЙ КОД ТАРИФА!", "", "", "", "", "", ""},
      {"2018", "17", true, "КЛН, ВЖКЛ, ВПКЛ", ",КЛН,ВЖКЛ,ВПКЛ", "6", "0", "0.1", "1.5", "1.5"},
      {"2018", "18", true, "АНМ, ВЖАН, ВПАН", ",АНМ,ВЖАН,ВПАН", "8", "0", "4", "2.0", "1.8"},
      {"2018", "19", true, "НЕИЗВЕСТНЫЙ КОД ТАРИФА!", "", "", "", "", "", ""},
      {"2018", "00", true, "НЕИЗВЕСТНЫЙ КОД ТАРИФА!", "", "", "", "", "", ""},
      {"2016", "01", false, "НЕТ ДАННЫХ!!! До 2016 года (включительно) применялась другая форма!",
       "", "", "", "", "", ""},
      {"2019", "01", false, "НЕТ ДАННЫХ!!! Для 2019 года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!", "", "", "", "", "",
       ""},
  };
  for (const TCase &c : cases) {
    TTariffRates r;
    // A reused structure must not carry an old rate into a failed lookup; the rows with empty
    // rates check that this one is cleared.
    r.RateOPS = "stale";
    TScriptedPrompt prompt; // quiet: a box would find no answer and fail the test
    EXPECT_EQ(THeadVar::TariffRatesOfCode(c.Year, c.Code, r, false), c.Answer) << c.Code;
    EXPECT_EQ(r.Description, c.Description) << c.Year << " " << c.Code;
    EXPECT_EQ(r.Categories, c.Categories) << c.Code;
    const std::vector<std::string> rates = {r.RateOPS, r.RateOPSOver, r.RateOMS, r.RateOSS,
                                            r.RateOSSForeign};
    EXPECT_EQ(rates, (std::vector<std::string>{c.OPS, c.OPSOver, c.OMS, c.OSS, c.OSSForeign}))
        << c.Year << " " << c.Code;
  }
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  TTariffRates r;
  // The last argument only adds the box; the answer for an unserved year stays false.
  EXPECT_FALSE(THeadVar::TariffRatesOfCode("2016", "01", r, true));
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Сообщение");
  EXPECT_EQ(prompt.Calls[0].Button1, "Отменить");
  EXPECT_EQ(prompt.Calls[0].Text, "\rДо 2016 года (включительно) применялась другая форма!\r");
}

// The import reads the payer category and the tariff code of the funds product's codes.
TEST(ContribTables, CategoryAndTariffOfTheFundsCode) {
  TTempFolder tmp;
  const std::string system = tmp.Path();
  // The file's first record, its dictionary, is never matched.
  ASSERT_TRUE(ForeignFileMake(
      system + "Ktrf.LXB",
      {
          {{"СТР", "2017"}, {"КОН", "2017"}, {"КОД", "11"}, {"КАТ", "НР"}, {"СВЗ", "01"}},
          {{"СТР", "2018"}, {"КОД", "11"}, {"КАТ", "ПНЭД"}, {"СВЗ", "08"}},
      },
      {{"К", "Код"}, {"КОД", "11"}, {"КАТ", "X"}, {"СВЗ", "X"}}));
  // Both lookups read Ktrf.LXB from PathSystem, so the path is set before either is called.
  THeadVar g;
  g.PathSystem = system;
  struct TCase {
    const char *Date;
    bool Found;
    const char *Category, *Tariff;
  } cases[] = {
      {"20170101", true, "НР", "01"},
      {"20171231", true, "НР", "01"},
      {"20180101", true, "ПНЭД", "08"},
      {"20161231", false, "-", "-"},
  };
  // The dates sit on the edges of the records' years: the first and last day of 2017 find the
  // first record, the next day finds the second, which has no КОН, and the day before 2017 finds
  // none.
  for (const TCase &c : cases) {
    // Unlike the period lookup, a failed search here leaves the output as it was, so the caller
    // must go by the returned answer.
    std::string category = "-", tariff = "-";
    EXPECT_EQ(g.FindCategoryOfTariff(c.Date, "11", category), c.Found) << c.Date;
    EXPECT_EQ(g.FindSvzOfTariff(c.Date, "11", tariff), c.Found) << c.Date;
    EXPECT_EQ(category, c.Category) << c.Date;
    EXPECT_EQ(tariff, c.Tariff) << c.Date;
  }
}

// The products' own folders lie beside the program folder, their data folders beside the
// system folder; a missing one is not made and hides none of the others.
TEST(ContribTables, ProductFoldersBesideTheProgramAndTheSystem) {
  // Two separate roots show which base each path is built from; with one root a mix-up of program
  // and data folders would pass unseen.
  TTempFolder app, sys;
  for (const char *f : {"Prog", "Mirvan", "Ordel"})
    ASSERT_TRUE(OsFolderCreate(app.Path() + f));
  for (const char *f : {"System", "Mirvan", "Mirvan/Data", "Vesk10", "Vesk10/Data"})
    ASSERT_TRUE(OsFolderCreate(sys.Path() + f));
  THeadVar g;
  g.PathApplication = app.Path() + "Prog/";
  g.PathSystem = sys.Path() + "System/";
  // One missing folder is enough for a false answer, yet the paths that were found are set. A
  // missing one leaves its path empty, which callers can test.
  EXPECT_FALSE(g.ProductFoldersSet());
  EXPECT_EQ(g.PathProducts, app.Path());
  EXPECT_EQ(g.PathMirvan, app.Path() + "Mirvan/");
  EXPECT_EQ(g.PathOrdel, app.Path() + "Ordel/");
  EXPECT_EQ(g.PathVesk10, "");
  EXPECT_EQ(g.PathMirvanData, sys.Path() + "Mirvan/Data/");
  EXPECT_EQ(g.PathOrdelData, "");
  EXPECT_EQ(g.PathVesk10Data, sys.Path() + "Vesk10/Data/");
  EXPECT_FALSE(OsFolderExists(app.Path() + "Vesk10"));
  EXPECT_FALSE(OsFolderExists(sys.Path() + "Ordel"));
}

} // namespace
} // namespace insurancecontrib17a
