#pragma once
// The family's declaration fixture over this test program's own host of the 2017 form.
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/common/tests/D060Fixture.h"

namespace imputeddecl17a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public envd::TD060Fixture {
protected:
  TDeclFixture() : TD060Fixture(TestHost, "ENVD17/") {}
};

} // namespace imputeddecl17a
