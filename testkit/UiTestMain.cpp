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
  return RUN_ALL_TESTS();
}

// The scripted user's hook, found by the modal point of this program and of every module it
// loads.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *dialog) {
  return ScriptedModalRun(static_cast<QDialog *>(dialog));
}
