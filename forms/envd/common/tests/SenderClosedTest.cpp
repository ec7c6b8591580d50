// The declarations of 2014 to 2018 disable the sender's fields that the taxpayer's kind, the
// signer and the representative close: Tab passes them by.
#include "forms/envd/ImputedDecl15a/Edition.h"
#include "forms/envd/ImputedDecl16a/Edition.h"
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/ImputedDecl18a/Edition.h"
#include "forms/envd/common/tests/D060Fixture.h"
#include "forms/fns/common/tests/SenderClosedFields.h"
#include "forms/fns/common/tests/TaxKindReopenFixture.h"
#include "framework/ui/LxMsg.h"

namespace envd {
namespace {

// The fixture itself stands on the 2018 edition, while the test below goes through four editions,
// each with a host of its own.
class SenderClosedTest : public TD060Fixture {
protected:
  SenderClosedTest() : TD060Fixture(KindHostOf<imputeddecl18a::Edition>, "ENVD18/") {
    LxMsgInstall();
  }
};

TEST_F(SenderClosedTest, ClosedSenderFieldsAreDisabled) {
  // Each row pairs an edition's host maker with its year. The shared check calls the lambda to
  // prepare a host and to get the document values to open it with.
  fns::DeclSenderClosedExpect({{KindHostOf<imputeddecl15a::Edition>, "2015"},
                               {KindHostOf<imputeddecl16a::Edition>, "2016"},
                               {KindHostOf<imputeddecl17a::Edition>, "2017"},
                               {KindHostOf<imputeddecl18a::Edition>, "2018"}},
                              {fns::SenderEntrepreneurSelf},
                              [this](kit::THost &Host, const char *Year, const std::string &) {
                                const std::string year = Year;
                                // The globals go to the host passed in, not to the fixture's own,
                                // so each edition gets the document and the organisations module's
                                // name.
                                HostGlobalsSet(Host.Globals(), Doc, "Orgs08a.dll");
                                // Period, title and date agree on the fourth quarter: for "2015"
                                // the date is "20151220".
                                return TDocValues{"ЕНВД за 4 квартал", Person(), year, "24", "0",
                                                  year + "1220",       "7"};
                              });
}

} // namespace
} // namespace envd
