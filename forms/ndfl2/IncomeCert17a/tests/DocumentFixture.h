#pragma once
// A 2017 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert17a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert17a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocValues NewValues() const { return {"Справки за 2017", Ref, "2017", "", "", "20180215", "1"}; }
};

} // namespace incomecert17a
