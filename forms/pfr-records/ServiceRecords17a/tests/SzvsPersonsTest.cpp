// The SZV-STAZH person editor's periods: each period comes from the module's editor, is asked
// about when it lies outside the year or inside another period ("Вернуться" hands it back to
// the module as entered), and the list gives the person's periods text in start order.
#include "forms/pfr-records/ServiceRecords17a/SzvsPersons.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "testkit/ScriptedUser.h"

namespace {

using namespace servicerecords17a;

class SzvsPersonsTest : public TLxMsgTest {
protected:
  // The module's editor as a script: each call records the values it was given and answers
  // the next scripted values (none: cancelled).
  void Script(std::vector<std::optional<TServicePeriod>> Answers) {
    Editor.PeriodExecute = [this, Answers](TServicePeriod &P) {
      Given.push_back(P);
      const size_t at = Given.size() - 1;
      if (at >= Answers.size() || !Answers[at])
        return false;
      P = *Answers[at];
      return true;
    };
  }
  static TServicePeriod Period(const char *Start, const char *Finish, const char *Ter = "") {
    TServicePeriod p{};
    p[spStart] = Start;
    p[spFinish] = Finish;
    p[spTer] = Ter;
    return p;
  }
  TFormSmallRaschet Editor{nullptr, pfrrecords::PersonRules2017, "2017"};
  std::vector<TServicePeriod> Given;
  std::vector<std::string> Asked;
};

TEST_F(SzvsPersonsTest, AnOverlapIsHandedBackToTheModuleThenKept) {
  Editor.PeriodsLoad("\r\tStart\t20170615");
  Editor.Master().ColLi->RowSelect(0);
  Script({Period("20170620", ""), Period("20170620", "", "РКС")});
  auto ask = [this](int Answer) {
    return [this, Answer](QDialog *d) {
      Asked.push_back(LabelText(d, "Label1"));
      d->done(Answer);
    };
  };
  TScriptedUser::Get()
      .In("Внимание!")
      .Then(ask(mrOK)) // "Вернуться": the module once more
      .In("Внимание!")
      .Then(ask(mrCancel)); // "Оставить так"
  Editor.PeriodAdd();
  ASSERT_EQ(Given.size(), 2u);
  EXPECT_EQ(Given[0][spStart], "20170615") << "an open period: the selected one's start";
  EXPECT_EQ(Given[1], Period("20170620", "")) << "handed back as entered";
  ASSERT_EQ(Asked.size(), 2u);
  EXPECT_EQ(Asked[0], "\nНачальная дата стажа (20.06.2017)\nпринадлежит периоду другого "
                      "стажа\n(15.06.2017-31.12.2017)\n");
  EXPECT_EQ(Editor.PeriodsText(), "\r\tStart\t20170615\r\tStart\t20170620\tTer\tРКС");
}

TEST_F(SzvsPersonsTest, CancelEditAndDelete) {
  Editor.PeriodsLoad("\r\tStart\t20170401\tFinish\t20170630\r\tStart\t20170101\tFinish\t20170331");
  EXPECT_EQ(Editor.Periods()[0][spStart], "20170101") << "sorted by start";
  // Cancelled in the module: nothing is added.
  Script({std::nullopt});
  Editor.PeriodAdd();
  ASSERT_EQ(Given.size(), 1u);
  EXPECT_EQ(Given[0][spStart], "20170701") << "the day after the latest end";
  EXPECT_EQ(Editor.Periods().size(), 2u);
  // The edited period is no overlap of itself: no question, its row takes the new values.
  Given.clear();
  Editor.Master().ColLi->RowSelect(0);
  Editor.PeriodExecute = [this](TServicePeriod &P) {
    Given.push_back(P);
    P[spTer] = "МКС";
    return true;
  };
  Editor.PeriodEdit();
  ASSERT_EQ(Given.size(), 1u);
  const std::vector<TServicePeriod> periods = Editor.Periods();
  ASSERT_EQ(periods.size(), 2u);
  EXPECT_EQ(int(periods[0][spTer] == "МКС") + int(periods[1][spTer] == "МКС"), 1);
  TScriptedUser::Get().In("Внимание!").Then([this](QDialog *d) {
    Asked.push_back(LabelText(d, "Label1"));
    d->done(mrOK); // "Удалить"
  });
  Editor.PeriodDelete();
  EXPECT_EQ(Asked, std::vector<std::string>{"\nУдалить запись ог стаже?\n"});
  EXPECT_EQ(Editor.Periods().size(), 1u);
  Editor.PeriodsLoad("\r");
  EXPECT_EQ(Editor.PeriodsText(), "") << "a period without values is none";
}

} // namespace
