// The declaration windows whose pages scroll open in a control of their own, and Tab never
// stops on the scroll areas around the pages' fields: the forms of 2013 and of 2015.
#include "forms/fns/common/tests/DeclScrollStops.h"
#include "forms/usn/SimpleDecl13a/Edition.h"
#include "forms/usn/SimpleDecl15a/Edition.h"
#include "forms/usn/common/tests/UsnFixture.h"
#include "framework/ui/LxMsg.h"

namespace usn {
namespace {

kit::THost &Host13() {
  static kit::THost host(simpledecl13a::Edition(Host13));
  return host;
}
kit::THost &Host15() {
  static kit::THost host(simpledecl15a::Edition(Host15));
  return host;
}

class UsnFieldsScrollTest : public TUsnFixture {
protected:
  UsnFieldsScrollTest() : TUsnFixture(Host15, "USN15/") { LxMsgInstall(); }
};

TEST_F(UsnFieldsScrollTest, NoScrollAreaTakesTheFocus) {
  fns::DeclScrollsExpect({{Host13, "2013"}, {Host15, "2015"}},
                         [this](kit::THost &Host, const char *Year) {
                           HostGlobalsSet(Host.Globals(), Doc, "Orgs07a.dll");
                           return NewValues(Organisation(), Year);
                         });
}

} // namespace
} // namespace usn
