// The card check before a pack's print and file: duplicate insurance numbers, the SZV-6-4
// contract type and the 200-card limit, each box answered by the scripted user; and the names
// of the pack's printed files.
#include "forms/pfr/common/legacy/PackCheckCards.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"

#include <gtest/gtest.h>

namespace pfrlegacy::test {
namespace {

class PackCheckCardsTest : public WindowTest {};

std::vector<TCheckRow> Rows(std::initializer_list<const char *> Snils,
                            const char *Contract = "трудовой") {
  std::vector<TCheckRow> rows;
  for (const char *s : Snils)
    rows.push_back({StrOfInt(int32_t(rows.size()) + 1), "Ф" + StrOfInt(int32_t(rows.size())), "И",
                    "О", s, Contract});
  return rows;
}

// Answers every box of the check with Button and collects their texts.
std::vector<std::string> &Boxes(int Count, const char *Button) {
  static std::vector<std::string> texts;
  texts.clear();
  for (int i = 0; i < Count; ++i)
    User().In("Внимание!").Then([Button](QDialog *d) {
      texts.push_back(BoxText(d));
      ClickButton(d, Button);
    });
  return texts;
}

TEST_F(PackCheckCardsTest, EveryPairOfEqualNumbersIsABoxAndTheCheckFails) {
  struct TCase {
    const char *Name;
    std::vector<TCheckRow> Rows;
    int BoxesShown;
    const char *Button;
  };
  const TCase cases[] = {
      {"three equal numbers, pairs 1-2, 1-3, 2-3",
       Rows({"111-111-111 11", "111-111-111 11", "222-222-222 22", "111-111-111 11"}), 3,
       "OK2Button"},
      {"two empty numbers", Rows({"", "333-333-333 33", ""}), 1, "OK2Button"},
      {"stopped at the first pair", Rows({"1", "1", "1"}), 1, "Cancel2Button"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> &texts = Boxes(c.BoxesShown, c.Button);
    EXPECT_FALSE(CardsCheck(c.Rows, false, ""));
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    ASSERT_EQ(int(texts.size()), c.BoxesShown);
  }
  // The pairs in the order of a walk over every pair of rows: by the first row, then the second.
  {
    std::vector<std::string> &texts = Boxes(4, "OK2Button");
    EXPECT_FALSE(CardsCheck(Rows({"A", "B", "A", "B", "A"}), false, ""));
    std::vector<std::string> pairs;
    for (const std::string &t : texts)
      pairs.push_back(t.substr(t.find("\r(") + 1, t.find("\r\r") - t.find("\r(") - 1));
    EXPECT_EQ(pairs,
              (std::vector<std::string>{"(1) Ф0 И О\r(3) Ф2 И О", "(1) Ф0 И О\r(5) Ф4 И О",
                                        "(2) Ф1 И О\r(4) Ф3 И О", "(3) Ф2 И О\r(5) Ф4 И О"}));
    User().Reset();
  }
  std::vector<std::string> &texts = Boxes(1, "OK2Button");
  EXPECT_FALSE(CardsCheck(Rows({"7", "8", "7"}), false, ""));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "\rОбнаружено совпадение страховых номеров!\r\"7\" \r(1) Ф0 И О\r(3) Ф2 И "
                      "О\r\rДля продолжения проверки нажмите \"Продолжить\",\rДля прекращения - "
                      "\"Остановить\".\r");
}

TEST_F(PackCheckCardsTest, TheContractOfEveryCardMustBeThePacks) {
  // Without the pack's type every card differs; passing on every box keeps the answer.
  std::vector<std::string> &texts = Boxes(3, "OK2Button");
  EXPECT_TRUE(CardsCheck(Rows({"1", "2"}), true, ""));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("Не указан \"Тип договора\" в реквизитах пачки!"), std::string::npos);
  EXPECT_NE(texts[1].find("Для всей пачки: \"\",\rа для карточки\r(1) Ф0 И О:\r\"трудовой\"\r"),
            std::string::npos);
  User().Reset();

  // A card without a type never matches; stopping fails the check.
  std::vector<TCheckRow> rows = Rows({"1", "2"});
  rows[1].Contract = " ";
  Boxes(1, "Cancel2Button");
  EXPECT_FALSE(CardsCheck(rows, true, "трудовой"));
  User().Reset();
  // The SZV-6-1 check never looks at contracts.
  EXPECT_TRUE(CardsCheck(rows, false, "трудовой"));
}

TEST_F(PackCheckCardsTest, APackOfMoreThan200CardsIsRefused) {
  std::vector<TCheckRow> rows;
  for (int i = 0; i < 200; ++i)
    rows.push_back({StrOfInt(i + 1), "Ф", "И", "О", StrOfInt(i), "трудовой"});
  EXPECT_TRUE(CardsCheck(rows, true, "трудовой"));
  rows.push_back({"201", "Ф", "И", "О", "201", "трудовой"});
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = BoxText(d);
    ClickButton(d, "OKButton");
  });
  EXPECT_FALSE(CardsCheck(rows, false, ""));
  EXPECT_NE(text.find("Документов в пачке: 201"), std::string::npos);
}

TEST(PackPrintFileName, FourCharactersOfThePackNumber) {
  const std::pair<const char *, const char *> cases[] = {
      {"7", "/d/0007SZV6.rtf"},
      {" 12 ", "/d/0012SZV6.rtf"},
      {"123456", "/d/3456SZV6.rtf"},
      // A separator a card brings stays inside the folder.
      {"../1", "/d/.._1SZV6.rtf"},
      {"1\\..", "/d/1_..SZV6.rtf"}};
  for (const auto &[number, file] : cases)
    EXPECT_EQ(PackPrintFileName("/d/", number, "SZV6.rtf"), file);
}

} // namespace
} // namespace pfrlegacy::test
