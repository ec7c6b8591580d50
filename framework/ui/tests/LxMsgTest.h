#pragma once
// For tests of windows that ask through the real message box: the box installed, the scripted
// user fresh, and every scripted step used up at the end.
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

class TLxMsgTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    TScriptedUser::Get().Reset();
  }
  void TearDown() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    PromptHandlerSet({});
  }
};

// A key pressed where the window's focus is, as a user presses it.
inline void KeyToFocus(QWidget *window, Qt::Key key) {
  QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
  QTest::keyClick(target, key);
}
