// The pack's cards by their search keys, as the import keeps them while it replaces and adds
// cards: each key's first card, and a card gone from both its keys once deleted.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/section6/CrimImport.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace pfr {
namespace {

TEST(CrimCardKeys, FirstCardOfEachKeyThroughDeletionsAndAdds) {
  TTempFolder tmp;
  const std::string file = tmp / "Crim.LXB";
  const auto card = [](const char *Code, const char *Fam, const char *Snils) {
    return TFixtureItems{{"К", Code}, {"ФАМ", Fam}, {"ИМЯ", "Иван"}, {"ОТЧ", ""}, {"СНИЛС", Snils}};
  };
  // Two cards of one person's names with different numbers, a namesake with the same number,
  // another person; a record without a code is no card.
  ASSERT_TRUE(ForeignFileMake(file, {card("1", "Иванов", "111"),
                                     card("2", "Иванов", "222"),
                                     card("3", "Иванов", "111"),
                                     card("4", "Петров", "333"),
                                     {{"ФАМ", "Сидоров"}}}));
  TCrimCardKeys keys;
  ASSERT_TRUE(keys.Read(file));
  const std::string ivanov111 = CrimSearchKey("Иванов", "Иван", "", "111"),
                    ivanov222 = CrimSearchKey("Иванов", "Иван", "", "222"),
                    ivanov = CrimNamesKey("Иванов", "Иван", ""),
                    petrov = CrimSearchKey("Петров", "Иван", "", "333");
  // As read: each key's first card in file order.
  for (const auto &[key, first] :
       std::vector<std::pair<std::string, std::string>>{{ivanov111, "1"},
                                                        {ivanov222, "2"},
                                                        {ivanov, "1"},
                                                        {petrov, "4"},
                                                        {CrimNamesKey("Сидоров", "", ""), ""}})
    EXPECT_EQ(keys.First(key), first) << first;
  // The first card deleted: the next of each of its two keys comes first, other keys keep theirs.
  keys.Deleted(ivanov111, "1");
  EXPECT_EQ(keys.First(ivanov111), "3");
  EXPECT_EQ(keys.First(ivanov), "2");
  EXPECT_EQ(keys.First(petrov), "4");
  // A card added under a key goes after the ones there, and leaves it when deleted.
  keys.Added(petrov, "5");
  keys.Deleted(petrov, "4");
  EXPECT_EQ(keys.First(petrov), "5");
  keys.Deleted(petrov, "5");
  EXPECT_EQ(keys.First(petrov), "");
  // A code deleted twice, or never there, changes nothing.
  keys.Deleted(ivanov111, "1");
  keys.Deleted(ivanov111, "9");
  EXPECT_EQ(keys.First(ivanov111), "3");
  EXPECT_EQ(keys.First(ivanov222), "2");
}

} // namespace
} // namespace pfr
