// The 2018 module: the kinds it offers, its conversions between the 2017 and 2018 kinds, which
// drop the cash-register deduction of either layout and ask to check Section 3, a pair it
// does not list, and its next periods, which have no last year.
#include "forms/envd/ImputedDecl18a/tests/Fixture.h"
#include "forms/envd/common/Section2List.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"

#include <QPushButton>

namespace imputeddecl18a {
namespace {

// The tests drive the host's kind queries and conversions directly, and the period moves through
// the window, then compare the returned list, the stored record or the boxes shown. KktValues
// writes one record with the deduction keys of both layouts side by side, so a conversion that
// cleared only one layout's keys would be caught.
class ImputedDecl18aTest : public TDeclFixture {
protected:
  // A declaration holding the cash-register values of both years' Section 3.
  void KktValues() {
    MainWrite({{"Д_Г", "2018"},
               {"Ф_ОКВЭД", "52.11"},
               {"П2_КВ", "01"},
               {"П2_ОКТМО", "45382000"},
               {"П3_010", "12609"},
               {"П3_ККТ", "1000"},
               {"П3_ККТ1", "18000"},
               {"П3_ККТ2", "6000"},
               {"П3_ККТ3", "2000"}});
  }
};

TEST_F(ImputedDecl18aTest, KindsOffered) {
  // A marker rather than an empty string, so that a call which leaves the list alone can be told
  // from one which empties it.
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl17a", "\r", list));
  EXPECT_EQ(list, "ImputedDecl18a\rImputedDecl16a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl18a", "|", list));
  EXPECT_EQ(list, "ImputedDecl17a");
  // The marker is set again because the previous call left "ImputedDecl17a" in the list.
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl16a", "\r", list));
  EXPECT_EQ(list, "untouched");
}

TEST_F(ImputedDecl18aTest, ListedPairsWithTheirNotices) {
  struct TCase {
    const char *From, *To, *Notice;
    bool KktKept;
  };
  const TCase cases[] = {
      {"ImputedDecl17a", "ImputedDecl16a", "\rПроверьте правильность заполнения ОКВЭД!\r", true},
      {"ImputedDecl17a", "ImputedDecl18a", "\rПроверьте правильность заполнения Раздела 3!\r",
       false},
      {"ImputedDecl18a", "ImputedDecl17a", "\rПроверьте правильность заполнения Раздела 3!\r",
       false},
  };
  for (const TCase &c : cases) {
    KktValues();
    // Fresh for each case: comparing with a one-element vector also proves that the notice came
    // exactly once.
    std::vector<std::string> notices;
    User().In("Внимание!").Then(Note(notices, mrOK));
    EXPECT_TRUE(TestHost().VeveChange(c.From, c.To)) << c.To;
    EXPECT_EQ(notices, std::vector<std::string>{c.Notice}) << c.To;
    std::map<std::string, std::string> card = MainCard();
    // A key that is absent and a key stored empty both count as dropped.
    for (const char *key : {"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"})
      EXPECT_EQ(card.count(key) == 1 && !card[key].empty(), c.KktKept) << c.To << " " << key;
    EXPECT_EQ(card[D060RecalcKey], "1") << c.To;
    EXPECT_EQ(card["П3_010"], "12609") << c.To;
    EXPECT_EQ(card["Ф_ОКВЭД"], "52.11") << c.To;
    // Each conversion starts from a newly written record, not from the one the previous case
    // changed.
    OsFileDelete(Doc + "Main.LXB");
  }
}

TEST_F(ImputedDecl18aTest, UnlistedPairChangesNothing) {
  KktValues();
  const std::string before = FileBytes(Doc + "Main.LXB");
  // Conversions go one listed step at a time: 2018 to 2016 is refused although 2018 to 2017 and
  // 2017 to 2016 are both listed.
  for (auto [from, to] : {std::pair{"ImputedDecl16a", "ImputedDecl17a"},
                          {"ImputedDecl18a", "ImputedDecl16a"},
                          {"ImputedDecl16a", "ImputedDecl15a"}})
    EXPECT_FALSE(TestHost().VeveChange(from, to)) << from << " " << to;
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

TEST_F(ImputedDecl18aTest, NextPeriodsHaveNoLastYear) {
  MainWrite({{"П2_КВ", "01"}, {"П2_ОКТМО", "45382000"}, {"П2_К1", "1.868"}});
  // Year and period before the move, then after it; an empty pair means no move. Period 24 rolls
  // into 21 of the next year, so 2018/24 gives 2019/21.
  const std::vector<TPeriodCase> cases = {
      {"2016", "21", "2016", "22"}, {"2018", "23", "2018", "24"}, {"2018", "24", "2019", "21"},
      {"2019", "24", "2020", "21"}, {"2015", "21", "", ""},       {"2019", "51", "", ""},
      {"2020", "56", "", ""}};
  const auto [seen, boxes] = PeriodMoves(
      cases, [](envd::TFormD060 &) {},
      [](envd::TFormD060 &f) { return f.R2->Page(0)[envd::pvK1]; });
  // The last move went to 2020, whose K1 the edition's table gives.
  std::vector<std::string> expected = PeriodMovesExpected(cases);
  expected.push_back("2.005");
  EXPECT_EQ(seen, expected);
  // A refused move shows a box too, so there is one per case.
  EXPECT_EQ(boxes.size(), cases.size());
  EXPECT_EQ(boxes[3], "\rУстановленный период: (24) \"4 квартал-2019\"\rСледующий возможный: (21) "
                      "\"1 квартал-2020\"\rУстановить следующий период?\r");
}

} // namespace
} // namespace imputeddecl18a
