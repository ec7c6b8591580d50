// The fund's code tables and formats, as tables of cases; the tariff book through a small
// Ktrf.LXB of the test's own.
#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace pfr;

// The warning came once, exactly as the tables' users see it.
void ExpectUpdateWarning(const TScriptedPrompt &Prompt) {
  // An assertion here leaves only this helper, before Calls[0] is read from an empty list; the
  // calling test goes on to its next year.
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(Prompt.Calls[0].Button1, "Продолжить");
  EXPECT_EQ(Prompt.Calls[0].Text, "\rДля 2017 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
}

TEST(PfrCodesTest, PensionBaseLimitByYearAndWarnedOutside) {
  // The limits are texts, and "0" stands for a year outside the table. The loop below relies on
  // this: it expects one box where the limit is "0" and none elsewhere.
  const std::pair<const char *, const char *> limits[] = {{"2012", "512000"}, {"2013", "568000"},
                                                          {"2014", "624000"}, {"2015", "711000"},
                                                          {"2016", "796000"}, {" 2015 ", "0"}};
  for (const auto &[year, limit] : limits) {
    // A new prompt for each year, so that the count of calls starts from zero.
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    // A year with blanks reads as no number: outside the table.
    EXPECT_EQ(PensionBaseLimit(year), limit) << year;
    EXPECT_EQ(prompt.Calls.size(), std::string(limit) == "0" ? 1u : 0u) << year;
  }
  // Years before the table and an empty year get the same warning as later ones, though its text
  // speaks of 2017 and after.
  for (const char *year : {"2011", "2017", ""}) {
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    EXPECT_EQ(PensionBaseLimit(year), "0") << year;
    ExpectUpdateWarning(prompt);
  }
}

// An edition's own limits: another table, another year outside it, silently or not.
TEST(PfrCodesTest, PensionBaseLimitOfAnEditionsTable) {
  // A table holds its rows, the limit for a year outside them and the warning's text; with an
  // empty text no box is shown.
  const TPensionBaseLimits quiet{{{2010, "415000"}, {2013, "568000"}}, "568000", ""};
  const TPensionBaseLimits warned{{{2013, "568000"}, {2014, "624000"}}, "568000", "\rДругое\r"};
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  EXPECT_EQ(PensionBaseLimitOf(quiet, "2010"), "415000");
  EXPECT_EQ(PensionBaseLimitOf(quiet, "2014"), "568000");
  EXPECT_TRUE(prompt.Calls.empty());
  // The fallback is the table's own second value, not its last row: 2015 gives "568000", although
  // the row of 2014 holds "624000". The quiet table could not show this, as its last row and its
  // fallback are equal.
  EXPECT_EQ(PensionBaseLimitOf(warned, "2015"), "568000");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rДругое\r");
}

// The SZV-6-3 records: 2010 to 2013 by the table, "568000" for any other year, never a box;
// the unlimited categories leave the base unsplit.
TEST(PfrCodesTest, PensionBaseLimitOfTheSzv63Records) {
  // No answer is queued, since no year here may ask. Note 2014: it gives "568000" here, while
  // PensionBaseLimit gives "624000" for the same year, so the two are not interchangeable.
  TScriptedPrompt prompt;
  for (const auto &[year, limit] :
       std::vector<std::pair<const char *, const char *>>{{"2010", "415000"},
                                                          {"2011", "463000"},
                                                          {"2012", "512000"},
                                                          {"2013", "568000"},
                                                          {"2014", "568000"},
                                                          {"2009", "568000"},
                                                          {"год", "568000"}})
    EXPECT_EQ(PensionBaseLimit2012(year), limit) << year;
  EXPECT_TRUE(prompt.Calls.empty());
  for (const auto &[category, unlimited] :
       std::vector<std::pair<const char *, bool>>{{"НР", true},
                                                  {"ВЖНР", true},
                                                  {"ВПНР", true},
                                                  {"СХ", false},
                                                  {"ВЖЭД", false},
                                                  {"", false}})
    EXPECT_EQ(BaseUnlimitedCategory(category), unlimited) << category;
}

// The SZV-6-3 check: the 2012 codes with "И", the two codes of tariff 7, the changes of the
// categories between the years, codes compared exactly once trimmed.
TEST(PfrCodesTest, TariffCheckOfTheSzv63Records) {
  struct TCase {
    const char *Year, *Tariff, *Category;
    bool Fits;
  };
  // In 2012 the two categories split the codes of one tariff: "07И" and "071И" fit ВЖЭД, plain
  // "07" and "071" fit ПНЭД, and neither set fits the other. ПНЭД goes with "06" in 2011, when
  // "071" is still refused. ОЗОИ moves from "03" in 2010 to "01" in 2011. Blanks around a code are
  // dropped, but "2" is not read as "02".
  const TCase cases[] = {
      {"2012", "07И", "ВЖЭД", true}, {"2012", "071И", "ВЖЭД", true}, {"2012", "07", "ВЖЭД", false},
      {"2012", "07", "ПНЭД", true},  {"2012", "071", "ПНЭД", true},  {"2012", "07И", "ПНЭД", false},
      {"2010", "03", "ОЗОИ", true},  {"2011", "01", "ОЗОИ", true},   {"2012", "03", "ОЗОИ", false},
      {"2011", "06", "ПНЭД", true},  {"2010", "2", "СХ", false},     {"2010", " 02 ", " СХ ", true},
      {"2012", "08И", "ВПИЖ", true}, {"2012", "01", "НР", true},     {"2011", "071", "ПНЭД", false},
      {"2013", "01", "НР", false},   {"2009", "01", "НР", false},
  };
  TScriptedPrompt prompt;
  for (const TCase &c : cases)
    EXPECT_EQ(TariffOfCategoryCheck2012(c.Year, c.Tariff, c.Category), c.Fits)
        << c.Year << " " << c.Tariff << " " << c.Category;
  EXPECT_TRUE(prompt.Calls.empty());
}

// The personal records of 2013: their three years, and the warning naming 2015 for any other.
TEST(PfrCodesTest, PensionBaseLimitOfTheRecordsOf2013) {
  // The three limits equal those of PensionBaseLimit; the difference is where the table ends. 2015
  // is outside it here and gives "0" with a warning, where PensionBaseLimit gives "711000".
  for (const auto &[year, limit] : std::vector<std::pair<const char *, const char *>>{
           {"2012", "512000"}, {"2013", "568000"}, {"2014", "624000"}}) {
    TScriptedPrompt prompt;
    EXPECT_EQ(PensionBaseLimit2013(year), limit) << year;
    EXPECT_TRUE(prompt.Calls.empty()) << year;
  }
  for (const char *year : {"2011", "2015"}) {
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    EXPECT_EQ(PensionBaseLimit2013(year), "0") << year;
    ASSERT_EQ(prompt.Calls.size(), 1u);
    EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
    EXPECT_EQ(prompt.Calls[0].Button1, "Продолжить");
    EXPECT_EQ(prompt.Calls[0].Text, "\rДля 2015 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  }
}

// The check of 2010 to 2013: the marks of foreign workers in 2013, 071 for code 07, and a
// year outside them false without a box.
TEST(PfrCodesTest, TariffOfCategoryCheckOf2013) {
  // The mark is part of the code and changes with the year: in 2013 ВПСХ needs "02вп" and ВЖЭД
  // takes "071ВЖ", while in 2012 ВЖЭД takes "071И". Without its mark the code is refused, as "02"
  // is for ВПСХ in 2013 and for ВЖСХ in 2012.
  const struct {
    const char *Year, *Tariff, *Category;
    bool Fits;
  } cases[] = {
      {"2013", "02вп", "ВПСХ", true},  {"2013", "02", "ВПСХ", false},
      {"2013", "071ВЖ", "ВЖЭД", true}, {"2013", "07", "ПНЭД", true},
      {"2013", "071", "ПНЭД", true},   {"2013", "01", "ЧЭС", false},
      {"2012", "071И", "ВЖЭД", true},  {"2012", "02", "ВЖСХ", false},
      {"2011", "04", "ХО", true},      {"2010", "05", "УСЕН", true},
      {"2009", "01", "НР", false},     {"2014", "01", "НР", false},
  };
  TScriptedPrompt prompt;
  for (const auto &c : cases)
    EXPECT_EQ(TariffOfCategoryCheck2013(c.Year, c.Tariff, c.Category), c.Fits)
        << c.Year << " " << c.Tariff << " " << c.Category;
  EXPECT_TRUE(prompt.Calls.empty());
}

TEST(PfrCodesTest, TariffOfCategoryByYear) {
  // Many rows come in pairs that differ in one field, to pin down the year or the mark. "03" fits
  // НР in 2015 but not in 2014; "08" fits ИНЖУ in 2013 but not in 2014; "02" fits СХ in 2014 but
  // not in 2016. "01ВХ" is one letter away from the accepted "01ВЖ" and is refused. An empty
  // category passes with "01" in 2015, so a true answer does not prove that a category was given.
  const struct {
    const char *Year, *Tariff, *Category;
    bool Fits;
  } cases[] = {
      {"2015", "03", "НР", true},      {"2014", "03", "НР", false},
      {"2015", "01", "НР", true},      {"2015", "071", "ПНЭД", true},
      {"2015", "07", "ПНЭД", true},    {"2013", "01ВЖ", "ВЖНР", true},
      {"2013", "01", "ВЖНР", false},   {"2013", "01вп", "ВПНР", true},
      {"2013", "01ВХ", "ВЖНР", false}, {"2012", "01И", "ВПНР", true},
      {"2012", "01", "ВПНР", false},   {"2012", "071", "ПНЭД", true},
      {"2012", "071И", "ВЖЭД", true},  {"2014", "08", "ИНЖУ", false},
      {"2013", "08", "ИНЖУ", true},    {"2014", "01", "ВЖИЖ", true},
      {"2010", "03", "ОЗОИ", true},    {"2011", "03", "ОЗОИ", false},
      {"2011", "01", "ОЗОИ", true},    {"2016", " 04 ", " ХО ", true},
      {"2016", "02", "СХ", false},     {"2014", "02", "СХ", true},
      {"2015", "10", "ИЦС", true},     {"2015", "01", "", true},
      {"2015", "03ВЖ", "ВЖНР", true},  {"2015", "03", "ВЖНР", false},
  };
  TScriptedPrompt prompt; // no warning inside the table's years
  for (const auto &c : cases)
    EXPECT_EQ(TariffOfCategoryCheck(c.Year, c.Tariff, c.Category), c.Fits)
        << c.Year << " " << c.Tariff << " " << c.Category;
  EXPECT_TRUE(prompt.Calls.empty());
  // The SZV-6-3 records know 2010 to 2012 and say nothing of other years.
  EXPECT_TRUE(TariffOfCategoryCheck2012("2012", "01И", "ВПНР"));
  EXPECT_TRUE(TariffOfCategoryCheck2012("2011", "04", "ХО"));
  // 2015 with "01" and НР is accepted by TariffOfCategoryCheck above. The refusal here comes from
  // the year alone, and silently, so a caller can't tell it from a wrong code.
  for (const char *year : {"2009", "2013", "2015"})
    EXPECT_FALSE(TariffOfCategoryCheck2012(year, "01", "НР")) << year;
  EXPECT_TRUE(prompt.Calls.empty());
  for (const char *year : {"2009", "2017"}) {
    TScriptedPrompt outside;
    outside.Answer(mrOK);
    EXPECT_FALSE(TariffOfCategoryCheck(year, "01", "НР")) << year;
    ExpectUpdateWarning(outside);
  }
}

// The 2014 calculation's tables end a year earlier than the 2015 one's and say so with 2016.
TEST(PfrCodesTest, The2014CalculationsLimitsAndTariffYears) {
  // The limits agree with PensionBaseLimit up to 2015. 2016 is the year that parts them: "0" and a
  // box here, "796000" and no box there.
  const std::pair<const char *, const char *> limits[] = {{"2012", "512000"}, {"2013", "568000"},
                                                          {"2014", "624000"}, {"2015", "711000"},
                                                          {"2016", "0"},      {"2011", "0"}};
  for (const auto &[year, limit] : limits) {
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    EXPECT_EQ(PensionBaseLimit2014(year), limit) << year;
    const bool warned = std::string(limit) == "0";
    // Stops the test when the count is wrong, so that Calls[0] below is read only when a call was
    // made.
    ASSERT_EQ(prompt.Calls.size(), warned ? 1u : 0u) << year;
    if (warned) {
      EXPECT_EQ(prompt.Calls[0].Text, "\rДля 2016 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
    }
  }
  TScriptedPrompt quiet;
  EXPECT_TRUE(TariffOfCategoryCheck2014("2015", "01", "НР"));
  EXPECT_TRUE(TariffOfCategoryCheck2014("2010", "01", "НР"));
  EXPECT_TRUE(quiet.Calls.empty());
  TScriptedPrompt later;
  later.Answer(mrOK);
  EXPECT_FALSE(TariffOfCategoryCheck2014("2016", "01", "НР"));
  ASSERT_EQ(later.Calls.size(), 1u);
  EXPECT_EQ(later.Calls[0].Text, "\rДля 2016 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  // The 2015 calculation's check still knows 2016.
  TScriptedPrompt still;
  // The answer is dropped on purpose of the check: only the absence of a box is tested here, not
  // whether the code fits.
  TariffOfCategoryCheck("2016", "01", "НР");
  EXPECT_TRUE(still.Calls.empty());
}

// The code depends on the year's way of counting. In 2010 it is the half-year: 3 and 6 months give
// "1", 9 and 12 give "2". From 2011 to 2013 it is the quarter: 9 months give 9 / 3 = "3", 12 give
// "4". In the other years here it is the number of months without a leading zero, "09" giving "9",
// except that 12 gives "0".
TEST(PfrCodesTest, PeriodCodeOfTheFundsFiles) {
  const struct {
    const char *Year, *Months, *Code;
  } cases[] = {
      {"2010", "3", "1"},  {"2010", "6", "1"},  {"2010", "9", "2"},  {"2010", "12", "2"},
      {"2011", "6", "2"},  {"2012", "9", "3"},  {"2013", "12", "4"}, {"2014", "3", "3"},
      {"2015", "12", "0"}, {"2015", "09", "9"}, {"2009", "6", "6"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PfrPeriodCode(c.Year, c.Months), c.Code) << c.Year << " " << c.Months;
}

TEST(PfrCodesTest, PackNumbersAndDebtNames) {
  // PackNumberPad works on the text: it fills with zeros on the left and keeps the last five
  // characters, so "1234567" loses its "12" and the letter in "7a" survives.
  const std::pair<const char *, const char *> pads[] = {
      {"", "00000"}, {"12", "00012"}, {"1234567", "34567"}, {"7a", "0007a"}};
  for (const auto &[text, padded] : pads)
    EXPECT_EQ(PackNumberPad(text), padded) << text;
  // PackNumberTextFormat reads a number first, so "7a" becomes 7 and then "00007", and a text with
  // no digits becomes "00000". Longer numbers also keep their last five digits.
  const std::pair<const char *, const char *> texts[] = {
      {"", "00000"}, {"7", "00007"}, {"123456", "23456"}, {"7a", "00007"}, {"x", "00000"}};
  for (const auto &[text, formatted] : texts)
    EXPECT_EQ(PackNumberTextFormat(text), formatted) << text;
  EXPECT_EQ(PackNumberFormat(42), "00042");

  EXPECT_EQ(DebtPackName(3), "Dolg3");
  // The text is kept as it stands, zero included, so "Dolg07" and "Dolg7" are different names
  // until both pass through DebtPackNameNormalize.
  EXPECT_EQ(DebtPackNameOfText("07"), "Dolg07");
  // The prefix is recognised in any of the letter cases tried and rewritten as "Dolg", and the
  // rest is read as a number: "DOLG07" gives 7, nothing after the prefix gives 0. A name without
  // the full prefix, such as "Dol" or a plain pack number, is left alone.
  const std::pair<const char *, const char *> names[] = {{"dolg7", "Dolg7"},
                                                         {"DOLG07", "Dolg7"},
                                                         {"Dolg", "Dolg0"},
                                                         {"Dol", "Dol"},
                                                         {"00012", "00012"}};
  for (const auto &[name, normal] : names)
    EXPECT_EQ(DebtPackNameNormalize(name), normal) << name;

  // Blanks go first, then the code is filled with a zero or cut to its last two characters: " 3"
  // gives "03", "123" gives "23". An empty code turns into "00", so emptiness has to be tested
  // before this call.
  const std::pair<const char *, const char *> codes[] = {
      {" 3", "03"}, {"12", "12"}, {"", "00"}, {"123", "23"}, {" 06 ", "06"}};
  for (const auto &[code, two] : codes)
    EXPECT_EQ(CodeTwoDigits(code), two) << code;
}

// Gives each test a system folder of its own with no tariff book in it; a test that needs the book
// writes one with BookWrite, and the lookups find it through Head.
class PfrTariffBookTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The closing slash is needed, because BookWrite joins the folder and the file name by plain
    // addition.
    Head.PathSystem = Tmp / "System/";
    ASSERT_TRUE(OsFolderCreate(Head.PathSystem));
  }
  // Records are stored in the order given, and the order matters: lookups pass over the first one
  // and take the earliest match among the rest. A book must therefore begin with a record that is
  // not meant to be found.
  void BookWrite(const std::vector<TItems> &Records) {
    RecordsAppend(Head.PathSystem + "Ktrf.LXB", Records);
  }
  TTempFolder Tmp;
  THeadVarFss Head;
};

TEST_F(PfrTariffBookTest, LookupPadsDatesSkipsTheFirstRecordAndTakesTheFirstMatch) {
  // Short dates are filled out to whole periods: "2016" runs from 20160101 to 20161231, "201703"
  // from 20170301 to 20170331. The second and third records cover the same days under the same
  // code, so getting "01" and "НР" rather than "03" and "ООИ" shows that the earlier one wins.
  BookWrite({
      // the system record: would match any date, never taken
      {{"КОД", "05"}, {"РСВ", "словарь"}, {"КАТ", "словарь"}},
      {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "05"}, {"РСВ", "01"}, {"КАТ", "НР"}},
      {{"СТР", "20160101"}, {"КОН", "20161231"}, {"КОД", "05"}, {"РСВ", "03"}, {"КАТ", "ООИ"}},
      {{"СТР", "201703"}, {"КОН", "201703"}, {"КОД", "05"}, {"РСВ", "08"}, {"КАТ", "ХО"}},
  });
  // The dates probe both ends of each period and the day just outside: 20170331 is found, 20170401
  // is not. The code is compared as text, so "5" does not find "05".
  const struct {
    const char *Date, *Code;
    bool Found;
    const char *Rsv, *Category;
  } cases[] = {
      {"20160101", "05", true, "01", "НР"}, {"20161231", "05", true, "01", "НР"},
      {"20151231", "05", false, "-", "-"},  {"20170301", "05", true, "08", "ХО"},
      {"20170331", "05", true, "08", "ХО"}, {"20170401", "05", false, "-", "-"},
      {"20160601", "5", false, "-", "-"},
  };
  for (const auto &c : cases) {
    // The dashes are set before each lookup to show that a failed one leaves the caller's variable
    // untouched.
    std::string rsv = "-", category = "-";
    EXPECT_EQ(FindRsvOfTariff(Head, c.Date, c.Code, rsv), c.Found) << c.Date << " " << c.Code;
    EXPECT_EQ(FindCategoryOfTariff(Head, c.Date, c.Code, category), c.Found) << c.Date;
    EXPECT_EQ(rsv, c.Rsv) << c.Date;
    EXPECT_EQ(category, c.Category) << c.Date;
  }
}

TEST_F(PfrTariffBookTest, RsvOfTariffByTableAndFromTheBookFor2016) {
  // The last record has no end date and still answers for 2017 below, so a missing "КОН" does not
  // shut a record out.
  BookWrite({
      {{"КОД", "К"}},
      {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "02"}, {"РСВ", "04"}},
      {{"СТР", "2017"}, {"КОД", "02"}, {"РСВ", "06"}},
  });
  // Up to 2015 the built-in table answers and reads codes loosely: "3" needs no zero and blanks
  // are dropped from both values. In 2016 the book answers and the second value must match as
  // text: "04" passes, "4" does not. A code with no record for 2016, such as "03", is refused.
  const struct {
    const char *Year, *Code, *Rsv;
    bool Fits;
  } cases[] = {
      {"2015", "3", "04", true},      {"2013", "3", "04", false}, {"2013", "2", "04", true},
      {"2013", "8", "14", true},      {"2014", "8", "14", false}, {"2014", "71", "16", true},
      {"2015", " 01 ", " 52 ", true}, {"2015", "2", "01", false}, {"2015", "1", "99", false},
      {"2016", "02", "04", true},     {"2016", "02", "4", false}, {"2016", " 02 ", "04", true},
      {"2016", "03", "04", false},
  };
  TScriptedPrompt prompt; // no warning for 2013 to 2016
  for (const auto &c : cases)
    EXPECT_EQ(RsvOfTariffCheck(Head, c.Year, c.Code, c.Rsv), c.Fits)
        << c.Year << " " << c.Code << " " << c.Rsv;
  EXPECT_TRUE(prompt.Calls.empty());

  TScriptedPrompt later;
  later.Answer(mrOK);
  // For 2017 the warning is shown and the book is still asked, so the answer can be true. The box
  // informs; it does not refuse.
  EXPECT_TRUE(RsvOfTariffCheck(Head, "2017", "02", "06"));
  ExpectUpdateWarning(later);
}

// The 2014 calculation answers by the table alone: the book's 2016 row is never read, every
// year outside 2013 to 2015 is refused after the warning of 2016.
TEST_F(PfrTariffBookTest, RsvOfTariffOfThe2014Calculation) {
  // The book holds a record that would accept 2016 with "02" and "04", the pair RsvOfTariffCheck
  // passes in the test above. Without it, the refusal below could be put down to an empty book.
  BookWrite({
      {{"КОД", "К"}},
      {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "02"}, {"РСВ", "04"}},
  });
  const struct {
    const char *Year, *Code, *Rsv;
    bool Fits;
  } inside[] = {{"2015", "3", "04", true},
                {"2013", "2", "04", true},
                {"2014", "8", "14", false},
                {"2014", "71", "16", true}};
  TScriptedPrompt prompt;
  for (const auto &c : inside)
    EXPECT_EQ(RsvOfTariffCheck2014(Head, c.Year, c.Code, c.Rsv), c.Fits) << c.Year << c.Code;
  EXPECT_TRUE(prompt.Calls.empty());
  for (const char *year : {"2016", "2012"}) {
    // Both years get the text that names 2016, though 2012 lies before the table.
    TScriptedPrompt outside;
    outside.Answer(mrOK);
    EXPECT_FALSE(RsvOfTariffCheck2014(Head, year, "02", "04")) << year;
    ASSERT_EQ(outside.Calls.size(), 1u) << year;
    EXPECT_EQ(outside.Calls[0].Text, "\rДля 2016 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  }
}

// BookWrite is not called, so the folder exists but the file does not. A missing book counts as
// nothing found: the lookups return false and keep the caller's value, and only the years answered
// by the table still work.
TEST_F(PfrTariffBookTest, WithoutTheBookEveryLookupFails) {
  std::string rsv = "-";
  EXPECT_FALSE(FindRsvOfTariff(Head, "20160101", "01", rsv));
  EXPECT_EQ(rsv, "-");
  EXPECT_FALSE(RsvOfTariffCheck(Head, "2016", "01", "01"));
  EXPECT_TRUE(RsvOfTariffCheck(Head, "2015", "1", "01")); // the table needs no book
}

} // namespace
