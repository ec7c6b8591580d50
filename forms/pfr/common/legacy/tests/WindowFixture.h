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

// Two persons of a 2012 SZV-6-1 pack as the card editor writes them (keys repeated, for
// PersonCardsWrite with Repeats): one with an address, sums with the insurance part Insured
// and two periods of service, the first from Start up to 15 November, the second without an
// end; one with a name to escape, a period wholly before the fourth quarter and one of it with
// the special conditions' keys, "ССп" among them when Children is given.
inline std::vector<TCardItems> Szv61PersonCards(const std::string &Insured,
                                                const std::string &Start,
                                                const std::string &Children = {}) {
  TCardItems first = {{"ТБН", "1"},
                      {"ФАМ", "Иванов"},
                      {"ИМЯ", "Иван"},
                      {"ОТЧ", "Иванович"},
                      {"СРН", "112-233-445 95"},
                      {"РИ", "123456"},
                      {"РРН", "Москва"},
                      {"РРС", "г"},
                      {"РУН", "Ленина"},
                      {"РУС", "ул"},
                      {"РД", "5"},
                      {"РК", "12а"},
                      {"ССЧ", Insured},
                      {"УСЧ", "500.00"},
                      {"СНЧ", "200.00"},
                      {"С1", Start},
                      {"С2", "20121115"},
                      {"СТ", "ркс"},
                      {"СДк", "1.5"},
                      {"С1", "20121201"},
                      {"С2", ""}};
  TCardItems second = {{"ТБН", "2"},          {"ФАМ", "Петров&Сидоров"}, {"ИМЯ", "Пётр"},
                       {"ОТЧ", "<Петрович>"}, {"СРН", "123-456-789 64"}, {"ССЧ", "300.00"},
                       {"УСЧ", "300.00"},     {"СНЧ", "60.00"},          {"УНЧ", "60.00"}};
  const auto period = [&second, &Children](const TCardItems &Items, const std::string &Child) {
    second.insert(second.end(), Items.begin(), Items.end());
    if (!Children.empty())
      second.emplace_back("ССп", Child);
  };
  period({{"С1", "20110101"},
          {"С2", "20110630"},
          {"СД", ""},
          {"СД1", ""},
          {"СД2", ""},
          {"СДс", ""},
          {"СС", ""},
          {"СС1", ""}},
         "");
  period({{"С1", "20121001"},
          {"С2", "20121231"},
          {"СД", "27-пд"},
          {"СД1", "120"},
          {"СД2", "30"},
          {"СДс", "0.5"},
          {"СС", "водолаз"},
          {"СС1", "10"}},
         Children);
  return {first, second};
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
