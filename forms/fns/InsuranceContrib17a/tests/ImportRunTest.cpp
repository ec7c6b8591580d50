// The import's steps over a person: the funds card's month lists, the personnel card's lines
// and flags, the bases and contributions by month, and what a person adds to appendices 1, 2
// and 9 and to section 3.
#include "forms/fns/InsuranceContrib17a/ImportRun.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/storage/LxStr.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace insurancecontrib17a {
namespace {

using TStrings = std::vector<std::string>;

// A funds card made as the product writes it and read back through the kit's reader.
TDedUzavPerson FundsCard(const TFundsPerson &Person) {
  // The helper returns a value, and ASSERT macros need a void function, so failures are recorded
  // with EXPECT and the function goes on to return whatever it has.
  TTempFolder tmp;
  const std::string file = tmp.Path() + "DedUzav.LXB";
  EXPECT_TRUE(DedUzavMake(file, {Person}));
  TDedUzavPerson out;
  EXPECT_TRUE(TDedUzavFile(file).PersonOf(Person.Code, out));
  return out;
}

TForeignRecord PersonnelCard(const TFixtureItems &Items) {
  TTempFolder tmp;
  const std::string file = tmp.Path() + "Main.LXB";
  EXPECT_TRUE(PersonnelMainMake(file, {Items}));
  TPersonnelCards cards(file);
  EXPECT_TRUE(cards.Load());
  // A copy is returned, since the reader ends with this function. With no card loaded, at(0)
  // throws instead of reading past the end.
  return cards.Cards().at(0);
}

// The year is fixed to 2017 and the lookup is quiet. Its answer is dropped, so a mistyped tariff
// would show up as empty rates in the figures.
TTariffRates Rates(const std::string &Tariff) {
  TTariffRates r;
  THeadVar::TariffRatesOfCode("2017", Tariff, r, false);
  return r;
}

TEST(ImportFunds, ExemptGroupsAndContractGroupsAreSummedMonthByMonth) {
  // The second argument counts quarters from 0: here it means January to March, while 2 means nine
  // months with July to September as the quarter.
  const TImportPeriod q1 = TImportPeriod::Of("2017", 0);
  TImportPerson p;
  PersonFundsTake(FundsCard({"1",
                             "01",
                             {{"ИТ", {"1000", "2000"}}},
                             {{"ПФРФк", "a", "ПФРФ", {"100"}},
                              {"ПФРФк", "b", "ПФРФ", {"50.5"}},
                              {"ФССк", "9.3.2", "ФСС", {"10", "1"}},
                              {"ФССк", "9.1.1", "ФСС", {"99", "99"}},
                              {"ФССк", "9.3.2", "ФСС", {"5"}}},
                             {}}),
                  q1, p);
  // Payments are taken as written, and a month the card lacks becomes "". Exempt sums add across
  // groups, 100 + 50.5 = 150.50, and months without any become "0.00". The contract list adds the
  // two 9.3.2 groups, 10 + 5 = 15.00 and 1.00, and leaves out the 99 of 9.1.1.
  EXPECT_EQ(p.Code, "1");
  EXPECT_EQ(p.Veskv, "01");
  EXPECT_EQ(p.Months[ListPay], (TStrings{"1000", "2000", ""}));
  EXPECT_EQ(p.Months[ListExempt], (TStrings{"150.50", "0.00", "0.00"}));
  // Both contract groups count; the other kind does not.
  EXPECT_EQ(p.Months[ListContract], (TStrings{"15.00", "1.00", "0.00"}));
  // The computed lists already have one entry per month of the period before any base is worked
  // out.
  for (int l = ListOps; l < ListCount; ++l)
    EXPECT_EQ(p.Months[size_t(l)].size(), 3u);

  // The same person object is filled again, so whatever the new card lacks must be cleared. The
  // missing contract groups and the empty code would otherwise keep the first card's values.
  PersonFundsTake(FundsCard({"2", "", {}, {{"ПФРФк", "a", "ПФРФ", {"100"}}}, {}}), q1, p);
  EXPECT_EQ(p.Months[ListExempt], (TStrings{"100", "0", "0"})); // one group stands as it is
  EXPECT_EQ(p.Months[ListContract], (TStrings{"", "", ""}));
  EXPECT_EQ(p.Veskv, "");
}

// P is the quarter index given to TImportPeriod. Y, B, M1 to M3 and Q expect employment in the
// period from the year's start, before the quarter, in each month of the quarter and in the
// quarter. In the second case the open job is cut at the period's end, 30.09.2017. There the
// pension flag goes from 2 to 1, while "x" and an empty flag leave the other two at 2; the third
// case shows that a 2 does not undo a 1.
TEST(ImportPersonnel, NamesForTheFundEmploymentAndInsuranceFlags) {
  struct TCase {
    const char *Name;
    int P;
    TFixtureItems Items;
    std::string Employment;
    bool Y, B, M1, M2, M3, Q;
    TStrings Flags;
  } cases[] = {
      {"employed mid-February to 10 March in the first quarter",
       0,
       {{"С1", "20170215"}, {"С2", "20170310"}},
       "15.02.2017 - 10.03.2017",
       true,
       false,
       false,
       true,
       true,
       true,
       {"", "", ""}},
      {"still employed, flags 2 then 1",
       2,
       {{"С1", "20160101"},
        {"С2", ""},
        {"фВ1", "20170101"},
        {"фВп", "2"},
        {"фВм", "2"},
        {"фВс", "2"},
        {"фВ1", "20170701"},
        {"фВп", "1"},
        {"фВм", "x"},
        {"фВс", ""}},
       "01.01.2016 - 30.09.2017",
       true,
       true,
       true,
       true,
       true,
       true,
       {"1", "2", "2"}},
      {"flags 1 then 2 stay 1",
       2,
       {{"фВ1", "20170101"},
        {"фВп", "1"},
        {"фВм", "1"},
        {"фВс", "1"},
        {"фВ1", ""},
        {"фВп", "2"},
        {"фВм", "2"},
        {"фВс", "2"}},
       "",
       false,
       false,
       false,
       false,
       false,
       false,
       {"1", "1", "1"}},
      {"a status and a job that end before the quarter do not count for it",
       2,
       {{"С1", "20170101"},
        {"С2", "20170331"},
        {"фВ1", "20170101"},
        {"фВ2", "20170630"},
        {"фВп", "2"},
        {"фВм", "2"},
        {"фВс", "2"}},
       "",
       true,
       true,
       false,
       false,
       false,
       false,
       {"", "", ""}},
  };
  for (const TCase &c : cases) {
    TFixtureItems items = {{"К", "7"}, {"ФФ", "Петров"}, {"ФИ", "Пётр"}};
    // The case's items follow the name, in their written order, because the status items repeat
    // and belong to the фВ1 that opens them.
    items.insert(items.end(), c.Items.begin(), c.Items.end());
    const TForeignRecord card = PersonnelCard(items);
    TImportPerson p;
    std::string notice = "\r";
    PersonnelTake(&card, TImportPeriod::Of("2017", c.P), p, notice);
    EXPECT_TRUE(p.Found) << c.Name;
    EXPECT_EQ(p.Ordel[OrdelEmployment], c.Employment) << c.Name;
    EXPECT_EQ((std::array<bool, 6>{p.EmpY, p.EmpB, p.Emp1, p.Emp2, p.Emp3, p.EmpQ}),
              (std::array<bool, 6>{c.Y, c.B, c.M1, c.M2, c.M3, c.Q}))
        << c.Name;
    EXPECT_EQ((TStrings{p.Ordel[OrdelOps], p.Ordel[OrdelOms], p.Ordel[OrdelOss]}), c.Flags)
        << c.Name;
    // The notice is added to, not replaced, so its opening "\r" stays alone when the card has no
    // separate name for the fund.
    EXPECT_EQ(notice, "\r") << c.Name;
  }

  const TForeignRecord card = PersonnelCard({{"К", "8"},
                                             {"ФФ", "Иванов"},
                                             {"ФИ", "Иван"},
                                             {"ФО", "Иванович"},
                                             {"ФФп", " Иванов-Петров "},
                                             {"ФИНН", "500100732259"},
                                             {"ФМс", "45 01"}});
  TImportPerson p;
  std::string notice = "\r";
  PersonnelTake(&card, TImportPeriod::Of("2017", 0), p, notice);
  EXPECT_EQ(p.Ordel[0], "Иванов-Петров");
  EXPECT_EQ(p.Ordel[1], "Иван");
  EXPECT_EQ(p.Ordel[3], "500100732259");
  EXPECT_EQ(p.Ordel[9], "45 01");
  EXPECT_EQ(notice, "\rИванов Иван Иванович: Фамилия для ПФР=\"Иванов-Петров\"\r");

  // A person without a personnel card is passed as null. Found turns false and the lines of the
  // person before are emptied, or they would be shown and exported under the wrong code.
  PersonnelTake(nullptr, TImportPeriod::Of("2017", 0), p, notice);
  EXPECT_FALSE(p.Found);
  EXPECT_EQ(p.Ordel, (std::array<std::string, OrdelCount>{}));
}

// Only the three source lists are sized and filled; the bases come from PersonBasesCompute. Pay,
// Exempt and Contract must not be longer than Months, as they are written by index without a
// check. Months not given stay "".
TImportPerson PersonOf(int Months, const TStrings &Pay, const TStrings &Exempt = {},
                       const TStrings &Contract = {}) {
  TImportPerson p;
  for (auto *l : {&p.Months[ListPay], &p.Months[ListExempt], &p.Months[ListContract]})
    l->assign(size_t(Months), "");
  for (size_t i = 0; i < Pay.size(); ++i)
    p.Months[ListPay][i] = Pay[i];
  for (size_t i = 0; i < Exempt.size(); ++i)
    p.Months[ListExempt][i] = Exempt[i];
  for (size_t i = 0; i < Contract.size(); ++i)
    p.Months[ListContract][i] = Contract[i];
  return p;
}

TEST(ImportBases, TheLimitIsCrossedOnRunningFigures) {
  TImportPerson p = PersonOf(9, TStrings(9, "100000"));
  p.Category = "НР";
  // The limit is applied to the running total. After eight months it is 800000, so the ninth
  // month's 100000 splits into 76000 up to 876000 and 24000 above it. The contributions follow at
  // 22 and 10 per cent: 16720.00 and 2400.00.
  PersonBasesCompute(p, "876000", "755000", Rates("01"));
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(p.Months[ListOps][i], "100000.00") << i;
    EXPECT_EQ(p.Months[ListOpsOver][i], "0.00") << i;
  }
  EXPECT_EQ(p.Months[ListOps][8], "76000.00");
  EXPECT_EQ(p.Months[ListOpsOver][8], "24000.00");
  EXPECT_EQ(p.Months[ListVOps][8], "16720.00");
  EXPECT_EQ(p.Months[ListVOpsOver][8], "2400.00");
  // The social limit is crossed in August: 55000 up to it, the rest above.
  EXPECT_EQ(p.Months[ListOss][7], "55000.00");
  EXPECT_EQ(p.Months[ListOssOver][7], "45000.00");
  EXPECT_EQ(p.Months[ListOss][8], "0.00");
  // 700000 is used up by July, leaving 55000 under 755000, and 2.9 per cent of it is 1595.00.
  EXPECT_EQ(p.Months[ListVOss][7], "1595.00");
  // The year's pension contributions equal 22 per cent of the whole limit, 876000, so the split
  // loses nothing. The medical ones have no limit: 5.1 per cent of 900000 is 45900.00.
  EXPECT_EQ(ListSumFirst(p.Months[ListVOps], 9), "192720.00");
  EXPECT_EQ(ListSumFirst(p.Months[ListVOms], 9), "45900.00");
}

// A temporarily staying foreigner bears no medical contributions and takes the separate social
// rate, 1.8 per cent, whatever the letter case of the category. Contract payments leave the
// pension and medical bases whole: 1000 - 400 gives a social base of 600.00 and 17.40 at 2.9 per
// cent.
TEST(ImportBases, ForeignersContractsAndCents) {
  struct TCase {
    const char *Name, *Category;
    TStrings Pay, Contract;
    TStrings Ops, Oss, VOps, VOms, VOss;
  } cases[] = {
      {"temporarily staying, lower case",
       "впнр",
       {"1000"},
       {},
       {"1000.00"},
       {"1000.00"},
       {"220.00"},
       {"0.00"},
       {"18.00"}},
      {"temporarily staying, upper case",
       "ВПНР",
       {"1000"},
       {},
       {"1000.00"},
       {"1000.00"},
       {"220.00"},
       {"0.00"},
       {"18.00"}},
      {"contracts lower only the social base",
       "НР",
       {"1000"},
       {"400"},
       {"1000.00"},
       {"600.00"},
       {"220.00"},
       {"51.00"},
       {"17.40"}},
      {"a cent shows when the running figure crosses one",
       "НР",
       {"0.01", "0.01", "0.01"},
       {},
       {"0.01", "0.01", "0.01"},
       {"0.01", "0.01", "0.01"},
       {"0.00", "0.00", "0.01"},
       {"0.00", "0.00", "0.00"},
       {"0.00", "0.00", "0.00"}},
  };
  for (const TCase &c : cases) {
    TImportPerson p = PersonOf(int(c.Pay.size()), c.Pay, {}, c.Contract);
    p.Category = c.Category;
    // A month's contribution is the rounded running figure less that of the month before. With
    // 0.01 a month at 22 per cent the running figures 0.0022, 0.0044 and 0.0066 round to 0.00,
    // 0.00 and 0.01, so the cent falls in the third month; rounding months alone would lose it.
    PersonBasesCompute(p, "876000", "755000", Rates("01"));
    EXPECT_EQ(p.Months[ListOps], c.Ops) << c.Name;
    EXPECT_EQ(p.Months[ListOss], c.Oss) << c.Name;
    EXPECT_EQ(p.Months[ListVOps], c.VOps) << c.Name;
    EXPECT_EQ(p.Months[ListVOms], c.VOms) << c.Name;
    EXPECT_EQ(p.Months[ListVOss], c.VOss) << c.Name;
  }
}

// A computed person of nine months with the category and tariff given.
TImportPerson Computed(const std::string &Code, const std::string &Category,
                       const std::string &Tariff, const TStrings &Pay, bool Employed = true) {
  TImportPerson p = PersonOf(9, Pay);
  p.Code = Code;
  // The category must be set before the bases are computed, since it decides the foreigner's
  // rates.
  p.Category = Category;
  p.Tariff = Tariff;
  p.Ordel[0] = "Петров";
  // The six employment flags are set together; a test that needs them to differ changes them
  // afterwards.
  p.EmpY = p.EmpB = p.Emp1 = p.Emp2 = p.Emp3 = p.EmpQ = Employed;
  PersonBasesCompute(p, "876000", "755000", Rates(Tariff));
  return p;
}

TEST(ImportTargets, Section3MonthRowsOfCardsAndCategories) {
  const TImportPeriod nine = TImportPeriod::Of("2017", 2);
  TImportTargets t;
  const TStrings pay = {"100", "100", "100", "100", "100", "100", "70", "80", "90"};
  t.Section3Add(Computed("5", "НР", "01", pay), nine);
  ASSERT_EQ(t.R3.size(), 1u);
  const TRowKeys keys = R3Keys();
  // The lambda reads row 0 anew on every call, so the same v shows the row after each later
  // addition.
  const auto v = [&](const char *Key) { return TImportTargets::Value(t.R3[0], keys, Key); };
  EXPECT_EQ(v("R3_Number"), "1");
  // The cells of the month table are joined in one string with a tab before each. Month 0 stands
  // for the months before the quarter, six times 100 here, and R3_QSum adds the quarter alone: 70
  // + 80 + 90 = 240.00.
  EXPECT_EQ(v("R3_Q_Month"), "\t0\t7\t8\t9");
  EXPECT_EQ(v("R3_Q_Ctgr"), "\tНР\tНР\tНР\tНР");
  EXPECT_EQ(v("R3_Q_Sum"), "\t600\t70.00\t80.00\t90.00");
  EXPECT_EQ(v("R3_QSum"), "240.00");
  // The three flags are read together. Computed leaves the person's insurance flags empty, and the
  // row still gives "1" for each.
  EXPECT_EQ(v("R3_OPS") + v("R3_OMS") + v("R3_OSS"), "111");

  // A second card of the code and category adds to its rows; R3_Number stays.
  t.Section3Add(Computed("5", "НР", "01", pay), nine);
  ASSERT_EQ(t.R3.size(), 1u);
  EXPECT_EQ(v("R3_Q_Month"), "\t0\t7\t8\t9");
  // The sums are added row by row, 600 + 600 and 70 + 70, without new month rows.
  EXPECT_EQ(v("R3_Q_Sum"), "\t1200\t140.00\t160.00\t180.00");
  EXPECT_EQ(v("R3_QSum"), "480.00");
  // Another category keeps the rows and appends four of its own.
  t.Section3Add(Computed("5", "ВЖНР", "01", pay), nine);
  EXPECT_EQ(v("R3_Q_Month"), "\t0\t7\t8\t9\t0\t7\t8\t9");
  EXPECT_EQ(v("R3_Q_Ctgr"), "\tНР\tНР\tНР\tНР\tВЖНР\tВЖНР\tВЖНР\tВЖНР");
  EXPECT_EQ(v("R3_Number"), "1");

  // Paid but not employed enters; neither employed nor paid in the quarter does not.
  t.Section3Add(Computed("6", "НР", "01", {"", "", "", "", "", "", "5"}, false), nine);
  t.Section3Add(Computed("7", "НР", "01", {"5"}, false), nine);
  ASSERT_EQ(t.R3.size(), 2u);
  EXPECT_EQ(TImportTargets::Value(t.R3[1], keys, "R3_Number"), "2");

  // In the first quarter row 0 has empty sums; employed without payments gives 0.00 rows.
  TImportTargets q;
  TImportPerson idle = Computed("8", "НР", "01", {});
  // Computed makes nine months, so the list is cut to the period's three and the bases are
  // computed again to match.
  idle.Months[ListPay].resize(3);
  PersonBasesCompute(idle, "876000", "755000", Rates("01"));
  q.Section3Add(idle, TImportPeriod::Of("2017", 0));
  ASSERT_EQ(q.R3.size(), 1u);
  EXPECT_EQ(TImportTargets::Value(q.R3[0], keys, "R3_Q_Month"), "\t0\t1\t2\t3");
  EXPECT_EQ(TImportTargets::Value(q.R3[0], keys, "R3_Q_Sum"), "\t\t0.00\t0.00\t0.00");
  EXPECT_EQ(TImportTargets::Value(q.R3[0], keys, "R3_QSum"), "0.00");
}

TEST(ImportTargets, AppendicesOneTwoAndNine) {
  const TImportPeriod q1 = TImportPeriod::Of("2017", 0);
  TImportTargets t;
  TImportPerson a = Computed("1", "НР", "01", {"1000", "1000", "1000"});
  a.Months[ListPay].resize(3);
  PersonBasesCompute(a, "876000", "755000", Rates("01"));
  TImportPerson idle = Computed("2", "НР", "01", {});
  idle.Months[ListPay].resize(3);
  PersonBasesCompute(idle, "876000", "755000", Rates("01"));
  TImportPerson vp = Computed("3", "ВПНР", "09", {"500", "", ""});
  vp.Months[ListPay].resize(3);
  // Setting the exempt sums after Computed makes its bases out of date, hence the second
  // computation: 500 - 500 leaves a base of 0.
  vp.Months[ListExempt] = {"500", "", ""}; // paid exactly the exempt sums
  PersonBasesCompute(vp, "876000", "755000", Rates("09"));
  for (TImportPerson *p : {&a, &idle, &vp}) {
    // PersonAdd fills the appendices in one call, and its figures build up over the three persons.
    p->EmpB = false; // nothing before the first quarter
    t.PersonAdd(*p, q1);
  }

  ASSERT_EQ(t.R1P1.size(), 2u); // "01" shared, "09" opened second
  const TRowKeys keys = R1P1Keys();
  const auto v = [&](size_t Row, const char *Key) {
    return TImportTargets::Value(t.R1P1[Row], keys, Key);
  };
  EXPECT_EQ(v(0, "R1P1KodTarif"), "01");
  EXPECT_EQ(v(0, "R1P11KAllY"), "2"); // the employed person without payments counts
  EXPECT_EQ(v(0, "R1P11KBasY"), "1");
  EXPECT_EQ(v(0, "R1P11KAllB"), "0");
  EXPECT_EQ(v(0, "R1P11SAllB"), "0.00");
  EXPECT_EQ(v(0, "R1P11SAllY"), "3000.00");
  // 22 per cent of 3000 is 660.00 for the period; the medical figure below is for the second month
  // alone, 5.1 per cent of 1000.
  EXPECT_EQ(v(0, "R1P11VAllY"), "660.00");
  EXPECT_EQ(v(0, "R1P12VAll2"), "51.00");
  EXPECT_EQ(v(1, "R1P1KodTarif"), "09");
  EXPECT_EQ(v(1, "R1P11KAll1"), "1");
  EXPECT_EQ(v(1, "R1P11SNot1"), "500.00");
  EXPECT_EQ(v(1, "R1P11KBas1"), "0"); // payments equal to the exempt sums bear nothing
  EXPECT_EQ(v(1, "R1P11SBas1"), "0.00");

  // Appendix 2 is shared by both tariffs: three persons, first-month payments of 1000 + 500, and
  // 500 exempt in the quarter. The social base stays 3000.00, as the foreigner adds 0, and 2.9 per
  // cent of it is 87.00.
  EXPECT_EQ(t.R1P2["EditR1P2s010y"], "3");
  EXPECT_EQ(t.R1P2["EditR1P2s020m1"], "1500");
  EXPECT_EQ(t.R1P2["EditR1P2s030q"], "500");
  EXPECT_EQ(t.R1P2["EditR1P2s050y"], "3000.00");
  EXPECT_EQ(t.R1P2["EditR1P2s060y"], "87.00");
  // A zero figure makes no entry at all. The check uses count, because reading with [] would
  // itself add the key.
  EXPECT_EQ(t.R1P2.count("EditR1P2s051y"), 0u); // the "09" person's social base is 0
  EXPECT_EQ(t.R1P2.count("EditR1P2s010b"), 0u);

  // Only the temporarily staying foreigner gets a row here; the other two persons have category
  // НР.
  ASSERT_EQ(t.R1P9.size(), 1u);
  const TRowKeys keys9 = R1P9Keys();
  EXPECT_EQ(TImportTargets::Value(t.R1P9[0], keys9, "R1P9F"), "Петров");
  EXPECT_EQ(TImportTargets::Value(t.R1P9[0], keys9, "R1P9sY"), "500.00");
  EXPECT_EQ(TImportTargets::Value(t.R1P9[0], keys9, "R1P9sB"), "0.00");
  // A second card of the foreigner replaces his sums.
  t.Appendix9Add(vp, q1);
  EXPECT_EQ(t.R1P9.size(), 1u);
  EXPECT_EQ(TImportTargets::Value(t.R1P9[0], keys9, "R1P9sY"), "500.00");

  // Tariff "09": row 051 is the person's part of row 050.
  TImportTargets r;
  // A fresh target holds this one person, so the two rows must be equal: 100 a month for three
  // months gives 300.00.
  r.Appendix2Add(Computed("4", "АСБ", "09", {"100", "100", "100"}), TImportPeriod::Of("2017", 0));
  EXPECT_EQ(r.R1P2["EditR1P2s051y"], r.R1P2["EditR1P2s050y"]);
  EXPECT_EQ(r.R1P2["EditR1P2s051y"], "300.00");
}

} // namespace
} // namespace insurancecontrib17a
