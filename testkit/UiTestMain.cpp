// main() of test programs with windows: one offscreen application for the whole run.
#include "platform/ui/UiApp.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  UiAppStart(argc, argv);
  // Every window of a test goes to the scripted user: its modal hook comes with it.
  TScriptedUser::Get();
  return RUN_ALL_TESTS();
}
