#pragma once
// The family's declaration fixture over this test program's own host of the 2013 form.
#include "forms/envd/ImputedDecl13a/Edition.h"
#include "forms/envd/common/tests/D060Fixture.h"

namespace imputeddecl13a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public envd::TD060Fixture {
protected:
  TDeclFixture() : TD060Fixture(TestHost, "ENVD13/") {}
};

} // namespace imputeddecl13a
