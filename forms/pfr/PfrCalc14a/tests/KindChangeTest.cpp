// PfrCalc14a through the built module's exports: its version and log lines, the kinds it
// offers, the refused steps and the conversion of a 2013 card, over Main.LXB files made by the
// test; a held file and a folder without the file.
#include "forms/pfr/PfrCalc14a/KindChange.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/tests/EarlyKindChecks.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace pfrcalc14a;

// Line feeds in the label become carriage returns, so the expected texts in the tests are spelled
// with \r on both sides, as in "\rНедоступно!\r".
std::string BoxTextOf(QDialog *Box) { return StrCharReplace(LabelText(Box, "Label1"), '\n', '\r'); }

// Each test gets the module loaded afresh by SetUp and builds its own Main.LXB in the job folder;
// the card is then read back from that file, not from the module.
class PfrCalc14aKindTest : public TKitFixture {
protected:
  // The candidate path has to be set before the load. A failed load ends SetUp at the ASSERT, and
  // the test body is then not run.
  void SetUp() override {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/PfrCalc14a.dll"};
    ASSERT_TRUE(Form.LoadQuiet());
    Form.SettingsHand(Settings);
  }
  std::string MainFile() const { return Job + "Main.LXB"; }
  // Card is taken by value, so the heading pair put in front of it stays out of the caller's list.
  // That pair is what Items later finds the card by. The records are appended: a second call in
  // one test needs the file deleted first.
  void MainWrite(TItems Card) {
    Card.insert(Card.begin(), {"К", "Основные"});
    RecordsAppend(MainFile(), {{{"К", "Код"}}, Card});
  }
  // An absent name gives an empty list, so comparing with a one-element list checks the value and
  // also that the name occurs once.
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }
  using TList = std::vector<std::string>;
};

// A 2013 card: its title, section 1 with its closing balance, two tariffs, sections 2.2 to 4
// under the 2013 names.
TItems Report2013(const std::string &Balance) {
  // Names may repeat and the order carries meaning: each "Kod" opens a tariff, so the first
  // R2S200K3 (1000.00) belongs to "01" and the second (2000.00) to "03".
  TItems card = {
      {"NumKorrect", "2"},     {"Period", "12"},        {"Year", "2013"},      {"Pach", "00017"},
      {"FirmName", "Рога"},    {"INN", "7701234567"},   {"1_100_3", "9.00"},   {"1_110_3", "5.00"},
      {"1_121_5", "1.00"},     {"1_130_2a", "4.00"},    {"1_150_4", "40.00"},  {"1_150_7", "70.00"},
      {"Kod", "01"},           {"R2S200K3", "1000.00"}, {"R2S276K6", "3.00"},  {"Kod", "03"},
      {"R2S200K3", "2000.00"}, {"R22S220K3", "1.00"},   {"R23S235K6", "2.00"}, {"R24Osn", "1"},
      {"R24S269K6", "3"},      {"R31ok", "1"},          {"R31_Ф", "Иванов"},   {"R4ok", "1"},
      {"R4_ОМС", "6.00"},      {"R36ok", "1"},          {"NameShort", "Рога"}};
  // An empty Balance leaves the item out altogether instead of writing an empty value.
  if (!Balance.empty())
    card.push_back({"1_150_3", Balance});
  return card;
}

TEST_F(PfrCalc14aKindTest, VersionAndLogLines) {
  EXPECT_EQ(Form.VersionGet(), "20150710");
  Form.LogDisable();
  const std::string log = LogText();
  EXPECT_NE(log.find("PfrCalc14a: (0) ....................\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("PfrCalc14a: (0) Версия=\"20150710\""), std::string::npos) << log;
  EXPECT_NE(log.find("PfrCalc14a: (0) " + std::string(20, ':')), std::string::npos) << log;
  EXPECT_EQ(log.find(std::string(20, '~')), std::string::npos) << log;
}

TEST_F(PfrCalc14aKindTest, TheKindsEachKindMayBecome) {
  const struct {
    const char *Kind;
    bool Possible;
    const char *List;
  } cases[] = {
      {"PfrCalc13a", true, "PfrCalc14a\rPfrCalc12a"},
      {"PfrCalc14a", true, "PfrCalc13a"},
      {"PfrCalc12a", false, "как было"},
      {"PfrCalc15a", false, "как было"},
  };
  for (const auto &c : cases) {
    // Set again for each case: a refused kind must leave the caller's string alone, and an
    // accepted one must replace it, not add to it.
    std::string list = "как было";
    EXPECT_EQ(Form.VeveChangePossible(c.Kind, "\r", list), c.Possible) << c.Kind;
    EXPECT_EQ(list, c.List) << c.Kind;
  }
}

// The refused steps say so and leave the card as it was; pairs the table does not hold answer
// false without a box.
TEST_F(PfrCalc14aKindTest, RefusedStepsLeaveTheCard) {
  MainWrite(Report2013("1.00"));
  const std::string before = FileBytes(MainFile());
  const struct {
    const char *From, *To, *Text;
  } cases[] = {{"PfrCalc13a", "PfrCalc12a", "\rНедоступно!\r"},
               {"PfrCalc14a", "PfrCalc13a", "\rВременно недоступно.\r"}};
  for (const auto &c : cases) {
    std::string text;
    // The answer is scripted before the call that shows the box. The text is copied while the box
    // still exists, and done() then closes it so that VeveChange can return.
    User().In("Сообщение").Then([&text](QDialog *d) {
      text = BoxTextOf(d);
      d->done(mrCancel);
    });
    EXPECT_FALSE(Form.VeveChange(c.From, c.To)) << c.From;
    EXPECT_EQ(text, c.Text);
    // Zero pending answers proves that the box did appear; without this a silent refusal would be
    // caught only by the empty text.
    EXPECT_EQ(User().Pending(), 0u);
  }
  // No answer is scripted for these pairs. The last one differs from a convertible pair only in
  // letter case, so kind names are matched exactly.
  for (const auto &[from, to] : {std::pair{"PfrCalc14a", "PfrCalc15a"},
                                 {"PfrCalc12a", "PfrCalc13a"},
                                 {"pfrcalc13a", "PfrCalc14a"}})
    EXPECT_FALSE(Form.VeveChange(from, to)) << from << " " << to;
  EXPECT_EQ(FileBytes(MainFile()), before);
}

// Row 100 opens with the 2013 closing balance: a debt in column 2a, else in column 3.
TEST_F(PfrCalc14aKindTest, From2013TheBalanceOpensRow100BySign) {
  // The amount moves as text, its sign included: "+1500.00" keeps the plus. The card's own 1_100_3
  // of 9.00 must not survive, which the empty Column3 cases show.
  const struct {
    const char *Balance;
    TList Column2a, Column3;
  } cases[] = {{"-1500.00", {"-1500.00"}, {}},
               {"1500.00", {}, {"1500.00"}},
               {"+1500.00", {}, {"+1500.00"}},
               {"", {}, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Balance);
    // MainWrite appends, so the card converted in the previous round has to go first.
    OsFileDelete(MainFile());
    MainWrite(Report2013(c.Balance));
    ASSERT_TRUE(Form.VeveChange("PfrCalc13a", "PfrCalc14a"));
    EXPECT_EQ(Items("1_100_2a"), c.Column2a);
    EXPECT_EQ(Items("1_100_3"), c.Column3);
    // Columns 4 and 7 come from row 150 (40.00 and 70.00) whatever the sign or absence of the
    // balance.
    EXPECT_EQ(Items("1_100_4"), TList{"40.00"});
    EXPECT_EQ(Items("1_100_7"), TList{"70.00"});
  }
}

TEST_F(PfrCalc14aKindTest, From2013TheSectionsStartAnew) {
  MainWrite(Report2013("5.00"));
  ASSERT_TRUE(Form.VeveChange("PfrCalc13a", "PfrCalc14a"));
  // The card came in as correction 2 for period 12 of 2013; it leaves as an initial report for the
  // first period of 2014, without its pack number.
  EXPECT_EQ(Items("NumKorrect"), TList{"0"});
  EXPECT_EQ(Items("Period"), TList{"03"});
  EXPECT_EQ(Items("Year"), TList{"2014"});
  EXPECT_TRUE(Items("Pach").empty());
  // The sixteen cells that do not apply hold "Х"; the other rows are gone.
  for (const char *row : {"110", "11B", "111", "112", "113", "114"})
    for (const char *column : {"3", "4"})
      EXPECT_EQ(Items(std::string("1_") + row + "_" + column), TList{"Х"}) << row << column;
  // 1_121_5 held 1.00, so the mark must replace an old amount, not stand beside it.
  for (const char *column : {"4", "5", "6", "7"})
    EXPECT_EQ(Items(std::string("1_121_") + column), TList{"Х"}) << column;
  // The row 150 cells are gone under their old names, though their amounts went on to row 100;
  // "Kod" being empty means both tariffs were dropped.
  for (const char *key :
       {"1_130_2a", "1_150_3", "1_150_4", "Kod", "R2S200K3", "R2S276K6", "R22S220K3", "R23S235K6",
        "R24Osn", "R24S269K6", "R31ok", "R31_Ф", "R4ok", "R4_ОМС"})
    EXPECT_TRUE(Items(key).empty()) << key;
  // What the 2014 form reads under the same names stays.
  for (const auto &[key, value] : {std::pair{"FirmName", "Рога"},
                                   {"INN", "7701234567"},
                                   {"R36ok", "1"},
                                   {"NameShort", "Рога"}})
    EXPECT_EQ(Items(key), TList{value}) << key;
}

TEST_F(PfrCalc14aKindTest, AFileHeldElsewhereIsLeftAsItWas) {
  MainWrite(Report2013("5.00"));
  const std::string before = FileBytes(MainFile());
  {
    // The inner block limits the hold: the file is closed again before its bytes are compared
    // below.
    TLxBase holder;
    holder.FileNameSet(MainFile());
    ASSERT_TRUE(holder.BaseOpen());
    User().In("LxBase - Сообщение").Answer(mrCancel);
    EXPECT_FALSE(Form.VeveChange("PfrCalc13a", "PfrCalc14a"));
    holder.BaseClose();
  }
  EXPECT_EQ(FileBytes(MainFile()), before);
}

// This test writes no Main.LXB itself. The conversion is passed as a callable, so the shared check
// chooses when to run it.
TEST_F(PfrCalc14aKindTest, NothingToConvertChangesTheKindAfterTheBox) {
  pfr::test::NothingToConvertChangesTheKindAfterTheBox(
      [this] { return Form.VeveChange("PfrCalc13a", "PfrCalc14a"); }, MainFile(), "2013");
}

} // namespace
