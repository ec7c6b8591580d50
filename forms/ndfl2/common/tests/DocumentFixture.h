#pragma once
// A document of the organisation "Ромашка" opened through the kit's host of an edition's test
// program (HostOf), over the real organisations catalogue and the outside stand-ins.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <QCheckBox>
#include <QDialog>
#include <functional>
#include <initializer_list>

namespace ndfl2 {

template <kit::THost &(*HostOf)()> class TDocumentFixtureOf : public TKitFixture {
protected:
  TDocumentFixtureOf() {
    // The boxes are windows the scripted user answers, whatever an earlier test's scripted
    // prompt left (the host installs them once a process).
    LxMsgInstall();
    ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
    THeadVar &g = HostOf().Globals();
    g.PathLog = Log;
    g.LogLevel = 20;
    g.PathApplication = App;
    g.PathSystem = System;
    g.PathARus = System;
    g.PathSysDll = SysDll;
    g.FileFirmLxB = Settings.FileFirm;
    g.PathJobSet(Job);
    Ref = CardAdd("Ромашка");
    CardFieldsSet(Ref, {{"ЮН", "ООО Ромашка"},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7701"},
                        {"ОКТМО", "45382000"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
  }
  // The parameters accepted, Command run in the list (then closed), the edition's warning box
  // before the picker answered (when it has one), and every person of the picker chosen with
  // its check box of passport data set to NoIncomeLoad.
  void ImportChosen(const std::function<void(QDialog *)> &Command, bool NoIncomeLoad) {
    TScriptedUser &user =
        User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([Command](QDialog *w) {
          Command(w);
          ClickButton(w, "BitBtnCancel");
        });
    if (ImportWarning)
      user.In(ImportWarning).Answer(mrOK);
    user.In("FormPeop").Then([NoIncomeLoad](QDialog *w) {
      static_cast<QCheckBox *>(ChildNamed(w, "CheckBox13"))->setChecked(NoIncomeLoad);
      ClickButton(w, "BitBtnSelectAll");
      ClickButton(w, "BitBtnOK");
    });
  }
  // The log of a document's run with its parameters accepted and its list closed, written at
  // Level; InList, when given, runs in the list before it is closed.
  std::string LogOfRun(TDocValues Values, int32_t Level,
                       const std::function<void(TScriptedUser &)> &InList = {}) {
    HostOf().Globals().LogLevel = Level;
    HostOf().LogDefine();
    HostOf().LogEnable();
    User().In("FormI050Job").Press("BitBtnOK");
    if (InList)
      InList(User());
    else
      User().In("FormP050").Press("BitBtnCancel");
    EXPECT_TRUE(HostOf().Execute(Values));
    HostOf().LogDisable();
    return LogText();
  }
  // Each module of Modules left out in turn: a run with its parameters accepted keeps the list
  // shut with the box that names the module; the module is put back after.
  void ListModulesRequiredExpect(std::initializer_list<const char *> Modules,
                                 const TDocValues &Values) {
    for (const char *module : Modules) {
      SCOPED_TRACE(module);
      const std::string installed = SysDll + module + ".so";
      OsFileDelete(installed);
      std::string told;
      User().In("FormI050Job").Press("BitBtnOK").Then([&told](QDialog *b) {
        told = BoxText(b);
        b->done(mrCancel);
      });
      TDocValues values = Values;
      EXPECT_TRUE(HostOf().Execute(values));
      EXPECT_EQ(User().Pending(), 0u);
      EXPECT_EQ(told, std::string("\rВыполнение невозможно!\rНеобходим модуль \"") + module +
                          ".dll\".\r\rОбратитесь к обслуживающему персоналу.\r");
      ModuleCopy(std::string("SysDll/") + module + ".so", installed);
    }
  }
  std::string Ref;
  // The caption of the box the edition's import shows before its picker; none: no box.
  const char *ImportWarning = nullptr;
};

} // namespace ndfl2
