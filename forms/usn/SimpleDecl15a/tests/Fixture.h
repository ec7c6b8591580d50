#pragma once
// The family's declaration fixture over this test program's own host of the 2015 form.
#include "forms/usn/SimpleDecl15a/Edition.h"
#include "forms/usn/common/tests/UsnFixture.h"

namespace simpledecl15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public usn::TUsnFixture {
protected:
  TDeclFixture() : TUsnFixture(TestHost, "USN15/") {}
};

} // namespace simpledecl15a
