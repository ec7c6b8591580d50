// The declaration windows whose pages scroll open in a control of their own, and Tab never
// stops on the scroll areas around the pages' fields: the forms of 2013 and of 2015.
#include "forms/eskhn/AgriDecl13a/Edition.h"
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/tests/EshnFixture.h"
#include "forms/fns/common/tests/DeclScrollStops.h"
#include "framework/ui/LxMsg.h"

namespace eskhn {
namespace {

kit::THost &Host13() {
  static kit::THost host(agridecl13a::Edition(Host13));
  return host;
}
kit::THost &Host15() {
  static kit::THost host(agridecl15a::Edition(Host15));
  return host;
}

class EshnFieldsScrollTest : public TEshnFixture {
protected:
  EshnFieldsScrollTest() : TEshnFixture(Host15, "ESHN15/") { LxMsgInstall(); }
};

TEST_F(EshnFieldsScrollTest, NoScrollAreaTakesTheFocus) {
  fns::DeclScrollsExpect({{Host13, "2013"}, {Host15, "2015"}},
                         [this](kit::THost &Host, const char *Year) {
                           HostGlobalsSet(Host.Globals(), Doc, "Orgs07a.dll");
                           return NewValues(Organisation(), Year);
                         });
}

} // namespace
} // namespace eskhn
