/*
 * Checks the object that holds a program's shared settings: the paths of the current job, the
 * choice of organisations module, counted module wrappers, yearly constants, and lookups in record
 * files and product folders. Tests that need files use a fixture with a temporary folder, write a
 * book of records with RecordsAppend and query it through the object. Output variables are filled
 * with a marker beforehand, so that a test can tell whether a failed lookup left them alone. Many
 * tests also put a TScriptedPrompt in place, to count the questions or to make an unexpected one
 * fail.
 */
#include "framework/output/HeadVar.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(HeadVarTest, VariantsDeriveJobFilesAndOrganisationsModule) {
  // The objects are held by pointer to the base class, so the calls below go through THeadVar and
  // must still give the answers of each variant.
  struct TCase {
    std::unique_ptr<THeadVar> Globals;
    const char *Print;
    const char *DllDefault;
    const char *DllAfterSet; // after DllFirmSet("Orgs07a.dll")
  };
  // Asked for Orgs07a, the first and third variants stay with Orgs08a; the second already starts
  // with Orgs07a, so its freedom to change is checked separately below.
  TCase cases[] = {
      {std::make_unique<THeadVarFss>(), "FSS4.RTF", "Orgs08a.dll", "Orgs08a.dll"},
      {std::make_unique<THeadVarDecl>(), "Poyasn.rtf", "Orgs07a.dll", "Orgs07a.dll"},
      {std::make_unique<THeadVarIncome>(), "USN.rtf", "Orgs08a.dll", "Orgs08a.dll"},
  };
  for (auto &c : cases) {
    THeadVar &g = *c.Globals;
    EXPECT_EQ(g.DllFirm, c.DllDefault);
    // The folder is passed with its slash at the end, and each file name follows directly after
    // it.
    g.PathJobSet("/data/Документы/0001/");
    EXPECT_EQ(g.FileMain, "/data/Документы/0001/Main.LXB");
    EXPECT_EQ(g.FileInit, "/data/Документы/0001/Init.LXB");
    EXPECT_EQ(g.FilePrint, std::string("/data/Документы/0001/") + c.Print);
    g.DllFirmSet("Orgs07a.dll");
    EXPECT_EQ(g.DllFirm, c.DllAfterSet);
  }
  THeadVarDecl decl;
  decl.DllFirmSet("Orgs09x.dll");
  EXPECT_EQ(decl.DllFirm, "Orgs09x.dll");
  // An edition's rule replaces the variant's.
  decl.DllFirmRuleSet("Orgs08a.dll", true);
  // The new rule takes effect at once, without another DllFirmSet, and with true as its second
  // argument it also overrides the names set later.
  EXPECT_EQ(decl.DllFirm, "Orgs08a.dll");
  decl.DllFirmSet("Orgs07a.dll");
  EXPECT_EQ(decl.DllFirm, "Orgs08a.dll");
  // With false the rule no longer forces its module: a name set afterwards is taken as it is, even
  // an empty one.
  decl.DllFirmRuleSet("Orgs07a.dll", false);
  decl.DllFirmSet("");
  EXPECT_EQ(decl.DllFirm, "");
}

TEST(HeadVarTest, FirmCodeIsTheReferencesLastItemAndParamIsCut) {
  THeadVarFss g;
  // The code is what follows the last separator, and both slashes count as one: "\01\05\0003"
  // gives "0003" and "/A/B" gives "B". An empty reference gives an empty code.
  const std::pair<const char *, const char *> refs[] = {
      {"\\01\\05\\0003", "0003"}, {"", ""}, {"\\ \\0007", "0007"}, {"/A/B", "B"}};
  for (auto [ref, code] : refs) {
    g.FirmRefSet(ref);
    EXPECT_EQ(g.FirmRef, ref);
    EXPECT_EQ(g.FirmCode, code) << ref;
  }
  // The parameter is cut to 1023 characters without any error; in cp1251 each of these letters is
  // one byte.
  g.ParamSet(std::string(1500, 'ж'));
  EXPECT_EQ(g.ParamGet(), std::string(1023, 'ж'));
}

// Alarm raises a counter and Retreat lowers it. The wrapper is created when the counter leaves
// zero and released when it returns there, so calls have to be paired.
TEST(HeadVarTest, SharedWrappersLiveFromTheFirstAlarmToTheLastRetreat) {
  THeadVarDecl g;
  EXPECT_EQ(g.DllOrgs08a(), nullptr);
  g.DllOrgs08aRetreat(); // nothing to lower
  // The counter is unsigned, so a retreat at zero must leave it at zero and not wrap round to a
  // huge number.
  EXPECT_EQ(g.DllOrgs08aCount(), 0u);
  g.DllOrgs08aAlarm();
  TDllOrgs08a *first = g.DllOrgs08a();
  ASSERT_NE(first, nullptr);
  g.DllOrgs08aAlarm();
  // A second alarm hands out the same object, so a pointer taken earlier stays valid until the
  // last retreat.
  EXPECT_EQ(g.DllOrgs08a(), first);
  g.DllOrgs08aRetreat();
  EXPECT_EQ(g.DllOrgs08a(), first);
  g.DllOrgs08aRetreat();
  EXPECT_EQ(g.DllOrgs08a(), nullptr);
  EXPECT_EQ(g.DllOrgs08aCount(), 0u);

  g.DllAddrDir08aAlarm();
  EXPECT_NE(g.DllAddrDir08a(), nullptr);
  // The two wrappers are counted separately: raising the address one does not create the other.
  EXPECT_EQ(g.DllOrgs08a(), nullptr);
  g.DllAddrDir08aRetreat();
  EXPECT_EQ(g.DllAddrDir08a(), nullptr);
}

TEST(HeadVarTest, ComboCodesAndTexts) {
  QComboBox combo;
  // An item is split at its first hyphen and both halves are trimmed, so " 7-Семь - и ещё " gives
  // the code "7" and the text "Семь - и ещё", with the later hyphen kept.
  for (const char *item : {"12 - Текст", " 7-Семь - и ещё ", "12 - Другой", "Без кода"})
    combo.addItem(CpToQt(item));
  // With nothing selected both functions must return the default they are given, replacing the "x"
  // put in beforehand.
  combo.setCurrentIndex(-1);
  std::string code = "x", text = "x";
  ComboCodeGet(&combo, "нет", code);
  ComboTextGet(&combo, "нет", text);
  EXPECT_EQ(code, "нет");
  EXPECT_EQ(text, "нет");

  combo.setCurrentIndex(0);
  ComboCodeGet(&combo, "нет", code);
  ComboTextGet(&combo, "нет", text);
  EXPECT_EQ(code, "12");
  EXPECT_EQ(text, "Текст");
  ComboCodeOfItemGet(&combo, 1, "", code);
  ComboTextOfItemGet(&combo, 1, "", text);
  EXPECT_EQ(code, "7");
  EXPECT_EQ(text, "Семь - и ещё");
  // An item without a hyphen is all code and has no text.
  ComboCodeOfItemGet(&combo, 3, "", code);
  ComboTextOfItemGet(&combo, 3, "", text);
  EXPECT_EQ(code, "Без кода");
  EXPECT_EQ(text, "");

  // "12" occurs at positions 0 and 2, and the first one is returned.
  EXPECT_EQ(ComboCodeFind(&combo, "12"), 0);
  EXPECT_EQ(ComboCodeFind(&combo, "7"), 1);
  // Codes are compared whole: "1" must not match "12", and a code that is not there gives -1.
  EXPECT_EQ(ComboCodeFind(&combo, "1"), -1);
}

TEST(HeadVarTest, YearlyConstants) {
  const std::pair<const char *, const char *> limits[] = {
      {"2010", "415000"}, {"2011", "463000"}, {"2012", "512000"},
      {"2013", "568000"}, {"2014", "624000"}, {"2015", "670000"},
      {"2016", "718000"}, {"2017", "755000"}, {"2018", "815000"}};
  std::string limit;
  for (auto [year, expected] : limits) {
    THeadVarFss::InsuranceBaseLimit(year, limit);
    EXPECT_EQ(limit, expected) << year;
  }
  // A year outside the table, earlier, later or empty, sets the limit to "0" and shows one notice,
  // whose text names 2019 in all three cases.
  for (const char *year : {"2019", "2009", ""}) {
    // A new prompt for each year, so that exactly one call can be expected every time.
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    limit = "x";
    THeadVarFss::InsuranceBaseLimit(year, limit);
    EXPECT_EQ(limit, "0");
    ASSERT_EQ(prompt.Calls.size(), 1u);
    EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
    EXPECT_EQ(prompt.Calls[0].Button1, "Продолжить");
    EXPECT_EQ(prompt.Calls[0].Text, "\rДля 2019 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  }

  // An edition's table: the years between take the row before them, the years outside the
  // nearest end.
  const THeadVarDecl decl({{2015, "1.798"}, {2018, "1.868"}, {2019, "1.915"}, {2020, "2.005"}});
  // 2017 has no row and takes that of 2015, 1.798. 2014 and the empty year fall before the first
  // row and take it as well, while 2031 takes the last one.
  for (auto [year, expected] : {std::pair{"2017", "1.798"},
                                {"2015", "1.798"},
                                {"2014", "1.798"},
                                {"", "1.798"},
                                {"2018", "1.868"},
                                {"2019", "1.915"},
                                {"2020", "2.005"},
                                {"2031", "2.005"}})
    EXPECT_EQ(decl.K1OfYear(year), expected) << year;
  // Without an edition's table: 2017 has its own, every other year the later one.
  for (auto [year, expected] :
       {std::pair{"2017", "1.798"}, {"2016", "1.868"}, {"2018", "1.868"}, {"", "1.868"}})
    EXPECT_EQ(THeadVarDecl().K1OfYear(year), expected) << year;
  // A coefficient for any other year: only the years named take their own, before and after.
  const THeadVarDecl other(THeadVarDecl::TK1Table({{2013, "1.569"}, {2014, "1.672"}}, "1.798"));
  // Unlike the table above, gaps are not filled from the row before: 2015 does not inherit 1.672
  // from 2014 but gets the general 1.798.
  for (auto [year, expected] : {std::pair{"2012", "1.798"},
                                {"2013", "1.569"},
                                {"2014", "1.672"},
                                {"2015", "1.798"},
                                {"", "1.798"}})
    EXPECT_EQ(other.K1OfYear(year), expected) << year;
  // With no years named, the general coefficient answers for any year.
  EXPECT_EQ(THeadVarDecl(THeadVarDecl::TK1Table({}, "1.798")).K1OfYear("2013"), "1.798");
}

// Points PathSystem at "System/" in the temporary folder without creating it. Tests that need the
// folder call SystemFolder first, and one leaves it out to see what a missing book does.
class HeadVarFilesTest : public ::testing::Test {
protected:
  void SetUp() override { Globals.PathSystem = Temp / "System/"; }
  // A failed ASSERT here returns from this helper only and does not stop the test that called it.
  void SystemFolder() { ASSERT_TRUE(OsFolderCreate(Globals.PathSystem)); }
  TTempFolder Temp;
  THeadVarFss Globals;
};

TEST_F(HeadVarFilesTest, TariffInForceOnTheDate) {
  SystemFolder();
  // Bounds may be a year, a month or a full day. The pair "201506" to "201506" covers the whole of
  // June 2015, and the record without "КОН" stays in force for good.
  RecordsAppend(
      Globals.PathSystem + "Ktrf.LXB",
      {
          // the dictionary: would match any date, never taken; a missing end is open
          {{"КОД", "01"}, {"PFRF", "словарь"}},
          {{"СТР", "2010"}, {"КОН", "2014"}, {"КОД", "01"}, {"PFRF", "20"}},
          {{"СТР", "20150101"}, {"КОД", "01"}, {"PFRF", "22"}, {"FOMS", "5.1"}, {"FSS", "2.9"}},
          {{"СТР", "201506"}, {"КОН", "201506"}, {"КОД", "02"}, {"PFRF", "8"}},
      });
  // The dates sit on the edges: 20141231 still gets 20 and 20150101 already 22, while for code 02
  // June 30 is found and July 1 is not. Where nothing is found PFRF keeps its "-".
  struct TCase {
    const char *Date, *Code;
    bool Found;
    const char *PFRF;
  } cases[] = {
      {"20091231", "01", false, "-"}, {"20100101", "01", true, "20"},
      {"20141231", "01", true, "20"}, {"20150101", "01", true, "22"},
      {"99991231", "01", true, "22"}, {"20150601", "02", true, "8"},
      {"20150630", "02", true, "8"},  {"20150701", "02", false, "-"},
      {"20150615", "03", false, "-"},
  };
  for (const TCase &c : cases) {
    std::string pfrf = "-", foms = "-", fss = "-";
    EXPECT_EQ(Globals.FindRatesOfTariff(c.Date, c.Code, pfrf, foms, fss), c.Found) << c.Date;
    EXPECT_EQ(pfrf, c.PFRF) << c.Date << " " << c.Code;
  }
  std::string pfrf, foms, fss;
  ASSERT_TRUE(Globals.FindRatesOfTariff("20170301", "01", pfrf, foms, fss));
  EXPECT_EQ(foms, "5.1");
  EXPECT_EQ(fss, "2.9");
}

// A validity bound is compared with a date after the shorter text is padded on the right.
TEST(DateBoundCompareTest, ShorterTextPadded) {
  // Start bounds are padded with '0' and end bounds with '9'. "2017" as a start becomes 20170000,
  // before January 1; as an end it becomes 20179999, after December 31.
  EXPECT_EQ(DateBoundCompare("2017", "20170000", '0'), 0);
  EXPECT_LT(DateBoundCompare("2017", "20170101", '0'), 0);
  EXPECT_GT(DateBoundCompare("2017", "20171231", '9'), 0);
  EXPECT_LT(DateBoundCompare("2016", "20170101", '9'), 0);
  EXPECT_GT(DateBoundCompare("20170102", "2017", '0'), 0); // the date is the shorter one
  // Two empty texts have nothing to pad and count as equal.
  EXPECT_EQ(DateBoundCompare("", "", '0'), 0);
  // Character codes: a letter of the cp1251 upper half sorts after every digit.
  EXPECT_GT(DateBoundCompare("\xC0", "9", '0'), 0);
}

// One lookup serves every family: the field asked for comes from the first record in force.
TEST_F(HeadVarFilesTest, TariffFieldByKey) {
  SystemFolder();
  RecordsAppend(Globals.PathSystem + "Ktrf.LXB",
                {
                    {{"КОД", "06"}, {"КАТ", "словарь"}},
                    {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "06"}, {"РСВ", "01"}, {"КАТ", "НР"}},
                    {{"СТР", "2017"}, {"КОД", "06"}, {"СВЗ", "01"}, {"КАТ", "ПНЭД"}},
                });
  // Through the base class on purpose: this lookup belongs to THeadVar, not to one variant.
  THeadVar &g = Globals;
  // Two kinds of absence are kept apart. A record in force without the field gives true and an
  // empty value; no record in force gives false and leaves the value as it was.
  const struct {
    const char *Date, *Field;
    bool Found;
    const char *Value;
  } cases[] = {
      {"20160301", "РСВ", true, "01"},   {"20160301", "КАТ", true, "НР"},
      {"20170301", "КАТ", true, "ПНЭД"}, {"20170301", "РСВ", true, ""}, // no such key: empty
      {"20151231", "КАТ", false, "-"},
  };
  for (const auto &c : cases) {
    std::string value = "-";
    EXPECT_EQ(g.FindFieldOfTariff(c.Date, "06", c.Field, value), c.Found) << c.Date << c.Field;
    EXPECT_EQ(value, c.Value) << c.Date << c.Field;
  }
  std::string value = "-";
  EXPECT_FALSE(g.FindFieldOfTariff("20170301", "6", "КАТ", value)); // codes compare exactly
  EXPECT_EQ(value, "-");
}

TEST_F(HeadVarFilesTest, ProductFoldersOfAnyList) {
  SystemFolder();
  for (const char *f : {"Pomvar", "Pomvar/Data", "Ordel"})
    ASSERT_TRUE(OsFolderCreate(Temp / f));
  TScriptedPrompt prompt; // no question may be asked
  // False because "Ordel/Data" is missing, yet the paths that do exist are filled in all the same,
  // as the lines below check.
  EXPECT_FALSE(Globals.ProductFoldersSet(std::vector<std::string>{"Ordel/Data", "Pomvar/Data"}));
  // The products folder is the one that holds the System folder.
  EXPECT_EQ(Globals.PathProducts, Temp.Path());
  EXPECT_EQ(Globals.ProductFolder("Ordel/Data"), "");
  EXPECT_EQ(Globals.ProductFolder("Pomvar/Data"), Temp / "Pomvar/Data/");
  EXPECT_EQ(Globals.ProductFolder("Mirvan"), "") << "not in the list";
  EXPECT_FALSE(OsFolderExists(Temp / "Ordel/Data"));
  // The second call takes a new list and succeeds, as both of its folders exist.
  EXPECT_TRUE(Globals.ProductFoldersSet(std::vector<std::string>{"Pomvar/Data", "Ordel"}));
}

TEST_F(HeadVarFilesTest, ScaleStepHoldingTheValue) {
  SystemFolder();
  // The steps of kind 1 run from 0 to 280000, from 280000.01 to 600000, and from 600000.01 with an
  // upper bound of zero, which means no ceiling. The first record has no dates and is never taken.
  RecordsAppend(Globals.PathSystem + "Shkala.LXB",
                {
                    {{"МИНС", "0"}, {"МАКС", "0"}, {"ПРД", "1"}, {"ПФСт", "словарь"}},
                    {{"СТР", "2010"},
                     {"КОН", "2010"},
                     {"МИНС", "0"},
                     {"МАКС", "280000"},
                     {"ПРД", " 1 "},
                     {"ПФСт", "20"},
                     {"СПФСт", "0"}},
                    {{"СТР", "2010"},
                     {"КОН", "2010"},
                     {"МИНС", "280000.01"},
                     {"МАКС", "600000"},
                     {"ПРД", "1"},
                     {"ПФСт", "10"},
                     {"СПФСт", "5"}},
                    {{"СТР", "2010"},
                     {"КОН", "2010"},
                     {"МИНС", "600000.01"},
                     {"МАКС", "0.00"},
                     {"ПРД", "1"},
                     {"ПФСт", "2"},
                     {"СПФСт", "3"}},
                    {{"СТР", "2010"},
                     {"КОН", "2010"},
                     {"МИНС", "0"},
                     {"МАКС", "0"},
                     {"ПРД", "2"},
                     {"ПФСт", "14"},
                     {"СПФСт", "1"}},
                });
  // The upper bound belongs to its step: 280000 gets the rate 20 and 280000.01 the rate 10. Kinds
  // are trimmed in the book but not in the question, so the stored " 1 " matches "1" while asking
  // for " 2" finds nothing.
  struct TCase {
    const char *Value, *Date, *Kind;
    bool Found;
    const char *PFSt, *MinS;
  } cases[] = {
      {"100", "20100615", "1", true, "20", "0"},
      {"280000", "20100615", "1", true, "20", "0"},
      {"280000.01", "20100615", "1", true, "10", "280000.01"},
      {"600000", "20100615", "1", true, "10", "280000.01"},
      {"9000000", "20100615", "1", true, "2", "600000.01"},
      {"-5", "20100615", "1", false, "-", "-"},
      {"100", "20110101", "1", false, "-", "-"},
      {"100", "20101231", "2", true, "14", "0"},
      {"100", "20101231", " 2", false, "-", "-"},
  };
  for (const TCase &c : cases) {
    // The third output is the lower bound of the step found; all three must stay "-" when there is
    // none.
    std::string pfst = "-", spfst = "-", mins = "-";
    EXPECT_EQ(Globals.FindRatesOfScale(c.Value, "Shkala", c.Date, c.Kind, pfst, spfst, mins),
              c.Found)
        << c.Value << " " << c.Date;
    EXPECT_EQ(pfst, c.PFSt) << c.Value;
    EXPECT_EQ(mins, c.MinS) << c.Value;
  }
}

// The older forms' scale, read once: by the person's tariff code, the ceiling exclusive, the
// amounts and the days compared as filled texts.
TEST_F(HeadVarFilesTest, TariffScaleStepHoldingTheBase) {
  SystemFolder();
  RecordsAppend(Globals.PathSystem + "Tarif15.LXB",
                {
                    {{"СТР", "2015"}, {"ПРД", "01"}, {"ФСС", "словарь"}},
                    {{"СТР", "2015"},
                     {"КОН", "2015"},
                     {"МИНС", "0"},
                     {"МАКС", "670000"},
                     {"ПРД", " 01 "},
                     {"ФСС", "2.9"},
                     {"СФСС", "0"}},
                    {{"СТР", "2015"},
                     {"КОН", "2015"},
                     {"МИНС", "670000"},
                     {"ПРД", "01"},
                     {"ФСС", "0"},
                     {"СФСС", "19430"}},
                    {{"СТР", "201507"},
                     {"КОН", "2016"},
                     {"МИНС", "0"},
                     {"МАКС", "1000000"},
                     {"ПРД", "03"},
                     {"ФСС", "1.8"},
                     {"СФСС", "5"}},
                    // A blank upper bound is a bound, not none: zero, above no base.
                    {{"МИНС", "0"}, {"МАКС", " "}, {"ПРД", "05"}, {"ФСС", "1"}, {"СФСС", "0"}},
                });
  THeadVarFss::TTariffScale scale;
  ASSERT_TRUE(Globals.TariffScaleRead("Tarif15", scale));
  // Five records give four steps: the first has no amount bounds and is left out, while the last,
  // with a blank upper bound, is kept.
  ASSERT_EQ(scale.Steps.size(), 4u);
  // Here the ceiling is exclusive: 669999.99 gets 2.9 and 670000 already falls into the next step,
  // which has no upper bound at all. For kind 03 a base of 1000000.00 equals the ceiling and finds
  // nothing.
  struct TCase {
    const char *Base, *Date, *Kind, *Rate;
  } cases[] = {
      {"0", "20150101", "01", "2.9"},
      {"669999.99", "20150101", "01", "2.9"},
      {"670000", "20150101", "01", "0"},
      {"99999999", "20151231", "01", "0"},
      {"100", "20160101", "01", nullptr},
      {"100", "20150101", "03", nullptr},
      {"100", "20150701", "03", "1.8"},
      {"100", "20161231", "03", "1.8"},
      {"1000000.00", "20160101", "03", nullptr},
      {"100", "20150101", " 01", nullptr},
      {"100", "20150101", "05", nullptr},
  };
  for (const TCase &c : cases) {
    const THeadVarFss::TTariffScale::TStep *s = scale.Find(c.Base, c.Date, c.Kind);
    // Find returns null when no step fits, so both sides are turned into "none" before they are
    // compared.
    EXPECT_EQ(s ? s->Rate : std::string("none"), c.Rate ? c.Rate : "none")
        << c.Base << " " << c.Date << " " << c.Kind;
  }
  // The fixed amount of the upper step equals the full charge of the lower one: 670000 at 2.9
  // percent is 19430.
  EXPECT_EQ(scale.Find("700000", "20150101", "01")->Fixed, "19430");
  THeadVarFss::TTariffScale none;
  EXPECT_FALSE(Globals.TariffScaleRead("Missing", none));
}

// SystemFolder is not called, so neither the books nor their folder exist. The lookups must answer
// false, ask nothing and leave all three outputs alone.
TEST_F(HeadVarFilesTest, MissingBookAnswersFalseQuietly) {
  TScriptedPrompt prompt; // any box fails the test
  std::string a = "a", b = "b", c = "c";
  EXPECT_FALSE(Globals.FindRatesOfTariff("20170101", "01", a, b, c));
  EXPECT_FALSE(Globals.FindRatesOfScale("1", "Shkala", "20170101", "1", a, b, c));
  EXPECT_EQ(a + b + c, "abc");
}

TEST_F(HeadVarFilesTest, ProductFoldersAreLookedUpNeverMade) {
  SystemFolder();
  for (const char *f :
       {"Main", "People", "TaxCard", "Ordel", "Ordel/Data", "Mirvan", "Vesk10", "Vesk10/Data"})
    ASSERT_TRUE(OsFolderCreate(Temp / f));
  TScriptedPrompt prompt; // no question may be asked
  // False because "Mirv" and "Mirvan/Data" are missing. Their paths become empty strings, the
  // others are set, and no folder is created on the way.
  EXPECT_FALSE(Globals.ProductFoldersSet());
  EXPECT_EQ(Globals.PathMain, Temp / "Main/");
  EXPECT_EQ(Globals.PathPeople, Temp / "People/");
  EXPECT_EQ(Globals.PathTaxCard, Temp / "TaxCard/");
  EXPECT_EQ(Globals.PathMirv, "");
  EXPECT_EQ(Globals.PathOrdel, Temp / "Ordel/");
  EXPECT_EQ(Globals.PathOrdelData, Temp / "Ordel/Data/");
  EXPECT_EQ(Globals.PathMirvan, Temp / "Mirvan/");
  EXPECT_EQ(Globals.PathMirvanData, "");
  EXPECT_EQ(Globals.PathVesk10Data, Temp / "Vesk10/Data/");
  EXPECT_FALSE(OsFolderExists(Temp / "Mirv"));
  EXPECT_FALSE(OsFolderExists(Temp / "Mirvan/Data"));

  ASSERT_TRUE(OsFolderCreate(Temp / "Mirv"));
  ASSERT_TRUE(OsFolderCreate(Temp / "Mirvan/Data"));
  // A repeated call looks at the disk again, so folders made in the meantime are found.
  EXPECT_TRUE(Globals.ProductFoldersSet());
  EXPECT_EQ(Globals.PathMirv, Temp / "Mirv/");
  EXPECT_EQ(Globals.PathMirvanData, Temp / "Mirvan/Data/");
}

TEST_F(HeadVarFilesTest, SubfolderEnterKeepsThePathOfAMissingFolder) {
  TScriptedPrompt prompt;
  std::string path = Temp.Path();
  // A missing subfolder is reported by the result alone: the path stays as it was, and nobody is
  // asked.
  EXPECT_FALSE(SubfolderEnter(path, "Ordel"));
  EXPECT_EQ(path, Temp.Path());
  EXPECT_FALSE(OsFolderExists(Temp / "Ordel"));
  ASSERT_TRUE(OsFolderCreate(Temp / "Ordel"));
  // On success the path itself is extended, with a slash at the end, so it can be passed on to
  // enter the next level.
  EXPECT_TRUE(SubfolderEnter(path, "Ordel"));
  EXPECT_EQ(path, Temp / "Ordel/");

  // A base folder that cannot be entered is offered for retry first.
  prompt.Answer(mrAbort);
  path = Temp / "Нет/";
  EXPECT_FALSE(SubfolderEnter(path, "Ordel"));
  // One call in total: the missing base folder asked, and the missing subfolder earlier in the
  // test did not. Answering with mrAbort ends the retries with false.
  EXPECT_EQ(prompt.Calls.size(), 1u);
}

TEST_F(HeadVarFilesTest, PayrollFoldersOfTheIncomeVariant) {
  SystemFolder();
  THeadVarIncome g;
  // Both paths are set by hand, since this object is not the one the fixture prepares.
  g.PathApplication = Temp / "Tolm/";
  g.PathSystem = Globals.PathSystem;
  ASSERT_TRUE(OsFolderCreate(g.PathApplication));
  TScriptedPrompt prompt;
  // Without "Mirvan" the call fails, and it must not create the folder; after the folders are made
  // the same call succeeds and fills the paths.
  EXPECT_FALSE(g.PayrollFoldersSet());
  EXPECT_FALSE(OsFolderExists(Temp / "Mirvan"));
  ASSERT_TRUE(OsFolderCreate(Temp / "Mirvan"));
  ASSERT_TRUE(OsFolderCreate(Temp / "Mirvan/Data"));
  EXPECT_TRUE(g.PayrollFoldersSet());
  EXPECT_EQ(g.PathProducts, Temp.Path());
  EXPECT_EQ(g.PathMirvan, Temp / "Mirvan/");
  EXPECT_EQ(g.PathMirvanData, Temp / "Mirvan/Data/");
}

} // namespace
