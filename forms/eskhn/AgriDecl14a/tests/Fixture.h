#pragma once
// The family's declaration fixture over this test program's own host of the 2014 form.
#include "forms/eskhn/AgriDecl14a/Edition.h"
#include "forms/eskhn/common/tests/EshnFixture.h"

namespace agridecl14a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TAgri14Fixture : public eskhn::TEshnFixture {
protected:
  TAgri14Fixture() : TEshnFixture(TestHost, "ESHN14/") {}
};

} // namespace agridecl14a
