#pragma once
// The 2013 edition's host row that the test binary's windows run under.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc13a/Edition.h"

namespace fsscalc13a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

} // namespace fsscalc13a
