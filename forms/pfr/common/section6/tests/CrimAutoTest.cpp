// The automatic fill of a person card: the payments by month at the base limit, the funds
// record's three month lists, the periods of service in the quarter with the dismissed mark,
// and the fill of the editor merged into a category entry.
#include "forms/pfr/common/section6/CrimAuto.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pfr::test {
namespace {

// Twelve months of totals, nothing excluded, no contracts.
TDedUzavMonths Flat(const std::string &Each) {
  TDedUzavMonths m;
  // Both std::array fills cover the whole year, so a case overwrites just the months it wants to
  // differ.
  m.T.fill(Each);
  m.E.fill("0.00");
  m.C.fill("0.00");
  return m;
}

// The split covers the months before the last quarter as one group and that quarter's three months
// as a group apiece. With a limit of 450 and 100 a month for six months, January to March use 300,
// April brings it to 400, May fits 50 and passes 50 over, and June goes over whole.
TEST(CrimMonthsSplit, TheExcessGoesToTheMonthThatPassesTheLimitAndEveryLaterOne) {
  TDedUzavMonths excluded = Flat("100.00");
  // The month arrays count from zero, so index 9 is the tenth month. Its 30.00 leaves 70.00 of
  // October's 100.00 inside the base.
  excluded.E[9] = "30.00"; // October
  excluded.C[10] = "5.00"; // November
  struct {
    const char *Name;
    TDedUzavMonths Months;
    // Number of the period's last month: 9 means that months 1 to 6 form the first group and 7, 8
    // and 9 have their own.
    int P;
    const char *Limit;
    // Four groups of four: total, part within the limit, contracts, excess. In the first group a
    // missing excess is "0.00", in a month's group it is an empty string.
    std::array<std::string, 16> Amounts;
  } const cases[] = {{"first quarter",
                      Flat("100.00"),
                      3,
                      "1000",
                      {"0.00", "0.00", "0.00", "0.00", "100.00", "100.00", "0.00", "", "100.00",
                       "100.00", "0.00", "", "100.00", "100.00", "0.00", ""}},
                     {"year below the limit, with exempt sums and contracts",
                      excluded,
                      12,
                      "5000",
                      {"900.00", "900.00", "0.00", "0.00", "100.00", "70.00", "0.00", "", "100.00",
                       "100.00", "5.00", "", "100.00", "100.00", "0.00", ""}},
                     {"crossed in month 2",
                      Flat("100.00"),
                      6,
                      "450",
                      {"300.00", "300.00", "0.00", "0.00", "100.00", "100.00", "0.00", "", "100.00",
                       "50.00", "0.00", "50.00", "100.00", "0.00", "0.00", "100.00"}},
                     {"passed before the quarter",
                      Flat("100.00"),
                      9,
                      "250",
                      {"600.00", "250.00", "0.00", "350.00", "100.00", "0.00", "0.00", "100.00",
                       "100.00", "0.00", "0.00", "100.00", "100.00", "0.00", "0.00", "100.00"}}};
  for (const auto &c : cases) {
    const std::array<std::string, 16> got = CrimMonthsSplit(c.Months, c.P, c.Limit);
    // Amounts are compared as numbers, but emptiness is compared as well, so an empty excess and
    // "0.00" do not pass for one another.
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(NumStrCompare(got[i], c.Amounts[i]) == 0 && got[i].empty() == c.Amounts[i].empty(),
                true)
          << c.Name << " amount " << i << ": " << got[i] << " against " << c.Amounts[i];
  }
}

// Exempt sums add up over the groups, while for contracts a later group of the same code replaces
// the earlier one whole.
TEST(DedUzavMonthsRead, TotalsExemptSumsAndTheLaterContractsGroup) {
  TTempFolder folder;
  const std::string file = folder.Path() + "DedUzav.LXB";
  // Two months of totals are given; the third, absent here, has to read as "0.00", and "200.5"
  // comes back with two decimals.
  TFundsPerson p{"1", "", {{"ИТ", {"100", "200.5"}}}, {}, {}};
  p.Groups = {{"ПФРФк", "01", "ПФРФ", {"10", "1"}},
              {"ПФРФк", "02", "ПФРФ", {"5"}},
              {"ФССк", "9.3.2", "ФСС", {"7", "8"}},
              {"ФССк", "9.1.01.1", "ФСС", {"50", "50"}},
              {"ФССк", "9.3.2", "ФСС", {"3"}}};
  ASSERT_TRUE(DedUzavMake(file, {p}));
  TDedUzavPerson person;
  ASSERT_TRUE(TDedUzavFile(file).PersonOf("1", person));
  const TDedUzavMonths m = DedUzavMonthsRead(person);
  EXPECT_EQ(m.T[0], "100.00");
  EXPECT_EQ(m.T[1], "200.50");
  EXPECT_EQ(m.T[2], "0.00");
  EXPECT_EQ(NumStrCompare(m.E[0], "15"), 0) << m.E[0];
  EXPECT_EQ(NumStrCompare(m.E[1], "1"), 0) << m.E[1];
  EXPECT_EQ(m.C[0], "3.00") << "the later group of the code";
  // The replaced group had 8 in this month. The later one stops after its first month, so the 8
  // must not survive.
  EXPECT_EQ(m.C[1], "0.00");
}

// A period is taken when it reaches into the quarter, and the dismissed mark needs an end date
// inside it. An open end, or one on 1 July, gives a period without the mark.
TEST(StagOfQuarter, PeriodsTouchingTheQuarterAndTheDismissedMark) {
  const auto period = [](const char *Start, const char *End) {
    TServicePeriod p;
    p[spStart] = Start;
    p[spFinish] = End;
    // The spaces are deliberate input: the filled period must carry the value trimmed.
    p[spTer] = " РКС ";
    return p;
  };
  struct {
    const char *Name;
    std::vector<TServicePeriod> Person;
    bool Cancelling;
    size_t Taken;
    bool Dismissed;
  } const cases[] = {
      {"left in the quarter",
       {period("20150101", "20150331"), period("20150401", "20150515")},
       false,
       1,
       true},
      {"an open period", {period("20150101", "")}, false, 1, false},
      {"ended before the quarter", {period("20140101", "20150331")}, false, 0, false},
      {"runs past the quarter", {period("20150401", "20150701")}, false, 1, false},
      {"start after end is passed over", {period("20150601", "20150501")}, false, 0, false},
      {"cancelling", {period("20150401", "20150515")}, true, 0, false}};
  for (const auto &c : cases) {
    // The quarter runs from 1 April to 30 June 2015, so a period ending on 31 March falls out by
    // one day. Cancelling yields neither periods nor the mark, even for a dismissal within the
    // quarter.
    const TStagFill f = StagOfQuarter(c.Person, "20150401", "20150630", c.Cancelling);
    EXPECT_EQ(f.Periods.size(), c.Taken) << c.Name;
    EXPECT_EQ(f.Dismissed, c.Dismissed) << c.Name;
    // Cases without a taken period have no element 0 to look at.
    if (!f.Periods.empty()) {
      EXPECT_EQ(f.Periods[0][spTer], "РКС") << c.Name;
    }
  }
}

class CrimAutoFillTest : public TSection6Test {};

// The form starts with an entry of category НР holding 1.00 in each of its sixteen sums. The fill
// brings the same category, so its amounts must be added to that entry and not put in a second
// one.
TEST_F(CrimAutoFillTest, TheImportedAmountsAddToTheCategorysEntry) {
  TCrimUse use;
  use.FileNameSet(Edition.PackFile("1"));
  use.InfoType = 0;
  use.PackYear = "2015";
  use.PackPeriod = "06";
  use.QuarterDatesSet();
  TFormCrimJob form(Edition);
  // The form keeps a pointer to use, which is declared first and therefore outlives it.
  form.CardUse = &use;
  form.InfoTypeLock(0);
  TLxBInfo card;
  card.ItemAdd("КАТ", "НР");
  // Four letters by four suffixes, the same layout as the sixteen amounts of the month split: п
  // for the months before the quarter, then its months 1 to 3.
  for (const char *k : {"УВп", "УБп", "УДп", "УХп", "УВ1", "УБ1", "УД1", "УХ1", "УВ2", "УБ2", "УД2",
                        "УХ2", "УВ3", "УБ3", "УД3", "УХ3"})
    card.ItemAdd(k, "1.00");
  form.CardToForm(card, true);
  TLxBInfo person;
  for (const auto &[k, v] :
       std::vector<std::pair<const char *, const char *>>{{"ФН", "12"},
                                                          {"ФФ", " Петров "},
                                                          {"ФИ", "Пётр"},
                                                          {"ФО", "Петрович"},
                                                          {"ФПФН", "112-233-445 95"},
                                                          {"КАТ", "НР"},
                                                          {"С1", "20150101"},
                                                          {"С2", "20150520"}})
    person.ItemAdd(k, v);
  TTempFolder folder;
  // Six months of 100 under the code that the person record carries in ФН.
  TFundsPerson p{"12", "", {{"ИТ", {"100", "100", "100", "100", "100", "100"}}}, {}, {}};
  ASSERT_TRUE(DedUzavMake(folder.Path() + "DedUzav.LXB", {p}));
  TDedUzavPerson payments;
  ASSERT_TRUE(TDedUzavFile(folder.Path() + "DedUzav.LXB").PersonOf("12", payments));
  form.AutoFill(person, payments);
  EXPECT_EQ(TextOf(form.EditFio), "ПЕТРОВ"); // trimmed, the field keeps capitals
  EXPECT_EQ(TextOf(form.EditSNILS), "112-233-445 95");
  ASSERT_TRUE(form.CheckBoxFire);
  // The service period ends on 20 May 2015, inside the second quarter, which sets the mark.
  EXPECT_TRUE(form.CheckBoxFire->isChecked());
  EXPECT_EQ(form.Stags->Count(), 1);
  // Fatal on purpose: the checks below read row 0.
  ASSERT_EQ(form.Sums->Store.Count(), 1) << "the same category takes no second entry";
  // January to March give 300, and the entry already held 1.00.
  EXPECT_EQ(NumStrCompare(form.Sums->Store.Value(0, "УВп"), "301"), 0)
      << form.Sums->Store.Value(0, "УВп");
  // June's 100 lies wholly within the limit, plus the 1.00 already there.
  EXPECT_EQ(NumStrCompare(form.Sums->Store.Value(0, "УБ3"), "101"), 0);
  EXPECT_FALSE(TextOf(form.EditNach).empty()) << "the accrual of the merged entry";
}

} // namespace
} // namespace pfr::test
