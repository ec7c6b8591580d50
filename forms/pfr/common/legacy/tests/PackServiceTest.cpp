// The commands over every card of a pack: the payments spread by the pack sums, the copy into
// the previous report, renumbering, removing empty cards, and the debts files written, read
// and applied.
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxFile.h"

#include <gtest/gtest.h>
#include <map>

namespace pfrlegacy::test {
namespace {

using TCard = std::map<std::string, std::string>;

// The cards of the pack file in file order.
std::vector<TCard> Cards(TPackUse &Use) {
  std::vector<TCard> cards;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  // A file that does not open gives an empty vector, not a test failure, so a caller using at(0)
  // then throws.
  if (!base.BaseOpen())
    return cards;
  // RecordGo(1) stands on the system record, which holds no person, so the walk starts with the
  // RecordNext after it. A record that View cannot read is skipped and the walk goes on.
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    if (base.View()) {
      TCard card;
      // emplace keeps the first value of a repeated name, so of several С1 items in one card the
      // tests see the first.
      for (bool item = base.ItemFirst(); item; item = base.ItemNext())
        card.emplace(base.ItemNameGet(), base.ItemValueGet());
      cards.push_back(card);
    }
  base.BaseClose();
  return cards;
}

std::string Value(const TCard &Card, const char *Key) {
  const auto it = Card.find(Key);
  return it == Card.end() ? "<none>" : it->second;
}

// Gives each test two named pack files in the edition's job folder. The constructor sets names
// only: the card file appears when a test calls PersonCardsWrite, and one test relies on it being
// absent.
class PackServiceTest : public ::testing::Test {
protected:
  // Declared before the two packs, so the edition is built before them and outlives them; the
  // constructor takes their paths from it.
  TTestEdition Edition;
  TSpisUse Spis;
  TNovaUse Nova;
  PackServiceTest() {
    Spis.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
    Nova.FileNameSet(Edition.PathJob() + "00013Spis.LXB");
  }
  // СН, СУ, НН, НУ, СНд, СУд, ННд, НУд and the same of the previous report.
  static void SumsSet(TPackUse &Use, const std::array<const char *, 16> &Sums) {
    // Indexes 0 to 7 are the current report and 8 to 15 the previous one, in the same order, so a
    // previous sum stands eight places after its current one.
    for (size_t i = 0; i < Sums.size(); ++i)
      Use.PackSums[i] = Sums[i];
  }
};

// Each payment is the card's charge times the pack's payment over the pack's charge, rounded to
// two decimals; УСЧ is then уСЧ plus дСЧ.
TEST_F(PackServiceTest, RecalculationSpreadsThePackPaymentsInProportion) {
  struct TCase {
    const char *Name;
    std::array<const char *, 16> Sums;
    TCardItems Card;
    std::map<std::string, std::string> Expected;
  };
  // In the first case уСЧ is 1000 x 5000 / 10000 = 500.00, дСЧ is 400 x 1000 / 4000 = 100.00 and
  // УСЧ their sum, 600.00. The second case has "0", "0.00" and an empty string as divisors, and
  // each gives 0.00 even though payments are present. In the third, 1.00 x 1.00 / 3.00 is cut to
  // 0.33.
  const TCase cases[] = {
      {"half of the charges paid",
       {"10000.00", "5000.00", "2000.00", "500.00", "4000.00", "1000.00", "0", "0", "", "", "", "",
        "", "", "", ""},
       {{"ССЧ", "1000.00"}, {"СНЧ", "200.00"}, {"ДСЧ", "400.00"}, {"ДНЧ", "10.00"}},
       {{"уСЧ", "500.00"},
        {"уНЧ", "50.00"},
        {"дСЧ", "100.00"},
        {"дНЧ", "0.00"},
        {"УСЧ", "600.00"},
        {"УНЧ", "50.00"}}},
      {"nothing charged in the pack",
       {"0", "5000.00", "", "300.00", "0.00", "100.00", "", "", "", "", "", "", "", "", "", ""},
       {{"ССЧ", "1000.00"}, {"ДСЧ", "400.00"}},
       {{"уСЧ", "0.00"}, {"дСЧ", "0.00"}, {"УСЧ", "0.00"}, {"уНЧ", "0.00"}}},
      {"rounded per card",
       {"3.00", "1.00", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
       {{"ССЧ", "1.00"}},
       {{"уСЧ", "0.33"}, {"УСЧ", "0.33"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // PersonCardsWrite appends to an existing file, so without the removal at(0) would still be
    // the card of the case before.
    LxFileRemoveFree(Spis.FileName());
    PersonCardsWrite(Spis, {c.Card});
    SumsSet(Spis, c.Sums);
    Spis.PackKind = 0;
    for (int run = 0; run < 2; ++run) { // the second run changes nothing
      ASSERT_TRUE(PackRecalc(Spis));
      // Read back from the file after each run, so the check covers what was stored. Recalculating
      // from its own results must give the same values again.
      const TCard card = Cards(Spis).at(0);
      for (const auto &[key, value] : c.Expected)
        EXPECT_EQ(Value(card, key.c_str()), value) << key << " run " << run;
      EXPECT_EQ(Value(card, "ыуСЧ"), "<none>"); // an initial pack has no previous report
    }
  }
}

// The copy fills the ы items from the current ones, and the recalculation then works out both
// reports and their differences.
TEST_F(PackServiceTest, CopyToPreviousThenRecalculationOfACorrectivePack) {
  // The blanks around the amount are deliberate: the copy must store it trimmed, as "1000.00".
  PersonCardsWrite(Spis, {{{"ССЧ", " 1000.00 "}, {"СНЧ", "200.00"}, {"ДСЧ", "100.00"}}});
  // The second row starts at index 8, the previous report's СН. Both reports have the same
  // insurance charge, 10000.00, but different payments, so a mix-up of the two halves would show
  // in the results.
  SumsSet(Spis, {"10000.00", "5000.00", "2000.00", "2000.00", "1000.00", "1000.00", "0", "0",
                 "10000.00", "2500.00", "1000.00", "500.00", "500.00", "250.00", "", ""});
  Spis.PackKind = 1;
  ASSERT_TRUE(PackCopyToPrevious(Spis));
  TCard card = Cards(Spis).at(0);
  EXPECT_EQ(Value(card, "ыССЧ"), "1000.00");
  EXPECT_EQ(Value(card, "ыДСЧ"), "100.00");
  EXPECT_EQ(Value(card, "ыСНЧ"), "200.00");
  // Just after the copy both reports hold equal charges, so their differences are zero. The check
  // is by value, because the way a zero is written is not the point here.
  EXPECT_TRUE(NumStrIsZero(Value(card, "донС")));
  EXPECT_TRUE(NumStrIsZero(Value(card, "донН")));

  // The previous payments come from the pack's previous sums and the copied charges, so the copy
  // has to run before this step.
  ASSERT_TRUE(PackRecalc(Spis));
  card = Cards(Spis).at(0);
  // Current: 1000 x 5000 / 10000 and 100 x 1000 / 1000; previous: 1000 x 2500 / 10000 and
  // 100 x 250 / 500.
  EXPECT_EQ(Value(card, "УСЧ"), "600.00");
  EXPECT_EQ(Value(card, "ыуСЧ"), "250.00");
  EXPECT_EQ(Value(card, "ыдСЧ"), "50.00");
  EXPECT_EQ(Value(card, "ыУСЧ"), "300.00");
  // 200 x 500 / 1000, from the copied ыСНЧ.
  EXPECT_EQ(Value(card, "ыуНЧ"), "100.00");
  // The difference of the totals paid, current less previous: 600.00 - 300.00. For the funded part
  // it is 200.00 - 100.00.
  EXPECT_EQ(Value(card, "доуС"), "300.00");
  EXPECT_EQ(Value(card, "доуН"), "100.00");
  EXPECT_TRUE(NumStrIsZero(Value(card, "донС")));
}

// The list holds card codes counted from 1 in file order, so cards[0] is code "1". Code "3" comes
// first and takes 10, "1" takes 11 and "2" takes 12; the cards keep their places in the file.
TEST_F(PackServiceTest, RenumberingFollowsTheListOrderFromTheStartNumber) {
  PersonCardsWrite(Spis, {{{"ФАМ", "А"}}, {{"ФАМ", "Б"}}, {{"ФАМ", "В"}}});
  ASSERT_TRUE(PackRenumber(Spis, {"3", "1", "2"}, RenumberStartOf("10")));
  const std::vector<TCard> cards = Cards(Spis);
  EXPECT_EQ(Value(cards[0], "ТБН"), "11");
  EXPECT_EQ(Value(cards[1], "ТБН"), "12");
  EXPECT_EQ(Value(cards[2], "ТБН"), "10");
  // A card no longer there fails the command; the numbers go on past it.
  EXPECT_FALSE(PackRenumber(Spis, {"1", "9", "2"}, 1));
  // Card 1 took 1, the missing code 9 used up 2, and card 2 still got 3 although the command
  // reported failure.
  EXPECT_EQ(Value(Cards(Spis)[1], "ТБН"), "3");

  // The leading integer counts, with its sign, and text after it is dropped. No digits at the
  // start gives 0, and so does a leading blank, which atoi would have skipped.
  const std::pair<const char *, int32_t> starts[] = {
      {"10", 10}, {"7 и далее", 7}, {"без цифр", 0}, {"", 0}, {" 5", 0}, {"+5", 5}, {"-3", -3}};
  for (const auto &[text, start] : starts)
    EXPECT_EQ(RenumberStartOf(text), start) << text;
}

// The same cards go through both packs, so the difference between the two results comes from the
// flag of PackClear alone.
TEST_F(PackServiceTest, ClearingRemovesOnlyCardsWithoutSumsAndService) {
  // A card stays for a nonzero debt or a period of service; items holding "0.00" or "0" do not
  // keep it. The first and the last card have neither and go in both packs.
  const std::vector<TCardItems> cards = {
      {{"ФАМ", "пустая"}, {"ССЧ", "0.00"}, {"УНЧ", "0"}},
      {{"ФАМ", "со стажем"}, {"ССЧ", "0.00"}, {"С1", "20120101"}},
      {{"ФАМ", "с долгом"}, {"ДНЧ", "0.01"}},
      {{"ФАМ", "с выплатой"}, {"Ч1", "15.00"}},
      {{"ФАМ", "с долей копейки"}, {"Ч2", "0.004"}},
      {{"ФАМ", "без всего"}},
  };
  PersonCardsWrite(Spis, cards);
  PersonCardsWrite(Nova, cards);
  // With false the payments Ч1 and Ч2 are not looked at, so the two cards holding nothing else are
  // removed; with true they stay.
  ASSERT_TRUE(PackClear(Spis, false));
  ASSERT_TRUE(PackClear(Nova, true));
  const auto names = [](TPackUse &Use) {
    std::vector<std::string> kept;
    for (const TCard &c : Cards(Use))
      kept.push_back(Value(c, "ФАМ"));
    return kept;
  };
  EXPECT_EQ(names(Spis), (std::vector<std::string>{"со стажем", "с долгом"}));
  // A payment is held against zero as it stands: a fraction of a kopeck keeps the card.
  EXPECT_EQ(names(Nova),
            (std::vector<std::string>{"со стажем", "с долгом", "с выплатой", "с долей копейки"}));
}

// The split itself never rejects a line: a missing separator leaves the parts after it empty.
// Whether the amounts are numbers is checked when a file is read.
TEST(DebtLine, SplitAtTheFirstEqualsAndSemicolon) {
  struct TCase {
    const char *Line, *Number, *First, *Second;
  };
  // In the last case the number ends at the first "=", so the second one stays in the first
  // amount, and what follows the first ";" is kept whole as "2;3".
  const TCase cases[] = {
      {"112-233-445 95=1500.00;300.00", "112-233-445 95", "1500.00", "300.00"},
      {"112-233-445 95=100", "112-233-445 95", "100", ""},
      {"112-233-445 95", "112-233-445 95", "", ""},
      {"a=b=1;2;3", "a", "b=1", "2;3"},
  };
  for (const TCase &c : cases) {
    const TDebtLine d = DebtLineSplit(c.Line);
    EXPECT_EQ(d.Number, c.Number) << c.Line;
    EXPECT_EQ(d.First, c.First) << c.Line;
    EXPECT_EQ(d.Second, c.Second) << c.Line;
  }
}

TEST_F(PackServiceTest, DebtsFilesEqualTheirGoldenFiles) {
  // The first card has current and ы sums, one of them with a single decimal; the second has one
  // charge and no ы items, so both kinds of file also meet missing values.
  PersonCardsWrite(Spis, {{{"СРН", "112-233-445 95"},
                           {"ДСЧ", "1000.00"},
                           {"ССЧ", "800.00"},
                           {"УСЧ", "300.00"},
                           {"ДНЧ", "100.5"},
                           {"СНЧ", "50.00"},
                           {"УНЧ", "50.50"},
                           {"ыДСЧ", "1000.00"},
                           {"ыССЧ", "500.00"},
                           {"ыУСЧ", "200.00"}},
                          {{"СРН", "123-456-789 64"}, {"ССЧ", "10"}}});
  const std::string data = SourceFolder() + "/forms/pfr/common/legacy/tests/data/";
  // Both files are built from the same unchanged cards. The comparison is by bytes, so line ends
  // and encoding count as well as the amounts.
  for (const auto &[kind, golden] :
       {std::pair{TDebtsKind::Debts, "Debts._dg"}, std::pair{TDebtsKind::Changes, "Debts._di"}}) {
    std::vector<std::string> lines;
    ASSERT_TRUE(DebtsLinesBuild(Spis, kind, lines));
    const std::string file = Edition.PathJob() + "00012." + DebtsFileFormOf(kind).Ext;
    ASSERT_TRUE(DebtsFileWrite(file, lines));
    EXPECT_EQ(FileBytes(file), FileBytes(data + golden)) << golden;
  }
  // A file that cannot be made fails the step.
  EXPECT_FALSE(DebtsFileWrite(Edition.PathJob() + "none/00012._dg", {"x"}));
}

// Debts replaces a card's two amounts with those of the file, while Changes adds to what the card
// holds.
TEST_F(PackServiceTest, DebtsLoadSetsTheFirstLineOfEachNumberAndChangesAddWithTheirSign) {
  PersonCardsWrite(Spis, {{{"СРН", "112-233-445 95"}, {"ДСЧ", "5.00"}, {"ДНЧ", "7.00"}},
                          {{"СРН", "123-456-789 64"}, {"ДСЧ", "1.00"}, {"ДНЧ", "2.00"}},
                          {{"СРН", "987-654-321 00"}, {"ДСЧ", "9.00"}}});
  const std::string file = Edition.PathJob() + "in._dg";
  // The third line repeats a number already given and must lose to the first. The fourth has no
  // "=": it becomes a number with empty amounts, which does not fail the read and matches no card.
  ASSERT_TRUE(DebtsFileWrite(file, {"112-233-445 95=100", "123-456-789 64=10.00;20.00",
                                    "112-233-445 95=999.00;999.00", "нет равенства"}));
  std::vector<TDebtLine> lines;
  int32_t bad = -1;
  ASSERT_TRUE(DebtsFileRead(file, lines, bad));
  ASSERT_TRUE(DebtsApply(Spis, TDebtsKind::Debts, lines));
  std::vector<TCard> cards = Cards(Spis);
  // Stored as typed in the file, without being brought to two decimals.
  EXPECT_EQ(Value(cards[0], "ДСЧ"), "100");
  EXPECT_EQ(Value(cards[0], "ДНЧ"), "<none>"); // no ";": the funded debt is removed
  EXPECT_EQ(Value(cards[1], "ДСЧ"), "10.00");
  EXPECT_EQ(Value(cards[1], "ДНЧ"), "20.00");
  EXPECT_EQ(Value(cards[2], "ДСЧ"), "9.00"); // not in the file

  // For the second card 10.00 - 50.00 = -40.00 and 20.00 + 5 = 25.00, so a debt may go below zero.
  // The number "x" belongs to no card and does not fail the command.
  ASSERT_TRUE(DebtsApply(Spis, TDebtsKind::Changes,
                         {DebtLineSplit("123-456-789 64=-50.00;+5"), DebtLineSplit("x=1;1")}));
  cards = Cards(Spis);
  EXPECT_EQ(Value(cards[1], "ДСЧ"), "-40.00");
  EXPECT_EQ(Value(cards[1], "ДНЧ"), "25.00");
  EXPECT_EQ(Value(cards[0], "ДСЧ"), "100");
}

TEST_F(PackServiceTest, ADebtsFileIsCheckedWholeBeforeAnyCardChanges) {
  const std::string file = Edition.PathJob() + "bad._di";
  // DebtsFileWrite does not check amounts, so it can put down a bad line: "1,50" has a comma where
  // a point is needed.
  ASSERT_TRUE(DebtsFileWrite(file, {"112-233-445 95=1.00;2.00", "123-456-789 64=1,50;0"}));
  std::vector<TDebtLine> lines;
  int32_t bad = 0;
  EXPECT_FALSE(DebtsFileRead(file, lines, bad));
  // The bad line is counted from 1. The good line before it is not handed out either, so a caller
  // cannot apply half a file.
  EXPECT_EQ(bad, 2);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(DebtsFileRead(Edition.PathJob() + "missing._dg", lines, bad));
  // A card file that cannot be used fails the walk.
  EXPECT_FALSE(DebtsApply(Spis, TDebtsKind::Debts, {}));
}

// Numbers keep the order in which they first came, and the three lists run in step: one index
// gives a number and its two amounts.
TEST(DebtLists, ANewNumberAppendsAKnownOneAddsKeepingTheMoreDecimals) {
  TDebtLists lists;
  lists.Add("112-233-445 95", "10.00", "1.00");
  const struct {
    const char *Number, *Insurance, *Funded;
  } rows[] = {{"123-456-789 64", "5.00", ""},
              {"112-233-445 95", "2.50", "-1.00"},
              {"123-456-789 64", "1.005", "3.00"}};
  for (const auto &r : rows)
    lists.Add(r.Number, r.Insurance, r.Funded);
  EXPECT_EQ(lists.Numbers(), (std::vector<std::string>{"112-233-445 95", "123-456-789 64"}));
  // 10.00 + 2.50 = 12.50, and 5.00 + 1.005 = 6.005 with three decimals, the longer of the two. An
  // empty amount adds as zero, so the funded "" plus "3.00" gives "3.00".
  EXPECT_EQ(lists.Insurance(), (std::vector<std::string>{"12.50", "6.005"}));
  EXPECT_TRUE(NumStrIsZero(lists.Funded()[0]));
  EXPECT_EQ(lists.Funded()[1], "3.00");
  EXPECT_EQ(lists.Find("123-456-789 64"), 1);
  // The whole number is compared: one short of its last digit is not found.
  EXPECT_EQ(lists.Find("123-456-789 6"), -1);
  // Clear must forget the positions along with the amounts: the number that stood at index 1 comes
  // back at index 0, with 1.00 and not added to its former 6.005.
  lists.Clear();
  EXPECT_EQ(lists.Find("112-233-445 95"), -1);
  lists.Add("123-456-789 64", "1.00", "2.00");
  EXPECT_EQ(lists.Find("123-456-789 64"), 0);
  EXPECT_EQ(lists.Insurance(), std::vector<std::string>{"1.00"});
}

} // namespace
} // namespace pfrlegacy::test

namespace pfrlegacy::test {
namespace {

// The next period of a person: the outgoing debt becomes the incoming one, paid in the share
// the inventory's debt was paid; the current sums zero and the periods of service gone.
TEST(NextPeriodCard, DebtCarriedOnAndPaidInTheInventorysShare) {
  // Debt holds the inventory's insurance debt and its paid part, then the same two for the funded
  // part. In the first case the card's debt is 100 + 500 - 450 = 150.00 and its payment 150 x 400
  // / 1000 = 60.00. С1 stands there twice, so removing just one of them would be noticed. In the
  // second case a debt of 0.001 counts as nothing, so the payment is 0.00 and not 2.00 x 5 /
  // 0.001.
  const struct {
    const char *Name;
    TNextPeriodDebt Debt;
    std::vector<std::pair<const char *, const char *>> Card;
    std::map<std::string, std::string> Want;
  } cases[] = {
      {"the debt paid 400 of 1000",
       {"1000.00", "400.00", "0", "0"},
       {{"ДСЧ", "100.00"},
        {"ССЧ", "500.00"},
        {"УСЧ", "450.00"},
        {"С1", "20120101"},
        {"С2", "20120331"},
        {"СТ", "27-1"},
        {"С1", "20120401"}},
       {{"ДСЧ", "150.00"},
        {"УСЧ", "60.00"},
        {"дСЧ", "60.00"},
        {"ССЧ", "0.00"},
        {"уСЧ", "0.00"},
        {"ДНЧ", "0"},
        {"УНЧ", "0.00"},
        {"С1", "<none>"},
        {"СТ", "<none>"}}},
      {"nothing accrued at the start",
       {"0.00", "0.00", "0.001", "5"},
       {{"ДСЧ", "10"}, {"ССЧ", "5"}, {"УСЧ", "0"}, {"ДНЧ", "1.00"}, {"СНЧ", "1.00"}},
       {{"ДСЧ", "15"},
        {"УСЧ", "0.00"},
        {"дСЧ", "0.00"},
        {"ДНЧ", "2.00"},
        {"УНЧ", "0.00"},
        {"СНЧ", "0.00"}}},
      {"funded part paid whole",
       {"0", "0", "200", "200"},
       {{"ДНЧ", "20.00"}, {"СНЧ", "30.00"}, {"УНЧ", "10.00"}},
       {{"ДНЧ", "40.00"}, {"УНЧ", "40.00"}, {"дНЧ", "40.00"}, {"уНЧ", "0.00"}}},
  };
  for (const auto &c : cases) {
    TLxBInfo card;
    for (const auto &[key, value] : c.Card)
      card.ItemAdd(key, value);
    NextPeriodCardPrepare(card, c.Debt);
    // ItemFind places the card on the item that ItemValueGet then reads, so the search has to come
    // first.
    for (const auto &[key, want] : c.Want)
      EXPECT_EQ(card.ItemFind(key) ? card.ItemValueGet() : "<none>", want) << c.Name << " " << key;
  }
}

TEST_F(PackServiceTest, NextPeriodOfAPackWritesEveryCardAndAMissingFileFails) {
  PersonCardsWrite(Spis, {{{"ФАМ", "А"}, {"ДСЧ", "1.00"}, {"ССЧ", "2.00"}, {"С1", "20120101"}},
                          {{"ФАМ", "Б"}, {"ССЧ", "3.00"}, {"УСЧ", "3.00"}}});
  // Filled beforehand to show that a successful pass empties it.
  std::string failed = "x";
  int32_t seen = 0;
  ASSERT_TRUE(PackNextPeriod(Spis, {"0", "0", "0", "0"}, failed,
                             [&seen](int32_t Done, int32_t) { seen = Done; }));
  EXPECT_EQ(failed, "");
  EXPECT_EQ(seen, 2);
  const std::vector<TCard> cards = Cards(Spis);
  ASSERT_EQ(cards.size(), 2u);
  // 1.00 + 2.00 with nothing paid; for the second card 3.00 - 3.00 leaves 0.00.
  EXPECT_EQ(Value(cards[0], "ДСЧ"), "3.00");
  EXPECT_EQ(Value(cards[0], "С1"), "<none>");
  EXPECT_EQ(Value(cards[1], "ДСЧ"), "0.00");
  EXPECT_EQ(Value(cards[1], "ССЧ"), "0.00");

  // A card open in another user's editor stops the pass at it, named; the card before it
  // is prepared, it and the one after are left alone.
  PersonCardsWrite(Spis, {{{"ФАМ", "В"}, {"СРН", "1"}, {"ССЧ", "4.00"}},
                          {{"ФАМ", "Г"}, {"СРН", "2"}, {"ССЧ", "5.00"}, {"И", "1"}},
                          {{"ФАМ", "Д"}, {"СРН", "3"}, {"ССЧ", "6.00"}}});
  // These cards were appended after the two already prepared, so the held one is fourth in the
  // file. The "(2)" in the message is therefore its СРН and not its place. The progress callback
  // is left out here, which the call allows.
  EXPECT_FALSE(PackNextPeriod(Spis, {"0", "0", "0", "0"}, failed));
  EXPECT_NE(failed.find("Г"), std::string::npos) << failed;
  EXPECT_NE(failed.find("(2)"), std::string::npos) << failed;
  const std::vector<TCard> held = Cards(Spis);
  ASSERT_EQ(held.size(), 5u);
  // Work done before the stop is kept, not rolled back: this card's charge is already zeroed in
  // the file.
  EXPECT_EQ(Value(held[2], "ССЧ"), "0.00");
  EXPECT_EQ(Value(held[3], "ССЧ"), "5.00");
  EXPECT_EQ(Value(held[4], "ССЧ"), "6.00");

  // A pack without its person file: the pass fails.
  EXPECT_FALSE(PackNextPeriod(Nova, {"0", "0", "0", "0"}, failed));
}

} // namespace
} // namespace pfrlegacy::test
