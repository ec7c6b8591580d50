#pragma once
// An active clone of Orgs08a in this program over a fresh card file, binding the stand-ins of
// the outside modules from the built tree (or, asked so, none of them).
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/tests/OrgsWindowFiles.h"

class TOrgsCloneTest : public TOrgsWindowTest {
protected:
  explicit TOrgsCloneTest(bool Outside = true) : FOutside(Outside) {}
  void SetUp() override {
    TOrgsWindowTest::SetUp();
    Clone = orgs08a::CloneSlotTake();
    Slot = orgs08a::CloneSlot(Clone);
    Slot->MainFileSet(Name);
    Slot->PathSysDll = FOutside ? TreeFolder() + "SysDll/" : Tmp / "none/";
    Slot->PathApp = Tmp / "app/";
    ASSERT_EQ(orgs08a::CloneAlarm(Clone), 1);
    Store = Slot->Store.get();
  }
  void TearDown() override {
    orgs08a::CloneRetreat(Clone);
    orgs08a::CloneSlotFree(Clone);
    TOrgsWindowTest::TearDown();
  }

  int32_t Clone = -1;
  orgs08a::THeadVarItem *Slot = nullptr;
  orgs::TMainUse *Store = nullptr;

private:
  bool FOutside;
};
