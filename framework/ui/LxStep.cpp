/*
 * Runs the work and gathers the text of whatever it throws, a fixed one when it is no
 * std::exception, before logging and showing it.
 */
#include "framework/ui/LxStep.h"

#include "framework/storage/LxLog.h"
#include "platform/prompt/Prompt.h"

#include <exception>

bool LxStepRun(const std::string &Step, const std::function<void()> &Work) {
  std::string error;
  try {
    Work();
    return true;
  } catch (const std::exception &e) {
    error = e.what();
  } catch (...) {
    error = "неизвестная ошибка";
  }
  LogWrite(0, Step + ": ошибка: " + error);
  MsgOK("Внимание!", "\r" + Step + ": выполнение прервано ошибкой!\r\r" + error + "\r", "Да");
  return false;
}
