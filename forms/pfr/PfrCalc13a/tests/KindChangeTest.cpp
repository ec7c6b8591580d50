// PfrCalc13a through the built module's exports: its version and log lines, the kinds it
// offers, the refused steps and the conversion of a 2012 card, over Main.LXB files made by the
// test; a held file, a card missing and a folder without the file.
#include "forms/pfr/PfrCalc13a/KindChange.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/tests/EarlyKindChecks.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace pfrcalc13a;

std::string BoxTextOf(QDialog *Box) { return StrCharReplace(LabelText(Box, "Label1"), '\n', '\r'); }

class PfrCalc13aKindTest : public TKitFixture {
protected:
  void SetUp() override {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/PfrCalc13a.dll"};
    ASSERT_TRUE(Form.LoadQuiet());
    Form.SettingsHand(Settings);
  }
  std::string MainFile() const { return Job + "Main.LXB"; }
  void MainWrite(TItems Card) {
    Card.insert(Card.begin(), {"К", "Основные"});
    RecordsAppend(MainFile(), {{{"К", "Код"}}, Card});
  }
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }
  using TList = std::vector<std::string>;
};

// A 2012 card: its title, section 1 with its closing balance, two tariff codes, two 3.1
// persons (the second without certificates), a third that lacks the dates' and months' items,
// section 4 and what 2013 keeps.
TItems Report2012() {
  return {
      {"NumKorrect", "3"},     {"Period", "12"},        {"Year", "2012"},     {"Pach", "00017"},
      {"FirmName", "Рога"},    {"INN", "7701234567"},   {"РГН", "Москва"},    {"1_100_3", "9.00"},
      {"1_100_6", "6.00"},     {"1_110_3", "5.00"},     {"1_121_3", "1.00"},  {"1_145_7", "2.00"},
      {"1_150_3", "30.00"},    {"1_150_4", "40.00"},    {"1_150_5", "50.00"}, {"1_150_7", "70.00"},
      {"Kod", "01"},           {"R2S201K3", "1000.00"}, {"R2S276K6", "3.00"}, {"Kod", "03"},
      {"R2S201K3", "2000.00"}, {"R22s280k3", "1.00"},   {"R31ok", "1"},       {"R31_Ф", "Иванов"},
      {"R31_Д1", "20120101"},  {"R31_Д2", "20121231"},  {"R31_У", "100.00"},  {"R31_у", "50.00"},
      {"R31_1", "10.00"},      {"R31_2", "20.00"},      {"R31_3", "20.00"},   {"R31_Ф", "Петров"},
      {"R31_Д1", ""},          {"R31_Д2", ""},          {"R31_У", "7.00"},    {"R31_у", "7.00"},
      {"R31_1", "0.00"},       {"R31_2", "0.00"},       {"R31_3", "0.00"},    {"R4ok", "1"},
      {"R4_Осн", "1"},         {"R4_ОМС", "6.00"},      {"R36ok", "1"},       {"R31_Ф", "Сидоров"},
      {"R31_У", "5.00"}};
}

TEST_F(PfrCalc13aKindTest, VersionAndLogLines) {
  EXPECT_EQ(Form.VersionGet(), "20140331");
  Form.LogDisable();
  const std::string log = LogText();
  // The 2013 plug-in writes no version lines and so no closing line either.
  EXPECT_EQ(log.find(std::string(20, '.')), std::string::npos) << log;
  EXPECT_EQ(log.find("Версия"), std::string::npos) << log;
  EXPECT_EQ(log.find(std::string(20, '~')), std::string::npos) << log;
}

TEST_F(PfrCalc13aKindTest, TheKindsEachKindMayBecome) {
  const struct {
    const char *Kind;
    bool Possible;
    const char *List;
  } cases[] = {
      {"PfrCalc12a", true, "PfrCalc13a\rPfrCalc10a"},
      {"PfrCalc13a", true, "PfrCalc12a"},
      {"pfrcalc12a", false, "как было"},
      {"PfrCalc14a", false, "как было"},
  };
  for (const auto &c : cases) {
    std::string list = "как было";
    EXPECT_EQ(Form.VeveChangePossible(c.Kind, "\r", list), c.Possible) << c.Kind;
    EXPECT_EQ(list, c.List) << c.Kind;
  }
}

TEST_F(PfrCalc13aKindTest, RefusedStepsLeaveTheCard) {
  MainWrite(Report2012());
  const std::string before = FileBytes(MainFile());
  const struct {
    const char *From, *To, *Text;
  } cases[] = {{"PfrCalc12a", "PfrCalc10a", "\rОтключено.\r"},
               {"PfrCalc13a", "PfrCalc12a", "\rВременно отключено.\r"}};
  for (const auto &c : cases) {
    std::string text;
    User().In("Сообщение").Then([&text](QDialog *d) {
      text = BoxTextOf(d);
      d->done(mrCancel);
    });
    EXPECT_FALSE(Form.VeveChange(c.From, c.To)) << c.From;
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(User().Pending(), 0u);
  }
  for (const auto &[from, to] :
       {std::pair{"PfrCalc13a", "PfrCalc14a"}, {"pfrcalc12a", "PfrCalc13a"}})
    EXPECT_FALSE(Form.VeveChange(from, to)) << from << " " << to;
  EXPECT_EQ(FileBytes(MainFile()), before);
}

TEST_F(PfrCalc13aKindTest, From2012TheBalanceOpens2013) {
  MainWrite(Report2012());
  ASSERT_TRUE(Form.VeveChange("PfrCalc12a", "PfrCalc13a"));
  const std::pair<const char *, TList> expected[] = {
      {"NumKorrect", {"0"}},
      {"Period", {"03"}},
      {"Year", {"2013"}},
      {"Pach", {"1"}},
      {"1_100_3", {"30.00"}},
      {"1_100_4", {"40.00"}},
      {"1_100_5", {}},
      {"1_100_6", {}},
      {"1_100_7", {"50.00"}},
      {"1_110_3", {}},
      {"1_121_3", {}},
      {"1_121_4", {"Х"}},
      {"1_121_7", {"Х"}},
      {"1_145_7", {}},
      {"1_150_3", {}},
      {"Kod", {}},
      {"R2S201K3", {}},
      {"R2S276K6", {}},
      {"R4_Осн", {}},
      {"R4_ОМС", {}},
      // What the 2013 form reads under the same names stays.
      {"FirmName", {"Рога"}},
      {"РГН", {"Москва"}},
      {"R22s280k3", {"1.00"}},
      {"R36ok", {"1"}},
      {"R4ok", {"1"}},
      {"R31ok", {"1"}},
      // The persons keep their names; their dates become lists, their sums start at zero.
      {"R31_Ф", {"Иванов", "Петров", "Сидоров"}},
      // A person with empty dates gets an empty certificate list, one without them none.
      {"R31_Д1", {";20120101", ";"}},
      {"R31_Д2", {";20121231", ";"}},
      {"R31_У", {"0.00", "0.00", "0.00"}},
      {"R31_у", {"0.00", "0.00"}},
      {"R31_3", {"0.00", "0.00"}},
  };
  for (const auto &[key, values] : expected) {
    TList items = Items(key);
    for (std::string &i : items)
      i = StrTrim(i);
    EXPECT_EQ(items, values) << key;
  }
}

TEST_F(PfrCalc13aKindTest, AFailedConversionKeepsTheFileAndTheKind) {
  MainWrite(Report2012());
  const std::string before = FileBytes(MainFile());
  TLxBase holder;
  holder.FileNameSet(MainFile());
  ASSERT_TRUE(holder.BaseOpen());
  User().In("LxBase - Сообщение").Answer(mrCancel);
  std::string text;
  User().In("Сообщение").Then([&text](QDialog *d) {
    text = BoxTextOf(d);
    d->done(mrOK);
  });
  EXPECT_FALSE(Form.VeveChange("PfrCalc12a", "PfrCalc13a"));
  holder.BaseClose();
  EXPECT_EQ(text, "\rДанные не были преобразованы,\r\"Вид документа\" не изменен.\r");
  EXPECT_EQ(FileBytes(MainFile()), before);
}

TEST_F(PfrCalc13aKindTest, NothingToConvertChangesTheKindAfterTheBox) {
  pfr::test::NothingToConvertChangesTheKindAfterTheBox(
      [this] { return Form.VeveChange("PfrCalc12a", "PfrCalc13a"); }, MainFile(), "2012");
}

} // namespace
