#pragma once
// The windows of the legacy packs under the scripted user: an edition whose outside modules
// are the built stand-ins (each left out on request), and the text of a message box.
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QLabel>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace pfrlegacy::test {

// A viewer program in Folder that notes the files it is handed, one a line.
class TViewerNote {
public:
  std::string Path;
  explicit TViewerNote(const std::string &Folder) : Path(Folder + "view") {
    FileBytesWrite(Path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n");
    ::chmod(OsNativePath(Path).c_str(), 0755);
  }
  // The files the viewer was started with, once it has started.
  std::string Shown() const {
    for (int i = 0; i < 200 && OsFileSize(Path + ".args") <= 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return FileBytes(Path + ".args");
  }
  void Forget() const { OsFileDelete(Path + ".args"); }
};

class TWindowEdition : public TTestEdition {
public:
  std::unique_ptr<TDllRefBooks10a> Books = std::make_unique<TDllRefBooks10a>();
  std::unique_ptr<TDllServicePeriods08a> Periods = std::make_unique<TDllServicePeriods08a>();
  std::unique_ptr<TDllAddrDir08a> Address = std::make_unique<TDllAddrDir08a>();
  int32_t PeriodsUses = 0;
  // The prints go to a viewer that notes them.
  TViewerNote Viewer{Folder.Path()};

  // The reference books loaded as the main window loads them; false leaves the module out.
  void BooksLoad(bool Present) {
    Books->Candidates = {Present ? TreeFolder() + "SysDll/RefBooks10a.dll"
                                 : Folder.Path() + "none/RefBooks10a.dll"};
    Books->MsgText = LxDllMissingText("RefBooks10a.dll");
    Books->LoadQuiet();
  }
  // The globals the outside modules are handed: the built tree's folders.
  THeadVarFss Head;
  TWindowEdition() {
    Head.PathApplication = TreeFolder() + "Tolm/";
    Head.PathSysDll = TreeFolder() + "SysDll/";
  }
  const THeadVar &Globals() const override { return Head; }
  // The report's sums by key.
  std::map<std::string, std::string> Sums;
  bool ReportSum(const std::string &Key, std::string &Value) const override {
    const auto at = Sums.find(Key);
    if (at == Sums.end())
      return false;
    Value = at->second;
    return true;
  }
  std::string Print() const override { return Viewer.Path; }
  TDllRefBooks10a *RefBooks() override { return Books.get(); }
  void ServicePeriodsAlarm() override { ++PeriodsUses; }
  void ServicePeriodsRetreat() override { --PeriodsUses; }
  TDllServicePeriods08a *ServicePeriods() override {
    return PeriodsUses > 0 ? Periods.get() : nullptr;
  }
  TDllAddrDir08a *AddrDir() override { return Address.get(); }
};

// Person cards written into the person file of Use, each a list of keys and values; with
// Repeats a key may stand several times (the service-period group).
using TCardItems = std::vector<std::pair<std::string, std::string>>;
inline void PersonCardsWrite(TPackUse &Use, const std::vector<TCardItems> &Cards,
                             bool Repeats = false) {
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  TLxBase base;
  base.FileNameSet(Use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  int code = 0;
  for (const TCardItems &card : Cards) {
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(++code));
    for (const auto &[key, value] : card)
      if (Repeats)
        base.ItemAdd(key, value);
      else
        base.FieldSet(key, value);
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
}

inline TScriptedUser &User() { return TScriptedUser::Get(); }

// The text of a message box, line breaks as the system writes them.
inline std::string BoxText(QDialog *d) {
  auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
}

// Runs a person list's "След. период" over its person file File held by another opener: the
// question agreed, the storage's two retries given up, the text of the stopped pass's box into
// Box, and the list's reload with the file still held.
inline void NextPeriodOverHeldFile(QDialog *List, const std::string &File, std::string &Box) {
  TLxBase other;
  other.FileNameSet(File);
  ASSERT_TRUE(other.BaseOpen());
  User()
      .In("Внимание")
      .Press("OK2Button")
      .In("LxBase - Сообщение")
      .Answer(mrOK)
      .In("LxBase - Сообщение")
      .Answer(mrOK)
      .In("Внимание!")
      .Then([&Box](QDialog *b) {
        Box = BoxText(b);
        ClickButton(b, "CancelButton");
      })
      .In("LxBase - Сообщение")
      .Answer(mrOK);
  ClickButton(List, "BitBtnNext");
  other.BaseClose();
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
