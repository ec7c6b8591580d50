// The 2014 and 2015 windows disable the sender's fields that the taxpayer's kind, the signer and
// the representative close: Tab passes them by.
#include "forms/fns/common/tests/SenderClosedFields.h"
#include "forms/usn/SimpleDecl14a/Edition.h"
#include "forms/usn/SimpleDecl15a/Edition.h"
#include "forms/usn/common/tests/UsnFixture.h"
#include "framework/ui/LxMsg.h"

namespace usn {
namespace {

kit::THost &Host14() {
  static kit::THost host(simpledecl14a::Edition(Host14));
  return host;
}
kit::THost &Host15() {
  static kit::THost host(simpledecl15a::Edition(Host15));
  return host;
}

class UsnSenderClosedTest : public TUsnFixture {
protected:
  UsnSenderClosedTest() : TUsnFixture(Host15, "USN15/") { LxMsgInstall(); }
};

TEST_F(UsnSenderClosedTest, ClosedSenderFieldsAreDisabled) {
  fns::DeclSenderClosedExpect(
      {{Host14, "2014"}, {Host15, "2015"}}, {fns::SenderOrganisation, fns::SenderEntrepreneurAgent},
      [this](kit::THost &Host, const char *Year, const std::string &Card) {
        HostGlobalsSet(Host.Globals(), Doc, "Orgs07a.dll");
        return NewValues(Card == "organisation" ? Organisation() : Entrepreneur(), Year);
      });
}

} // namespace
} // namespace usn
