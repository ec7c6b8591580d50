#pragma once
// The family's declaration fixture over this test program's own host of the 2012 form.
#include "forms/envd/ImputedDecl12a/Edition.h"
#include "forms/envd/common/tests/D060Fixture.h"

namespace imputeddecl12a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public envd::TD060Fixture {
protected:
  TDeclFixture() : TD060Fixture(TestHost, "ENVD12/") {}
};

} // namespace imputeddecl12a
