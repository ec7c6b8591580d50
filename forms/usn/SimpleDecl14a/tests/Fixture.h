#pragma once
// The family's declaration fixture over this test program's own host of the 2014 form.
#include "forms/usn/SimpleDecl14a/Edition.h"
#include "forms/usn/common/tests/UsnFixture.h"

namespace simpledecl14a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public usn::TUsnFixture {
protected:
  TDeclFixture() : TUsnFixture(TestHost, "USN14/") {}
};

} // namespace simpledecl14a
