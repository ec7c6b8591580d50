#pragma once
// The host of this test program: the edition's entry points run here, over its globals.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert06a/Edition.h"

namespace incomecert06a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

} // namespace incomecert06a
