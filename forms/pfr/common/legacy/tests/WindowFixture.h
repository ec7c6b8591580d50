#pragma once
// The windows of the legacy packs under the scripted user: an edition whose outside modules
// are the built stand-ins (each left out on request), and the text of a message box.
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace pfrlegacy::test {

class TWindowEdition : public TTestEdition {
public:
  std::unique_ptr<TDllRefBooks10a> Books = std::make_unique<TDllRefBooks10a>();
  std::unique_ptr<TDllServicePeriods08a> Periods = std::make_unique<TDllServicePeriods08a>();
  std::unique_ptr<TDllAddrDir08a> Address = std::make_unique<TDllAddrDir08a>();
  int32_t PeriodsUses = 0;

  // The reference books loaded as the main window loads them; false leaves the module out.
  void BooksLoad(bool Present) {
    Books->Candidates = {Present ? TreeFolder() + "SysDll/RefBooks10a.dll"
                                 : Folder.Path() + "none/RefBooks10a.dll"};
    Books->MsgText = LxDllMissingText("RefBooks10a.dll");
    Books->LoadQuiet();
  }
  std::string PathApplication() const override { return TreeFolder() + "Tolm/"; }
  std::string PathSysDll() const override { return SysDll; }
  std::string SysDll = TreeFolder() + "SysDll/";
  TDllRefBooks10a *RefBooks() override { return Books.get(); }
  TDllServicePeriods08a *ServicePeriodsAlarm() override {
    ++PeriodsUses;
    return Periods.get();
  }
  void ServicePeriodsRetreat() override { --PeriodsUses; }
  TDllAddrDir08a *AddrDir() override { return Address.get(); }
};

inline TScriptedUser &User() { return TScriptedUser::Get(); }

// The text of a message box, line breaks as the system writes them.
inline std::string BoxText(QDialog *d) {
  auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
}

class WindowTest : public ::testing::Test {
protected:
  WindowTest() { LxMsgInstall(); }
  void TearDown() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
};

} // namespace pfrlegacy::test
