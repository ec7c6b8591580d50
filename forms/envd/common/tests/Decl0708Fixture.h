// What the 2007 and 2008 plug-ins' tests share: both hosts over one document folder of the older
// organisations catalogue, the main record written and read, a conversion's activity codes.
#pragma once

#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/ImputedDecl08a/Edition.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

namespace imputeddecl08a {
inline kit::THost &TestHost() {
  // Built on the first call and kept for the whole run. The edition receives the function itself,
  // not its result: calling it while the host is still being built would re-enter this
  // initialisation.
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl08a
namespace imputeddecl07a {
inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl07a

using TCard = std::map<std::string, std::string>;
using TList = std::vector<std::string>;
using THostOf = kit::THost &(*)();
// Functions rather than hosts, so the table itself builds neither; 2008 comes first, then 2007.
inline const THostOf Hosts[] = {imputeddecl08a::TestHost, imputeddecl07a::TestHost};

class TDecl0708Fixture : public TKitFixture {
protected:
  TDecl0708Fixture() {
    LxMsgInstall();
    OsFolderCreate(Data + "ENVD08/");
    OsFolderCreate(Doc);
    // The hosts outlive a single test, so each new fixture points their globals at its own Doc
    // again.
    for (THostOf h : Hosts)
      HostGlobalsSet(h().Globals(), Doc, "Orgs07a.dll");
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  void MainWrite(const TCard &Items) {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    // A failed ASSERT leaves only this method; the caller carries on.
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->FieldSet(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  // The activity codes of the sheets as they are after the conversion.
  TList Converted(kit::THost &(*Host)(), const char *From, const char *To, const TList &Codes) {
    // Sheet keys count from 0: two codes give "П2Ч" = "2" with "П2_0_10" and "П2_1_10". The "5" in
    // "П3_10" must come through the conversion unchanged.
    TCard items = {{"П2Ч", StrOfInt(int(Codes.size()))}, {"П3_10", "5"}};
    for (size_t i = 0; i < Codes.size(); ++i)
      items["П2_" + StrOfInt(int(i)) + "_10"] = Codes[i];
    MainWrite(items);
    EXPECT_TRUE(Host().VeveChange(From, To));
    TCard card = MainCard();
    TList codes;
    // A key missing after the conversion reads as an empty string, so the result stays as long as
    // Codes.
    for (size_t i = 0; i < Codes.size(); ++i)
      codes.push_back(card["П2_" + StrOfInt(int(i)) + "_10"]);
    EXPECT_EQ(card["П3_10"], "5");
    EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
    return codes;
  }
  TScriptedUser::TStep Note(TList &Texts) {
    // Texts is held by reference and must outlive the scripted step.
    return [&Texts](QDialog *D) {
      Texts.push_back(BoxText(D));
      D->done(mrOK);
    };
  }

  // Initialised before the constructor's body, which already uses it.
  const std::string Doc = Data + "ENVD08/E1/";
};
