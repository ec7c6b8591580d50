// The module guard: a step of work with another module is reported, skipped or retreated.
#include "framework/modules/LxDllUse.h"
#include "framework/modules/tests/ModulesFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TCountedDll : public TLxDll {
public:
  int32_t Alarm() override {
    ++Alarms;
    return AlarmAnswer;
  }
  int32_t Retreat() override {
    ++Retreats;
    return 1;
  }
  int32_t AlarmAnswer = 1;
  int Alarms = 0, Retreats = 0;
};

class TLxDllUseTest : public TModulesFixture {
protected:
  void Load(TCountedDll &dll) {
    dll.Candidates = {Probe("ProbeFull")};
    ASSERT_TRUE(dll.LoadQuiet());
  }
};

TEST_F(TLxDllUseTest, MissingModuleIsReportedAndTheWorkSkipped) {
  TCountedDll dll;
  dll.Candidates = {"/nowhere/Missing1.dll"};
  dll.MsgText = LxDllMissingText("Missing1.dll");
  Prompt.Answer(mrCancel);
  bool ran = false;
  EXPECT_FALSE(LxDllUse(&dll, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_NE(Prompt.Calls[0].Text.find("\"Missing1.dll\""), std::string::npos);
  EXPECT_EQ(dll.Alarms, 0);
  EXPECT_EQ(dll.Retreats, 0);

  // No wrapper at all: nothing to report, nothing run.
  EXPECT_FALSE(LxDllUse(nullptr, [&] { ran = true; }));
  EXPECT_FALSE(ran);

  // The quiet form passes a missing module over without its box.
  {
    TLxDllUse use(&dll, true);
    EXPECT_FALSE(use.Active());
  }
  EXPECT_EQ(Prompt.Calls.size(), 1u);
}

TEST_F(TLxDllUseTest, RefusedAlarmSkipsTheWorkWithoutRetreat) {
  TCountedDll dll;
  Load(dll);
  dll.AlarmAnswer = 0;
  bool ran = false;
  EXPECT_FALSE(LxDllUse(&dll, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(dll.Alarms, 1);
  EXPECT_EQ(dll.Retreats, 0);
  EXPECT_TRUE(Prompt.Calls.empty());
}

TEST_F(TLxDllUseTest, WorkRunsBetweenAlarmAndRetreatHoweverItEnds) {
  TCountedDll dll;
  Load(dll);
  int alarmsSeen = -1, retreatsSeen = -1;
  EXPECT_TRUE(LxDllUse(&dll, [&] {
    alarmsSeen = dll.Alarms;
    retreatsSeen = dll.Retreats;
  }));
  EXPECT_EQ(alarmsSeen, 1);
  EXPECT_EQ(retreatsSeen, 0);
  EXPECT_EQ(dll.Retreats, 1);

  EXPECT_THROW(LxDllUse(&dll, [] { throw std::runtime_error("step failed"); }), std::runtime_error);
  EXPECT_EQ(dll.Alarms, 2);
  EXPECT_EQ(dll.Retreats, 2);
}

// An entry point that fails answers its fallback and leaves the error in the module's log.
TEST_F(TLxDllUseTest, EntryPointGuardLogsWhatItStopped) {
  EXPECT_EQ(LxGuard(int32_t(5), []() -> int32_t { throw std::runtime_error("нет карточки"); }), 5);
  bool reached = false;
  LxGuard([&] {
    reached = true;
    throw 1;
  });
  EXPECT_TRUE(reached);
  EXPECT_EQ(LxGuard(int32_t(5), [] { return int32_t(7); }), 7);
  // The guard writes at level 0, whatever the module's level.
  const std::vector<std::string> lines = LogLines();
  const auto logged = [&](const std::string &text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &line) { return line.ends_with(") " + text); });
  };
  EXPECT_TRUE(logged("Ошибка в точке входа: нет карточки"));
  EXPECT_TRUE(logged("Ошибка в точке входа: неизвестная ошибка"));
}

} // namespace
