// PfrCalc12a through the built module's exports: its version, the kinds it offers, the refused
// step back to 2010 and the conversion of 2010 cards, over Main.LXB files made by the test; a
// held file, a folder without the file and a file without the card.
#include "forms/pfr/PfrCalc12a/KindChange.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/tests/EarlyKindChecks.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace pfrcalc12a;

std::string BoxTextOf(QDialog *Box) { return StrCharReplace(LabelText(Box, "Label1"), '\n', '\r'); }

class PfrCalc12aKindTest : public TKitFixture {
protected:
  void SetUp() override {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/PfrCalc12a.dll"};
    ASSERT_TRUE(Form.LoadQuiet());
    Form.SettingsHand(Settings);
  }
  std::string MainFile() const { return Job + "Main.LXB"; }
  void MainWrite(TItems Card) {
    Card.insert(Card.begin(), {"К", "Основные"});
    RecordsAppend(MainFile(), {{{"К", "Код"}}, Card});
  }
  using TList = std::vector<std::string>;
  TList Items(const std::string &Name) const {
    TList items = FixtureCardItems(MainFile(), "Основные", Name);
    for (std::string &i : items)
      i = StrTrim(i);
    return items;
  }
};

// A 2010 card: its title, section 1 in four columns with its closing balance, three disabled
// employees (the second without patronymic), keys of 3.1 left over and a key 2012 does not read.
TItems Report2010() {
  return {
      {"Year", "2011"},      {"FirmName", "Рога"},  {"РГН", "Москва"},     {"1_100_3", "9.00"},
      {"1_100_6", "6.00"},   {"1_110_3", "5.00"},   {"1_110_6", "5.00"},   {"1_11B_4", "1.00"},
      {"1_145_6", "2.00"},   {"1_150_3", "30.00"},  {"1_150_4", "40.00"},  {"1_150_5", "100.5"},
      {"1_150_6", "20.25"},  {"R31ok", "1"},        {"R31_Ф", "Старый"},   {"П4_Ф", "Иванов"},
      {"П4_И", "Иван"},      {"П4_О", "Иванович"},  {"П4_Д1", "20100101"}, {"П4_У", "100.00"},
      {"П4_Ф", "Петров"},    {"П4_И", "Пётр"},      {"П4_О", ""},          {"П4_Д1", "20100201"},
      {"П4_У", "50.00"},     {"П4_Ф", " Сидоров "}, {"П4_И", "Семён"},     {"П4_О", "Ильич"},
      {"П4_Д1", "20100301"}, {"П4_У", "7.00"},      {"П4_3", "7.00"}};
}

TEST_F(PfrCalc12aKindTest, TheKindsEachKindMayBecome) {
  EXPECT_EQ(Form.VersionGet(), "20130329");
  const struct {
    const char *Kind;
    bool Possible;
    const char *List;
  } cases[] = {
      {"PfrCalc10a", true, "PfrCalc12a"},
      {"PfrCalc12a", true, "PfrCalc10a"},
      {"PfrCalc13a", false, "как было"},
      {"pfrcalc10a", false, "как было"},
  };
  for (const auto &c : cases) {
    std::string list = "как было";
    EXPECT_EQ(Form.VeveChangePossible(c.Kind, "\r", list), c.Possible) << c.Kind;
    EXPECT_EQ(list, c.List) << c.Kind;
  }
}

TEST_F(PfrCalc12aKindTest, TheStepBackTo2010IsRefused) {
  MainWrite(Report2010());
  const std::string before = FileBytes(MainFile());
  std::string text;
  User().In("Сообщение").Then([&text](QDialog *d) {
    text = BoxTextOf(d);
    d->done(mrCancel);
  });
  EXPECT_FALSE(Form.VeveChange("PfrCalc12a", "PfrCalc10a"));
  EXPECT_EQ(text, "\rВременно отключено.\r");
  EXPECT_FALSE(Form.VeveChange("PfrCalc10a", "PfrCalc13a"));
  EXPECT_EQ(FileBytes(MainFile()), before);
}

TEST_F(PfrCalc12aKindTest, From2010TheBalanceOpensAndThePersonsMove) {
  MainWrite(Report2010());
  ASSERT_TRUE(Form.VeveChange("PfrCalc10a", "PfrCalc12a"));
  const std::pair<const char *, TList> expected[] = {
      {"1_100_3", {"30.00"}},
      {"1_100_4", {"40.00"}},
      {"1_100_5", {"120.75"}},
      {"1_110_3", {}},
      {"1_110_6", {}},
      {"1_11B_4", {}},
      {"1_145_6", {}},
      {"1_150_3", {}},
      {"1_150_6", {}},
      // What 2012 does not read stays, as the title keys both forms name alike.
      {"1_100_6", {"6.00"}},
      {"Year", {"2011"}},
      {"FirmName", {"Рога"}},
      {"РГН", {"Москва"}},
      {"R31ok", {"1"}},
      {"R31_Ф", {"Иванов", "Петров", "Сидоров"}},
      {"R31_И", {"Иван", "Пётр", "Семён"}},
      {"R31_О", {"Иванович", "", "Ильич"}},
      {"R31_Д1", {"20100101", "20100201", "20100301"}},
      {"R31_Д2", {"", "", ""}},
      {"R31_У", {"100.00", "50.00", "7.00"}},
      // Items go by position: the one item of П4_3 belongs to the first row.
      {"R31_3", {"7.00", "", ""}},
      {"П4_Ф", {}},
      {"П4_3", {}},
  };
  for (const auto &[key, values] : expected)
    EXPECT_EQ(Items(key), values) << key;
  // A missing value is stored as one blank, so the rows stay aligned.
  EXPECT_EQ(FixtureCardItems(MainFile(), "Основные", "R31_О")[1], " ");
}

TEST_F(PfrCalc12aKindTest, WithoutTheListNoPersonsAndNoPresence) {
  MainWrite({{"R31ok", "1"}, {"R31_Ф", "Старый"}, {"1_150_3", "1.00"}});
  ASSERT_TRUE(Form.VeveChange("PfrCalc10a", "PfrCalc12a"));
  for (const char *key : {"R31ok", "R31_Ф", "R31_У"})
    EXPECT_EQ(Items(key), TList{}) << key;
  EXPECT_EQ(Items("1_100_3"), TList{"1.00"});
  EXPECT_EQ(Items("1_100_5"), TList{"0"});
}

TEST_F(PfrCalc12aKindTest, NothingToConvertChangesTheKindAfterTheBox) {
  pfr::test::NothingToConvertChangesTheKindAfterTheBox(
      [this] { return Form.VeveChange("PfrCalc10a", "PfrCalc12a"); }, MainFile(), "2011");
}

TEST_F(PfrCalc12aKindTest, AHeldFileStaysAndKeepsTheKind) {
  MainWrite(Report2010());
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
  EXPECT_FALSE(Form.VeveChange("PfrCalc10a", "PfrCalc12a"));
  holder.BaseClose();
  EXPECT_EQ(text, "\rДанные не были преобразованы,\r\"Вид документа\" не изменен.\r");
  EXPECT_EQ(FileBytes(MainFile()), before);
}

} // namespace
