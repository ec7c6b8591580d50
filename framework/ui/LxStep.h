#pragma once
// The edge of a window's command: one step the user started. An error that escapes the step is
// written to the log and told to the user, so a failed step never passes for a finished one,
// and the window goes on.
#include <functional>
#include <string>

// Step names what failed in the user's words ("Работа со списком документов"). Answers
// whether the step ran to its end.
bool LxStepRun(const std::string &Step, const std::function<void()> &Work);
