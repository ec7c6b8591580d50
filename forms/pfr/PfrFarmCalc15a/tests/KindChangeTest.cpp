// The kind change of PfrFarmCalc15a through the built module's exports, over Main.LXB files made
// by the test: the kinds offered, both directions with their balances and members, a round
// trip, a folder without the file or the card, and a file held by another opener.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using TList = std::vector<std::string>;
// The kinds are compared with their case: the lower-case spelling of the second is refused below.
const char *const K12 = "PfrFarmCalc12a";
const char *const K15 = "PfrFarmCalc15a";
const char *const Notice = "\r\"Вид документа\" изменен.\rНо сведения могут быть "
                           "недостоверны!\r\rПроверьте правильность заполнения документа!\r";

class PfrFarmKindChangeTest : public TKitFixture {
protected:
  // A fatal failure inside the loader would only leave the loader; the wrapper ends the set-up
  // too, so no test body runs with the module not loaded.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc15a")); }
  std::string MainFile() const { return Job + "Main.LXB"; }
  // Adds a code record and then the card, whose first item names it so that Items can find it.
  // Records are appended, so a second call on the same file would leave two cards there.
  void MainWrite(TItems Card) {
    Card.insert(Card.begin(), {"К", "Основные"});
    RecordsAppend(MainFile(), {{{"К", "Код"}}, Card});
  }
  // The values of every item with this name, in order. An empty list means the item is gone, while
  // " " means it is there but blank; the tests rely on that difference.
  TList Items(const std::string &Name) const {
    return FixtureCardItems(MainFile(), "Основные", Name);
  }
  // The change with its closing notice answered; the notice's text.
  std::string Change(const char *From, const char *To, bool Expected = true) {
    // Stays empty if no notice appears, so comparing the result with Notice also proves that it
    // was shown. The label's line feeds are turned back into the carriage returns of Notice.
    std::string text;
    User().In("Сообщение").Then([&text](QDialog *d) {
      text = StrCharReplace(LabelText(d, "Label1"), '\n', '\r');
      d->done(mrOK);
    });
    EXPECT_EQ(Form.VeveChange(From, To), Expected);
    return text;
  }
};

// A 2012-kind document: its balance, two members (one stayed to the year's end), the 2012
// form's own keys.
TItems Doc12(const std::string &Year, const std::string &Closing) {
  // The members are repeated runs of the same keys, told apart only by their order. Closing goes
  // to column 3 of row 150, the balance whose sign and year decide where it lands in the 2015
  // form.
  return {{"Pach", "00003"},
          {"NumKorrect", "2"},
          {"Year", Year},
          {"OGRNIP", "1"},
          {"РС", "643"},
          {"R1s100k3", "5.00"},
          {"R1s110k3", "7.00"},
          {"R1s145k4", "1.00"},
          {"R1s150k3", Closing},
          {"R1s150k4", "300.00"},
          {"R1s150k5", "40.00"},
          {"П22_И0", "Иванов"},
          {"П22_Д1", "20140101"},
          {"П22_Д2", "20141231"},
          {"П22_СЧ", "1.00"},
          {"П22_НЧ", "2.00"},
          {"П22_Ф", "3.00"},
          {"П22_Т", "4.00"},
          {"П22_И0", "Петров"},
          {"П22_Д1", "20140101"},
          {"П22_Д2", "20140615"},
          {"П22_СЧ", "5.00"},
          {"П22_НЧ", "6.00"},
          {"П22_Ф", "7.00"},
          {"SN", "1"},
          {"PachSZV61", "00002"}};
}

TEST_F(PfrFarmKindChangeTest, EachKindBecomesTheOther) {
  const struct {
    const char *Kind;
    bool Possible;
    const char *List;
  } cases[] = {{K12, true, K15}, {K15, true, K12}, {"pfrfarmcalc15a", false, "как было"}};
  // For a kind it does not know the call must leave list alone, which is why it is filled
  // beforehand.
  for (const auto &c : cases) {
    std::string list = "как было";
    EXPECT_EQ(Form.VeveChangePossible(c.Kind, "\r", list), c.Possible) << c.Kind;
    EXPECT_EQ(list, c.List) << c.Kind;
  }
  MainWrite(Doc12("2014", "1500.00"));
  // The file is a convertible document, so unchanged bytes show that the pair of kinds was refused
  // before anything was written.
  const std::string before = FileBytes(MainFile());
  // Nothing is shown for a pair the plug-in does not convert.
  EXPECT_FALSE(Form.VeveChange(K15, K15));
  EXPECT_FALSE(Form.VeveChange(K12, "PfrCalc15a"));
  EXPECT_EQ(FileBytes(MainFile()), before);
}

TEST_F(PfrFarmKindChangeTest, TheClosingBalanceOf2012OpensThe2015Form) {
  // K3 and K4 are the expected contents of row 100, columns 3 and 4. A balance of 2014 goes to
  // column 3; one of 2013 goes to column 4 if it is owed and to column 3 if it is negative. The
  // empty list says that the other column is not written at all.
  const struct {
    const char *Year, *Closing;
    TList K3, K4;
  } cases[] = {{"2014", "1500.00", {"1500.00"}, {}},
               {"2013", "1500.00", {}, {"1500.00"}},
               // An overpayment is set off against the contributions from 2014.
               {"2013", "-200.00", {"-200.00"}, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.Closing);
    // MainWrite appends, so the file of the round before has to go first.
    OsFileDelete(MainFile());
    MainWrite(Doc12(c.Year, c.Closing));
    EXPECT_EQ(Change(K12, K15), Notice);
    EXPECT_EQ(Items("R1s100k3"), c.K3);
    EXPECT_EQ(Items("R1s100k4"), c.K4);
    // The remaining columns move one to the right, 4 to 5 and 5 to 6, since the 2015 form has two
    // columns where the 2012 form has one.
    EXPECT_EQ(Items("R1s100k5"), TList{"300.00"});
    EXPECT_EQ(Items("R1s100k6"), TList{"40.00"});
    EXPECT_EQ(Items("Year"), TList{"2015"});
    EXPECT_EQ(Items("NumKorrect"), TList{"0"});
    for (const char *gone : {"Pach", "OGRNIP", "РС", "R1s110k3", "R1s145k4", "R1s150k3", "R1s150k4",
                             "П22_НЧ", "П22_Т", "SN", "PachSZV61"})
      EXPECT_TRUE(Items(gone).empty()) << gone;
    // The member to the year's end belongs to the whole of 2015; the one who left does not.
    EXPECT_EQ(Items("П22_И0"), (TList{"Иванов", "Петров"}));
    // The second member's values are blanked, not removed: with the items matched by order, a
    // missing one would shift those of later members.
    EXPECT_EQ(Items("П22_Д1"), (TList{"20150101", " "}));
    EXPECT_EQ(Items("П22_Д2"), (TList{"20151231", " "}));
    // These are the sums for the whole of 2015, calculated anew; the 1.00 and 3.00 of the old
    // document are not carried over.
    EXPECT_EQ(Items("П22_СЧ"), (TList{"18610.80", " "}));
    EXPECT_EQ(Items("П22_Ф"), (TList{"3650.58", " "}));
  }
}

TEST_F(PfrFarmKindChangeTest, ToThe2012FormTheBalanceClosesAndARoundTripKeepsIt) {
  // Each opening figure differs, so a column put in the wrong place would show. Rows 110, 140 and
  // 150 hold figures that must not find their way into the new balance.
  MainWrite({{"Year", "2016"},
             {"NumKorrect", "1"},
             {"R1s100k3", "100.00"},
             {"R1s100k4", "30.00"},
             {"R1s100k5", "20.00"},
             {"R1s100k6", "10.00"},
             {"R1s110k3", "18610.80"},
             {"R1s140k3", "5.00"},
             {"R1s150k6", "8.00"},
             {"П22_И0", "Иванов"},
             {"П22_Д1", "20160101"},
             {"П22_Д2", "20161231"},
             {"П22_СЧ", "19356.48"},
             {"П22_Ф", "3796.85"},
             {"R3ok", "1"},
             {"R3_Осн", "1"},
             {"R3_ПФР", "9.00"}});
  EXPECT_EQ(Change(K15, K12), Notice);
  // Columns 3 and 4 are added together, 100.00 + 30.00 = 130.00, and the other two move one to the
  // left. Nothing is charged or paid in the new document, so rows 100, 130 and 150 all hold the
  // same balance.
  for (const char *row : {"100", "130", "150"}) {
    const std::string p = std::string("R1s") + row + "k";
    EXPECT_EQ(Items(p + "3"), TList{"130.00"}) << row;
    EXPECT_EQ(Items(p + "4"), TList{"20.00"}) << row;
    EXPECT_EQ(Items(p + "5"), TList{"10.00"}) << row;
    EXPECT_TRUE(Items(p + "6").empty()) << row;
  }
  for (const char *gone : {"R1s110k3", "R1s140k3", "R3ok", "R3_Осн", "R3_ПФР"})
    EXPECT_TRUE(Items(gone).empty()) << gone;
  EXPECT_EQ(Items("Year"), TList{"2014"});
  // A member of 2016 keeps the name but not the period or sums. П22_НЧ was not in the source and
  // is written blank as well.
  for (const char *k : {"П22_Д1", "П22_Д2", "П22_СЧ", "П22_НЧ", "П22_Ф"})
    EXPECT_EQ(Items(k), TList{" "}) << k;
  EXPECT_EQ(Items("П22_И0"), TList{"Иванов"});

  // Back to 2015: the same balance opens it.
  EXPECT_EQ(Change(K12, K15), Notice);
  // The document now has the year 2014, so the whole 130.00 opens in column 3; the former split
  // into 100.00 and 30.00 is not restored.
  EXPECT_EQ(Items("R1s100k3"), TList{"130.00"});
  EXPECT_TRUE(Items("R1s100k4").empty());
  EXPECT_EQ(Items("R1s100k5"), TList{"20.00"});
  EXPECT_EQ(Items("R1s100k6"), TList{"10.00"});
}

TEST_F(PfrFarmKindChangeTest, WithoutFileOrCardOnlyTheKindChanges) {
  // With no file the change still succeeds and shows its notice, and it must not create an empty
  // Main.LXB on the way.
  EXPECT_EQ(Change(K12, K15), Notice);
  EXPECT_FALSE(OsFileExists(MainFile()));
  // Here the file exists but its only card has another name; its Year must not be touched.
  RecordsAppend(MainFile(), {{{"К", "Код"}}, {{"К", "Другая"}, {"Year", "2014"}}});
  const std::string before = FileBytes(MainFile());
  EXPECT_EQ(Change(K12, K15), Notice);
  EXPECT_EQ(FileBytes(MainFile()), before);
}

TEST_F(PfrFarmKindChangeTest, AFileHeldElsewhereIsLeftAsItWas) {
  MainWrite(Doc12("2014", "1500.00"));
  const std::string before = FileBytes(MainFile());
  {
    // The holder keeps the file open during the change. The storage's own message is cancelled,
    // the change returns false, and no closing notice is expected.
    TLxBase holder;
    holder.FileNameSet(MainFile());
    ASSERT_TRUE(holder.BaseOpen());
    User().In("LxBase - Сообщение").Answer(mrCancel);
    EXPECT_FALSE(Form.VeveChange(K12, K15));
    // Closed before the bytes are read, so the comparison sees the file with no opener left.
    holder.BaseClose();
  }
  EXPECT_EQ(FileBytes(MainFile()), before);
}

} // namespace
