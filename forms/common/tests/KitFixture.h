#pragma once
// An installation for the kit's test plug-ins: a program folder holding the organisations
// modules of both generations, the system modules, a data folder with an organisation card
// and a document folder; the plug-in loaded through the register's own wrapper and handed its
// settings as the register hands them.
#include "forms/common/HostEdition.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/MyDll.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The host rules of a test plug-in of the current generation: the quoted version line, the
// kit's own closing, the organisations module kept as it is named, its load not logged.
inline kit::THostRules TestHostRules() {
  return {.VersionLine = kit::TVersionLine::Quoted,
          .LogClosing = '~',
          .LogOwn = false,
          .Orgs = kit::TOrgsGeneration::Current,
          .DllFirmDefault = "Orgs08a.dll",
          .DllFirmKept = true,
          .OrgsLoadLogged = false,
          .ModulesBeforeOrgs = false,
          .RecordFile = "Main.LXB",
          .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}};
}

class TKitFixture : public testing::Test {
protected:
  TKitFixture() {
    for (const std::string &f : {App, App + "Dll/", SysDll, System, Data, Job, Log})
      OsFolderCreate(f);
    ModuleCopy("Tolm/Dll/Orgs08a.so", App + "Dll/Orgs08a.so");
    ModuleCopy("Tolm/Dll/Orgs07a.so", App + "Dll/Orgs07a.so");
    ModuleCopy("SysDll/AddrDir08a.so", SysDll + "AddrDir08a.so");
    ModuleCopy("SysDll/RefBooks10a.so", SysDll + "RefBooks10a.so");
    Settings.LogPath = Log;
    Settings.LogLevel = 20;
    Settings.PathApp = App;
    Settings.PathSystem = System;
    Settings.PathARus = System;
    Settings.PathSysDll = SysDll;
    Settings.FileFirm = Data + "Firm.LXB";
    Settings.PathJob = Job;
    Settings.DllFirm = "Orgs08a.dll";
  }
  ~TKitFixture() override {
    Form.Unload();
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }

  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // The settings of this installation handed to a plug-in's globals as the register hands
  // them, for a host that runs in the test program itself: log, folders, card file, the
  // document folder Doc, the organisations module the register names (whatever it names, the
  // edition's rule holds), a templates folder of the test's own and no viewer.
  void HostGlobalsSet(THeadVar &g, const std::string &Doc,
                      const std::string &DllFirm = "Orgs07a.dll") const {
    g.PathLog = Log;
    g.LogLevel = 20;
    g.PathApplication = App;
    g.PathSystem = System;
    g.PathARus = System;
    g.PathSysDll = SysDll;
    g.FileFirmLxB = Settings.FileFirm;
    g.PathJobSet(Doc);
    g.DllFirmSet(DllFirm);
    g.PathShabl = Tmp / "Шаблоны/";
    g.Print.clear();
  }
  static void ModuleCopy(const std::string &FromTree, const std::string &To) {
    FileBytesWrite(To, FileBytes(TreeFolder() + FromTree));
  }

  // An organisation card added through the current catalogue; its reference. With a
  // person's surname, first name and patronymic the card is a person's.
  std::string CardAdd(const std::string &Name, const std::array<std::string, 3> &Person = {}) {
    using TAddCard =
        TLxBool (*)(int32_t, const char *, const char *, const char *, const char *, const char *,
                    const char *, const char *, const char *, const char *, char *, int32_t *);
    TDllOrgs08a orgs;
    orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
    EXPECT_TRUE(orgs.LoadQuiet());
    orgs.FileMainLxBSet(Settings.FileFirm);
    EXPECT_EQ(orgs.Alarm(), 1);
    auto add = orgs.Entry<TAddCard>("AddCard");
    TLxBuf code("", 1024);
    const bool person = !Person[0].empty();
    EXPECT_TRUE(add && add(orgs.Clone(), "", person ? "1" : "0", Name.c_str(), Person[0].c_str(),
                           Person[1].c_str(), Person[2].c_str(), "7701234567",
                           person ? "" : "770101001", "1027700000001", code.Data(), code.Len()));
    orgs.Retreat();
    return "\\ \\" + code.Counted();
  }
  // Fields of a card written into the organisations card file.
  void CardFieldsSet(const std::string &Ref,
                     const std::vector<std::pair<std::string, std::string>> &Fields) {
    TLxBUse base;
    base.FileNameSet(Settings.FileFirm);
    ASSERT_TRUE(base.RecordWrite("К", Ref.substr(Ref.rfind('\\') + 1), false, [&](TLxBase &r) {
      for (const auto &[key, value] : Fields)
        r.FieldSet(key, value);
    }));
  }
  // A counter of the card (В claim, З busy) as its file holds it; "" when it is 0.
  std::string Counter(const std::string &Ref, const std::string &Field) const {
    TLxBase base;
    base.FileNameSet(Settings.FileFirm);
    std::string value = "?";
    if (base.BaseOpen()) {
      if (base.RecordGo(1) && base.RecordFind("К", Ref.substr(Ref.rfind('\\') + 1)) && base.View())
        value = base.FieldGet(Field, "");
      base.BaseClose();
    }
    return value;
  }

  // A built plug-in of the installed tree by its module name, with the settings handed over.
  void TreeFormLoad(const std::string &Module) {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/" + Module + ".dll"};
    ASSERT_TRUE(Form.LoadQuiet()) << Module;
    Form.SettingsHand(Settings);
  }
  // Execute of the loaded plug-in over a document whose record file File is a folder, so that
  // it cannot be used: the engine's two boxes answered, Execute refuses and gives nothing back.
  void UnusableRecordRefused(const std::string &File, const TDocValues &Values) {
    ASSERT_TRUE(std::filesystem::create_directory(Settings.PathJob + File));
    TDocValues given = Values;
    User().In("LxBase - Сообщение").Then([](QDialog *b) { b->done(mrCancel); });
    User().In("Системная ошибка").Then([](QDialog *b) { b->done(mrOK); });
    EXPECT_FALSE(Form.Execute(given));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(given, Values);
  }
  // The plug-in by its module name, with the settings handed over.
  void FormLoad(const std::string &Module) {
    Form.Candidates = {TestModuleFolder() + Module + ".dll"};
    ASSERT_TRUE(Form.LoadQuiet()) << Module;
    Form.SettingsHand(Settings);
  }
  // The loaded module's exports as the register looks for them: each of Names it lacks and
  // each of Absent it has, with a blank before each; "" when it exports exactly what is asked.
  std::string EntriesDiffer(const std::vector<const char *> &Names,
                            const std::vector<const char *> &Absent) {
    std::string differ;
    for (const char *name : Names)
      if (!Form.ProcExists(name))
        differ += std::string(" missing ") + name;
    for (const char *name : Absent)
      if (Form.ProcExists(name))
        differ += std::string(" exported ") + name;
    return differ;
  }
  // The 21 entry points of the plug-ins without a templates folder, under the names of the
  // generation with PathLogSet and ApplicationDefineIcon.
  static const std::vector<const char *> &EntriesNoTemplates() {
    static const std::vector<const char *> names = {"VersionYYYYMMDD",
                                                    "ParamSet",
                                                    "ParamGet",
                                                    "PathLogSet",
                                                    "LogLevelSet",
                                                    "LogDefine",
                                                    "LogEnable",
                                                    "LogDisable",
                                                    "ApplicationDefineIcon",
                                                    "PathApplicationSet",
                                                    "PathSystemSet",
                                                    "PathARusSet",
                                                    "PathSysDllSet",
                                                    "FileFirmLxBSet",
                                                    "DllFirmSet",
                                                    "DllFirmParamSet",
                                                    "PrintSet",
                                                    "PathJobSet",
                                                    "Execute",
                                                    "VeveChangePossible",
                                                    "VeveChange"};
    return names;
  }
  // The 17 entry points of the tax declarations of 2004 to 2010 on Orgs07a, without the kind
  // change pair; the folders of the system, the address data and the system modules they lack.
  static const std::vector<const char *> &EntriesOrgs07a() {
    static const std::vector<const char *> names = {
        "VersionYYYYMMDD",    "ParamSet",        "ParamGet",
        "PathLogSet",         "LogLevelSet",     "LogDefine",
        "LogEnable",          "LogDisable",      "ApplicationDefineIcon",
        "PathApplicationSet", "FileFirmLxBSet",  "PathJobSet",
        "DllFirmSet",         "DllFirmParamSet", "PrintSet",
        "PathShablSet",       "Execute"};
    return names;
  }
  static std::vector<const char *> EntriesOrgs07aAbsent(bool KindChange) {
    std::vector<const char *> absent = {"PathSystemSet", "PathARusSet", "PathSysDllSet"};
    if (!KindChange)
      absent.insert(absent.end(), {"VeveChangePossible", "VeveChange"});
    return absent;
  }
  std::string LogText() const {
    std::string text;
    for (const std::string &f : OsFolderList(Log, false, true))
      text += FileBytes(Log + f);
    return text;
  }

  TTempFolder Tmp;
  const std::string App = Tmp / "Tolm/", SysDll = Tmp / "SysDll/", System = Tmp / "System/",
                    Data = Tmp / "Data/", Job = Data + "DOC/", Log = Tmp / "Log/";
  TFormSettings Settings;
  TMyDll Form;
};
