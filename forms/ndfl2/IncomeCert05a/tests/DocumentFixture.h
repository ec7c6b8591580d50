#pragma once
// A 2005 document of the organisation "Ромашка" opened through the kit's host of this test
// program over the older organisations catalogue.
#include "forms/ndfl2/IncomeCert05a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"
#include "framework/ui/LxMsg.h"

namespace incomecert05a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    // The message boxes are windows the scripted user answers.
    LxMsgInstall();
    TestHost().Globals().DllFirmSet("Orgs07a.dll");
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20060215";
  }
  TDocValues NewValues() const { return {"Справки за 2005", Ref, "2005", "", "", "20060215", "1"}; }
};

} // namespace incomecert05a
