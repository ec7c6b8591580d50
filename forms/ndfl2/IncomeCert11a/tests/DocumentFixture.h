#pragma once
// A 2011 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert11a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert11a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    CardFieldsSet(
        Ref,
        {{"ОД", "Главный бухгалтер"}, {"ОФ", "Сидорова"}, {"ОИ", "Анна"}, {"ОО", " Ивановна"}});
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20120210";
    ImportWarning = "Прочитайте ВНИМАТЕЛЬНО!";
  }
  TDocValues NewValues() const { return {"Справки за 2011", Ref, "2011", "", "", "20120210", "1"}; }
};

} // namespace incomecert11a
