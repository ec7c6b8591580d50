#pragma once
// The family's declaration fixture over this test program's own host of the 2015 form.
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/tests/EshnFixture.h"

namespace agridecl15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TAgriFixture : public eskhn::TEshnFixture {
protected:
  TAgriFixture() : TEshnFixture(TestHost, "ESHN15/") {}
};

} // namespace agridecl15a
