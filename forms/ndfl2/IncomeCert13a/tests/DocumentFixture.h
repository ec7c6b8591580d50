#pragma once
// A 2014 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert13a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert13a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    CardFieldsSet(
        Ref,
        {{"ОД", "Главный бухгалтер"}, {"ОФ", "Сидорова"}, {"ОИ", "Анна"}, {"ОО", " Ивановна"}});
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20150210";
  }
  TDocValues NewValues() const { return {"Справки за 2014", Ref, "2014", "", "", "20150210", "1"}; }
};

} // namespace incomecert13a
