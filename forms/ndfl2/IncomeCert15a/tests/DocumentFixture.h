#pragma once
// A 2016 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert15a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert15a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocValues NewValues() const { return {"Справки за 2016", Ref, "2016", "", "", "20170215", "1"}; }
};

} // namespace incomecert15a
