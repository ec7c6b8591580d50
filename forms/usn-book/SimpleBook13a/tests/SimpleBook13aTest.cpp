// The 2013 edition through its entry points, loaded as the register loads it: its year gate,
// its window, what Execute gives back, and no kind change.
#include "forms/usn-book/common/tests/BookEditionFixture.h"

namespace {

using namespace usnbooktest;

TEST_F(BookEditionTest, YearGateOfThe2013Edition) {
  const struct {
    const char *Year;
    const char *Box; // the gate's text; none: no box
    int Answer;
    bool Shown;
  } cases[] = {
      {"2018", usnbook::YearTextB, mrCancel, false},
      {"2018", usnbook::YearTextB, mrOK, true},
      {"2017", nullptr, 0, true},
      {"", nullptr, 0, true},
  };
  for (const auto &c : cases)
    GateRun("SimpleBook13a", c.Year, c.Box, c.Answer, c.Shown);
  EXPECT_FALSE(OsFileExists(Job + "Main.LXB")) << "the book itself keeps no record";
}

TEST_F(BookEditionTest, ShowsItsOwnButtonsAndGivesTheValuesBack) {
  ButtonsRun("SimpleBook13a", "Книга учета доходов и расходов (2013) (Версия 2017.05.30)", false,
             false);
}

TEST_F(BookEditionTest, ChangesNoKindAndHandsTheFoldersOn) {
  BookLoad("SimpleBook13a");
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChangePossible"), nullptr);
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChange"), nullptr);
  EXPECT_NE(Form.Entry<void (*)()>("PathSysDllSet"), nullptr)
      << "the folders reach the organisations module through the host";
}

TEST_F(BookEditionTest, ShiftPlusStepsTheNumberAndSimpleBook13aLeavesTheCaret) {
  // The 2013 edition leaves the caret where it was.
  // Shift with the keypad's "+" steps it too.
  EXPECT_EQ(NumberStepped("SimpleBook13a"),
            std::make_tuple(std::string("ПКО-0100/а"), std::string(""),
                            std::string("ПКО-0101/а")));
}

TEST_F(BookEditionTest, LossCalculationPrintLeavesTheYearsPlaceEmpty) {
  // No year and no line of underscores between "за" and "год".
  const std::string head = LossHeadingPrinted("SimpleBook13a");
  EXPECT_NE(head.find("упрощенной системы налогообложения, за  год"), std::string::npos) << head;
  EXPECT_EQ(head.find('_'), std::string::npos) << head;
}

TEST_F(BookEditionTest, TitlePageClearButtonDropsTheOrganisationAndKeepsTheFields) {
  TitleClearRun("SimpleBook13a");
}

TEST_F(BookEditionTest, TitlePageOfAPersonsDocumentAsksForTheEntrepreneursINN) {
  TitlePersonAsksRun("SimpleBook13a");
}

TEST_F(BookEditionTest, TitlePageFillsFromTheChosenCardAndIsActiveAgain) {
  TitleChooseRun("SimpleBook13a");
}

} // namespace
