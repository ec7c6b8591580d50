#pragma once
// The host of this test program: the edition's entry points run here, over its globals.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"

namespace incomecert17a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

} // namespace incomecert17a
