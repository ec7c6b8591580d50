// The family's kind pairs as the 2016.07 edition offers them: table 6 of the 2016 form back in
// the 2015 layout, table 6.1 dropped both ways between the 2016 forms, each with its notice; a
// pair outside the lists, and a record held by another user, convert nothing.
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssKindOnly.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <filesystem>
#include <gtest/gtest.h>

namespace fss {
namespace {

// Drives a table of kind changes against a real record file on disk and checks what is offered,
// what the boxes say and what the file holds afterwards. The base fixture builds the hooks from a
// table given by the derived fixture, and the hooks ask it for the file's path. A test writes
// Main.LXB, queues the answers to the boxes that will open, then calls VeveChange. Outcomes are
// read back from the disk as raw bytes where nothing may change, and as card values where a
// conversion ran.
class FssKindPairsOf : public TKitFixture {
protected:
  // The path is passed as a callback, so the hooks keep a pointer to this fixture and must not
  // outlive it.
  explicit FssKindPairsOf(TKindTable Table)
      : Hooks(KindHooks(std::move(Table), [this] { return File(); })) {
    UiAppEnsure();
    LxMsgInstall();
  }
  std::string File() const { return Job + "Main.LXB"; }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    // A test may write the file more than once, so the old one goes first; removing a file that is
    // not there is no error.
    std::filesystem::remove(File());
    auto record = kit::SettingsRecordMake("Основные", {});
    record->FileNameSet(File());
    auto &ini = static_cast<TLxIni &>(*record);
    // Items is captured by reference, which holds because the save below runs inside this call.
    // ItemAdd is called per pair, so a key listed twice is handed over twice.
    ini.OnValuesWrite = [&Items](TLxIni &, TLxBase &Card) {
      for (const auto &[k, v] : Items)
        Card.ItemAdd(k, v);
    };
    // A failed ASSERT leaves this helper only; the calling test runs on with whatever file there
    // is.
    ASSERT_TRUE(ini.CardSaveCall());
  }
  // The change with its notice kept.
  bool Change(const std::string &From, const std::string &To, std::string &Notice) {
    // The answer has to be queued before the change starts, since the box opens inside VeveChange.
    // Notice stays as passed if no such box appears.
    User().In("Сообщение").Then([&Notice](QDialog *d) {
      Notice = LabelText(d, "Label1");
      d->done(mrOK);
    });
    return Hooks.VeveChange(From, To);
  }
  TKindHooks Hooks;
};

class FssKindPairs2016 : public FssKindPairsOf {
protected:
  FssKindPairs2016()
      : FssKindPairsOf(FssChangeTable(
            {{"FssCalc16a", {"FssCalc16b", "FssCalc15a"}}, {"FssCalc16b", {"FssCalc16a"}}},
            FssKindPairs())) {}
};

// The 2011 and 2012 kinds as the 2013 and 2012 modules change them.
class FssKinds2012 : public FssKindPairsOf {
protected:
  FssKinds2012() : FssKindPairsOf(FssKinds11a12a()) {}
};

TEST_F(FssKinds2012, EachOfferedTheOtherWithoutSeparator) {
  for (const auto &[kind, target] :
       {std::pair{"FssCalc11a", "FssCalc12a"}, {"FssCalc12a", "FssCalc11a"}}) {
    std::string list;
    EXPECT_TRUE(Hooks.VeveChangePossible(kind, "\r", list)) << kind;
    EXPECT_EQ(list, target);
  }
  // Preset text tells an untouched list from one that was cleared.
  std::string list = "as was";
  EXPECT_FALSE(Hooks.VeveChangePossible("FssCalc13a", "\r", list));
  EXPECT_EQ(list, "as was");
}

TEST_F(FssKinds2012, TheOlderBecomesTheNewerUnconvertedTheOtherWayIsRefused) {
  MainWrite({{"T1s1c3", "1 234,56"}, {"УЧН", "1"}});
  const std::string before = FileBytes(File());
  std::string notice;
  EXPECT_TRUE(Change("FssCalc11a", "FssCalc12a", notice));
  EXPECT_EQ(notice, "\nДанные не были преобразованы,\nно \"Вид документа\" изменен.\n\n"
                    "Проверьте правильность заполнения документа!\n");
  EXPECT_EQ(FileBytes(File()), before);

  std::string refusal;
  User().In("Сообщение").Then([&refusal](QDialog *d) {
    refusal = LabelText(d, "Label1");
    d->done(mrCancel);
  });
  // The list offers this direction too, so being offered does not mean the change succeeds: the
  // refusal comes from VeveChange itself.
  EXPECT_FALSE(Hooks.VeveChange("FssCalc12a", "FssCalc11a"));
  EXPECT_EQ(refusal, "\nВременно отключено.\n");
  // A pair the table does not hold: no box, false.
  EXPECT_FALSE(Hooks.VeveChange("FssCalc12a", "FssCalc13a"));
  EXPECT_EQ(FileBytes(File()), before);
}

TEST_F(FssKindPairs2016, ListsOfTheTwoKinds) {
  std::string list;
  EXPECT_TRUE(Hooks.VeveChangePossible("FssCalc16a", "\r", list));
  EXPECT_EQ(list, "FssCalc16b\rFssCalc15a");
  EXPECT_TRUE(Hooks.VeveChangePossible("FssCalc16b", "\r", list));
  EXPECT_EQ(list, "FssCalc16a");
  list = "as was";
  EXPECT_FALSE(Hooks.VeveChangePossible("FssCalc17a", "\r", list));
  EXPECT_EQ(list, "as was");
  // Pairs have a direction and do not chain: 16b leads to 16a and 16a to 15a, yet 16b to 15a is
  // refused.
  EXPECT_FALSE(Hooks.VeveChange("FssCalc16b", "FssCalc15a"));
}

TEST_F(FssKindPairs2016, TableSixBackInThe2015Layout) {
  MainWrite({{"T6s2kB", "7.00"},
             {"T6s3k3", "300.00"},
             {"T6s4k6", "46.00"},
             {"T6s1k3", "1.00"},
             {"T6s5k3", "0.2"},
             {"T6s9k3", "0.20"},
             {"T6s2c3", "stale"},
             {"R2T61ok", "1"}});
  std::string notice;
  ASSERT_TRUE(Change("FssCalc16a", "FssCalc15a", notice));
  EXPECT_EQ(notice, "\nДанные преобразованы успешно,\nно некоторых сведений может "
                    "недоставать\n(см. \"Таблица 6\").\n\nПроверьте правильность заполнения "
                    "документа!\n");
  const auto card = FixtureCardRead(File(), "Основные");
  // Rows and columns trade places: the k3 values of s3, s5 and s9 all land in s1, as c3, c6 and
  // c10, while s4k6 becomes s5c4. Amounts move as text, so "0.2" does not turn into "0.20".
  const std::map<std::string, std::string> expected = {{"T6s1Bc5", "7.00"}, {"T6s1c3", "300.00"},
                                                       {"T6s5c4", "46.00"}, {"T6s1c6", "0.2"},
                                                       {"T6s1c10", "0.20"}, {"R2T61ok", "1"}};
  // A missing key reads as "(absent)", so the failure names it instead of at() throwing.
  for (const auto &[k, v] : expected)
    EXPECT_EQ(card.count(k) ? card.at(k) : "(absent)", v) << k;
  // No key of the 2016 layout may stay behind, including T6s1k3, which has no counterpart among
  // the expected values.
  for (const auto &[k, v] : card)
    EXPECT_FALSE(k.starts_with("T6s") && k.find('k') != std::string::npos) << k;
  // This key already has the 2015 form but was there before the change; it must go, or an old
  // value would pass for a converted one.
  EXPECT_EQ(card.count("T6s2c3"), 0u);
}

TEST_F(FssKindPairs2016, TableSixOneDroppedBothWays) {
  struct TCase {
    const char *From, *To, *Notice;
  };
  for (const TCase &c :
       {TCase{"FssCalc16a", "FssCalc16b",
              "\nДанные преобразованы успешно,\nно некоторых сведений может недоставать\n(см. "
              "\"Таблица 6.1\").\n\nПроверьте правильность заполнения документа!\n"},
        TCase{"FssCalc16b", "FssCalc16a",
              "\nДанные преобразованы успешно.\n\nПроверьте правильность заполнения "
              "документа!\n"}}) {
    // Written anew for both directions, because the first change has already removed the П61_
    // keys. The repeated П61_ФСС stands for two rows, and both must go.
    MainWrite({{"П61_ФСС", "0201234567"},
               {"П61_ФСС", "0301234567"},
               {"П61_%%", "1.50"},
               {"R2T61ok", "1"},
               {"T6s1k3", "5.00"}});
    std::string notice;
    ASSERT_TRUE(Change(c.From, c.To, notice)) << c.From;
    EXPECT_EQ(notice, c.Notice) << c.From;
    const auto card = FixtureCardRead(File(), "Основные");
    EXPECT_EQ(card.count("П61_ФСС"), 0u) << c.From;
    EXPECT_EQ(card.count("П61_%%"), 0u) << c.From;
    // The tick and table 6 share the card with the dropped keys and must survive.
    EXPECT_EQ(card.at("R2T61ok"), "1") << c.From;
    EXPECT_EQ(card.at("T6s1k3"), "5.00") << c.From;
  }
}

TEST_F(FssKindPairs2016, HeldRecordFailsAndStaysAsItWas) {
  MainWrite({{"T6s3k3", "300.00"}});
  const std::string before = FileBytes(File());
  TLxBase held;
  held.FileNameSet(File());
  // A second open handle on the same file makes the conversion's own access fail.
  ASSERT_TRUE(held.BaseOpen());
  // Answers are queued in the order the boxes come: first the retry is given up, then the message
  // is closed.
  User().Answer(mrCancel); // the engine's retry box
  User().In("Сообщение").Answer(mrOK);
  EXPECT_FALSE(Hooks.VeveChange("FssCalc16a", "FssCalc15a"));
  held.BaseClose();
  EXPECT_EQ(FileBytes(File()), before);
}

} // namespace
} // namespace fss
