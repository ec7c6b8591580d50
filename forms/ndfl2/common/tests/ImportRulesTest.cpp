// The payroll import's rules: which section a rate of the payroll module becomes, and which
// status of a person's history holds at the end of the imported period.
#include "forms/ndfl2/common/Imp16.h"
#include "framework/storage/LxBInfo.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

using Strings = std::vector<std::string>;

// Residence is half of the key: "13d" gets its own code "Д" for a resident, but for a non-resident
// it maps to "Н" just as "13" does. An unknown rate is still loaded, at 13% for a resident and 30%
// for a non-resident, while rate "0" gives an empty code and a single line saying it is skipped.
TEST(ImportRules, RateMapping) {
  struct TCase {
    bool Resident;
    const char *Rate, *Code;
    // Compared whole and in order: for an unknown rate the warning comes before the usual line.
    // The N=7 in the texts is the third argument of RateMap below.
    Strings Lines;
  };
  const TCase cases[] = {
      {true, "13", "П", {"   по ставке 13% (N=7)"}},
      {true, "13d", "Д", {"   по ставке 13% ДИВИДЕНДЫ (N=7)"}},
      {true, "9", "Ц", {"   по ставке 9% (N=7)"}},
      {true, "35", "В", {"   по ставке 35% (N=7)"}},
      {true,
       "30",
       "П",
       {"   неизвестная ставка: 30%; загрузим по ставке 13%", "   по ставке 13% (N=7)"}},
      {false, "13", "Н", {"   по ставке 13% (N=7)"}},
      {false, "13d", "Н", {"   по ставке 13% (N=7)"}},
      {false, "15", "Ы", {"   по ставке 15% (N=7)"}},
      {false, "30", "Б", {"   по ставке 30% (N=7)"}},
      {false,
       "20",
       "Б",
       {"   неизвестная ставка: 20%; загрузим по ставке 30%", "   по ставке 30% (N=7)"}},
      {true, "0", "", {"   по ставке 0% пропускаем"}},
      {false, "0", "", {"   по ставке 0% пропускаем"}},
  };
  for (const TCase &c : cases) {
    const TRateMapped m = RateMap(c.Resident, c.Rate, 7);
    EXPECT_EQ(m.Code, c.Code) << c.Resident << " " << c.Rate;
    EXPECT_EQ(m.Lines, c.Lines) << c.Resident << " " << c.Rate;
  }
}

TEST(ImportRules, StatusAtTheEndOfThePeriod) {
  struct TCase {
    const char *Name;
    std::vector<TStatusPeriod> History;
    // Last month of the imported period: with 6, a status starting on 20170701 is too late, so the
    // one closed on 20170331 still holds.
    int32_t MonthMax;
    const char *Status;
  };
  // An empty end date means the period is still open. When two periods end on the same day the
  // later start wins: 20170201 beats 20170101, giving "5".
  const TCase cases[] = {
      {"the open period after the closed one",
       {{"2", "20170101", "20170630"}, {"1", "20170701", ""}},
       12,
       "1"},
      {"of two closed periods the one ending last",
       {{"2", "20170101", "20170331"}, {"3", "20170401", "20170930"}},
       12,
       "3"},
      {"a period reaching past the end", {{"2", "20160101", "20180101"}}, 12, "2"},
      {"a period beginning after the last month",
       {{"1", "20170101", "20170331"}, {"2", "20170701", ""}},
       6,
       "1"},
      {"a period ending in another year", {{"1", "20150101", "20161231"}}, 12, ""},
      {"the later start on the same end",
       {{"4", "20170101", "20170331"}, {"5", "20170201", "20170331"}},
       12,
       "5"},
      {"no history", {}, 12, ""},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(PersonStatusGet(c.History, "2017", c.MonthMax), c.Status) << c.Name;
}

TEST(ImportRules, StatusHistoryOfACard) {
  TLxBInfo card;
  // The keys repeat, so the order of adding matters: the second "ФСк" begins a new period. Its
  // padded value " 1 " must come out as "1".
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"ФСк", "2"},
                                                          {"ФС1", "20170101"},
                                                          {"ФС2", "20170630"},
                                                          {"ФСк", " 1 "},
                                                          {"ФС1", "20170701"}})
    card.ItemAdd(key, value);
  const auto h = StatusHistoryOf(card);
  // Stops the test here on a wrong count, since h[1] is read next.
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[1].Code, "1");
  EXPECT_EQ(h[1].From, "20170701");
  EXPECT_EQ(h[1].To, "") << "the second period has no end";
  EXPECT_EQ(PersonStatusGet(h, "2017", 12), "1");
}

} // namespace
} // namespace ndfl2
