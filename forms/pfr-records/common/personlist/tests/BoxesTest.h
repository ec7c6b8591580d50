#pragma once
// Tests whose boxes the scripted user answers: the real message box is installed and every
// scripted step must have been taken by the end, in a temporary folder of the test's own.
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

class TBoxesTest : public ::testing::Test {
protected:
  void SetUp() override { LxMsgInstall(); }
  void TearDown() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }
  TTempFolder Tmp;
};
