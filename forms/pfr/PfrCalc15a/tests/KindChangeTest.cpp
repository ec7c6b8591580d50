// The kind change of PfrCalc15a through the built module's exports, over Main.LXB files made
// by the test: both directions with two tariffs, the refused step back to 2013, a file held by
// another opener and a folder without the file.
#include "forms/pfr/PfrCalc15a/KindChange.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace pfrcalc15a;

// A message box's text, its line breaks as the system writes them.
std::string BoxTextOf(QDialog *Box) { return StrCharReplace(LabelText(Box, "Label1"), '\n', '\r'); }

class PfrKindChangeTest : public TKitFixture {
protected:
  void SetUp() override {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/PfrCalc15a.dll"};
    ASSERT_TRUE(Form.LoadQuiet());
    Form.SettingsHand(Settings);
  }
  std::string MainFile() const { return Job + "Main.LXB"; }
  // Main.LXB with its dictionary record and the calculation's card.
  void MainWrite(TItems Card) {
    Card.insert(Card.begin(), {"К", "Основные"});
    RecordsAppend(MainFile(), {{{"К", "Код"}}, Card});
  }
  // The items of Name in the calculation's card, in order.
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }
  using TList = std::vector<std::string>;
};

// Two tariffs of a 2014 report; the second has no R2S207K4 and no R2S216 items at all.
TItems Report2014() {
  return {
      {"NumKorrect", "2"},     {"Kod", "01"},           {"R2S207K3", " 12 "},
      {"R2S207K4", "7.50"},    {"R2S213K3", "300.00"},  {"R2S213K6", "1.00"},
      {"R2S216K3", "старое"},  {"R32ok", "1"},          {"R32s321k3", "5"},
      {"R33s336k6", "9"},      {"R35_У", "4"},          {"R34ok", "1"},
      {"Kod", "03"},           {"R2S207K3", "8"},       {"R2S213K3", "100.00"},
      {"R2S200K3", "1000.00"}, {"R2S200K3", "2000.00"},
  };
}

// The module's own values in the host's exports: its version and the line its log opens with.
TEST_F(PfrKindChangeTest, VersionAndLogLines) {
  EXPECT_EQ(Form.VersionGet(), "20170215");
  Form.LogDisable();
  const std::string log = LogText();
  EXPECT_NE(log.find("PfrCalc15a: (0) .................... Версия=\"20170215\""),
            std::string::npos);
  EXPECT_NE(log.find("PfrCalc15a: (0) " + std::string(20, '~')), std::string::npos);
}

TEST_F(PfrKindChangeTest, TheKindsEachKindMayBecome) {
  const struct {
    const char *Kind;
    bool Possible;
    const char *List;
  } cases[] = {
      {"PfrCalc14a", true, "PfrCalc15a\rPfrCalc13a"},
      {"PfrCalc15a", true, "PfrCalc14a"},
      {"pfrcalc15a", false, "как было"},
      {"PfrCalc13a", false, "как было"},
      {"", false, "как было"},
  };
  for (const auto &c : cases) {
    std::string list = "как было";
    EXPECT_EQ(Form.VeveChangePossible(c.Kind, "\r", list), c.Possible) << c.Kind;
    EXPECT_EQ(list, c.List) << c.Kind;
  }
  for (const auto &[from, to] : {std::pair{"pfrcalc14a", "PfrCalc15a"},
                                 {"PfrCalc15a", "PfrCalc13a"},
                                 {"PfrCalc15a", "PfrCalc15a"}})
    EXPECT_FALSE(Form.VeveChange(from, to)) << from << " " << to;
}

TEST_F(PfrKindChangeTest, From2014To2015EveryTariffKeepsItsRows) {
  MainWrite(Report2014());
  ASSERT_TRUE(Form.VeveChange("PfrCalc14a", "PfrCalc15a"));
  EXPECT_EQ(Items("NumKorrect"), TList{"0"});
  EXPECT_EQ(Items("Kod"), (TList{"01", "03"}));
  EXPECT_EQ(Items("R2S200K3"), (TList{"1000.00", "2000.00"}));
  // Row 207 moves into the 2015 form's row under 216, trimmed; a tariff without it gets "0".
  EXPECT_EQ(Items("R2S216K3"), (TList{"12", "8"}));
  EXPECT_EQ(Items("R2S216K4"), (TList{"7.50", "0"}));
  EXPECT_EQ(Items("R2S216K6"), (TList{"0", "0"}));
  EXPECT_EQ(Items("R2S207K3"), (TList{" 12 ", "8"}));
  // Emptied values are one blank, each in its tariff's place.
  EXPECT_EQ(Items("R2S213K3"), (TList{" ", " "}));
  EXPECT_EQ(Items("R2S213K6"), (TList{" ", " "}));
  // Every tariff has the names of rows 213 and 216; the other items stay as they were, a
  // tariff lacking one still lacks it.
  for (const std::string &name : Section21Names())
    if (name.rfind("R2S213", 0) == 0 || name.rfind("R2S216", 0) == 0) {
      EXPECT_EQ(Items(name).size(), 2u) << name;
    }
  EXPECT_EQ(Section21Names().size(), 81u);
  EXPECT_EQ(Items("R2S207K4"), TList{"7.50"});
  EXPECT_TRUE(Items("R2S201K3").empty());
  // Section 3 of the 2014 form is gone; the 2015 form's own stays.
  EXPECT_EQ(Section3Names2014().size(), 48u);
  for (const std::string &name : Section3Names2014())
    EXPECT_TRUE(Items(name).empty()) << name;
  EXPECT_EQ(Items("R34ok"), TList{"1"});
}

TEST_F(PfrKindChangeTest, From2015To2014RowsUnderTheNewNamesAreEmptied) {
  MainWrite({{"NumKorrect", "1"},
             {"Kod", "01"},
             {"R2S216K3", "55"},
             {"R2S213K5", "6"},
             {"R2S207K3", "12"},
             {"R32ok", "1"},
             {"R36ok", "1"},
             {"Kod", "08"},
             {"R2S216K3", "66"}});
  ASSERT_TRUE(Form.VeveChange("PfrCalc15a", "PfrCalc14a"));
  EXPECT_EQ(Items("NumKorrect"), TList{"0"});
  EXPECT_EQ(Items("Kod"), (TList{"01", "08"}));
  EXPECT_EQ(Items("R2S216K3"), (TList{" ", " "}));
  EXPECT_EQ(Items("R2S213K5"), (TList{" ", " "}));
  // Only rows 213 and 216 change: the second tariff still has no row 207.
  EXPECT_EQ(Items("R2S207K3"), TList{"12"});
  EXPECT_TRUE(Items("R2S200K3").empty());
  EXPECT_TRUE(Items("R32ok").empty());
  EXPECT_EQ(Items("R36ok"), TList{"1"});
}

TEST_F(PfrKindChangeTest, AFileHeldElsewhereIsLeftAsItWas) {
  MainWrite(Report2014());
  const std::string before = FileBytes(MainFile());
  {
    TLxBase holder;
    holder.FileNameSet(MainFile());
    ASSERT_TRUE(holder.BaseOpen());
    // The record layer's busy box: the user gives up.
    User().In("LxBase - Сообщение").Answer(mrCancel);
    EXPECT_FALSE(Form.VeveChange("PfrCalc14a", "PfrCalc15a"));
    holder.BaseClose();
  }
  EXPECT_EQ(FileBytes(MainFile()), before);
  EXPECT_EQ(Items("NumKorrect"), TList{"2"});
}

TEST_F(PfrKindChangeTest, WithoutMainFileTheKindChangesAfterTheBox) {
  std::string text;
  User().In("Сообщение").Then([&text](QDialog *d) {
    text = BoxTextOf(d);
    d->done(mrOK);
  });
  EXPECT_TRUE(Form.VeveChange("PfrCalc14a", "PfrCalc15a"));
  EXPECT_EQ(text, "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                  "Проверьте правильность заполнения документа!\r");
  EXPECT_FALSE(OsFileExists(MainFile()));
}

TEST_F(PfrKindChangeTest, BackTo2013IsRefusedAndNothingChanges) {
  MainWrite(Report2014());
  const std::string before = FileBytes(MainFile());
  std::string text;
  User().In("Сообщение").Then([&text](QDialog *d) {
    text = BoxTextOf(d);
    d->done(mrCancel);
  });
  EXPECT_FALSE(Form.VeveChange("PfrCalc14a", "PfrCalc13a"));
  EXPECT_EQ(text, "\rВременно недоступно.\r");
  EXPECT_EQ(FileBytes(MainFile()), before);
}

} // namespace
