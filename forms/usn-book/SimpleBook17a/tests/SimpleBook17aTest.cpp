// The 2017 edition through its entry points, loaded as the register loads it: its year gate,
// its window, what Execute gives back, the system folders and its kind changes.
#include "forms/usn-book/common/tests/BookEditionFixture.h"

namespace {

using namespace usnbooktest;

TEST_F(BookEditionTest, YearGateOfThe2017Edition) {
  const struct {
    const char *Year;
    const char *Box; // the gate's text; none: no box
    int Answer;
    bool Shown;
  } cases[] = {
      {"2016", usnbook::YearTextA, mrCancel, false},
      {"2017", nullptr, 0, true},
      {"2018", nullptr, 0, true},
  };
  for (const auto &c : cases)
    GateRun("SimpleBook17a", c.Year, c.Box, c.Answer, c.Shown);
  EXPECT_FALSE(OsFileExists(Job + "Main.LXB")) << "the book itself keeps no record";
}

TEST_F(BookEditionTest, ShowsItsOwnButtonsAndGivesTheValuesBack) {
  ButtonsRun("SimpleBook17a", "Книга учета доходов и расходов (2017) (Версия 2017.05.30)", true,
             true);
}

TEST_F(BookEditionTest, TheSystemFoldersReachTheOrganisationsModule) {
  // The organisations module hands them on to the address directory it loads from the
  // system modules' folder, whose log names each folder it was given.
  BookLoad("SimpleBook17a");
  User().In("FormMain").Press("BitBtnCancel");
  TDocValues values = ValuesOf("2017");
  ASSERT_TRUE(Form.Execute(values));
  Form.Unload();
  const std::string log = LogText();
  for (const std::string &line : {"PathSystemSet(0)=" + System, "PathSysDllSet(0)=" + SysDll})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(BookEditionTest, ChangesKindsAndConvertsNothing) {
  BookLoad("SimpleBook17a");
  FileBytesWrite(Job + "Torg.LXB", "kept as it is");
  std::string list = "as it was";
  EXPECT_FALSE(Form.VeveChangePossible("SimpleDecl15a", "\r", list));
  EXPECT_EQ(list, "as it was");
  EXPECT_TRUE(Form.VeveChangePossible("SimpleBook13a", "\r", list));
  EXPECT_EQ(list, "SimpleBook17a");
  EXPECT_TRUE(Form.VeveChangePossible("SimpleBook17a", "\r", list));
  EXPECT_EQ(list, "SimpleBook13a");
  EXPECT_TRUE(Form.VeveChange("SimpleBook17a", "SimpleBook13a"));
  EXPECT_TRUE(Form.VeveChange("SimpleBook13a", "SimpleBook17a"));
  EXPECT_FALSE(Form.VeveChange("SimpleBook17a", "SimpleDecl15a"));
  EXPECT_EQ(FileBytes(Job + "Torg.LXB"), "kept as it is");
  Form.Unload();
}

TEST_F(BookEditionTest, ShiftPlusStepsTheNumberAndSimpleBook17aSelectsItsDigits) {
  // The 2017 edition selects the stepped digits.
  // Shift with the keypad's "+" steps it too.
  EXPECT_EQ(NumberStepped("SimpleBook17a"),
            std::make_tuple(std::string("ПКО-0100/а"), std::string("0100"),
                            std::string("ПКО-0101/а")));
}

TEST_F(BookEditionTest, LossCalculationPrintLeavesTheYearsPlaceEmpty) {
  // No year and no line of underscores between "за" and "год".
  const std::string head = LossHeadingPrinted("SimpleBook17a");
  EXPECT_NE(head.find("упрощенной системы налогообложения, за  год"), std::string::npos) << head;
  EXPECT_EQ(head.find('_'), std::string::npos) << head;
}

TEST_F(BookEditionTest, TitlePageClearButtonDropsTheOrganisationAndKeepsTheFields) {
  TitleClearRun("SimpleBook17a");
}

TEST_F(BookEditionTest, TitlePageOfAPersonsDocumentAsksForTheEntrepreneursINN) {
  TitlePersonAsksRun("SimpleBook17a");
}

TEST_F(BookEditionTest, TitlePageFillsFromTheChosenCardAndIsActiveAgain) {
  TitleChooseRun("SimpleBook17a");
}

} // namespace
