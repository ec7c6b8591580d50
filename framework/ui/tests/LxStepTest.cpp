// The edge of a window's command: a failed step is logged and told, a finished one is silent.
#include "framework/ui/LxStep.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(LxStepTest, AFailedStepIsLoggedAndToldAndAFinishedOneIsSilent) {
  TTempFolder tmp;
  // The folder is made and the log defined before logging is enabled.
  OsFolderCreate(tmp / "log");
  LogFileDefine(tmp / "log/", "T: ", 0, 0);
  LogFileEnable();
  TScriptedPrompt prompt;

  EXPECT_TRUE(LxStepRun("Выбор вида документа", [] {}));
  EXPECT_TRUE(prompt.Calls.empty());

  // One answer is queued for each failing step; the step that succeeded used none.
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_FALSE(LxStepRun("Выбор вида документа", [] { throw std::runtime_error("нет файла"); }));
  // An int carries no message text, so the prompt and the log are checked for the step's name, and
  // the step must still return false instead of letting the exception out.
  EXPECT_FALSE(LxStepRun("Настройка", [] { throw 42; }));
  LogFileDisable();

  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(prompt.Calls[0].Text,
            "\rВыбор вида документа: выполнение прервано ошибкой!\r\rнет файла\r");
  EXPECT_NE(prompt.Calls[1].Text.find("Настройка"), std::string::npos);
  std::string log;
  // The log's file name is not assumed: whatever the folder holds is joined and searched.
  for (const auto &name : OsFolderList(tmp / "log", false, true))
    log += FileBytes(tmp / "log/" + name);
  EXPECT_NE(log.find("Выбор вида документа: ошибка: нет файла"), std::string::npos) << log;
  EXPECT_NE(log.find("Настройка: ошибка"), std::string::npos) << log;
}

} // namespace
