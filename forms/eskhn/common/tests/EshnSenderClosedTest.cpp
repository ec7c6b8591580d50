// The 2014 and 2015 windows disable the sender's fields that the taxpayer's kind, the signer and
// the representative close: Tab passes them by.
#include "forms/eskhn/AgriDecl14a/Edition.h"
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/tests/EshnFixture.h"
#include "forms/fns/common/tests/SenderClosedFields.h"
#include "framework/ui/LxMsg.h"

namespace eskhn {
namespace {

kit::THost &Host14() {
  static kit::THost host(agridecl14a::Edition(Host14));
  return host;
}
kit::THost &Host15() {
  static kit::THost host(agridecl15a::Edition(Host15));
  return host;
}

class EshnSenderClosedTest : public TEshnFixture {
protected:
  EshnSenderClosedTest() : TEshnFixture(Host15, "ESHN15/") { LxMsgInstall(); }
};

TEST_F(EshnSenderClosedTest, ClosedSenderFieldsAreDisabled) {
  fns::DeclSenderClosedExpect(
      {{Host14, "2014"}, {Host15, "2015"}}, {fns::SenderOrganisation, fns::SenderEntrepreneurAgent},
      [this](kit::THost &Host, const char *Year, const std::string &Card) {
        HostGlobalsSet(Host.Globals(), Doc, "Orgs07a.dll");
        return NewValues(Card == "organisation" ? Organisation() : Entrepreneur(), Year);
      });
}

} // namespace
} // namespace eskhn
