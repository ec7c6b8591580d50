/*
 * Tests the readers through which imports take data from the files of other products: persons with
 * monthly sums, settings, personnel cards, pay totals, accrual kinds and redirected data folders.
 * A test typically writes a small file into a temporary products tree, reads it back and compares.
 * Common rules run through the tests: lookups and walks do not take the system record for data, a
 * missing file is answered with false or an empty value and is not created, and a lookup that
 * fails leaves nothing of an earlier result. Prompt is present throughout the fixture, so an
 * unexpected box fails the test.
 */
#include "forms/common/DataRoots.h"
#include "forms/common/ForeignBase.h"
#include "forms/common/FundsReaders.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/modules/LxDll.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace {

using Strings = std::vector<std::string>;

// The values run from January on, and the list may be shorter than twelve. The range constructor
// makes a std::string of each pointer, so a null is not allowed.
std::vector<std::string> Months(std::initializer_list<const char *> values) {
  return {values.begin(), values.end()};
}

// A products root of 2016 and 2017 for every test; any box not scripted fails the test.
class ReadersTest : public ::testing::Test {
protected:
  // Must stand before Root, whose initialiser uses it: members are built in the order of their
  // declaration. Each test gets a new fixture and so a tree of its own.
  TTempFolder Temp;
  TScriptedPrompt Prompt;
  TProductsRoot Root{Temp / "Products", {"2016", "2017"}};
  std::string Vesk(const std::string &name) { return Root.YearFolder("Vesk10", "2017") + name; }
  std::string Ordel(const std::string &name) { return Root.YearFolder("Ordel", "2017") + name; }
};

TEST_F(ReadersTest, ProductsRootHoldsTheThreeProductsYearFolders) {
  // Root builds the folders in its constructor, where ASSERT can't be used, so the outcome is
  // checked here through Made.
  ASSERT_TRUE(Root.Made);
  for (const char *product : {"Mirvan", "Ordel", "Vesk10"})
    for (const char *year : {"2016", "2017"})
      EXPECT_TRUE(OsFolderExists(Root.YearFolder(product, year))) << product << year;
  EXPECT_TRUE(OsFolderExists(Root.System));
  EXPECT_EQ(Root.DataOf("Ordel"), Temp / "Products/Ordel/Data/");
  EXPECT_EQ(YearFile(Root.DataOf("Vesk10"), "2017", "DedUzav.LXB"),
            Temp / "Products/Vesk10/Data/2017/DedUzav.LXB");
  // Without the product there is no file to name.
  EXPECT_EQ(YearFile("", "2017", "DedUzav.LXB"), "");
}

TEST_F(ReadersTest, MissingFilesAreReportedAsMissingWithoutABoxAndNeverMade) {
  const TForeignBase file(Vesk("DedUzav.LXB"));
  EXPECT_FALSE(file.Available());
  EXPECT_FALSE(file.ForEach([](TLxBase &) { return true; }));
  TForeignRecord record;
  EXPECT_FALSE(file.Find("КФ", "1", record));
  // -1 marks a file that could not be read, as distinct from a count of 0.
  EXPECT_EQ(file.RecordCount(), -1);
  TPersonnelCards cards(Ordel("Main.LXB"));
  EXPECT_FALSE(cards.Load());
  TFundsSettings settings;
  EXPECT_FALSE(settings.Read(Vesk("Init.LXB"), TFundsSettingsRule::MainCard));
  EXPECT_EQ(settings.Value("ФСС"), "");
  // Checked after the readers have run, since opening a file that isn't there could have created
  // it.
  EXPECT_FALSE(OsFileExists(Vesk("DedUzav.LXB")));
  EXPECT_FALSE(OsFileExists(Ordel("Main.LXB")));
  EXPECT_FALSE(OsFileExists(Vesk("Init.LXB")));
  EXPECT_TRUE(Prompt.Calls.empty()) << Prompt.Seen();
}

TEST_F(ReadersTest, AnImportNamesItsMissingSourcesOnceBeforeItTouchesAnything) {
  ASSERT_TRUE(PersonnelMainMake(Ordel("Main.LXB"), {{{"К", "1"}}}));
  std::vector<Strings> reports;
  // One source exists, two don't, and the last has no path at all. The empty path counts as
  // missing, and a single report lists the three in the order given.
  const Strings sources{Vesk("DedUzav.LXB"), Ordel("Main.LXB"), Vesk("Init.LXB"), ""};
  EXPECT_FALSE(SourcesReady(sources, [&](const Strings &missing) { reports.push_back(missing); }));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (Strings{Vesk("DedUzav.LXB"), Vesk("Init.LXB"), ""}));
  reports.clear();
  EXPECT_TRUE(SourcesReady({Ordel("Main.LXB")}, [&](const Strings &m) { reports.push_back(m); }));
  EXPECT_TRUE(reports.empty());
}

TEST_F(ReadersTest, TheSystemRecordIsNeverTakenForData) {
  // A dictionary that happens to carry a person's code and the settings card's name.
  ASSERT_TRUE(ForeignFileMake(Vesk("DedUzav.LXB"), {{{"КФ", "2"}, {"ТРФ", "03"}}},
                              {{"КФ", "1"}, {"К", "Основные"}}));
  TDedUzavPerson person;
  const TDedUzavFile file(Vesk("DedUzav.LXB"));
  // Code 1 and the name Основные stand only in the system record, so the person lookup here and
  // the settings reader below must both fail.
  EXPECT_FALSE(file.PersonOf("1", person));
  EXPECT_TRUE(person.Empty());
  ASSERT_TRUE(file.PersonOf("2", person));
  EXPECT_EQ(person.Tariff(), "03");
  TFundsSettings settings;
  EXPECT_FALSE(settings.Read(Vesk("DedUzav.LXB"), TFundsSettingsRule::MainCard));
  int visited = 0;
  // The comma operator counts the record and then returns true, which keeps the walk going.
  EXPECT_TRUE(file.ForEach([&](TLxBase &) { return ++visited, true; }));
  EXPECT_EQ(visited, 1);
}

TEST_F(ReadersTest, FundsPersonsGiveMonthsAndRepeatedGroupsInParallel) {
  TFundsPerson ivanov{"1", "", {{"ИТ", Months({"100", "200.50", "", "400"})}}, {}, {}};
  ivanov.Groups = {{"ФССк", "9.3.2", "ФСС", Months({"10", "20"})},
                   {"ФССк", "9.1.01.1", "ФСС", Months({"", "5"})}};
  TFundsPerson petrov{"2", "06", {{"ИТ", Months({"7"})}}, {}, {}};
  TFundsPerson petrovAgain{"2", "03", {}, {}, {}};
  ASSERT_TRUE(DedUzavMake(Vesk("DedUzav.LXB"), {ivanov, petrov, petrovAgain}));
  const TDedUzavFile file(Vesk("DedUzav.LXB"));
  TDedUzavPerson person;
  ASSERT_TRUE(file.PersonOf("1", person));
  EXPECT_EQ(person.Tariff(), "01"); // the default of a record without ТРФ
  EXPECT_EQ(person.Month("ИТ", 2), "200.50");
  EXPECT_EQ(person.Month("ИТ", 3), "");
  // Month counts from 1 and the array from 0, so index 3 is April, 400.
  EXPECT_EQ(person.Months("ИТ")[3], "400");
  const auto groups = person.Groups("ФССк", "ФСС");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Kind, "9.3.2");
  EXPECT_EQ(groups[0].Months[1], "20");
  EXPECT_EQ(groups[1].Kind, "9.1.01.1");
  // January of the second group is empty. Its 5 has to stay in February, and neither month may
  // borrow from the 10 and 20 of the first group.
  EXPECT_EQ(groups[1].Months[1], "5");
  EXPECT_TRUE(person.Groups("ТРк", "ТР").empty());
  // The first record of a code wins; a filter picks among a person's records.
  ASSERT_TRUE(file.PersonOf("2", person));
  EXPECT_EQ(person.Tariff(), "06");
  ASSERT_TRUE(
      file.PersonOf("2", person, [](const TDedUzavPerson &p) { return p.Tariff() == "03"; }));
  // This record has no ИТ; the empty answer shows that the 7 of the record found before is gone.
  EXPECT_EQ(person.Month("ИТ", 1), "");
  // A code that no record has leaves nothing of the last person found.
  EXPECT_FALSE(file.PersonOf("9", person));
  EXPECT_TRUE(person.Empty());
  Strings codes;
  // Returning false at the second person ends the walk early, and the reader still answers true:
  // stopping by choice is not a failure to read.
  EXPECT_TRUE(file.ForEachPerson([&](const TDedUzavPerson &p) {
    codes.push_back(p.Code());
    return codes.size() < 2;
  }));
  EXPECT_EQ(codes, (Strings{"1", "2"}));
}

TEST_F(ReadersTest, ThePersonnelDedUzavCarriesBareMonthNumbers) {
  TFundsPerson person{
      "5", "", {{"ВС", Months({"1000", "", "", "", "", "", "", "", "", "", "", "12"})}}, {}, {}};
  ASSERT_TRUE(DedUzavMake(Ordel("DedUzav.LXB"), {person}, TMonthKey::Bare));
  // The person and the file are given the same key form. January is stored as ВС1 here, so a
  // direct search for ВС01 further down finds nothing.
  TDedUzavPerson read(TMonthKey::Bare);
  ASSERT_TRUE(TDedUzavFile(Ordel("DedUzav.LXB"), TMonthKey::Bare).PersonOf("5", read));
  EXPECT_EQ(read.Month("ВС", 1), "1000");
  EXPECT_EQ(read.Month("ВС", 12), "12");
  EXPECT_EQ(read.Record().Field("ВС01"), "");
  // Read with the funds layout the same record has no months.
  TDedUzavPerson funds;
  // January tells the two layouts apart, ВС1 against ВС01; from October on both forms spell the
  // key alike.
  ASSERT_TRUE(TDedUzavFile(Ordel("DedUzav.LXB")).PersonOf("5", funds));
  EXPECT_EQ(funds.Month("ВС", 1), "");
}

TEST(ForeignRecordMonths, TheTwelveAtOnceAsEachMonthAlone) {
  // A month repeated (the first counts), "1" beside "10" to "12", a longer key of the same
  // start, both forms of the month number, suffixes that name no month.
  TLxBInfo items;
  // Order matters: the second ИТ1 stands after the first, so a reader that took the last match
  // would give "again" where 1 is expected.
  for (const auto &[name, value] :
       std::vector<std::pair<const char *, const char *>>{{"ИТ10", "10"},
                                                          {"ИТО1", "x"},
                                                          {"ИТ1", "1"},
                                                          {"ИТ01", "01"},
                                                          {"ИТ1", "again"},
                                                          {"ИТ12", "12"},
                                                          {"ИТ", "y"},
                                                          {"ИТ09", "09"},
                                                          {"ИТ9", "9"},
                                                          {"ИТ3", ""},
                                                          {"ИТ13", "13"},
                                                          {"ИТ0", "0"},
                                                          {"ИТ00", "00"},
                                                          {"ИТ011", "011"},
                                                          {"ИТ+4", "+4"}})
    items.ItemAdd(name, value);
  TForeignRecord record;
  record.Take(items);
  for (const TMonthKey form : {TMonthKey::Bare, TMonthKey::TwoDigits}) {
    // Months gathers the twelve values together and Month looks for a single one. The loop holds
    // both to the same answers in both key forms, including months that are absent or empty.
    const std::array<std::string, 12> months = record.Months("ИТ", form);
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(months[size_t(m - 1)], record.Month("ИТ", m, form)) << m;
  }
  EXPECT_EQ(record.Months("ИТ", TMonthKey::Bare)[0], "1");
  EXPECT_EQ(record.Months("ИТ", TMonthKey::TwoDigits)[8], "09");
  EXPECT_EQ(TForeignRecord().Months("ИТ", TMonthKey::Bare)[0], "");
}

TEST_F(ReadersTest, FundsSettingsAreFoundByEachEditionsRule) {
  const std::string init = Vesk("Init.LXB");
  struct TCase {
    const char *Name;
    std::vector<TFixtureItems> Records;           // after the system record
    const char *MainCard, *Second, *SecondOrOnly; // ФСС found, nullptr: no card
  } cases[] = {
      {"settings card as record 2", {{{"К", "Основные"}, {"ФСС", "0.2"}}}, "0.2", "0.2", "0.2"},
      {"another card first",
       {{{"К", "Прочие"}, {"ФСС", "9"}}, {{"К", "Основные"}, {"ФСС", "0.4"}}},
       "0.4",
       "9",
       "9"},
      {"only the system record", {}, nullptr, nullptr, "Заполни"},
  };
  for (const TCase &c : cases) {
    ASSERT_TRUE(ForeignFileMake(init, c.Records, {{"К", "Код"}}));
    // MainCard looks for the card named Основные, SecondRecord takes record 2 whatever its name,
    // and SecondOrOnly does the same but falls back to the sole record. With another card first
    // they give 0.4, 9 and 9.
    const std::pair<TFundsSettingsRule, const char *> rules[] = {
        {TFundsSettingsRule::MainCard, c.MainCard},
        {TFundsSettingsRule::SecondRecord, c.Second},
        {TFundsSettingsRule::SecondOrOnly, c.SecondOrOnly}};
    for (const auto &[rule, expected] : rules) {
      TFundsSettings settings;
      EXPECT_EQ(settings.Read(init, rule), expected != nullptr) << c.Name << int(rule);
      // A failed read gives an empty value, while a record that was found without the key gives
      // Заполни. The system record alone therefore yields Заполни under SecondOrOnly and an empty
      // value under the other two rules.
      EXPECT_EQ(settings.Value("ФСС"), expected ? expected : "") << c.Name << int(rule);
    }
  }
  // A card without a key gives the text that asks for it.
  ASSERT_TRUE(FundsInitMake(init, {{"ФСС", "0.2"}}));
  TFundsSettings settings;
  ASSERT_TRUE(settings.Read(init, TFundsSettingsRule::MainCard));
  EXPECT_EQ(settings.Value("ФССИНВ"), "Заполни");
}

TEST_F(ReadersTest, PersonnelCardsAreFoundByCodeWithTheirItemGroups) {
  // The first card repeats С1: the new С1 opens another employment period, which has no С2. Code 7
  // comes back on a later card, and the last card has no code.
  ASSERT_TRUE(PersonnelMainMake(Ordel("Main.LXB"), {{{"К", "7"},
                                                     {"ФН", "12"},
                                                     {"ФФ", "Ёлкин"},
                                                     {"ФИ", "Пётр"},
                                                     {"ФО", "Ильич"},
                                                     {"С1", "20170101"},
                                                     {"С2", "20170331"},
                                                     {"С1", "20170515"},
                                                     {"фВк", "1"},
                                                     {"фВ1", "20170101"},
                                                     {"фВп", "1"},
                                                     {"фВм", "2"},
                                                     {"фВс", "1"}},
                                                    {{"К", "8"}, {"ФФ", "Сидорова"}},
                                                    {{"К", "7"}, {"ФФ", "Двойник"}},
                                                    {{"ФФ", "Без кода"}}}));
  TPersonnelCards cards(Ordel("Main.LXB"));
  ASSERT_TRUE(cards.Load());
  // Load keeps both the repeated code and the card without one. CardOf sorts them out by giving
  // the first match, so code 7 is Ёлкин and not Двойник.
  EXPECT_EQ(cards.Cards().size(), 4u);
  const TForeignRecord *card = cards.CardOf("7");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(PersonnelCardText(*card), "(12) Ёлкин Пётр Ильич");
  EXPECT_EQ(card->Groups(PersonnelEmploymentGroup),
            (std::vector<Strings>{{"20170101", "20170331"}, {"20170515", ""}}));
  // A group has a fixed number of places. The third, for which the card has no item, stays empty,
  // so the values after it keep their positions.
  EXPECT_EQ(card->Groups(PersonnelInsuranceGroup),
            (std::vector<Strings>{{"1", "20170101", "", "1", "2", "1"}}));
  EXPECT_EQ(cards.CardOf("8")->Field("ФФ"), "Сидорова");
  // An empty code finds nothing, even though a card without a code was loaded.
  EXPECT_EQ(cards.CardOf(""), nullptr);
  EXPECT_EQ(cards.CardOf("9"), nullptr);
  EXPECT_EQ(cards.CardOf(" 7"), nullptr); // codes are exact
}

TEST_F(ReadersTest, PayTotalsAreReadMonthByMonth) {
  const std::string mirvan = Root.DataOf("Mirvan");
  // The month is padded to two digits: 3 gives PayTotals03 and 11 gives PayTotals11.
  EXPECT_EQ(PayTotalsFile(mirvan, "2016", 3),
            Root.YearFolder("Mirvan", "2016") + "PayTotals03.LXB");
  EXPECT_EQ(PayTotalsFile(mirvan, "2016", 11),
            Root.YearFolder("Mirvan", "2016") + "PayTotals11.LXB");
  ASSERT_TRUE(PayTotalsMake(PayTotalsFile(mirvan, "2016", 3),
                            {{"5", "10", "3", "1500.00"}, {" 7", "11", "", "20"}}));
  std::vector<TPayTotal> totals;
  ASSERT_TRUE(PayTotalsRead(PayTotalsFile(mirvan, "2016", 3), totals));
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0].Accrual, "5");
  EXPECT_EQ(totals[0].Person, "10");
  EXPECT_EQ(totals[0].Days, "3");
  EXPECT_EQ(totals[0].Sum, "1500.00");
  EXPECT_EQ(totals[1].Accrual, " 7"); // as stored: the editions trim or not
  // Emptied first, so the check below shows that a failed read adds no rows.
  totals.clear();
  EXPECT_FALSE(PayTotalsRead(PayTotalsFile(mirvan, "2016", 4), totals));
  EXPECT_TRUE(totals.empty());
}

TEST_F(ReadersTest, TheAccrualKindsFileIsTheEditionsOwn) {
  const std::string mirvan = Root.DataOf("Mirvan");
  const std::string year = Root.YearFolder("Mirvan", "2017");
  // Neither there: the edition's own name, for the message.
  EXPECT_EQ(AccrualKindsFile(mirvan, "2017", AccrualKindsNaUd), year + "NaUd.LXB");
  ASSERT_TRUE(AccrualKindsMake(
      year + "AccrualsDed.LXB",
      {{" 12 ", "9.1.01.1"}, {"13", "9.1.01.2"}, {"14", " 9.1.01.1 "}, {"12", "9.1.01.1"}}));
  // The other edition's file is not taken in place of the missing own one.
  EXPECT_EQ(AccrualKindsFile(mirvan, "2017", AccrualKindsNaUd), year + "NaUd.LXB");
  EXPECT_EQ(AccrualKindsFile(mirvan, "2017", AccrualKindsAccrualsDed), year + "AccrualsDed.LXB");
  ASSERT_TRUE(AccrualKindsMake(year + "NaUd.LXB", {{"20", "9.1.01.1"}}));
  EXPECT_EQ(AccrualKindsFile(mirvan, "2017", AccrualKindsNaUd), year + "NaUd.LXB");
  EXPECT_EQ(AccrualKindsFile(mirvan, "2017", AccrualKindsAccrualsDed), year + "AccrualsDed.LXB");
  // Without a data folder the answer is empty, not a path relative to the current folder.
  EXPECT_EQ(AccrualKindsFile("", "2017", AccrualKindsNaUd), "");
  Strings codes;
  // Codes and classes are compared and returned without the blanks around them: the first code
  // comes back as plain 12, and 14 counts although its class is stored with blanks. 13 belongs to
  // another class and is left out.
  ASSERT_TRUE(AccrualCodesOfClass(year + "AccrualsDed.LXB", AccrualClassFundBenefit, codes));
  // In file order, the code of two kinds twice.
  EXPECT_EQ(codes, (Strings{"12", "14", "12"}));
}

TEST_F(ReadersTest, SpecialDatabasesRedirectOnlyTheDataFolders) {
  const std::string marker = ChDirFileOf(Root.DataOf("Ordel"));
  EXPECT_EQ(OsFullPath(marker), OsFullPath(Root.Tolm + "_ChDir_._OK"));
  EXPECT_TRUE(ChDirChoices(marker).empty()); // no file: no choice offered
  // A line counts when it starts with exactly LxBase=. The one with a space before the sign, the
  // lower-case one and the one without a sign are passed over. Values are trimmed and end in one
  // slash: /srv/prod gains it and /srv/two/ keeps its own.
  ASSERT_TRUE(ChDirMake(marker, {"LxBase=/srv/prod", "Other=X", "LxBase = /skipped",
                                 "lxbase=/skipped", "no separator", "LxBase=  /srv/two/  "}));
  const Strings roots = ChDirRootsRead(marker);
  EXPECT_EQ(roots, (Strings{"/srv/prod/", "/srv/two/"}));
  const Strings items = ChDirChoices(marker);
  EXPECT_EQ(items, (Strings{ChDirNoChange, "/srv/prod/", "/srv/two/"}));
  EXPECT_EQ(ChDirChosenRoot(items, 0), "");
  EXPECT_EQ(ChDirChosenRoot(items, 2), "/srv/two/");
  // An index past the end of the list gives an empty root, the same answer as for the no-change
  // entry.
  EXPECT_EQ(ChDirChosenRoot(items, 3), "");
  // The no-change entry is recognised by its text too, here at index 1.
  EXPECT_EQ(ChDirChosenRoot({ChDirNoChange, ChDirNoChange}, 1), "");
  const TProductsData data = ProductsDataOfRoot("/srv/prod/");
  EXPECT_EQ(data.Vesk10Data, "/srv/prod/Vesk10/Data/");
  EXPECT_EQ(data.OrdelData, "/srv/prod/Ordel/Data/");
  EXPECT_EQ(data.MirvanData, "/srv/prod/Mirvan/Data/");
  // The payroll module is looked for in the installed product only.
  TLxDll dll;
  // The product's own folder comes first and the neighbour of the Tolm folder second. In each, the
  // plain name is followed by Dll, the folder named after the module, and that folder under Dll.
  ProductModuleCandidatesAdd(dll, Root.Product("Mirvan"), Root.Tolm, "Mirvan", "PayTotals16a.dll");
  const std::string app = Root.Tolm + "../Mirvan/";
  const std::string own = Root.Product("Mirvan");
  EXPECT_EQ(
      dll.Candidates,
      (Strings{own + "PayTotals16a.dll", own + "Dll/PayTotals16a.dll",
               own + "PayTotals16a/PayTotals16a.dll", own + "Dll/PayTotals16a/PayTotals16a.dll",
               app + "PayTotals16a.dll", app + "Dll/PayTotals16a.dll",
               app + "PayTotals16a/PayTotals16a.dll", app + "Dll/PayTotals16a/PayTotals16a.dll"}));
  TLxDll named;
  // A name that carries a folder adds no candidate, so the search keeps to the listed folders.
  ProductModuleCandidatesAdd(named, own, Root.Tolm, "Mirvan", "../PayTotals16a.dll");
  EXPECT_TRUE(named.Candidates.empty());
}

// The candidates in the folders given, each in the order name, name/name, Dll/name and
// Dll/name/name; a folder not found passed over, a name with a folder refused.
TEST_F(ReadersTest, ModuleCandidatesInTheFoldersGiven) {
  TLxDll dll;
  // /p/Mirvan is given the slash it lacks, and /a/../Mirv/ is used as written, with its two dots
  // unresolved.
  ProductModuleCandidatesInFolders(dll, {"/p/Mirvan", "", "/a/../Mirv/"}, "PayTotals08a.dll");
  EXPECT_EQ(
      dll.Candidates,
      (Strings{"/p/Mirvan/PayTotals08a.dll", "/p/Mirvan/PayTotals08a/PayTotals08a.dll",
               "/p/Mirvan/Dll/PayTotals08a.dll", "/p/Mirvan/Dll/PayTotals08a/PayTotals08a.dll",
               "/a/../Mirv/PayTotals08a.dll", "/a/../Mirv/PayTotals08a/PayTotals08a.dll",
               "/a/../Mirv/Dll/PayTotals08a.dll", "/a/../Mirv/Dll/PayTotals08a/PayTotals08a.dll"}));
  EXPECT_NE(dll.MsgText.find("PayTotals08a.dll"), std::string::npos);
  TLxDll named;
  ProductModuleCandidatesInFolders(named, {"/p/Mirvan/"}, "../PayTotals08a.dll");
  EXPECT_TRUE(named.Candidates.empty());
}

} // namespace

namespace {

// The fund's own name parts win, each logged with the caller's prefix and noted once; the
// ordinary parts stand where the fund's are blank.
TEST_F(ReadersTest, PfrNamesTakeLogsWithTheCallersPrefixAndNotes) {
  // ФИп holds only blanks and so yields to the ordinary ФИ, while ФФп and ФОп win. The blank in
  // front of both surnames shows where a value is trimmed and where it is not.
  const std::map<std::string, std::string> card = {{"ФФ", " Иванов"},  {"ФИ", "Иван"},
                                                   {"ФО", "Иванович"}, {"ФФп", " Иванов-Петров"},
                                                   {"ФИп", "  "},      {"ФОп", "Ивановичъ"}};
  const auto field = [&card](const std::string &Key) {
    const auto it = card.find(Key);
    return it == card.end() ? std::string() : it->second;
  };
  LogFileDefine(Temp / "Log/", "", 0, 20);
  OsFolderCreate(Temp / "Log/");
  LogFileEnable();
  struct TCase {
    const char *Prefix;
  } cases[] = {{" "}, {"  "}};
  for (const TCase &c : cases) {
    // The notes are added to the text that the caller already has, so the leading carriage return
    // must survive.
    std::string notice = "\r";
    EXPECT_EQ(PfrNamesTake(field, c.Prefix, notice),
              (std::array<std::string, 3>{"Иванов-Петров", "Иван", "Ивановичъ"}));
    EXPECT_EQ(notice, "\rИванов Иван Иванович: Фамилия для ПФР=\"Иванов-Петров\"\r"
                      "Иванов Иван Иванович: Отчество для ПФР=\"Ивановичъ\"\r");
  }
  // Ends the logging before its files are read back below.
  LogFileDisable();
  std::string log;
  for (const std::string &f : OsFolderList(Temp / "Log/", false, true))
    log += FileBytes(Temp / "Log/" + f);
  // The bracket fixes the number of blanks: the one or two of the caller's prefix plus the one in
  // front of the stored surname make two and three. The log keeps that stored blank, while the
  // notice drops it.
  for (const char *prefix : {")  Иванов", ")   Иванов"})
    EXPECT_NE(log.find(std::string(prefix) + " Иван Иванович: Фамилия для ПФР=\"Иванов-Петров\""),
              std::string::npos)
        << log;
}

// A record that does not load is passed over by the walk and named by its number.
TEST_F(ReadersTest, UnreadRecordsAreNamedAndTheWalkGoesOn) {
  const std::string file = Vesk("DedUzav.LXB");
  ASSERT_TRUE(DedUzavMake(file, {{"1", "01", {}, {}, {{"Прим", std::string(300, 'x')}}},
                                 {"2", "01", {}, {}, {{"Прим", std::string(300, 'y')}}},
                                 {"3", "01", {}, {}, {}}}));
  // Record 3 is person 2, because the system record has number 1. The same numbering comes back
  // through the second callback.
  ASSERT_TRUE(ForeignRecordBreak(file, 3));
  std::vector<std::string> codes;
  std::vector<int> unread;
  EXPECT_TRUE(TDedUzavFile(file).ForEachPerson(
      [&](const TDedUzavPerson &P) {
        codes.push_back(P.Code());
        return true;
      },
      [&](int Number) { unread.push_back(Number); }));
  EXPECT_EQ(codes, (Strings{"1", "3"}));
  EXPECT_EQ(unread, (std::vector<int>{3}));
}

// A record list that breaks off, out of the file or back into itself, is not read as if it
// ended there: the walk stops, and the reader answers that it could not read the file.
TEST_F(ReadersTest, ARecordListThatBreaksOffIsNotTakenForTheWholeFile) {
  const std::string file = Vesk("DedUzav.LXB");
  for (const bool cycle : {false, true}) {
    // Written anew in each pass, since the pass before left the file damaged.
    ASSERT_TRUE(DedUzavMake(
        file, {{"1", "01", {}, {}, {}}, {"2", "01", {}, {}, {}}, {"3", "01", {}, {}, {}}}));
    TLxBase base;
    base.FileNameSet(file);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordGo(3));
    // Takes the positions of persons 2 and 3, which are records 3 and 4. The base is closed before
    // the bytes of its file are changed.
    const int32_t second = base.Pos;
    ASSERT_TRUE(base.RecordNext());
    const int32_t third = base.Pos;
    ASSERT_TRUE(base.BaseClose());
    std::string bytes = FileBytes(file);
    // Changes four bytes belonging to the last record: to the position of person 2, which makes
    // the list a loop, or to 1048576, far past the end of so small a file.
    bytes.replace(size_t(48 + third + 8), 4, Int32Bytes(cycle ? second : 1 << 20));
    FileBytesWrite(file, bytes);
    std::vector<std::string> codes;
    EXPECT_FALSE(TDedUzavFile(file).ForEachPerson([&](const TDedUzavPerson &P) {
      codes.push_back(P.Code());
      return true;
    })) << cycle;
    // How many persons are visited before the walk stops is left open; the first has to be among
    // them.
    EXPECT_EQ(codes.front(), "1") << cycle;
    // Reading must leave the broken file byte for byte as it was, with no attempt to mend the
    // list.
    EXPECT_EQ(FileBytes(file), bytes) << cycle;
  }
}

} // namespace
