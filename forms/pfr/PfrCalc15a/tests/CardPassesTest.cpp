// The commands over every card of a section-6 pack: the four passes, the clean-up of empty
// cards and rows, the renumbering, and a card held in another user's editor left alone.
#include "forms/pfr/common/section6/CardPasses.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/legacy/tests/PrintListFixture.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"

#include <QLineEdit>
#include <map>

namespace pfrcalc15a::test {

using namespace pfr;
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// Each test works on one card file, that of pack 1 in an edition set to report year 2015, period
// 6. Write replaces the file, a command changes it through Use, and Cards reads it back through a
// TLxBase of its own, so the checks see what was stored and not what Use holds in memory.
class CardPassesTest : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  // Declared after Base because members are built in declaration order and Edition is constructed
  // from Base.
  TSection6_15a Edition{Base};
  pfr::TCrimUse Use;
  // The pack's card file made anew with the cards.
  void Write(const std::vector<TCardItems> &C) {
    // Several tests write the file more than once; deleting it first starts every case from its
    // own cards alone.
    OsFileDelete(Use.FileName());
    pfr::test::CardsWrite(Use.FileName(), C);
  }

  CardPassesTest() {
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Use.FileNameSet(Edition.PackFile("1"));
  }
  // Every card's items by key, in file order.
  std::vector<std::map<std::string, std::vector<std::string>>> Cards() {
    // A key that repeats within a card collects its values in item order, so a card with two rows
    // gives two values under "КАТ".
    std::vector<std::map<std::string, std::vector<std::string>>> cards;
    TLxBase base;
    base.FileNameSet(Use.FileName());
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(base.BaseOpen());
    // Going to the last system record first makes the next step land on the first card, so system
    // records never reach the result.
    for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more;
         more = base.RecordNext()) {
      if (!base.View())
        continue;
      // Added before the items are read, so a card without items still counts in the size checks.
      auto &items = cards.emplace_back();
      if (base.ItemFirst())
        do
          items[base.ItemNameGet()].push_back(base.ItemValueGet());
        while (base.ItemNext());
    }
    base.BaseClose();
    return cards;
  }
};

// The sums behind the expected values: УВп 100.00 + УВ1 10.5 + УВ2 blank + УВ3 20 = 130.50, and
// Д1п 5 + 1 + 1 + 1 = 8. The "УД" items are all blank, so their total comes out "0".
const TCardItems Worker = {
    {"ФАМ", "Иванов"}, {"КАТ", "НР"},   {"УВп", "100.00"},  {"УБп", "100.00"}, {"УДп", ""},
    {"УХп", ""},       {"УВ1", "10.5"}, {"УБ1", "10.5"},    {"УД1", ""},       {"УХ1", ""},
    {"УВ2", ""},       {"УБ2", ""},     {"УД2", ""},        {"УХ2", ""},       {"УВ3", "20"},
    {"УБ3", "20"},     {"УД3", ""},     {"УХ3", ""},        {"Дк", "1"},       {"Д1п", "5"},
    {"Д2п", ""},       {"Д11", "1"},    {"Д21", ""},        {"Д12", "1"},      {"Д22", ""},
    {"Д13", "1"},      {"Д23", ""},     {"С1", "20150401"}, {"С2", ""},        {"НАЧ", "22.00"},
    {"коГ", "2014"},   {"коП", "6"},    {"коУ", "1"},       {"коС", "0"},      {"коН", "0"}};

// Each pass runs over two cards alike except that the second is marked as open elsewhere. The
// first must show the change; the second must keep its values and be named in the held list, while
// the pass still answers true.
TEST_F(CardPassesTest, EachPassChangesEveryCardAsItsCommandSays) {
  using TItems = std::map<std::string, std::vector<std::string>>;
  struct {
    const char *Name;
    TCardPass Pass;
    // The keys checked; an empty list: the key is gone. A row's part without any sum comes
    // out "0", as adding empty texts writes it.
    TItems Expected;
  } const cases[] = {{"next period",
                      TCardPass::NextPeriod,
                      {{"УВп", {"130.50"}},
                       {"УДп", {"0"}},
                       {"УВ1", {" "}},
                       {"УВ3", {" "}},
                       {"Д1п", {"8"}},
                       {"Д11", {" "}},
                       {"НАЧ", {}},
                       {"коГ", {}},
                       {"С1", {"20150401"}},
                       {"Дк", {"1"}}}},
                     {"periods of service erased",
                      TCardPass::StagErase,
                      {{"С1", {}}, {"С2", {}}, {"УВп", {"100.00"}}}},
                     {"earlier sums zero",
                      TCardPass::PreviousZero,
                      {{"УВп", {"0.00"}}, {"УБп", {"0.00"}}, {"Д1п", {"0.00"}}, {"УВ1", {"10.5"}}}},
                     {"current into earlier",
                      TCardPass::ToPrevious,
                      {{"УВп", {"130.50"}},
                       {"УДп", {"0"}},
                       {"УВ1", {"10.5"}},
                       {"Д1п", {"5"}},
                       {"НАЧ", {"22.00"}}}}};
  for (const auto &c : cases) {
    TCardItems locked = Worker;
    locked.push_back({"И", "1"}); // open in another user's editor
    locked.push_back({"ТБН", "7"});
    // Written anew for each case, because a pass changes the stored sums and the next case expects
    // the starting ones.
    Write({Worker, locked});
    std::vector<std::string> held;
    std::vector<std::string> progress;
    EXPECT_TRUE(CardPassRun(Use, c.Pass, held, [&](int32_t Done, int32_t Total) {
      progress.push_back(StrOfInt(Done) + " / " + StrOfInt(Total));
    })) << c.Name;
    // The held card is counted too, so progress reaches the full total.
    EXPECT_EQ(progress, (std::vector<std::string>{"1 / 2", "2 / 2"})) << c.Name;
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u) << c.Name;
    for (const auto &[key, values] : c.Expected) {
      const auto it = cards[0].find(key);
      // A missing key compares as an empty list. A key still present with an empty value would
      // give a list of one empty text and fail, so "gone" and "blanked" stay distinct.
      EXPECT_EQ(it == cards[0].end() ? std::vector<std::string>{} : it->second, values)
          << c.Name << " " << key;
    }
    // The entry is the card's number and surname followed by two blanks, which belong to the text
    // compared.
    EXPECT_EQ(held, (std::vector<std::string>{"7 Иванов  "})) << c.Name;
    EXPECT_EQ(cards[1].at("УВп"), std::vector<std::string>{"100.00"}) << c.Name << ": untouched";
    EXPECT_EQ(cards[1].at("С1"), std::vector<std::string>{"20150401"}) << c.Name;
  }
  // Run twice, the current sums go into the earlier ones twice.
  Write({Worker});
  std::vector<std::string> held;
  ASSERT_TRUE(CardPassRun(Use, TCardPass::ToPrevious, held));
  ASSERT_TRUE(CardPassRun(Use, TCardPass::ToPrevious, held));
  // 100.00 + 30.50 + 30.50: the pass leaves УВ1 and УВ3 in place, so a repeat adds them again.
  EXPECT_EQ(Cards()[0].at("УВп"), std::vector<std::string>{"161.00"});
}

TEST_F(CardPassesTest, TheCleanUpDeletesEmptyCardsAndAllZeroRows) {
  // "0", an empty text and "0.00" must all count as zero.
  const TCardItems zeroQuarter = {
      {"КАТ", "НР"}, {"УВп", "0"}, {"УВ1", "0"}, {"УВ2", ""}, {"УВ3", "0.00"}};
  // Only the correction period (коГ, коП) tells this card from an empty one. That keeps it in an
  // initial pack (InfoType 0) but not in a corrective one (InfoType 1).
  TCardItems withKorr = zeroQuarter;
  withKorr.insert(withKorr.end(), {{"ФАМ", "Корр"}, {"коГ", "2014"}, {"коП", "6"}});
  TCardItems withAccrual = zeroQuarter;
  withAccrual.insert(withAccrual.end(), {{"ФАМ", "Начисл"}, {"НАЧ", "5.00"}});
  // Each "КАТ" begins a row: НР has only a zero, ВЖНР has 100, so the clean-up must drop the first
  // and keep the second.
  TCardItems twoRows = {{"ФАМ", "Две"}, {"КАТ", "НР"}, {"УВ1", "0"}, {"КАТ", "ВЖНР"},
                        {"УВ1", "100"}, {"УВ2", ""},   {"УВ3", ""}};
  TCardItems previousOnly = {
      {"ФАМ", "Стаж"}, {"КАТ", "НР"}, {"УВп", "50"}, {"С1", "20150401"}, {"С2", "20150630"}};
  TCardItems empty = zeroQuarter;
  empty.push_back({"ФАМ", "Пустой"});
  struct {
    const char *Name;
    int32_t InfoType;
    std::vector<std::string> Kept;
  } const cases[] = {{"initial", 0, {"Корр", "Начисл", "Две", "Стаж"}},
                     {"corrective", 1, {"Начисл", "Две", "Стаж"}}};
  for (const auto &c : cases) {
    Write({empty, withKorr, withAccrual, twoRows, previousOnly});
    // CardsClear takes the kind of pack from Use, so it is set before the call.
    Use.InfoType = c.InfoType;
    std::vector<std::string> held;
    EXPECT_TRUE(CardsClear(Use, held)) << c.Name;
    std::vector<std::string> kept;
    const auto cards = Cards();
    for (const auto &card : cards)
      kept.push_back(card.at("ФАМ").front());
    EXPECT_EQ(kept, c.Kept) << c.Name;
    for (const auto &card : cards) {
      const std::string name = card.at("ФАМ").front();
      if (name == "Две") {
        EXPECT_EQ(card.at("КАТ"), std::vector<std::string>{"ВЖНР"}) << "the all-zero row goes";
      }
      if (name == "Стаж" || name == "Начисл") {
        // Начисл has nothing but an all-zero row, yet keeps it: the card stays for its НАЧ, and
        // its only row is not removed.
        EXPECT_EQ(card.at("КАТ").size(), 1u) << name << " keeps its row";
      }
    }
  }
}

// A card without category rows that stays for its service period has no row to clean: it is
// neither logged nor written back; a card with an all-zero row beside a non-zero one is.
TEST_F(CardPassesTest, TheCleanUpLeavesACardWithoutRowsUntouched) {
  // In the second card the items stand grouped by key, not by row. The first УВ1, blank, goes with
  // НР and the second, 100, with ВЖНР, so only ВЖНР is left.
  Write({{{"ТБН", "1"}, {"ФАМ", "Безстрок"}, {"С1", "20150401"}},
         {{"ТБН", "2"},
          {"ФАМ", "Две"},
          {"КАТ", "НР"},
          {"КАТ", "ВЖНР"},
          {"УВ1", ""},
          {"УВ1", "100"}}});
  const std::string folder = Edition.PathJob() + "Log/";
  OsFolderCreate(folder);
  // The log has to be defined and enabled before the clean-up, whose lines are what the test
  // reads.
  LogFileDefine(folder, "", 0, 20);
  LogFileEnable();
  std::vector<std::string> held;
  EXPECT_TRUE(CardsClear(Use, held));
  const std::string log = pfrlegacy::test::LogTextRead(folder);
  // The number in brackets is the card's ТБН, so this looks for any clean-up line about the card
  // without rows.
  EXPECT_EQ(log.find("Очистка: (1)"), std::string::npos) << log;
  EXPECT_NE(log.find("  Очистка: (2) \"\" Две выполнена"), std::string::npos) << log;
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].at("С1"), std::vector<std::string>{"20150401"});
  EXPECT_EQ(cards[1].at("КАТ"), std::vector<std::string>{"ВЖНР"});
}

TEST_F(CardPassesTest, RenumberingInListOrderPassesOverAHeldCard) {
  Write({{{"ТБН", "5"}, {"ФАМ", "А"}},
         {{"ТБН", "6"}, {"ФАМ", "Б"}, {"И", "1"}},
         {{"ТБН", "7"}, {"ФАМ", "В"}}});
  std::vector<std::string> held;
  // The list shows the cards by number descending; the start has no digits.
  EXPECT_TRUE(
      pfrlegacy::PackRenumber(Use, {"3", "2", "1"}, pfrlegacy::RenumberStartOf("нет"), {}, &held));
  std::vector<std::string> numbers;
  for (const auto &card : Cards())
    numbers.push_back(card.at("ТБН").front());
  // A start without digits counts from 0. In list order, card 3 gets 0, card 2 is held and keeps
  // its 6, and card 1 gets 2: the held card still uses up number 1. Read in file order, that is 2,
  // 6, 0.
  EXPECT_EQ(numbers, (std::vector<std::string>{"2", "6", "0"}));
  // The held card is named by the number it kept.
  EXPECT_EQ(held, (std::vector<std::string>{"6 Б  "}));
}

TEST_F(CardPassesTest, TheWindowsCommandNamesTheCardsItLeftAlone) {
  pfr::TFormIhod ihod(Edition);
  const std::string code = pfr::test::RegisterPackAdd(*ihod.View->Use, "00001", 0, "2015", "06");
  Write({{{"ТБН", "1"}, {"ФАМ", "Свободный"}, {"С1", "20150401"}},
         {{"ТБН", "2"}, {"ФАМ", "Занятый"}, {"С1", "20150401"}, {"И", "1"}}});
  // The pack was added after the window was built, so the list is reloaded before the pack is
  // looked up by its code.
  ASSERT_TRUE(ihod.ListReload());
  std::string ask, box;
  // The answers are queued before the clicks, because each box opens while the click that caused
  // it is still running. The first "Внимание" is the question, the second the list of held cards.
  // The texts are kept in outer variables and compared after the windows close.
  User().In("FormCrim").Then([&](QDialog *d) {
    User().In("Внимание").Then([&](QDialog *b) {
      ask = BoxText(b);
      b->done(mrOK);
    });
    User().In("Внимание").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnStagZap");
    // Closes the card window so that PackOpen returns and the checks below can run.
    ClickButton(d, "BitBtnCancel");
  });
  ihod.PackOpen(ihod.View->ItemCode.EntryFind(0, code), false);
  EXPECT_EQ(ask, "\rСтереть записи о стаже во всех карточках?\r");
  EXPECT_EQ(box, "\rКарточки, открытые для редактирования, не изменены:\r2 Занятый  \r");
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 2u);
  // The item itself is removed, not left blank; the held card still has its date.
  EXPECT_EQ(cards[0].count("С1"), 0u);
  EXPECT_EQ(cards[1].at("С1"), std::vector<std::string>{"20150401"});
}

} // namespace
} // namespace pfrcalc15a::test
