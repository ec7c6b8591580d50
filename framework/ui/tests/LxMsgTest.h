#pragma once
// For tests of windows that ask through the real message box: the box installed, the scripted
// user fresh, and every scripted step used up at the end.
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// The next window is a message box with this caption, text (line breaks shown as "\n") and
// button captions, in any order; the step presses the button with the object name Press.
inline void BoxExpect(const std::string &Caption, const std::string &Text,
                      std::vector<std::string> Buttons, const std::string &Press) {
  std::sort(Buttons.begin(), Buttons.end());
  TScriptedUser::Get().In(Caption).Then([=](QDialog *d) {
    EXPECT_EQ(LabelText(d, "Label1"), Text);
    std::vector<std::string> shown;
    for (auto *b : d->findChildren<QPushButton *>())
      if (b->isVisible())
        shown.push_back(QtToCp(b->text()));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, Buttons);
    ClickButton(d, Press);
  });
}
