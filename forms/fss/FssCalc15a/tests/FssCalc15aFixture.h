#pragma once
// The 2015 edition's window over a record in the test's job folder, run by the module's host
// row.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/common/tests/FssWindowFixture.h"

namespace fsscalc15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class FssCalc15aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc15aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2015", "03 / ", "0", "20150415", "1"}) {}
};

} // namespace fsscalc15a
