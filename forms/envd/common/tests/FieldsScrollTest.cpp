// The windows whose fields scroll open in a control of their own, and Tab never stops on the
// scroll area around the fields: the declarations of 2013 and 2018 and the 2013 page editor.
#include "forms/envd/ImputedDecl13a/Edition.h"
#include "forms/envd/ImputedDecl18a/Edition.h"
#include "forms/envd/common/Stranica13.h"
#include "forms/envd/common/tests/D060Fixture.h"
#include "forms/fns/common/tests/DeclScrollStops.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"
#include "testkit/ScrollFocus.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

namespace envd {
namespace {

kit::THost &Host13() {
  static kit::THost host(imputeddecl13a::Edition(Host13));
  return host;
}
kit::THost &Host18() {
  static kit::THost host(imputeddecl18a::Edition(Host18));
  return host;
}

class DeclarationScrollTest : public TD060Fixture {
protected:
  DeclarationScrollTest() : TD060Fixture(Host18, "ENVD18/") { LxMsgInstall(); }
  // A new declaration of Year in Host's window: the scroll areas that take the focus.
  std::vector<std::string> Declaration(kit::THost &(*Host)(), const std::string &Year) {
    HostGlobalsSet(Host().Globals(), Doc, "Orgs08a.dll");
    return fns::DeclScrollStops(
        Host(), {"ЕНВД за 4 квартал", Person(), Year, "24", "0", Year + "1220", "7"});
  }
};

TEST_F(DeclarationScrollTest, NoScrollAreaTakesTheFocus) {
  const struct {
    const char *Window;
    std::function<std::vector<std::string>()> Stops;
  } cases[] = {
      {"declaration of 2013", [this] { return Declaration(Host13, "2013"); }},
      {"declaration of 2018", [this] { return Declaration(Host18, "2018"); }},
      {"page editor of 2013",
       [this] {
         std::vector<std::string> stops = {"not opened"};
         User().In("FormStranica").Then([&stops](QDialog *D) {
           stops = ScrollFocusStops(D);
           D->done(mrCancel);
         });
         TFormStranicaOf2013 e(nullptr, false);
         e.Execute();
         return stops;
       }},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Stops(), std::vector<std::string>{}) << c.Window;
}

} // namespace
} // namespace envd
