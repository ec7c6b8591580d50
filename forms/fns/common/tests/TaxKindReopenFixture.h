#pragma once
// For the kind pair tests of the tax declarations: a declaration changed from one kind to
// another through the change module's host, then opened in the window of the new kind through
// its host and saved with "Сохранить" once; the card as the change left it and as the save did.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsFile.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <utility>

// The host of an edition's row, one a test program.
template <kit::THostEdition (*EditionOf)(kit::THost &(*)())> kit::THost &KindHostOf() {
  static kit::THost host(EditionOf(KindHostOf<EditionOf>));
  return host;
}

class TTaxKindReopenFixture : public TKitFixture {
protected:
  TTaxKindReopenFixture() { LxMsgInstall(); }

  struct TReopened {
    TKindValues Converted, Saved;
  };
  // Source in the document folder, changed From -> To by Change (each box answered with its
  // first button), then opened by Target for the organisation Ref and saved without the check
  // (a declaration of made-up figures would not pass it, and the check is not what the pair
  // tests look at); the document's values are the card's year, period, correction number and
  // date, as the register keeps them. Notices are the boxes the new window shows while it
  // fills (a recalculation's), each answered with its button.
  TReopened Reopen(kit::THost &Change, const std::string &From, const std::string &To,
                   const TKindValues &Source, kit::THost &Target, const std::string &Ref,
                   const std::string &DllFirm, const std::vector<std::string> &Notices = {}) {
    TReopened r;
    const std::string main = Job + "Main.LXB";
    OsFileDelete(main);
    KindCardWrite(main, Source);
    HostGlobalsSet(Change.Globals(), Job, DllFirm);
    for (int k = 0; k < 4; ++k)
      User().Answer(1);
    EXPECT_TRUE(Change.VeveChange(From, To));
    User().Reset();
    r.Converted = KindCardRead(main);
    HostGlobalsSet(Target.Globals(), Job, DllFirm);
    std::vector<std::string> shown;
    for (size_t k = 0; k < Notices.size(); ++k)
      User().Then([&shown](QDialog *D) {
        shown.push_back(StrCharReplace(LabelText(D, "Label1"), '\n', '\r'));
        D->done(mrOK);
      });
    User().In("FormD060").Then([](QDialog *D) {
      static_cast<fns::TTaxDeclEdit &>(*D).OnCheck = nullptr;
      ClickButton(D, "BitBtnOK");
    });
    const auto first = [&r](const char *k) {
      return r.Converted.count(k) ? r.Converted.at(k).front() : std::string();
    };
    TDocValues values = {"Декларация", Ref,          first("Д_Г"), first("Д_П"),
                         first("Д_Н"), first("Д_Д"), "1"};
    EXPECT_TRUE(Target.Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(shown, Notices);
    User().Reset();
    r.Saved = KindCardRead(main);
    return r;
  }
};
