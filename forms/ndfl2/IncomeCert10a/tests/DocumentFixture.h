#pragma once
// A 2010 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert10a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert10a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    CardFieldsSet(Ref, {{"ОКАТО", "45286555000"},
                        {"ОД", "Главный бухгалтер"},
                        {"ОФ", "Сидорова"},
                        {"ОИ", "Анна"},
                        {"ОО", "Ивановна"}});
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20110210";
  }
  TDocValues NewValues() const { return {"Справки за 2010", Ref, "2010", "", "", "20110210", "1"}; }
};

} // namespace incomecert10a
