// Every starter kind names modules of this build that load: its form plug-in, its change
// module when it names one, and an organisations module of its generation, each looked for as
// the register looks for it. The check runs over the launcher's own table and over a small
// table of the kit's test plug-ins, with a row naming a missing module, so that it is seen to
// pass and to fail.
#include "framework/modules/DllOrgs07a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/MyDll.h"
#include "launcher/StarterKinds.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using tolm::TStarterKind;

// Where the modules of a table stand: the application folder of the form and change modules,
// and the one of the organisations modules.
struct TModuleFolders {
  std::string Forms, Orgs;
};

// "code: what is wrong", one line a module that does not load.
std::vector<std::string> ModulesMissing(const std::vector<TStarterKind> &Rows,
                                        const TModuleFolders &Folders) {
  std::vector<std::string> missing;
  const auto check = [&](const TStarterKind &k, TLxDll &Dll, const std::string &What) {
    if (Dll.LoadQuiet())
      Dll.Unload();
    else
      missing.push_back(k.Code + ": " + What);
  };
  for (const TStarterKind &k : Rows) {
    TMyDll form;
    form.CandidatesFormAdd(Folders.Forms, k.Module, k.Code);
    check(k, form, "form module " + k.Module);
    if (!k.DllChange.empty()) {
      TMyDll change;
      change.CandidatesChangeAdd(Folders.Forms, k.DllChange);
      check(k, change, "change module " + k.DllChange);
    }
    std::unique_ptr<TLxDll> orgs;
    if (k.DllFirm == "Orgs08a.dll")
      orgs = std::make_unique<TDllOrgs08a>();
    else if (k.DllFirm == "Orgs07a.dll")
      orgs = std::make_unique<TDllOrgs07a>();
    if (!orgs) {
      missing.push_back(k.Code + ": no organisations module of a known generation: " + k.DllFirm);
      continue;
    }
    orgs->CandidatesAppAdd(Folders.Orgs, k.DllFirm);
    check(k, *orgs, "organisations module " + k.DllFirm);
  }
  return missing;
}

TStarterKind Row(const std::string &Code, const std::string &Module, const std::string &DllFirm,
                 const std::string &DllChange = "") {
  TStarterKind k;
  k.Code = Code;
  k.Module = Module;
  k.DllFirm = DllFirm;
  k.DllChange = DllChange;
  return k;
}

TEST(StarterKinds, EveryKindNamesModulesOfTheBuildThatLoad) {
  const std::string app = TreeFolder() + "Tolm/";
  EXPECT_EQ(ModulesMissing(tolm::StarterKinds, {app, app}), std::vector<std::string>{});

  // The kit's test plug-ins, one of each generation, the older converted by the current one.
  const TModuleFolders kit{TestModuleFolder(), app};
  const std::vector<TStarterKind> rows = {
      Row("KitForm", "KitForm.dll", "Orgs08a.dll"),
      Row("KitFormOld", "KitFormOld.dll", "Orgs07a.dll", "KitForm.dll")};
  EXPECT_EQ(ModulesMissing(rows, kit), std::vector<std::string>{});

  std::vector<TStarterKind> broken = rows;
  broken.push_back(Row("Nope", "KitForm.dll", "Orgs08a.dll", "KitFormNone.dll"));
  broken.push_back(Row("NoOrgs", "KitFormOld.dll", "Orgs06a.dll"));
  broken.push_back(Row("Gone", "Gone.dll", "Orgs07a.dll"));
  EXPECT_EQ(ModulesMissing(broken, kit),
            (std::vector<std::string>{
                "Nope: change module KitFormNone.dll",
                "NoOrgs: no organisations module of a known generation: Orgs06a.dll",
                "Gone: form module Gone.dll"}));
  // An organisations module of the other generation counts as missing.
  const std::string orgs07 = TreeFolder() + "Tolm/Dll/Orgs07a.so";
  TTempFolder swapped;
  ASSERT_TRUE(OsFolderCreate(swapped / "Dll"));
  FileBytesWrite(swapped / "Dll/Orgs08a.so", FileBytes(orgs07));
  EXPECT_EQ(ModulesMissing({rows[0]}, {TestModuleFolder(), swapped.Path()}),
            std::vector<std::string>{"KitForm: organisations module Orgs08a.dll"});
}

} // namespace
