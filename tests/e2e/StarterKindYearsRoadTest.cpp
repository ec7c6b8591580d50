// Every starter kind lets a document of the first year its form serves be made: a new
// document of that year, saved in the register, opens again with its year, not raised to a
// later default of its kind.
#include "tests/e2e/RoadFixture.h"

namespace tolm::e2e {
namespace {

// Runs one road for each row of a table that pairs a kind's code with a year, and checks the year
// twice: in the register's stored card and in the card window when it is opened again. Each run
// starts from a fresh data folder, so the rows do not affect one another. A separate plain test
// compares the table with StarterKinds, so a kind added there without a row here is reported by
// its code. The year is written out because the digits in a code need not match it: SimpleDecl13a
// starts at 2009.
struct TFirstYear {
  const char *Code;
  const char *Year;
};

// The first year each form serves.
const TFirstYear FirstYears[] = {
    {"Receipts09a", "2016"},          {"Headcount07a", "2007"},      {"SimpleBook17a", "2017"},
    {"SimpleBook13a", "2013"},        {"MonthlyRecords17a", "2016"}, {"MonthlyRecords16a", "2016"},
    {"ServiceRecords17a", "2017"},    {"ExtraContrib16a", "2016"},   {"ExtraContrib13a", "2011"},
    {"PersRecords64_13a", "2013"},    {"PersRecords6_10a", "2010"},  {"PersRecords63_11a", "2010"},
    {"PersQuestionnaire06a", "2016"}, {"PersRecords4_06a", "2009"},  {"IncomeCalc16a", "2016"},
    {"InsuranceContrib17a", "2017"},  {"FssCalc17b", "2017"},        {"FssCalc17a", "2017"},
    {"FssCalc16b", "2016"},           {"FssCalc16a", "2016"},        {"FssCalc15a", "2015"},
    {"FssCalc14a", "2014"},           {"FssCalc13a", "2013"},        {"FssCalc12a", "2012"},
    {"FssCalc11a", "2011"},           {"IncomeCert17a", "2017"},     {"IncomeCert15a", "2015"},
    {"IncomeCert13a", "2013"},        {"IncomeCert11a", "2011"},     {"IncomeCert10a", "2010"},
    {"IncomeCert06a", "2006"},        {"IncomeCert05a", "2005"},     {"ImputedDecl17a", "2017"},
    {"ImputedDecl18a", "2018"},       {"ImputedDecl12a", "2012"},    {"ImputedDecl13a", "2013"},
    {"ImputedDecl10a", "2010"},       {"ImputedDecl09a", "2009"},    {"ImputedDecl08a", "2008"},
    {"ImputedDecl07a", "2007"},       {"ImputedDecl06a", "2006"},    {"ImputedDecl04c", "2004"},
    {"ImputedDecl15a", "2015"},       {"ImputedDecl16a", "2016"},    {"SimpleDecl15a", "2015"},
    {"SimpleDecl14a", "2014"},        {"SimpleDecl13a", "2009"},     {"SimpleDecl07a", "2007"},
    {"SimpleDecl06a", "2006"},        {"SimpleDecl05b", "2005"},     {"AgriDecl15a", "2015"},
    {"AgriDecl14a", "2014"},          {"AgriDecl13a", "2009"},       {"PfrCalc15a", "2015"},
    {"PfrFarmCalc15a", "2015"},       {"PfrCalc14a", "2014"},        {"PfrFarmCalc12a", "2012"},
    {"PfrCalc13a", "2013"},           {"PfrFarmCalc10a", "2010"},    {"PfrCalc12a", "2012"},
    {"PfrCalc10a", "2010"},
};

// TRoadTest is already a test fixture, so only the parameter interface is added to it.
class StarterKindYearRoadTest : public TRoadTest, public testing::WithParamInterface<TFirstYear> {};

TEST_P(StarterKindYearRoadTest, DocumentOfTheFormsFirstYearKeepsItsYear) {
  const TFirstYear kind = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose(kind.Code));
  // The code makes the name distinct for each kind, and the register's card is later found by this
  // name.
  const std::string name = std::string("Первый год ") + kind.Code;
  {
    SCOPED_TRACE("stage: a document of the first year made in the register");
    // The Cancel click closes the register, but it runs only after the card and both folder boxes
    // queued below have been answered.
    User().In(Register).Then([](QDialog *r) {
      ClickButton(r, "BitBtnCardAdd");
      ClickButton(r, "BitBtnCancel");
    });
    // The folder box comes up twice, once before the card and once after its OK, so it needs two
    // steps. The lambda holds name and kind by reference; both outlive the script.
    User()
        .In(FolderBox)
        .Then(FolderCreate())
        .In(DocAdd)
        .Then([&name, &kind](QDialog *c) {
          TypeInto(c, "EditName", name);
          TypeInto(c, "EditYear", kind.Year);
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate());
    // Starts the queued steps, so it must follow them. The assertion below then fails if any
    // expected window never appeared.
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  EXPECT_EQ(DocCardField(name, "ДГ"), kind.Year);
  std::string shown;
  // This only queues the reading; shown stays empty until the click below opens the register.
  DocumentCard([&shown](QDialog *c) {
    shown = QtToCp(static_cast<QLineEdit *>(ChildNamed(c, "EditYear"))->text());
    ClickButton(c, "BitBtnCancel");
  });
  ClickButton(Lord.get(), "BitBtnDoc");
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  // A card can be stored with the right year and still show a later default when opened, which the
  // stored field alone would not reveal.
  EXPECT_EQ(shown, kind.Year);
}

// Every kind of the launcher's table has its row here.
TEST(StarterKindYears, EveryStarterKindHasItsFirstYear) {
  // Codes are collected rather than asserted one at a time, so a single failure lists every kind
  // without a row. Rows whose code is not in StarterKinds are not looked for.
  std::vector<std::string> missing;
  for (const TStarterKind &k : StarterKinds)
    if (std::none_of(std::begin(FirstYears), std::end(FirstYears),
                     [&k](const TFirstYear &f) { return k.Code == f.Code; }))
      missing.push_back(k.Code);
  EXPECT_EQ(missing, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarterKindYearRoadTest, testing::ValuesIn(FirstYears),
                         [](const testing::TestParamInfo<TFirstYear> &Info) {
                           // The code becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(Info.param.Code);
                         });

} // namespace
} // namespace tolm::e2e
