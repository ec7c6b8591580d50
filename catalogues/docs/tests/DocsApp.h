#pragma once
// A fresh application folder for the register's tests: the built catalogues and the test form
// plug-ins where the lookup of a kind's modules finds them, the kinds and organisations card
// files, and a register slot over them, active as while its window runs.
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A kind edited and converted by TestForm (its change module and parameter given when not
// empty), the kind it converts into, one whose plug-in lies only in the kind's own subfolder,
// one whose plug-in is missing.
inline TCardItems KindForm(const std::string &Change = "", const std::string &ChangeParam = "") {
  TCardItems items = {{"К", "FORM"},    {"Н", "Форма 1"}, {"МВ", "TestForm.dll"},
                      {"Мв", "P-open"}, {"Мф", "N"},      {"ШИП", "FRM"},
                      {"ДГ", "2015"},   {"Дг", "2"},      {"ДП", "1"},
                      {"Дп", "2"},      {"ДС", "0"},      {"Дс", "2"},
                      {"Дн", "2"},      {"В", "1"},       {"П", " "}};
  // An empty value is not stored.
  for (const auto &[key, value] : {std::pair{"МВи", Change}, std::pair{"Мви", ChangeParam}})
    if (!value.empty())
      items.emplace_back(key, value);
  return items;
}
inline const TCardItems KindNext = {{"К", "NEXT"},  {"Н", "Форма 2"}, {"МВ", "TestForm.dll"},
                                    {"ДГ", "2016"}, {"Дг", "2"},      {"ДП", "4"},
                                    {"Дп", "2"},    {"ДС", "1"},      {"Дс", "2"},
                                    {"Дн", "2"},    {"П", " "}};
inline const TCardItems KindOld = {
    {"К", "OLDK"}, {"Н", "Форма старая"}, {"МВ", "TestFormOld.dll"}, {"Дн", "2"}, {"П", " "}};
inline const TCardItems KindMiss = {
    {"К", "MISS"}, {"Н", "Форма без модуля"}, {"МВ", "Absent.dll"}, {"Дн", "2"}, {"П", " "}};
inline const TCardItems Org1 = {
    {"К", "1"}, {"Н", "ООО Ромашка"}, {"Тип", "0"}, {"В", "1"}, {"П", " "}};
inline const TCardItems Org2 = {{"К", "2"}, {"Н", "ИП Иванов"}, {"Тип", "1"}, {"П", "G1"}};
inline const TCardItems OrgGroup = {{"Г", "G1"}, {"Н", "Предприниматели"}, {"П", " "}};

// Document card 1 of a kind: organisation 1, folder FRM00001.
inline TCardItems DocCard(const std::string &Kind) {
  return {{"К", "1"},  {"Н", "Расчет"}, {"КВ", "\\ \\" + Kind}, {"КФ", "\\ \\1"},   {"ДГ", "2015"},
          {"ДП", "1"}, {"ДС", "0"},     {"ДК", "FRM00001"},     {"ДД", "20150331"}, {"ДН", "7"},
          {"П", " "}};
}

inline void FileLink(const std::string &Target, const std::string &Link) {
  std::filesystem::create_directories(std::filesystem::path(Link).parent_path());
  std::filesystem::create_symlink(Target, Link);
}

class TDocsApp : public testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    User.Reset();
    for (const std::string &folder : {Data, Log, App})
      OsFolderCreate(folder);
    const std::string dll = TreeFolder() + "Tolm/Dll/";
    for (const char *module : {"Docs10a.so", "Kinds10a.so", "Orgs08a.so"})
      FileLink(dll + module, App + "Dll/" + module);
    FileLink(TestModuleFolder() + "TestForm.so", App + "Dll/TestForm.so");
    // Only the third place of each lookup holds the older plug-in.
    FileLink(TestModuleFolder() + "TestFormOld.so", App + "Dll/OLDK/TestFormOld.so");
    FileLink(TestModuleFolder() + "TestFormOld.so", App + "Dll/TestFormOld/TestFormOld.so");
  }
  void TearDown() override {
    if (Slot) {
      Slot->OrgsModule->Retreat();
      Slot->KindsModule->Retreat();
      docs10a::CloneRetreat(Index);
      docs10a::CloneSlotFree(Index);
    }
    docs10a::HeadVar().LogPath.clear();
    docs10a::HeadVar().LogLevel = 0;
    docs10a::HeadVar().IconPng.clear();
    EXPECT_EQ(User.Pending(), 0u);
    User.Reset();
  }

  // The kinds and organisations card files.
  void CataloguesWrite(const TCardItems &Form = KindForm()) {
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    for (const TCardItems &kind : {Form, KindNext, KindOld, KindMiss})
      CardAppend(veve, kind);
    TLxBUseIt firm;
    firm.FileNameSet(Firm);
    for (const TCardItems &org : {OrgGroup, Org1, Org2})
      CardAppend(firm, org);
  }
  // The catalogues, then a slot over them with both catalogues raised.
  void SlotStart(const TCardItems &Form = KindForm()) {
    CataloguesWrite(Form);
    docs10a::HeadVar().LogPath = Log;
    docs10a::HeadVar().LogLevel = 3;
    docs10a::HeadVar().IconPng = "PNG!";
    Index = docs10a::CloneSlotTake();
    Slot = docs10a::CloneSlot(Index);
    Slot->PathApp = App;
    Slot->PathSystem = Tmp / "System/";
    Slot->PathARus = Tmp / "ARus/";
    Slot->PathSysDll = Tmp / "SysDll/";
    Slot->PathData = Data;
    Slot->MainFileSet(Main);
    Slot->FileFirm = Firm;
    Slot->FileVeve = Veve;
    Slot->PrintProgram = "viewer";
    Slot->PathShabl = Tmp / "Shabl/";
    ASSERT_EQ(docs10a::CloneAlarm(Index), 1);
    Slot->KindsModule->Alarm();
    Slot->OrgsModule->Alarm();
    ASSERT_TRUE(Slot->Use->BaseControl(true, true, true));
  }
  void DocAdd(const TCardItems &Card) { CardAppend(*Slot->Use, Card); }

  // The next box: caption and text kept, answered with Result.
  void Box(int Result) {
    User.Then([this, Result](QDialog *d) {
      Boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
      d->done(Result);
    });
  }

  std::string Card(const std::string &Code, const std::string &Field) {
    return CardField(Main, "К", Code, Field);
  }
  std::string KindCounters(const std::string &Code) { return Counters(Veve, "К", Code); }
  std::string OrgCounters(const std::string &Code) { return Counters(Firm, "К", Code); }

  TScriptedUser &User = TScriptedUser::Get();
  TTempFolder Tmp;
  const std::string Data = Tmp / "Data/";
  const std::string Log = Tmp / "Log/";
  const std::string App = Tmp / "App/";
  const std::string Main = Data + "Main.LXB";
  const std::string Firm = Data + "Firm.LXB";
  const std::string Veve = Data + "Veve.LXB";
  int32_t Index = -1;
  docs10a::THeadVarItem *Slot = nullptr;
  std::vector<std::string> Boxes;
};
